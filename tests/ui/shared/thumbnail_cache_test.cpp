/*
 * Drives the one shared ThumbnailCache through loads, lookups, replacement, eviction and clearing.
 * Because that instance outlives each test, the fixture empties it and resets its decoder both
 * before and after. Tests that count decodes or hold one back put a DecoderGate in front of the
 * real decoder, while those about the byte budget use blankSquare and touch no files. Results
 * arrive through a future, and load() keeps the event loop running until it has finished. The
 * cache's own byte total is compared with exact products or with a sum taken afresh over the
 * images it holds.
 */
#include "detection/ImageCodec.h"
#include "support/DecoderGate.h"
#include "support/Skips.h"
#include "ui/shared/ThumbnailCache.h"

#include <QColor>
#include <QFile>
#include <QFuture>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using UiTest::DecoderGate;

// Square grey images of the requested side, never read from disk: enough pixels to reach the byte
// budget without writing files of that size. Their width is chosen so that rows are padded, as
// the real row stride, not width × bytes per pixel, is what the budget counts.
QImage blankSquare(const QString&, int requestedSize)
{
    // One byte per pixel, with each row padded to a multiple of 4 bytes: side 99 takes 100 bytes a
    // row, side 161 takes 164. The pixels are left uninitialised, so tests may look at sizes only.
    return QImage(requestedSize, requestedSize, QImage::Format_Grayscale8);
}

class ThumbnailCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        cache().clear();
        // An empty decoder brings back the cache's own decoding, on which the tests that write
        // real files and set no decoder depend.
        cache().setDecoder({});
    }

    void TearDown() override
    {
        // The shared cache would otherwise carry this test's decoder, and a gate held by it, into
        // whatever runs next. Clearing also gives back images that reach 225 MB in the budget
        // tests.
        cache().setDecoder({});
        cache().clear();
    }

    static ThumbnailCache& cache() { return ThumbnailCache::shared(); }

    QString writeImage(const QString& name, const QSize& size, const QColor& colour = Qt::darkCyan,
                       QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_folder.filePath(name);
        // The format follows from the suffix of the name. The transformation is stored beside the
        // pixels, which are written unturned.
        QImageWriter writer(path);
        writer.setTransformation(transformation);
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return path;
    }

    static QImage load(const QString& path, const QString& versionKey, int requestedSize)
    {
        QFuture<QImage> future = cache().loadThumbnail(path, versionKey, requestedSize);
        // Waits by processing events, so the GUI thread stays free to take part in finishing the
        // load. After a timeout the null image is returned instead of calling result(), which
        // would block this thread for as long as the decode hangs.
        EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }));
        return future.isFinished() ? future.result() : QImage();
    }

    // What the byte total must be: the real bytes of the images the cache holds now.
    static qint64 heldBytes()
    {
        qint64 total = 0;
        // Goes through the public lookups, so the sum is independent of the cache's running total.
        // A key is split at its last bar because a path may contain one itself; the version keys
        // used here do not.
        for (const QString& key : cache().storeOrder()) {
            const qsizetype bar = key.lastIndexOf(u'|');
            total += ThumbnailCache::imageBytes(cache().cachedThumbnail(key.left(bar), key.mid(bar + 1)));
        }
        return total;
    }

    QTemporaryDir m_folder;
};

TEST_F(ThumbnailCacheTest, VersionKeysNameTheEntryAndRevisionAndTheOriginalNeverCollides)
{
    const QUuid id = QUuid::fromString(QStringLiteral("{6f1c2a3b-0d4e-4f5a-9b8c-7d6e5f4a3b2c}"));
    EXPECT_EQ(ThumbnailCache::cleanVersionKey(id, 0),
              QStringLiteral("6F1C2A3B-0D4E-4F5A-9B8C-7D6E5F4A3B2C-0"));
    EXPECT_EQ(ThumbnailCache::cleanVersionKey(id, 12),
              QStringLiteral("6F1C2A3B-0D4E-4F5A-9B8C-7D6E5F4A3B2C-12"));
    EXPECT_EQ(
        ThumbnailCache::cacheKey(QStringLiteral("/j/e/original.png"), ThumbnailCache::originalVersionKey()),
        QStringLiteral("/j/e/original.png|"));

    // The same file under the original's key and a clean key: two entries that never answer for
    // each other.
    const QString path = writeImage(QStringLiteral("shot.png"), {400, 300});
    const QString cleanKey = ThumbnailCache::cleanVersionKey(id, 0);
    EXPECT_EQ(ThumbnailCache::thumbnailSize(load(path, cleanKey, 100)), 100);
    // Looked up before the original is loaded: at this point only the clean entry exists, and it
    // must not answer.
    EXPECT_TRUE(cache().cachedThumbnail(path, ThumbnailCache::originalVersionKey()).isNull());
    EXPECT_EQ(ThumbnailCache::thumbnailSize(load(path, ThumbnailCache::originalVersionKey(), 200)), 200);
    EXPECT_EQ(cache().count(), 2);
    EXPECT_EQ(ThumbnailCache::thumbnailSize(cache().cachedThumbnail(path, cleanKey)), 100);
    EXPECT_EQ(cache().byteCount(), heldBytes());
}

