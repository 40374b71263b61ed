#pragma once

// Dates as the panel writes them, in the user's locale through ICU: how long ago a catch was, in
// words where the language has a word for it ("yesterday"), and a day with its short weekday and
// month ("Mon, Mar 3" in English, "Mo., 3. März" in German).

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace PanelDates {

// `date` relative to `now`, in whole units of the largest one that fits (seconds up to years).
QString relative(const QDateTime& date, const QDateTime& now, const QLocale& locale = QLocale());
// The abbreviated weekday, the day of the month and the abbreviated month, in the locale's order.
QString shortDay(const QDateTime& date, const QLocale& locale = QLocale());

} // namespace PanelDates
