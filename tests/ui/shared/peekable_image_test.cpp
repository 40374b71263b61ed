/*
 * Drives a PeekableImage through its life: a placeholder, the clean thumbnail, the original while
 * the mouse is held down, then another entry, a new revision or deletion. The pictures are written
 * to a temporary folder and loaded through the shared ThumbnailCache. A DecoderGate can hold its
 * decodes back, so a test can look at the view while an image is still on its way. Which picture
 * is on screen is judged by the colour of the centre pixel, read once the view has stopped
 * animating.
 */
#include "harness/WindowGrabs.h"
#include "support/DecoderGate.h"
#include "ui/shared/PeekableImage.h"
#include "ui/shared/ThumbnailCache.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

using UiTest::DecoderGate;

// The backgrounds lie much further apart than sameColour tolerates, so one background pixel is
// enough to tell which picture it comes from.
const QColor cleanBackground(0x2A, 0x5D, 0x8F);
const QColor originalBackground(0x9C, 0x3B, 0x24);
const QColor newRevisionBackground(0x2F, 0x7D, 0x4A);

// A screenshot-like picture: a window with lines of text and, where the secret was, a line that is
// covered in the clean image and bright in the original.
QImage screenshot(const QColor& background, bool covered)
{
    QImage image(1200, 750, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 1200, 60), background.darker(140));
    // The lines stand 70 apart from y = 120. The picture's middle, y = 375, falls between those at
    // 330 to 356 and 400 to 426, so the centre pixel shows the background. The last line ends at
    // 636, clear of the secret's at 660.
    for (int line = 0; line < 8; ++line)
        painter.fillRect(QRect(80, 120 + line * 70, 500 + (line * 97) % 500, 26), QColor(0xEE, 0xEE, 0xEE));
    painter.fillRect(QRect(80, 660, 620, 30), covered ? QColor(Qt::black) : QColor(0xFF, 0xD6, 0x4A));
    return image;
}

struct Entry
{
    QString clean;
    QString original;
    // Names the version of the clean image: a new id for each entry, then a revision that starts
    // at 0.
    QString key;
};

bool sameColour(QRgb pixel, const QColor& expected)
{
    const QColor colour(pixel);
    // Up to 6 steps a channel are allowed, as scaling and drawing can shift a colour slightly.
    return qAbs(colour.red() - expected.red()) <= 6 && qAbs(colour.green() - expected.green()) <= 6 &&
           qAbs(colour.blue() - expected.blue()) <= 6;
}

class PeekableImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // The cache is shared by the whole process, so images and decoders from an earlier test
        // would otherwise carry over.
        cache().clear();
        cache().setDecoder({});
        m_first = writeEntry(u"first"_qs, cleanBackground);
        m_second = writeEntry(u"second"_qs, QColor(0x5A, 0x4A, 0x8F));
    }

    void TearDown() override
    {
        // The order matters. Closed gates are opened first, or their decodes would wait on; then
        // the decodes are awaited; only then are the decoder reset and the cache cleared, so that
        // no late result lands in the next test's cache.
        for (const auto& gate : m_gates)
            gate->open();
        for (const auto& gate : m_gates)
            EXPECT_TRUE(QTest::qWaitFor([&] { return gate->waiting() == 0; }));
        // Let the cache's own continuations of those decodes run before the next test.
        QTest::qWait(0);
        cache().setDecoder({});
        cache().clear();
    }

    static ThumbnailCache& cache() { return ThumbnailCache::shared(); }

    Entry writeEntry(const QString& name, const QColor& background)
    {
        EXPECT_TRUE(QDir(m_folder.path()).mkpath(name));
        Entry entry{m_folder.filePath(name + u"/clean.png"), m_folder.filePath(name + u"/original.png"),
                    ThumbnailCache::cleanVersionKey(QUuid::createUuid(), 0)};
        EXPECT_TRUE(screenshot(background, true).save(entry.clean));
        EXPECT_TRUE(screenshot(originalBackground, false).save(entry.original));
        return entry;
    }

    // Replaces the cache's decoder with one that counts its decodes and, unless made open, holds
    // them until open() is called. The gate is also kept in m_gates, so TearDown can release it
    // even if a test stops halfway.
    std::shared_ptr<DecoderGate> gate(bool open = false)
    {
        auto made = DecoderGate::make(open);
        m_gates.push_back(made);
        cache().setDecoder(made->decoder());
        return made;
    }

    static std::unique_ptr<PeekableImage> makeView(const Entry& entry, bool show = true)
    {
        auto view = std::make_unique<PeekableImage>();
        view->setMaxPixelSize(900);
        view->setCornerRadius(8);
        view->resize(340, 230);
        view->setEntry(entry.clean, entry.original, entry.key);
        if (show) {
            view->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        }
        return view;
    }

    // Waits out running fades. Before that a grabbed pixel can be a blend of two pictures.
    static bool settled(PeekableImage& view)
    {
        return QTest::qWaitFor([&] { return !view.isAnimating(); });
    }

    // Presses and waits until the hold has turned into a peek. The button stays down, so the
    // caller has to release it or delete the view. The original may still be loading when this
    // returns.
    static void hold(PeekableImage& view)
    {
        QTest::mousePress(&view, Qt::LeftButton, {}, view.rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.isPeeking(); }));
    }

    static QRgb centrePixel(PeekableImage& view) { return view.grab().toImage().pixel(view.rect().center()); }

    QTemporaryDir m_folder;
    Entry m_first;
    Entry m_second;
    std::vector<std::shared_ptr<DecoderGate>> m_gates;
};

