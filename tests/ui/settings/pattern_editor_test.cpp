// The pattern editor of one detector against a real engine: an edited pattern is stored as the
// detector's override at once (and reaches the engine's scanner), editing it back or "Reset to
// Default" restores the catalogue's; each kind of the picker builds its expression; blank rows are
// never stored and expressions ICU refuses are stored as typed, the refusal said in words; a change
// of the stored list from elsewhere replaces the rows, one made by the editor leaves them alone.

#include "detection/rules/RuleBuilder.h"
#include "harness/EngineHarness.h"
#include "stores/Preferences.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/GrowingTextEdit.h"
#include "ui/settings/PatternEditor.h"
#include "ui/settings/RuleKindPicker.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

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

// The expressions the engine's scanner runs for the detector; empty when it is not in the scanner.
QStringList scannerPatterns(ShieldEngine& engine, const QString& id)
{
    QStringList patterns;
    for (const SecretRule& rule : engine.scanner().rules()) {
        if (rule.id != id)
            continue;
        for (const Regex& regex : rule.regexes)
            patterns.append(regex.pattern());
    }
    return patterns;
}

QStringList compiled(const QList<DetectorPattern>& patterns)
{
    QStringList expressions;
    for (const Regex& regex : SecretRule::compile(patterns))
        expressions.append(regex.pattern());
    return expressions;
}

class PatternEditorTest : public ::testing::Test
{
protected:
    ~PatternEditorTest() override
    {
        delete editor.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void SetUp() override { harness.makeEngine(); }

    PatternEditor& open(const QString& id)
    {
        editor = new PatternEditor(harness.engine(), builtIn(id));
        editor->resize(520, 300);
        editor->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.data()));
        return *editor;
    }

    // Types into the row's field as a user does: select all, then the keys.
    static void type(PatternEditor::RowView* row, const QString& text)
    {
        row->field()->setFocus();
        row->field()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(row->field(), Qt::Key_Delete);
        else
            QTest::keyClicks(row->field(), text);
    }

    static void choose(PatternEditor::RowView* row, CustomRuleKind kind)
    {
        Q_EMIT row->picker()->activated(row->picker()->indexOfKind(kind));
    }

    Preferences& preferences() { return harness.engine().preferences(); }

    EngineHarness harness;
    QPointer<PatternEditor> editor;
};

TEST_F(PatternEditorTest, AnEditIsStoredAsAnOverrideAndResetRestoresTheCatalogue)
{
    const SecretRule& rule = builtIn(u"scm.github"_s);
    PatternEditor& shown = open(rule.id);
    ASSERT_EQ(shown.rowViews().size(), rule.defaultPatterns.size());
    EXPECT_FALSE(shown.resetButton()->isVisibleTo(&shown));
    const QString original = PatternEditor::editedText(rule.defaultPatterns.first());

    PatternEditor::RowView* first = shown.rowViews().first();
    first->field()->setFocus();
    first->field()->moveCursor(QTextCursor::End);
    QTest::keyClick(first->field(), Qt::Key_X);
    ASSERT_TRUE(preferences().patternOverrides().contains(rule.id));
    EXPECT_EQ(PatternEditor::editedText(preferences().patternOverrides()[rule.id].first()),
              original + u"x"_s);
    EXPECT_TRUE(shown.resetButton()->isVisibleTo(&shown));
    EXPECT_EQ(shown.resetButton()->toolTip(), u"Restore the built-in patterns for %1"_s.arg(rule.title));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return scannerPatterns(harness.engine(), rule.id) ==
               compiled(preferences().patternOverrides()[rule.id]);
    }));

    // Back to exactly the defaults: no override any more.
    QTest::keyClick(first->field(), Qt::Key_Backspace);
    EXPECT_FALSE(preferences().patternOverrides().contains(rule.id));
    EXPECT_FALSE(shown.resetButton()->isVisibleTo(&shown));

    // Removing every row stores an empty list; the detector then matches nothing.
    while (!shown.rowViews().isEmpty())
        QTest::mouseClick(shown.rowViews().first()->removeButton(), Qt::LeftButton);
    EXPECT_EQ(preferences().patternOverrides().value(rule.id), QList<DetectorPattern>{});
    EXPECT_TRUE(shown.emptyLabel()->isVisibleTo(&shown));
    EXPECT_EQ(shown.emptyLabel()->text(), u"No patterns. This detector will never match."_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return scannerPatterns(harness.engine(), rule.id).isEmpty(); }));

    QTest::mouseClick(shown.resetButton(), Qt::LeftButton);
    EXPECT_FALSE(preferences().patternOverrides().contains(rule.id));
    EXPECT_EQ(PatternEditor::patternsToSave(shown.rows()), rule.defaultPatterns);
    EXPECT_EQ(shown.rowViews().size(), rule.defaultPatterns.size());
    EXPECT_FALSE(shown.emptyLabel()->isVisibleTo(&shown));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return scannerPatterns(harness.engine(), rule.id) == compiled(rule.defaultPatterns); }));
}

