#pragma once

// A short message in a capsule floating over an image, centred at the top or the bottom edge of
// its parent: the Preview window's banner over the original and its notices. It takes no clicks
// (the image under it can still be dragged) and comes and goes with a spring, fading while it
// slides in from its edge. The text is read by screen readers as it stands.

#include <QColor>
#include <QString>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class SpringAnimation;

class CapsuleLabel : public QWidget
{
    Q_OBJECT

public:
    enum class Edge {
        top,
        bottom,
    };

    // `margin`: the distance from the edge; `response`: the spring's response in seconds.
    CapsuleLabel(Edge edge, int margin, double response, QWidget* parent);

    void setText(const QString& text);
    QString text() const;
    void setSymbol(const QString& symbolName);
    // Text and symbol in this colour; the palette's window text when invalid.
    void setForeground(const QColor& color);
    // The symbol in its own colour; the foreground when invalid.
    void setSymbolColor(const QColor& color);
    void setTextFont(const QFont& font);
    void setPadding(int horizontal, int vertical);

    // Shows or hides it with the spring (at once while the parent is hidden).
    void setShownAnimated(bool shown);
    // Whether it is shown or on its way in.
    bool isShownOrShowing() const { return m_wanted; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void place();
    void updateColors();

    Edge m_edge;
    int m_margin;
    QColor m_foreground;
    QColor m_symbolColor;
    QString m_symbol;
    QLabel* m_icon;
    QLabel* m_label;
    QGraphicsOpacityEffect* m_opacity;
    SpringAnimation* m_spring;
    // 0 hidden at its edge, 1 in place.
    double m_progress = 0.0;
    bool m_wanted = false;
};