TEST_F(PeekableImageTest, AnImageAlreadyCachedShowsAtOnce)
{
    // Path, key and size are the same as makeView will use, so the view can find this result.
    QFuture<QImage> preload = cache().loadThumbnail(m_first.clean, m_first.key, 900);
    ASSERT_TRUE(QTest::qWaitFor([&] { return preload.isFinished(); }));

    // Not shown, so nothing has started loading: the cache alone answers.
    const auto view = makeView(m_first, /*show=*/false);
    // A QImage keeps its cache key when it is shared, so equal keys mean the very same image and
    // no second decode.
    EXPECT_EQ(view->shownThumbnail().cacheKey(), preload.result().cacheKey());
}

TEST_F(PeekableImageTest, ThePlaceholderShowsUntilTheCleanImageHasLoaded)
{
    const auto decoder = gate();
    const auto view = makeView(m_first);
    EXPECT_TRUE(view->shownThumbnail().isNull());
    EXPECT_TRUE(view->thumbnailRect().isEmpty());
    UiTest::grab(*view, u"peekable-image-placeholder"_qs);

    decoder->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->shownThumbnail().isNull(); }));
    // The picture is 1200 by 750, so its longer side is brought down to 900.
    EXPECT_EQ(ThumbnailCache::thumbnailSize(view->shownThumbnail()), 900);
    ASSERT_TRUE(settled(*view));
    EXPECT_TRUE(sameColour(centrePixel(*view), cleanBackground));
    UiTest::grab(*view, u"peekable-image-clean"_qs);
}

TEST_F(PeekableImageTest, HoldingShowsTheOriginalOnlyWhileHeld)
{
    const auto view = makeView(m_first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->shownThumbnail().isNull(); }));
    QSignalSpy peeking(view.get(), &PeekableImage::peekingChanged);

    // A click is not a hold.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, view->rect().center());
    EXPECT_FALSE(QTest::qWaitFor([&] { return !peeking.isEmpty(); }, PeekableImage::holdMilliseconds * 2));

    hold(*view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->shownOriginal().isNull(); }));
    ASSERT_TRUE(settled(*view));
    EXPECT_TRUE(sameColour(centrePixel(*view), originalBackground));
    UiTest::grab(*view, u"peekable-image-peeking"_qs);

    // Wandering a little keeps the original; letting go hides it.
    QTest::mouseMove(view.get(), view->rect().center() + QPoint(20, 10));
    EXPECT_TRUE(view->isPeeking());
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, view->rect().center() + QPoint(20, 10));
    EXPECT_FALSE(view->isPeeking());
    // The original goes at once, but its last picture may still be fading out; hence the wait
    // before the pixel is read.
    EXPECT_TRUE(view->shownOriginal().isNull());
    ASSERT_TRUE(settled(*view));
    EXPECT_FALSE(sameColour(centrePixel(*view), originalBackground));
    EXPECT_EQ(peeking.count(), 2);
}

TEST_F(PeekableImageTest, MovingBeyondTheToleranceEndsThePress)
{
    const auto view = makeView(m_first);
    const QPoint centre = view->rect().center();

    hold(*view);
    // The tolerance lies between the move of about 22 pixels that keeps the peek in the test above
    // and the 35 that end it here.
    QTest::mouseMove(view.get(), centre + QPoint(35, 0));
    EXPECT_FALSE(view->isPeeking());
    // Coming back within the same press does not bring the original back.
    QTest::mouseMove(view.get(), centre);
    EXPECT_FALSE(QTest::qWaitFor([&] { return view->isPeeking(); }, PeekableImage::holdMilliseconds * 2));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, centre);

    // Moving away before the hold time is up: no peek at all.
    QTest::mousePress(view.get(), Qt::LeftButton, {}, centre);
    QTest::mouseMove(view.get(), centre + QPoint(0, 40));
    EXPECT_FALSE(QTest::qWaitFor([&] { return view->isPeeking(); }, PeekableImage::holdMilliseconds * 2));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, centre + QPoint(0, 40));
}

