#include "core/SplitMix64.h"
#include "detection/covers/FillerText.h"
#include "detection/covers/ImageFilters.h"

#include <gtest/gtest.h>

namespace {

const CoverColors blackOnWhite{{1, 1, 1}, {0, 0, 0}};

bool isUniform(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

TEST(FillerText, SplitMix64MatchesThePublishedSequence)
{
    SplitMix64 generator(0);
    EXPECT_EQ(generator.next(), 0xE220A8397B1DCDAFull);
    // A negative seed starts from its bit pattern.
    SplitMix64 negative(-1);
    SplitMix64 pattern(qint64(0xFFFFFFFFFFFFFFFFull));
    EXPECT_EQ(negative.next(), pattern.next());
}

TEST(FillerText, SeedComesFromRoundedPositionAndWidthOnly)
{
    EXPECT_EQ(CoverRenderer::noiseSeed(QRectF(10, 20, 100, 30)), 991201194);
    EXPECT_EQ(CoverRenderer::noiseSeed(QRectF(10.5, 20.4, 99.5, 30)), 662533111);
    EXPECT_EQ(CoverRenderer::noiseSeed(QRectF(10, 20, 100, 30)),
              CoverRenderer::noiseSeed(QRectF(10, 20, 100, 300)));
    EXPECT_NE(CoverRenderer::noiseSeed(QRectF(10, 20, 100, 30)),
              CoverRenderer::noiseSeed(QRectF(10, 21, 100, 30)));
    // -0.5 rounds away from zero to -1, not to 0.
    EXPECT_NE(CoverRenderer::noiseSeed(QRectF(-0.5, 0, 10, 10)),
              CoverRenderer::noiseSeed(QRectF(0, 0, 10, 10)));
}

TEST(FillerText, Layout)
{
    const struct
    {
        double width, height, lineHeight;
        int pixelsHigh, rows;
        double glyph, bar, blur, pixellate;
    } cases[] = {
        // A mark 20 px high with padding 0.14 has a cover 25.6 px high.
        {100, 25.6, 20, 26, 1, 11, 10, 6, 6.8},
        // Rows round halves away from zero: 30 / 20 gives two.
        {100, 30, 20, 30, 2, 11, 10, 6, 6.8},
        // Small text keeps the filters at their minimum strength.
        {40, 14, 5, 14, 3, 2.75, 2.5, 2, 4},
        {40, 14, 10, 14, 1, 5.5, 5, 3, 4},
    };
    for (const auto& c : cases) {
        const auto layout = FillerText::layout(c.width, c.height, c.lineHeight);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->height, c.pixelsHigh);
        EXPECT_EQ(layout->rows, c.rows);
        EXPECT_DOUBLE_EQ(layout->glyphWidth, c.glyph);
        EXPECT_DOUBLE_EQ(layout->barHeight, c.bar);
        EXPECT_NEAR(layout->blurRadius, c.blur, 1e-6);
        EXPECT_NEAR(layout->pixellateScale, c.pixellate, 1e-6);
    }
    EXPECT_FALSE(FillerText::layout(0, 10, 10));
    EXPECT_FALSE(FillerText::layout(10, -1, 10));
    EXPECT_FALSE(FillerText::layout(qInf(), 10, 10));
}

TEST(FillerText, FirstWordFromSeedZeroHasNineGlyphs)
{
    // Line height 20: glyphs 11 px wide, start x = min(11, 0.08 × 400) = 11. The first draw from seed 0
    // ends in 7 (mod 8), so the first bar runs 9 glyphs to x = 110, and the gap after it is at least
    // one glyph wide.
    const auto layout = FillerText::layout(400, 20, 20);
    ASSERT_TRUE(layout);
    const QImage text = layout->draw(blackOnWhite, RedactionKind::blur, 0);
    ASSERT_EQ(text.size(), QSize(400, 20));
    EXPECT_EQ(text.pixel(5, 10), qRgb(255, 255, 255));
    EXPECT_EQ(text.pixel(20, 10), qRgb(0, 0, 0));
    EXPECT_EQ(text.pixel(108, 10), qRgb(0, 0, 0));
    EXPECT_EQ(text.pixel(112, 10), qRgb(255, 255, 255));
    EXPECT_EQ(text.pixel(120, 10), qRgb(255, 255, 255));
    // Bars are half a line high, centred.
    EXPECT_EQ(text.pixel(20, 2), qRgb(255, 255, 255));
}

TEST(FillerText, RowsAreCentredOnTheirLines)
{
    const auto layout = FillerText::layout(400, 60, 20);
    ASSERT_TRUE(layout);
    const QImage text = layout->draw(blackOnWhite, RedactionKind::mosaic, 42);
    for (int y = 0; y < 60; ++y) {
        bool ink = false;
        for (int x = 0; x < 400 && !ink; ++x)
            ink = qRed(text.pixel(x, y)) < 128;
        const int inRow = y % 20;
        // Blocks are 35 to 70 % of the line high: the middle always holds ink, the edges never.
        if (inRow == 10)
            EXPECT_TRUE(ink) << y;
        if (inRow < 3 || inRow > 16)
            EXPECT_FALSE(ink) << y;
    }
}

TEST(FillerText, TooNarrowForAGlyphShowsOnlyBackground)
{
    // 11 px wide at line height 20: the right limit is 0, so no word starts.
    for (RedactionKind kind : {RedactionKind::blur, RedactionKind::mosaic}) {
        const auto image = CoverRenderer::fakeTextImage(blackOnWhite, kind, 11, 25.6, 20, 7);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), QSize(11, 26));
        EXPECT_TRUE(isUniform(*image));
        EXPECT_EQ(image->pixel(0, 0), qRgb(255, 255, 255));
    }
    EXPECT_FALSE(CoverRenderer::fakeTextImage(blackOnWhite, RedactionKind::blur, 0.0, 10, 10, 0));
}

