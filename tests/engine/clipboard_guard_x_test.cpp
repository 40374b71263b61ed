// The clipboard guard on a real X server: other processes (xclip, the clipboard peer) copy into
// the clipboard, and the guard sees what a user's copy would give it.

#include "engine/ClipboardGuard.h"
#include "platform/clipboard-peer/ClipboardPeer.h"
#include "support/ClipboardImages.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ClipboardGuardXTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // Let the news of an earlier test's clipboard owner going away arrive first.
        QTest::qWait(200);
        guard = std::make_unique<ClipboardGuard>([this](const QByteArray& bytes) { caught.append(bytes); },
                                                 Clipboard::general(), clock);
    }

    // Another process takes the clipboard; returns once this process has noticed the change.
    void peerCopies(const ClipboardPeer::Items& items)
    {
        const qint64 before = guard->clipboard().changeCount();
        QString error;
        ASSERT_TRUE(peer.copy(items, &error)) << error.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return guard->clipboard().changeCount() != before; }));
    }

    // What another process reads from the clipboard under `target`.
    static QByteArray xclipRead(const QString& target)
    {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-o", "-t", target});
        // Our own process serves the data, so the event loop must run while xclip reads.
        if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000)) {
            ADD_FAILURE() << "xclip did not finish reading " << target.toStdString();
            xclip.kill();
            xclip.waitForFinished();
        }
        return xclip.readAllStandardOutput();
    }

    ManualClock clock;
    ClipboardPeer peer;
    QList<QByteArray> caught;
    std::unique_ptr<ClipboardGuard> guard;
};

TEST_F(ClipboardGuardXTest, TheXClipboardCanBeWatched)
{
    EXPECT_TRUE(guard->canWatch());
}

TEST_F(ClipboardGuardXTest, ImageCopiedByXclipIsSeenOnce)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("copy.png");
    const QByteArray png = pngOf(Qt::darkCyan);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();

    const qint64 before = guard->clipboard().changeCount();
    // xclip forks a child that keeps serving the clipboard until someone else takes it.
    ASSERT_EQ(QProcess::execute("xclip", {"-selection", "clipboard", "-t", "image/png", "-i", path}), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard->clipboard().changeCount() != before; }));
    guard->poll();
    guard->poll();
    EXPECT_EQ(caught, QList<QByteArray>{png});
}

struct PeerCase
{
    const char* name;
    ClipboardPeer::Items items;
    bool seen;
};