TEST_F(PeekableImageTest, ASecondPressOnTheSameEntryDoesNotLoadTheOriginalAgain)
{
    const auto decoder = gate(/*open=*/true);
    const auto view = makeView(m_first);
    hold(*view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->shownOriginal().isNull(); }));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, view->rect().center());

    // Even with the cache emptied, the view keeps the original it loaded.
    cache().clear();
    hold(*view);
    EXPECT_FALSE(view->shownOriginal().isNull());
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, view->rect().center());
    EXPECT_EQ(decoder->count(m_first.original), 1);
}

TEST_F(PeekableImageTest, AnotherEntryNeverShowsThePreviousEntrysImages)
{
    const auto view = makeView(m_first);
    hold(*view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->shownOriginal().isNull(); }));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, view->rect().center());
    ASSERT_FALSE(view->shownThumbnail().isNull());

    // The new gate stays closed, so neither image of the second entry can arrive while the view is
    // checked for leftovers of the first.
    const auto decoder = gate();
    view->setEntry(m_second.clean, m_second.original, m_second.key);
    EXPECT_TRUE(view->shownThumbnail().isNull());
    ASSERT_TRUE(settled(*view));
    EXPECT_FALSE(sameColour(centrePixel(*view), cleanBackground));

    // Peeking before the second entry's original has loaded shows nothing of the first's.
    hold(*view);
    EXPECT_TRUE(view->shownOriginal().isNull());
    decoder->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->shownOriginal().isNull(); }));
    EXPECT_EQ(decoder->count(m_second.original), 1);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, view->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->shownThumbnail().isNull(); }));
    EXPECT_EQ(decoder->count(m_second.clean), 1);
}

TEST_F(PeekableImageTest, ANewRevisionKeepsThePreviousImageUntilItHasLoadedThenCrossFades)
{
    const auto view = makeView(m_first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->shownThumbnail().isNull(); }));
    ASSERT_TRUE(settled(*view));
    const qint64 previous = view->shownThumbnail().cacheKey();

    ASSERT_TRUE(screenshot(newRevisionBackground, true).save(m_first.clean));
    const auto decoder = gate();
    // Only the revision after the last dash changes. The id itself holds dashes, so the cut is
    // made at the last one. With the id unchanged the view keeps the old image, whereas a key with
    // another id makes it drop the image at once.
    const QString revised = m_first.key.left(m_first.key.lastIndexOf(u'-')) + u"-1";
    view->setEntry(m_first.clean, m_first.original, revised);
    EXPECT_EQ(view->shownThumbnail().cacheKey(), previous);

    decoder->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->shownThumbnail().cacheKey() != previous; }));
    EXPECT_TRUE(view->isAnimating());
    ASSERT_TRUE(settled(*view));
    // At three quarters of full size, (10, 100) in the thumbnail comes from about (13, 133) in the
    // picture: below the title bar and left of the lines, so plain background.
    EXPECT_TRUE(sameColour(view->shownThumbnail().pixel(10, 100), newRevisionBackground));
}

TEST_F(PeekableImageTest, WithoutPeekingThereIsNoBadgeNoPeekAndNoHint)
{
    const auto view = makeView(m_first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->shownThumbnail().isNull(); }));
    ASSERT_TRUE(settled(*view));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Graphic);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Screenshot preview"_qs);
    EXPECT_EQ(accessible->text(QAccessible::Description), u"Press and hold to see the original"_qs);
    const QImage withBadge = view->grab().toImage();

    view->setCanPeek(false);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Screenshot preview"_qs);
    EXPECT_TRUE(accessible->text(QAccessible::Description).isEmpty());
    const QImage withoutBadge = view->grab().toImage();
    // The badge sits in the bottom-right corner, 6 pixels in; elsewhere nothing changed.
    const QPoint inBadge(view->width() - 14, view->height() - 12);
    EXPECT_NE(withBadge.pixel(inBadge), withoutBadge.pixel(inBadge));
    EXPECT_EQ(withBadge.pixel(view->rect().center()), withoutBadge.pixel(view->rect().center()));

    QSignalSpy peeking(view.get(), &PeekableImage::peekingChanged);
    QTest::mousePress(view.get(), Qt::LeftButton, {}, view->rect().center());
    EXPECT_FALSE(QTest::qWaitFor([&] { return view->isPeeking(); }, PeekableImage::holdMilliseconds * 2));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, view->rect().center());
    EXPECT_TRUE(peeking.isEmpty());
}

