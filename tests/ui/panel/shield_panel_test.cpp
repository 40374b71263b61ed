// The tray panel against a real engine over temporary stores and the scripted recognizer: a catch
// becomes the latest catch, Undo restores and copies, Black Out covers again, the pause switch
// greys every path and flips the header, the paths follow the preferences, the month's figures and
// bars show the stored statistics, Escape closes the panel, and every control can be reached by
// its name. Each state is grabbed in light and dark.

#include "core/Json.h"
#include "engine/ClipboardGuard.h"
#include "harness/EngineHarness.h"
#include "harness/WindowChecks.h"
#include "harness/WindowGrabs.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "stores/SettingsFile.h"
#include "stores/Stats.h"
#include "ui/journal/EntryInspector.h"
#include "ui/journal/JournalCard.h"
#include "ui/journal/StatusRow.h"
#include "ui/panel/ActivitySummary.h"
#include "ui/panel/CoverageList.h"
#include "ui/panel/LatestCatch.h"
#include "ui/panel/NoCatchYet.h"
#include "ui/panel/PanelFooter.h"
#include "ui/panel/ProtectionSwitch.h"
#include "ui/panel/ShieldPanel.h"
#include "ui/panel/StatFigure.h"
#include "ui/panel/StatusHeader.h"
#include "ui/panel/ToneLabel.h"
#include "ui/panel/WeekBars.h"
#include "ui/shared/CopyButton.h"
#include "ui/shared/FindingChips.h"
#include "ui/shared/PeekableImage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

class ShieldPanelTest : public ::testing::Test
{
protected:
    ~ShieldPanelTest() override
    {
        delete panel.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void makeEngine(bool secrets = true)
    {
        harness.recognizer->setLines(secrets ? secretLines() : harmlessLines());
        harness.makeEngine();
    }

    ShieldPanel& openPanel(ShieldPanel::Presentation presentation = ShieldPanel::Presentation::trayPanel)
    {
        ShieldPanel::Actions actions;
        actions.openWindow = [this](AppWindow window) { opened.append(window); };
        actions.quit = [this] { ++quits; };
        panel = new ShieldPanel(engine(), actions, presentation);
        panel->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.data()));
        return *panel;
    }

    ShieldEngine& engine() { return harness.engine(); }
    JournalEntry catchShot(const QString& name = u"Screenshot 1.png"_s)
    {
        return harness.catchFile(name, encode(screenshot(), "PNG"));
    }

    EngineHarness harness;
    QPointer<ShieldPanel> panel;
    QList<AppWindow> opened;
    int quits = 0;
};

// The controls a person can operate, and the texts a screen reader reads, all have names.
void expectEveryControlNamed(QWidget& root)
{
    const auto buttons = root.findChildren<QAbstractButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (QAbstractButton* button : buttons) {
        if (!button->isVisibleTo(&root))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << button->metaObject()->className();
    }
    for (QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&root))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << label->text().toStdString();
    }
}

// Whether the button is drawn as the main action of its row: filled with the accent colour rather
// than the plain button colour. Read from the drawn pixels, beside the label, inside the frame.
bool drawnAsMainAction(QPushButton& button)
{
    const QImage drawn = button.grab().toImage();
    const QColor fill = drawn.pixelColor(4, drawn.height() / 2);
    const auto distance = [&fill](const QColor& other) {
        return std::abs(fill.red() - other.red()) + std::abs(fill.green() - other.green()) +
               std::abs(fill.blue() - other.blue());
    };
    return distance(button.palette().color(QPalette::Highlight)) <
           distance(button.palette().color(QPalette::Button));
}

TEST_F(ShieldPanelTest, BeforeAnyCatchItInvitesATestShotInTheSetupWindow)
{
    makeEngine();
    ShieldPanel& shown = openPanel();
    ASSERT_EQ(shown.latestCatch(), nullptr);
    ASSERT_NE(shown.noCatchYet(), nullptr);
    EXPECT_EQ(shown.width(), ShieldPanel::panelWidth);
    EXPECT_EQ(shown.header()->titleLabel()->text(), u"Protected"_s);
    EXPECT_EQ(shown.header()->subtitleLabel()->text(), u"All capture paths guarded"_s);
    EXPECT_TRUE(shown.header()->protectionSwitch()->isChecked());
    EXPECT_EQ(shown.header()->protectionSwitch()->toolTip(), u"Pause protection"_s);
    EXPECT_EQ(shown.activity()->secretsFigure()->value(), 0);
    expectEveryControlNamed(shown);
    UiTest::expectTextButtonsFit(shown);
    UiTest::grab(shown, u"panel-no-catch"_s);

    QTest::mouseClick(shown.noCatchYet()->testShotButton(), Qt::LeftButton);
    EXPECT_EQ(opened, QList<AppWindow>{AppWindow::setup});
    // The panel closes before the window opens, and is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }));
}

