// The Custom Rules pane against a real engine: "Add Rule" in each section adds that section's kind
// of rule, rules are edited in place, moved within their section and deleted, every change is in
// the settings file at once and the engine's scanner follows; each kind finds what it says; every
// text is stored as typed, and one that does not compile matches nothing and is named; a change of
// the list made elsewhere shows up in the pane. Grabbed with rules open, in light, dark and German.

#include "detection/rules/RuleBuilder.h"
#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "stores/Preferences.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/CustomRuleRow.h"
#include "ui/settings/CustomRulesPane.h"
#include "ui/settings/RegexProblem.h"
#include "ui/settings/RuleKindPicker.h"
#include "ui/settings/SettingsForm.h"
#include "ui/settings/SettingsWindow.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

// Each test gets an engine of its own. The helpers work the pane with mouse and key events, and
// the tests then read the result in three places: the preferences, the settings file and the
// engine's scanner. The helpers that add a rule or wait for rows dereference the pane, so
// openPane() has to come first.
class CustomRulesPaneTest : public ::testing::Test
{
protected:
    ~CustomRulesPaneTest() override
    {
        // The body of the destructor runs before the members are destroyed, so the pane goes while
        // the engine it was built on still exists. Deleting is harmless for a test that opened no
        // pane or has deleted it already, as the pointer is then null.
        delete pane.data();
        // A null receiver delivers the pending deleteLater() calls of all objects. Without it they
        // could stay queued after the harness is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void SetUp() override { harness.makeEngine(); }

    CustomRulesPane& openPane()
    {
        // This overwrites the pointer without deleting an earlier pane, so a test that opens a
        // second one has to delete the first itself.
        pane = new CustomRulesPane(engine());
        pane->resize(600, 720);
        pane->show();
        // Clicks and focus need a window that is really on screen. EXPECT is used because gtest's
        // ASSERT macros cannot stand in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane.data()));
        return *pane;
    }

    ShieldEngine& engine() { return harness.engine(); }
    Preferences& preferences() { return engine().preferences(); }
    // A reference to the live list, not a snapshot: after a change it shows the new rules, so a
    // test that needs the earlier state has to copy it.
    const QList<CustomRule>& stored() { return preferences().customRules(); }

    // The rules as the settings file holds them now.
    QJsonArray storedJson() const
    {
        // The whole list sits under one key as JSON text. A missing or unreadable value gives an
        // empty array, which the tests see as a wrong size.
        QSettings settings(harness.settingsPath(), QSettings::IniFormat);
        return QJsonDocument::fromJson(settings.value(u"customRules"_s).toByteArray()).array();
    }

    // Clicks the section's own button and takes the section's last row, which relies on new rules
    // being appended. There is no wait: the row has to exist when the click returns. Null means
    // that the section has no row at all.
    CustomRuleRow* addRule(RuleAction action)
    {
        QTest::mouseClick(pane->addButton(action), Qt::LeftButton);
        return pane->rows(action).isEmpty() ? nullptr : pane->rows(action).last();
    }

    // As a click on an entry of the open menu does.
    static void chooseKind(CustomRuleRow& row, CustomRuleKind kind)
    {
        RuleKindPicker* picker = row.kindPicker();
        const int index = picker->indexOfKind(kind);
        picker->setCurrentIndex(index);
        // Qt's combo boxes send activated() only for a choice made by the user, not for
        // setCurrentIndex(), so the signal is sent by hand.
        Q_EMIT picker->activated(index);
    }

    // Keys go in at the cursor, so a second call carries on after the text of the first. Each
    // character is a key press of its own, and the field passes through every beginning of the
    // text: typing "a{2,1}" first makes it "a", then "a{". An empty text sends nothing.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // Until the rows that came have faded in.
    void waitForRows()
    {
        // A row carries a graphics effect as long as it fades, so its absence marks the end. Grabs
        // wait for this, or they would catch half-transparent rows. A section without rows passes
        // at once.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                for (RuleAction action : {RuleAction::blackOut, RuleAction::allow}) {
                    for (CustomRuleRow* row : pane->rows(action)) {
                        if (row->graphicsEffect())
                            return false;
                    }
                }
                return true;
            },
            5000));
    }

    // The row's verdict on an expression comes later than the key press, so this has to precede
    // reading messageText() or showsProblem() for a regex rule. A timeout is recorded as a
    // failure, but the test runs on.
    static void waitForCheck(CustomRuleRow& row)
    {
        EXPECT_TRUE(QTest::qWaitFor([&row] { return !row.isChecking(); }, 5000));
    }

    // What the engine's scanner covers in the line, as the texts of its hits.
    QStringList covered(const QString& line)
    {
        QStringList texts;
        // A hit without a range stands for the whole line. With one, the text is cut out: in "see
        // CUS-42", location 4 and length 6 give "CUS-42".
        for (const LineHit& hit : engine().scanner().scan({line}))
            texts.append(hit.range ? line.mid(hit.range->location, hit.range->length) : line);
        return texts;
    }

    // Whether the engine's scanner comes to cover exactly that in the line (it takes the changed
    // rules on a later turn of the event loop).
    bool scannerCovers(const QString& line, const QStringList& expected)
    {
        // The whole list is compared, order included, so an additional hit fails just as a missing
        // one does.
        const bool matched = QTest::qWaitFor([&] { return covered(line) == expected; }, 2000);
        // The wait alone would only report false, so the failure also lists what the scanner
        // covers now.
        if (!matched)
            ADD_FAILURE() << "covered: " << covered(line).join(u" | "_s).toStdString();
        return matched;
    }

    EngineHarness harness;
    // Becomes null by itself when the pane is deleted, which lets a test delete the pane early
    // without the destructor deleting it twice.
    QPointer<CustomRulesPane> pane;
};

