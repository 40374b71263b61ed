// One custom rule's row in the Custom Rules pane, against a real engine: the line under the value
// (a problem in red, else what the rule does), the field following the kind (the expression for
// "Regular expression", the value for the others, each kept while the other is shown), the phone
// hint and its link to the Phone number detector, which switches the Settings window to Detectors,
// links for others handed to the desktop, and the checkbox's help following the rule.

#include "detection/rules/RuleBuilder.h"
#include "harness/EngineHarness.h"
#include "stores/Preferences.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/CustomRuleRow.h"
#include "ui/settings/CustomRulesPane.h"
#include "ui/settings/DetectorsPane.h"
#include "ui/settings/RegexProblem.h"
#include "ui/settings/RuleKindPicker.h"
#include "ui/settings/SettingsWindow.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

class CustomRuleRowTest : public ::testing::Test
{
protected:
    ~CustomRuleRowTest() override
    {
        delete pane.data();
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void SetUp() override { harness.makeEngine(); }

    // A pane holding one rule of the action, and that rule's row.
    CustomRuleRow& rowFor(RuleAction action)
    {
        pane = new CustomRulesPane(engine());
        pane->setOpenUrl([this](const QUrl& url) { opened.append(url); });
        pane->resize(600, 500);
        pane->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane.data()));
        pane->addRule(action);
        return *pane->rows(action).last();
    }

    static void chooseKind(CustomRuleRow& row, CustomRuleKind kind)
    {
        RuleKindPicker* picker = row.kindPicker();
        const int index = picker->indexOfKind(kind);
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
    }

    static void retype(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }

    // The Settings window on Custom Rules, with one black-out rule whose row shows the phone hint.
    CustomRuleRow* phoneHintRowInWindow()
    {
        window = new SettingsWindow(engine());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        window->setPane(SettingsPane::rules);
        auto* rules = qobject_cast<CustomRulesPane*>(window->paneWidget());
        if (!rules)
            return nullptr;
        rules->addRule(RuleAction::blackOut);
        CustomRuleRow* row = rules->rows(RuleAction::blackOut).first();
        chooseKind(*row, CustomRuleKind::prefix);
        retype(row->valueField(), u"+49"_s);
        return row;
    }

    ShieldEngine& engine() { return harness.engine(); }
    const CustomRule& stored() { return engine().preferences().customRules().first(); }

    EngineHarness harness;
    QPointer<CustomRulesPane> pane;
    QPointer<SettingsWindow> window;
    QList<QUrl> opened;
};

TEST_F(CustomRuleRowTest, TheLineUnderTheValueNamesAProblemOrSaysWhatTheRuleDoes)
{
    struct Case
    {
        RuleAction action;
        CustomRuleKind kind;
        QString value;
        // Empty: no line at all.
        QString message;
        bool problem;
    };
    const QString example = u"CUS-004213"_s;
    const QString described = *RuleBuilder::patternDescription(CustomRuleKind::example, example, {},
                                                               CustomRuleRow::describedTokenLength);
    // Every problem leaves the rule matching nothing, and the row says so after naming it.
    const QString matchesNothing = u". This rule matches nothing until it is fixed."_s;
    // ICU's reason, as the pattern editor words it, after the builder's sentence.
    auto invalid = [&](const QString& expression) -> QString {
        return u"This isn't a valid regular expression: "_s +
               RegexProblem::describe(expression).value_or(u"?"_s) + matchesNothing;
    };
    const Case cases[] = {
        {RuleAction::blackOut, CustomRuleKind::example, u""_s, u""_s, false},
        {RuleAction::blackOut, CustomRuleKind::example, u"ab"_s, u"Paste a longer example"_s + matchesNothing,
         true},
        {RuleAction::blackOut, CustomRuleKind::example, example, u"Blacks out "_s + described, false},
        {RuleAction::allow, CustomRuleKind::example, example, u"Never blacks out "_s + described, false},
        {RuleAction::blackOut, CustomRuleKind::prefix, u"c"_s,
         u"Use at least 2 characters"_s + matchesNothing, true},
        // Counted with 8 letters, whatever the stored rule has.
        {RuleAction::blackOut, CustomRuleKind::prefix, u"cus_"_s,
         u"Blacks out cus_ followed by at least 8 letters, digits, _ or -"_s, false},
        {RuleAction::allow, CustomRuleKind::exactText, u"Project Falcon"_s,
         u"Never blacks out “Project Falcon”, in any letter case"_s, false},
        {RuleAction::blackOut, CustomRuleKind::label, u"Employee ID"_s,
         u"Blacks out the value written after “Employee ID”"_s, false},
        {RuleAction::allow, CustomRuleKind::regex, u"a+"_s,
         u"Never blacks out whatever your regular expression matches"_s, false},
        {RuleAction::blackOut, CustomRuleKind::regex, u"a{2,1}"_s, invalid(u"a{2,1}"_s), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(rawValue(c.kind) + u' ' + c.value).toStdString());
        delete pane.data();
        engine().preferences().setCustomRules({});
        CustomRuleRow& row = rowFor(c.action);
        if (c.kind != stored().kind)
            chooseKind(row, c.kind);
        retype(row.valueField(), c.value);
        EXPECT_TRUE(QTest::qWaitFor([&row] { return !row.isChecking(); }, 5000));
        EXPECT_EQ(row.messageText(), c.message);
        EXPECT_EQ(row.messageLabel()->isVisible(), !c.message.isEmpty());
        EXPECT_EQ(row.showsProblem(), c.problem);
    }
}