TEST_F(ShieldPanelTest, ACatchBecomesTheLatestCatchWhileThePanelShows)
{
    makeEngine();
    ShieldPanel& shown = openPanel();
    const JournalEntry entry = catchShot();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.latestCatch() != nullptr; }));
    LatestCatch& latest = *shown.latestCatch();
    EXPECT_EQ(shown.noCatchYet(), nullptr);
    EXPECT_EQ(latest.entry().id, entry.id);
    EXPECT_EQ(latest.sourceLabel()->text(), u"Screenshot file"_s);
    EXPECT_EQ(latest.sourceLabel()->leadingSymbol(), u"photo"_s);
    EXPECT_EQ(latest.copyButton()->title(), u"Copy Clean"_s);
    EXPECT_EQ(latest.copyButton()->toolTip(), u"Copy the blacked-out image (Ctrl+C)"_s);
    EXPECT_EQ(latest.redactionButton()->text(), u"Undo"_s);
    // Read from the drawn pixels once the new catch is laid out and shown (on a later turn).
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnAsMainAction(*latest.copyButton()); }));
    EXPECT_FALSE(drawnAsMainAction(*latest.redactionButton()));
    EXPECT_EQ(latest.preview()->imageKey(), entry.id.toString(QUuid::WithoutBraces).toUpper() + u"-0"_s);
    EXPECT_EQ(latest.preview()->cleanPath(), engine().journal().cleanImagePath(entry.id));
    EXPECT_TRUE(latest.preview()->canPeek());
    EXPECT_EQ(latest.chips()->chips().size(), 2);
    EXPECT_FALSE(latest.dateLabel()->text().isEmpty());
    // The month's figures count the catch as it is recorded.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.activity()->secretsFigure()->value() == 2; }));
    EXPECT_EQ(shown.activity()->caughtFigure()->value(), 1);
    EXPECT_EQ(shown.activity()->caughtFigure()->labelLabel()->accessibleName(), u"screenshot"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !latest.preview()->shownThumbnail().isNull(); }));
    expectEveryControlNamed(shown);
    // The picture is grabbed once its cross-fade has run.
    settle(400);
    UiTest::grab(shown, u"panel-latest-catch"_s);
}

// A private key read as seven lines is kept as seven findings, one per line, but it is one secret
// wherever a count is shown: the notification, the statistics, the panel's chips and figures, the
// Journal's texts and the inspector's list.
TEST_F(ShieldPanelTest, AKeyBlockIsOneSecretFromTheCaptureToThePanel)
{
    QList<OCRLine> lines{OCRLine(u"-----BEGIN "_s + u"RSA PRIVATE KEY-----"_s, QRectF(20, 30, 420, 18))};
    for (int i = 1; i <= 5; ++i)
        lines.append(OCRLine(u"MIIEowIBAAKCAQEA7v%1Qm3Jx9pLr2Kd8fHs4TzWb6Ny0VcXa1Ue5Gi"_s.arg(i),
                             QRectF(20, 30 + 24 * i, 480, 18)));
    lines.append(OCRLine(u"-----END "_s + u"RSA PRIVATE KEY-----"_s, QRectF(20, 30 + 24 * 6, 400, 18)));
    harness.recognizer->setLines(lines);
    harness.makeEngine();
    ShieldPanel& shown = openPanel();
    const JournalEntry entry = catchShot();

    // Stored as before, line by line.
    ASSERT_EQ(entry.findings.size(), 7);
    EXPECT_EQ(entry.secretCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !harness.notifications->posted().isEmpty(); }));
    EXPECT_EQ(harness.notifications->posted().last().summary, u"1 secret blacked out"_s);
    EXPECT_EQ(harness.today().secrets, 1);
    EXPECT_EQ(harness.today().categories.value(u"tokens"_s), 1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.latestCatch() != nullptr; }));
    const QList<FindingChip*> chips = shown.latestCatch()->chips()->chips();
    ASSERT_EQ(chips.size(), 1);
    EXPECT_EQ(chips.first()->text(), u"Private key block"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.activity()->secretsFigure()->value() == 1; }));

    const JournalEntry stored = harness.stored(entry);
    EXPECT_EQ(StatusRow::headline(stored), u"1 secret blacked out"_s);
    EXPECT_EQ(JournalCard::secretCountText(stored.secretCount()), u"1 secret"_s);
    ASSERT_EQ(EntryInspector::sortedSecrets(stored).size(), 1);
    // Switching the one row leaves the whole block visible, and the count follows.
    engine().setFindingDisabled(stored.findings.at(3), true, stored, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return harness.stored(entry).disabledFindingIDs.value_or(QSet<QUuid>()).size() == 7; }));
    EXPECT_EQ(harness.stored(entry).coveredSecretCount(), 0);
}

