#include "platform/Clipboard.h"

#include "platform/QtClipboard.h"

std::shared_ptr<Clipboard> Clipboard::general()
{
    static std::shared_ptr<Clipboard> clipboard = std::make_shared<QtClipboard>();
    return clipboard;
}