TEST_F(CustomRuleRowTest, TheFieldEditsTheExpressionOnlyWhileTheKindIsRegularExpression)
{
    CustomRuleRow& row = rowFor(RuleAction::blackOut);
    chooseKind(row, CustomRuleKind::exactText);
    retype(row.valueField(), u"Project Falcon"_s);
    const QString plainFamily = QFontInfo(row.valueField()->font()).family();

    chooseKind(row, CustomRuleKind::regex);
    // Empty for a rule added here; the value is kept, not turned into an expression.
    EXPECT_EQ(row.valueField()->text(), u""_s);
    EXPECT_EQ(row.valueField()->placeholderText(), u"e.g. CUS-\\d{6}"_s);
    // Monospaced: a narrow letter takes as much room as a wide one.
    const QFontMetrics metrics(row.valueField()->font());
    EXPECT_EQ(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'M'));
    EXPECT_NE(QFontInfo(row.valueField()->font()).family(), plainFamily);
    EXPECT_EQ(stored().value, u"Project Falcon"_s);
    EXPECT_TRUE(stored().pattern.isEmpty());
    EXPECT_TRUE(row.messageText().isEmpty());

    retype(row.valueField(), u"Falcon-\\d+"_s);
    EXPECT_TRUE(QTest::qWaitFor([&row] { return !row.isChecking(); }, 5000));
    EXPECT_EQ(stored().pattern, u"Falcon-\\d+"_s);
    EXPECT_EQ(stored().value, u"Project Falcon"_s);

    chooseKind(row, CustomRuleKind::exactText);
    EXPECT_EQ(row.valueField()->text(), u"Project Falcon"_s);
    EXPECT_EQ(row.valueField()->placeholderText(), u"Text to hide, e.g. Project Falcon"_s);
    chooseKind(row, CustomRuleKind::regex);
    EXPECT_EQ(row.valueField()->text(), u"Falcon-\\d+"_s);
    EXPECT_TRUE(QTest::qWaitFor([&row] { return !row.isChecking(); }, 5000));
    EXPECT_FALSE(row.showsProblem());
}

TEST_F(CustomRuleRowTest, ATypedExpressionThatDoesNotCompileIsKeptThroughAChangeOfKind)
{
    CustomRuleRow& row = rowFor(RuleAction::blackOut);
    chooseKind(row, CustomRuleKind::regex);
    retype(row.valueField(), u"(x"_s);
    EXPECT_TRUE(QTest::qWaitFor([&row] { return !row.isChecking(); }, 5000));
    EXPECT_TRUE(row.showsProblem());
    EXPECT_EQ(stored().pattern, u"(x"_s);
    chooseKind(row, CustomRuleKind::prefix);
    EXPECT_FALSE(row.showsProblem());
    chooseKind(row, CustomRuleKind::regex);
    // The expression comes back as typed, and is named again.
    EXPECT_EQ(row.valueField()->text(), u"(x"_s);
    EXPECT_TRUE(QTest::qWaitFor([&row] { return !row.isChecking(); }, 5000));
    EXPECT_TRUE(row.showsProblem());
    EXPECT_EQ(stored().pattern, u"(x"_s);
}

