#include "ui/panel/WeekBars.h"

#include "ui/panel/PanelDates.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/theme/SystemColors.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr qreal quietBarOpacity = 0.25;
constexpr qreal busyBarOpacity = 0.6;

QString count(qint64 value)
{
    return QLocale().toString(value);
}

} // namespace

WeekBars::WeekBars(QWidget* parent) : QWidget(parent), m_spring(new SpringAnimation(this))
{
    connect(m_spring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toReal();
        update();
    });
    setFixedSize(chartWidth, chartHeight);
    setAccessibleName(tr("Last 7 days"));
}

void WeekBars::setDays(const Days& days, const QDate& today)
{
    // The bars grow or shrink from where they stand now; a day new to the chart starts where it ends.
    const bool changes = days != m_days;
    if (changes && !m_days.isEmpty()) {
        const QList<qreal> shown = shownBarHeights();
        m_fromHeights.clear();
        for (qsizetype i = 0; i < m_days.size(); ++i)
            m_fromHeights.insert(m_days[i].first, shown[i]);
    }
    m_days = days;
    m_today = today;
    QStringList lines;
    for (const auto& [date, stats] : days)
        lines << dayToolTip(date, stats);
    // A screen reader cannot hover over the bars; it reads the days from here.
    setAccessibleDescription(lines.join(u'\n'));
    if (!isVisible()) {
        m_spring->stop();
        m_fromHeights.clear();
        m_progress = 1.0;
    } else if (changes && !m_fromHeights.isEmpty()) {
        m_progress = 0.0;
        m_spring->setStartValue(0.0);
        m_spring->setEndValue(0.0);
        m_spring->animateTo(1.0);
    }
    update();
}

QList<qreal> WeekBars::shownBarHeights() const
{
    const qint64 top = scale(m_days);
    QList<qreal> heights;
    for (const auto& [date, stats] : m_days) {
        const qreal target = std::min(barRoom, barHeight(stats.secrets, top));
        const qreal from = m_fromHeights.value(date, target);
        // The spring overshoots a little; a bar never leaves its room or drops below the shortest.
        heights << std::clamp(from + (target - from) * m_progress, shortestBar, barRoom);
    }
    return heights;
}

qint64 WeekBars::scale(const Days& days)
{
    qint64 largest = 1;
    for (const auto& day : days)
        largest = std::max(largest, day.second.secrets);
    return largest;
}

qreal WeekBars::barHeight(qint64 secrets, qint64 scale)
{
    return std::max(shortestBar, double(secrets) * barRoom / double(std::max<qint64>(1, scale)));
}

QString WeekBars::dayToolTip(const QDateTime& date, const DayStats& stats)
{
    const QString day = PanelDates::shortDay(date);
    if (stats.scanned < 1)
        return tr("%1: nothing checked").arg(day);
    const QString secrets = stats.secrets == 1 ? tr("1 secret") : tr("%1 secrets").arg(count(stats.secrets));
    const QString screenshots =
        stats.caught == 1 ? tr("1 screenshot") : tr("%1 screenshots").arg(count(stats.caught));
    const QString images =
        stats.scanned == 1 ? tr("1 image checked") : tr("%1 images checked").arg(count(stats.scanned));
    return tr("%1: %2 blacked out in %3, %4").arg(day, secrets, screenshots, images);
}

QList<QRectF> WeekBars::columnRects() const
{
    QList<QRectF> rects;
    const int n = int(m_days.size());
    if (n == 0)
        return rects;
    const qreal columnWidth = (width() - columnSpacing * (n - 1)) / qreal(n);
    for (int i = 0; i < n; ++i)
        rects << QRectF(i * (columnWidth + columnSpacing), 0, columnWidth, height());
    return rects;
}

QSize WeekBars::sizeHint() const
{
    return {chartWidth, chartHeight};
}

void WeekBars::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<qreal> heights = shownBarHeights();
    const QList<QRectF> columns = columnRects();
    QFont letterFont = font();
    letterFont.setPixelSize(letterPixelSize);
    QFont todayFont = letterFont;
    todayFont.setWeight(QFont::DemiBold);
    const QLocale locale;

    for (int i = 0; i < columns.size(); ++i) {
        const auto& [date, stats] = m_days[i];
        const QRectF column = columns[i];
        const bool today = date.date() == m_today;

        QColor fill = palette().color(QPalette::Highlight);
        if (!today) {
            fill = palette().color(QPalette::WindowText);
            fill.setAlphaF(float(SystemColors::secondary(palette()).alphaF() *
                                 (stats.secrets != 0 ? busyBarOpacity : quietBarOpacity)));
        }
        const qreal bar = heights[i];
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(column.left(), barRoom - bar, column.width(), bar), cornerRadius,
                                cornerRadius);

        painter.setFont(today ? todayFont : letterFont);
        painter.setPen(today ? palette().color(QPalette::WindowText) : SystemColors::tertiary(palette()));
        const QRectF letterRect(column.left() - columnSpacing / 2.0, barRoom + letterSpacing,
                                column.width() + columnSpacing, height() - barRoom - letterSpacing);
        painter.drawText(letterRect, Qt::AlignHCenter | Qt::AlignTop,
                         locale.standaloneDayName(date.date().dayOfWeek(), QLocale::NarrowFormat));
    }
}

bool WeekBars::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QList<QRectF> columns = columnRects();
        for (int i = 0; i < columns.size(); ++i) {
            // The gaps between the columns belong to the nearer column.
            if (columns[i].adjusted(-columnSpacing / 2.0, 0, columnSpacing / 2.0, 0).contains(help->pos())) {
                QToolTip::showText(help->globalPos(), dayToolTip(m_days[i].first, m_days[i].second), this,
                                   columns[i].toAlignedRect());
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}
