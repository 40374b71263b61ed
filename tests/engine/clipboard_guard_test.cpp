// The clipboard guard's decisions over a clipboard in memory: what a poll hands on, what it passes
// over, and how the system's own writes and the trusted time keep it quiet.

#include "engine/ClipboardGuard.h"
#include "fakes/FakeClipboard.h"
#include "support/ClipboardImages.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QSemaphore>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

namespace {

// Runs the clipboard guard's choices against a clipboard in memory and a clock that moves only
// when a test advances it. The fixture's guard appends whatever it catches to a shared list, so a
// test changes the clipboard, polls or delivers the queued news, and compares that list. A second
// thread runs through the guard's own writes: their change counts and bytes must be recognised
// later, or the guard would catch its own output. Image writes end in a future that has to be
// waited for before the clipboard is examined, while text writes take effect at once.
QByteArray pngOf(QColor color, QSize size = {8, 6})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QByteArray png = pngOf(Qt::red);
// The literal form takes its length from the array, so the zero byte after the star and the text
// behind it are kept. These bytes are no decodable image, yet the cases below expect them handed
// on unchanged.
const QByteArray tiff = QByteArrayLiteral("II*\0 tiff bytes");

class ClipboardGuardTest : public ::testing::Test
{
protected:
    ClipboardGuardTest()
        : clipboard(std::make_shared<FakeClipboard>()),
          guard([this](const QByteArray& bytes) { caught.append(bytes); }, clipboard, clock)
    {
    }

