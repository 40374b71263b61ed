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

// Row `y` of `image` in `format`. The picture is read a row at a time and never copied whole: the
// application gives every block of 256 KB or more a mapping of its own, and a strip's copies of
// that size cost more in page faults and unmapping than its filtering and compression together.
QImage convertedRow(const QImage& image, QImage::Format format, int y)
{
    return QImage(image.constScanLine(y), image.width(), 1, image.bytesPerLine(), image.format())
        .convertToFormat(format);
}

void compressStrip(const QImage& image, QImage::Format format, int bpp, int level, bool last, Strip& strip)
{
    const int w = image.width();
    const int rowBytes = w * bpp;
    const int filteredRow = rowBytes + 1;
    // The rows before the strip whose filtered bytes make its dictionary.
    const int dictionaryRows =
        strip.top == 0 ? 0 : std::min(strip.top, (window + filteredRow - 1) / filteredRow);
    const int first = strip.top - dictionaryRows;
    const std::vector<uchar> zeros(size_t(rowBytes), 0);
    std::array<std::vector<uchar>, 5> tries;
    // The row above the one being filtered, for the filters that look up.
    QImage above = first == 0 ? QImage() : convertedRow(image, format, first - 1);
    std::vector<uchar> filtered(static_cast<size_t>(filteredRow));
    auto filterNext = [&](int y) {
        QImage row = convertedRow(image, format, y);
        if (row.isNull() || (y > 0 && above.isNull()))
            return false;
        filterRow(row.constScanLine(0), y == 0 ? zeros.data() : above.constScanLine(0), rowBytes, bpp, tries,
                  filtered.data());
        above = std::move(row);
        return true;
    };

    z_stream stream{};
    // Raw deflate: the zlib header and checksum of the whole stream are written around the strips.
    if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        strip.failed = true;
        return;
    }
    if (dictionaryRows > 0) {
        std::vector<uchar> dictionary;
        dictionary.reserve(size_t(dictionaryRows) * size_t(filteredRow));
        for (int y = first; y < strip.top; ++y) {
            if (!filterNext(y)) {
                deflateEnd(&stream);
                strip.failed = true;
                return;
            }
            dictionary.insert(dictionary.end(), filtered.begin(), filtered.end());
        }
        const size_t kept = std::min(dictionary.size(), size_t(window));
        deflateSetDictionary(&stream, dictionary.data() + (dictionary.size() - kept), uInt(kept));
    }
    // Screenshots compress well: the output starts small and grows when it must.
    strip.compressed.resize(64 * 1024);
    stream.next_out = reinterpret_cast<Bytef*>(strip.compressed.data());
    stream.avail_out = uInt(strip.compressed.size());
    // Every strip but the last ends on a byte boundary without ending the stream, so that the next
    // strip's blocks follow on directly.
    auto deflateRow = [&](int flush) {
        for (;;) {
            if (stream.avail_out == 0) {
                const qsizetype written = qsizetype(stream.total_out);
                strip.compressed.resize(strip.compressed.size() * 2);
                stream.next_out = reinterpret_cast<Bytef*>(strip.compressed.data()) + written;
                stream.avail_out = uInt(strip.compressed.size() - written);
            }
            const int status = deflate(&stream, flush);
            if (status == Z_STREAM_END)
                return flush == Z_FINISH;
            if (status != Z_OK && status != Z_BUF_ERROR)
                return false;
            // Done once all of the row is taken and, for a flush, all of its output is written.
            if (flush != Z_FINISH && stream.avail_in == 0 && stream.avail_out != 0)
                return true;
            // No progress with room left to write: nothing more will come of calling again.
            if (status == Z_BUF_ERROR && stream.avail_out != 0)
                return false;
        }
    };
    bool done = true;
    strip.adler = adler32_z(0, nullptr, 0);
    for (int y = strip.top; y < strip.bottom && done; ++y) {
        done = filterNext(y);
        if (!done)
            break;
        strip.adler = adler32_z(strip.adler, filtered.data(), filtered.size());
        stream.next_in = filtered.data();
        stream.avail_in = uInt(filtered.size());
        done = deflateRow(y + 1 < strip.bottom ? Z_NO_FLUSH : (last ? Z_FINISH : Z_SYNC_FLUSH));
    }
    strip.length = qint64(strip.bottom - strip.top) * filteredRow;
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
