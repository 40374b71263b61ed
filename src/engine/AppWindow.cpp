#include "engine/AppWindow.h"

const QList<AppWindow>& allAppWindows()
{
    static const QList<AppWindow> all{AppWindow::journal, AppWindow::settings, AppWindow::setup,
                                      AppWindow::viewer};
    return all;
}

QString rawValue(AppWindow window)
{
    switch (window) {
    case AppWindow::journal:
        return QStringLiteral("journal");
    case AppWindow::settings:
        return QStringLiteral("settings");
    case AppWindow::setup:
        return QStringLiteral("setup");
    case AppWindow::viewer:
        return QStringLiteral("viewer");
    }
    return {};
}

std::optional<AppWindow> appWindowFromRawValue(const QString& raw)
{
    for (AppWindow window : allAppWindows()) {
        if (rawValue(window) == raw)
            return window;
    }
    return std::nullopt;
}