TEST_F(ShieldPanelTest, UndoRestoresAndCopiesTheOriginalThenBlackOutCoversAgain)
{
    makeEngine();
    const JournalEntry entry = catchShot();
    ShieldPanel& shown = openPanel();
    ASSERT_NE(shown.latestCatch(), nullptr);
    harness.clipboard->copy({{u"text/plain"_s, "mine"}});

    QTest::mouseClick(shown.latestCatch()->redactionButton(), Qt::LeftButton);
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !harness.clipboardData(ClipboardGuard::pngType).isEmpty(); }));
    EXPECT_TRUE(samePicture(harness.clipboardData(ClipboardGuard::pngType), harness.originalImage(entry)));
    // The card follows the rewritten entry: it shows the original now.
    LatestCatch& latest = *shown.latestCatch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return latest.redactionButton()->text() == u"Black Out"_s; }));
    EXPECT_EQ(latest.copyButton()->title(), u"Copy Original"_s);
    EXPECT_EQ(latest.copyButton()->toolTip(), u"Copy the original image (Ctrl+C)"_s);
    // The main action is covering the secrets again, never copying the image that shows them.
    EXPECT_FALSE(drawnAsMainAction(*latest.copyButton()));
    EXPECT_TRUE(drawnAsMainAction(*latest.redactionButton()));
    EXPECT_FALSE(latest.preview()->canPeek());
    EXPECT_TRUE(latest.preview()->imageKey().endsWith(u"-1"_s));
    for (const Finding& finding : entry.findings)
        EXPECT_FALSE(harness.isCovered(harness.stored(entry), finding));
    // The picture is grabbed once the restored original has replaced the clean image.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !latest.preview()->shownThumbnail().isNull(); }));
    settle(400);
    UiTest::grab(shown, u"panel-latest-catch-original"_s);

    QTest::mouseClick(latest.redactionButton(), Qt::LeftButton);
    ASSERT_TRUE(harness.waitForRevision(entry, 2));
    for (const Finding& finding : entry.findings)
        EXPECT_TRUE(harness.isCovered(harness.stored(entry), finding));
    ASSERT_TRUE(QTest::qWaitFor([&] { return latest.redactionButton()->text() == u"Undo"_s; }));
    EXPECT_EQ(latest.copyButton()->title(), u"Copy Clean"_s);
    EXPECT_TRUE(drawnAsMainAction(*latest.copyButton()));
    EXPECT_FALSE(drawnAsMainAction(*latest.redactionButton()));
}

TEST_F(ShieldPanelTest, CopyAndCtrlCPutTheImageAsItStandsOnTheClipboard)
{
    makeEngine();
    const JournalEntry entry = catchShot();
    ShieldPanel& shown = openPanel();
    shown.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));

    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Ctrl+C" : "click");
        harness.clipboard->copy({{u"text/plain"_s, "mine"}});
        if (byKey)
            QTest::keyClick(&shown, Qt::Key_C, Qt::ControlModifier);
        else
            QTest::mouseClick(shown.latestCatch()->copyButton(), Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !harness.clipboardData(ClipboardGuard::pngType).isEmpty(); }));
        EXPECT_TRUE(samePicture(harness.clipboardData(ClipboardGuard::pngType), harness.cleanImage(entry)));
        EXPECT_TRUE(shown.latestCatch()->copyButton()->isCopied());
    }
    // The copy is the system's own: the guard does not catch it again.
    settle(2 * ClipboardGuard::pollIntervalMs);
    EXPECT_EQ(engine().catchCount(), 1);
}

