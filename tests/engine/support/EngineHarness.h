#pragma once

// What the engine tests share: a private home with its XDG folders in a temporary folder, the
// fakes of the desktop services, and a real ShieldEngine over them with the real stores.

#include "engine/ShieldEngine.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeFileEventSource.h"
#include "fakes/FakeFileManager.h"
#include "fakes/FakeLoginItem.h"
#include "fakes/FakeNotificationServer.h"
#include "fakes/FakeScreenshotService.h"
#include "fakes/FakeTextRecognizer.h"
#include "fakes/FakeUpdateFeed.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace EngineTest {

class EngineHarness
{
public:
    // Points HOME and the XDG folders into a new temporary folder until the harness goes.
    EngineHarness();
    ~EngineHarness();

    // The dependencies over the folders and fakes below. Files are watched with the real inotify
    // source unless fakeFileEvents is set (then fileEvents() drives them).
    ShieldEngine::Dependencies dependencies(bool fakeFileEvents = false);
    // Makes the engine (replacing an earlier one) and, unless told otherwise, starts it.
    ShieldEngine& makeEngine(ShieldEngine::Dependencies dependencies, bool start = true);
    ShieldEngine& makeEngine() { return makeEngine(dependencies()); }
    ShieldEngine& engine() { return *m_engine; }
    // The fake event source of the engine's watcher, when fake file events were asked for.
    FakeFileEventSource* fileEvents() const { return m_fileEvents; }

    QString root() const { return m_root.path(); }
    QString home() const;
    QString screenshotFolder() const;
    QString downloadsFolder() const;
    QString settingsPath() const;
    QString journalDirectory() const;

    std::shared_ptr<FakeTextRecognizer> recognizer = std::make_shared<FakeTextRecognizer>();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<FakeNotificationServer> notifications = std::make_shared<FakeNotificationServer>();
    std::shared_ptr<FakeScreenshotService> screenshotService = std::make_shared<FakeScreenshotService>();
    std::shared_ptr<FakeLoginItem> loginItem = std::make_shared<FakeLoginItem>();
    std::shared_ptr<FakeUpdateFeed> updateFeed = std::make_shared<FakeUpdateFeed>();
    std::shared_ptr<FakeFileManager> fileManager = std::make_shared<FakeFileManager>();

private:
    QTemporaryDir m_root;
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_savedEnvironment;
    FakeFileEventSource* m_fileEvents = nullptr;
    std::unique_ptr<ShieldEngine> m_engine;
};

// Two lines holding a GitHub token and a Stripe key, placed on an 800 x 200 image.
QList<OCRLine> secretLines();
// Two lines of ordinary text.
QList<OCRLine> harmlessLines();
// A plain picture with a few shapes; the recognizer decides what text it "shows".
QImage screenshot(int width = 800, int height = 200);

QByteArray encode(const QImage& image, const char* format);
// HEIC through libheif's HEVC encoder; nothing when no encoder is available.
std::optional<QByteArray> encodeHeic(const QImage& image);
bool isPng(const QByteArray& bytes);

// Writes the file in one go (created, written, closed), as a screenshot tool does.
void writeFile(const QString& path, const QByteArray& bytes);
std::optional<QByteArray> readFile(const QString& path);

// Runs the event loop until the condition holds; false after the timeout.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
// Runs the event loop for a while, for things that should not happen.
void settle(int ms);

} // namespace EngineTest
