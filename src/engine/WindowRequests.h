#pragma once

// Requests from code without a view to the windows: which window to open (the tray icon consumes
// it), which entry the Journal window should select, and which Settings pane and detector row to
// show. Each setter notifies only when the value changed; a window request always counts as a
// change, its token being new. The windows carry a request out on a later turn of the event loop,
// never inside the signal of the control that made it, which the change may delete.

#include "engine/SettingsPane.h"
#include "engine/WindowRequest.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

class WindowRequests final : public QObject
{
    Q_OBJECT
public:
    explicit WindowRequests(QObject* parent = nullptr);

    std::optional<WindowRequest> windowRequest() const { return m_windowRequest; }
    void setWindowRequest(const std::optional<WindowRequest>& request);
    std::optional<QUuid> journalSelection() const { return m_journalSelection; }
    void setJournalSelection(const std::optional<QUuid>& id);
    std::optional<SettingsPane> settingsPane() const { return m_settingsPane; }
    void setSettingsPane(const std::optional<SettingsPane>& pane);
    std::optional<QString> detectorToReveal() const { return m_detectorToReveal; }
    void setDetectorToReveal(const std::optional<QString>& detectorID);

    // Selects the entry (when given; otherwise the selection stays) and asks for the Journal window.
    void openJournal(const std::optional<QUuid>& entryID);

Q_SIGNALS:
    void windowRequestChanged();
    void journalSelectionChanged();
    void settingsPaneChanged();
    void detectorToRevealChanged();

private:
    std::optional<WindowRequest> m_windowRequest;
    std::optional<QUuid> m_journalSelection;
    std::optional<SettingsPane> m_settingsPane;
    std::optional<QString> m_detectorToReveal;
};
