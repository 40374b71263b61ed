#pragma once

// The desktop clipboard through QClipboard. X11 keeps no change count, so this one counts
// QClipboard::dataChanged, which Qt emits for our own writes at once and for other clients' writes
// when the X server reports a new selection owner (XFixes). Under Wayland that signal only comes
// while one of our windows has the keyboard focus, and through XWayland it may be no better (sway
// passes the Wayland clipboard to X clients only while one of them is focused), so in a Wayland
// session this clipboard counts as not watchable.

#include "platform/Clipboard.h"

#include <QObject>

class QtClipboard final : public Clipboard
{
    Q_OBJECT
public:
    enum class Session {
        // An X session: every client hears of each new owner.
        x11,
        // A Wayland session: other programs' copies reach us only while we have the focus.
        needsFocus,
    };

    explicit QtClipboard(Session session = Session::x11, QObject* parent = nullptr);

    qint64 changeCount() override;
    QStringList types() override;
    QByteArray data(const QString& type) override;
    bool write(const Items& items) override;
    bool canWatch() const override;

    // Call before the QGuiApplication is made: in a Wayland session that also runs an X server
    // (XWayland), use it, so that other applications' copies reach QClipboard whenever the
    // compositor hands them to X clients, not only while one of our windows has the focus; Wayland
    // stays the fallback. Does nothing when the platform has been chosen already. Where the
    // compositor offers data control, the clipboard is watched through that instead, on either.
    static void preferWatchablePlatform();

private:
    Session m_session;
    qint64 m_changeCount = 0;
};
