// The Detectors pane in the Settings window against a real engine: the subtitle counts the
// detectors that are on and follows every switch; the search filters after the keys rest, hides
// rows without destroying them (an open editor keeps its rows), collapses groups without a match
// and shows the no-results placeholder; "Show and edit patterns" is kept in the settings file and
// changes the footer; the "Try it" box shows the tester only while it holds text; a reveal clears
// the search, opens the detector and scrolls it to the middle. Grabbed with a rule open in the
// editor, light and dark, and in German.

#include "harness/EngineHarness.h"
#include "harness/MotionSwitch.h"
#include "harness/WindowGrabs.h"
#include "stores/Preferences.h"
#include "ui/panel/ProtectionSwitch.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/DetectorRow.h"
#include "ui/settings/DetectorsPane.h"
#include "ui/settings/GroupedSection.h"
#include "ui/settings/GrowingTextEdit.h"
#include "ui/settings/PatternEditor.h"
#include "ui/settings/RuleKindPicker.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/TesterResult.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

const SecretRule& builtIn(const QString& id)
{
    for (const SecretRule& rule : SecretRule::builtIn()) {
        if (rule.id == id)
            return rule;
    }
    throw std::runtime_error("no such detector");
}

class DetectorsPaneTest : public ::testing::Test
{
protected:
    ~DetectorsPaneTest() override
    {
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void SetUp() override { harness.makeEngine(); }

    DetectorsPane& openPane()
    {
        window = new SettingsWindow(harness.engine());
        window->setPane(SettingsPane::detectors);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        auto* pane = qobject_cast<DetectorsPane*>(window->paneWidget());
        EXPECT_NE(pane, nullptr);
        return *pane;
    }

    void search(DetectorsPane& pane, const QString& text)
    {
        pane.searchField()->setFocus();
        pane.searchField()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(pane.searchField(), Qt::Key_Delete);
        else
            QTest::keyClicks(pane.searchField(), text);
    }

    static QStringList visibleIDs(DetectorsPane& pane)
    {
        QStringList ids;
        for (const SecretRule& rule : SecretRule::builtIn()) {
            if (!pane.line(rule.id)->isHidden())
                ids.append(rule.id);
        }
        return ids;
    }

    Preferences& preferences() { return harness.engine().preferences(); }

    EngineHarness harness;
    QPointer<SettingsWindow> window;
};

TEST(DetectorsPaneColumn, IsAtMost704WideAndKeeps20AtEachSide)
{
    EXPECT_EQ(DetectorsPane::column(1000), (DetectorsPane::Column{704, 148}));
    EXPECT_EQ(DetectorsPane::column(600), (DetectorsPane::Column{560, 20}));
    EXPECT_EQ(DetectorsPane::column(744), (DetectorsPane::Column{704, 20}));
    EXPECT_EQ(DetectorsPane::column(30), (DetectorsPane::Column{0, 15}));
}

TEST(DetectorsPaneSearch, MatchesTitlesCategoriesAndPatternsAsPlainText)
{
    const auto ids = [](const QList<SecretRule>& rules) {
        QStringList found;
        for (const SecretRule& rule : rules)
            found.append(rule.id);
        return found;
    };
    EXPECT_EQ(DetectorsPane::filteredRules(u" \t "_s, {}).size(), SecretRule::builtIn().size());
    EXPECT_EQ(ids(DetectorsPane::filteredRules(u"GITHUB"_s, {})), QStringList{u"scm.github"_s});
    // Two words of a category's title find the whole category.
    const QStringList sourceControl = ids(DetectorsPane::filteredRules(u"control & pack"_s, {}));
    for (const SecretRule& rule : SecretRule::builtIn())
        EXPECT_EQ(sourceControl.contains(rule.id), rule.category == RuleCategory::sourceControl)
            << rule.id.toStdString();
    EXPECT_TRUE(DetectorsPane::filteredRules(u"zz-nothing-zz"_s, {}).isEmpty());
    // A pattern the user added finds its detector; pattern characters are plain text.
    const QMap<QString, QList<DetectorPattern>> own{
        {u"pii.ssn"_s, {DetectorPattern::fromRegex(u"zz(q+)zz"_s)}}};
    EXPECT_EQ(ids(DetectorsPane::filteredRules(u"ZZ(Q+"_s, own)), QStringList{u"pii.ssn"_s});
}

TEST_F(DetectorsPaneTest, TheSubtitleCountsTheDetectorsThatAreOn)
{
    DetectorsPane& pane = openPane();
    const int total = int(SecretRule::builtIn().size());
    EXPECT_EQ(window->subtitleLabel()->text(), u"%1 of %2 on"_s.arg(total - 2).arg(total));
    EXPECT_FALSE(window->subtitleLabel()->isHidden());
    EXPECT_FALSE(pane.searchField()->isHidden());

    // Also while a search hides the row.
    search(pane, u"stripe"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane.line(u"scm.github"_s)->isHidden(); }));
    preferences().setRuleEnabled(false, builtIn(u"scm.github"_s));
    EXPECT_EQ(window->subtitleLabel()->text(), u"%1 of %2 on"_s.arg(total - 3).arg(total));
    QTest::mouseClick(pane.row(u"pay.stripe"_s)->toggle(), Qt::LeftButton);
    EXPECT_EQ(window->subtitleLabel()->text(), u"%1 of %2 on"_s.arg(total - 4).arg(total));
    preferences().setRuleEnabled(true, builtIn(u"pii.phone"_s));
    EXPECT_EQ(window->subtitleLabel()->text(), u"%1 of %2 on"_s.arg(total - 3).arg(total));

    // Another pane has no subtitle and no search.
    window->setPane(SettingsPane::about);
    EXPECT_TRUE(window->subtitleLabel()->isHidden());
}