TEST_F(PatternEditorTest, EachKindBuildsItsExpression)
{
    const struct
    {
        CustomRuleKind kind;
        QString text;
        QString expression;
        QString message;
        QString matching;
    } cases[] = {
        {CustomRuleKind::exactText, u"Project Falcon"_s, u"(?i)Project\\s+Falcon"_s,
         u"Blacks out “Project Falcon”, in any letter case"_s, u"the project  falcon plan"_s},
        {CustomRuleKind::prefix, u"cus_"_s, u"cus_[A-Za-z0-9_\\-]{8,}"_s,
         u"Blacks out cus_ followed by at least 8 letters, digits, _ or -"_s, u"id cus_"_s + u"Ab12Cd34Ef"_s},
        {CustomRuleKind::label, u"Employee ID"_s, u"(?i)Employee\\s+ID\\s*[:=#]?\\s*(?<secret>[^\\s,;]+)"_s,
         u"Blacks out the value written after “Employee ID”"_s, u"Employee ID: 48213"_s},
        {CustomRuleKind::regex, u"CUS-\\d{6}"_s, u"CUS-\\d{6}"_s, QString(), u"order CUS-004213"_s},
        {CustomRuleKind::example, u"CUS-004213"_s, QString(), u"Blacks out values like this: "_s,
         u"order CUS-918273 shipped"_s},
    };
    const QString id = u"gen.password"_s;
    PatternEditor& shown = open(id);
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.kind).toStdString());
        QTest::mouseClick(shown.addButton(), Qt::LeftButton);
        PatternEditor::RowView* row = shown.rowViews().last();
        EXPECT_EQ(row->picker()->currentText(), u"Looks like this"_s);
        EXPECT_EQ(row->field()->placeholderText(), u"Paste an example, e.g. CUS-004213"_s);
        choose(row, c.kind);
        EXPECT_EQ(row->field()->placeholderText(), placeholder(c.kind));
        type(row, c.text);

        const DetectorPattern stored = preferences().patternOverrides().value(id).last();
        EXPECT_EQ(stored.kind, c.kind);
        EXPECT_EQ(PatternEditor::editedText(stored), c.text);
        const auto expression = RuleBuilder::regexPattern(stored.kind, stored.value, stored.regex,
                                                          DetectorPattern::defaultTokenLength);
        ASSERT_TRUE(expression);
        if (!c.expression.isEmpty()) {
            EXPECT_EQ(*expression, c.expression);
        }
        // The scanner runs it: a line of that shape is caught by this detector.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return scannerPatterns(harness.engine(), id).contains(*expression); }));
        bool caught = false;
        for (const LineHit& hit : preferences().makeScanner().scan({c.matching}))
            caught = caught || hit.ruleID == id;
        EXPECT_TRUE(caught) << c.matching.toStdString();

        if (c.message.isEmpty()) {
            EXPECT_TRUE(row->messageLabel()->isHidden());
        } else {
            EXPECT_FALSE(row->messageLabel()->isHidden());
            EXPECT_TRUE(row->messageLabel()->text().startsWith(c.message))
                << row->messageLabel()->text().toStdString();
            EXPECT_EQ(row->messageLabel()->tone(), ToneLabel::Tone::secondary);
        }
    }
}

