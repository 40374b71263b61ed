// The Journal window's worked-out texts: the subtitle in each of its cases and the tooltips of
// Copy, Delete and Details.

#include "detection/Finding.h"
#include "stores/JournalEntry.h"
#include "ui/journal/JournalTexts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QKeySequence>

#include <gtest/gtest.h>

namespace {

// An entry with `count` findings of which the first `shown` are left visible.
JournalEntry entryWithFindings(int count, int shown)
{
    // A finding is shown when its id is in the disabled set and covered otherwise: (3, 2) gives
    // three findings with two ids in the set, so one stays covered. If `shown` is larger than
    // `count`, all of them are shown.
    JournalEntry entry;
    entry.id = QUuid::createUuid();
    entry.displayName = QStringLiteral("shot.png");
    QSet<QUuid> disabled;
    for (int i = 0; i < count; ++i) {
        Finding finding;
        finding.id = QUuid::createUuid();
        entry.findings.append(finding);
        if (i < shown)
            disabled.insert(finding.id);
    }
    entry.disabledFindingIDs = disabled;
    return entry;
}

} // namespace

TEST(JournalTextsTest, SubtitleInEachCase)
{
    // Made from its code point. In the texts below %1 stands twice, and a single arg() fills both
    // places.
    const QString middleDot = QString(QChar(0x00B7));
    const struct
    {
        // In the order visible, total, selected and covered secrets: {4, 12, 1, 5} is 4 visible of
        // 12, one selected and 5 secrets.
        JournalTexts::SubtitleCounts counts;
        QString expected;
    } cases[] = {
        // An empty Journal has none, whatever else.
        {{0, 0, 0, 0}, QString()},
        {{0, 0, 3, 0}, QString()},
        // Two or more selected wins over a search.
        {{4, 12, 2, 5}, QStringLiteral("2 of 4 selected")},
        // A search hides some.
        {{4, 12, 1, 5}, QStringLiteral("4 of 12 shown")},
        {{4, 12, 0, 5}, QStringLiteral("4 of 12 shown")},
        // Everything shows: counts, secrets, retention; the singular forms at 1.
        {{1, 1, 0, 2},
         QStringLiteral("1 screenshot %1 2 secrets blacked out %1 originals auto-delete after 24 hours")
             .arg(middleDot)},
        {{3, 3, 1, 1},
         QStringLiteral("3 screenshots %1 1 secret blacked out %1 originals auto-delete after 24 hours")
             .arg(middleDot)},
        {{2, 2, 0, 0},
         QStringLiteral("2 screenshots %1 0 secrets blacked out %1 originals auto-delete after 24 hours")
             .arg(middleDot)},
    };
    for (const auto& c : cases) {
        // One day of retention is what the texts above spell as 24 hours. The counts are printed
        // on a failure because the cases have no names.
        EXPECT_EQ(JournalTexts::subtitle(c.counts, JournalRetention::oneDay), c.expected)
            << c.counts.visible << "/" << c.counts.total << " selected " << c.counts.selected;
    }
}

TEST(JournalTextsTest, CopyHelpNamesWhatWouldBeCopied)
{
    // Taken in the platform's own spelling, as the tooltip shows it, so the expected text holds
    // wherever the test runs.
    const QString key = QKeySequence(Qt::CTRL | Qt::Key_C).toString(QKeySequence::NativeText);
    const struct
    {
        // The count and the entry come separately, because an id can be selected that has no
        // entry: then the count is 1 and `single` is empty. With two selected, the text asks for a
        // single one instead and names no key.
        qsizetype selected;
        std::optional<JournalEntry> single;
        QString expected;
    } cases[] = {
        {0, std::nullopt, QStringLiteral("Select a screenshot to copy it (%1)").arg(key)},
        // One id selected whose entry is gone reads as none.
        {1, std::nullopt, QStringLiteral("Select a screenshot to copy it (%1)").arg(key)},
        {2, std::nullopt, QStringLiteral("Select a single screenshot to copy it")},
        {1, entryWithFindings(0, 0), QStringLiteral("Copy the blacked-out image (%1)").arg(key)},
        {1, entryWithFindings(3, 0), QStringLiteral("Copy the blacked-out image (%1)").arg(key)},
        {1, entryWithFindings(3, 2), QStringLiteral("Copy the image as shown (%1)").arg(key)},
        {1, entryWithFindings(3, 3), QStringLiteral("Copy the original image (%1)").arg(key)},
    };
    // The text goes by how many findings are shown: none gives the blacked-out image, 2 of 3 the
    // image as shown, 3 of 3 the original. An entry without findings reads as blacked out, so "all
    // shown" must not be taken as true for 0 of 0.
    for (const auto& c : cases)
        EXPECT_EQ(JournalTexts::copyHelp(c.selected, c.single), c.expected) << c.expected.toStdString();
}

