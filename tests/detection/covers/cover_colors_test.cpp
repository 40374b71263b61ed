#include "detection/covers/CoverColors.h"

#include <QColorSpace>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage filled(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

void expectColor(const RedactionColor& actual, double r, double g, double b, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.red, r, tolerance);
    EXPECT_NEAR(actual.green, g, tolerance);
    EXPECT_NEAR(actual.blue, b, tolerance);
}

} // namespace

TEST(ColorSampler, DarkTextOnWhite)
{
    QImage image = filled(120, 40, Qt::white);
    {
        QPainter painter(&image);
        painter.fillRect(QRect(30, 14, 3, 12), QColor(20, 30, 40)); // two glyph strokes
        painter.fillRect(QRect(50, 14, 3, 12), QColor(20, 30, 40));
    }
    const CoverColors colors = CoverRenderer::sampleColors(image, QRectF(25, 10, 40, 20));
    expectColor(colors.background, 1, 1, 1);
    expectColor(colors.ink, 20 / 255.0, 30 / 255.0, 40 / 255.0);
}

TEST(ColorSampler, UniformAreasGetGreyInkForTheirBrightness)
{
    const CoverColors light =
        CoverRenderer::sampleColors(filled(50, 50, QColor(230, 230, 230)), QRectF(10, 10, 20, 10));
    expectColor(light.background, 230 / 255.0, 230 / 255.0, 230 / 255.0);
    expectColor(light.ink, 0.2, 0.2, 0.2);

    const CoverColors dark =
        CoverRenderer::sampleColors(filled(50, 50, QColor(30, 30, 40)), QRectF(10, 10, 20, 10));
    expectColor(dark.ink, 0.85, 0.85, 0.85);
}

TEST(ColorSampler, ContrastMustExceedTheThreshold)
{
    // On white, blue 140 differs by 115/255 ≈ 0.451 and counts as ink; blue 141 (≈ 0.447) does not.
    for (const auto& [blue, isInk] : {std::pair{140, true}, std::pair{141, false}}) {
        QImage image = filled(40, 40, Qt::white);
        image.setPixelColor(20, 20, QColor(255, 255, blue));
        const CoverColors colors = CoverRenderer::sampleColors(image, QRectF(15, 15, 10, 10));
        if (isInk)
            expectColor(colors.ink, 1, 1, blue / 255.0);
        else
            expectColor(colors.ink, 0.2, 0.2, 0.2);
    }
}

TEST(ColorSampler, CoverFillingTheImageUsesTheUpperMedianOfAllPixels)
{
    // No ring around a cover that fills the image: its own pixels give the background, and for an even
    // count the upper of the two middle values wins.
    QImage image(4, 1, QImage::Format_RGB32);
    const int reds[] = {40, 10, 30, 20};
    for (int x = 0; x < 4; ++x)
        image.setPixelColor(x, 0, QColor(reds[x], 0, 0));
    const CoverColors colors = CoverRenderer::sampleColors(image, QRectF(0, 0, 4, 1));
    EXPECT_NEAR(colors.background.red, 30 / 255.0, 1e-12);
}

TEST(ColorSampler, RingAndInsideSplitAtPixelCentres)
{
    // The cover (10.4, 10, 10, 10) holds the pixel column 10 (centre 10.5) but not column 20 (20.5);
    // a dark column 20 is ring, so it cannot be taken for ink of the background.
    QImage image = filled(40, 40, Qt::white);
    {
        QPainter painter(&image);
        painter.fillRect(QRect(20, 0, 1, 40), Qt::black);
        painter.fillRect(QRect(10, 12, 1, 5), QColor(0, 0, 200));
    }
    const CoverColors colors = CoverRenderer::sampleColors(image, QRectF(10.4, 10, 10, 10));
    expectColor(colors.background, 1, 1, 1);
    expectColor(colors.ink, 0, 0, 200 / 255.0);
}

TEST(ColorSampler, UnsampleableAreasGiveTheFallback)
{
    const QImage image = filled(30, 30, Qt::white);
    const CoverColors fallback{{0.07, 0.07, 0.08}, {0.85, 0.85, 0.85}};
    EXPECT_EQ(CoverRenderer::sampleColors(image, QRectF(100, 100, 10, 10)), fallback);
    EXPECT_EQ(CoverRenderer::sampleColors(QImage(), QRectF(0, 0, 10, 10)), fallback);
    EXPECT_EQ(CoverRenderer::sampleColors(image, QRectF(qQNaN(), 0, 10, 10)), fallback);
}

TEST(ColorSampler, TransparentPixelsCountAsBlackAndWideGamutIsReadInSrgb)
{
    QImage transparent(20, 20, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    expectColor(CoverRenderer::sampleColors(transparent, QRectF(5, 5, 5, 5)).background, 0, 0, 0);

    // The same bytes mean a more saturated colour in Display P3; read in sRGB they come out different.
    QImage wide = filled(20, 20, QColor(100, 150, 100));
    wide.setColorSpace(QColorSpace::DisplayP3);
    const RedactionColor background = CoverRenderer::sampleColors(wide, QRectF(5, 5, 5, 5)).background;
    QImage srgb = filled(20, 20, QColor(100, 150, 100));
    srgb.setColorSpace(QColorSpace::SRgb);
    EXPECT_NE(background, CoverRenderer::sampleColors(srgb, QRectF(5, 5, 5, 5)).background);
}
