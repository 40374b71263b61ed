#include "detection/ImageCodec.h"
#include "detection/Redactor.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <libheif/heif.h>
#include <sys/resource.h>

#include <cstring>

namespace {

// Four solid quarters, so that a decoder that rotates, mirrors or scales gets them in the wrong place.
QImage quarters(int width = 64, int height = 48)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, QColor(220, 40, 40));
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(40, 200, 40));
    painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor(40, 40, 220));
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(240, 240, 240));
    return image;
}

void expectQuarters(const QImage& image, int tolerance, const std::string& name)
{
    ASSERT_EQ(image.size(), QSize(64, 48)) << name;
    const struct
    {
        QPoint at;
        QColor color;
    } samples[] = {{{10, 10}, QColor(220, 40, 40)},
                   {{54, 10}, QColor(40, 200, 40)},
                   {{10, 38}, QColor(40, 40, 220)},
                   {{54, 38}, QColor(240, 240, 240)}};
    for (const auto& sample : samples) {
        const QColor actual = image.pixelColor(sample.at);
        EXPECT_NEAR(actual.red(), sample.color.red(), tolerance) << name;
        EXPECT_NEAR(actual.green(), sample.color.green(), tolerance) << name;
        EXPECT_NEAR(actual.blue(), sample.color.blue(), tolerance) << name;
    }
}

QByteArray written(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
    return bytes;
}

