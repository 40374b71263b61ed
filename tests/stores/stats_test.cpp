/*
 * Runs a store of per-day scan and catch counts against a real settings file in a temporary
 * folder, with a clock the tests set by hand. Tests that need a history write it under the key
 * stats.days before they open the store, then record something and compare the day map, the totals
 * or the stored text. The store and the fixture share one clock, so moving it after opening
 * changes which day counts as today. Opening a second store on the same path shows what reached
 * the settings.
 */
#include "core/Clock.h"
#include "core/Json.h"
#include "fakes/LogCapture.h"
#include "stores/Stats.h"
#include "support/StoreTestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A fixed offset keeps the tests independent of the machine's zone and of time-zone data.
const QTimeZone zone = QTimeZone(2 * 3600);

// The hour defaults to ten, so a bare date gives a moment well inside the day; midnight has to be
// asked for with hour 0.
QDateTime local(int year, int month, int day, int hour = 10, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), zone);
}

class StatsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with a path in
        // a folder that was not created.
        ASSERT_TRUE(m_temp.isValid());
        m_path = m_temp.filePath(QStringLiteral("Kelvane.conf"));
        m_clock.setNow(local(2025, 3, 31));
    }

    // Each call builds a new store on the same path and clock, which lets a test reread what an
    // earlier store wrote.
    std::unique_ptr<Stats> open() { return std::make_unique<Stats>(m_path, m_clock, zone); }

    // Opened on first use and kept for the rest of the test. The fixture owns the settings object,
    // so the reference must not outlive it.
    QSettings& raw()
    {
        if (!m_raw)
            m_raw = SettingsFile::open(m_path);
        return *m_raw;
    }

    // Stores one scan on each of `count` days ending with `last`, plus any extra keys.
    void storeDays(const QDate& last, int count, const QStringList& extraKeys = {})
    {
        // Replaces the whole value of stats.days, so call it before open(). With last 2025-03-31
        // and count 120 the keys run back 119 days, to 2024-12-02.
        QJsonObject object;
        DayStats one;
        one.scanned = 1;
        for (int i = 0; i < count; ++i)
            object.insert(last.addDays(-i).toString(QStringLiteral("yyyy-MM-dd")), one.toJson());
        for (const QString& key : extraKeys)
            object.insert(key, one.toJson());
        raw().setValue(QStringLiteral("stats.days"), QString::fromUtf8(Json::encode(object)));
    }

    // Declared first so that it is destroyed last: m_raw can still write its pending changes
    // before the folder is removed.
    QTemporaryDir m_temp;
    QString m_path;
    ManualClock m_clock;
    std::unique_ptr<QSettings> m_raw;
};

} // namespace

TEST_F(StatsTest, RecordsCountTodayAndAreStored)
{
    {
        auto stats = open();
        stats->recordScan();
        stats->recordScan();
        // Three findings in one call are one caught image with three secrets, two of them under
        // tokens and one under ai.
        stats->recordCatch({StoreTest::finding(QStringLiteral("GitHub token"), RuleCategory::tokens),
                            StoreTest::finding(QStringLiteral("Private key"), RuleCategory::tokens),
                            StoreTest::finding(QStringLiteral("OpenAI key"), RuleCategory::ai)});
        const DayStats today = stats->days().value(QStringLiteral("2025-03-31"));
        // Still 2: recording a catch does not count as another scan.
        EXPECT_EQ(today.scanned, 2);
        EXPECT_EQ(today.caught, 1);
        EXPECT_EQ(today.secrets, 3);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(today.categories, (QMap<QString, qint64>{{"tokens", 2}, {"ai", 1}}));

        // A catch without findings counts the image only.
        stats->recordCatch({});
        EXPECT_EQ(stats->days().value(QStringLiteral("2025-03-31")).caught, 2);
        EXPECT_EQ(stats->days().value(QStringLiteral("2025-03-31")).secrets, 3);
        EXPECT_EQ(stats->days().value(QStringLiteral("2025-03-31")).categories.size(), 2);
    }
    // The store has gone out of scope by now, so this reads what it left behind rather than its
    // state in memory.
    const auto stored = Json::decode(raw().value(QStringLiteral("stats.days")).toString().toUtf8());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->toObject().value(QStringLiteral("2025-03-31")).toObject(),
              (QJsonObject{{"scanned", 2},
                           {"caught", 2},
                           {"secrets", 3},
                           {"categories", QJsonObject{{"tokens", 2}, {"ai", 1}}}}));
    EXPECT_EQ(open()->days().size(), 1);
    EXPECT_EQ(StoreTest::mode(m_path), 0600);
}

