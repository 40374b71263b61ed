#pragma once

// The desktop clipboard through QClipboard. X11 keeps no change count, so this one counts
// QClipboard::dataChanged, which Qt emits for our own writes at once and for other clients' writes
// when the X server reports a new selection owner (XFixes). Under Wayland that signal only comes
// while one of our windows has the keyboard focus, which is why such a session counts as not
// watchable; running through XWayland avoids it.

#include "platform/Clipboard.h"

#include <QObject>

class QtClipboard final : public QObject, public Clipboard
{
    Q_OBJECT
public:
    explicit QtClipboard(QObject* parent = nullptr);

    qint64 changeCount() override;
    QStringList types() override;
    QByteArray data(const QString& type) override;
    bool write(const Items& items) override;
    bool canWatch() const override;

    // Call before the QGuiApplication is made: in a Wayland session that also runs an X server
    // (XWayland), use it, so that other applications' copies can be seen; Wayland stays the
    // fallback. Does nothing when the platform has been chosen already.
    static void preferWatchablePlatform();

private:
    qint64 m_changeCount = 0;
};
