#include "detection/PngStripEncoder.h"

#include "core/SplitWork.h"

#include <QColorSpace>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

// zlib looks back this far for repeats: a strip compressed with this much of the rows before it as
// its dictionary compresses as if it had never been cut.
constexpr int window = 32 * 1024;
// Strips of at least this many rows: each one also filters the rows its dictionary comes from.
constexpr int minimumStripRows = 32;

struct Strip
{
    int top = 0;
    int bottom = 0;
    QByteArray compressed;
    // Of the strip's own filtered rows, uncompressed.
    uLong adler = 0;
    qint64 length = 0;
    bool failed = false;
};

int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// One row with the filter that leaves the smallest sum of its bytes read as signed, as libpng
// chooses: the filter type byte, then the filtered bytes. `tries` is room for the five candidates.
void filterRow(const uchar* row, const uchar* above, int length, int bpp,
               std::array<std::vector<uchar>, 5>& tries, uchar* out)
{
    for (std::vector<uchar>& bytes : tries)
        bytes.resize(size_t(length));
    std::array<long, 5> sums{};
    auto keep = [&](int type, int i, int predicted) {
        const uchar value = uchar(row[i] - predicted);
        tries[size_t(type)][size_t(i)] = value;
        sums[size_t(type)] += std::abs(int(static_cast<signed char>(value)));
    };
    for (int i = 0; i < length; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0;
        const int b = above[i];
        const int c = i >= bpp ? above[i - bpp] : 0;
        keep(0, i, 0);
        keep(1, i, a);
        keep(2, i, b);
        keep(3, i, (a + b) / 2);
        keep(4, i, paeth(a, b, c));
    }
    const int best = int(std::min_element(sums.begin(), sums.end()) - sums.begin());
    out[0] = uchar(best);
    std::copy(tries[size_t(best)].begin(), tries[size_t(best)].end(), out + 1);
}

void compressStrip(const QImage& image, QImage::Format format, int bpp, int level, bool last, Strip& strip)
{
    const int w = image.width();
    const int rowBytes = w * bpp;
    const int filteredRow = rowBytes + 1;
    // The rows before the strip whose filtered bytes make its dictionary, and one more above them
    // for the filters that look up.
    const int dictionaryRows =
        strip.top == 0 ? 0 : std::min(strip.top, (window + filteredRow - 1) / filteredRow);
    const int first = strip.top - dictionaryRows;
    const int from = std::max(0, first - 1);
    const QImage rows = image.copy(0, from, w, strip.bottom - from).convertToFormat(format);
    if (rows.isNull()) {
        strip.failed = true;
        return;
    }
    const std::vector<uchar> zeros(size_t(rowBytes), 0);
    std::array<std::vector<uchar>, 5> tries;
    std::vector<uchar> filtered(size_t(strip.bottom - first) * size_t(filteredRow));
    for (int y = first; y < strip.bottom; ++y) {
        const uchar* above = y == 0 ? zeros.data() : rows.constScanLine(y - 1 - from);
        filterRow(rows.constScanLine(y - from), above, rowBytes, bpp, tries,
                  filtered.data() + size_t(y - first) * size_t(filteredRow));
    }
    const uchar* own = filtered.data() + size_t(dictionaryRows) * size_t(filteredRow);
    strip.length = qint64(strip.bottom - strip.top) * filteredRow;
    strip.adler = adler32_z(adler32_z(0, nullptr, 0), own, size_t(strip.length));

    z_stream stream{};
    // Raw deflate: the zlib header and checksum of the whole stream are written around the strips.
    if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        strip.failed = true;
        return;
    }
    if (dictionaryRows > 0) {
        const size_t available = size_t(dictionaryRows) * size_t(filteredRow);
        const size_t kept = std::min(available, size_t(window));
        deflateSetDictionary(&stream, filtered.data() + (available - kept), uInt(kept));
    }
    // Room for the worst case and the empty stored block a flush ends with.
    strip.compressed.resize(qsizetype(deflateBound(&stream, uLong(strip.length))) + 64);
    stream.next_in = const_cast<uchar*>(own);
    stream.avail_in = uInt(strip.length);
    stream.next_out = reinterpret_cast<Bytef*>(strip.compressed.data());
    stream.avail_out = uInt(strip.compressed.size());
    // Every strip but the last ends on a byte boundary without ending the stream, so that the next
    // strip's blocks follow on directly.
    const int status = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    const bool done = last ? status == Z_STREAM_END : (status == Z_OK && stream.avail_in == 0);
    strip.compressed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    strip.failed = !done;
}

void appendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    uchar length[4];
    qToBigEndian(quint32(data.size()), length);
    png.append(reinterpret_cast<const char*>(length), 4);
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(data);
    uLong crc = crc32_z(0, nullptr, 0);
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(png.constData() + start), size_t(png.size() - start));
    uchar check[4];
    qToBigEndian(quint32(crc), check);
    png.append(reinterpret_cast<const char*>(check), 4);
}

QByteArray bigEndian(quint32 value)
{
    uchar bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 4);
}

// A profile's name as PNG allows it: 1 to 79 printable Latin-1 characters, no spaces at either end
// and none doubled.
QByteArray profileName(const QString& description)
{
    QByteArray name;
    for (const QChar c : description.simplified()) {
        const ushort u = c.unicode();
        if ((u >= 0x20 && u <= 0x7E) || (u >= 0xA1 && u <= 0xFF))
            name.append(char(u));
    }
    name = name.simplified().left(79).trimmed();
    return name.isEmpty() ? QByteArrayLiteral("Custom") : name;
}

} // namespace

namespace PngStripEncoder {

std::optional<QByteArray> encode(const QImage& image, int level, bool keepAlpha)
{
    if (image.isNull())
        return std::nullopt;
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        break;
    default:
        return std::nullopt;
    }
    const bool alpha = keepAlpha && image.hasAlphaChannel();
    const QImage::Format format = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    const int bpp = alpha ? 4 : 3;
    const int w = image.width();
    const int h = image.height();

    const int threads = std::max(1, QThread::idealThreadCount());
    const int stripRows = std::max(minimumStripRows, (h + 2 * threads - 1) / (2 * threads));
    std::vector<Strip> strips;
    for (int top = 0; top < h; top += stripRows)
        strips.push_back(Strip{top, std::min(h, top + stripRows), {}, 0, 0, false});
    QtConcurrent::blockingMap(&SplitWork::pool(), strips, [&](Strip& strip) {
        compressStrip(image, format, bpp, level, &strip == &strips.back(), strip);
    });

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header = bigEndian(quint32(w)) + bigEndian(quint32(h));
    // 8 bits a channel, truecolour (with alpha), deflate, adaptive filters, no interlacing.
    header.append(char(8)).append(char(alpha ? 6 : 2)).append(char(0)).append(char(0)).append(char(0));
    appendChunk(png, "IHDR", header);
    if (image.colorSpace().isValid()) {
        const QByteArray profile = image.colorSpace().iccProfile();
        if (!profile.isEmpty()) {
            QByteArray packed(qsizetype(compressBound(uLong(profile.size()))), Qt::Uninitialized);
            uLongf packedSize = uLongf(packed.size());
            if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                          reinterpret_cast<const Bytef*>(profile.constData()), uLong(profile.size()),
                          Z_BEST_SPEED) != Z_OK)
                return std::nullopt;
            packed.resize(qsizetype(packedSize));
            appendChunk(png, "iCCP",
                        profileName(image.colorSpace().description()) + QByteArray(2, '\0') + packed);
        }
    }
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0)
        appendChunk(png, "pHYs",
                    bigEndian(quint32(image.dotsPerMeterX())) + bigEndian(quint32(image.dotsPerMeterY())) +
                        QByteArray(1, char(1)));
    if (!image.offset().isNull())
        appendChunk(png, "oFFs",
                    bigEndian(quint32(image.offset().x())) + bigEndian(quint32(image.offset().y())) +
                        QByteArray(1, char(0)));

    uLong adler = adler32_z(0, nullptr, 0);
    for (size_t i = 0; i < strips.size(); ++i) {
        const Strip& strip = strips[i];
        if (strip.failed)
            return std::nullopt;
        adler = adler32_combine(adler, strip.adler, z_off_t(strip.length));
        QByteArray data;
        if (i == 0) {
            // CMF: deflate with a 32 KB window; FLG: the fastest compression, and the check bits
            // that make the pair a multiple of 31.
            data.append(char(0x78)).append(char(0x01));
        }
        data.append(strip.compressed);
        if (i + 1 == strips.size())
            data.append(bigEndian(quint32(adler)));
        appendChunk(png, "IDAT", data);
    }
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace PngStripEncoder
