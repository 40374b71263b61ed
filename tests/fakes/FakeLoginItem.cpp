#include "fakes/FakeLoginItem.h"

bool FakeLoginItem::registerItem(QString* error)
{
    ++m_registerCount;
    if (m_failing) {
        if (error)
            *error = QStringLiteral("registration refused");
        return false;
    }
    m_enabled = true;
    return true;
}

bool FakeLoginItem::unregisterItem(QString* error)
{
    ++m_unregisterCount;
    if (m_failing) {
        if (error)
            *error = QStringLiteral("removal refused");
        return false;
    }
    m_enabled = false;
    return true;
}
