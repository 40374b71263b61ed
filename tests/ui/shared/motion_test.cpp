// The windows' motion over one table of animated views: with reduced motion each change lands at
// once; with full motion it is on its way right after the change and lands when its animation is
// done. Every view is grabbed midway (light, dark, German), where a transition could leave
// something half drawn.

#include "engine/ShieldEngine.h"
#include "harness/EngineHarness.h"
#include "harness/MotionSwitch.h"
#include "harness/WindowGrabs.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "ui/journal/EntryInspector.h"
#include "ui/journal/InspectorSectionHeader.h"
#include "ui/journal/JournalSelection.h"
#include "ui/journal/JournalWindow.h"
#include "ui/journal/MultiSelectionInspector.h"
#include "ui/panel/CoverageRow.h"
#include "ui/panel/IconButton.h"
#include "ui/panel/LatestCatch.h"
#include "ui/panel/StatFigure.h"
#include "ui/panel/StatusHeader.h"
#include "ui/panel/WeekBars.h"
#include "ui/settings/DetectorRow.h"
#include "ui/settings/PatternEditor.h"
#include "ui/setup/ChecklistItem.h"
#include "ui/shared/PeekableImage.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

// A view on screen, the one change made to it, and whether the change has fully arrived.
struct Scene
{
    // Owned by the test loop, which deletes it before the next scene is made.
    QWidget* view = nullptr;
    std::function<void()> change;
    // Asked once straight after the change and, with full motion, again and again until it holds,
    // so it must only look and never alter the view.
    std::function<bool()> arrived;
    // Whether the view is ready for the change (its image loaded, say); it waits until it is.
    std::function<bool()> ready = [] { return true; };
};

