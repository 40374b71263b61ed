#pragma once

// The header of a collapsible section of the Journal inspector: a chevron with the section's title,
// and a control of the owner's at the trailing end. A click anywhere on the row outside that control
// opens or closes the section. The header keeps the open state on behalf of its owner, which shows
// or hides the section's content and stores the state when it changes. The chevron turns with a
// spring, or at once while the desktop asks for reduced motion.

#include <QWidget>

#include <optional>

class QAbstractButton;
class SpringAnimation;

class InspectorSectionHeader : public QWidget
{
    Q_OBJECT

public:
    static constexpr int minimumRowHeight = 24;
    static constexpr int spacing = 8;
    static constexpr double springResponse = 0.25;
    static constexpr double springDampingFraction = 0.85;

    // `title` is shown as given (owners pass a translated text); `trailing` becomes the header's
    // child; it may be null.
    InspectorSectionHeader(const QString& title, QWidget* trailing, bool expanded, QWidget* parent = nullptr);

    QString title() const { return m_title; }
    bool isExpanded() const { return m_expanded; }
    // Sets the open state; `animated` turns the chevron with the spring. Emits expandedChanged when
    // the state changes.
    void setExpanded(bool expanded, bool animated);
    // The header's own toggle (a click on the row or its button): animated unless motion is reduced.
    void toggle();

    QAbstractButton* toggleButton() const { return m_button; }
    QWidget* trailing() const { return m_trailing; }
    // The chevron's turn in degrees as drawn now: 90 open, 0 closed.
    qreal chevronAngle() const { return m_angle; }

    // Shows or hides a section's content; an animated opening fades it in with the header's spring.
    static void reveal(QWidget* content, bool expanded, bool animated);

Q_SIGNALS:
    void expandedChanged(bool expanded, bool animated);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QString m_title;
    bool m_expanded;
    bool m_pressed = false;
    qreal m_angle;
    QAbstractButton* m_button;
    QWidget* m_trailing;
    SpringAnimation* m_spring;
};
