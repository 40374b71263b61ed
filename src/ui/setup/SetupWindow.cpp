#include "ui/setup/SetupWindow.h"

#include <QVBoxLayout>

SetupWindow::SetupWindow(ShieldEngine& engine, QWidget* parent) : QWidget(parent), m_engine(engine)
{
    setWindowTitle(tr("Welcome to Kelvane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window takes the size of its content and cannot be resized beyond it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* content = new QWidget(this);
    content->setFixedWidth(contentWidth);
    content->setMinimumHeight(minimumContentHeight);
    layout->addWidget(content);
}

SetupWindow::~SetupWindow() = default;