TEST(FillerText, SameSeedSameImageOtherSeedOtherImage)
{
    for (RedactionKind kind : {RedactionKind::blur, RedactionKind::mosaic}) {
        const auto a = CoverRenderer::fakeTextImage(blackOnWhite, kind, 300.4, 40, 18, 991201194);
        const auto b = CoverRenderer::fakeTextImage(blackOnWhite, kind, 300.4, 40, 18, 991201194);
        const auto c = CoverRenderer::fakeTextImage(blackOnWhite, kind, 300.4, 40, 18, 662533111);
        ASSERT_TRUE(a && b && c);
        EXPECT_EQ(a->size(), QSize(301, 40));
        EXPECT_EQ(*a, *b);
        EXPECT_NE(*a, *c);
    }
}

TEST(ImageFilters, BlurKeepsAUniformImageUniformUpToItsEdges)
{
    // Edge pixels extend outward; a blur that read zeros beyond the edge would darken the border.
    QImage image(30, 12, QImage::Format_RGBA8888_Premultiplied);
    image.fill(QColor(200, 100, 50));
    const QImage blurred = ImageFilters::gaussianBlur(image, 6);
    EXPECT_EQ(blurred.size(), image.size());
    EXPECT_TRUE(isUniform(blurred));
    EXPECT_EQ(blurred.pixel(0, 0), qRgb(200, 100, 50));
}

TEST(ImageFilters, BlurSpreadsSymmetricallyAndKeepsTheMean)
{
    QImage image(41, 41, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::black);
    image.setPixelColor(20, 20, Qt::white);
    const QImage blurred = ImageFilters::gaussianBlur(image, 2);
    EXPECT_EQ(blurred.pixel(18, 20), blurred.pixel(22, 20));
    EXPECT_EQ(blurred.pixel(20, 17), blurred.pixel(20, 23));
    EXPECT_GT(qRed(blurred.pixel(20, 20)), qRed(blurred.pixel(21, 20)));
    EXPECT_GT(qRed(blurred.pixel(21, 20)), qRed(blurred.pixel(23, 20)));
    long sum = 0;
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            sum += qRed(blurred.pixel(x, y));
    EXPECT_NEAR(double(sum), 255.0, 30.0);
}

TEST(ImageFilters, PixellateAveragesBlocksAlignedToTheBottomLeft)
{
    // 6 rows, blocks of 4: the bottom block holds rows 2 to 5, the top one rows 0 and 1.
    QImage image(8, 6, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixelColor(x, y, QColor(x * 30, y * 40, 0));
    const QImage blocks = ImageFilters::pixellate(image, 4);
    ASSERT_EQ(blocks.size(), image.size());
    EXPECT_EQ(blocks.pixel(0, 2), blocks.pixel(3, 5));
    EXPECT_NE(blocks.pixel(0, 1), blocks.pixel(0, 2));
    EXPECT_EQ(blocks.pixel(0, 0), blocks.pixel(3, 1));
    EXPECT_NE(blocks.pixel(3, 5), blocks.pixel(4, 5));
    // Mean of columns 0..3 (0, 30, 60, 90) and rows 2..5 (80, 120, 160, 200).
    EXPECT_EQ(QColor(blocks.pixel(0, 2)), QColor(45, 140, 0));
}