TEST_F(StatsTest, DayKeysFollowTheStoresTimeZone)
{
    auto stats = open();
    // 23:30 UTC on the 30th is already the 31st two hours east.
    m_clock.setNow(QDateTime(QDate(2025, 3, 30), QTime(23, 30), Qt::UTC));
    stats->recordScan();
    EXPECT_EQ(stats->days().keys(), QStringList{"2025-03-31"});
    EXPECT_EQ(stats->dayStart(QStringLiteral("2025-03-31")), local(2025, 3, 31, 0));
    // In turn: a month without its leading zero, a date that does not exist, a word, a five-digit
    // year and an empty key.
    for (const char* bad : {"2025-3-31", "2025-02-30", "yesterday", "12025-01-01", ""})
        EXPECT_FALSE(stats->dayStart(QLatin1String(bad))) << bad;
}

TEST_F(StatsTest, EachRecordKeepsTodayAndTheEightyNineDaysBefore)
{
    storeDays(QDate(2025, 3, 31), 120, {QStringLiteral("not-a-date")});
    auto stats = open();
    // Opening drops nothing: all 120 days and the key that is no date are still there.
    EXPECT_EQ(stats->days().size(), 121);
    QSignalSpy spy(stats.get(), &Stats::daysChanged);

    stats->recordScan();
    // The first record announces twice, once for the old days dropped and once for the count
    // itself.
    EXPECT_EQ(spy.count(), 2);
    // Ninety days, 2025-01-01 to 2025-03-31, plus the key that is no date, which has no age and so
    // is kept.
    EXPECT_EQ(stats->days().size(), 91);
    EXPECT_TRUE(stats->days().contains(QStringLiteral("not-a-date")));
    EXPECT_TRUE(stats->days().contains(QDate(2025, 3, 31).addDays(-89).toString(Qt::ISODate)));
    EXPECT_FALSE(stats->days().contains(QDate(2025, 3, 31).addDays(-90).toString(Qt::ISODate)));
    EXPECT_EQ(stats->days().value(QStringLiteral("2025-03-31")).scanned, 2);

    // Nothing more to drop: only the record itself is announced.
    stats->recordScan();
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(StatsTest, AtTheInstantOfMidnightTheNinetiethDayBeforeStillStays)
{
    storeDays(QDate(2025, 3, 31), 120);
    // The limit is a moment ninety days back, not a count of days. At 10:00 it falls at 10:00 on
    // 2024-12-31, after that day began, so the day goes; at midnight it equals the day's start, so
    // the day stays and 91 remain.
    m_clock.setNow(local(2025, 3, 31, 0, 0));
    auto stats = open();
    stats->recordScan();
    EXPECT_EQ(stats->days().size(), 91);
    EXPECT_TRUE(stats->days().contains(QDate(2025, 3, 31).addDays(-90).toString(Qt::ISODate)));
}

TEST_F(StatsTest, MonthTotalsCountOnlyTheCurrentMonth)
{
    // Forty days back from 31 March are the 31 days of March and nine of February; the key that is
    // no date must not count in any month.
    storeDays(QDate(2025, 3, 31), 40, {QStringLiteral("garbage")});
    m_clock.setNow(local(2025, 4, 1, 8));
    auto stats = open();
    EXPECT_EQ(stats->monthTotals(), DayStats());

    stats->recordCatch({StoreTest::finding(QStringLiteral("Card"), RuleCategory::personal)});
    stats->recordScan();
    DayStats expected;
    expected.scanned = 1;
    expected.caught = 1;
    expected.secrets = 1;
    expected.categories = {{QStringLiteral("personal"), 1}};
    EXPECT_EQ(stats->monthTotals(), expected);

    // Going back to March shows that the month is worked out from the clock at each call:
    // February's nine days and the new April record are left out.
    m_clock.setNow(local(2025, 3, 31));
    EXPECT_EQ(stats->monthTotals().scanned, 31);
}

TEST_F(StatsTest, LastDaysAreOldestFirstAndStartAtMidnight)
{
    storeDays(QDate(2025, 3, 29), 1);
    auto stats = open();
    stats->recordScan();
    const auto days = stats->lastDays(7);
    ASSERT_EQ(days.size(), 7);
    // Seven days ending on the 31st start on the 25th, so index 4 is the stored 29th, 5 the empty
    // 30th and 6 today.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(days[i].first, local(2025, 3, 25 + i, 0));
    EXPECT_EQ(days[4].second.scanned, 1);
    EXPECT_EQ(days[5].second, DayStats());
    EXPECT_EQ(days[6].second.scanned, 1);
    EXPECT_TRUE(stats->lastDays(0).isEmpty());
}

TEST_F(StatsTest, UnreadableDataGiveNoDaysAndStayUntilTheFirstRecord)
{
    const QString lacksCategories = QStringLiteral(R"({"2025-03-30":{"scanned":1,"caught":0,"secrets":0}})");
    const QString wrongType =
        QStringLiteral(R"({"2025-03-30":{"scanned":"1","caught":0,"secrets":0,"categories":{}}})");
    const QString fraction =
        QStringLiteral(R"({"2025-03-30":{"scanned":1.5,"caught":0,"secrets":0,"categories":{}}})");
    const QString badCategory =
        QStringLiteral(R"({"2025-03-30":{"scanned":1,"caught":0,"secrets":0,"categories":{"ai":"2"}}})");
    // The first four break one field of a day record; the last two are cut-off JSON and valid JSON
    // that is not an object.
    for (const QString& data :
         {lacksCategories, wrongType, fraction, badCategory, QStringLiteral("[1,2"), QStringLiteral("[]")}) {
        SCOPED_TRACE(data.toStdString());
        raw().setValue(QStringLiteral("stats.days"), data);
        // The capture has to exist before the store is opened, or the warnings about the stored
        // data would be missed.
        LogCapture log(QStringLiteral("kelvane.stores"));
        auto stats = open();
        EXPECT_TRUE(stats->days().isEmpty());
        EXPECT_TRUE(log.warnings().contains(QLatin1String("statistics"))) << log.warnings().toStdString();
        EXPECT_EQ(raw().value(QStringLiteral("stats.days")).toString(), data);
        stats->recordScan();
        // This store is still alive when the next one opens, so its record has to be written out
        // explicitly first.
        stats->flush();
        EXPECT_EQ(open()->days().keys(), QStringList{"2025-03-31"});
    }
}

TEST_F(StatsTest, ABadDayRecordCostsOnlyItsOwnDay)
{
    // 89 good days before today, and today's record and one more key that cannot be read.
    storeDays(QDate(2025, 3, 30), 89);
    QJsonObject object =
        Json::decode(raw().value(QStringLiteral("stats.days")).toString().toUtf8())->toObject();
    object.insert(QStringLiteral("2025-03-31"),
                  QJsonObject{{"scanned", 5}, {"caught", 1}, {"secrets", 1}}); // lacks "categories"
    object.insert(QStringLiteral("someday"), 7);
    raw().setValue(QStringLiteral("stats.days"), QString::fromUtf8(Json::encode(object)));

    LogCapture log(QStringLiteral("kelvane.stores"));
    auto stats = open();
    EXPECT_EQ(stats->days().size(), 89);
    // The oldest of the 89 days: 2025-03-30 less 88 days.
    EXPECT_EQ(stats->days().value(QStringLiteral("2025-01-01")).scanned, 1);
    EXPECT_FALSE(stats->days().contains(QStringLiteral("2025-03-31")));
    EXPECT_EQ(log.warnings().count(QLatin1String("could not be decoded")), 2) << log.warnings().toStdString();

    // Today starts from nothing; the other days are written back with it.
    stats->recordScan();
    stats->flush();
    const auto reread = open();
    EXPECT_EQ(reread->days().size(), 90);
    EXPECT_EQ(reread->days().value(QStringLiteral("2025-03-31")).scanned, 1);
    // Thirty good days of March before today, plus today's new scan. The unreadable record's 5
    // scans are not added.
    EXPECT_EQ(reread->monthTotals().scanned, 31);
}

TEST_F(StatsTest, AssigningEqualDaysDoesNotNotify)
{
    auto stats = open();
    stats->recordScan();
    QSignalSpy spy(stats.get(), &Stats::daysChanged);
    stats->setDays(stats->days());
    EXPECT_EQ(spy.count(), 0);
    stats->setDays({});
    EXPECT_EQ(spy.count(), 1);
}
