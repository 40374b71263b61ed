#pragma once

// The tray panel's look back: this month's secrets hidden and screenshots caught, and the secrets
// of each of the last seven days as small bars. Everything comes from the statistics store and
// follows it as it changes.

#include "stores/DayStats.h"

#include <QWidget>

class ShieldEngine;
class StatFigure;
class ToneLabel;
class WeekBars;

class ActivitySummary : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spacing = 12;
    static constexpr int figureSpacing = 14;

    explicit ActivitySummary(ShieldEngine& engine, QWidget* parent = nullptr);

    static QString secretsLabel(qint64 secrets);
    // Fixed text, the same in every language.
    static QString screenshotsLabel(qint64 caught);
    static QString monthToolTip(const DayStats& month);

    ToneLabel* monthLabel() const { return m_month; }
    StatFigure* secretsFigure() const { return m_secrets; }
    StatFigure* caughtFigure() const { return m_caught; }
    WeekBars* weekBars() const { return m_bars; }
    QWidget* figures() const { return m_figures; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    ShieldEngine& m_engine;
    ToneLabel* m_month;
    QWidget* m_figures;
    StatFigure* m_secrets;
    StatFigure* m_caught;
    WeekBars* m_bars;
};
