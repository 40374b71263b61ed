// One screenshot that arrives twice, as GNOME (and Spectacle or Flameshot set to "copy and save")
// hand it over: as a new file in the watched folder and as an image on the clipboard. The real
// engine over real inotify and a real X clipboard under a private Xvfb, into which another process
// copies the picture the way the screenshot tool would.

#include "engine/CaptureRoad.h"
#include "engine/ClipboardGuard.h"
#include "platform/clipboard-peer/ClipboardPeer.h"
#include "stores/Journal.h"
#include "stores/Stats.h"
#include "harness/EngineHarness.h"

#include <QGuiApplication>
#include <QThread>

#include <gtest/gtest.h>

using namespace EngineTest;

namespace {

// The scripted recognizer's lines after a pause, as long as a real recognition may take. The call
// is counted when it starts.
class SlowRecognizer final : public TextRecognizer
{
public:
    SlowRecognizer(std::shared_ptr<FakeTextRecognizer> lines, int delayMs)
        : m_lines(std::move(lines)), m_delayMs(delayMs)
    {
    }

    std::optional<QList<OCRLine>> recognize(const QImage& image, QString* error) override
    {
        std::optional<QList<OCRLine>> lines = m_lines->recognize(image, error);
        QThread::msleep(m_delayMs);
        return lines;
    }

private:
    std::shared_ptr<FakeTextRecognizer> m_lines;
    int m_delayMs;
};

enum class Order { fileFirst, clipboardFirst };

struct SameShotCase
{
    const char* name;
    Order order;
    // Longer than the clipboard's poll, so that the second arrival comes while the first is still
    // being recognized; 0 lets the first one finish before the second comes.
    int recognitionMs;
    // The notification is the first catch's: a clipboard catch finished before its file came
    // announced the clipboard.
    const char* sentence;
};

void PrintTo(const SameShotCase& c, std::ostream* os)
{
    *os << c.name;
}

class SameShotXTest : public ::testing::TestWithParam<SameShotCase>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        harness.recognizer->setLines(secretLines());
        ShieldEngine::Dependencies dependencies = harness.dependencies();
        dependencies.clipboard = Clipboard::general();
        dependencies.clock = &clock;
        dependencies.recognizer =
            std::make_shared<SlowRecognizer>(harness.recognizer, GetParam().recognitionMs);
        harness.makeEngine(std::move(dependencies));
        ASSERT_TRUE(engine().clipboardGuard()->isPolling());
    }

    ShieldEngine& engine() { return harness.engine(); }
    QByteArray clipboardPng() { return engine().clipboardGuard()->clipboard().data(ClipboardGuard::pngType); }

    // The screenshot tool's two steps.
    void saveFile() { writeFile(harness.shot(fileName), png); }
    void copyToClipboard()
    {
        QString error;
        ASSERT_TRUE(peer.copy({{ClipboardGuard::pngType, png}}, &error)) << error.toStdString();
    }
    bool idleWithCatches(int catches)
    {
        return waitFor([&] { return engine().catchCount() == catches && engine().activeScans() == 0; });
    }

    const QString fileName = QStringLiteral("Screenshot from 2026-05-04 10-11-12.png");
    const QByteArray png = encode(screenshot(), "PNG");
    // Declared before the harness, so that it outlives the engine.
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    EngineHarness harness;
    ClipboardPeer peer;
};

// One entry (the file's), one redaction, one notification, counted once; the file and the
// clipboard both end up clean; and Undo from the notification puts the original back on both.
TEST_P(SameShotXTest, OneCatchForBothArrivals)
{
    const SameShotCase& c = GetParam();
    if (c.order == Order::fileFirst) {
        saveFile();
        if (c.recognitionMs > 0)
            ASSERT_TRUE(waitFor([&] { return harness.recognizer->callCount() == 1; }));
        else
            ASSERT_TRUE(idleWithCatches(1));
        copyToClipboard();
    } else {
        copyToClipboard();
        if (c.recognitionMs > 0)
            ASSERT_TRUE(waitFor([&] { return harness.recognizer->callCount() == 1; }));
        else
            ASSERT_TRUE(idleWithCatches(1));
        saveFile();
    }

    const QString path = harness.shot(fileName);
    ASSERT_TRUE(waitFor(
        [&] {
            const QList<JournalEntry>& entries = engine().journal().entries();
            return entries.size() == 1 && entries.first().filePath == path && engine().activeScans() == 0 &&
                   readFile(path) == harness.cleanImage(entries.first()) &&
                   clipboardPng() == harness.cleanImage(entries.first());
        },
        10000));
    // Three polls of the clipboard and the file's settling delay: nothing else comes of it.
    settle(1200);

    ASSERT_EQ(engine().journal().entries().size(), 1);
    const JournalEntry entry = engine().journal().entries().first();
    EXPECT_EQ(entry.source, CaptureSource::file);
    EXPECT_EQ(entry.displayName, fileName);
    EXPECT_EQ(harness.originalImage(entry), png) << "the file's own bytes";
    EXPECT_EQ(harness.recognizer->callCount(), 1) << "one redaction";
    EXPECT_EQ(engine().catchCount(), 1);
    EXPECT_EQ(engine().latestEntryID(), entry.id);
    EXPECT_EQ(harness.today().scanned, 1);
    EXPECT_EQ(harness.today().caught, 1);
    EXPECT_EQ(harness.today().secrets, 2);
    ASSERT_EQ(harness.notifications->posted().size(), 1);
    EXPECT_EQ(harness.notifications->posted().first().body.toStdString(),
              QString(entry.summary() + ". " + c.sentence).toStdString());

    harness.notifications->invokeAction(harness.notifications->lastID(), "restore");
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    EXPECT_EQ(readFile(path), png);
    ASSERT_TRUE(waitFor([&] { return clipboardPng() == png; }));
    settle(800);
    EXPECT_EQ(engine().catchCount(), 1) << "the restored file and clipboard are not caught again";
    EXPECT_EQ(engine().journal().entries().size(), 1);
    EXPECT_EQ(harness.recognizer->callCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, SameShotXTest,
                         ::testing::Values(SameShotCase{"FileFirstWhileRecognizing", Order::fileFirst, 1500,
                                                        "Clean copy is on your clipboard, ready to paste."},
                                           SameShotCase{"ClipboardFirstWhileRecognizing",
                                                        Order::clipboardFirst, 1500,
                                                        "Clean copy is on your clipboard, ready to paste."},
                                           SameShotCase{"FileFirstInstantly", Order::fileFirst, 0,
                                                        "Clean copy is on your clipboard, ready to paste."},
                                           SameShotCase{"ClipboardFirstInstantly", Order::clipboardFirst, 0,
                                                        "Your clipboard now holds the clean copy."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
