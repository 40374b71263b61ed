#include "detection/covers/CoverGeometry.h"
#include "detection/covers/CoverRenderer.h"

#include <QColorSpace>
#include <QColorTransform>
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

namespace {

// A white page with dark "glyphs" drawn from `pattern`, so two pages can hold different text at the
// same place.
QImage page(int pattern, QSize size = {240, 120})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < 12; ++i) {
        const int height = 6 + (pattern * 7 + i * 3) % 9;
        painter.fillRect(QRect(60 + i * 9, 64 - height, 5, height), QColor(30, 30, 35));
    }
    return image;
}

RedactionStyle style(RedactionKind kind, RedactionLabel label = RedactionLabel::none, double roundness = 0)
{
    RedactionStyle s;
    s.kind = kind;
    s.label = label;
    s.roundness = roundness;
    return s;
}

// The whole pixels that a cover may touch: its rectangle rounded outwards.
QRect touched(const QRectF& cover)
{
    return QRect(QPoint(int(std::floor(cover.left())), int(std::floor(cover.top()))),
                 QPoint(int(std::ceil(cover.right())) - 1, int(std::ceil(cover.bottom())) - 1));
}

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y);
}

bool sameOutside(const QImage& a, const QImage& b, const QRect& area)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!area.contains(x, y) && at(a, x, y) != at(b, x, y))
                return false;
    return true;
}

bool sameInside(const QImage& a, const QImage& b, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (at(a, x, y) != at(b, x, y))
                return false;
    return true;
}

const QRectF markRect(60, 49, 104, 15);

} // namespace

TEST(CoverGeometry, MarginsFollowTheTextHeight)
{
    const QSizeF image(1000, 1000);
    const struct
    {
        double height, padding, dx, dy;
    } cases[] = {
        {10, 0.14, 2, 2},     // both minimums
        {50, 0.6, 30, 8},     // vertical margin stops at 0.16 of the line
        {20, 0.14, 2.8, 2.8}, // vertical never above horizontal
        {0, 0.14, 2, 2},      // a zero-height mark counts as one pixel high
    };
    for (const auto& c : cases) {
        RedactionStyle s;
        s.padding = c.padding;
        const auto geometry = CoverGeometry::make(QRectF(100, 100, 80, c.height), image, s);
        ASSERT_TRUE(geometry);
        EXPECT_DOUBLE_EQ(geometry->dx, c.dx) << c.height;
        EXPECT_DOUBLE_EQ(geometry->dy, c.dy) << c.height;
        EXPECT_EQ(geometry->cover, QRectF(100 - c.dx, 100 - c.dy, 80 + 2 * c.dx, c.height + 2 * c.dy));
    }
}

TEST(CoverGeometry, ClippingRoundingAndSkippedMarks)
{
    const QSizeF image(200, 100);
    RedactionStyle s;
    s.roundness = 1;
    // Touching the right edge: clipped there, and the radius comes from the clipped size.
    const auto edge = CoverGeometry::make(QRectF(190, 40, 30, 20), image, s);
    ASSERT_TRUE(edge);
    EXPECT_DOUBLE_EQ(edge->cover.right(), 200);
    EXPECT_DOUBLE_EQ(edge->cornerRadius, edge->cover.width() / 2);

    // A stored roundness beyond 1 still gives at most half the shorter side.
    s.roundness = 3;
    EXPECT_DOUBLE_EQ(CoverGeometry::make(QRectF(10, 10, 100, 20), image, s)->cornerRadius, 12.8);
    s.roundness = 0;
    EXPECT_DOUBLE_EQ(CoverGeometry::make(QRectF(10, 10, 100, 20), image, s)->cornerRadius, 0);

    EXPECT_FALSE(CoverGeometry::make(QRectF(300, 40, 10, 10), image, s));   // outside
    EXPECT_FALSE(CoverGeometry::make(QRectF(-2.5, 40, 0.2, 10), image, s)); // thinner than 1 px once clipped
    EXPECT_FALSE(CoverGeometry::make(QRectF(qQNaN(), 40, 10, 10), image, s)); // never drawn from NaN
    EXPECT_FALSE(CoverGeometry::make(QRectF(0, 0, qInf(), 10), image, s));
}

TEST(CoverRenderer, NoMarksGivesTheSamePixels)
{
    QImage input(50, 30, QImage::Format_ARGB32);
    input.fill(Qt::transparent);
    input.setPixelColor(10, 10, QColor(10, 200, 30, 255));
    input.setPixelColor(11, 10, QColor(10, 200, 30, 128));
    const auto output = CoverRenderer::render(input, {}, RedactionStyle::defaultStyle());
    ASSERT_TRUE(output);
    EXPECT_EQ(output->format(), QImage::Format_RGBA8888_Premultiplied);
    QImage expected = input.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    expected.setColorSpace(QColorSpace::SRgb); // an image without a colour space is drawn as sRGB
    EXPECT_EQ(*output, expected);
    EXPECT_EQ(qAlpha(output->pixel(0, 0)), 0);
    EXPECT_FALSE(CoverRenderer::render(QImage(), {}, RedactionStyle::defaultStyle()));
}