TEST_F(CustomRuleRowTest, ThePhoneHintIsForBlackOutStartsWithRulesOnAPlusAndANumber)
{
    struct Case
    {
        RuleAction action;
        CustomRuleKind kind;
        QString value;
        bool hint;
    };
    const Case cases[] = {
        {RuleAction::blackOut, CustomRuleKind::prefix, u"+49"_s, true},
        {RuleAction::blackOut, CustomRuleKind::prefix, u" \t+49"_s, true},
        // Any number character counts, not only 0 to 9: an Arabic-Indic three.
        {RuleAction::blackOut, CustomRuleKind::prefix, u"+\u0663"_s, true},
        {RuleAction::blackOut, CustomRuleKind::prefix, u"+"_s, false},
        {RuleAction::blackOut, CustomRuleKind::prefix, u"+x"_s, false},
        {RuleAction::blackOut, CustomRuleKind::prefix, u"\n+49"_s, false},
        {RuleAction::allow, CustomRuleKind::prefix, u"+49"_s, false},
        {RuleAction::blackOut, CustomRuleKind::example, u"+49"_s, false},
        {RuleAction::blackOut, CustomRuleKind::exactText, u"+49"_s, false},
    };
    for (const Case& c : cases) {
        CustomRule rule = CustomRulesPane::newRule(c.action);
        rule.kind = c.kind;
        rule.value = c.value;
        EXPECT_EQ(CustomRuleRow::showsPhoneHint(rule), c.hint) << c.value.toStdString();
    }

    CustomRuleRow& row = rowFor(RuleAction::blackOut);
    EXPECT_FALSE(row.phoneHintLabel()->isVisible());
    chooseKind(row, CustomRuleKind::prefix);
    retype(row.valueField(), u"+49"_s);
    EXPECT_TRUE(row.phoneHintLabel()->isVisible());
    EXPECT_EQ(row.phoneHintLabel()->toolTip(), u"Show the Phone number detector in Detectors"_s);
    chooseKind(row, CustomRuleKind::exactText);
    EXPECT_FALSE(row.phoneHintLabel()->isVisible());
}

TEST_F(CustomRuleRowTest, TheHintsLinkAsksForThePhoneDetectorInDetectors)
{
    CustomRuleRow& row = rowFor(RuleAction::blackOut);
    chooseKind(row, CustomRuleKind::prefix);
    retype(row.valueField(), u"+49"_s);
    QSignalSpy paneRequests(&engine(), &ShieldEngine::settingsPaneChanged);

    // As the keyboard follows a link: focus the text, Tab to its link, Return.
    QLabel* hint = row.phoneHintLabel();
    hint->setFocus(Qt::TabFocusReason);
    QTest::keyClick(hint, Qt::Key_Tab);
    QTest::keyClick(hint, Qt::Key_Return);
    EXPECT_EQ(engine().detectorToReveal(), u"pii.phone"_s);
    EXPECT_EQ(engine().settingsPane(), SettingsPane::detectors);
    EXPECT_EQ(paneRequests.count(), 1);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(CustomRuleRowTest, LinksForOthersGoToTheDesktopAndChangeNothing)
{
    const char* links[] = {"https://example.com/detector/pii.phone", "kelvane://journal/pii.phone",
                           "kelvane:detector/pii.phone", "mailto:detector@example.com"};
    for (const char* link : links) {
        const QUrl url(QString::fromLatin1(link));
        EXPECT_FALSE(CustomRuleRow::openDetectorLink(engine(), url)) << link;
    }
    EXPECT_FALSE(engine().detectorToReveal().has_value());
    EXPECT_FALSE(engine().settingsPane().has_value());

    CustomRuleRow& row = rowFor(RuleAction::blackOut);
    Q_EMIT row.phoneHintLabel()->linkActivated(u"https://example.com/help"_s);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(u"https://example.com/help"_s)});
    EXPECT_FALSE(engine().detectorToReveal().has_value());

    EXPECT_TRUE(CustomRuleRow::openDetectorLink(engine(), QUrl(u"kelvane://detector/tokens/github.pat"_s)));
    EXPECT_EQ(engine().detectorToReveal(), u"github.pat"_s);
}

