// The week's bars: the scale, the bar heights, and the day tooltips with their singular and plural
// parts; the day itself written in the locale's short form.

#include "harness/WindowGrabs.h"
#include "ui/panel/PanelDates.h"
#include "ui/panel/WeekBars.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The three arguments share one type, so a swapped pair still compiles: the order is scanned,
// caught, secrets. Other fields of the struct keep their defaults.
DayStats counts(qint64 scanned, qint64 caught, qint64 secrets)
{
    DayStats stats;
    stats.scanned = scanned;
    stats.caught = caught;
    stats.secrets = secrets;
    return stats;
}

TEST(WeekBars, BarsScaleToTheBusiestDayAndNeverVanish)
{
    WeekBars::Days days;
    const QDateTime start(QDate(2026, 3, 2), QTime(0, 0));
    // A week without days has scale 1 rather than 0, so a height can be worked out as a share of
    // the scale.
    EXPECT_EQ(WeekBars::scale(days), 1);
    // The list's size before each append is the day's offset, giving 2 to 8 March in order. The
    // secrets figure doubles as the scanned count.
    for (const qint64 secrets : {0, 10, 5, 0, 0, 0, 0})
        days.append({start.addDays(days.size()), counts(secrets, secrets ? 1 : 0, secrets)});
    EXPECT_EQ(WeekBars::scale(days), 10);
    EXPECT_EQ(WeekBars::barHeight(10, 10), 26.0);
    // Half the busiest day's count gives half the full height, 5 / 10 * 26 = 13, while a day with
    // none keeps a stub of 2.
    EXPECT_EQ(WeekBars::barHeight(5, 10), 13.0);
    EXPECT_EQ(WeekBars::barHeight(0, 10), 2.0);
    // One secret alone in the week fills the bar.
    EXPECT_EQ(WeekBars::barHeight(1, 1), 26.0);

    WeekBars bars;
    bars.setDays(days, start.addDays(6).date());
    bars.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bars));
    const QList<QRectF> columns = bars.columnRects();
    ASSERT_EQ(columns.size(), 7);
    EXPECT_EQ(columns.first().left(), 0.0);
    // Column edges are fractional, so the last one may miss the chart's width by a rounding error.
    EXPECT_NEAR(columns.last().right(), WeekBars::chartWidth, 0.01);
    // Six line breaks separate seven lines, one for each day.
    EXPECT_EQ(bars.accessibleDescription().count(u'\n'), 6);
    UiTest::grab(bars, u"week-bars"_s);
}

TEST(WeekBars, DayToolTipsCountInTheirOwnWords)
{
    const QDateTime date(QDate(2026, 3, 2), QTime(0, 0));
    // The tooltip call below takes no locale, so the cases match only while it writes the day as
    // US English does.
    const QString day = PanelDates::shortDay(date, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(day, u"Mon, Mar 2"_s);

    struct Case
    {
        DayStats stats;
        QString text;
    };
    // Each count picks its own singular or plural, and zero takes the plural. Only a day with
    // nothing scanned drops the counts altogether.
    const Case cases[] = {
        {counts(0, 0, 0), day + u": nothing checked"_s},
        {counts(3, 0, 0), day + u": 0 secrets blacked out in 0 screenshots, 3 images checked"_s},
        {counts(1, 1, 1), day + u": 1 secret blacked out in 1 screenshot, 1 image checked"_s},
        {counts(12, 4, 9), day + u": 9 secrets blacked out in 4 screenshots, 12 images checked"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(WeekBars::dayToolTip(date, c.stats), c.text);
    }
}

TEST(PanelDates, RelativeDatesUseTheLargestWholeUnitAndNamedDays)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
    EXPECT_EQ(PanelDates::relative(now.addSecs(-40), now, english), u"40 seconds ago"_s);
    // 310 seconds are 5 minutes and 10 seconds; the remainder is dropped.
    EXPECT_EQ(PanelDates::relative(now.addSecs(-5 * 60 - 10), now, english), u"5 minutes ago"_s);
    EXPECT_EQ(PanelDates::relative(now.addSecs(-3 * 3600), now, english), u"3 hours ago"_s);
    EXPECT_EQ(PanelDates::relative(now.addDays(-1), now, english), u"yesterday"_s);
    EXPECT_EQ(PanelDates::relative(now.addDays(-3), now, english), u"3 days ago"_s);
    // The word follows the locale passed in; this test loads no translation.
    EXPECT_EQ(PanelDates::relative(now.addDays(-1), now, QLocale(QLocale::German, QLocale::Germany)),
              u"gestern"_s);
}

} // namespace
