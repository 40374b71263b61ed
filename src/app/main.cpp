// Kelvane's entry point: everything it starts lives in the app library.

#include "app/KelvaneApp.h"
#include "platform/QtClipboard.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // In a Wayland session with XWayland, run on X so that other applications' copies reach the
    // clipboard guard.
    QtClipboard::preferWatchablePlatform();
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    QApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("com.quenby.Kelvane"));
    QApplication app(argc, argv);
    // Kelvane guards with no window open; closing the last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    KelvaneApp kelvane;
    if (!kelvane.init())
        return 0;
    return app.exec();
}
