#include "stores/RedactionState.h"

#include <QCoreApplication>

QString title(RedactionState state)
{
    switch (state) {
    case RedactionState::full:
        return QCoreApplication::translate("RedactionState", "Redacted");
    case RedactionState::partial:
        return QCoreApplication::translate("RedactionState", "Partly redacted");
    case RedactionState::none:
        return QCoreApplication::translate("RedactionState", "Original");
    }
    return {};
}
