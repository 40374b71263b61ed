#pragma once

// What a Wayland session offers for watching the clipboard. A compositor hands the clipboard to a
// client only while it has the keyboard focus, and XWayland's clipboard may keep to the same rule
// (sway's reaches X clients only while an X window is focused), which no client can tell from the
// outside. A tray application has no focus, so the clipboard counts as watchable only where the
// compositor offers a data-control protocol, made for clipboard managers.

#include <QByteArray>
#include <QStringList>

#include <optional>

class WaylandSession
{
public:
    enum class ClipboardAccess {
        // Not a Wayland session: the X clipboard, which tells every client of each new owner.
        x11,
        // A compositor with a data-control protocol and a seat: watched without a window.
        dataControl,
        // A compositor without one: the clipboard cannot be watched without focus.
        unwatchable,
    };

    // The interface names the compositor advertises, or nothing when there is no Wayland session
    // (WAYLAND_DISPLAY unset) or its compositor does not answer. `display` is a socket name or path;
    // empty means WAYLAND_DISPLAY.
    static std::optional<QStringList> globals(const QByteArray& display = {});
    static ClipboardAccess clipboardAccess(const std::optional<QStringList>& globals);
    // globals() and clipboardAccess() in one.
    static ClipboardAccess probeClipboardAccess();
};
