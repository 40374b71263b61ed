#include "ui/settings/SettingsWindow.h"

#include <QVBoxLayout>

SettingsWindow::SettingsWindow(ShieldEngine& engine, QWidget* parent) : QWidget(parent), m_engine(engine)
{
    setWindowTitle(tr("Kelvane Settings"));
    setMinimumSize(minimumContentSize);
    resize(defaultSize);
    new QVBoxLayout(this);
}

SettingsWindow::~SettingsWindow() = default;
