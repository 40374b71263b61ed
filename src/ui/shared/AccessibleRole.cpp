#include "ui/shared/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QString>
#include <QWidget>

namespace {

QHash<QString, QAccessible::Role>& roles()
{
    static QHash<QString, QAccessible::Role> assigned;
    return assigned;
}

// Qt asks with each class name from the object's own up through its bases, so a class named here
// is found for its subclasses too.
QAccessibleInterface* roleAccessible(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const auto found = roles().constFind(className);
    if (found == roles().cend())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), *found);
}

} // namespace

void AccessibleRole::assign(const QMetaObject& widgetClass, QAccessible::Role role)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&roleAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    roles().insert(QString::fromLatin1(widgetClass.className()), role);
}