TEST_F(ThumbnailCacheTest, ALargerRequestDecodesAgainAndASmallerOneIsAnsweredFromTheCache)
{
    const QString path = writeImage(QStringLiteral("wide.png"), {2000, 1000});
    const auto gate = DecoderGate::make(/*open=*/true);
    cache().setDecoder(gate->decoder());

    // The requested size bounds the longer side: 2000 × 1000 asked at 160 becomes 160 × 80.
    const QImage small = load(path, QStringLiteral("A-0"), 160);
    EXPECT_EQ(small.size(), QSize(160, 80));
    EXPECT_EQ(cache().cachedThumbnail(path, QStringLiteral("A-0")).size(), QSize(160, 80));

    const QImage large = load(path, QStringLiteral("A-0"), 520);
    EXPECT_EQ(large.size(), QSize(520, 260));
    // One decode for 160 and one for 520. The second image takes the place of the first under the
    // same key, so there is still one entry.
    EXPECT_EQ(gate->count(path), 2);
    EXPECT_EQ(cache().count(), 1);
    EXPECT_EQ(cache().cachedThumbnail(path, QStringLiteral("A-0")).size(), QSize(520, 260));

    // The cached 520 serves a request for 160 as it is, without decoding.
    const QFuture<QImage> answered = cache().loadThumbnail(path, QStringLiteral("A-0"), 160);
    // Checked without running the event loop: a hit has to come back as a future that is already
    // finished.
    ASSERT_TRUE(answered.isFinished());
    EXPECT_EQ(answered.result().size(), QSize(520, 260));
    EXPECT_EQ(gate->count(path), 2);
    EXPECT_FALSE(gate->ranOnGuiThread());
    // Four bytes per pixel: 2080 bytes × 260 rows = 540,800. The replaced 160 × 80 image no longer
    // counts.
    EXPECT_EQ(cache().byteCount(), qint64(520) * 4 * 260);
}

TEST_F(ThumbnailCacheTest, AnImageSmallerThanAskedStaysSmallerAndIsNotStoredAgain)
{
    const QString path = writeImage(QStringLiteral("small.png"), {300, 200});
    const auto gate = DecoderGate::make(/*open=*/true);
    cache().setDecoder(gate->decoder());

    EXPECT_EQ(load(path, QStringLiteral("B-0"), 520).size(), QSize(300, 200));
    // This is QImage's own cacheKey, not the cache's: copies of an image share it and a newly
    // decoded image gets another, so it tells whether the stored image was replaced even when the
    // sizes are equal.
    const qint64 firstStored = cache().cachedThumbnail(path, QStringLiteral("B-0")).cacheKey();

    // Every later load of that size decodes again, and the new image, no larger, is not stored.
    EXPECT_EQ(load(path, QStringLiteral("B-0"), 520).size(), QSize(300, 200));
    EXPECT_EQ(gate->count(path), 2);
    EXPECT_EQ(cache().cachedThumbnail(path, QStringLiteral("B-0")).cacheKey(), firstStored);
    EXPECT_EQ(cache().storeOrder(), QList<QString>{ThumbnailCache::cacheKey(path, QStringLiteral("B-0"))});
    EXPECT_EQ(cache().byteCount(), heldBytes());
}