QList<QUuid> idsOf(const QList<CustomRuleRow*>& rows)
{
    QList<QUuid> ids;
    for (const CustomRuleRow* row : rows)
        ids.append(row->ruleID());
    return ids;
}

// Without an action this gives the whole list with both sections mixed, with one only that
// section's rules. Either way the order of the list is kept, so the result can be compared
// directly with the ids of the rows.
QList<QUuid> idsOf(const QList<CustomRule>& rules, std::optional<RuleAction> action = std::nullopt)
{
    QList<QUuid> ids;
    for (const CustomRule& rule : rules) {
        if (!action || rule.action == *action)
            ids.append(rule.id);
    }
    return ids;
}

// The rows in the order the section's box lays them out.
QList<QUuid> shownOrder(CustomRulesPane& pane, RuleAction action)
{
    // Sorts by the position in the section instead of trusting the order of rows(), since the
    // pane's own list could be right while the widgets stand in another order.
    QList<std::pair<int, QUuid>> placed;
    for (CustomRuleRow* row : pane.rows(action))
        placed.append({pane.section(action)->indexOf(row), row->ruleID()});
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QUuid> ids;
    for (const auto& [index, id] : placed)
        ids.append(id);
    return ids;
}

TEST_F(CustomRulesPaneTest, WithoutRulesBothSectionsShowTheirTextsButtonsAndFooters)
{
    CustomRulesPane& shown = openPane();
    for (RuleAction action : {RuleAction::blackOut, RuleAction::allow}) {
        EXPECT_TRUE(shown.emptyLabel(action)->isVisible());
        EXPECT_TRUE(shown.addButton(action)->isVisible());
        EXPECT_EQ(shown.addButton(action)->text(), u"Add Rule"_s);
        // ASSERT, because the footer's text is read through this pointer further down.
        ASSERT_NE(shown.section(action)->footerLabel(), nullptr);
        EXPECT_TRUE(shown.rows(action).isEmpty());
    }
    EXPECT_EQ(shown.section(RuleAction::blackOut)->headerLabel()->text(), u"Also black out"_s);
    EXPECT_EQ(shown.section(RuleAction::allow)->headerLabel()->text(), u"Never black out"_s);
    EXPECT_EQ(shown.addButton(RuleAction::blackOut)->toolTip(), u"Add something of your own to black out"_s);
    EXPECT_EQ(shown.addButton(RuleAction::allow)->toolTip(), u"Add something that's always safe to show"_s);
    EXPECT_EQ(shown.section(RuleAction::allow)->footerLabel()->text(),
              u"These win over every detector, so keep them specific: “Starts with sk_” would let live "
              u"Stripe keys through too."_s);
    UiTest::grab(shown, u"custom-rules-pane-empty"_s);
}

