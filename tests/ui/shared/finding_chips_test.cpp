/*
 * Feeds lists of findings to a FindingChips widget and checks the chips it builds: one for each
 * title, counted, sorted and cut off by a last chip that sums up the rest. The small helpers turn
 * titles into findings and chips back into texts, so a test can compare plain string lists. The
 * last test lays the chips out in a narrow panel, where they wrap over more than one row, and
 * grabs it in two languages.
 */
#include "harness/WindowGrabs.h"
#include "ui/shared/FindingChips.h"
#include "ui/shared/FlowLayout.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The rule id comes from the lower-cased title, so two titles that differ only in case share an
// id. The sort case below still expects them as separate chips, so grouping has to go by the title
// and not by the rule.
Finding finding(const QString& title, RuleCategory category = RuleCategory::tokens)
{
    return Finding::make(u"rule."_s + title.toLower(), title, category, QRectF(10, 10, 80, 12));
}

QList<Finding> titled(const QStringList& titles)
{
    QList<Finding> findings;
    for (const QString& title : titles)
        findings.append(finding(title));
    return findings;
}

QStringList texts(const FindingChips& chips)
{
    QStringList result;
    for (const FindingChip* chip : chips.chips())
        result.append(chip->text());
    return result;
}

struct ChipsCase
{
    const char* name;
    QStringList titles;
    // Without a value there is no limit. The limit counts titles, not findings, and the summing-up
    // chip comes on top of it.
    std::optional<int> limit;
    QStringList expected;
    QString moreTooltip;
};

TEST(FindingChips, ChipsAreCountedSortedAndFoldedPastTheLimit)
{
    // A count is shown only from two up: three findings of one title read as the title, a space,
    // the sign and 3, a single one as the bare title.
    const QString times = u" \u00D7"_s;
    const ChipsCase cases[] = {
        {"no findings", {}, 5, {}, {}},
        {"most frequent first",
         {"A", "A", "B", "C", "C", "C"},
         std::nullopt,
         {u"C"_s + times + u"3"_s, u"A"_s + times + u"2"_s, u"B"_s},
         {}},
        {"equal counts in plain character order",
         {"Generic", "aws", "AWS", "Azure"},
         std::nullopt,
         {u"AWS"_s, u"Azure"_s, u"Generic"_s, u"aws"_s},
         {}},
        {"seven titles, limit five",
         {"A", "B", "C", "D", "E", "G", "F"},
         5,
         {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"+2 more"_s},
         u"F, G"_s},
        {"exactly five, limit five", {"A", "B", "C", "D", "E"}, 5, {"A", "B", "C", "D", "E"}, {}},
        {"no limit shows every title",
         {"A", "B", "C", "D", "E", "F", "G"},
         std::nullopt,
         {"A", "B", "C", "D", "E", "F", "G"},
         {}},
        {"the fold keeps the sorted order",
         {"Z", "Z", "Y", "X", "X", "X"},
         1,
         {u"X"_s + times + u"3"_s, u"+2 more"_s},
         u"Z, Y"_s},
        {"a negative limit shows none", {"A", "B"}, -1, {u"+2 more"_s}, u"A, B"_s},
    };
    for (const ChipsCase& c : cases) {
        SCOPED_TRACE(c.name);
        FindingChips chips;
        chips.setFindings(titled(c.titles), c.limit);
        EXPECT_EQ(texts(chips), c.expected);
        const QList<FindingChip*> shown = chips.chips();
        // The summing-up chip is recognised by being last and secondary. A row with no tooltip
        // expects no such chip, so the tooltip column doubles as the flag.
        const bool hasMore = !shown.isEmpty() && shown.last()->isSecondary();
        EXPECT_EQ(hasMore, !c.moreTooltip.isEmpty());
        if (hasMore) {
            EXPECT_EQ(shown.last()->toolTip(), c.moreTooltip);
            EXPECT_TRUE(shown.last()->symbolName().isEmpty());
        }
    }
}

TEST(FindingChips, ATitleTakesTheCategoryOfItsFirstFinding)
{
    FindingChips chips;
    // The first title has two findings with different categories. Its count of two puts it ahead
    // of the single one, so index 0 must carry the symbol of the category that came first.
    chips.setFindings({finding(u"Password"_s, RuleCategory::generic),
                       finding(u"Password"_s, RuleCategory::personal),
                       finding(u"Stripe Key"_s, RuleCategory::payments)});
    ASSERT_EQ(chips.chips().size(), 2);
    EXPECT_EQ(chips.chips()[0]->symbolName(), symbolName(RuleCategory::generic));
    EXPECT_EQ(chips.chips()[1]->symbolName(), symbolName(RuleCategory::payments));
}

