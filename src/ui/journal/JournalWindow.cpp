#include "ui/journal/JournalWindow.h"

#include <QVBoxLayout>

JournalWindow::JournalWindow(ShieldEngine& engine, QWidget* parent) : QWidget(parent), m_engine(engine)
{
    setWindowTitle(tr("Journal"));
    setMinimumSize(minimumContentSize);
    resize(defaultSize);
    new QVBoxLayout(this);
}

JournalWindow::~JournalWindow() = default;