// A detector whose edited patterns leave it nothing to match (too short, invalid, none left) says so
// where the user looks: on its row, closed as it is, in the subtitle's count and in the tester's
// answer; "Reset to Default" beside the warning brings it back. A custom rule that matches nothing
// is named in the tester too.
TEST_F(DetectorsPaneTest, ADetectorThatMatchesNothingSaysSoOnItsRowTheSubtitleAndTheTester)
{
    const SecretRule& anthropic = builtIn(u"ai.anthropic"_s);
    const QString key = u"sk-ant-"_s + u"api03-Wp4tEa9Yc1Ju6Sn0Bv2X"_s;
    const int total = int(SecretRule::builtIn().size());
    const QString warning = u"Anthropic API key matches nothing until its patterns are fixed or reset."_s;
    const struct
    {
        const char* name;
        QList<DetectorPattern> patterns;
    } cases[] = {
        {"too short", {DetectorPattern::prefix(u"s"_s, 20)}},
        {"invalid", {DetectorPattern::fromRegex(u"sk-ant-(\\w+"_s)}},
        {"none left", {}},
    };
    // The pane with the key in its "Try it" box; made again after the grabs.
    DetectorsPane* pane = nullptr;
    const auto openWithKey = [&] {
        pane = &openPane();
        window->resize(760, 560);
        pane->sampleField()->setFocus();
        QTest::keyClicks(pane->sampleField(), key);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return pane->testerResult() && pane->testerResult()->isVisible(); }));
    };
    openWithKey();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pane->testerResult()->shownTitles().contains(anthropic.title); }));
    EXPECT_FALSE(pane->row(anthropic.id)->warningLabel()->isVisibleTo(window.data()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        preferences().setPatterns(c.patterns, anthropic);
        DetectorRow* row = pane->row(anthropic.id);
        // The switch stays on, and the row is closed.
        EXPECT_TRUE(row->isOn());
        EXPECT_FALSE(row->isOpen());
        EXPECT_TRUE(row->warningLabel()->isVisibleTo(window.data()));
        EXPECT_EQ(row->warningLabel()->text(), u"Matches nothing until its patterns are fixed or reset."_s);
        EXPECT_TRUE(row->resetButton()->isVisibleTo(window.data()));
        EXPECT_EQ(window->subtitleLabel()->text(),
                  u"%1 of %2 on, 1 matching nothing"_s.arg(total - 3).arg(total));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !pane->testerResult()->shownTitles().contains(anthropic.title) &&
                   pane->testerResult()->shownWarnings() == QStringList{warning};
        }));
        if (std::string_view(c.name) == "too short") {
            UiTest::grab(*window, u"settings-detectors-matches-nothing"_s);
            delete window.data();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            {
                UiTest::ScopedLanguage german(u"de"_s);
                openWithKey();
                EXPECT_TRUE(
                    QTest::qWaitFor([&] { return !pane->testerResult()->shownWarnings().isEmpty(); }));
                UiTest::grab(*window, u"settings-detectors-matches-nothing-de"_s);
                delete window.data();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            openWithKey();
            row = pane->row(anthropic.id);
        }

        QTest::mouseClick(row->resetButton(), Qt::LeftButton);
        EXPECT_FALSE(preferences().patternOverrides().contains(anthropic.id));
        EXPECT_FALSE(row->warningLabel()->isVisibleTo(window.data()));
        EXPECT_EQ(window->subtitleLabel()->text(), u"%1 of %2 on"_s.arg(total - 2).arg(total));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return pane->testerResult()->shownTitles().contains(anthropic.title) &&
                   pane->testerResult()->shownWarnings().isEmpty();
        }));
    }

    // A custom rule that matches nothing, switched on, is named in the answer; switched off it is not.
    CustomRule example;
    example.id = QUuid::createUuid();
    example.kind = CustomRuleKind::example;
    example.value = u"ab"_s;
    preferences().setCustomRules({example});
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return pane->testerResult()->shownWarnings() ==
               QStringList{u"Like ab matches nothing until it is fixed."_s};
    }));
    example.isEnabled = false;
    preferences().setCustomRules({example});
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane->testerResult()->shownWarnings().isEmpty(); }));
}