TEST(FindingChips, NoFindingsTakeNoRoom)
{
    FindingChips chips;
    chips.setFindings({});
    EXPECT_TRUE(chips.chips().isEmpty());
    EXPECT_EQ(chips.flowLayout()->sizeThatFits(std::nullopt), QSize(0, 0));
    EXPECT_EQ(chips.heightForWidth(300), 0);
}

TEST(FindingChips, SettingNewFindingsReplacesTheChips)
{
    FindingChips chips;
    chips.setFindings(titled({u"A"_s, u"B"_s, u"C"_s}), 1);
    chips.setFindings(titled({u"D"_s}));
    EXPECT_EQ(texts(chips), QStringList{u"D"_s});
    // Qt still lists a child that is only waiting for deleteLater, and no events run here, so the
    // old chips must be gone or unparented by the time setFindings returns.
    EXPECT_EQ(chips.findChildren<FindingChip*>().size(), 1);
}

TEST(FindingChips, EachChipReadsAsItsTextAndTheMoreChipNamesTheRest)
{
    FindingChips chips;
    // The doubled title takes the one place. The other two tie at one finding each, so the fold
    // names them in character order and not in the order given.
    chips.setFindings(titled({u"GitHub Token"_s, u"GitHub Token"_s, u"Slack Webhook"_s, u"IBAN"_s}), 1);
    chips.show();
    const QList<FindingChip*> shown = chips.chips();
    ASSERT_EQ(shown.size(), 2);
    QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(shown[0]);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->role(), QAccessible::StaticText);
    EXPECT_EQ(chip->text(QAccessible::Name), u"GitHub Token \u00D72"_s);
    QAccessibleInterface* more = QAccessible::queryAccessibleInterface(shown[1]);
    EXPECT_EQ(more->text(QAccessible::Name), u"+2 more"_s);
    EXPECT_EQ(more->text(QAccessible::Description), u"IBAN, Slack Webhook"_s);
}

// The latest-catch card's use: a narrow panel, five chips at most.
void showInPanel(const QString& grabName)
{
    QWidget panel;
    panel.setFixedWidth(300);
    auto* column = new QVBoxLayout(&panel);
    auto* chips = new FindingChips;
    column->addWidget(chips);
    column->addStretch();
    QList<Finding> findings = {finding(u"AWS Access Key"_s, RuleCategory::cloud),
                               finding(u"AWS Access Key"_s, RuleCategory::cloud),
                               finding(u"AWS Secret Key"_s, RuleCategory::cloud),
                               finding(u"OpenAI API Key"_s, RuleCategory::ai),
                               finding(u"Stripe Secret Key"_s, RuleCategory::payments),
                               finding(u"Email Address"_s, RuleCategory::personal),
                               finding(u"Private Key"_s, RuleCategory::tokens),
                               finding(u"Postgres URL"_s, RuleCategory::databases),
                               finding(u"Slack Token"_s, RuleCategory::messaging)};
    // Nine findings make eight titles, as the first comes twice. Five are shown and three folded,
    // which gives the six chips expected below.
    chips->setFindings(findings, 5);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // The panel takes the height its width needs.
    panel.resize(300, panel.heightForWidth(300));
    QApplication::processEvents();

    // Rows stay inside the panel and never overlap.
    const QList<FindingChip*> shown = chips->chips();
    ASSERT_EQ(shown.size(), 6);
    for (int i = 0; i < shown.size(); ++i) {
        EXPECT_LE(shown[i]->geometry().right(), chips->width() - 1);
        for (int j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()));
    }
    EXPECT_GE(chips->height(), chips->heightForWidth(chips->width()));
    EXPECT_GT(shown.last()->y(), shown.first()->y());
    UiTest::grab(panel, grabName);
}

TEST(FindingChips, GrabsInAPanel)
{
    showInPanel(u"finding-chips"_s);
    // Stays in force to the end of the test. The panel is built anew after it, so its texts are
    // taken in German.
    UiTest::ScopedLanguage german(u"de"_s);
    ASSERT_TRUE(german.isLoaded());
    showInPanel(u"finding-chips-de"_s);
}

} // namespace
