#pragma once

// The engine's collaborators, for the application entry and the tests that build an engine over
// fakes. Windows never need this header: they get a made engine and call it through
// engine/ShieldEngine.h, which names none of the desktop services.

#include "platform/Clipboard.h"
#include "platform/FileEventSource.h"
#include "platform/FileManager.h"
#include "platform/LoginItem.h"
#include "platform/NotificationServer.h"
#include "platform/ScreenshotService.h"
#include "platform/UpdateFeed.h"

#include <QString>

#include <functional>
#include <memory>

class Clock;
class QImage;
class TextRecognizer;

// A field left empty takes the desktop's own: the settings file and the Journal folder of the XDG
// folders, the Tesseract recognizer, the system clock, inotify, the Qt clipboard, the session bus's
// notification server, the desktop's screenshot tool, the XDG autostart entry, the HTTPS update
// feed, the session's file manager and the image codec's encoders. Tests fill in temporary folders
// and fakes.
struct EngineDependencies
{
    QString settingsPath;
    QString journalDirectory;
    QString journalExportDirectory;
    // The user's Downloads folder, watched while guardsDownloads is on.
    QString downloadsFolder;
    std::shared_ptr<TextRecognizer> recognizer;
    // Must outlive the engine.
    const Clock* clock = nullptr;
    // Makes the folder watcher's event source when start() creates the watcher.
    std::function<std::unique_ptr<FileEventSource>()> fileEventSource;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<NotificationServer> notificationServer;
    std::shared_ptr<ScreenshotService> screenshotService;
    std::shared_ptr<LoginItem> loginItem;
    std::shared_ptr<UpdateFeed> updateFeed;
    std::shared_ptr<FileManager> fileManager;
    // Writes a clean screenshot in the format its file name gives, empty where that format cannot
    // be written; runs on the redaction pool. Left empty: ImageCodec::encodeForFileName, which
    // writes HEIC only where libheif has an HEVC encoder.
    std::function<QByteArray(const QImage& image, const QString& fileName)> screenshotEncoder;
};
