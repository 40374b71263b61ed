#pragma once

// A short message in a capsule floating over an image, centred at the top or the bottom edge of
// its parent: the Preview window's banner over the original and its notices. It takes no clicks
// (the image under it can still be dragged) and comes and goes with a spring, fading while it
// slides in from its edge. The text is read by screen readers as it stands.

#include <QColor>
#include <QLabel>
#include <QString>

class SpringAnimation;

// A label, so that screen readers read it as static text with its text as its name.
class CapsuleLabel : public QLabel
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
    void setSymbol(const QString& symbolName);
    // Text and symbol in this colour; the palette's window text when invalid. A colour too faint on
    // the plate is drawn deeper (darker on a light plate, lighter on a dark one) until it reads.
    void setForeground(const QColor& color);
    // The symbol in its own colour; the foreground when invalid.
    void setSymbolColor(const QColor& color);
    void setTextFont(const QFont& font);
    void setPadding(int horizontal, int vertical);

    // Shows or hides it with the spring (at once while the parent is hidden).
    void setShownAnimated(bool shown);
    // Whether it is shown or on its way in.
    bool isShownOrShowing() const { return m_wanted; }
    // 0 away at its edge, 1 in place; the spring overshoots a little on the way.
    double progress() const { return m_progress; }

    // The capsule's plate: opaque, so that the screenshot's own text under it never shows through,
    // in the palette's field colour (white in light, near black in dark).
    QColor plateColor() const;
    // The colour the text is drawn in on that plate.
    QColor textColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void place();

    Edge m_edge;
    int m_margin;
    QColor m_foreground;
    QColor m_symbolColor;
    QString m_symbol;
    QFont m_textFont;
    int m_horizontalPadding = 12;
    int m_verticalPadding = 6;
    SpringAnimation* m_spring;
    // 0 hidden at its edge, 1 in place.
    double m_progress = 0.0;
    bool m_wanted = false;
};
