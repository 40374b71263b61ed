#pragma once

#include "platform/ScreenshotService.h"

#include <QString>

// The screenshot folder as the desktop's tools save it. On KDE, Spectacle's "spectaclerc" decides
// when it names an existing folder; then Flameshot's "flameshot.ini" when its save path is an
// existing folder; otherwise the Pictures folder of the XDG user directories plus "Screenshots",
// where GNOME saves (the folder may not exist before the first screenshot). No Linux desktop has
// a floating thumbnail, so that switch reads as off and setting it changes nothing.
class DesktopScreenshotService final : public ScreenshotService
{
public:
    // Reads HOME, XDG_CONFIG_HOME and XDG_CURRENT_DESKTOP of the process.
    DesktopScreenshotService();
    // For tests: an explicit home folder, configuration folder and desktop list (as in
    // XDG_CURRENT_DESKTOP, colon-separated).
    DesktopScreenshotService(QString home, QString configHome, QString currentDesktop);

    QUrl screenshotFolder() const override;
    bool hasFloatingThumbnail() const override { return false; }
    bool showsFloatingThumbnail() const override { return false; }
    QFuture<void> setShowsFloatingThumbnail(bool show) override;

    // The Pictures folder from "user-dirs.dirs", or ~/Pictures.
    QString picturesFolder() const;

private:
    QString spectacleFolder() const;
    QString flameshotFolder() const;
    QString expandHome(const QString& path) const;

    QString m_home;
    QString m_configHome;
    QStringList m_desktops;
};