// A detector's pattern typed in the Settings window is stored as typed, and the engine's scanner and
// the row follow it: a prefix cut to one character, or a row emptied, leaves the detector matching
// nothing, and its row says so even when closed again.
TEST_F(DetectorsPaneTest, ATypedPatternIsStoredAsTypedAndTheRowSaysWhenItMatchesNothing)
{
    const SecretRule& anthropic = builtIn(u"ai.anthropic"_s);
    const QString key = u"sk-ant-"_s + u"api03-Wp4tEa9Yc1Ju6Sn0Bv2X"_s;
    const auto scannerCovers = [&] {
        const QList<LineHit> hits = harness.engine().scanner().scan({key});
        return std::any_of(hits.begin(), hits.end(),
                           [&](const LineHit& hit) { return hit.ruleID == anthropic.id; });
    };
    const struct
    {
        const char* name;
        QString typed;
        // What is stored: nothing for the defaults, else the list as typed.
        std::optional<QList<DetectorPattern>> stored;
        bool matchesNothing;
    } cases[] = {
        {"valid, back to the default", u"sk-ant-"_s, std::nullopt, false},
        {"valid, narrower", u"sk-ant-api"_s,
         QList<DetectorPattern>{DetectorPattern::prefix(u"sk-ant-api"_s, 20)}, false},
        {"half-typed, too short", u"s"_s, QList<DetectorPattern>{DetectorPattern::prefix(u"s"_s, 20)}, true},
        {"empty", QString(), QList<DetectorPattern>{}, true},
    };
    preferences().settings().setValue(DetectorsPane::showsPatternsKey, true);
    DetectorsPane& pane = openPane();
    DetectorRow* row = pane.row(anthropic.id);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        row->setExpanded(true);
        ASSERT_NE(row->editor(), nullptr);
        ASSERT_EQ(row->editor()->rowViews().size(), 1);
        GrowingTextEdit* field = row->editor()->rowViews().first()->field();
        field->setFocus();
        field->selectAll();
        if (c.typed.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, c.typed);

        EXPECT_EQ(preferences().patternOverrides().contains(anthropic.id), c.stored.has_value());
        if (c.stored)
            EXPECT_EQ(preferences().patternOverrides().value(anthropic.id), *c.stored);
        EXPECT_TRUE(QTest::qWaitFor([&] { return scannerCovers() != c.matchesNothing; }));
        // Closed, the row still says it.
        row->setExpanded(false);
        EXPECT_EQ(row->warningLabel()->isVisibleTo(window.data()), c.matchesNothing);
        preferences().resetPatterns(anthropic);
    }
}

