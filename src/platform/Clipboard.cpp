#include "platform/Clipboard.h"

#include "platform/DataControlClipboard.h"
#include "platform/PlatformLog.h"
#include "platform/QtClipboard.h"
#include "platform/WaylandSession.h"

std::shared_ptr<Clipboard> Clipboard::general()
{
    static std::shared_ptr<Clipboard> clipboard = forSession();
    return clipboard;
}

std::shared_ptr<Clipboard> Clipboard::forSession()
{
    switch (WaylandSession::probeClipboardAccess()) {
    case WaylandSession::ClipboardAccess::x11:
        return std::make_shared<QtClipboard>();
    case WaylandSession::ClipboardAccess::dataControl:
        if (std::shared_ptr<Clipboard> clipboard = DataControlClipboard::open())
            return clipboard;
        qCWarning(lcPlatform, "The compositor offers a data-control protocol, but the clipboard could not "
                              "be opened through it");
        break;
    case WaylandSession::ClipboardAccess::unwatchable:
        qCInfo(lcPlatform, "This Wayland session offers no way to watch the clipboard without focus");
        break;
    }
    // Still the way our own copies reach the clipboard, while a window of ours has the focus.
    return std::make_shared<QtClipboard>(QtClipboard::Session::needsFocus);
}
