/*
 * Lays out the footer row and connects its controls to the engine's updater and to the two
 * callbacks it was given. The window buttons get copies of the opener and the panel handle, while
 * the menu's entries and the update link work through this class's own methods. Actions that lead
 * away from the panel close it first and then do their work. The update link shows or hides as the
 * updater reports a change.
 */
#include "ui/panel/PanelFooter.h"

#include "engine/ShieldEngine.h"
#include "engine/Updater.h"
#include "ui/UiLog.h"
#include "ui/panel/IconButton.h"
#include "ui/panel/PanelFonts.h"
#include "ui/symbols/Symbols.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int linkSymbolSize = 14;

} // namespace

// A null `panel` is replaced by the default handle here, before the buttons and closePanel use it.
// The opener is kept as a member because both buttons and the menu need it.
PanelFooter::PanelFooter(ShieldEngine& engine, PanelWindowButton::OpenWindow openWindow,
                         std::shared_ptr<PanelHandle> panel, std::function<void()> quit, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_openWindow(std::move(openWindow)),
      m_panel(panel ? std::move(panel) : PanelHandle::defaultHandle()), m_quitApplication(std::move(quit))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);

    m_updateLink = new QPushButton(tr("Update Available"), this);
    m_updateLink->setFlat(true);
    m_updateLink->setCursor(Qt::PointingHandCursor);
    m_updateLink->setFont(PanelFonts::callout(font()));
    m_updateLink->setIconSize(QSize(linkSymbolSize, linkSymbolSize));
    m_updateLink->setToolTip(tr("A new version of Kelvane is ready to install"));
    m_updateLink->setAccessibleName(m_updateLink->text());
    // A link: the accent colour, no button face.
    m_updateLink->setStyleSheet(u"QPushButton { border: none; padding: 2px; color: palette(highlight); }"_s);
    m_updateLink->setIcon(Symbols::icon(u"arrow.down.circle.fill"_s, palette().color(QPalette::Highlight)));
    connect(m_updateLink, &QPushButton::clicked, this, &PanelFooter::checkForUpdates);
    row->addSpacing(updateLinkPadding);
    row->addWidget(m_updateLink);
    // Takes up the free width, so the round buttons stay at the right edge whether or not the link
    // shows.
    row->addStretch(1);

    m_journal = new PanelWindowButton(AppWindow::journal, tr("Journal"), m_openWindow, m_panel, this);
    m_journal->setToolTip(tr("Journal"));
    IconButton::attach(m_journal, u"clock.arrow.circlepath"_s);
    row->addWidget(m_journal);

    m_settings = new PanelWindowButton(AppWindow::settings, tr("Settings"), m_openWindow, m_panel, this);
    m_settings->setToolTip(tr("Settings"));
    IconButton::attach(m_settings, u"gearshape"_s);
    row->addWidget(m_settings);

    m_menu = new QMenu(this);
    m_testShot = m_menu->addAction(tr("Run a Test Shot..."));
    // A menu entry is no PanelWindowButton, so it closes the panel and opens the window itself.
    // The panel's delete-on-close is deferred to the event loop, which is why the members can
    // still be used after closePanel.
    connect(m_testShot, &QAction::triggered, this, [this] {
        closePanel();
        if (m_openWindow)
            m_openWindow(AppWindow::setup);
    });
    QAction* updateCheck = m_menu->addAction(tr("Check for Updates..."));
    connect(updateCheck, &QAction::triggered, this, &PanelFooter::checkForUpdates);
    m_menu->addSeparator();
    m_quit = m_menu->addAction(tr("Quit Kelvane"));
    // Calling an empty std::function throws, so a missing callback is logged instead.
    connect(m_quit, &QAction::triggered, this, [this] {
        if (m_quitApplication)
            m_quitApplication();
        else
            qCWarning(lcUi) << "The panel's Quit has no way to end the application";
    });

    m_more = new QToolButton(this);
    m_more->setText(tr("More"));
    m_more->setToolTip(tr("More"));
    m_more->setAccessibleName(tr("More"));
    m_more->setMenu(m_menu);
    // The button has no action of its own; a press opens the menu at once.
    m_more->setPopupMode(QToolButton::InstantPopup);
    IconButton::attach(m_more, u"ellipsis"_s);
    row->addWidget(m_more);

    // The signal only tells of changes, so the first state is read by hand.
    connect(&m_engine.updater(), &Updater::updateAvailableChanged, this, &PanelFooter::refreshUpdateLink);
    refreshUpdateLink();
}

// Does nothing when the handle holds no window.
void PanelFooter::closePanel()
{
    if (QWidget* panel = m_panel->window.data())
        panel->close();
}

// Shared by the link and the menu entry. The panel goes first, so that it is out of the way when
// the updater starts.
void PanelFooter::checkForUpdates()
{
    closePanel();
    m_engine.updater().checkForUpdates();
}

// A hidden link takes no room in the row; only the fixed spacing before it remains.
void PanelFooter::refreshUpdateLink()
{
    m_updateLink->setVisible(m_engine.updater().updateAvailable());
}
