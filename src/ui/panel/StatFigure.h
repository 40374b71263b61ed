#pragma once

// One of the month's figures in the tray panel: a large number in the user's locale over a short
// label; the emphasised one in the accent colour.

#include <QWidget>

class ToneLabel;

class StatFigure : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spacing = 2;

    explicit StatFigure(bool emphasized, QWidget* parent = nullptr);

    void setValue(qint64 value);
    // Shown as given.
    void setLabel(const QString& label);

    qint64 value() const { return m_value; }
    ToneLabel* labelLabel() const { return m_label; }

    // Wide enough for the whole label where the row allows it: the figures share the row, but a
    // long label (German) takes room from a short one instead of being cut.
    QSize minimumSizeHint() const override;

private:
    qint64 m_value = -1;
    ToneLabel* m_number;
    ToneLabel* m_label;
};