// Hidden on purpose (on its way to deletion), not merely waiting to be shown by its layout.
bool gone(const QWidget* widget)
{
    // A new child counts as hidden until its parent is shown. The attribute is set once show or
    // hide has been called on the widget itself, which tells the two apart.
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Nothing the view shows is drawn through a transition's effect any more.
bool settled(const QWidget* root)
{
    if (root->graphicsEffect())
        return false;
    // The search goes through all levels. A child that is gone may keep its effect, since nothing
    // of it is drawn.
    for (const QWidget* child : root->findChildren<QWidget*>())
        if (child->graphicsEffect() && !gone(child))
            return false;
    return true;
}

const SecretRule& builtIn(const QString& id)
{
    for (const SecretRule& rule : SecretRule::builtIn()) {
        if (rule.id == id)
            return rule;
    }
    // An unknown id marks the test as failed but lets it go on, with the first rule standing in so
    // that there is a rule to return.
    ADD_FAILURE() << id.toStdString();
    return SecretRule::builtIn().first();
}

// One day for each count, in order from the start; an empty list gives no days.
WeekBars::Days week(const QDateTime& start, QList<qint64> secrets)
{
    WeekBars::Days days;
    for (int i = 0; i < secrets.size(); ++i) {
        DayStats stats;
        stats.secrets = secrets[i];
        stats.scanned = secrets[i];
        days.append({start.addDays(i), stats});
    }
    return days;
}

// Holds an engine with two caught screenshots and builds the table of scenes on top of it. The
// closures in the table keep the fixture's this pointer and raw view pointers, so a scene can be
// used only while the fixture and its view are alive.
class MotionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The recognizer has its lines before the files are caught, since the marker scene needs
        // the first entry to have findings.
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
        first = harness.catchFile(u"Screenshot 1.png"_s, encode(screenshot(), "PNG"));
        second = harness.catchFile(u"Screenshot 2.png"_s, encode(screenshot(), "PNG"));
    }

    ShieldEngine& engine() { return harness.engine(); }

    // The table: each view and its change, made afresh for every run.
    std::vector<std::pair<QString, std::function<Scene()>>> scenes()
    {
        // A fixed Monday, so that the bars do not depend on the day the test runs. The week ends
        // on the Sunday six days later.
        const QDateTime monday(QDate(2026, 3, 2), QTime(0, 0));
        return {
            {u"status-header"_s,
             [this] {
                 // The scenes share one engine and an earlier run of this one leaves it paused, so
                 // the starting state is set here.
                 engine().preferences().setIsPaused(false);
                 auto* header = new StatusHeader(engine());
                 // Kept from before the change, so the check below holds in each language without
                 // knowing the text.
                 const QString protectedTitle = header->titleLabel()->text();
                 return Scene{header, [this] { engine().preferences().setIsPaused(true); },
                              [header, protectedTitle] {
                                  // The new title alone is not enough, as it can be in place while
                                  // a fade is still running; both labels must also be free of
                                  // their effects.
                                  return header->titleLabel()->text() != protectedTitle &&
                                         header->subtitleLabel()->graphicsEffect() == nullptr &&
                                         header->titleLabel()->graphicsEffect() == nullptr;
                              }};
             }},
            {u"coverage-row"_s,
             [] {
                 auto* row = new CoverageRow(u"rectangle.bottomhalf.inset.filled"_s);
                 row->setTitle(u"Floating thumbnail"_s);
                 row->setDetail(u"Off, nothing slips past"_s);
                 row->setState(CoverageState::on);
                 return Scene{row, [row] { row->setState(CoverageState::warning); },
                              [row] { return row->statusLabel()->graphicsEffect() == nullptr; }};
             }},
            {u"stat-figure"_s,
             [] {
                 auto* figure = new StatFigure(true);
                 figure->setLabel(u"secrets hidden"_s);
                 figure->setValue(3);
                 // shownValue is the number on display, which counts up to the value set, so it
                 // equals 1200 only at the end.
                 return Scene{figure, [figure] { figure->setValue(1200); },
                              [figure] { return figure->shownValue() == 1200; }};
             }},
            {u"week-bars"_s,
             [monday] {
                 auto* bars = new WeekBars;
                 bars->setDays(week(monday, {0, 0, 0, 0, 0, 0, 0}), monday.date().addDays(6));
                 return Scene{
                     bars,
                     [bars, monday] {
                         bars->setDays(week(monday, {10, 5, 0, 0, 1, 0, 10}), monday.date().addDays(6));
                     },
                     [bars] {
                         // The bars are scaled to the largest count: 10 gives 26, 5 gives 13 and 1
                         // gives 2.6. A day with none gets 2 instead of vanishing.
                         return bars->shownBarHeights() == QList<qreal>{26.0, 13.0, 2.0, 2.0, 2.6, 2.0, 26.0};
                     }};
             }},
            {u"latest-catch"_s,
             [this] {
                 auto* latest = new LatestCatch(engine(), first);
                 latest->setFixedWidth(308);
                 return Scene{latest, [this, latest] { latest->setEntry(second); },
                              [this, latest] {
                                  // The old preview's picture has faded out and gone with it.
                                  return latest->entry().id == second.id &&
                                         latest->previewFrame()->graphicsEffect() == nullptr &&
                                         settled(latest);
                              }};
             }},
            {u"round-button"_s,
             [] {
                 auto* button = new QToolButton;
                 button->setAccessibleName(u"Journal"_s);
                 IconButton* look = IconButton::attach(button, u"clock.arrow.circlepath"_s);
                 return Scene{
                     button,
                     [button] {
                         // Sent by hand, so the hover look does not depend on where the real
                         // pointer is.
                         QEnterEvent enter(QPointF(15, 15), QPointF(15, 15), QPointF(15, 15));
                         QApplication::sendEvent(button, &enter);
                     },
                     [look] { return qFuzzyCompare(look->circleOpacity(), IconButton::hoverOpacity); }};
             }},
            {u"detector-row-opens"_s,
             [this] {
                 auto* row = new DetectorRow(engine(), builtIn(u"tok.jwt"_s), true);
                 return Scene{row, [row] { row->setExpanded(true); },
                              [row] { return row->chevronAngle() == 90.0 && row->editor() && settled(row); }};
             }},
            {u"detector-row-expand-button-goes"_s,
             [this] {
                 auto* row = new DetectorRow(engine(), builtIn(u"tok.jwt"_s), true);
                 return Scene{row, [row] { row->setCanEdit(false); },
                              [row] { return row->expandButton()->isHidden(); }};
             }},
            {u"pattern-row-leaves"_s,
             [this] {
                 auto* row = new DetectorRow(engine(), builtIn(u"pii.email"_s), true);
                 // Opened before the view is shown, so the opening is over by the time the change
                 // comes and only the leaving row moves.
                 row->setExpanded(true);
                 // A blank row to remove, made before the view shows.
                 row->editor()->addPattern();
                 // The change writes this and the check reads it, and both closures are copied, so
                 // they share it through a shared_ptr. The QPointer inside turns null when the row
                 // is deleted; the check takes either a deleted or an explicitly hidden row as
                 // having left.
                 auto leaving = std::make_shared<QPointer<QWidget>>();
                 return Scene{
                     row,
                     [row, leaving] {
                         // The last view is remembered before the pattern is removed, because the
                         // editor need not list it afterwards. The blank pattern was added last,
                         // so the last view and the last row belong together.
                         PatternEditor* editor = row->editor();
                         *leaving = editor->rowViews().last();
                         editor->removePattern(editor->rows().last().id);
                     },
                     [row, leaving] { return (leaving->isNull() || gone(*leaving)) && settled(row); }};
             }},
            {u"inspector-section-closes"_s,
             [] {
                 auto* section = new QWidget;
                 auto* column = new QVBoxLayout(section);
                 auto* header = new InspectorSectionHeader(u"Black out"_s, nullptr, true);
                 auto* list = new QLabel(u"GitHub token"_s);
                 column->addWidget(header);
                 column->addWidget(list);
                 // The header only announces its state; what it opens is moved by this connection,
                 // which hands on whether to animate.
                 QObject::connect(header, &InspectorSectionHeader::expandedChanged, list,
                                  [list](bool open, bool animated) {
                                      InspectorSectionHeader::reveal(list, open, animated);
                                  });
                 // The header starts open, so one toggle closes it and turns the chevron back to
                 // 0.
                 return Scene{section, [header] { header->toggle(); },
                              [header, list] {
                                  return header->chevronAngle() == 0.0 && list->isHidden() &&
                                         !list->graphicsEffect();
                              }};
             }},
            {u"preview-marker-follows"_s,
             [this] {
                 auto* preview = new PeekableImage;
                 preview->setFixedSize(300, 140);
                 const Journal& journal = engine().journal();
                 preview->setEntry(journal.cleanImagePath(first.id), journal.originalImagePath(first.id),
                                   LatestCatch::imageKey(first));
                 // Finding rectangles are in the screenshot's own pixels, so the preview needs
                 // this size to scale them to its thumbnail.
                 const QSize pixels = screenshot().size();
                 preview->setHighlight(first.findings.first().rect, pixels);
                 // The one scene with its own ready check: the marker is placed over the
                 // thumbnail, so the change waits until the image is loaded and has stopped fading
                 // in.
                 return Scene{
                     preview,
                     [this, preview, pixels] { preview->setHighlight(first.findings.last().rect, pixels); },
                     [preview] { return preview->markerProgress() == 1.0; },
                     [preview] { return !preview->thumbnailRect().isEmpty() && !preview->isAnimating(); }};
             }},
            {u"journal-inspector-selection-changes"_s,
             [this] {
                 auto* journal = new JournalWindow(engine());
                 return Scene{journal,
                              [this, journal] {
                                  // The second change comes while the first is fading: it takes over
                                  // from there and leaves nothing half faded.
                                  journal->selection().setSelection({first.id});
                                  journal->selection().setSelection({first.id, second.id});
                              },
                              [journal] {
                                  return journal->currentInspectorPage() ==
                                             journal->multiSelectionInspector() &&
                                         settled(journal->inspector());
                              }};
             }},
            {u"journal-details-hides"_s,
             [this] {
                 auto* journal = new JournalWindow(engine());
                 // Begins with the details open, whatever state the window starts in.
                 if (!journal->showsInspector())
                     journal->toggleDetails();
                 return Scene{journal, [journal] { journal->toggleDetails(); },
                              [journal] {
                                  const QWidget* inspector = journal->inspector();
                                  // The minimum width is checked too: left at a lower value, it
                                  // would let the inspector be squeezed the next time it opens.
                                  return inspector->isHidden() &&
                                         inspector->minimumWidth() == JournalWindow::inspectorMinimumWidth;
                              }};
             }},
            {u"journal-details-shows"_s,
             [this] {
                 auto* journal = new JournalWindow(engine());
                 if (journal->showsInspector())
                     journal->toggleDetails();
                 return Scene{journal, [journal] { journal->toggleDetails(); },
                              [journal] {
                                  const QWidget* inspector = journal->inspector();
                                  // At rest at its usual width, its minimum back in force.
                                  return inspector->isVisible() &&
                                         inspector->width() == JournalWindow::inspectorIdealWidth &&
                                         inspector->minimumWidth() == JournalWindow::inspectorMinimumWidth;
                              }};
             }},
            {u"checklist-done"_s,
             [] {
                 auto* item = new ChecklistItem(u"Open at login"_s);
                 item->setDetail(u"Stay protected after a restart."_s);
                 item->setAction(new QPushButton(u"Enable"_s));
                 item->setFixedWidth(420);
                 return Scene{item, [item] { item->setDone(true); },
                              [item] { return item->action()->isHidden() && settled(item); }};
             }},
        };
    }

    // Shows the scene's view and waits until it stands still, so only the change moves it.
    static void present(Scene& scene)
    {
        scene.view->show();
        // An ASSERT here leaves only this function, so the caller still goes on to the change
        // after a failed wait.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(scene.view));
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled(scene.view) && scene.ready(); }));
    }

    EngineHarness harness;
    JournalEntry first;
    JournalEntry second;
};

