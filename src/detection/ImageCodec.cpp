#include "detection/ImageCodec.h"

#include "detection/DetectionLog.h"
#include "detection/PngStripEncoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSysInfo>

#include <libheif/heif.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include <sys/mman.h>
#include <unistd.h>

namespace {

std::nullopt_t failure(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return std::nullopt;
}

// The side of a square image that takes exactly the allocation limit at 4 bytes a pixel.
constexpr int heifMaximumSide = 8192;
static_assert(qint64(heifMaximumSide) * heifMaximumSide * 4 == ImageCodec::allocationLimitBytes);

bool withinLimits(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= ImageCodec::maximumSide && height <= ImageCodec::maximumSide &&
           width * height * 4 <= ImageCodec::allocationLimitBytes;
}

// The canvas Qt's GIF reader allocates and clears in full before it decodes a pixel: the logical
// screen the header claims, grown to hold the first frame where that reaches beyond it (a screen of
// no size takes the frame's). Read from the header, the global colour table and the extension
// blocks up to the first image descriptor; what is not there counts as no size.
QSize gifCanvasSize(const QByteArray& bytes)
{
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? int(uchar(bytes.at(i))) : 0; };
    const auto word = [&](qsizetype i) { return byte(i) | byte(i + 1) << 8; };
    QSize canvas(word(6), word(8));
    qsizetype at = 13;
    if (byte(10) & 0x80)
        at += 3 * (2 << (byte(10) & 7));
    while (at < bytes.size()) {
        if (byte(at) == 0x2c) {
            const QSize frameExtent(word(at + 1) + word(at + 5), word(at + 3) + word(at + 7));
            return canvas.expandedTo(frameExtent);
        }
        if (byte(at) != 0x21)
            break;
        // An extension: introducer, label, then sub-blocks, each led by its length, up to an empty one.
        at += 2;
        while (at < bytes.size() && byte(at) > 0)
            at += byte(at) + 1;
        ++at;
    }
    return canvas;
}

struct ImageFormat
{
    const char* mimeType;
    // The first is the name Qt's image reader gives the format.
    QList<const char*> suffixes;
    // Saved by screenshot tools, so a new file of this type in a watched folder is a capture.
    bool isScreenshotFormat;
};

// The formats that come in from screenshots, the clipboard and imports. Everything else (vector
// images, icons, obscure formats) is refused rather than handed to a decoder nobody needs here.
const QList<ImageFormat>& formats()
{
    static const QList<ImageFormat> all{
        {"image/png", {"png"}, true},    {"image/jpeg", {"jpeg", "jpg"}, true},
        {"image/heic", {"heic"}, true},  {"image/tiff", {"tiff", "tif"}, true},
        {"image/gif", {"gif"}, false},   {"image/bmp", {"bmp"}, false},
        {"image/webp", {"webp"}, false},
    };
    return all;
}

bool isAcceptedFormat(const QByteArray& format)
{
    const QByteArray lower = format.toLower();
    for (const ImageFormat& imageFormat : formats()) {
        for (const char* suffix : imageFormat.suffixes) {
            if (lower == suffix)
                return true;
        }
    }
    return false;
}

bool isHeif(const QByteArray& bytes)
{
    const heif_filetype_result type = heif_check_filetype(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                          int(std::min<qsizetype>(bytes.size(), 64)));
    return type == heif_filetype_yes_supported || type == heif_filetype_yes_unsupported;
}

QColorSpace heifColorSpace(const heif_image_handle* handle)
{
    switch (heif_image_handle_get_color_profile_type(handle)) {
    case heif_color_profile_type_prof:
    case heif_color_profile_type_rICC: {
        const size_t size = heif_image_handle_get_raw_color_profile_size(handle);
        if (size == 0)
            return QColorSpace(QColorSpace::SRgb);
        QByteArray profile;
        if (size <= (size_t(4) << 20)) {
            profile.resize(qsizetype(size));
            if (heif_image_handle_get_raw_color_profile(handle, profile.data()).code != heif_error_Ok)
                profile.clear();
        }
        const QColorSpace space = QColorSpace::fromIccProfile(profile);
        if (space.isValid())
            return space;
        qCWarning(lcDetection)
            << "The colour profile of a HEIC image could not be read; its colours are taken as sRGB";
        return QColorSpace(QColorSpace::SRgb);
    }
    case heif_color_profile_type_nclx: {
        heif_color_profile_nclx* nclx = nullptr;
        if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code != heif_error_Ok || !nclx) {
            qCWarning(lcDetection)
                << "The colour profile of a HEIC image could not be read; its colours are taken as sRGB";
            return QColorSpace(QColorSpace::SRgb);
        }
        const heif_color_primaries primaries = nclx->color_primaries;
        heif_nclx_color_profile_free(nclx);
        // Phones and Macs write Display P3 (SMPTE EG 432-1); everything else is read as sRGB.
        if (primaries == heif_color_primaries_SMPTE_EG_432_1)
            return QColorSpace(QColorSpace::DisplayP3);
        return QColorSpace(QColorSpace::SRgb);
    }
    default:
        return QColorSpace(QColorSpace::SRgb);
    }
}

