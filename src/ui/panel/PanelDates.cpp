/*
 * Turns Qt dates into localized text through ICU. Both functions convert the Qt locale, run their
 * ICU calls on one shared status, and convert the result back to a QString. When a step fails they
 * log the ICU error and return Qt's short format instead, so a caller gets text either way.
 */
#include "ui/panel/PanelDates.h"

#include "ui/UiLog.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

namespace {

icu::Locale icuLocale(const QLocale& locale)
{
    // The C locale has no words of its own; ICU's root would give "-1 d". English stands in.
    if (locale.language() == QLocale::C)
        return icu::Locale("en", "US");
    // The Latin-1 bytes are a temporary that lives until this statement ends, long enough for the
    // constructor to read a name such as "de_DE".
    return icu::Locale(locale.name().toLatin1().constData());
}

QString toQString(const icu::UnicodeString& text)
{
    // Both sides store UTF-16, so the buffer is only reinterpreted. QString copies it, and the
    // result outlives the ICU string.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

QString PanelDates::relative(const QDateTime& date, const QDateTime& now, const QLocale& locale)
{
    // Negative for a date before `now`; ICU takes the sign of the offset as past or future.
    const qint64 seconds = now.secsTo(date);
    const qint64 magnitude = std::llabs(seconds);
    struct Unit
    {
        qint64 seconds;
        URelativeDateTimeUnit unit;
    };
    // Ordered from largest to smallest because the loop stops at the first unit that fits. Months
    // count as 30 days and years as 365, so 364 days come out as 12 months.
    static constexpr Unit units[] = {
        {365 * 86400, UDAT_REL_UNIT_YEAR}, {30 * 86400, UDAT_REL_UNIT_MONTH}, {7 * 86400, UDAT_REL_UNIT_WEEK},
        {86400, UDAT_REL_UNIT_DAY},        {3600, UDAT_REL_UNIT_HOUR},        {60, UDAT_REL_UNIT_MINUTE},
    };
    double offset = double(seconds);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Unit& candidate : units) {
        if (magnitude >= candidate.seconds) {
            // The integer division drops the remainder towards zero: 36 hours ago is -129600 /
            // 86400 = -1 day. Elapsed time counts, not the calendar, so 23 hours ago stays in
            // hours even across midnight.
            offset = double(seconds / candidate.seconds);
            unit = candidate.unit;
            break;
        }
    }

    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icuLocale(locale), nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString text;
    if (U_SUCCESS(status))
        formatter.format(offset, unit, text, status);
    if (U_FAILURE(status)) {
        qCWarning(lcUi) << "ICU could not write a relative date:" << u_errorName(status);
        return locale.toString(date, QLocale::ShortFormat);
    }
    return toQString(text);
}

QString PanelDates::shortDay(const QDateTime& date, const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale where = icuLocale(locale);
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(where, status));
    // The skeleton only names the wanted fields; the locale decides their order and punctuation.
    // ICU calls given a failed status do nothing, so the single check further down covers all the
    // steps.
    icu::UnicodeString pattern;
    if (U_SUCCESS(status))
        pattern = generator->getBestPattern(icu::UnicodeString(u"EEEdMMM"), status);
    icu::SimpleDateFormat format(pattern, where, status);
    icu::UnicodeString text;
    if (U_SUCCESS(status)) {
        // The formatter takes ownership of the zone. The day is the one in ICU's default time
        // zone, whatever zone `date` itself carries.
        format.adoptTimeZone(icu::TimeZone::createDefault());
        format.format(UDate(date.toMSecsSinceEpoch()), text);
    }
    if (U_FAILURE(status)) {
        qCWarning(lcUi) << "ICU could not write a day:" << u_errorName(status);
        return locale.toString(date.date(), QLocale::ShortFormat);
    }
    return toQString(text);
}
