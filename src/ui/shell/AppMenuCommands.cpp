#include "ui/shell/AppMenuCommands.h"

#include "engine/ShieldEngine.h"
#include "engine/Updater.h"

#include <QAction>
#include <QKeySequence>

AppMenuCommands::AppMenuCommands(ShieldEngine& engine, std::function<void()> openSettings, QObject* parent)
    : QObject(parent), m_engine(engine), m_openSettings(std::move(openSettings))
{
    m_checkForUpdates = new QAction(tr("Check for Updates..."), this);
    connect(m_checkForUpdates, &QAction::triggered, this, &AppMenuCommands::checkForUpdates);

    m_settings = new QAction(tr("Settings..."), this);
    m_settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    // Each window the action is added to answers the shortcut while it is the active window.
    m_settings->setShortcutContext(Qt::WindowShortcut);
    connect(m_settings, &QAction::triggered, this, &AppMenuCommands::openSettings);
}

AppMenuCommands::~AppMenuCommands() = default;

void AppMenuCommands::checkForUpdates()
{
    m_engine.updater().checkForUpdates();
}

void AppMenuCommands::openSettings()
{
    if (m_openSettings)
        m_openSettings();
}