TEST_F(CustomRuleRowTest, InTheSettingsWindowTheLinkLeavesForTheDetectorsPane)
{
    CustomRuleRow* row = phoneHintRowInWindow();
    ASSERT_NE(row, nullptr);

    Q_EMIT row->phoneHintLabel()->linkActivated(CustomRuleRow::phoneDetectorLink.toString());
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->pane() == SettingsPane::detectors; }));
    EXPECT_EQ(window->titleLabel()->text(), u"Detectors"_s);
    // The window took the request; the Detectors pane takes the id and shows that detector.
    EXPECT_FALSE(engine().settingsPane().has_value());
    auto* detectors = qobject_cast<DetectorsPane*>(window->paneWidget());
    ASSERT_NE(detectors, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([detectors] { return detectors->highlightedID() == u"pii.phone"_s; }, 5000));
    EXPECT_FALSE(engine().detectorToReveal().has_value());
    ASSERT_NE(detectors->row(u"pii.phone"_s), nullptr);
}

TEST_F(CustomRuleRowTest, TheLinkFollowedInTheSettingsWindowOutlivesTheKeyPressThatFollowedIt)
{
    // The link asks for another pane, which replaces the very pane that holds the link: the label
    // must still be there when its key press has returned, and the pane change come after it. (Made
    // inside the press, the change deletes the label under its own event handler; the sanitizer
    // build reports that as a use after free.)
    CustomRuleRow* row = phoneHintRowInWindow();
    ASSERT_NE(row, nullptr);
    const QPointer<QWidget> rulesPane = window->paneWidget();
    const QPointer<QLabel> hint = row->phoneHintLabel();

    hint->setFocus(Qt::TabFocusReason);
    QTest::keyClick(hint, Qt::Key_Tab);
    QTest::keyClick(hint, Qt::Key_Return);
    ASSERT_FALSE(hint.isNull());
    EXPECT_EQ(window->pane(), SettingsPane::rules);
    EXPECT_EQ(engine().settingsPane(), SettingsPane::detectors);

    ASSERT_TRUE(QTest::qWaitFor([this] { return window->pane() == SettingsPane::detectors; }));
    EXPECT_TRUE(rulesPane.isNull());
    auto* detectors = qobject_cast<DetectorsPane*>(window->paneWidget());
    ASSERT_NE(detectors, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([detectors] { return detectors->highlightedID() == u"pii.phone"_s; }, 5000));
}

TEST_F(CustomRuleRowTest, TheCheckboxSaysWhetherTheRuleIsOn)
{
    CustomRuleRow& row = rowFor(RuleAction::allow);
    EXPECT_EQ(row.enabledBox()->accessibleName(), u"Enabled"_s);
    EXPECT_TRUE(row.enabledBox()->isChecked());
    EXPECT_EQ(row.enabledBox()->toolTip(), u"Rule is on"_s);
    QTest::mouseClick(row.enabledBox(), Qt::LeftButton);
    EXPECT_FALSE(stored().isEnabled);
    EXPECT_EQ(row.enabledBox()->toolTip(), u"Rule is off"_s);
    // Switched on elsewhere, the row follows.
    engine().preferences().editCustomRules([](QList<CustomRule>& rules) { rules.first().isEnabled = true; });
    EXPECT_TRUE(row.enabledBox()->isChecked());
    EXPECT_EQ(row.enabledBox()->toolTip(), u"Rule is on"_s);

    EXPECT_EQ(row.nameField()->placeholderText(), u"Name (optional)"_s);
    EXPECT_EQ(row.deleteButton()->accessibleName(), u"Delete"_s);
    EXPECT_EQ(row.deleteButton()->toolTip(), u"Delete this rule"_s);
    EXPECT_EQ(row.kindPicker()->toolTip(),
              u"How this rule finds what to hide. Regular expression is for advanced users."_s);
}

} // namespace
