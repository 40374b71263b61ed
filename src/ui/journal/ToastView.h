#pragma once

// One toast as it shows: the tone's icon (a small spinner for work under way) and the message, at
// most two lines, in a capsule. It takes no clicks, so it never blocks what lies under it.

#include "ui/journal/Toast.h"

#include <QWidget>

class QLabel;
class ToastSpinner;

class ToastView : public QWidget
{
    Q_OBJECT

public:
    // Padding inside the capsule and the gap between icon and message.
    static constexpr int horizontalPadding = 14;
    static constexpr int verticalPadding = 9;
    static constexpr int spacing = 8;
    static constexpr int iconSize = 16;
    // The widest a message line gets before it wraps.
    static constexpr int maximumMessageWidth = 440;

    explicit ToastView(const Toast& toast, QWidget* parent = nullptr);

    const Toast& toast() const { return m_toast; }
    // The message as drawn: at most two lines, the second cut short when the text is longer.
    QString shownText() const;

    // The symbol and its colour for each tone but progress; progress draws a spinner.
    static QString symbolName(Toast::Tone tone);
    static QColor toneColor(Toast::Tone tone, const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateLook();

    Toast m_toast;
    QLabel* m_icon = nullptr;
    ToastSpinner* m_spinner = nullptr;
    QLabel* m_message;
};