TEST_F(DetectorsPaneTest, TheSearchHidesRowsWithoutDestroyingThem)
{
    preferences().settings().setValue(DetectorsPane::showsPatternsKey, true);
    DetectorsPane& pane = openPane();
    DetectorRow* github = pane.row(u"scm.github"_s);
    github->setExpanded(true);
    ASSERT_NE(github->editor(), nullptr);
    QTest::mouseClick(github->editor()->addButton(), Qt::LeftButton);
    const qsizetype rows = github->editor()->rowViews().size();

    search(pane, u"stri"_s);
    // Not at once: the list follows after the keys have rested.
    EXPECT_EQ(pane.query(), QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.query() == u"stri"_s; }));
    EXPECT_TRUE(visibleIDs(pane).contains(u"pay.stripe"_s));
    EXPECT_FALSE(visibleIDs(pane).contains(u"scm.github"_s));
    EXPECT_TRUE(pane.categorySection(RuleCategory::sourceControl)->isHidden());
    EXPECT_FALSE(pane.categorySection(RuleCategory::payments)->isHidden());
    EXPECT_TRUE(pane.noResultsView()->isHidden());
    // The hidden row kept its open editor and its blank row.
    EXPECT_EQ(pane.row(u"scm.github"_s), github);
    ASSERT_NE(github->editor(), nullptr);
    EXPECT_EQ(github->editor()->rowViews().size(), rows);

    search(pane, u"no such detector"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pane.noResultsView()->isHidden(); }));
    EXPECT_EQ(pane.noResultsLabel()->text(), u"No Results for “no such detector”"_s);
    EXPECT_TRUE(visibleIDs(pane).isEmpty());
    EXPECT_FALSE(pane.tryItSection()->isHidden());
    UiTest::grab(*window, u"settings-detectors-no-results"_s);

    // Emptying the field shows everything at once.
    search(pane, QString());
    EXPECT_EQ(visibleIDs(pane).size(), SecretRule::builtIn().size());
    EXPECT_TRUE(pane.noResultsView()->isHidden());
}

TEST_F(DetectorsPaneTest, ShowAndEditPatternsIsKeptAndChangesTheFooter)
{
    DetectorsPane& pane = openPane();
    EXPECT_FALSE(pane.patternsSwitch()->isChecked());
    EXPECT_EQ(
        pane.tryItSection()->footerLabel()->text(),
        u"Switch off anything you don't want hidden. To hide something of your own, use Custom Rules."_s);
    EXPECT_TRUE(pane.row(u"tok.jwt"_s)->expandButton()->isHidden());
    QTest::mouseClick(pane.patternsSwitch(), Qt::LeftButton);
    EXPECT_TRUE(pane.tryItSection()->footerLabel()->text().startsWith(
        u"A detector matches when any of its patterns does."_s));
    EXPECT_FALSE(pane.row(u"tok.jwt"_s)->expandButton()->isHidden());
    EXPECT_TRUE(preferences().settings().value(DetectorsPane::showsPatternsKey).toBool());

    // A fresh pane (another pane chosen and back) starts with it on.
    window->setPane(SettingsPane::protection);
    window->setPane(SettingsPane::detectors);
    auto* again = qobject_cast<DetectorsPane*>(window->paneWidget());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->patternsSwitch()->isChecked());
    EXPECT_TRUE(again->row(u"tok.jwt"_s)->canEdit());
}

TEST_F(DetectorsPaneTest, TryItShowsTheTesterOnlyWhileItHoldsText)
{
    DetectorsPane& pane = openPane();
    EXPECT_EQ(pane.testerResult(), nullptr);
    EXPECT_EQ(pane.sampleField()->placeholderText(), u"Paste a line to test, e.g. an .env entry"_s);
    pane.sampleField()->setFocus();
    QTest::keyClicks(pane.sampleField(), u"hello"_s);
    ASSERT_NE(pane.testerResult(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.testerResult()->showsNothing(); }));
    pane.sampleField()->selectAll();
    QTest::keyClick(pane.sampleField(), Qt::Key_Delete);
    EXPECT_EQ(pane.testerResult(), nullptr);
}

TEST_F(DetectorsPaneTest, ARevealClearsTheSearchOpensAndScrollsToTheDetector)
{
    preferences().settings().setValue(DetectorsPane::showsPatternsKey, true);
    // Asked for before the window opened: carried out when the pane comes on screen.
    harness.engine().setDetectorToReveal(u"msg.telegram"_s);
    DetectorsPane& pane = openPane();
    EXPECT_FALSE(harness.engine().detectorToReveal().has_value());
    QWidget* line = pane.line(u"msg.telegram"_s);
    const auto centred = [&] {
        const QPoint top = line->mapTo(pane.scrollArea()->viewport(), QPoint(0, 0));
        const int middle = top.y() + line->height() / 2;
        return std::abs(middle - pane.scrollArea()->viewport()->height() / 2) <= 2;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.row(u"msg.telegram"_s)->editor() != nullptr; }));
    EXPECT_TRUE(QTest::qWaitFor(centred));
    EXPECT_EQ(pane.highlightedID(), u"msg.telegram"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pane.highlightedID().has_value(); }, 5000));

    // While open and searching: the search empties and the row comes back into view.
    search(pane, u"jwt"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane.query() == u"jwt"_s; }));
    harness.engine().setDetectorToReveal(u"cloud.azure"_s);
    // Carried out on a later turn of the event loop, never inside the signal that asked.
    EXPECT_EQ(pane.query(), u"jwt"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !harness.engine().detectorToReveal().has_value(); }));
    EXPECT_EQ(pane.searchField()->text(), QString());
    EXPECT_EQ(pane.query(), QString());
    line = pane.line(u"cloud.azure"_s);
    EXPECT_FALSE(line->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.row(u"cloud.azure"_s)->editor() != nullptr; }));
    EXPECT_TRUE(QTest::qWaitFor(centred));

    // An id no row carries is cleared and does nothing else.
    harness.engine().setDetectorToReveal(u"no.such"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !harness.engine().detectorToReveal().has_value(); }));
}