std::optional<QImage> decodeHeif(const QByteArray& bytes, QString* error)
{
    struct Release
    {
        void operator()(heif_context* context) const { heif_context_free(context); }
        void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
        void operator()(heif_image* image) const { heif_image_release(image); }
        void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
    };
    const std::unique_ptr<heif_context, Release> context(heif_context_alloc());
    if (!context)
        return failure(error, QCoreApplication::translate("ImageCodec", "The image could not be decoded."));
    // libheif bounds each side, not the area, and checks the size a grid image declares only
    // against that bound while it decodes: a file of a few hundred bytes whose header says 64 x 64
    // can have its grid claim 18000 x 18000 and have gigabytes allocated before the size below is
    // known. The longest side whose square fits the allocation limit keeps every HEIC image,
    // whatever it claims, within that limit.
    heif_context_set_maximum_image_size_limit(context.get(), heifMaximumSide);
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), size_t(bytes.size()),
                                                   nullptr)
            .code != heif_error_Ok)
        return failure(error, QCoreApplication::translate(
                                  "ImageCodec", "The image file is damaged or not a supported image."));

    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok || !rawHandle)
        return failure(error, QCoreApplication::translate("ImageCodec", "The image file holds no image."));
    const std::unique_ptr<heif_image_handle, Release> handle(rawHandle);

    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    if (!withinLimits(width, height))
        return failure(error, QCoreApplication::translate("ImageCodec", "The image is too large."));

    const std::unique_ptr<heif_decoding_options, Release> options(heif_decoding_options_alloc());
    // Pixels as stored: rotation and mirroring are left to whoever shows the image, as for every
    // other format.
    if (options) {
        options->ignore_transformations = 1;
        // Ten- and twelve-bit images come out as 8-bit RGB like every other image.
        options->convert_hdr_to_8bit = 1;
    }
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get());
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get())
                .code != heif_error_Ok ||
        !rawImage)
        return failure(error, QCoreApplication::translate("ImageCodec", "The image could not be decoded."));
    const std::unique_ptr<heif_image, Release> decoded(rawImage);

    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    const int planeWidth = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int planeHeight = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    const int bitsPerPixel = heif_image_get_bits_per_pixel(decoded.get(), heif_channel_interleaved);
    if (!plane || !withinLimits(planeWidth, planeHeight) || bitsPerPixel != (alpha ? 32 : 24) ||
        stride < planeWidth * (alpha ? 4 : 3))
        return failure(error, QCoreApplication::translate("ImageCodec", "The image could not be decoded."));

    // The copy owns its pixels; libheif's buffer is released with `decoded`.
    QImage image = QImage(plane, planeWidth, planeHeight, stride,
                          alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888)
                       .copy();
    if (image.isNull())
        return failure(error, QCoreApplication::translate("ImageCodec", "The image is too large."));
    image.setColorSpace(heifColorSpace(handle.get()));
    return image;
}