// The clicks alternate between the sections, so the stored list must be mixed in the same way:
// black out, allow, black out. A new rule therefore goes to the end of the whole list, not behind
// the last one of its section.
TEST_F(CustomRulesPaneTest, AddRuleAddsOneRuleOfTheSectionsKindPerClickInTheOrderOfAdding)
{
    CustomRulesPane& shown = openPane();
    addRule(RuleAction::blackOut);
    addRule(RuleAction::allow);
    addRule(RuleAction::blackOut);

    ASSERT_EQ(stored().size(), 3);
    const RuleAction actions[] = {RuleAction::blackOut, RuleAction::allow, RuleAction::blackOut};
    for (qsizetype i = 0; i < 3; ++i) {
        const CustomRule& rule = stored()[i];
        EXPECT_EQ(rule.action, actions[i]);
        // The starting kind depends on the section: an allow rule begins as an exact text, which
        // lets through no more than was typed, a black-out rule as an example.
        EXPECT_EQ(rule.kind,
                  actions[i] == RuleAction::allow ? CustomRuleKind::exactText : CustomRuleKind::example);
        EXPECT_TRUE(rule.isEnabled);
        // A new rule is switched on but blank, so what it finds depends on what is typed next.
        EXPECT_TRUE(rule.name.isEmpty() && rule.value.isEmpty() && rule.pattern.isEmpty());
        EXPECT_FALSE(rule.id.isNull());
    }
    EXPECT_NE(stored()[0].id, stored()[2].id);
    // Each section shows only its own, in list order, and its empty text has gone.
    EXPECT_EQ(idsOf(shown.rows(RuleAction::blackOut)), idsOf(stored(), RuleAction::blackOut));
    EXPECT_EQ(shownOrder(shown, RuleAction::blackOut), idsOf(stored(), RuleAction::blackOut));
    EXPECT_EQ(idsOf(shown.rows(RuleAction::allow)), idsOf(stored(), RuleAction::allow));
    EXPECT_FALSE(shown.emptyLabel(RuleAction::blackOut)->isVisible());
    EXPECT_FALSE(shown.emptyLabel(RuleAction::allow)->isVisible());
    // The settings file holds the whole list, both actions, at once.
    const QJsonArray json = storedJson();
    // Has to stop the test on a wrong size, as the loop indexes three entries.
    ASSERT_EQ(json.size(), 3);
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(CustomRule::fromJson(json[i].toObject()), stored()[i]);
}

TEST_F(CustomRulesPaneTest, AddingToOneSectionLeavesTheOthersEmptyText)
{
    CustomRulesPane& shown = openPane();
    addRule(RuleAction::allow);
    EXPECT_TRUE(shown.emptyLabel(RuleAction::blackOut)->isVisible());
    EXPECT_FALSE(shown.emptyLabel(RuleAction::allow)->isVisible());
}

TEST_F(CustomRulesPaneTest, EditsAreStoredInPlaceAtOnceAndTheScannerFollows)
{
    CustomRulesPane& shown = openPane();
    addRule(RuleAction::blackOut);
    CustomRuleRow* edited = addRule(RuleAction::blackOut);
    addRule(RuleAction::allow);
    ASSERT_NE(edited, nullptr);
    const QUuid id = edited->ruleID();
    const QString number = u"CUST-"_s + u"12345678"_s;
    const QString line = u"Order "_s + number + u" shipped"_s;
    // The baseline: neither the built-in detectors nor the blank rules cover this number, so a
    // later hit can only come from the edited rule.
    EXPECT_TRUE(scannerCovers(line, {}));

    type(edited->nameField(), u"Customer numbers"_s);
    // The example has other digits than the number in the line. The rule takes its shape, so
    // CUST-00000000 finds CUST-12345678.
    type(edited->valueField(), u"CUST-00000000"_s);
    // Every keystroke reached the store, in order, and the row kept its place.
    ASSERT_EQ(stored().size(), 3);
    EXPECT_EQ(stored()[1].id, id);
    EXPECT_EQ(stored()[1].name, u"Customer numbers"_s);
    EXPECT_EQ(stored()[1].value, u"CUST-00000000"_s);
    EXPECT_EQ(edited->valueField()->text(), u"CUST-00000000"_s);
    // The same widget is still the last row: storing a keystroke must not rebuild the rows, or the
    // field would lose its focus and cursor in the middle of typing.
    EXPECT_EQ(shown.rows(RuleAction::blackOut).last(), edited);
    EXPECT_EQ(CustomRule::fromJson(storedJson()[1].toObject()), stored()[1]);
    EXPECT_TRUE(scannerCovers(line, {number}));

    // Switched off, the rule finds nothing; on again, it does.
    QTest::mouseClick(edited->enabledBox(), Qt::LeftButton);
    EXPECT_FALSE(stored()[1].isEnabled);
    EXPECT_TRUE(scannerCovers(line, {}));
    QTest::mouseClick(edited->enabledBox(), Qt::LeftButton);
    EXPECT_TRUE(stored()[1].isEnabled);

    // An allow rule for one number lets that one through, and only that one.
    const QString safe = u"CUST-"_s + u"99990000"_s;
    // The allow rule was blank until now and is still of the exact text kind.
    type(shown.rows(RuleAction::allow).first()->valueField(), safe);
    // CUST-99990000 has the shape of the black-out rule's example too, so an empty result shows
    // that the allow rule wins.
    EXPECT_TRUE(scannerCovers(u"Order "_s + safe, {}));
    // An exact text does not generalise as an example does, so CUST-12345678 stays covered
    // although it differs only in its digits.
    EXPECT_TRUE(scannerCovers(line, {number}));
}

