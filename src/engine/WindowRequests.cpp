#include "engine/WindowRequests.h"

WindowRequests::WindowRequests(QObject* parent) : QObject(parent) {}

void WindowRequests::setWindowRequest(const std::optional<WindowRequest>& request)
{
    if (request == m_windowRequest)
        return;
    m_windowRequest = request;
    Q_EMIT windowRequestChanged();
}

void WindowRequests::setJournalSelection(const std::optional<QUuid>& id)
{
    if (id == m_journalSelection)
        return;
    m_journalSelection = id;
    Q_EMIT journalSelectionChanged();
}

void WindowRequests::setSettingsPane(const std::optional<SettingsPane>& pane)
{
    if (pane == m_settingsPane)
        return;
    m_settingsPane = pane;
    Q_EMIT settingsPaneChanged();
}

void WindowRequests::setDetectorToReveal(const std::optional<QString>& detectorID)
{
    if (detectorID == m_detectorToReveal)
        return;
    m_detectorToReveal = detectorID;
    Q_EMIT detectorToRevealChanged();
}

void WindowRequests::openJournal(const std::optional<QUuid>& entryID)
{
    if (entryID)
        setJournalSelection(entryID);
    setWindowRequest(WindowRequest{AppWindow::journal, QUuid::createUuid()});
}
