#pragma once

// What the engine tests share: a private home with its XDG folders in a temporary folder, the
// fakes of the desktop services, a real ShieldEngine over them with the real stores, and the steps
// and readings the tests take on it (catching a screenshot, waiting for a render, reading the
// Journal's files).

#include "engine/EngineDependencies.h"
#include "engine/ShieldEngine.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeFileEventSource.h"
#include "fakes/FakeFileManager.h"
#include "fakes/FakeLoginItem.h"
#include "fakes/FakeNotificationServer.h"
#include "fakes/FakeScreenshotService.h"
#include "fakes/FakeTextRecognizer.h"
#include "fakes/FakeUpdateFeed.h"
#include "stores/DayStats.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

class Journal;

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
    // Makes the engine (replacing an earlier one) and, unless told otherwise, starts it; then,
    // while waitsForJournal is set, waits until its Journal has read index.json.
    ShieldEngine& makeEngine(ShieldEngine::Dependencies dependencies, bool start = true);
    ShieldEngine& makeEngine() { return makeEngine(dependencies()); }
    ShieldEngine& engine() { return *m_engine; }
    // The fake event source of the engine's watcher, when fake file events were asked for.
    FakeFileEventSource* fileEvents() const { return m_fileEvents; }

    // Changes the Journal behind the engine's back, as a hand-edited index.json would: the engine
    // is closed, `edit` runs on a Journal of its own over the same folder and is saved, and the
    // engine is made again as it was. Entries of an engine are otherwise changed only through its
    // calls.
    void editJournalOffline(const std::function<void(Journal&)>& edit);
    // Puts a regular file where the Journal folder is, so that no entry can be stored, whoever runs
    // the test (permissions do not stop root).
    void blockJournalFolder();

    QString root() const { return m_root.path(); }
    QString home() const;
    QString screenshotFolder() const;
    QString downloadsFolder() const;
    QString settingsPath() const;
    QString journalDirectory() const;
    // A file of that name in the screenshot folder.
    QString shot(const QString& name) const;

    // Steps on the engine, each waiting until it has come back.
    // Writes a screenshot into the watched folder and waits for its catch; the newest entry.
    JournalEntry catchFile(const QString& name, const QByteArray& bytes);
    // Copies an image to the (fake) clipboard and waits for its catch; the newest entry.
    JournalEntry catchClipboard(int width = 640);
    ImportResult importImages(const QStringList& paths);
    // The test shot's answer as the engine gave it.
    std::optional<TestShotResult> runTestShot(const QImage& image);
    // A test shot of screenshot(); its entry, or an empty one when none was recorded.
    JournalEntry testShot();
    std::optional<JournalEntry> rescan(const JournalEntry& entry);

    // Readings of the engine's Journal and statistics.
    // The Journal's entry with the id, or an empty one.
    JournalEntry stored(const JournalEntry& entry);
    qint64 revision(const JournalEntry& entry);
    // Waits until the entry has that revision and no render job is current.
    bool waitForRevision(const JournalEntry& entry, qint64 value);
    // Lets every render job, superseded ones too, run out and hand back.
    void finishRenders();
    QByteArray journalFile(const QUuid& id, const QString& name);
    QByteArray cleanImage(const JournalEntry& entry);
    QByteArray originalImage(const JournalEntry& entry);
    // The colour of the clean image at the centre of a finding.
    QColor coverColor(const JournalEntry& entry, const Finding& finding);
    // Whether the finding is covered in the entry's clean image: none of what its whole box shows in
    // the original is left (support/CoverCheck.h); the failure says where it shows.
    ::testing::AssertionResult isCovered(const JournalEntry& entry, const Finding& finding);
    DayStats today();
    // The bytes of that type on the fake clipboard, or none.
    QByteArray clipboardData(const QString& type) const;

    bool waitsForJournal = true;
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
    // What the engine was last made with, to make it again.
    std::optional<ShieldEngine::Dependencies> m_dependencies;
    bool m_started = false;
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
// What the bytes are by their content: "png", "jpeg", "tiff", "heic", or empty.
QByteArray imageFormat(const QByteArray& bytes);
// The extension's format that a file of that name must hold, in imageFormat's words.
QByteArray formatOfName(const QString& fileName);
// Whether both decode to the same picture: of the same size, and differing by at most `tolerance`
// per channel on average (lossy formats need some; a cover over a finding differs by far more).
bool samePicture(const QByteArray& a, const QByteArray& b, int tolerance = 0);

// Writes the file in one go (created, written, closed), as a screenshot tool does.
void writeFile(const QString& path, const QByteArray& bytes);
std::optional<QByteArray> readFile(const QString& path);

// Runs the event loop until the condition holds; false after the timeout.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
// Runs the event loop for a while, for things that should not happen; settle(0) is one turn.
void settle(int ms);

} // namespace EngineTest
