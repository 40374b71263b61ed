#pragma once

// The tray panel's background: a rounded, slightly translucent sheet in the window colour with a
// hairline edge, drawn behind the panel's content. The panel's window must let its corners through
// (Qt::WA_TranslucentBackground) for the rounding to show; without a compositor the corners are
// simply filled.

#include <QWidget>

class PanelBackground : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal cornerRadius = 10.0;
    static constexpr qreal opacity = 0.96;

    explicit PanelBackground(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
