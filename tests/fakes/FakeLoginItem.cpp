#include "fakes/FakeLoginItem.h"

bool FakeLoginItem::registerItem(QString* error)
{
    ++m_registerCalls;
    if (m_fails) {
        if (error)
            *error = QStringLiteral("registration refused");
        return false;
    }
    m_enabled = true;
    return true;
}

bool FakeLoginItem::unregisterItem(QString* error)
{
    ++m_unregisterCalls;
    if (m_fails) {
        if (error)
            *error = QStringLiteral("removal refused");
        return false;
    }
    m_enabled = false;
    return true;
}
