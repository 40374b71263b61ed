// The clipboard guard in a Wayland session (a headless sway, started by scripts/with-wayland),
// through the compositor's data-control protocol. This process has no window at all (Qt runs
// offscreen), as a tray application after setup has none that is focused: other programs' copies
// (wl-copy, the Wayland clipboard peer) are still seen, and what the guard copies is served to them
// (wl-paste).

#include "engine/ClipboardGuard.h"
#include "platform/DataControlClipboard.h"
#include "platform/clipboard-peer/ClipboardPeer.h"
#include "support/ClipboardImages.h"

#include <QImage>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ClipboardGuardWaylandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
        clipboard = DataControlClipboard::open();
        ASSERT_TRUE(clipboard) << "the compositor offers no data control";
        guard = std::make_unique<ClipboardGuard>([this](const QByteArray& bytes) { caught.append(bytes); },
                                                 clipboard, clock);
    }

    void TearDown() override
    {
        for (const auto& copier : copiers) {
            copier->kill();
            copier->waitForFinished(3000);
        }
    }

    // Starts wl-copy, which takes a selection with `bytes` and serves it until replaced.
    void startWlCopy(const QStringList& options, const QByteArray& bytes)
    {
        auto& copier = copiers.emplace_back(std::make_unique<QProcess>());
        copier->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copier->start(QStringLiteral("wl-copy"), QStringList{"--foreground"} + options);
        ASSERT_TRUE(copier->waitForStarted(5000)) << "wl-copy is missing";
        copier->write(bytes);
        copier->closeWriteChannel();
    }

    // wl-copy takes the clipboard; returns once this process has heard of the change.
    void wlCopy(const QStringList& options, const QByteArray& bytes)
    {
        const qint64 before = clipboard->changeCount();
        startWlCopy(options, bytes);
        ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard->changeCount() != before; }, 10000));
    }

    void peerCopies(const ClipboardPeer::Items& items)
    {
        const qint64 before = clipboard->changeCount();
        QString error;
        ASSERT_TRUE(peer.copy(items, &error)) << error.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard->changeCount() != before; }, 10000));
    }

    // What another program reads from the clipboard under `type`.
    static QByteArray wlPaste(const QStringList& options)
    {
        QProcess paste;
        paste.start(QStringLiteral("wl-paste"), QStringList{"--no-newline"} + options);
        // When the content is ours, this process serves it, so the event loop must run meanwhile.
        if (!QTest::qWaitFor([&] { return paste.state() == QProcess::NotRunning; }, 10000)) {
            ADD_FAILURE() << "wl-paste did not finish reading " << options.join(u' ').toStdString();
            paste.kill();
            paste.waitForFinished();
        }
        return paste.readAllStandardOutput();
    }

    ManualClock clock;
    std::shared_ptr<DataControlClipboard> clipboard;
    std::vector<std::unique_ptr<QProcess>> copiers;
    ClipboardPeer peer{ClipboardPeer::waylandProgram()};
    QList<QByteArray> caught;
    std::unique_ptr<ClipboardGuard> guard;
};

TEST_F(ClipboardGuardWaylandTest, TheSessionIsWatchedThroughDataControlWithNoWindow)
{
    const std::shared_ptr<Clipboard> general = Clipboard::forSession();
    EXPECT_NE(dynamic_cast<DataControlClipboard*>(general.get()), nullptr);
    EXPECT_TRUE(general->canWatch());
    EXPECT_TRUE(guard->canWatch());
}