TEST_F(DetectorsPaneTest, WithReducedMotionARevealJumpsAndLightsTheRowOnce)
{
    const MotionSwitch reduced(true);
    harness.engine().setDetectorToReveal(u"msg.telegram"_s);
    DetectorsPane& pane = openPane();
    QWidget* line = pane.line(u"msg.telegram"_s);
    QList<int> scrolled{pane.scrollArea()->verticalScrollBar()->value()};
    QList<qreal> lit{line->property("highlight").toReal()};
    QElapsedTimer clock;
    qint64 litAt = -1;
    qint64 fadeAt = -1;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const int scroll = pane.scrollArea()->verticalScrollBar()->value();
        if (scrolled.last() != scroll)
            scrolled.append(scroll);
        const qreal highlight = line->property("highlight").toReal();
        if (lit.last() != highlight) {
            lit.append(highlight);
            if (highlight == 1.0 && litAt < 0)
                litAt = clock.elapsed();
            if (highlight < 1.0 && litAt >= 0 && fadeAt < 0)
                fadeAt = clock.elapsed();
        }
    });
    clock.start();
    watch.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane.highlightedID().has_value(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane.highlightedID().has_value(); }, 5000));
    watch.stop();
    EXPECT_EQ(scrolled.size(), 2) << "one jump, no scrolling on the way";
    // 0, then 1 at once, then down to 0 over the fade: lit once, with no flashes.
    ASSERT_GE(lit.size(), 3);
    EXPECT_EQ(lit[0], 0.0);
    EXPECT_EQ(lit[1], 1.0);
    EXPECT_EQ(line->property("highlight").toReal(), 0.0);
    EXPECT_TRUE(std::is_sorted(lit.begin() + 1, lit.end(), std::greater<>()))
        << "it only fades after it is lit";
    // Timers never fire early: the row stays lit for its 1.5 s.
    EXPECT_GE(fadeAt - litAt, 1400);
}

TEST_F(DetectorsPaneTest, GrabsWithARuleOpenInTheEditor)
{
    const auto make = [&](const QString& name) {
        preferences().settings().setValue(DetectorsPane::showsPatternsKey, true);
        DetectorsPane& pane = openPane();
        window->resize(860, 720);
        pane.sampleField()->setFocus();
        QTest::keyClicks(pane.sampleField(),
                         u"GITHUB_TOKEN="_s + u"ghp_"_s + u"R8x2Kq9LmZ4vT7wN1pS6dF3hJ5gB0cYaE2uX"_s);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return pane.testerResult() && !pane.testerResult()->shownTitles().isEmpty(); }));
        DetectorRow* row = pane.row(u"scm.github"_s);
        row->setExpanded(true);
        PatternEditor* editor = row->editor();
        QTest::mouseClick(editor->addButton(), Qt::LeftButton);
        PatternEditor::RowView* added = editor->rowViews().last();
        Q_EMIT added->picker()->activated(added->picker()->indexOfKind(CustomRuleKind::regex));
        added->field()->setFocus();
        QTest::keyClicks(added->field(), u"ghx_[A-Z"_s);
        QTest::mouseClick(editor->addButton(), Qt::LeftButton);
        QTest::keyClicks(editor->rowViews().last()->field(), u"CUS-004213"_s);
        QTest::qWait(400);
        const QWidget* rowLine = pane.line(u"scm.github"_s);
        pane.scrollArea()->verticalScrollBar()->setValue(
            rowLine->mapTo(pane.scrollArea()->widget(), QPoint()).y() - 20);
        UiTest::grab(*window, name);
        pane.scrollArea()->verticalScrollBar()->setValue(0);
        UiTest::grab(*window, name + u"-top"_s);
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        preferences().resetPatterns(builtIn(u"scm.github"_s));
    };
    make(u"settings-detectors-editor"_s);
    UiTest::ScopedLanguage german(u"de"_s);
    make(u"settings-detectors-editor-de"_s);
}

} // namespace