TEST_F(ShieldPanelTest, PauseGreysEveryPathAndFlipsTheHeader)
{
    makeEngine();
    ShieldPanel& shown = openPanel();
    CoverageList& coverage = *shown.coverage();
    EXPECT_EQ(coverage.screenshotFilesRow()->state(), CoverageState::on);
    EXPECT_EQ(coverage.clipboardRow()->state(), CoverageState::on);
    EXPECT_EQ(shown.header()->shownSymbol(), u"checkmark.shield.fill"_s);

    QTest::mouseClick(shown.header()->protectionSwitch(), Qt::LeftButton);
    EXPECT_TRUE(engine().preferences().isPaused());
    EXPECT_FALSE(shown.header()->protectionSwitch()->isChecked());
    EXPECT_EQ(shown.header()->titleLabel()->text(), u"Paused"_s);
    EXPECT_EQ(shown.header()->subtitleLabel()->text(), u"Screenshots aren't checked"_s);
    EXPECT_EQ(shown.header()->shownSymbol(), u"pause.circle.fill"_s);
    EXPECT_EQ(shown.header()->protectionSwitch()->toolTip(), u"Resume protection"_s);
    for (CoverageRow* row : {coverage.screenshotFilesRow(), coverage.clipboardRow()}) {
        EXPECT_EQ(row->state(), CoverageState::off);
        EXPECT_EQ(row->statusLabel()->accessibleName(), u"Off"_s);
    }
    settle(600);
    UiTest::grab(shown, u"panel-paused"_s);

    QTest::mouseClick(shown.header()->protectionSwitch(), Qt::LeftButton);
    EXPECT_FALSE(engine().preferences().isPaused());
    EXPECT_EQ(coverage.screenshotFilesRow()->state(), CoverageState::on);
    EXPECT_EQ(shown.header()->titleLabel()->text(), u"Protected"_s);
}

// A screen reader turns the switch with its toggle action, which is no click; the panel itself is
// announced as a window named Kelvane.
TEST_F(ShieldPanelTest, AScreenReaderReachesThePanelAndTurnsTheSwitch)
{
    makeEngine();
    ShieldPanel& shown = openPanel();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&shown);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), u"Kelvane"_s);

    QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(shown.header()->protectionSwitch());
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->role(), QAccessible::CheckBox);
    EXPECT_EQ(toggle->text(QAccessible::Name), u"Protection"_s);
    EXPECT_TRUE(toggle->state().checked);
    ASSERT_NE(toggle->actionInterface(), nullptr);
    toggle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(engine().preferences().isPaused());
    EXPECT_EQ(shown.header()->titleLabel()->text(), u"Paused"_s);
    // The engine's own change of the pause is shown without being written back as the user's.
    engine().preferences().setIsPaused(false);
    EXPECT_TRUE(shown.header()->protectionSwitch()->isChecked());
    EXPECT_FALSE(engine().preferences().isPaused());
}

TEST_F(ShieldPanelTest, ThePathsFollowThePreferencesAndTheHeaderCountsTheOpenOnes)
{
    makeEngine();
    ShieldPanel& shown = openPanel();
    CoverageList& coverage = *shown.coverage();
    Preferences& preferences = engine().preferences();
    EXPECT_EQ(coverage.screenshotFilesRow()->detail(), u"~/Pictures/Screenshots"_s);

    preferences.setGuardsClipboard(false);
    EXPECT_EQ(coverage.clipboardRow()->state(), CoverageState::off);
    EXPECT_EQ(shown.header()->titleLabel()->text(), u"Partly protected"_s);
    EXPECT_EQ(shown.header()->subtitleLabel()->text(), u"1 capture path open"_s);
    EXPECT_EQ(shown.header()->shownSymbol(), u"exclamationmark.shield.fill"_s);

    preferences.setGuardsScreenshotFolder(false);
    EXPECT_EQ(coverage.screenshotFilesRow()->state(), CoverageState::off);
    EXPECT_EQ(shown.header()->subtitleLabel()->text(), u"2 capture paths open"_s);

    preferences.setGuardsDownloads(true);
    EXPECT_EQ(coverage.screenshotFilesRow()->detail(), u"~/Pictures/Screenshots + 1 more folder"_s);
    preferences.setExtraFolders({harness.root() + u"/elsewhere"_s});
    EXPECT_EQ(coverage.screenshotFilesRow()->detail(), u"~/Pictures/Screenshots + 2 more folders"_s);
    settle(600);
    UiTest::grab(shown, u"panel-partly-protected"_s);
}

