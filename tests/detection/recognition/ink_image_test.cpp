// The ink picture text recognition reads: dark ink on white whatever the colours and polarity of
// each part of the screen, its line heights, its columns and its scaled bands.

#include "detection/recognition/InkImage.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A 64x64 panel of `background` with a few 3x3 dots of `ink`, like sparse glyphs.
void panel(QImage& image, QPoint at, QColor background, QColor ink)
{
    QPainter painter(&image);
    painter.fillRect(QRect(at, QSize(64, 64)), background);
    for (int y = 8; y < 64; y += 16)
        for (int x = 8; x < 64; x += 12)
            painter.fillRect(QRect(at + QPoint(x, y), QSize(3, 3)), ink);
}

QImage textImage(const QStringList& lines, int pixelSize, QColor background, QColor ink, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(ink);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPointF(10, (i + 1) * pixelSize * 1.5), lines.at(i));
    return image;
}

} // namespace

TEST(InkImage, InkIsDarkOnWhiteWhateverThePanelsColours)
{
    struct Case
    {
        const char* name;
        QColor background;
        QColor ink;
    };
    const Case cases[] = {
        {"dark on light", QColor("#fafafa"), QColor("#202020")},
        {"light on dark terminal", QColor("#1e1e1e"), QColor("#d4d4d4")},
        {"blue on black", Qt::black, QColor(0, 0, 238)},
        {"yellow on white", Qt::white, QColor(230, 220, 0)},
        {"white on a coloured bar", QColor(0, 122, 204), Qt::white},
    };
    QImage image(64 * int(std::size(cases)), 64, QImage::Format_RGB32);
    for (size_t i = 0; i < std::size(cases); ++i)
        panel(image, QPoint(64 * int(i), 0), cases[i].background, cases[i].ink);
    const InkImage ink(image);
    ASSERT_EQ(ink.width(), image.width());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int x0 = 64 * int(i);
        EXPECT_LE(ink.at(x0 + 9, 9), InkImage::inkLevel) << cases[i].name;
        EXPECT_GE(ink.at(x0 + 2, 2), 240) << cases[i].name;
        EXPECT_GE(ink.at(x0 + 14, 30), 240) << cases[i].name;
    }
}

TEST(InkImage, TransparentAreasReadAsPaper)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(QRect(10, 10, 3, 3), Qt::black);
    const InkImage ink(image);
    EXPECT_LE(ink.at(11, 11), InkImage::inkLevel);
    EXPECT_GE(ink.at(2, 2), 240);
    EXPECT_TRUE(InkImage(QImage()).isNull());
}

TEST(InkImage, MeasuresLinesAndFindsColumns)
{
    const QStringList lines{"export DATABASE_URL=postgres://x", "PORT=3000 LOG_LEVEL=debug", "gpq_jy"};
    const QImage image = textImage(lines, 20, Qt::black, Qt::white, QSize(900, 120));
    const InkImage ink(image);
    // Ascender to descender of 20 px type.
    const double height = ink.medianLineHeight(0, ink.height());
    EXPECT_GE(height, 14);
    EXPECT_LE(height, 24);
    // A blank image (filled: a new QImage's pixels are whatever memory held) has no lines.
    QImage blank(50, 50, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(InkImage(blank).medianLineHeight(0, 50), 0);

    // Two blocks of text with a wide gutter between them are two columns, unless the gutter is
    // narrower than asked for.
    QImage twoPanes = textImage(lines, 20, Qt::black, Qt::white, QSize(900, 120));
    {
        QPainter painter(&twoPanes);
        painter.fillRect(QRect(450, 0, 450, 120), Qt::black);
        QFont font("DejaVu Sans Mono");
        font.setPixelSize(20);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(700, 30), "right pane");
    }
    const InkImage panes(twoPanes);
    const auto columns = panes.columns(0, panes.height(), 60);
    ASSERT_EQ(columns.size(), 2);
    EXPECT_LT(columns.at(0).second, 450);
    EXPECT_GE(columns.at(1).first, 700);
    EXPECT_EQ(panes.columns(0, panes.height(), 1000).size(), 1);
}

