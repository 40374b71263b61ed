#include "ui/preview/PreviewWindow.h"

#include <QVBoxLayout>

PreviewWindow::PreviewWindow(ShieldEngine& engine, const std::optional<QUuid>& entryID, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_entryID(entryID)
{
    setWindowTitle(tr("Preview"));
    setMinimumSize(minimumContentSize);
    resize(defaultSize);
    new QVBoxLayout(this);
}

PreviewWindow::~PreviewWindow() = default;