void PrintTo(const PeerCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClipboardGuardPeerTest : public ClipboardGuardXTest, public ::testing::WithParamInterface<PeerCase>
{
};

TEST_P(ClipboardGuardPeerTest, OtherProcessCopies)
{
    peerCopies(GetParam().items);
    guard->poll();
    const QByteArray image = GetParam().items.at(0).second;
    EXPECT_EQ(caught, GetParam().seen ? QList<QByteArray>{image} : QList<QByteArray>{});
}

const QByteArray peerPng = pngOf(Qt::magenta);

INSTANTIATE_TEST_SUITE_P(
    Peer, ClipboardGuardPeerTest,
    ::testing::Values(
        PeerCase{"PngImage", {{"image/png", peerPng}}, true},
        PeerCase{"TiffImage", {{"image/tiff", "II* tiff bytes"}}, true},
        PeerCase{"PasswordManagerSecret",
                 {{"image/png", peerPng}, {"x-kde-passwordManagerHint", "secret"}},
                 false},
        PeerCase{"ConcealedType", {{"image/png", peerPng}, {"org.nspasteboard.ConcealedType", "1"}}, false},
        PeerCase{"FileCopy", {{"image/png", peerPng}, {"text/uri-list", "file:///tmp/shot.png\r\n"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipboardGuardXTest, OwnWritesAreNotSeenAgainAndOtherProcessesCanReadThem)
{
    const QByteArray png = pngOf(Qt::yellow);
    guard->start();
    ASSERT_TRUE(written(guard->writeImage(png)));
    guard->poll();
    EXPECT_TRUE(caught.isEmpty());

    EXPECT_EQ(xclipRead("image/png"), png);
    const QImage tiff = QImage::fromData(xclipRead("image/tiff"), "TIFF");
    EXPECT_EQ(tiff.size(), QSize(40, 30));
    const QByteArray targets = xclipRead("TARGETS");
    EXPECT_FALSE(targets.contains("x-kde-passwordManagerHint"));

    ASSERT_TRUE(written(guard->writeImage(png, ClipboardGuard::ImageKind::original)));
    EXPECT_EQ(xclipRead("x-kde-passwordManagerHint"), "secret");
    guard->writeText(QStringLiteral("copied text"));
    EXPECT_EQ(xclipRead("UTF8_STRING"), "copied text");

    // Serving other readers must not look like a change.
    guard->poll();
    EXPECT_TRUE(caught.isEmpty());
}

TEST_F(ClipboardGuardXTest, OtherProcessesReadTheSamePictureAsTiff)
{
    // Whether the TIFF is made from the decoded PNG or from the image the caller holds, another
    // process reads the picture of the PNG.
    QImage image(QSize(40, 30), QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 6, y * 8, (x * y) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    const QImage expected = QImage::fromData(png).convertToFormat(QImage::Format_ARGB32);

    ASSERT_TRUE(written(guard->writeImage(png)));
    EXPECT_EQ(QImage::fromData(xclipRead("image/tiff"), "TIFF").convertToFormat(QImage::Format_ARGB32),
              expected);
    ASSERT_TRUE(written(guard->writeImage(png, image)));
    EXPECT_EQ(xclipRead("image/png"), png);
    EXPECT_EQ(QImage::fromData(xclipRead("image/tiff"), "TIFF").convertToFormat(QImage::Format_ARGB32),
              expected);
}

TEST_F(ClipboardGuardXTest, LargeImagesCrossInBothDirectionsIntact)
{
    const QByteArray png = largeNoisyPng();
    ASSERT_GT(png.size(), 4 * 1024 * 1024);
    peerCopies({{"image/png", png}});
    guard->poll();
    ASSERT_EQ(caught.size(), 1);
    EXPECT_TRUE(caught.at(0) == png);

    ASSERT_TRUE(written(guard->writeImage(png)));
    EXPECT_TRUE(xclipRead("image/png") == png);
}

TEST_F(ClipboardGuardXTest, OwnImageOfferedAgainByAnotherProcessIsNotSeen)
{
    const QByteArray png = pngOf(Qt::darkGreen);
    ASSERT_TRUE(written(guard->writeImage(png)));
    // A clipboard manager takes over our selection with the same bytes.
    peerCopies({{"image/png", png}});
    guard->poll();
    EXPECT_TRUE(caught.isEmpty());
}

TEST_F(ClipboardGuardXTest, CopyInTheTrustedTimeIsNotSeenLaterEither)
{
    guard->trustFor(2);
    peerCopies({{"image/png", pngOf(Qt::gray)}});
    guard->poll();
    clock.advanceMs(3000);
    guard->poll();
    EXPECT_TRUE(caught.isEmpty());
}

TEST_F(ClipboardGuardXTest, CopyWhileStoppedIsNotSeen)
{
    guard->start();
    guard->stop();
    peerCopies({{"image/png", pngOf(Qt::darkRed)}});
    guard->start();
    guard->poll();
    EXPECT_TRUE(caught.isEmpty());
}

TEST_F(ClipboardGuardXTest, PollingSeesACopyWithoutHelp)
{
    const QByteArray png = pngOf(Qt::darkBlue);
    guard->start();
    QString error;
    ASSERT_TRUE(peer.copy({{"image/png", png}}, &error)) << error.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !caught.isEmpty(); }));
    EXPECT_EQ(caught, QList<QByteArray>{png});
}

TEST_F(ClipboardGuardXTest, ACopyIsSeenWhenTheServerTellsOfItNotAtThePoll)
{
    const QByteArray png = pngOf(Qt::darkMagenta);
    guard->start();
    // The poll timer is held still: only the X server's news of the new owner can bring the copy in.
    auto* timer = guard->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    timer->stop();
    QString error;
    ASSERT_TRUE(peer.copy({{"image/png", png}}, &error)) << error.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !caught.isEmpty(); }));
    EXPECT_EQ(caught, QList<QByteArray>{png});

    // Our own write is told as well, and is not caught.
    ASSERT_TRUE(written(guard->writeImage(pngOf(Qt::yellow))));
    EXPECT_EQ(xclipRead("image/png"), pngOf(Qt::yellow));
    EXPECT_EQ(caught, QList<QByteArray>{png});
}

} // namespace
