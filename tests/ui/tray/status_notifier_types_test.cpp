// The item's icon as the tray host decodes it: ARGB32, not premultiplied, each pixel a big-endian
// word. A wrong byte order shows a blue shield where it should be red, or none at all.

#include "ui/tray/StatusNotifierTypes.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(StatusNotifierIcon, PixelsTravelAsBigEndianUnpremultipliedArgb)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0x80));
    image.setPixel(1, 0, qRgba(0xFF, 0x00, 0x00, 0xFF));
    // Premultiplied input must come out unpremultiplied.
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    const StatusNotifierIcon icon = StatusNotifierIcon::fromImage(premultiplied);
    EXPECT_EQ(icon.width, 2);
    EXPECT_EQ(icon.height, 1);
    const QByteArray expected("\x80\x11\x22\x33\xFF\xFF\x00\x00", 8);
    ASSERT_EQ(icon.data.size(), 8);
    // Premultiplying rounds the half-transparent pixel's channels by at most one.
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(quint8(icon.data.at(i)), quint8(expected.at(i)), 1) << "byte " << i;

    const QImage back = icon.toImage();
    EXPECT_EQ(back.pixel(1, 0), qRgba(0xFF, 0x00, 0x00, 0xFF));
}

TEST(StatusNotifierIcon, ANullImageIsAnEmptyIcon)
{
    const StatusNotifierIcon icon = StatusNotifierIcon::fromImage(QImage());
    EXPECT_EQ(icon.width, 0);
    EXPECT_TRUE(icon.data.isEmpty());
    EXPECT_TRUE(icon.toImage().isNull());
}

} // namespace