TEST(InkImage, BandsScaleUpAndDown)
{
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    const InkImage ink(image);
    const QImage up = ink.band(10, 30, 2.5);
    EXPECT_EQ(up.size(), QSize(250, 50));
    const QImage down = ink.band(0, 40, 0.5);
    EXPECT_EQ(down.size(), QSize(50, 20));
    EXPECT_EQ(up.pixelColor(100, 20).value(), 255);
    EXPECT_EQ(down.pixelColor(10, 10).value(), 255);
    EXPECT_EQ(ink.band(0, 40, 1).size(), QSize(100, 40));
}

TEST(InkImage, PaperBetweenTheStrokesOfDenseGlyphsStaysPaper)
{
    // Characters of many strokes, and bold type, can put more ink than paper into a tile; the paper
    // between their strokes must not turn to ink, nor the glyph into a blot. A solid bar of another
    // colour among them keeps its own colour as background.
    struct Case
    {
        const char* name;
        QString family;
        QString text;
        int pixelSize;
        bool bold;
    };
    const Case cases[] = {
        {"Japanese", "Noto Sans CJK JP", QStringLiteral("顧客番号の確認"), 18, false},
        {"Chinese", "Noto Sans CJK SC", QStringLiteral("顾客编号密码"), 20, false},
        {"bold Latin", "DejaVu Sans", QStringLiteral("WMW BOLD"), 30, true},
    };
    for (const Case& c : cases) {
        for (const bool dark : {false, true}) {
            const QColor paper = dark ? QColor("#1e1e1e") : QColor("#fafafa");
            QImage image(400, 120, QImage::Format_RGB32);
            image.fill(paper);
            {
                QPainter painter(&image);
                QFont font(c.family);
                font.setPixelSize(c.pixelSize);
                font.setBold(c.bold);
                painter.setFont(font);
                painter.setPen(dark ? QColor("#e0e0e0") : QColor("#202124"));
                painter.drawText(QPointF(10, 50), c.text);
                painter.fillRect(QRect(0, 90, 400, 30), QColor("#3050a0"));
            }
            const InkImage ink(image);
            int paperAsInk = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) == paper.rgb() && ink.at(x, y) <= InkImage::inkLevel)
                        ++paperAsInk;
            EXPECT_EQ(paperAsInk, 0) << c.name << (dark ? " on dark" : " on light");
            // The bar is background of its own: no ink inside it, away from its edge.
            int barInk = 0;
            for (int y = 100; y < 120; ++y)
                for (int x = 0; x < 400; ++x)
                    barInk += ink.at(x, y) <= InkImage::inkLevel;
            EXPECT_EQ(barInk, 0) << c.name << (dark ? " on dark" : " on light");
        }
    }
}

TEST(InkImage, ACompressedTerminalKeepsItsPaperAroundDenseLightText)
{
    // JPEG noise spreads a dark terminal's background over several colours, while light text clipped
    // at white keeps to one: in tiles of dense text the text's colour must not be taken for the
    // background, which would turn those glyphs into blots.
    const QColor paper("#300a24");
    QImage image(720, 160, QImage::Format_RGB32);
    image.fill(paper);
    {
        QPainter painter(&image);
        QFont font("DejaVu Sans Mono");
        font.setPixelSize(22);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(10, 40), QStringLiteral("458 export IBAN=DE49 8170 0914 9405 1305 07"));
        painter.drawText(QPointF(10, 80), QStringLiteral("469 export CARD_NUMBER=5421-0095-0568-1297"));
        painter.drawText(QPointF(10, 120), QStringLiteral("aws_access_key_id = AKIATFXGYB2KPWYP6TRF"));
    }
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "JPEG", 85));
    }
    QImage compressed;
    ASSERT_TRUE(compressed.loadFromData(jpeg, "JPEG"));
    const InkImage ink(compressed.convertToFormat(QImage::Format_RGB32));

    // Paper two pixels or more away from any stroke must stay paper.
    auto nearStroke = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() &&
                    image.pixel(nx, ny) != paper.rgb())
                    return true;
            }
        return false;
    };
    int paperAsInk = 0;
    // ...and the cores of the strokes must stay ink: in a blot they turn to paper.
    int strokeAsPaper = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!nearStroke(x, y) && ink.at(x, y) <= InkImage::inkLevel)
                ++paperAsInk;
            if (image.pixel(x, y) == qRgb(255, 255, 255) && ink.at(x, y) > InkImage::inkLevel)
                ++strokeAsPaper;
        }
    }
    EXPECT_EQ(paperAsInk, 0);
    EXPECT_EQ(strokeAsPaper, 0);
}
