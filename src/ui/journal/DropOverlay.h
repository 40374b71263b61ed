#pragma once

// What covers the Journal's list while files that can be imported are dragged over it: a dashed,
// accent-tinted panel 12 px inside the list with the invitation to drop. It takes no clicks, so
// the drop itself reaches the window underneath.

#include <QWidget>

class QLabel;

class DropOverlay : public QWidget
{
    Q_OBJECT

public:
    static constexpr int margin = 12;
    static constexpr qreal cornerRadius = 14.0;
    static constexpr qreal borderWidth = 2.0;
    static constexpr int symbolSize = 34;
    static constexpr int spacing = 8;

    explicit DropOverlay(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateLook();

    QLabel* m_symbol;
    QLabel* m_title;
    QLabel* m_message;
};