TEST(CoverRenderer, EachKindChangesOnlyItsCoverAndHidesTheText)
{
    // Two pages with different text at the same place: outside the cover each output keeps its own
    // page; inside, the covers are identical, so nothing of the text survives.
    const QImage first = page(1);
    const QImage second = page(2);
    ASSERT_NE(first, second);
    const QList<RedactionMark> marks{{markRect, "Test token", RuleCategory::tokens}};
    for (RedactionKind kind : allRedactionKinds()) {
        for (double roundness : {0.0, 1.0}) {
            const RedactionStyle s = style(kind, RedactionLabel::none, roundness);
            const QRect area = touched(CoverGeometry::make(markRect, first.size(), s)->cover);
            const auto a = CoverRenderer::render(first, marks, s);
            const auto b = CoverRenderer::render(second, marks, s);
            ASSERT_TRUE(a && b);
            const QImage pageA = first.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
            const QImage pageB = second.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
            const std::string name = rawValue(kind).toStdString() + (roundness > 0 ? " round" : " square");
            EXPECT_TRUE(sameOutside(*a, pageA, area)) << name;
            EXPECT_TRUE(sameOutside(*b, pageB, area)) << name;
            EXPECT_TRUE(sameInside(*a, *b, area.adjusted(1, 1, -1, -1))) << name;
            EXPECT_FALSE(sameInside(*a, pageA, area)) << name;
        }
    }
}

TEST(CoverRenderer, HighDensityImagesAreCoveredInPixels)
{
    // A screenshot taken at scale 2 carries a device pixel ratio; marks are still in its pixels.
    QImage input = page(1);
    input.setDevicePixelRatio(2);
    const QList<RedactionMark> marks{{markRect, "Test token", RuleCategory::tokens}};
    for (RedactionKind kind : allRedactionKinds()) {
        const RedactionStyle s = style(kind);
        const auto output = CoverRenderer::render(input, marks, s);
        QImage plain = page(1);
        const auto expected = CoverRenderer::render(plain, marks, s);
        ASSERT_TRUE(output && expected);
        EXPECT_EQ(output->devicePixelRatio(), 2);
        QImage pixels = *output;
        pixels.setDevicePixelRatio(1);
        EXPECT_EQ(pixels, *expected) << rawValue(kind).toStdString();
    }
}

TEST(CoverRenderer, FillColours)
{
    const QImage input = page(1);
    const QList<RedactionMark> marks{{markRect, "Test token", RuleCategory::tokens}};
    const QPoint inside = markRect.center().toPoint();

    const auto solid = CoverRenderer::render(input, marks, RedactionStyle::defaultStyle());
    EXPECT_EQ(QColor(solid->pixel(inside)), QColor(18, 18, 20)); // 0.07, 0.07, 0.08

    // Erase fills with the background around the text, however dark the text.
    const auto erased = CoverRenderer::render(input, marks, style(RedactionKind::erase));
    const QRect area =
        touched(CoverGeometry::make(markRect, input.size(), style(RedactionKind::erase))->cover);
    for (int x = area.left(); x <= area.right(); ++x)
        EXPECT_EQ(erased->pixel(x, inside.y()), qRgb(255, 255, 255)) << x;

    // Blur keeps the page's colours: light background, some darker ink, nothing darker than the text.
    const auto blurred = CoverRenderer::render(input, marks, style(RedactionKind::blur));
    int darkest = 255;
    for (int x = area.left() + 1; x < area.right(); ++x)
        for (int y = area.top() + 1; y < area.bottom(); ++y)
            darkest = std::min(darkest, qRed(blurred->pixel(x, y)));
    EXPECT_LT(darkest, 200);
    EXPECT_GE(darkest, 30);
}

TEST(CoverRenderer, RenderingIsDeterministic)
{
    const QImage input = page(3, {400, 200});
    const QList<RedactionMark> marks{
        {QRectF(20.3, 30.7, 150.2, 18.4), "Stripe secret key", RuleCategory::payments},
        {QRectF(100, 40, 200, 22), "Generic secret", RuleCategory::generic},
        {QRectF(390, 190, 40, 20), "Edge", RuleCategory::custom}};
    for (RedactionKind kind : allRedactionKinds()) {
        const RedactionStyle s = style(kind, RedactionLabel::secretType, 0.25);
        EXPECT_EQ(*CoverRenderer::render(input, marks, s), *CoverRenderer::render(input, marks, s))
            << rawValue(kind).toStdString();
    }
}