// Where this session cannot see other applications' copies, the clipboard row never claims
// protection, and the header counts that path as open.
TEST_F(ShieldPanelTest, AnUnwatchableClipboardAsksForAttention)
{
    harness.clipboard->setCanWatch(false);
    makeEngine();
    ShieldPanel& shown = openPanel();
    CoverageRow& row = *shown.coverage()->clipboardRow();
    EXPECT_EQ(row.state(), CoverageState::warning);
    EXPECT_EQ(row.detail(), u"This session can't watch the clipboard"_s);
    EXPECT_EQ(row.statusLabel()->accessibleName(), u"Needs attention"_s);
    EXPECT_EQ(shown.header()->titleLabel()->text(), u"Partly protected"_s);
    EXPECT_EQ(shown.header()->subtitleLabel()->text(), u"1 capture path open"_s);
    UiTest::grab(shown, u"panel-clipboard-unwatchable"_s);
}

// Statistics as they were stored before the panel opened: this month's sums and the last seven
// days, the busiest day's bar full height.
TEST_F(ShieldPanelTest, TheFiguresAndBarsShowTheStoredStatistics)
{
    const QDateTime now = QDateTime::currentDateTime();
    {
        auto settings = SettingsFile::open(harness.settingsPath());
        QJsonObject days;
        const auto day = [&](int daysAgo, qint64 scanned, qint64 caught, qint64 secrets) {
            DayStats stats;
            stats.scanned = scanned;
            stats.caught = caught;
            stats.secrets = secrets;
            days.insert(now.date().addDays(-daysAgo).toString(Qt::ISODate), stats.toJson());
        };
        day(0, 4, 2, 5);
        day(2, 12, 6, 10);
        day(40, 50, 30, 90);
        SettingsFile::setData(*settings, u"stats.days"_s, Json::encode(days));
        settings->sync();
    }
    makeEngine();
    ShieldPanel& shown = openPanel();
    ActivitySummary& activity = *shown.activity();
    const DayStats month = engine().stats().monthTotals();
    EXPECT_EQ(activity.secretsFigure()->value(), month.secrets);
    EXPECT_EQ(activity.caughtFigure()->value(), month.caught);
    EXPECT_EQ(activity.figures()->toolTip(), ActivitySummary::monthToolTip(month));
    // Two days ago counts this month only when it was this month.
    EXPECT_GE(month.secrets, 5);

    const WeekBars::Days days = activity.weekBars()->days();
    ASSERT_EQ(days.size(), 7);
    EXPECT_EQ(days.last().first.date(), now.date());
    EXPECT_EQ(days.last().second.secrets, 5);
    EXPECT_EQ(days[4].second.secrets, 10);
    EXPECT_EQ(WeekBars::scale(days), 10);
    EXPECT_EQ(WeekBars::barHeight(days[4].second.secrets, 10), 26.0);
    EXPECT_EQ(WeekBars::barHeight(days.last().second.secrets, 10), 13.0);
    EXPECT_EQ(WeekBars::barHeight(days[0].second.secrets, 10), 2.0);
    EXPECT_EQ(activity.monthLabel()->text(),
              QLocale().standaloneMonthName(now.date().month(), QLocale::LongFormat).toUpper());
    UiTest::grab(shown, u"panel-statistics"_s);
}

TEST_F(ShieldPanelTest, EscapeClosesThePanelAndItIsGone)
{
    makeEngine();
    ShieldPanel& shown = openPanel();
    shown.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    QTest::keyClick(&shown, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }));
}