TEST_F(CustomRulesPaneTest, TextFromAScreenReaderIsStoredLikeTypedText)
{
    openPane();
    CustomRuleRow* row = addRule(RuleAction::blackOut);
    ASSERT_NE(row, nullptr);
    for (QLineEdit* field : {row->nameField(), row->valueField()}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->editableTextInterface(), nullptr);
        // Replacing the range from 0 to 0 inserts into the empty field without any key event. A
        // row that listened to keys alone would show the text but never store it.
        accessible->editableTextInterface()->replaceText(0, 0, u"ACME-4471"_s);
    }
    EXPECT_EQ(stored().first().name, u"ACME-4471"_s);
    EXPECT_EQ(stored().first().value, u"ACME-4471"_s);
    // ACME-9902 was not entered anywhere. It is found because it has the shape of the example
    // ACME-4471.
    EXPECT_TRUE(scannerCovers(u"id ACME-9902"_s, {u"ACME-9902"_s}));
}

TEST_F(CustomRulesPaneTest, EachKindFindsWhatItSays)
{
    // Some lines also hold a near miss that must stay uncovered: CUS-12 has fewer digits than the
    // example, and CUS-12345 has five where the expression wants six. The exact text matches
    // across case and extra spaces, and the label's value ends before the comma. The hits are
    // given as they stand in the line, not as typed.
    struct Case
    {
        CustomRuleKind kind;
        QString text;
        QString line;
        QStringList covered;
    };
    const QString digits = u"778899"_s;
    const Case cases[] = {
        {CustomRuleKind::example,
         u"CUS-004213"_s,
         u"ticket CUS-"_s + digits + u" and CUS-12"_s,
         {u"CUS-"_s + digits}},
        {CustomRuleKind::exactText,
         u"Project Falcon"_s,
         u"launch of project   FALCON soon"_s,
         {u"project   FALCON"_s}},
        {CustomRuleKind::prefix, u"cus_"_s, u"ids cus_AbC123xyz9 and cus_short"_s, {u"cus_AbC123xyz9"_s}},
        {CustomRuleKind::label, u"Employee ID"_s, u"employee id: 4471-QX, team 7"_s, {u"4471-QX"_s}},
        {CustomRuleKind::regex, u"CUS-\\d{6}"_s, u"CUS-"_s + digits + u" CUS-12345"_s, {u"CUS-"_s + digits}},
    };
    CustomRulesPane& shown = openPane();
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.kind).toStdString());
        // Clears the list, so that each case works with a single rule and no hit can come from the
        // one before.
        preferences().setCustomRules({});
        CustomRuleRow* row = addRule(RuleAction::blackOut);
        ASSERT_NE(row, nullptr);
        // A new black-out rule is an example already, so there is nothing to choose for that kind.
        if (c.kind != CustomRuleKind::example)
            chooseKind(*row, c.kind);
        EXPECT_EQ(stored().first().kind, c.kind);
        EXPECT_EQ(row->valueField()->placeholderText(), placeholder(c.kind));
        type(row->valueField(), c.text);
        if (c.kind == CustomRuleKind::regex)
            waitForCheck(*row);
        // text() gives back what was typed for each of these kinds, including a regex, whose text
        // is kept in the pattern and not in the value.
        EXPECT_EQ(stored().first().text(), c.text);
        EXPECT_TRUE(scannerCovers(c.line, c.covered));
    }
    // Five rules were added in turn, so a single row shows that clearing the list took the earlier
    // ones out of the pane.
    EXPECT_EQ(shown.rows(RuleAction::blackOut).size(), 1);
}

