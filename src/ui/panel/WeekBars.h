#pragma once

// The tray panel's small chart of the secrets hidden on each of the last seven days: one bar per
// day, oldest on the left, today's in the accent colour, each with the day's narrow weekday letter
// under it and a tooltip that tells the day's counts.

#include "stores/DayStats.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QWidget>

class SpringAnimation;

class WeekBars : public QWidget
{
    Q_OBJECT

public:
    using Days = QList<QPair<QDateTime, DayStats>>;

    static constexpr int chartWidth = 84;
    static constexpr int chartHeight = 40;
    static constexpr int columnSpacing = 4;
    static constexpr int letterSpacing = 3;
    static constexpr qreal barRoom = 26.0;
    static constexpr qreal shortestBar = 2.0;
    static constexpr qreal cornerRadius = 2.0;
    static constexpr int letterPixelSize = 9;

    explicit WeekBars(QWidget* parent = nullptr);

    // The days, oldest first, and the day that counts as today.
    void setDays(const Days& days, const QDate& today);
    const Days& days() const { return m_days; }

    // The largest number of secrets of the days, at least 1.
    static qint64 scale(const Days& days);
    static qreal barHeight(qint64 secrets, qint64 scale);
    static QString dayToolTip(const QDateTime& date, const DayStats& stats);
    // Where the column of each day lies, in this widget.
    QList<QRectF> columnRects() const;

    // The height each bar is drawn at now: on the panel's spring from the last days to these.
    QList<qreal> shownBarHeights() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Days m_days;
    QDate m_today;
    // Each bar's height before the last change, by its day, and how far the spring has come.
    QHash<QDateTime, qreal> m_fromHeights;
    SpringAnimation* m_spring;
    qreal m_progress = 1.0;
};