TEST_F(PeekableImageTest, TheMarkerGrowsTheFindingByAThirdOfItsHeightThenScales)
{
    struct Case
    {
        const char* what;
        QRectF finding;
        QSize pixelSize;
        QRectF fitted;
        QRectF marker;
    };
    // Take the second row: the margin of 6 gives (94, 44, 212, 32) in pixels. A quarter of that is
    // (23.5, 11, 53, 8), and the image's offset of 10 and 20 moves it to (33.5, 31).
    const Case cases[] = {
        // 0.3 × 20 = 6 on every side: (94, 44, 212, 32) in pixels, halved.
        {"half scale", {100, 50, 200, 20}, {1000, 500}, {0, 0, 500, 250}, {47, 22, 106, 16}},
        // A quarter, with the fitted image letterboxed 10 and 20 in.
        {"letterboxed", {100, 50, 200, 20}, {1000, 500}, {10, 20, 250, 125}, {33.5, 31, 53, 8}},
        // At the edge the marker reaches beyond the image, as the finding's margin asks.
        {"at the corner", {0, 0, 40, 10}, {400, 200}, {0, 0, 400, 200}, {-3, -3, 46, 16}},
    };
    for (const Case& c : cases) {
        const QRectF marker = PeekableImage::markerRect(c.finding, c.pixelSize, c.fitted);
        EXPECT_NEAR(marker.x(), c.marker.x(), 1e-9) << c.what;
        EXPECT_NEAR(marker.y(), c.marker.y(), 1e-9) << c.what;
        EXPECT_NEAR(marker.width(), c.marker.width(), 1e-9) << c.what;
        EXPECT_NEAR(marker.height(), c.marker.height(), 1e-9) << c.what;
    }
}

TEST_F(PeekableImageTest, TheMarkerShowsOnlyWithAPixelSizeAndWhileNotPeeking)
{
    const auto view = makeView(m_first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->shownThumbnail().isNull(); }));
    ASSERT_TRUE(settled(*view));
    // The line that hides the secret in screenshot(), in the picture's own pixels.
    const QRectF finding(80, 660, 620, 30);

    view->setHighlight(finding, std::nullopt);
    EXPECT_FALSE(view->highlightMarkerRect());
    // A width of 0 gives no scale to divide by, so it counts as no size.
    view->setHighlight(finding, QSize(0, 750));
    EXPECT_FALSE(view->highlightMarkerRect());

    view->setHighlight(finding, QSize(1200, 750));
    const std::optional<QRectF> marker = view->highlightMarkerRect();
    ASSERT_TRUE(marker);
    EXPECT_EQ(*marker, PeekableImage::markerRect(finding, QSize(1200, 750), view->thumbnailRect()));
    UiTest::grab(*view, u"peekable-image-highlight"_qs);

    hold(*view);
    EXPECT_FALSE(view->highlightMarkerRect());
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, view->rect().center());
    EXPECT_TRUE(view->highlightMarkerRect());
}

TEST_F(PeekableImageTest, AViewDeletedWhileItsImagesDecodeIsNeverTouched)
{
    // The clean image, in a window closed while it decodes.
    auto decoder = gate();
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    QPointer<PeekableImage> view = new PeekableImage;
    layout->addWidget(view);
    view->setEntry(m_first.clean, m_first.original, m_first.key);
    window->resize(300, 200);
    window->show();
    // Loading starts once the view is shown. Waiting for the decode to reach the gate makes sure
    // that the window is deleted in the middle of it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return decoder->waiting() == 1; }));
    window.reset();
    EXPECT_TRUE(view.isNull());
    decoder->open();
    // The decode carries on without the view and its result still reaches the cache, which shows
    // that the delivery has run.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !cache().cachedThumbnail(m_first.clean, m_first.key).isNull(); }));

    // The original, asked for by a hold, with the view gone before it arrives.
    decoder = gate();
    auto held = makeView(m_second);
    hold(*held);
    // The clean image may be held at the gate as well, so the original is told by its own count
    // and the waiting decodes are only required to be at least one.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return decoder->count(m_second.original) == 1 && decoder->waiting() >= 1; }));
    held.reset();
    decoder->open();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !cache().cachedThumbnail(m_second.original, ThumbnailCache::originalVersionKey()).isNull();
    }));
    // One more turn of the event loop gives anything the decode still had queued for the deleted
    // view its chance to run.
    QTest::qWait(0);
}

TEST_F(PeekableImageTest, GermanTexts)
{
    // In force before the view is made and until after it is destroyed, as locals go in reverse
    // order.
    const UiTest::ScopedLanguage german(u"de"_qs);
    const auto view = makeView(m_first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->shownThumbnail().isNull(); }));
    ASSERT_TRUE(settled(*view));
    UiTest::grab(*view, u"peekable-image-clean-de"_qs);
    hold(*view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->shownOriginal().isNull(); }));
    ASSERT_TRUE(settled(*view));
    UiTest::grab(*view, u"peekable-image-peeking-de"_qs);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, view->rect().center());
}

} // namespace
