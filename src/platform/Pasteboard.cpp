#include "platform/Pasteboard.h"

#include "platform/QtPasteboard.h"

std::shared_ptr<Pasteboard> Pasteboard::general()
{
    static std::shared_ptr<Pasteboard> pasteboard = std::make_shared<QtPasteboard>();
    return pasteboard;
}
