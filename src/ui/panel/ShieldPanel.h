#pragma once

// The tray panel: a 340-wide column that tells whether protection is on, which capture paths are
// guarded, what was caught last, what this month looked like, and leads into the windows.
//
// Opened from the tray icon it is a frameless tool window (not a popup: Qt leaves popups out of the
// accessibility tree, and a screen reader must reach every control here) that goes away on Escape,
// when it loses the focus, and on a click into another of our windows. Opened by a second launch
// (the way in on a desktop without a tray) it is an ordinary window titled "Kelvane" that stays
// until closed. Either way it is deleted when it closes; each opening builds it afresh and reads
// the desktop's state again.

#include "ui/shared/PanelBackground.h"
#include "ui/shared/PanelHandle.h"
#include "ui/shared/PanelWindowButton.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>

class ActivitySummary;
class CoverageList;
class LatestCatch;
class NoCatchYet;
class PanelFooter;
class QVBoxLayout;
class ShieldEngine;
class StatusHeader;

class ShieldPanel : public PanelBackground
{
    Q_OBJECT

public:
    enum class Presentation { trayPanel, window };

    struct Actions
    {
        // Opens (or brings forward) a window and brings the application to the front.
        PanelWindowButton::OpenWindow openWindow;
        // Ends the application for good.
        std::function<void()> quit;
    };

    static constexpr int panelWidth = 340;
    // How far the panel keeps from the icon and from the screen's edges.
    static constexpr int screenMargin = 4;

    ShieldPanel(ShieldEngine& engine, Actions actions, Presentation presentation, QWidget* parent = nullptr);
    ~ShieldPanel() override;

    Presentation presentation() const { return m_presentation; }
    const std::shared_ptr<PanelHandle>& handle() const { return m_handle; }

    StatusHeader* header() const { return m_header; }
    CoverageList* coverage() const { return m_coverage; }
    // One of the two, by whether the Journal has an entry.
    LatestCatch* latestCatch() const { return m_latest; }
    NoCatchYet* noCatchYet() const { return m_noCatch; }
    ActivitySummary* activity() const { return m_activity; }
    PanelFooter* footer() const { return m_footer; }

    // Where a panel of `size` goes on a screen whose free area is `available`: next to `anchor`
    // (the icon's geometry, or a point where the tray only told where it was clicked), below it
    // when the icon is in the upper half of the screen and above it otherwise; with no anchor, in
    // the free area's corner nearest to `pointer`. Always wholly on the screen.
    static QPoint placement(const QRect& anchor, const QPoint& pointer, const QRect& available,
                            const QSize& size);
    // Moves the panel there on the screen under the anchor (or the pointer).
    void placeNear(const QRect& anchor);

Q_SIGNALS:
    // The panel went away by itself: it lost the focus or a click landed outside it.
    void dismissed();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followLatestEntry();
    void fitHeight();
    void dismissIfInactive();

    ShieldEngine& m_engine;
    Actions m_actions;
    Presentation m_presentation;
    std::shared_ptr<PanelHandle> m_handle = std::make_shared<PanelHandle>();
    StatusHeader* m_header;
    CoverageList* m_coverage;
    QVBoxLayout* m_catchSlot;
    LatestCatch* m_latest = nullptr;
    NoCatchYet* m_noCatch = nullptr;
    ActivitySummary* m_activity;
    PanelFooter* m_footer;
    bool m_wasActive = false;
};
