#pragma once

// The tray panel's last row: a link when a new version is ready, and round buttons for the Journal,
// the Settings and a More menu (a test shot, a check for updates, and Quit, which ends Kelvane for
// good where Ctrl+Q in a window only closes the windows).

#include "ui/shared/PanelHandle.h"
#include "ui/shared/PanelWindowButton.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class ShieldEngine;

class PanelFooter : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spacing = 4;
    static constexpr int updateLinkPadding = 4;

    // `quit` ends the application for good (the caller allows termination first).
    PanelFooter(ShieldEngine& engine, PanelWindowButton::OpenWindow openWindow,
                std::shared_ptr<PanelHandle> panel, std::function<void()> quit, QWidget* parent = nullptr);

    QPushButton* updateLink() const { return m_updateLink; }
    PanelWindowButton* journalButton() const { return m_journal; }
    PanelWindowButton* settingsButton() const { return m_settings; }
    QToolButton* moreButton() const { return m_more; }
    QMenu* moreMenu() const { return m_menu; }
    QAction* testShotAction() const { return m_testShot; }
    QAction* quitAction() const { return m_quit; }

private:
    void closePanel();
    void checkForUpdates();
    void refreshUpdateLink();

    ShieldEngine& m_engine;
    PanelWindowButton::OpenWindow m_openWindow;
    std::shared_ptr<PanelHandle> m_panel;
    std::function<void()> m_quitApplication;
    QPushButton* m_updateLink;
    PanelWindowButton* m_journal;
    PanelWindowButton* m_settings;
    QToolButton* m_more;
    QMenu* m_menu;
    QAction* m_testShot;
    QAction* m_quit;
};
