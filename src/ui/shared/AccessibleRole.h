#pragma once

// The role screen readers are told for widgets of ours that Qt would otherwise present as an
// anonymous pane: our windows and the panel are plain top-level widgets (a window with its title),
// the painted images are graphics. One factory serves every class named here.

#include <QAccessible>
#include <QMetaObject>

namespace AccessibleRole {

// Widgets of that class (and of its subclasses not named themselves) are presented in `role`.
// Each widget's constructor may call this; naming a class again changes nothing.
void assign(const QMetaObject& widgetClass, QAccessible::Role role);

} // namespace AccessibleRole
