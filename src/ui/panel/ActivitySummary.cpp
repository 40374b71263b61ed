#include "ui/panel/ActivitySummary.h"

#include "core/Clock.h"
#include "engine/ShieldEngine.h"
#include "stores/Stats.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/StatFigure.h"
#include "ui/panel/ToneLabel.h"
#include "ui/panel/WeekBars.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int shownDays = 7;

} // namespace

ActivitySummary::ActivitySummary(ShieldEngine& engine, QWidget* parent) : QWidget(parent), m_engine(engine)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);

    auto* heading = new QHBoxLayout;
    m_month = new ToneLabel(ToneLabel::Tone::secondary, this);
    m_month->setFont(PanelFonts::captionHeading(font()));
    heading->addWidget(m_month, 0, Qt::AlignBaseline);
    heading->addStretch(1);
    auto* lastDays = new ToneLabel(tr("Last 7 days"), ToneLabel::Tone::tertiary, this);
    lastDays->setFont(PanelFonts::caption(font()));
    heading->addWidget(lastDays, 0, Qt::AlignBaseline);
    column->addLayout(heading);

    auto* row = new QHBoxLayout;
    row->setSpacing(figureSpacing);
    m_figures = new QWidget(this);
    auto* figures = new QHBoxLayout(m_figures);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->setSpacing(0);
    m_secrets = new StatFigure(true, m_figures);
    m_caught = new StatFigure(false, m_figures);
    figures->addWidget(m_secrets, 1, Qt::AlignTop);
    figures->addWidget(m_caught, 1, Qt::AlignTop);
    row->addWidget(m_figures, 1, Qt::AlignBottom);
    m_bars = new WeekBars(this);
    row->addWidget(m_bars, 0, Qt::AlignBottom);
    column->addLayout(row);

    connect(&m_engine.stats(), &Stats::daysChanged, this, &ActivitySummary::refresh);
    refresh();
}

QString ActivitySummary::secretsLabel(qint64 secrets)
{
    return secrets == 1 ? tr("secret hidden") : tr("secrets hidden");
}

QString ActivitySummary::screenshotsLabel(qint64 caught)
{
    return caught == 1 ? tr("screenshot") : tr("screenshots");
}

QString ActivitySummary::monthToolTip(const DayStats& month)
{
    const QLocale locale;
    return tr("%1 secrets blacked out in %2 screenshots this month. %3 images checked in total.")
        .arg(locale.toString(month.secrets), locale.toString(month.caught), locale.toString(month.scanned));
}

void ActivitySummary::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The month and which day is today are read when shown: a panel opened after midnight says so.
    refresh();
}

void ActivitySummary::refresh()
{
    const Stats& stats = m_engine.stats();
    const QDateTime now = m_engine.clock().now().toLocalTime();
    m_month->setText(QLocale().standaloneMonthName(now.date().month(), QLocale::LongFormat).toUpper());
    m_month->setAccessibleName(QLocale().standaloneMonthName(now.date().month(), QLocale::LongFormat));

    const DayStats month = stats.monthTotals();
    m_secrets->setValue(month.secrets);
    m_secrets->setLabel(secretsLabel(month.secrets));
    m_caught->setValue(month.caught);
    m_caught->setLabel(screenshotsLabel(month.caught));
    m_figures->setToolTip(monthToolTip(month));

    m_bars->setDays(stats.lastDays(shownDays), now.date());
}