    // Declaration order matters here: the guard comes last because its constructor takes the clock
    // and the clipboard and its callback appends to the list. It is also destroyed first, while
    // all three still exist.
    ManualClock clock;
    std::shared_ptr<FakeClipboard> clipboard;
    QList<QByteArray> caught;
    ClipboardGuard guard;
};

struct CopyCase
{
    // Used as the suffix of the generated test name, so it must be unique within the suite and
    // hold only letters, digits and underscores.
    const char* name;
    Clipboard::Items items;
    QByteArray expected; // empty: nothing caught
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CopyCase. Without it a failing case would be printed as raw bytes of the struct.
void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClipboardGuardCopyTest : public ClipboardGuardTest, public ::testing::WithParamInterface<CopyCase>
{
};

TEST_P(ClipboardGuardCopyTest, HandsOnImagesAndPassesOverFilesAndConcealedData)
{
    // The fixture built the guard before this copy, so the copy counts as a change since
    // construction.
    clipboard->copy(GetParam().items);
    guard.poll();
    // An empty expectation stands for an empty list. Comparing against a list with one empty array
    // would instead demand that something without bytes was caught.
    if (GetParam().expected.isEmpty())
        EXPECT_TRUE(caught.isEmpty());
    else
        EXPECT_EQ(caught, QList<QByteArray>{GetParam().expected});
}

// The type decides, not the order of the offer: PngBeforeTiff lists the TIFF first and still
// yields the PNG. A PNG entry without bytes counts as absent, so the TIFF is taken. A file list or
// a concealed marker silences an image beside it, while the password manager hint is judged by its
// value: "secret" silences with or without a trailing newline, "public" does not.
INSTANTIATE_TEST_SUITE_P(
    Copies, ClipboardGuardCopyTest,
    ::testing::Values(
        CopyCase{"Png", {{"image/png", png}}, png},
        CopyCase{"TiffWhenNoPng", {{"text/plain", "a caption"}, {"image/tiff", tiff}}, tiff},
        CopyCase{"PngBeforeTiff", {{"image/tiff", tiff}, {"image/png", png}}, png},
        CopyCase{"EmptyPngFallsBackToTiff", {{"image/png", QByteArray()}, {"image/tiff", tiff}}, tiff},
        CopyCase{"OtherImageTypesOnly", {{"image/jpeg", "jpeg"}, {"image/bmp", "bmp"}}, {}},
        CopyCase{"TextOnly", {{"text/plain", "hello"}}, {}}, CopyCase{"Empty", {}, {}},
        CopyCase{
            "FileCopyWithImage", {{"text/uri-list", "file:///home/u/a.png\r\n"}, {"image/png", png}}, {}},
        CopyCase{"ConcealedImage", {{"image/png", png}, {"org.nspasteboard.ConcealedType", ""}}, {}},
        CopyCase{"PasswordManagerSecret", {{"image/png", png}, {"x-kde-passwordManagerHint", "secret"}}, {}},
        CopyCase{"PasswordManagerSecretWithNewline",
                 {{"image/png", png}, {"x-kde-passwordManagerHint", "secret\n"}},
                 {}},
        CopyCase{
            "PasswordManagerOtherHint", {{"image/png", png}, {"x-kde-passwordManagerHint", "public"}}, png}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipboardGuardTest, WhatIsThereAtConstructionIsNeverCaught)
{
    auto board = std::make_shared<FakeClipboard>();
    board->copy({{"image/png", png}});
    // The fixture's own guard started on an empty clipboard, so a second guard is built on one
    // that already holds an image. It must take the count it finds as already seen.
    ClipboardGuard fresh([this](const QByteArray& bytes) { caught.append(bytes); }, board, clock);
    fresh.poll();
    EXPECT_TRUE(caught.isEmpty());
}

TEST_F(ClipboardGuardTest, AnUnchangedCountReadsNothingElse)
{
    clipboard->copy({{"image/png", png}});
    guard.poll();
    // Taken after the first poll, which had to read the image. The next two polls may look at the
    // change count only, so this number must stand still.
    const int reads = clipboard->readCount();
    guard.poll();
    guard.poll();
    EXPECT_EQ(clipboard->readCount(), reads);
    EXPECT_EQ(caught.size(), 1);
}

TEST_F(ClipboardGuardTest, TwoCopiesBetweenPollsShowOnlyTheLast)
{
    // The count moves twice before the poll, but only the present content can be read, so the red
    // image is lost and the blue one is caught once.
    const QByteArray blue = pngOf(Qt::blue);
    clipboard->copy({{"image/png", png}});
    clipboard->copy({{"image/png", blue}});
    guard.poll();
    EXPECT_EQ(caught, QList<QByteArray>{blue});
}

TEST_F(ClipboardGuardTest, OwnImageWriteIsNotCaughtAndOffersPngThenTiff)
{
    ASSERT_TRUE(written(guard.writeImage(png)));
    guard.poll();
    EXPECT_TRUE(caught.isEmpty());

    const Clipboard::Items items = clipboard->items();
    ASSERT_EQ(items.size(), 2);
    // The PNG must be the caller's bytes unchanged. The TIFF is encoded anew, so it is checked by
    // decoding it and comparing size and colour.
    EXPECT_EQ(items.at(0), std::make_pair(QStringLiteral("image/png"), png));
    EXPECT_EQ(items.at(1).first, QStringLiteral("image/tiff"));
    const QImage fromTiff = QImage::fromData(items.at(1).second, "TIFF");
    ASSERT_FALSE(fromTiff.isNull());
    EXPECT_EQ(fromTiff.size(), QSize(8, 6));
    EXPECT_EQ(fromTiff.pixelColor(0, 0), QColor(Qt::red));
    // Both counts must equal the clipboard's after the write: the first marks the change as the
    // guard's own, the second makes the next poll see nothing new.
    EXPECT_EQ(guard.ownChangeCount(), clipboard->changeCount());
    EXPECT_EQ(guard.lastChangeCount(), clipboard->changeCount());
}

TEST_F(ClipboardGuardTest, TheCallersImageGivesTheTiffOfTheSamePicture)
{
    // The engine's clean images: premultiplied, with a colour space, not uniform.
    QImage image(QSize(12, 9), QImage::Format_RGBA8888_Premultiplied);
    image.fill(QColor(20, 40, 60));
    image.setColorSpace(QColorSpace::SRgb);
    // Two odd pixels off the centre lines, on a third colour, make a flipped picture or swapped
    // colour channels show up in the comparison.
    image.setPixelColor(3, 2, Qt::yellow);
    image.setPixelColor(7, 5, QColor(200, 10, 120));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    // QImage's comparison also looks at the pixel format, so both decoded TIFFs are brought to the
    // same one first.
    auto picture = [](const QByteArray& tiff) {
        return QImage::fromData(tiff, "TIFF").convertToFormat(QImage::Format_ARGB32);
    };

    // The first write has only the PNG to make its TIFF from and serves as the reference. The
    // second is given the image as well and must offer the same.
    ASSERT_TRUE(written(guard.writeImage(bytes)));
    const Clipboard::Items decoded = clipboard->items();
    ASSERT_TRUE(written(guard.writeImage(bytes, image)));
    const Clipboard::Items given = clipboard->items();
    ASSERT_EQ(given.size(), 2);
    EXPECT_EQ(given.at(0), decoded.at(0));
    EXPECT_EQ(given.at(1).first, QStringLiteral("image/tiff"));
    // Two TIFFs that both failed to decode would give two null images, which compare equal, so the
    // next check needs this one.
    EXPECT_FALSE(picture(given.at(1).second).isNull());
    EXPECT_EQ(picture(given.at(1).second), picture(decoded.at(1).second));

    // Still the system's own, also when another owner offers the TIFF alone.
    guard.poll();
    clipboard->copy({given.at(1)});
    guard.poll();
    EXPECT_TRUE(caught.isEmpty());
}

// While an image write is being prepared the GUI thread goes on: the pool is held by a job that
// waits for the test, and what happens meanwhile decides whether the image is still written.
struct MeanwhileCase
{
    const char* name;
    // Runs on the test's thread after the image write was asked for and before its preparation can
    // begin.
    std::function<void(ClipboardGuard&, FakeClipboard&)> meanwhile;
    // The result expected from the first write's future, whatever a later write does.
    bool imageWritten;
};

class ClipboardGuardMeanwhileTest : public ClipboardGuardTest,
                                    public ::testing::WithParamInterface<MeanwhileCase>
{
};

TEST_P(ClipboardGuardMeanwhileTest, AnImageIsPreparedOffTheGuiThreadAndALaterChangeWins)
{
    QThreadPool& pool = ClipboardGuard::preparationPool();
    const int threads = pool.maxThreadCount();
    // With a single thread, which the job below occupies, the guard's preparation has to queue
    // behind it. With more threads it could finish before the case has acted.
    pool.setMaxThreadCount(1);
    // Starts with no permits, so the job blocks until the test releases one.
    QSemaphore release;
    QFuture<void> holder = QtConcurrent::run(&pool, [&release] { release.acquire(); });

    const QFuture<bool> write = guard.writeImage(png);
    // Nothing is written while the preparation waits, and the event loop still turns.
    QCoreApplication::processEvents();
    EXPECT_FALSE(write.isFinished());
    EXPECT_TRUE(clipboard->items().isEmpty());
    GetParam().meanwhile(guard, *clipboard);

    release.release();
    EXPECT_EQ(written(write), GetParam().imageWritten);
    // The job holds a reference to the semaphore on this stack, so it must end before the function
    // returns. The pool is shared with later tests, hence the restored thread count.
    holder.waitForFinished();
    pool.setMaxThreadCount(threads);
    if (GetParam().imageWritten) {
        ASSERT_EQ(clipboard->items().size(), 2);
        EXPECT_EQ(clipboard->items().at(0).second, png);
        EXPECT_EQ(guard.ownChangeCount(), clipboard->changeCount());
    } else {
        // Both outcomes are allowed because a later image write may still be in preparation: the
        // clipboard is then empty, otherwise it holds the blue image. Only the stale red one must
        // not be there.
        const Clipboard::Items items = clipboard->items();
        EXPECT_TRUE(items.isEmpty() || items.at(0).second != png);
    }
    guard.poll();
    EXPECT_TRUE(caught.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, ClipboardGuardMeanwhileTest,
                         ::testing::Values(MeanwhileCase{"Nothing", [](ClipboardGuard&, FakeClipboard&) {},
                                                         true},
                                           MeanwhileCase{"OwnTextWrite",
                                                         [](ClipboardGuard& guard, FakeClipboard&) {
                                                             guard.writeText(QStringLiteral("later text"));
                                                         },
                                                         false},
                                           MeanwhileCase{"UserCopiesText",
                                                         [](ClipboardGuard&, FakeClipboard& board) {
                                                             // A change from outside counts as much as a write of
                                                             // the guard's own: the waiting image must not
                                                             // replace what the user has just copied.
                                                             board.copy({{"text/plain", "the user's"}});
                                                         },
                                                         false},
                                           MeanwhileCase{"LaterImageWrite",
                                                         [](ClipboardGuard& guard, FakeClipboard&) {
                                                             // Asked after the first: the first is stale
                                                             // whatever order the two preparations end in.
                                                             guard.writeImage(pngOf(Qt::blue));
                                                         },
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipboardGuardTest, OriginalsCarryThePasswordManagerHint)
{
    // The kind adds a third entry after PNG and TIFF. It is the same hint that makes the guard
    // itself pass over an image in the copy cases above.
    ASSERT_TRUE(written(guard.writeImage(png, ClipboardGuard::ImageKind::original)));
    const Clipboard::Items items = clipboard->items();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(2), std::make_pair(QStringLiteral("x-kde-passwordManagerHint"), QByteArray("secret")));
}

TEST_F(ClipboardGuardTest, BytesThatDoNotDecodeAreWrittenAsPngOnly)
{
    // The write still succeeds with the bytes as given. Only the TIFF is left out, since there is
    // no picture to encode.
    ASSERT_TRUE(written(guard.writeImage("not an image")));
    ASSERT_EQ(clipboard->items().size(), 1);
    EXPECT_EQ(clipboard->items().at(0).first, QStringLiteral("image/png"));
}

TEST_F(ClipboardGuardTest, OwnWriteOfferedAgainByAnotherOwnerIsNotCaught)
{
    // A clipboard manager takes over the selection and offers exactly our bytes again.
    ASSERT_TRUE(written(guard.writeImage(png)));
    const Clipboard::Items ours = clipboard->items();
    // This raises the change count past the guard's own, so only the remembered bytes can tell
    // that the content is its own.
    clipboard->copy(ours);
    guard.poll();
    clipboard->copy({ours.at(1)}); // the TIFF alone
    guard.poll();
    EXPECT_TRUE(caught.isEmpty());

    // A different picture shows that the silence depends on the bytes and does not swallow every
    // copy after a write.
    const QByteArray other = pngOf(Qt::green);
    clipboard->copy({{"image/png", other}});
    guard.poll();
    EXPECT_EQ(caught, QList<QByteArray>{other});
}

TEST_F(ClipboardGuardTest, OwnTextWriteIsNotCaughtAndEndsTheOwnImage)
{
    ASSERT_TRUE(written(guard.writeImage(png)));
    guard.writeText(QStringLiteral("selected text"));
    EXPECT_EQ(clipboard->items(), (Clipboard::Items{{"text/plain", "selected text"}}));
    EXPECT_EQ(guard.ownChangeCount(), clipboard->changeCount());

    // After the text, the same image copied again is a copy of the user's, not our write.
    clipboard->copy({{"image/png", png}});
    guard.poll();
    EXPECT_EQ(caught.size(), 1);
}

TEST_F(ClipboardGuardTest, ChangeAfterOwnWriteIsCaught)
{
    ASSERT_TRUE(written(guard.writeImage(png)));
    const QByteArray blue = pngOf(Qt::blue);
    clipboard->copy({{"image/png", blue}});
    guard.poll();
    EXPECT_EQ(caught, QList<QByteArray>{blue});
}

TEST_F(ClipboardGuardTest, ACopyInTheTrustedTimeIsNeverCaught)
{
    // Trust lasts two seconds and the copy comes after one. The poll inside that time must use the
    // change up, so that the poll at six seconds, long after the trust ended, finds no new count.
    // The blue copy after it is caught as usual.
    guard.trustFor(2);
    clock.advanceMs(1000);
    clipboard->copy({{"image/png", png}});
    guard.poll();
    clock.advanceMs(5000);
    guard.poll();
    EXPECT_TRUE(caught.isEmpty());

    const QByteArray blue = pngOf(Qt::blue);
    clipboard->copy({{"image/png", blue}});
    guard.poll();
    EXPECT_EQ(caught, QList<QByteArray>{blue});
}

TEST_F(ClipboardGuardTest, AShorterTrustEndsTheTrustedTimeEarlier)
{
    guard.trustFor(15);
    // The later call replaces the earlier one instead of keeping the longer time. After 1.5
    // seconds the copy lies outside the one second but inside the fifteen, so it is caught only if
    // the trust was really shortened.
    guard.trustFor(1);
    EXPECT_EQ(guard.trustedUntil(), clock.now().addSecs(1));
    clock.advanceMs(1500);
    clipboard->copy({{"image/png", png}});
    guard.poll();
    EXPECT_EQ(caught.size(), 1);
}

TEST_F(ClipboardGuardTest, ACopyWhileStoppedIsNotCaught)
{
    guard.start();
    guard.stop();
    EXPECT_FALSE(guard.isPolling());
    clipboard->copy({{"image/png", png}});
    // Starting again takes the present count as seen, which is why the following poll finds
    // nothing.
    guard.start();
    guard.poll();
    EXPECT_TRUE(caught.isEmpty());
}

TEST_F(ClipboardGuardTest, StartingWhilePollingKeepsPendingChanges)
{
    guard.start();
    clipboard->copy({{"image/png", png}});
    // A second start must not take the count anew, or the copy made just before it would be passed
    // over unread.
    guard.start();
    guard.poll();
    EXPECT_EQ(caught.size(), 1);
}

TEST_F(ClipboardGuardTest, WritesWorkWhileStopped)
{
    ASSERT_TRUE(written(guard.writeImage(png)));
    EXPECT_EQ(clipboard->items().at(0).second, png);
}

// The clipboard's news of a change is queued to the guard: delivering only what was posted turns
// no timer, so whatever is caught here was caught without waiting for a poll.
void deliverNews(ClipboardGuard& guard)
{
    // A queued signal arrives as a posted MetaCall event, so sending just these to the guard
    // delivers the news and leaves timers and other receivers alone.
    QCoreApplication::sendPostedEvents(&guard, QEvent::MetaCall);
}

TEST_F(ClipboardGuardTest, NewsOfACopyIsLookedAtAtOnceAndTwoQuickCopiesReadTheLatest)
{
    guard.start();
    const QByteArray blue = pngOf(Qt::blue);
    clipboard->copy({{"image/png", png}});
    clipboard->copy({{"image/png", blue}});
    // Two pieces of news are waiting. The first look already reads the blue image and takes the
    // latest count, so the second finds no change and nothing is caught twice.
    deliverNews(guard);
    EXPECT_EQ(caught, QList<QByteArray>{blue});
    EXPECT_EQ(guard.lastChangeCount(), clipboard->changeCount());

    const QByteArray green = pngOf(Qt::green);
    clipboard->copy({{"image/png", green}});
    deliverNews(guard);
    EXPECT_EQ(caught, (QList<QByteArray>{blue, green}));
}

TEST_F(ClipboardGuardTest, NewsOfOwnWritesOrOfNoChangeReadsNothing)
{
    guard.start();
    const int reads = clipboard->readCount();
    ASSERT_TRUE(written(guard.writeImage(png)));
    // Takes a ready TIFF next to the PNG and returns its result directly, with no future to wait
    // for.
    ASSERT_TRUE(guard.writeEncodedImage(pngOf(Qt::blue), tiff));
    guard.writeText(QStringLiteral("selected text"));
    // A clipboard that tells of something that did not change the count.
    Q_EMIT clipboard->changeCountChanged();
    Q_EMIT clipboard->changeCountChanged();
    deliverNews(guard);
    EXPECT_EQ(clipboard->readCount(), reads);
    EXPECT_TRUE(caught.isEmpty());
    EXPECT_EQ(guard.ownChangeCount(), clipboard->changeCount());

    // Still listening: the next copy of another application is caught.
    clipboard->copy({{"image/png", png}});
    deliverNews(guard);
    EXPECT_EQ(caught, QList<QByteArray>{png});
}

TEST_F(ClipboardGuardTest, NewsDoesNotWakeAStoppedGuard)
{
    // Never started; stopped again; and stopped while the news of a copy was on its way.
    clipboard->copy({{"image/png", png}});
    deliverNews(guard);
    guard.start();
    guard.stop();
    clipboard->copy({{"image/png", pngOf(Qt::blue)}});
    deliverNews(guard);
    guard.start();
    // The guard is running when this news is queued and stopped before it is delivered, so the
    // check has to be made on delivery, not when the signal is sent.
    clipboard->copy({{"image/png", pngOf(Qt::green)}});
    guard.stop();
    deliverNews(guard);
    EXPECT_TRUE(caught.isEmpty());
    // No reads at all: the contents were never fetched, not merely fetched and dropped.
    EXPECT_EQ(clipboard->readCount(), 0);

    // What changed while stopped stays passed over once started again.
    guard.start();
    deliverNews(guard);
    guard.poll();
    EXPECT_TRUE(caught.isEmpty());
}

TEST_F(ClipboardGuardTest, TheTimerPollsAClipboardThatDoesNotTell)
{
    // Without signals from the clipboard only the poll timer can bring the copy in.
    clipboard->setTellsChanges(false);
    guard.start();
    clipboard->copy({{"image/png", png}});
    // An upper bound in real time, since the timer does not follow the manual clock. The loop ends
    // as soon as the copy is caught.
    QDeadlineTimer deadline(3000);
    while (caught.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(caught.size(), 1);
    guard.stop();
    clipboard->copy({{"image/png", pngOf(Qt::blue)}});
    // Two full intervals give a timer that was still running the chance to fire, so an unchanged
    // list shows that stopping ended it.
    QDeadlineTimer quiet(2 * ClipboardGuard::pollIntervalMs);
    while (!quiet.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(caught.size(), 1);
}

TEST(ClipboardGuardPlatformTest, WithoutADisplayTheClipboardCannotBeWatched)
{
    // Tests without a launcher run on the offscreen platform.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    // No clipboard is passed, so the guard works with the one it gets by default on this platform.
    ClipboardGuard guard([](const QByteArray&) {});
    EXPECT_FALSE(guard.canWatch());
}

} // namespace