TEST_F(ThumbnailCacheTest, TheByteTotalCountsRealRowsAndStaysExactOverReplacements)
{
    cache().setDecoder(&blankSquare);
    // 161 grey pixels take a 164-byte row.
    load(QStringLiteral("/a"), QStringLiteral("1"), 161);
    EXPECT_EQ(cache().byteCount(), qint64(164) * 161);

    load(QStringLiteral("/b"), QStringLiteral("1"), 99);
    load(QStringLiteral("/a"), QStringLiteral("1"), 333); // replaces the 161
    load(QStringLiteral("/a"), QStringLiteral("2"), 50);  // a new revision is another entry
    load(QStringLiteral("/b"), QStringLiteral("1"), 1001);
    EXPECT_EQ(cache().count(), 3);
    // What is left is /a|1 at 333, /a|2 at 50 and /b|1 at 1001, with rows padded to 336, 52 and
    // 1004 bytes. The replaced 161 and 99 must have been subtracted with their padding as well, or
    // the total drifts.
    EXPECT_EQ(cache().byteCount(), qint64(336) * 333 + qint64(52) * 50 + qint64(1004) * 1001);
    EXPECT_EQ(cache().byteCount(), heldBytes());
}

TEST_F(ThumbnailCacheTest, AboveTheBudgetTheOldestStoresGoFirstAndLookupsDoNotRefreshThem)
{
    cache().setDecoder(&blankSquare);
    const int side = 9000; // 81 MB each: two fit in 192 MiB, three do not
    // 9000 is a multiple of 4, so rows have no padding and side × side is the exact size.
    const qint64 bytes = qint64(side) * side;
    const auto key = [](const char* path) {
        return ThumbnailCache::cacheKey(QString::fromLatin1(path), u"k"_qs);
    };

    load(u"/a"_qs, u"k"_qs, side);
    load(u"/b"_qs, u"k"_qs, side);
    load(u"/c"_qs, u"k"_qs, side);
    EXPECT_EQ(cache().storeOrder(), (QList<QString>{key("/b"), key("/c")}));
    EXPECT_TRUE(cache().cachedThumbnail(u"/a"_qs, u"k"_qs).isNull());
    EXPECT_EQ(cache().byteCount(), 2 * bytes);

    // A hit and a lookup of /b leave it the oldest store.
    EXPECT_FALSE(load(u"/b"_qs, u"k"_qs, 100).isNull());
    EXPECT_FALSE(cache().cachedThumbnail(u"/b"_qs, u"k"_qs).isNull());
    load(u"/d"_qs, u"k"_qs, side);
    EXPECT_EQ(cache().storeOrder(), (QList<QString>{key("/c"), key("/d")}));

    // A larger image under /c stores it anew: /c is now the newest, so /d goes next.
    load(u"/c"_qs, u"k"_qs, side + 500);
    // 81 MB for /d and 90.25 MB for the larger /c make 171.25 MB, still within the budget. Nothing
    // is dropped here; only the order changes.
    EXPECT_EQ(cache().storeOrder(), (QList<QString>{key("/d"), key("/c")}));
    load(u"/e"_qs, u"k"_qs, side);
    // With /e the total would be 252.25 MB; dropping /d alone brings it back to 171.25 MB.
    EXPECT_EQ(cache().storeOrder(), (QList<QString>{key("/c"), key("/e")}));
    EXPECT_EQ(cache().byteCount(), heldBytes());
    EXPECT_LE(cache().byteCount(), ThumbnailCache::byteLimit);
}

TEST_F(ThumbnailCacheTest, OneImageAboveTheBudgetStaysCachedAlone)
{
    cache().setDecoder(&blankSquare);
    load(u"/small"_qs, u"k"_qs, 2000);
    const int huge = 15000; // 225 MB, more than the whole budget
    EXPECT_EQ(load(u"/huge"_qs, u"k"_qs, huge).width(), huge);
    // Eviction removes the 4 MB image and then stops at the entry just stored, although the total
    // is still above the limit.
    EXPECT_EQ(cache().storeOrder(), QList<QString>{ThumbnailCache::cacheKey(u"/huge"_qs, u"k"_qs)});
    EXPECT_EQ(cache().byteCount(), qint64(huge) * huge);
    EXPECT_GT(cache().byteCount(), ThumbnailCache::byteLimit);
}

