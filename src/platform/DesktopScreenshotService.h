#pragma once

#include "platform/ScreenshotService.h"

#include <QString>
#include <QStringList>

#include <functional>

// The screenshot folder as the desktop's tools save it. Only the tool in use counts, so that a
// configuration left behind by a tool tried once does not move the watched folder: on KDE,
// Spectacle's "spectaclerc" decides when it names an existing folder; then Flameshot's
// "flameshot.ini", when its save path is an existing folder and Flameshot is in use (it starts at
// login, or it runs now); otherwise the Pictures folder of the XDG user directories plus
// "Screenshots", where GNOME saves (the folder may not exist before the first screenshot). No
// Linux desktop has a floating thumbnail, so that switch reads as off and setting it changes
// nothing.
class DesktopScreenshotService final : public ScreenshotService
{
public:
    struct Environment
    {
        QString home;
        // Empty: home + "/.config".
        QString configHome;
        // The system configuration folders, as in XDG_CONFIG_DIRS, most important first.
        QStringList configDirs;
        // As in XDG_CURRENT_DESKTOP, colon-separated.
        QString currentDesktop;
        // Whether a process of this user with this name runs now; empty: read from /proc.
        std::function<bool(const QString& name)> isRunning;
    };

    // HOME, XDG_CONFIG_HOME, XDG_CONFIG_DIRS and XDG_CURRENT_DESKTOP of the process.
    DesktopScreenshotService();
    explicit DesktopScreenshotService(Environment environment);

    QUrl screenshotFolder() const override;
    bool hasFloatingThumbnail() const override { return false; }
    bool showsFloatingThumbnail() const override { return false; }
    QFuture<void> setShowsFloatingThumbnail(bool show) override;

    // The Pictures folder from "user-dirs.dirs", or ~/Pictures.
    QString picturesFolder() const;

    // Whether a process of the current user runs under this name, as /proc/<pid>/comm has it (the
    // kernel keeps the first 15 characters).
    static bool isRunningProcess(const QString& name);

private:
    QString spectacleFolder() const;
    QString flameshotFolder() const;
    bool flameshotInUse() const;
    QString expandHome(const QString& path) const;

    QString m_home;
    QString m_configHome;
    QStringList m_configDirs;
    QStringList m_desktops;
    std::function<bool(const QString& name)> m_isRunning;
};