TEST_F(PatternEditorTest, BlankRowsAreNeverStoredAndRefusedExpressionsAreStoredAsTyped)
{
    const SecretRule& rule = builtIn(u"pii.ssn"_s);
    PatternEditor& shown = open(rule.id);
    QTest::mouseClick(shown.addButton(), Qt::LeftButton);
    PatternEditor::RowView* row = shown.rowViews().last();
    type(row, u" \t "_s);
    EXPECT_FALSE(preferences().patternOverrides().contains(rule.id));
    EXPECT_TRUE(row->messageLabel()->isHidden());

    type(row, u"ab"_s);
    EXPECT_EQ(row->messageLabel()->text(), u"Paste a longer example"_s);
    EXPECT_EQ(row->messageLabel()->tone(), ToneLabel::Tone::error);

    choose(row, CustomRuleKind::regex);
    EXPECT_EQ(row->field()->text(), QString());
    // The example text left the stored list with the kind; the row stays.
    EXPECT_FALSE(preferences().patternOverrides().contains(rule.id));
    const auto storedLast = [&] { return preferences().patternOverrides().value(rule.id).value(1).regex; };
    type(row, u"(ab"_s);
    EXPECT_EQ(row->messageLabel()->tone(), ToneLabel::Tone::error);
    EXPECT_EQ(row->messageLabel()->text(),
              u"This isn't a valid regular expression: a ( is not closed, at character 3"_s);
    // Stored as typed: the scanner leaves it out, and the default pattern still matches.
    EXPECT_EQ(storedLast(), u"(ab"_s);
    EXPECT_FALSE(preferences().matchesNothing(rule));
    type(row, u"[z-a]"_s);
    EXPECT_TRUE(row->messageLabel()->text().contains(u"a range [x-y] runs backwards"_s));
    EXPECT_EQ(storedLast(), u"[z-a]"_s);

    type(row, u"(ab)"_s);
    EXPECT_TRUE(row->messageLabel()->isHidden());
    ASSERT_TRUE(preferences().patternOverrides().contains(rule.id));
    const DetectorPattern stored = preferences().patternOverrides()[rule.id].last();
    EXPECT_EQ(stored.kind, CustomRuleKind::regex);
    EXPECT_EQ(stored.regex, u"(ab)"_s);

    // Back to "Looks like this": the example typed before comes back.
    choose(row, CustomRuleKind::example);
    EXPECT_EQ(row->field()->text(), u"ab"_s);
}

TEST_F(PatternEditorTest, FollowsTheStoreButKeepsRowsItStoredItself)
{
    const SecretRule& rule = builtIn(u"pii.iban"_s);
    PatternEditor& shown = open(rule.id);
    QTest::mouseClick(shown.addButton(), Qt::LeftButton);
    PatternEditor::RowView* blank = shown.rowViews().last();
    const QUuid blankID = blank->id();

    // An edit of another row keeps the blank row and the row typed in.
    PatternEditor::RowView* first = shown.rowViews().first();
    const QUuid firstID = first->id();
    first->field()->setFocus();
    first->field()->moveCursor(QTextCursor::End);
    QTest::keyClick(first->field(), Qt::Key_Z);
    EXPECT_EQ(shown.rowViews().first()->id(), firstID);
    EXPECT_EQ(shown.rowViews().last()->id(), blankID);
    EXPECT_TRUE(first->field()->hasFocus());

    // Another detector's change is no change of this list.
    preferences().setPatterns({DetectorPattern::fromRegex(u"other"_s)}, builtIn(u"pii.ssn"_s));
    EXPECT_EQ(shown.rowViews().last()->id(), blankID);

    // A change from elsewhere replaces the rows, the blank one with them.
    preferences().setPatterns({DetectorPattern::fromRegex(u"elsewhere"_s)}, rule);
    ASSERT_EQ(shown.rowViews().size(), 1);
    EXPECT_NE(shown.rowViews().first()->id(), firstID);
    EXPECT_EQ(shown.rowViews().first()->field()->text(), u"elsewhere"_s);
    EXPECT_EQ(shown.rowViews().first()->picker()->currentText(), u"Regular expression"_s);
}

} // namespace
