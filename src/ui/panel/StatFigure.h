#pragma once

// One of the month's figures in the tray panel: a large number in the user's locale over a short
// label; the emphasised one in the accent colour. A new value counts to itself on the panel's spring.

#include <QWidget>

class SpringAnimation;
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
    // The number drawn now, on its way to `value` while the figure counts.
    qint64 shownValue() const { return m_shown; }
    ToneLabel* labelLabel() const { return m_label; }

    // Wide enough for the whole label where the row allows it: the figures share the row, but a
    // long label (German) takes room from a short one instead of being cut.
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showNumber(qint64 value);

    qint64 m_value = -1;
    qint64 m_shown = -1;
    SpringAnimation* m_count;
    ToneLabel* m_number;
    ToneLabel* m_label;
};
