#pragma once

// The controls with which the user edits a cover style: its kind, colour, corner roundness, padding
// and label, one below the other in a form. Every change of a control emits the whole style at once
// with only the edited field changed; what a changed style means (the default for new catches, or
// one entry's look) is the embedding form's business. Sliders report every movement, unrounded.

#include "detection/covers/RedactionStyle.h"

#include <QWidget>

class QComboBox;
class QFormLayout;
class QPushButton;
class QSlider;
class SegmentedPicker;

class StyleControls : public QWidget
{
    Q_OBJECT

public:
    explicit StyleControls(QWidget* parent = nullptr);

    RedactionStyle style() const { return m_style; }
    // Shows `style` in the controls without emitting styleChanged.
    void setStyle(const RedactionStyle& style);

    // The tooltip of the Style picker and of the colour button for `kind`.
    static QString kindHelp(RedactionKind kind);
    static QString colorHelp(RedactionKind kind);

Q_SIGNALS:
    // The user changed a control; `style` is the whole new style.
    void styleChanged(const RedactionStyle& style);

protected:
    void changeEvent(QEvent* event) override;

private:
    void write(const RedactionStyle& style);
    void showStyle();
    void updateColorSwatch();
    void pickColor();

    RedactionStyle m_style;
    SegmentedPicker* m_kind;
    QPushButton* m_color;
    QSlider* m_corners;
    QSlider* m_padding;
    QComboBox* m_label;
    // Set while the controls are being brought in line with m_style, so that doing so writes nothing.
    bool m_showing = false;
};
