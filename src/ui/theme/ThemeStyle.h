#pragma once

// The application's style: Fusion, which our light and dark palettes are made for, with the few
// controls Fusion draws too faintly or too tightly drawn here instead. Fusion edges an unchecked
// check box or radio button in a shade of the window colour, which all but disappears on a dark
// window; here they get an edge that reads on either palette and the accent colour when on. Push
// buttons get room around their text, so a label never touches its frame.

#include <QProxyStyle>

class ThemeStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The room between a push button's text and its frame, on each side.
    static constexpr int buttonTextMargin = 8;

    ThemeStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;

private:
    void drawCheckBox(const QStyleOption& option, QPainter& painter) const;
    void drawRadioButton(const QStyleOption& option, QPainter& painter) const;
};