// A decoded screenshot is megabytes of fresh memory, written once. Its pages are mapped in one call
// before the decoder writes them, instead of one page fault at a time, a few thousand of them, which
// on a virtual machine come to milliseconds (a full-HD PNG decoded in 34-38 ms instead of 42-45 ms).
// Only for pictures of their own mapping: memory that malloc keeps for smaller blocks is left alone.
void mapPagesAtOnce(QImage& image)
{
    if (image.sizeInBytes() < 1024 * 1024)
        return;
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(image.bits());
    const uintptr_t start = (begin + page - 1) & ~(page - 1);
    const uintptr_t end = (begin + uintptr_t(image.sizeInBytes())) & ~(page - 1);
    // Only a hint: a kernel before 5.14 refuses it, and the pages are then mapped as they are written.
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

std::optional<QImage> decodeWithReader(const QByteArray& bytes, QString* error)
{
    QByteArray data = bytes; // shared, not copied
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    reader.setAllocationLimit(int(ImageCodec::allocationLimitBytes >> 20));
    if (!reader.canRead() || !isAcceptedFormat(reader.format()))
        return failure(error,
                       QCoreApplication::translate("ImageCodec", "The file is not a supported image."));
    const QSize size = reader.size();
    if (size.isValid() && !withinLimits(size.width(), size.height()))
        return failure(error, QCoreApplication::translate("ImageCodec", "The image is too large."));
    // Qt's GIF reader gives no size before it reads, and then allocates its canvas in full: 38 bytes
    // can ask for 1288 x 46342 pixels, 28 bytes for a first frame of 26736 x 26981.
    if (const QSize canvas = reader.format() == "gif" ? gifCanvasSize(bytes) : QSize();
        !canvas.isEmpty() && !withinLimits(canvas.width(), canvas.height()))
        return failure(error, QCoreApplication::translate("ImageCodec", "The image is too large."));
    QImage image;
    // The reader decodes into a picture of the size and format it is given.
    if (size.isValid() && reader.format() == "png") {
        image = QImage(size, reader.imageFormat());
        mapPagesAtOnce(image);
    }
    if (!reader.read(&image) || image.isNull())
        return failure(error, QCoreApplication::translate(
                                  "ImageCodec", "The image file is damaged or not a supported image."));
    if (!withinLimits(image.width(), image.height()))
        return failure(error, QCoreApplication::translate("ImageCodec", "The image is too large."));
    return image;
}

// One image in a format Qt writes, without the source's text entries (the writers store them as
// PNG text chunks, JPEG comments and TIFF descriptions, and they may hold anything). `quality` and
// `compression` are left at the writer's own when negative.
// Whether every pixel of an image with an alpha channel is opaque; false for a layout not looked
// into here, which then keeps its alpha channel.
bool isOpaque(const QImage& image)
{
    int alphaByte = -1;
    switch (image.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        // One native-endian 32-bit word per pixel with alpha in its top byte.
        alphaByte = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 3 : 0;
        break;
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        alphaByte = 3;
        break;
    default:
        return false;
    }
    for (int y = 0; y < image.height(); ++y) {
        const uchar* pixel = image.constScanLine(y) + alphaByte;
        for (int x = 0; x < image.width(); ++x, pixel += 4)
            if (*pixel != 255)
                return false;
    }
    return true;
}

QByteArray encodeWithWriter(const QImage& image, const char* format, int quality = -1, int compression = -1)
{
    if (image.isNull())
        return {};
    // A fresh image over the same pixels carries none of the source's text entries.
    QImage pixels(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    pixels.setColorTable(image.colorTable());
    pixels.setColorSpace(image.colorSpace());
    pixels.setDevicePixelRatio(1);

    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (compression >= 0)
        writer.setCompression(compression);
    if (!writer.write(pixels))
        return {};
    return data;
}

} // namespace

namespace ImageCodec {

const QStringList& supportedMimeTypes()
{
    static const QStringList types = [] {
        QStringList list;
        for (const ImageFormat& format : formats())
            list.append(QString::fromLatin1(format.mimeType));
        return list;
    }();
    return types;
}

const QSet<QString>& screenshotSuffixes()
{
    static const QSet<QString> suffixes = [] {
        QSet<QString> set;
        for (const ImageFormat& format : formats()) {
            if (!format.isScreenshotFormat)
                continue;
            for (const char* suffix : format.suffixes)
                set.insert(QString::fromLatin1(suffix));
        }
        return set;
    }();
    return suffixes;
}

std::optional<QImage> decode(const QByteArray& bytes, QString* error)
{
    if (bytes.isEmpty())
        return failure(error, QCoreApplication::translate("ImageCodec", "The file is empty."));
    QElapsedTimer timer;
    timer.start();
    std::optional<QImage> image = isHeif(bytes) ? decodeHeif(bytes, error) : decodeWithReader(bytes, error);
    if (image)
        qCDebug(lcDetectionTiming, "decode %dx%d: %.1f ms", image->width(), image->height(),
                timer.nsecsElapsed() / 1e6);
    return image;
}

std::optional<QImage> decodeFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(error, QCoreApplication::translate("ImageCodec", "The file could not be read: %1")
                                  .arg(file.errorString()));
    // A file far beyond any image that the limit lets through is not read into memory at all.
    if (file.size() > ImageCodec::allocationLimitBytes)
        return failure(error, QCoreApplication::translate("ImageCodec", "The image is too large."));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failure(error, QCoreApplication::translate("ImageCodec", "The file could not be read: %1")
                                  .arg(file.errorString()));
    return decode(bytes, error);
}

QByteArray encodePng(const QImage& image)
{
    // A screenshot's clean copy is shared the moment it is written, so time counts more than bytes:
    // zlib's fastest level, with the rows filtered and compressed in strips on all cores. On a
    // text-filled 1920 x 1080 screen the fastest level takes about half the time of the default,
    // and the file is no larger (long runs of one colour gain little from the slower levels). An
    // alpha channel that is opaque everywhere is left out: a quarter fewer bytes to filter and
    // compress. Formats the strip encoder does not write go to Qt's writer, whose quality 85 gives
    // the same zlib level ((100 - quality) * 9 / 91).
    constexpr int fastestLevel = 1;
    constexpr int fastestQuality = 85;
    QElapsedTimer timer;
    timer.start();
    const bool keepAlpha = image.hasAlphaChannel() && !isOpaque(image);
    std::optional<QByteArray> png = PngStripEncoder::encode(image, fastestLevel, keepAlpha);
    if (!png)
        png = image.hasAlphaChannel() && !keepAlpha
                  ? encodeWithWriter(image.convertToFormat(QImage::Format_RGB32), "png", fastestQuality)
                  : encodeWithWriter(image, "png", fastestQuality);
    qCDebug(lcDetectionTiming, "png encode %dx%d: %.1f ms, %lld bytes", image.width(), image.height(),
            timer.nsecsElapsed() / 1e6, png->size());
    return *png;
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    return encodeWithWriter(image, "jpeg", quality);
}

QByteArray encodeTiff(const QImage& image)
{
    // LZW: an uncompressed screenshot takes several times the room of its PNG.
    return encodeWithWriter(image, "tiff", -1, /*compression=*/1);
}

QByteArray encodeHeic(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    struct Release
    {
        void operator()(heif_context* context) const { heif_context_free(context); }
        void operator()(heif_encoder* encoder) const { heif_encoder_release(encoder); }
        void operator()(heif_image* picture) const { heif_image_release(picture); }
    };
    const std::unique_ptr<heif_context, Release> context(heif_context_alloc());
    if (!context)
        return {};
    heif_encoder* rawEncoder = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code !=
            heif_error_Ok ||
        !rawEncoder)
        return {};
    const std::unique_ptr<heif_encoder, Release> encoder(rawEncoder);
    heif_encoder_set_lossy_quality(encoder.get(), quality);
    // x265's own default ("slow") takes about 3 s for a text-filled 1920 x 1080 screen here, and a
    // catch is not finished until its file is written; "fast" takes about a third of that for a
    // file 2% larger. An encoder without the parameter keeps its own default.
    heif_encoder_set_parameter_string(encoder.get(), "preset", "fast");

    const bool alpha = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    heif_image* rawPicture = nullptr;
    if (heif_image_create(pixels.width(), pixels.height(), heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &rawPicture)
                .code != heif_error_Ok ||
        !rawPicture)
        return {};
    const std::unique_ptr<heif_image, Release> picture(rawPicture);
    if (heif_image_add_plane(picture.get(), heif_channel_interleaved, pixels.width(), pixels.height(), 8)
            .code != heif_error_Ok)
        return {};
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(picture.get(), heif_channel_interleaved, &stride);
    const size_t rowBytes = size_t(pixels.width()) * (alpha ? 4 : 3);
    if (!plane || size_t(stride) < rowBytes)
        return {};
    for (int y = 0; y < pixels.height(); ++y)
        memcpy(plane + qsizetype(y) * stride, pixels.constScanLine(y), rowBytes);
    if (image.colorSpace().isValid()) {
        const QByteArray profile = image.colorSpace().iccProfile();
        if (!profile.isEmpty())
            heif_image_set_raw_color_profile(picture.get(), "prof", profile.constData(),
                                             size_t(profile.size()));
    }
    if (heif_context_encode_image(context.get(), picture.get(), encoder.get(), nullptr, nullptr).code !=
        heif_error_Ok)
        return {};

    QByteArray bytes;
    heif_writer writer{};
    writer.writer_api_version = 1;
    writer.write = [](heif_context*, const void* data, size_t size, void* target) {
        static_cast<QByteArray*>(target)->append(static_cast<const char*>(data), qsizetype(size));
        return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
    };
    if (heif_context_write(context.get(), &writer, &bytes).code != heif_error_Ok)
        return {};
    return bytes;
}

QByteArray encodeForFileName(const QImage& image, const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QString suffix = fileName.mid(dot + 1).toLower();
    if (suffix == QLatin1String("png"))
        return encodePng(image);
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return encodeJpeg(image);
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        return encodeTiff(image);
    if (suffix == QLatin1String("heic"))
        return encodeHeic(image);
    return {};
}

} // namespace ImageCodec