heif_error appendTo(heif_context*, const void* data, size_t size, void* target)
{
    static_cast<QByteArray*>(target)->append(static_cast<const char*>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// HEIC made here with libheif's own HEVC encoder, as a phone would write it.
QByteArray heic(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoder_set_lossy_quality(encoder, 95);
    heif_image* picture = nullptr;
    heif_image_create(image.width(), image.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                      &picture);
    heif_image_add_plane(picture, heif_channel_interleaved, image.width(), image.height(), 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(picture, heif_channel_interleaved, &stride);
    for (int y = 0; y < image.height(); ++y)
        memcpy(plane + y * stride, image.constScanLine(y), size_t(image.width()) * 3);
    heif_image_handle* handle = nullptr;
    heif_context_encode_image(context, picture, encoder, nullptr, &handle);
    QByteArray bytes;
    heif_writer writer{1, &appendTo};
    heif_context_write(context, &writer, &bytes);
    heif_image_handle_release(handle);
    heif_image_release(picture);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return bytes;
}

// A GIF with two frames (first red, then blue), written by hand: Qt reads GIF but does not write it.
// Every pixel code is preceded by a clear code, which keeps the LZW codes 3 bits wide.
QByteArray twoFrameGif(int width, int height)
{
    QByteArray gif("GIF89a");
    auto word = [&](int value) {
        gif.append(char(value & 0xff));
        gif.append(char(value >> 8));
    };
    word(width);
    word(height);
    gif.append(char(0xF1)); // global colour table of 4 entries
    gif.append('\0');
    gif.append('\0');
    gif.append(QByteArray::fromHex("000000ff00000000ffffffff"));
    for (int colorIndex : {1, 2}) {
        gif.append(',');
        word(0);
        word(0);
        word(width);
        word(height);
        gif.append('\0');
        gif.append(char(2)); // minimum code size
        QByteArray codes;
        quint32 bits = 0;
        int count = 0;
        auto code = [&](int value) {
            bits |= quint32(value) << count;
            count += 3;
            while (count >= 8) {
                codes.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        };
        for (int i = 0; i < width * height; ++i) {
            code(4);
            code(colorIndex);
        }
        code(5);
        if (count > 0)
            codes.append(char(bits & 0xff));
        for (qsizetype at = 0; at < codes.size(); at += 255) {
            const QByteArray block = codes.mid(at, 255);
            gif.append(char(block.size()));
            gif.append(block);
        }
        gif.append('\0');
    }
    gif.append(';');
    return gif;
}

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG that only declares its size: no pixel data follows the header.
QByteArray pngHeader(quint32 width, quint32 height)
{
    QByteArray ihdr("IHDR");
    char numbers[8];
    qToBigEndian(width, numbers);
    qToBigEndian(height, numbers + 4);
    ihdr.append(numbers, 8);
    ihdr.append(QByteArray::fromHex("0806000000"));
    char length[4], crc[4];
    qToBigEndian(quint32(13), length);
    qToBigEndian(crc32(ihdr), crc);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(length, 4) + ihdr + QByteArray(crc, 4);
}

QByteArray bmpHeader(qint32 width, qint32 height)
{
    QByteArray bmp("BM");
    char field[4];
    auto little = [&](quint32 value, int size) {
        qToLittleEndian(value, field);
        bmp.append(field, size);
    };
    // The file size is an unsigned 32-bit field; for the huge sizes it wraps, as in the files
    // that claim them.
    little(54u + quint32(width) * quint32(height) * 3u, 4);
    little(0, 4);
    little(54, 4);
    little(40, 4);
    little(width, 4);
    little(height, 4);
    little(1, 2);
    little(24, 2);
    little(0, 4);
    little(0, 4);
    little(2835, 4);
    little(2835, 4);
    little(0, 4);
    little(0, 4);
    return bmp + QByteArray(64, '\0');
}

// A JPEG whose EXIF data asks viewers to turn it a quarter clockwise (orientation 6).
QByteArray rotatedJpeg(const QImage& image)
{
    const QByteArray jpeg = written(image, "jpeg");
    const QByteArray tiff = QByteArray::fromHex("4d4d002a00000008"         // big-endian TIFF header, IFD at 8
                                                "0001"                     // one entry
                                                "011200030000000100060000" // Orientation, SHORT, 1, value 6
                                                "00000000");
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    char length[2];
    qToBigEndian(quint16(payload.size() + 2), length);
    return jpeg.left(2) + QByteArray::fromHex("ffe1") + QByteArray(length, 2) + payload + jpeg.mid(2);
}

QList<QByteArray> pngChunkTypes(const QByteArray& png)
{
    QList<QByteArray> types;
    qsizetype at = 8;
    while (at + 8 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        types.append(png.mid(at + 4, 4));
        at += 12 + qsizetype(length);
    }
    return types;
}

} // namespace

TEST(ImageCodec, DecodesEveryAcceptedFormat)
{
    const QImage image = quarters();
    const std::pair<const char*, int> formats[] = {
        {"png", 0}, {"jpeg", 12}, {"tiff", 0}, {"bmp", 0}, {"webp", 12}};
    for (const auto& [format, tolerance] : formats) {
        QString error;
        const auto decoded = ImageCodec::decode(written(image, format), &error);
        ASSERT_TRUE(decoded) << format << ": " << error.toStdString();
        expectQuarters(*decoded, tolerance, format);
    }
}

TEST(ImageCodec, DecodesHeicThroughLibheif)
{
    ASSERT_TRUE(heif_have_encoder_for_format(heif_compression_HEVC))
        << "libheif was built without an HEVC encoder";
    const QByteArray bytes = heic(quarters());
    ASSERT_GT(bytes.size(), 100);
    QString error;
    const auto decoded = ImageCodec::decode(bytes, &error);
    ASSERT_TRUE(decoded) << error.toStdString();
    expectQuarters(*decoded, 16, "heic");
    EXPECT_TRUE(decoded->colorSpace().isValid());

    // Truncated HEIC: refused with a message, no crash.
    for (qsizetype length : {bytes.size() / 2, qsizetype(40)}) {
        error.clear();
        const auto partial = ImageCodec::decode(bytes.left(length), &error);
        if (!partial)
            EXPECT_FALSE(error.isEmpty()) << length;
    }

    // A header that claims an enormous image is refused before any decoding.
    QByteArray huge = bytes;
    const qsizetype ispe = huge.indexOf("ispe");
    ASSERT_GT(ispe, 0);
    char side[4];
    qToBigEndian(quint32(60000), side);
    huge.replace(ispe + 8, 4, QByteArray(side, 4));
    huge.replace(ispe + 12, 4, QByteArray(side, 4));
    error.clear();
    EXPECT_FALSE(ImageCodec::decode(huge, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The most memory this process has held at once, in kilobytes.
static long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

static QByteArray testFile(const char* name)
{
    QFile file(QStringLiteral(KELVANE_TEST_DATA "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ImageCodec, CanvasesLargerThanTheHeaderSaysAreRefusedWithoutTheMemory)
{
    // Inputs found by fuzzing, each under a kilobyte, whose decoders allocated and cleared a
    // canvas of the size another field claims before anything could look at the decoded size.
    const std::pair<const char*, QByteArray> cases[] = {
        // The header (ispe) says 64 x 64, the grid of tiles 18758 x 17920: 1.3 GB in libheif.
        {"HEIC grid", testFile("heic-grid-larger-than-its-header.heic")},
        // An 8 x 6 frame on a logical screen of 1288 x 46342: 238 MB in Qt's GIF reader.
        {"GIF screen", QByteArray::fromHex("4749463839610805 06b5f00100000000 0035002c00000000"
                                           "08000600a080cbb9 909ca800003b")},
        // A screen 2056 pixels wide and of no height, whose first frame is 28672 x 25960.
        {"GIF frame", QByteArray::fromHex("474946383961 08080000 001600 2c 0000 0000 0070 6865"
                                          "690008000632")},
        // A screen of no width, whose first frame reaches 6148 x 13876 after an offset.
        {"GIF frame offset", QByteArray::fromHex("4749463839610000 0018343600 2c04000000 0018 3436"
                                                 "002c04002a08cc343500fc3b")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(bytes.isEmpty());
        const long before = peakResidentKb();
        QString error;
        EXPECT_FALSE(ImageCodec::decode(bytes, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_LT(peakResidentKb() - before, 100 * 1024);
    }
}

TEST(ImageCodec, GifGivesItsFirstFrameOnly)
{
    QString error;
    const auto decoded = ImageCodec::decode(twoFrameGif(6, 4), &error);
    ASSERT_TRUE(decoded) << error.toStdString();
    EXPECT_EQ(decoded->size(), QSize(6, 4));
    EXPECT_EQ(decoded->pixelColor(3, 2), QColor(255, 0, 0));
}

TEST(ImageCodec, OrientationIsNotApplied)
{
    const auto decoded = ImageCodec::decode(rotatedJpeg(quarters()));
    ASSERT_TRUE(decoded);
    // As stored: 64 × 48 with red still top-left, not turned to 48 × 64.
    expectQuarters(*decoded, 12, "jpeg with orientation 6");
}

TEST(ImageCodec, UnreadableBytesGiveACleanError)
{
    const QByteArray png = written(quarters(), "png");
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("hello, this is not an image")},
        {"random", QByteArray::fromHex("8f2a77e1c0de0042baadf00d13375eed").repeated(64)},
        {"PNG signature only", png.left(8)},
        {"PNG cut in its header", png.left(20)},
        {"SVG (not an accepted format)",
         QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>")},
        {"XPM (not an accepted format)",
         QByteArray("/* XPM */\nstatic char* x[] = {\"1 1 1 1\", \"a c #ff0000\", \"a\"};\n")},
    };
    for (const auto& [name, bytes] : cases) {
        QString error;
        EXPECT_FALSE(ImageCodec::decode(bytes, &error)) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
    }
}

TEST(ImageCodec, TruncatedFilesNeverCrash)
{
    // A decoder may still make an image of the declared size from part of the data; it must not
    // crash or hand back anything else.
    const QImage image = quarters();
    for (const char* format : {"png", "jpeg", "tiff", "bmp", "webp"}) {
        const QByteArray bytes = written(image, format);
        for (qsizetype length : {bytes.size() / 3, bytes.size() - 10}) {
            QString error;
            const auto decoded = ImageCodec::decode(bytes.left(length), &error);
            if (decoded)
                EXPECT_EQ(decoded->size(), image.size()) << format;
            else
                EXPECT_FALSE(error.isEmpty()) << format;
        }
    }
}

TEST(ImageCodec, OversizedDimensionsAreRefusedBeforeAllocation)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"PNG 100000 x 100000", pngHeader(100000, 100000)},
        {"PNG 20000 x 20000 (over the byte limit)", pngHeader(20000, 20000)},
        {"PNG 40000 x 1 (over the side limit)", pngHeader(40000, 1)},
        {"BMP 30000 x 30000", bmpHeader(30000, 30000)},
    };
    for (const auto& [name, bytes] : cases) {
        QString error;
        EXPECT_FALSE(ImageCodec::decode(bytes, &error)) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
    }
    EXPECT_GE(ImageCodec::allocationLimitBytes, qint64(7680) * 4320 * 4);
}

TEST(ImageCodec, ReadsFilesAndReportsUnreadableOnes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("shot.png");
    ASSERT_TRUE(quarters().save(path));
    const auto decoded = ImageCodec::decodeFile(path);
    ASSERT_TRUE(decoded);
    expectQuarters(*decoded, 0, "file");

    for (const QString& bad : {folder.filePath("missing.png"), folder.path()}) {
        QString error;
        EXPECT_FALSE(ImageCodec::decodeFile(bad, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(ImageCodec, PngHoldsOneImageAndNoMetadata)
{
    QImage image = quarters();
    image.setText("Comment", "secret sk_live_ " + QString("example"));
    image.setText("Author", "someone");
    const QByteArray png = ImageCodec::encodePng(image);
    ASSERT_FALSE(png.isEmpty());
    ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    const QList<QByteArray> chunks = pngChunkTypes(png);
    EXPECT_EQ(chunks.first(), "IHDR");
    EXPECT_EQ(chunks.last(), "IEND");
    EXPECT_EQ(chunks.count("IEND"), 1);
    for (const char* text : {"tEXt", "zTXt", "iTXt", "eXIf", "tIME"})
        EXPECT_FALSE(chunks.contains(text)) << text;
    EXPECT_FALSE(png.contains("someone"));

    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    const QImage back = reader.read();
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(back.textKeys().isEmpty());
    // The source keeps its own text.
    EXPECT_EQ(image.text("Author"), "someone");

    EXPECT_TRUE(ImageCodec::encodePng(QImage()).isEmpty());
}

// A clean screenshot written back under its own name holds the bytes that name promises.
TEST(ImageCodec, PngKeepsEveryPixelAndAlphaOnlyWhereItShows)
{
    // An alpha channel that is opaque everywhere is left out of the file; one with any translucent
    // pixel is kept, whatever the image's layout of its channels.
    const struct
    {
        QImage::Format format;
        bool translucentPixel;
        bool alphaInFile;
    } cases[] = {
        {QImage::Format_ARGB32_Premultiplied, false, false},
        {QImage::Format_ARGB32_Premultiplied, true, true},
        {QImage::Format_ARGB32, false, false},
        {QImage::Format_ARGB32, true, true},
        {QImage::Format_RGBA8888_Premultiplied, false, false},
        {QImage::Format_RGBA8888, true, true},
        {QImage::Format_RGB32, false, false},
        {QImage::Format_RGB888, false, false},
    };
    for (const auto& c : cases) {
        QImage image = quarters().convertToFormat(c.format);
        if (c.translucentPixel)
            image.setPixelColor(63, 47, QColor(10, 200, 30, 128));
        const QByteArray png = ImageCodec::encodePng(image);
        QImage back;
        ASSERT_TRUE(back.loadFromData(png, "PNG")) << c.format;
        EXPECT_EQ(back.hasAlphaChannel(), c.alphaInFile) << c.format;
        EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32))
            << c.format;
    }
}

// The PNG is compressed in strips of rows side by side, joined into one stream: every size and
// layout of pixels must come back exactly, whether the image is one strip, many, or strips of a
// single pixel's width, and whatever lies across the cuts between strips.
TEST(ImageCodec, PngInStripsKeepsEveryPixelAcrossTheCuts)
{
    const struct
    {
        int width;
        int height;
        QImage::Format format;
        bool translucent;
    } cases[] = {
        {1, 1, QImage::Format_RGB32, false},         {1, 1, QImage::Format_ARGB32, true},
        {3, 2000, QImage::Format_RGB32, false},      {3000, 3, QImage::Format_ARGB32_Premultiplied, true},
        {333, 517, QImage::Format_RGB888, false},    {1920, 1080, QImage::Format_RGB32, false},
        {1921, 1079, QImage::Format_RGBA8888, true}, {640, 2400, QImage::Format_RGBX8888, false},
    };
    for (const auto& c : cases) {
        const QString name = QStringLiteral("%1x%2 format %3").arg(c.width).arg(c.height).arg(int(c.format));
        QImage image(c.width, c.height, QImage::Format_ARGB32);
        // Text-like rows of flat colour with noise in between, and the same rows again further down,
        // so that matches reach back across the cuts between strips.
        quint32 state = 12345;
        for (int y = 0; y < c.height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < c.width; ++x) {
                state = state * 1664525u + 1013904223u;
                const bool noisy = (y / 7 + x / 13) % 3 == 0;
                const int alpha = c.translucent && (x + y) % 5 == 0 ? int(state >> 24) : 255;
                line[x] =
                    noisy ? qRgba(int(state >> 8) & 255, int(state >> 16) & 255, int(state >> 4) & 255, alpha)
                          : qRgba((y % 40) * 6, 30, 200, alpha);
            }
        }
        if (c.height > 200)
            std::memcpy(image.scanLine(c.height - 1), image.constScanLine(c.height / 3), size_t(c.width) * 4);
        image = image.convertToFormat(c.format);
        image.setDotsPerMeterX(5669);
        image.setDotsPerMeterY(3780);

        const QByteArray png = ImageCodec::encodePng(image);
        ASSERT_FALSE(png.isEmpty()) << qPrintable(name);
        QImage back;
        ASSERT_TRUE(back.loadFromData(png, "PNG")) << qPrintable(name);
        EXPECT_EQ(back.hasAlphaChannel(), c.translucent) << qPrintable(name);
        EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32))
            << qPrintable(name);
        EXPECT_EQ(back.dotsPerMeterX(), 5669) << qPrintable(name);
        EXPECT_EQ(back.dotsPerMeterY(), 3780) << qPrintable(name);
        EXPECT_EQ(pngChunkTypes(png).count("IHDR"), 1) << qPrintable(name);
    }
}

TEST(ImageCodec, EncodesEachScreenshotFormatByItsName)
{
    ASSERT_TRUE(heif_have_encoder_for_format(heif_compression_HEVC))
        << "libheif was built without an HEVC encoder";
    const QImage image = quarters();
    const struct
    {
        const char* fileName;
        // What the bytes are, by their content; empty for HEIC, which Qt does not read.
        QByteArray format;
        int tolerance;
    } cases[] = {
        {"Screenshot 1.png", "png", 0}, {"Shot.JPG", "jpeg", 12},       {"photo.jpeg", "jpeg", 12},
        {"scan.tif", "tiff", 0},        {"scan.final.TIFF", "tiff", 0}, {"Photo.heic", "", 16},
        {"Photo.HEIC", "", 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        const QByteArray bytes = ImageCodec::encodeForFileName(image, c.fileName);
        ASSERT_FALSE(bytes.isEmpty());
        if (c.format.isEmpty()) {
            EXPECT_EQ(
                heif_check_filetype(reinterpret_cast<const uint8_t*>(bytes.constData()), int(bytes.size())),
                heif_filetype_yes_supported);
        } else {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            EXPECT_EQ(QImageReader::imageFormat(&buffer), c.format);
        }
        QString error;
        const auto decoded = ImageCodec::decode(bytes, &error);
        ASSERT_TRUE(decoded) << error.toStdString();
        expectQuarters(*decoded, c.tolerance, c.fileName);
    }
}

TEST(ImageCodec, NamesOfOtherFormatsGetNothing)
{
    for (const char* fileName : {"anim.gif", "old.bmp", "web.webp", "README", "shot.png.zip", "Shot png"})
        EXPECT_TRUE(ImageCodec::encodeForFileName(quarters(), fileName).isEmpty()) << fileName;
    for (const char* fileName : {"a.png", "a.jpg", "a.tiff", "a.heic"})
        EXPECT_TRUE(ImageCodec::encodeForFileName(QImage(), fileName).isEmpty()) << fileName;
}

// The writers would store an image's text entries as JPEG comments and TIFF descriptions.
TEST(ImageCodec, WrittenScreenshotsCarryNoText)
{
    QImage image = quarters();
    image.setText("Description", "written by someone");
    image.setText("Comment", "pasted " + QString("notes"));
    for (const char* fileName : {"a.jpg", "a.tif"}) {
        const QByteArray bytes = ImageCodec::encodeForFileName(image, fileName);
        ASSERT_FALSE(bytes.isEmpty()) << fileName;
        EXPECT_FALSE(bytes.contains("someone")) << fileName;
        EXPECT_FALSE(bytes.contains("notes")) << fileName;
    }
    EXPECT_EQ(image.text("Description"), "written by someone") << "the source keeps its own text";
}

// A wide-gamut screenshot written back keeps its colour profile, so that it does not look washed
// out after its secrets were covered.
TEST(ImageCodec, WrittenScreenshotsKeepTheirColourProfile)
{
    QImage image = quarters();
    image.setColorSpace(QColorSpace::DisplayP3);
    for (const char* fileName : {"a.png", "a.jpg", "a.heic"}) {
        const auto decoded = ImageCodec::decode(ImageCodec::encodeForFileName(image, fileName));
        ASSERT_TRUE(decoded) << fileName;
        EXPECT_EQ(decoded->colorSpace().primaries(), QColorSpace::Primaries::DciP3D65) << fileName;
    }
}