// Another of our windows taking the focus (a click elsewhere) dismisses the tray panel; the panel
// shown as an ordinary window stays.
TEST_F(ShieldPanelTest, LosingTheFocusDismissesOnlyTheTrayPanel)
{
    makeEngine();
    for (const auto presentation :
         {ShieldPanel::Presentation::trayPanel, ShieldPanel::Presentation::window}) {
        const bool tray = presentation == ShieldPanel::Presentation::trayPanel;
        SCOPED_TRACE(tray ? "tray panel" : "window");
        ShieldPanel& shown = openPanel(presentation);
        QSignalSpy dismissed(&shown, &ShieldPanel::dismissed);
        shown.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        EXPECT_EQ(bool(shown.windowFlags() & Qt::FramelessWindowHint), tray);

        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        if (tray) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }));
            EXPECT_EQ(dismissed.size(), 1);
        } else {
            settle(50);
            ASSERT_FALSE(panel.isNull());
            EXPECT_TRUE(panel->isVisible());
            delete panel.data();
        }
    }
}

// A catch copied from the clipboard shows its source; a test shot too.
TEST_F(ShieldPanelTest, TheLatestCatchNamesItsSource)
{
    makeEngine();
    harness.catchClipboard();
    ShieldPanel& shown = openPanel();
    ASSERT_NE(shown.latestCatch(), nullptr);
    EXPECT_EQ(shown.latestCatch()->sourceLabel()->text(), u"Clipboard"_s);
    EXPECT_EQ(shown.latestCatch()->sourceLabel()->leadingSymbol(), u"doc.on.clipboard"_s);

    const JournalEntry shot = harness.testShot();
    ASSERT_FALSE(shot.id.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.latestCatch()->entry().id == shot.id; }));
    EXPECT_EQ(shown.latestCatch()->sourceLabel()->text(), u"Test shot"_s);
    EXPECT_EQ(shown.latestCatch()->sourceLabel()->leadingSymbol(), u"testtube.2"_s);
}

// Deleting the last entry brings the invitation back.
TEST_F(ShieldPanelTest, AnEmptiedJournalShowsTheInvitationAgain)
{
    makeEngine();
    const JournalEntry entry = catchShot();
    ShieldPanel& shown = openPanel();
    ASSERT_NE(shown.latestCatch(), nullptr);
    const int withCatch = shown.height();
    engine().deleteEntries({entry.id}, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.noCatchYet() != nullptr; }));
    EXPECT_EQ(shown.latestCatch(), nullptr);
    // The panel's height follows its content.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.height() < withCatch; }));
}

TEST_F(ShieldPanelTest, InGermanTheTextsFit)
{
    UiTest::ScopedLanguage german(u"de"_s);
    ASSERT_TRUE(german.isLoaded());
    harness.clipboard->setCanWatch(false);
    makeEngine();
    catchShot();
    ShieldPanel& shown = openPanel();
    engine().preferences().setGuardsScreenshotFolder(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.latestCatch()->preview()->shownThumbnail().isNull(); }));
    settle(600);
    // The subtitle takes at most two lines and is never cut vertically.
    QLabel* subtitle = shown.header()->subtitleLabel();
    EXPECT_LE(subtitle->height(), 2 * subtitle->fontMetrics().lineSpacing());
    EXPECT_GE(subtitle->height(), subtitle->heightForWidth(subtitle->width()));
    // The month's figure labels are shown whole.
    ToneLabel* secretsLabel = shown.activity()->secretsFigure()->labelLabel();
    EXPECT_EQ(secretsLabel->text(), secretsLabel->accessibleName());
    // The buttons' texts keep their margin, and nothing stands past the panel's edge.
    UiTest::expectTextButtonsFit(shown);
    UiTest::expectControlsInside(shown);
    // The month, its figures' words and the week's day letters are German too.
    const QLocale germanLocale(QLocale::German);
    QStringList germanMonths;
    for (int month = 1; month <= 12; ++month)
        germanMonths << germanLocale.standaloneMonthName(month, QLocale::LongFormat).toUpper();
    EXPECT_TRUE(germanMonths.contains(shown.activity()->monthLabel()->text()))
        << qPrintable(shown.activity()->monthLabel()->text());
    EXPECT_EQ(shown.activity()->caughtFigure()->labelLabel()->text(), u"Bildschirmfoto"_s);
    UiTest::grab(shown, u"panel-german"_s);
}

} // namespace
