#include "harness/WindowChecks.h"

#include "ui/theme/ThemeStyle.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Qt's own spacing between a button's symbol and its text.
constexpr int symbolSpacing = 4;

std::string nameOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control);
        button && !button->text().isEmpty())
        return button->text().toStdString();
    if (!control.accessibleName().isEmpty())
        return control.accessibleName().toStdString();
    return control.metaObject()->className();
}

// Whether a scroll area between the control and the window lets the user reach what is beyond
// the window's right edge.
bool scrollsSideways(const QWidget& control, const QWidget& window)
{
    for (const QWidget* parent = control.parentWidget(); parent && parent != &window;
         parent = parent->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent))
            return area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    }
    return false;
}

} // namespace

void UiTest::expectTextButtonsFit(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // A flat button has no frame to come near (the panel's footer draws only the symbol).
        if (!button->isVisibleTo(&window) || button->text().isEmpty() || button->isFlat())
            continue;
        QString text = button->text();
        text.remove(u'&');
        int label = button->fontMetrics().horizontalAdvance(text);
        if (!button->icon().isNull())
            label += button->iconSize().width() + symbolSpacing;
        EXPECT_GE((button->width() - label) / 2, ThemeStyle::buttonTextMargin)
            << "the text of \"" << nameOf(*button) << "\" comes too near its frame: " << label << " of "
            << button->width();
    }
}

void UiTest::expectControlsInside(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QLineEdit*>(widget))
            controls.append(widget);
    }
    for (QWidget* control : std::as_const(controls)) {
        if (!control->isVisibleTo(&window) || scrollsSideways(*control, window))
            continue;
        // Part of a combo box or a spin box: its owner is checked instead.
        if (qobject_cast<QLineEdit*>(control) && qobject_cast<QComboBox*>(control->parentWidget()))
            continue;
        const QRect placed(control->mapTo(&window, QPoint()), control->size());
        EXPECT_GE(placed.left(), 0) << "\"" << nameOf(*control) << "\" is cut off at the left";
        EXPECT_LE(placed.right(), window.width() - 1)
            << "\"" << nameOf(*control) << "\" is cut off at the right: " << placed.right() << " in "
            << window.width();
    }
}