TEST_F(ThumbnailCacheTest, ClearingEmptiesEverything)
{
    const QString path = writeImage(QStringLiteral("shot.png"), {640, 400});
    load(path, u"A-0"_qs, 320);
    load(path, ThumbnailCache::originalVersionKey(), 320);
    // Makes sure there is something to clear, so the zeros below mean what they say.
    ASSERT_EQ(cache().count(), 2);

    cache().clear();
    EXPECT_EQ(cache().count(), 0);
    EXPECT_EQ(cache().byteCount(), 0);
    EXPECT_TRUE(cache().storeOrder().isEmpty());
    EXPECT_TRUE(cache().cachedThumbnail(path, u"A-0"_qs).isNull());
    EXPECT_TRUE(cache().cachedThumbnail(path, ThumbnailCache::originalVersionKey()).isNull());
}

TEST_F(ThumbnailCacheTest, ClearingWhileADecodeRunsStoresOnlyWhatCameBackAfterwards)
{
    const QString path = writeImage(QStringLiteral("shot.png"), {640, 400});
    load(path, u"A-0"_qs, 100);
    const auto gate = DecoderGate::make();
    cache().setDecoder(gate->decoder());
    QFuture<QImage> larger = cache().loadThumbnail(path, u"A-0"_qs, 320);
    // The decode must be inside the gate before the cache is cleared. Otherwise the clear could
    // come before the decode had begun, and the test would not cover the overlap.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->waiting() == 1; }));

    cache().clear();
    gate->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return larger.isFinished(); }));
    EXPECT_EQ(larger.result().width(), 320);
    // The entry is the 320 that was stored after the clear; the 100 loaded earlier is gone.
    EXPECT_EQ(cache().count(), 1);
    EXPECT_EQ(cache().byteCount(), heldBytes());
}

TEST_F(ThumbnailCacheTest, AFileThatCannotBeDecodedFallsBackToWhatTheCacheHolds)
{
    const QString path = writeImage(QStringLiteral("shot.png"), {640, 400});
    load(path, u"A-0"_qs, 100);
    QFile::remove(path);

    // The file is gone: the 100 stays and is what a larger request gets.
    EXPECT_EQ(load(path, u"A-0"_qs, 400).width(), 100);
    EXPECT_EQ(cache().count(), 1);
    // Nothing cached and nothing readable: no image, nothing stored.
    EXPECT_TRUE(load(path, u"B-0"_qs, 400).isNull());
    // Unlike the missing file above, this one opens and begins like a PNG, so the failure comes
    // from decoding.
    QFile garbage(m_folder.filePath(u"garbage.png"_qs));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("\x89PNG not really");
    garbage.close();
    EXPECT_TRUE(load(garbage.fileName(), u"C-0"_qs, 400).isNull());
    EXPECT_EQ(cache().count(), 1);
}

TEST_F(ThumbnailCacheTest, DecodingAppliesTheOrientationAndNeverEnlarges)
{
    struct Case
    {
        const char* name;
        QSize stored;
        QImageIOHandler::Transformations transformation;
        int requested;
        QSize expected;
    };
    const Case cases[] = {
        {"landscape.jpg", {800, 400}, QImageIOHandler::TransformationNone, 200, {200, 100}},
        // Stored sideways with an orientation that turns it upright.
        {"turned.jpg", {800, 400}, QImageIOHandler::TransformationRotate90, 200, {100, 200}},
        {"tall.png", {300, 900}, QImageIOHandler::TransformationNone, 450, {150, 450}},
        {"tiny.png", {40, 30}, QImageIOHandler::TransformationNone, 900, {40, 30}},
    };
    for (const Case& c : cases) {
        const QString path =
            writeImage(QString::fromLatin1(c.name), c.stored, Qt::darkCyan, c.transformation);
        // Calls the decoder directly, without cache or worker thread. The limit applies after
        // turning: 800 × 400 becomes 400 × 800, and at 200 that is 100 × 200. The 40 × 30 image
        // asked at 900 keeps its size.
        EXPECT_EQ(ThumbnailCache::decodeFile(path, c.requested).size(), c.expected) << c.name;
    }
}

TEST_F(ThumbnailCacheTest, HeicImagesDecodeThroughTheProjectsCodec)
{
    QImage picture(1200, 800, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    const QByteArray heic = ImageCodec::encodeHeic(picture);
    // An empty result means there is no encoder to make the test file with, which says nothing
    // about decoding.
    if (heic.isEmpty())
        KELVANE_SKIP_UNLESS_INSTALLED("libheif has no HEVC encoder here");
    QFile file(m_folder.filePath(u"shot.heic"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(heic);
    file.close();
    EXPECT_EQ(ThumbnailCache::decodeFile(file.fileName(), 300).size(), QSize(300, 200));
}

} // namespace
