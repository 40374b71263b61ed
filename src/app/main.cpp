// Kelvane's entry point: everything it starts lives in the app library.

#include "app/KelvaneApp.h"
#include "platform/QtClipboard.h"
#include "ui/theme/Theme.h"

#include <QApplication>

#include <malloc.h>

int main(int argc, char* argv[])
{
    // First, before Qt starts: every capture passes images of several megabytes through some
    // twenty pool threads. Left to itself, glibc raises its mmap threshold (and with it the trim
    // threshold) to the size of the largest mapped block freed so far, up to 32 MB, so from the
    // first screenshot on such buffers come from per-thread heaps that keep their freed memory
    // resident for good, and a tray application that runs for weeks only grows. A fixed threshold
    // gives every block of 256 KB or more a mapping of its own, returned to the system when freed,
    // and keeps the trim threshold at its default so that the heaps shrink again as well.
    // Redacting a set of screenshots, 256 KB peaked 30% lower and cost about 4% more CPU time in
    // page faults, with no change in time per image to measure; 1 MB cost less but peaked higher,
    // 128 KB cost more for nothing. Capping the number of arenas saved no more memory and cost 8%
    // in lock contention.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // In a Wayland session with XWayland, run on X, where other applications' copies reach
    // QClipboard as far as the compositor lets them (the clipboard guard goes through the
    // compositor's data control instead where it offers one).
    QtClipboard::preferWatchablePlatform();
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    QApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("com.quenby.Kelvane"));
    QApplication app(argc, argv);
    // One look on every desktop, which our light and dark palettes are made for.
    Theme::installStyle();
    // Kelvane guards with no window open; closing the last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    KelvaneApp kelvane;
    if (!kelvane.init())
        return 0;
    return app.exec();
}