TEST(JournalTextsTest, DeleteAndDetailsHelp)
{
    const QString remove = QKeySequence(Qt::CTRL | Qt::Key_Backspace).toString(QKeySequence::NativeText);
    const QString undo = QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText);
    // 0 and 1 share one text; from several on the number is named. The tooltip can be asked for
    // with nothing selected, so 0 needs a sensible text too.
    EXPECT_EQ(JournalTexts::deleteHelp(0),
              QStringLiteral("Delete (%1). You can undo with %2.").arg(remove, undo));
    EXPECT_EQ(JournalTexts::deleteHelp(1),
              QStringLiteral("Delete (%1). You can undo with %2.").arg(remove, undo));
    EXPECT_EQ(JournalTexts::deleteHelp(4),
              QStringLiteral("Delete 4 screenshots (%1). You can undo with %2.").arg(remove, undo));

    const QString details = QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I).toString(QKeySequence::NativeText);
    // The argument says whether the details are showing now, and the text offers the opposite.
    EXPECT_EQ(JournalTexts::detailsHelp(true), QStringLiteral("Hide details (%1)").arg(details));
    EXPECT_EQ(JournalTexts::detailsHelp(false), QStringLiteral("Show details (%1)").arg(details));
}

TEST(JournalTextsTest, RemovedMessageHasBothForms)
{
    EXPECT_EQ(JournalTexts::removedMessage(1),
              QStringLiteral("Removed 1 screenshot whose files were deleted"));
    EXPECT_EQ(JournalTexts::removedMessage(2),
              QStringLiteral("Removed 2 screenshots whose files were deleted"));
}

TEST(JournalTextsTest, ANarrowSubtitleLeavesOutWholePartsFromTheEnd)
{
    // The separator with its spaces. It disappears together with the part after it, so a shortened
    // subtitle never ends in a dot.
    const QString dot = QStringLiteral(" \u00B7 ");
    const QString first = QStringLiteral("3 screenshots");
    const QString second = QStringLiteral("5 secrets blacked out");
    const QString subtitle =
        first + dot + second + dot + QStringLiteral("originals auto-delete after 24 hours");
    // Braces, because with parentheses C++ would read this line as the declaration of a function.
    // The widths are measured with this font and not written as numbers, so the cases hold with
    // any default font.
    const QFontMetricsF metrics{QFont()};
    const qreal whole = metrics.horizontalAdvance(subtitle);
    const qreal two = metrics.horizontalAdvance(first + dot + second);
    const qreal one = metrics.horizontalAdvance(first);
    const struct
    {
        const char* name;
        // Exactly enough room counts as enough: `whole` shows all parts and `whole - 1` drops the
        // third. Halfway between one and two parts the second is left out altogether, not cut.
        qreal width;
        QString shown;
    } cases[] = {
        {"room for all", whole, subtitle},
        {"one point short of all: the retention goes", whole - 1, first + dot + second},
        {"room for two parts", two, first + dot + second},
        {"between one and two parts", (one + two) / 2, first},
        {"room for one part", one, first},
        {"an empty subtitle", 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty case is fed an empty subtitle; the others start from the full one.
        const QString given = c.shown.isEmpty() ? QString() : subtitle;
        EXPECT_EQ(JournalTexts::fittedSubtitle(given, metrics, c.width), c.shown);
    }
    // Less room than the first part alone: that part is cut short at its end.
    const QString cut = JournalTexts::fittedSubtitle(subtitle, metrics, one - 10);
    // The ellipsis is a single character, so chopping one leaves the text that was kept, and that
    // has to be the beginning of the first part.
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    EXPECT_TRUE(first.startsWith(cut.chopped(1))) << cut.toStdString();
}
