#pragma once

// The engine's copies of the desktop's own settings (the screenshot tool's save folder and
// floating thumbnail, the login item), the two switches the user can change through it, and the
// protection level and open capture paths derived from them and the guard preferences. Each copy
// notifies only when its value changed.

#include "engine/ProtectionLevel.h"

#include <QFuture>
#include <QObject>
#include <QUrl>

#include <memory>

class LoginItem;
class ScreenshotService;
struct EngineCore;

class SystemState final : public QObject
{
    Q_OBJECT
public:
    // Reads the screenshot tool's folder and thumbnail switch and the login item.
    SystemState(EngineCore& core, std::shared_ptr<ScreenshotService> screenshotService,
                std::shared_ptr<LoginItem> loginItem, QObject* parent = nullptr);
    ~SystemState() override;

    // Always off where the tool has no floating thumbnail (hasFloatingThumbnail() false), which is
    // every Linux desktop today.
    bool showsFloatingThumbnail() const { return m_showsFloatingThumbnail; }
    bool hasFloatingThumbnail() const;
    QUrl screenshotFolder() const { return m_screenshotFolder; }
    bool launchesAtLogin() const { return m_launchesAtLogin; }

    // Reads the thumbnail switch, the login item and the screenshot folder again. Returns whether
    // the folder moved, so that the engine watches the new one.
    bool refresh();
    // Shows the new value at once, switches the screenshot tool and reads back what holds.
    QFuture<void> setShowsFloatingThumbnail(bool show);
    // Registers or removes the login item; beepRequested on failure. The copy then shows what
    // really holds.
    void setLaunchesAtLogin(bool enable);

    ProtectionLevel protectionLevel() const;
    int openCapturePathCount() const;
    // Whether clipboard copies reach the guard at all in this session.
    bool canWatchClipboard() const;

Q_SIGNALS:
    void showsFloatingThumbnailChanged();
    void screenshotFolderChanged();
    void launchesAtLoginChanged();
    // Of the protection level and the open capture paths alike.
    void protectionLevelChanged();
    void beepRequested();

private:
    void setShowsFloatingThumbnailValue(bool shows);
    void setScreenshotFolderValue(const QUrl& folder);
    void setLaunchesAtLoginValue(bool enabled);

    EngineCore& m_core;
    std::shared_ptr<ScreenshotService> m_screenshotService;
    std::shared_ptr<LoginItem> m_loginItem;
    bool m_showsFloatingThumbnail = false;
    QUrl m_screenshotFolder;
    bool m_launchesAtLogin = false;
};