// Every text is stored as typed, half-typed ones too, and the scanner gets exactly that: an
// expression that does not compile matches nothing, for a black-out rule and for an allow rule
// alike, and the row names it in red. Nothing that compiled on the way keeps working.
TEST_F(CustomRulesPaneTest, TypedTextIsStoredAsTypedAndTheScannerGetsExactlyThat)
{
    const QString github = u"ghp_"_s + u"R8x2Kq9LmZ4vT7wN1pS6dF3hJ5gB0cYaE2uX"_s;
    // The character named in the messages is counted from 1, and in these three cases it is the
    // last one. The C++ literal doubles the backslash, so the expression CUS-(\d+ has 8
    // characters, while a{2,1} and ghp_(x have 6 each.
    const struct
    {
        const char* name;
        RuleAction action;
        QString typed;
        QString line;
        QStringList covered;
        // The row's line under the field: the problem, or what the rule does; empty for none.
        QString message;
    } cases[] = {
        {"valid",
         RuleAction::blackOut,
         u"CUS-\\d+"_s,
         u"see CUS-42"_s,
         {u"CUS-42"_s},
         u"Blacks out whatever your regular expression matches"_s},
        // Typed key by key it passes "a", which would cover every letter a.
        {"half-typed",
         RuleAction::blackOut,
         u"a{2,1}"_s,
         u"banana"_s,
         {},
         u"This isn't a valid regular expression: in {min,max} the max is below the min, at character 6. "
         u"This rule matches nothing until it is fixed."_s},
        {"invalid",
         RuleAction::blackOut,
         u"CUS-(\\d+"_s,
         u"see CUS-42"_s,
         {},
         u"This isn't a valid regular expression: a ( is not closed, at character 8. "
         u"This rule matches nothing until it is fixed."_s},
        {"empty", RuleAction::blackOut, QString(), u"banana"_s, {}, QString()},
        // An allow rule being narrowed lets nothing through while it does not compile: "gh" on the
        // way would have let the token through.
        {"half-typed allow",
         RuleAction::allow,
         u"ghp_(x"_s,
         u"token "_s + github,
         {github},
         u"This isn't a valid regular expression: a ( is not closed, at character 6. "
         u"This rule matches nothing until it is fixed."_s},
        {"valid allow",
         RuleAction::allow,
         u"ghp_\\w+"_s,
         u"token "_s + github,
         {},
         u"Never blacks out whatever your regular expression matches"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        preferences().setCustomRules({});
        // This test goes through the whole Settings window, to show that a text outlives the
        // window it was typed in. The fixture's pane stays null here, so its addRule() helper
        // cannot be used.
        QPointer<SettingsWindow> window = new SettingsWindow(engine());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        window->setPane(SettingsPane::rules);
        auto* rules = qobject_cast<CustomRulesPane*>(window->paneWidget());
        ASSERT_NE(rules, nullptr);
        rules->addRule(c.action);
        CustomRuleRow* row = rules->rows(c.action).first();
        chooseKind(*row, CustomRuleKind::regex);
        type(row->valueField(), c.typed);
        waitForCheck(*row);

        EXPECT_EQ(stored().first().pattern, c.typed);
        // Compares the file as well as the store, so an expression that does not compile must not
        // be held back from being saved.
        EXPECT_EQ(CustomRule::fromJson(storedJson()[0].toObject())->pattern, c.typed);
        EXPECT_TRUE(scannerCovers(c.line, c.covered));
        EXPECT_EQ(row->messageText(), c.message);
        // Whether a problem is expected follows from the start of the English message, so this has
        // to run before the language is switched below.
        EXPECT_EQ(row->showsProblem(), c.message.startsWith(u"This isn't"_s));
        // Compares the characters; comparing the two plain pointers with == would compare
        // addresses.
        if (std::string_view(c.name) == "half-typed") {
            window->resize(640, 420);
            EXPECT_TRUE(QTest::qWaitFor([row] { return !row->graphicsEffect(); }, 5000));
            UiTest::grab(*window, u"custom-rules-half-typed-expression"_s);
            // Holds until the end of this block. The German window has to be made after it and is
            // deleted before the block ends, so it never outlives its language.
            UiTest::ScopedLanguage german(u"de"_s);
            // A second window on the same engine, so it shows the rule just typed without any
            // input of its own.
            QPointer<SettingsWindow> translated = new SettingsWindow(engine());
            translated->resize(640, 420);
            translated->show();
            translated->setPane(SettingsPane::rules);
            CustomRuleRow* shown =
                qobject_cast<CustomRulesPane*>(translated->paneWidget())->rows(c.action).first();
            waitForCheck(*shown);
            EXPECT_TRUE(QTest::qWaitFor([shown] { return !shown->graphicsEffect(); }, 5000));
            UiTest::grab(*translated, u"custom-rules-half-typed-expression-de"_s);
            delete translated.data();
        }

        // Closing the window loses nothing: the next one shows the text as typed, named the same.
        delete window.data();
        // Lets everything the closed window put off deleting go before the next one is made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = new SettingsWindow(engine());
        window->show();
        window->setPane(SettingsPane::rules);
        rules = qobject_cast<CustomRulesPane*>(window->paneWidget());
        ASSERT_NE(rules, nullptr);
        row = rules->rows(c.action).first();
        // The new window's row checks the stored expression afresh, so its message has to be
        // waited for again.
        waitForCheck(*row);
        EXPECT_EQ(row->valueField()->text(), c.typed);
        EXPECT_EQ(row->messageText(), c.message);
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CustomRulesPaneTest, AnExpressionBeingTypedIsNamedWhileItDoesNotCompile)
{
    openPane();
    CustomRuleRow* row = addRule(RuleAction::blackOut);
    ASSERT_NE(row, nullptr);
    chooseKind(*row, CustomRuleKind::regex);
    type(row->valueField(), u"CUS-(\\d+"_s);
    waitForCheck(*row);
    EXPECT_TRUE(row->showsProblem());
    // ICU's reason follows the builder's sentence.
    EXPECT_TRUE(row->messageText().startsWith(u"This isn't a valid regular expression: "_s +
                                              *RegexProblem::describe(u"CUS-(\\d+"_s)));
    // Editing the name meanwhile keeps the expression as typed.
    type(row->nameField(), u"x"_s);
    // Storing the name refreshes the row from the rule. The field must not be emptied or set back
    // because its expression does not compile.
    EXPECT_EQ(row->valueField()->text(), u"CUS-(\\d+"_s);
    EXPECT_EQ(stored().first().pattern, u"CUS-(\\d+"_s);
    waitForRows();
    UiTest::grab(*pane, u"custom-rules-pane-invalid-expression"_s);

    // Closing the group makes it an expression the scanner uses.
    type(row->valueField(), u")"_s);
    // The parenthesis landed at the end, where the first typing had left the cursor. The text has
    // changed, so the verdict has to be awaited again.
    waitForCheck(*row);
    EXPECT_EQ(stored().first().pattern, u"CUS-(\\d+)"_s);
    EXPECT_FALSE(row->showsProblem());
    EXPECT_EQ(row->messageText(), u"Blacks out whatever your regular expression matches"_s);
    EXPECT_TRUE(scannerCovers(u"see CUS-42"_s, {u"CUS-42"_s}));
}

TEST_F(CustomRulesPaneTest, ABrokenExpressionInTheSettingsFileIsNamedAndTheScannerLeavesItOut)
{
    // newRule() only builds a rule. It is put into the preferences before the pane exists, so this
    // covers a row made from a stored rule, with nothing typed.
    CustomRule broken = CustomRulesPane::newRule(RuleAction::blackOut);
    broken.kind = CustomRuleKind::regex;
    broken.pattern = u"[a-b"_s;
    preferences().setCustomRules({broken});
    CustomRulesPane& shown = openPane();
    CustomRuleRow* row = shown.row(broken.id);
    ASSERT_NE(row, nullptr);
    waitForCheck(*row);
    EXPECT_TRUE(row->showsProblem());
    EXPECT_EQ(row->messageText(), u"This isn't a valid regular expression: "_s +
                                      *RegexProblem::describe(u"[a-b"_s) +
                                      u". This rule matches nothing until it is fixed."_s);
    // Looks through the scanner's rules instead of scanning a line: the broken rule has to be
    // absent, not just present without matches.
    EXPECT_FALSE(std::any_of(engine().scanner().rules().begin(), engine().scanner().rules().end(),
                             [&broken](const SecretRule& rule) { return rule.id == broken.detectorID(); }));
}

TEST_F(CustomRulesPaneTest, DeletingRemovesTheRuleAndItsMatchesAndBringsTheEmptyTextBack)
{
    CustomRulesPane& shown = openPane();
    CustomRuleRow* first = addRule(RuleAction::blackOut);
    addRule(RuleAction::allow);
    ASSERT_NE(first, nullptr);
    type(first->valueField(), u"Project Falcon"_s);
    // The kind is changed after typing, so the text has to survive the change for the scan below
    // to find it.
    chooseKind(*first, CustomRuleKind::exactText);
    EXPECT_TRUE(scannerCovers(u"Project Falcon"_s, {u"Project Falcon"_s}));
    // The row is deleted later on, after which the plain pointer would dangle. This one turns null
    // and so shows when the row has gone.
    QPointer<CustomRuleRow> gone = first;

    QTest::mouseClick(first->deleteButton(), Qt::LeftButton);
    // The store, the file and rows() drop the rule with the click. Only the widget stays until it
    // has faded.
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().first().action, RuleAction::allow);
    EXPECT_EQ(storedJson().size(), 1);
    EXPECT_TRUE(scannerCovers(u"Project Falcon"_s, {}));
    EXPECT_TRUE(shown.rows(RuleAction::blackOut).isEmpty());
    EXPECT_TRUE(shown.emptyLabel(RuleAction::blackOut)->isVisible());
    EXPECT_FALSE(shown.emptyLabel(RuleAction::allow)->isVisible());
    // The row fades where it stood, takes no edits meanwhile, and then goes.
    EXPECT_TRUE(QTest::qWaitFor([&gone] { return gone.isNull(); }, 5000));
}

TEST_F(CustomRulesPaneTest, AWriteThroughTheBindingOfAGoneRuleIsDroppedAndItReadsBlank)
{
    openPane();
    addRule(RuleAction::allow);
    const QUuid id = stored().first().id;
    // Taken while the rule exists and used after its deletion, as a row that is still fading out
    // could do.
    const CustomRuleRow::Binding binding = pane->ruleBinding(id);
    pane->deleteRule(id);
    CustomRule edited = CustomRulesPane::newRule(RuleAction::allow);
    // Carries the id of the deleted rule, so the write can only be refused because the list no
    // longer has that id.
    edited.id = id;
    edited.value = u"late"_s;
    binding.set(edited);
    EXPECT_TRUE(stored().isEmpty());
    // Reading still gives a usable rule: blank, switched off and with the id that was asked for.
    EXPECT_EQ(binding.get(), CustomRulesPane::blankRule(id));
    EXPECT_FALSE(binding.get().isEnabled);
}

TEST_F(CustomRulesPaneTest, MovingARuleReordersItAmongItsOwnSectionOnly)
{
    CustomRulesPane& shown = openPane();
    addRule(RuleAction::blackOut);
    addRule(RuleAction::allow);
    addRule(RuleAction::blackOut);
    addRule(RuleAction::blackOut);
    const QList<QUuid> before = idsOf(stored());
    // The list is a, allow, b, c, so the black-out rules stand at 0, 2 and 3 with the allow rule
    // between them.
    const QUuid a = before[0], allow = before[1], b = before[2], c = before[3];
    const QList<CustomRuleRow*> rows = shown.rows(RuleAction::blackOut);

    // The ends cannot move further.
    EXPECT_FALSE(rows[0]->moveUpAction()->isEnabled());
    EXPECT_TRUE(rows[0]->moveDownAction()->isEnabled());
    EXPECT_FALSE(rows[2]->moveDownAction()->isEnabled());
    // With this policy Qt builds the row's context menu from the widget's own actions.
    EXPECT_EQ(rows[0]->contextMenuPolicy(), Qt::ActionsContextMenu);

    // The neighbour above c is b, so those two change places: a, allow, c, b. The second move
    // finds a as the next black-out rule and swaps places 2 and 0.
    shown.row(c)->moveUpAction()->trigger();
    EXPECT_EQ(idsOf(stored()), (QList<QUuid>{a, allow, c, b}));
    shown.row(c)->moveUpAction()->trigger();
    // c jumps over the allow rule, which keeps its place.
    EXPECT_EQ(idsOf(stored()), (QList<QUuid>{c, allow, a, b}));
    EXPECT_EQ(shownOrder(shown, RuleAction::blackOut), (QList<QUuid>{c, a, b}));
    EXPECT_EQ(idsOf(shown.rows(RuleAction::blackOut)), (QList<QUuid>{c, a, b}));
    // The rows moved; none was made again.
    EXPECT_EQ(shown.row(c), rows[2]);
    // Which moves are possible has to be worked out again after each one: c is now first and can't
    // go up, while a, no longer first, can.
    EXPECT_FALSE(shown.row(c)->moveUpAction()->isEnabled());
    EXPECT_TRUE(shown.row(a)->moveUpAction()->isEnabled());
    EXPECT_FALSE(shown.row(b)->moveDownAction()->isEnabled());
    shown.row(c)->moveDownAction()->trigger();
    EXPECT_EQ(idsOf(stored()), (QList<QUuid>{a, allow, c, b}));
    // The file follows a move too: c is back at place 2, behind a and the allow rule.
    EXPECT_EQ(CustomRule::fromJson(storedJson()[2].toObject())->id, c);
    // Nothing beyond the last.
    shown.row(b)->moveDownAction()->trigger();
    EXPECT_EQ(idsOf(stored()), (QList<QUuid>{a, allow, c, b}));
}

TEST_F(CustomRulesPaneTest, AChangeOfTheListMadeElsewhereShowsUpWithTheRowsKept)
{
    CustomRulesPane& shown = openPane();
    CustomRuleRow* first = addRule(RuleAction::blackOut);
    addRule(RuleAction::blackOut);
    // As the Preview window's "Always Black Out Things Like This" adds one.
    CustomRule fromPreview = CustomRulesPane::newRule(RuleAction::blackOut);
    fromPreview.value = u"ACME-4471"_s;
    // Edits the list behind the pane's back. The row has to be there when the call returns, as
    // nothing waits before it is counted.
    preferences().editCustomRules([&](QList<CustomRule>& rules) { rules.append(fromPreview); });
    ASSERT_EQ(shown.rows(RuleAction::blackOut).size(), 3);
    EXPECT_EQ(shown.rows(RuleAction::blackOut).last()->valueField()->text(), u"ACME-4471"_s);

    // A copy, because stored() refers to the live list, which must change only through the
    // preferences.
    QList<CustomRule> reversed = stored();
    std::reverse(reversed.begin(), reversed.end());
    preferences().setCustomRules(reversed);
    EXPECT_EQ(shownOrder(shown, RuleAction::blackOut), idsOf(reversed));
    // The rule added first is last after the reversal and still has its original widget, so the
    // row was moved and not made anew.
    EXPECT_EQ(shown.rows(RuleAction::blackOut).last(), first);
}

TEST_F(CustomRulesPaneTest, GrabWithRulesOpen)
{
    auto grabPane = [this](const QString& name) {
        // Empties the list before the pane opens, or the German run would start with the rules of
        // the first one.
        preferences().setCustomRules({});
        CustomRulesPane& shown = openPane();
        CustomRuleRow* example = addRule(RuleAction::blackOut);
        type(example->nameField(), u"Customer numbers"_s);
        type(example->valueField(), u"CUST-00012345"_s);
        CustomRuleRow* phone = addRule(RuleAction::blackOut);
        chooseKind(*phone, CustomRuleKind::prefix);
        type(phone->valueField(), u"+49"_s);
        CustomRuleRow* expression = addRule(RuleAction::blackOut);
        chooseKind(*expression, CustomRuleKind::regex);
        // The group is left open on purpose, so that the picture includes a row with its problem
        // named. The check has to be over before the grab.
        type(expression->valueField(), u"INV-(\\d{4}"_s);
        waitForCheck(*expression);
        CustomRuleRow* allow = addRule(RuleAction::allow);
        type(allow->valueField(), u"support@example.com"_s);
        // Switches the rule off, so the picture also has a disabled row.
        QTest::mouseClick(allow->enabledBox(), Qt::LeftButton);
        shown.resize(620, 1100);
        waitForRows();
        UiTest::grab(shown, name);
        // As narrow as the Settings window lets the pane be.
        shown.resize(SettingsWindow::minimumContentSize.width() - SettingsWindow::sidebarMinimumWidth, 1100);
        UiTest::grab(shown, name + u"-narrow"_s);
        // Must come before the next openPane(), which overwrites the pointer.
        delete pane.data();
    };
    grabPane(u"custom-rules-pane"_s);
    UiTest::ScopedLanguage german(u"de"_s);
    // Without the translation the second run would save English pictures under the German names.
    ASSERT_TRUE(german.isLoaded());
    grabPane(u"custom-rules-pane-de"_s);
}

} // namespace
