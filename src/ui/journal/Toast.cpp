#include "ui/journal/Toast.h"

Toast Toast::make(const QString& message, Tone tone)
{
    return {QUuid::createUuid(), message, tone};
}