TEST_F(MotionTest, WithReducedMotionEachChangeLandsAtOnce)
{
    const MotionSwitch reduced(true);
    // The table holds functions, not views, so each view is built, shown and deleted in turn and
    // two are never on screen together.
    for (auto& [name, make] : scenes()) {
        SCOPED_TRACE(name.toStdString());
        Scene scene = make();
        std::unique_ptr<QWidget> owner(scene.view);
        present(scene);
        scene.change();
        // No events run between the change and this check, so a change that needs a timer to get
        // there would be caught.
        EXPECT_TRUE(scene.arrived()) << "it landed at once";
    }
}

TEST_F(MotionTest, WithFullMotionEachChangeIsOnItsWayAndThenLands)
{
    const MotionSwitch full(false);
    for (const QString language : {QString(), u"de"_s}) {
        // Declared ahead of the scenes, so the views are built with the language in force and are
        // gone before it is taken back. For the empty language it stays unset and the source texts
        // are used.
        std::optional<UiTest::ScopedLanguage> translated;
        if (!language.isEmpty()) {
            translated.emplace(language);
            ASSERT_TRUE(translated->isLoaded());
        }
        for (auto& [name, make] : scenes()) {
            SCOPED_TRACE(QString(name + u" "_s + language).toStdString());
            Scene scene = make();
            std::unique_ptr<QWidget> owner(scene.view);
            present(scene);
            scene.change();
            // Checked before any wait: a change that jumped straight to its end would fail here.
            EXPECT_FALSE(scene.arrived()) << "it moves";
            // The week bars, for example, are saved as motion-week-bars-midway and, in German, as
            // motion-week-bars-midway-de.
            UiTest::grab(*scene.view, u"motion-"_s + name + u"-midway"_s +
                                          (language.isEmpty() ? u""_s : u"-"_s + language));
            EXPECT_TRUE(QTest::qWaitFor(scene.arrived));
        }
    }
}

} // namespace