TEST_F(ClipboardGuardWaylandTest, ImagesCopiedByWlCopyAreSeenOnce)
{
    const struct
    {
        const char* type;
        QByteArray bytes;
    } cases[] = {{"image/png", pngOf(Qt::darkCyan)}, {"image/tiff", QByteArrayLiteral("II*\0 tiff bytes")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        caught.clear();
        wlCopy({"--type", c.type}, c.bytes);
        guard->poll();
        guard->poll();
        EXPECT_EQ(caught, QList<QByteArray>{c.bytes});
    }
}

TEST_F(ClipboardGuardWaylandTest, CopiesMarkedOrOfFilesAreLeftAlone)
{
    const QByteArray png = pngOf(Qt::magenta);
    const struct
    {
        const char* name;
        ClipboardPeer::Items items;
    } cases[] = {
        {"password manager", {{"image/png", png}, {"x-kde-passwordManagerHint", "secret"}}},
        {"concealed", {{"image/png", png}, {"org.nspasteboard.ConcealedType", "1"}}},
        {"file copy", {{"image/png", png}, {"text/uri-list", "file:///tmp/shot.png\r\n"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peerCopies(c.items);
        guard->poll();
        EXPECT_TRUE(caught.isEmpty());
    }
    // The same image without a mark is seen: the peer's copies did reach the guard.
    peerCopies({{"image/png", png}});
    guard->poll();
    EXPECT_EQ(caught, QList<QByteArray>{png});
}

TEST_F(ClipboardGuardWaylandTest, OwnWritesAreNotSeenAgainAndOtherProgramsCanReadThem)
{
    const QByteArray png = pngOf(Qt::yellow);
    ASSERT_TRUE(::written(guard->writeImage(png)));
    guard->poll();
    const qint64 written = clipboard->changeCount();
    const QStringList types = QString::fromUtf8(wlPaste({"--list-types"})).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(types, (QStringList{"image/png", "image/tiff"}));
    EXPECT_EQ(wlPaste({"--type", "image/png"}), png);
    EXPECT_EQ(QImage::fromData(wlPaste({"--type", "image/tiff"}), "TIFF").size(), QSize(40, 30));
    // The compositor announces our own selection back to us; the write waits for that, so the
    // change count it left is the one the guard took as its own. Serving readers is no change.
    EXPECT_EQ(clipboard->changeCount(), written);
    guard->poll();
    EXPECT_TRUE(caught.isEmpty());

    ASSERT_TRUE(::written(guard->writeImage(png, ClipboardGuard::ImageKind::original)));
    EXPECT_EQ(wlPaste({"--type", "x-kde-passwordManagerHint"}), "secret");
    guard->writeText(QStringLiteral("copied text"));
    const qint64 afterText = clipboard->changeCount();
    EXPECT_GT(afterText, written);
    EXPECT_EQ(wlPaste({"--type", "text/plain"}), "copied text");
    EXPECT_EQ(clipboard->changeCount(), afterText);
    guard->poll();
    EXPECT_TRUE(caught.isEmpty());
}

TEST_F(ClipboardGuardWaylandTest, ThePrimarySelectionIsNotTheClipboard)
{
    const qint64 before = clipboard->changeCount();
    startWlCopy({"--primary", "--type", "image/png"}, pngOf(Qt::red));
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            return wlPaste({"--primary", "--list-types"}).startsWith("image/png");
        },
        10000));
    // The compositor tells of selections in the order they were made: by the time the clipboard
    // copy that follows is heard of, the primary selection would have been.
    wlCopy({"--type", "text/plain"}, "some text");
    EXPECT_EQ(clipboard->changeCount(), before + 1);
    EXPECT_TRUE(clipboard->types().contains("text/plain"));
    EXPECT_FALSE(clipboard->types().contains("image/png"));
    guard->poll();
    EXPECT_TRUE(caught.isEmpty());
}

TEST_F(ClipboardGuardWaylandTest, LargeImagesCrossInBothDirectionsIntact)
{
    const QByteArray png = largeNoisyPng();
    ASSERT_GT(png.size(), 4 * 1024 * 1024);
    wlCopy({"--type", "image/png"}, png);
    guard->poll();
    ASSERT_EQ(caught.size(), 1);
    EXPECT_TRUE(caught.at(0) == png);

    ASSERT_TRUE(::written(guard->writeImage(png)));
    EXPECT_TRUE(wlPaste({"--type", "image/png"}) == png);
}

TEST_F(ClipboardGuardWaylandTest, ACopyIsSeenWhenTheCompositorTellsOfItNotAtThePoll)
{
    const QByteArray png = pngOf(Qt::darkMagenta);
    guard->start();
    // The poll timer is held still: only the compositor's news of the new selection can bring the
    // copy in.
    auto* timer = guard->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    timer->stop();
    startWlCopy({"--type", "image/png"}, png);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !caught.isEmpty(); }, 10000));
    EXPECT_EQ(caught, QList<QByteArray>{png});

    // Our own write is told as well, and is not caught.
    ASSERT_TRUE(::written(guard->writeImage(pngOf(Qt::yellow))));
    EXPECT_EQ(wlPaste({"--type", "image/png"}), pngOf(Qt::yellow));
    EXPECT_EQ(caught, QList<QByteArray>{png});
}

} // namespace