TEST(CoverRenderer, ConcurrentRenderingsMatchASingleOne)
{
    // Renderings run on several pool threads at once, labels and filler text included.
    const QImage input = page(4, {400, 200});
    const QList<RedactionMark> marks{{QRectF(20, 30, 150, 18), "Stripe secret key", RuleCategory::payments},
                                     {QRectF(60, 100, 200, 24), "Generic secret", RuleCategory::generic}};
    for (RedactionKind kind : allRedactionKinds()) {
        const RedactionStyle s = style(kind, RedactionLabel::secretType, 0.5);
        const QImage reference = *CoverRenderer::render(input, marks, s);
        QList<QFuture<std::optional<QImage>>> futures;
        for (int i = 0; i < 8; ++i)
            futures.append(QtConcurrent::run(QThreadPool::globalInstance(),
                                             [&] { return CoverRenderer::render(input, marks, s); }));
        for (auto& future : futures)
            EXPECT_EQ(*future.result(), reference) << rawValue(kind).toStdString();
    }
}

TEST(CoverRenderer, LabelsFitOrFallBackOrAreLeftOut)
{
    QImage input(600, 300, QImage::Format_RGB32);
    input.fill(Qt::white);
    const RedactionStyle s = style(RedactionKind::solid, RedactionLabel::secretType);
    auto covered = [&](const RedactionMark& mark) {
        const auto output = CoverRenderer::render(input, {mark}, s);
        const QRect area =
            touched(CoverGeometry::make(mark.rect, input.size(), s)->cover).adjusted(2, 2, -2, -2);
        return output->copy(area);
    };
    auto uniform = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, 0))
                    return false;
        return true;
    };

    const QString longTitle = "A very long title that cannot fit on this cover";
    // The category's title "Payments" fits a 150 px cover where the title does not; the cover then looks
    // exactly as if "Payments" had been the title.
    const QRectF narrow(100, 100, 150, 30);
    EXPECT_FALSE(uniform(covered({narrow, longTitle, RuleCategory::payments})));
    EXPECT_EQ(covered({narrow, longTitle, RuleCategory::payments}),
              covered({narrow, "Payments", RuleCategory::payments}));
    // Too narrow for either: the cover is drawn without a label.
    EXPECT_TRUE(uniform(covered({QRectF(100, 100, 30, 30), longTitle, RuleCategory::payments})));
    // A cover 11 px high (mark 7 px) would need a 5.5 px font: no label.
    EXPECT_TRUE(uniform(covered({QRectF(100, 100, 300, 7), "Key", RuleCategory::tokens})));
    EXPECT_FALSE(uniform(covered({QRectF(100, 100, 300, 9), "Key", RuleCategory::tokens})));
}

TEST(CoverRenderer, LabelColourContrastsWithTheFill)
{
    QImage input(400, 100, QImage::Format_RGB32);
    input.fill(Qt::gray);
    const RedactionMark mark{QRectF(50, 30, 300, 40), "Token", RuleCategory::tokens};
    // Dark fill: white label at 85 %: at best 18 + 0.85 × 237 ≈ 219. White fill: black at 72 %: 255 × 0.28
    // ≈ 71.
    const struct
    {
        RedactionColor fill;
        bool dark;
        int extreme;
    } cases[] = {{{0.07, 0.07, 0.08}, true, 219}, {{1, 1, 1}, false, 71}};
    for (const auto& c : cases) {
        RedactionStyle s = style(RedactionKind::solid, RedactionLabel::redacted);
        s.color = c.fill;
        const auto output = CoverRenderer::render(input, {mark}, s);
        int extreme = c.dark ? 0 : 255;
        for (int y = 35; y < 65; ++y)
            for (int x = 60; x < 340; ++x)
                extreme = c.dark ? std::max(extreme, qGreen(output->pixel(x, y)))
                                 : std::min(extreme, qGreen(output->pixel(x, y)));
        EXPECT_NEAR(extreme, c.extreme, 2);
    }
}

TEST(CoverRenderer, ColourSpaces)
{
    const QList<RedactionMark> marks{{QRectF(10, 10, 40, 10), "Token", RuleCategory::tokens}};
    const RedactionStyle s = RedactionStyle::defaultStyle();

    QImage grey(80, 40, QImage::Format_Grayscale8);
    grey.fill(200);
    const auto fromGrey = CoverRenderer::render(grey, marks, s);
    EXPECT_EQ(fromGrey->colorSpace(), QColorSpace(QColorSpace::SRgb));
    EXPECT_EQ(QColor(fromGrey->pixel(0, 0)), QColor(200, 200, 200));

    // In Display P3 the style's sRGB colour is converted, not written as raw bytes.
    QImage wide(80, 40, QImage::Format_RGB32);
    wide.fill(Qt::white);
    wide.setColorSpace(QColorSpace::DisplayP3);
    const auto fromWide = CoverRenderer::render(wide, marks, s);
    EXPECT_EQ(fromWide->colorSpace(), QColorSpace(QColorSpace::DisplayP3));
    const QColor expected = QColorSpace(QColorSpace::SRgb)
                                .transformationToColorSpace(QColorSpace::DisplayP3)
                                .map(QColor(18, 18, 20));
    const QColor actual(fromWide->pixel(30, 15));
    EXPECT_NEAR(actual.red(), expected.red(), 1);
    EXPECT_NEAR(actual.blue(), expected.blue(), 1);
    EXPECT_EQ(QColor(fromWide->pixel(0, 0)), QColor(Qt::white));
}
