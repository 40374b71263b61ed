#include "detection/recognition/InkImage.h"

#include "core/SplitWork.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Background is estimated on tiles of this size: small enough to follow window edges and bars, large
// enough that the glyphs in a tile rarely outnumber its background.
constexpr int tileSize = 16;
// A colour distance at or above this is full-contrast ink.
constexpr int fullContrast = 150;

QImage opaqueRgb(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // Transparent areas read as white paper, like a viewer shows them on a light page.
    QImage rgb(image.size(), QImage::Format_RGB32);
    rgb.fill(Qt::white);
    QPainter painter(&rgb);
    painter.drawImage(0, 0, image);
    return rgb;
}

quint16 quantised(QRgb c)
{
    return quint16(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3));
}

// Whether two bins lie at most `steps` apart in every channel: the noise of a compressed image
// spreads one flat colour over such neighbouring bins.
bool near(quint16 a, quint16 b, int steps = 1)
{
    for (int shift : {10, 5, 0}) {
        const int d = int((a >> shift) & 31) - int((b >> shift) & 31);
        if (d < -steps || d > steps)
            return false;
    }
    return true;
}

} // namespace

InkImage::InkImage(const QImage& image)
{
    if (image.isNull())
        return;
    const QImage rgb = opaqueRgb(image);
    const int w = rgb.width();
    const int h = rgb.height();
    const int tilesX = (w + tileSize - 1) / tileSize;
    const int tilesY = (h + tileSize - 1) / tileSize;

    // The background of each tile: the most common colour (in 15-bit bins), averaged within its bin.
    // Anti-aliased glyphs spread over many colours while a background is one, so this holds even in
    // dense text.
    // Each step works on whole rows of tiles, side by side on all cores: the ink picture lies on
    // the road of every screenshot before any text is read.
    std::vector<int> tileRows(static_cast<size_t>(tilesY));
    std::iota(tileRows.begin(), tileRows.end(), 0);
    std::vector<QRgb> background(size_t(tilesX) * size_t(tilesY));
    std::vector<quint16> backgroundKey(size_t(tilesX) * size_t(tilesY));
    QtConcurrent::blockingMap(&SplitWork::pool(), tileRows, [&](int ty) {
        std::vector<quint16> keys;
        keys.reserve(tileSize * tileSize);
        const int y0 = ty * tileSize;
        const int y1 = std::min(h, y0 + tileSize);
        for (int tx = 0; tx < tilesX; ++tx) {
            const int x0 = tx * tileSize;
            const int x1 = std::min(w, x0 + tileSize);
            keys.clear();
            for (int y = y0; y < y1; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
                for (int x = x0; x < x1; ++x)
                    keys.push_back(quantised(line[x]));
            }
            std::sort(keys.begin(), keys.end());
            quint16 best = keys.front();
            size_t bestCount = 0;
            for (size_t i = 0; i < keys.size();) {
                size_t j = i;
                while (j < keys.size() && keys[j] == keys[i])
                    ++j;
                if (j - i > bestCount) {
                    bestCount = j - i;
                    best = keys[i];
                }
                i = j;
            }
            long r = 0, g = 0, b = 0, n = 0;
            for (int y = y0; y < y1; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
                for (int x = x0; x < x1; ++x) {
                    if (quantised(line[x]) != best)
                        continue;
                    r += qRed(line[x]);
                    g += qGreen(line[x]);
                    b += qBlue(line[x]);
                    ++n;
                }
            }
            background[size_t(ty) * size_t(tilesX) + size_t(tx)] = qRgb(int(r / n), int(g / n), int(b / n));
            backgroundKey[size_t(ty) * size_t(tilesX) + size_t(tx)] = best;
        }
    });

    // Inside a large glyph of many strokes (a CJK character of 18 pixels, bold type, dense light
    // text in a compressed image) the ink can be a tile's most common colour; taken for the
    // background it turns the glyph into a blot. Where half the neighbours agree on another
    // background, few share the tile's own, and that colour still fills a tenth of the tile, between
    // the strokes, it is the background. A solid bar of another colour has none of its neighbours'
    // colour and keeps its own.
    // A row of tiles is mended from the first choices of its neighbours, and its pixels then
    // measured against its own backgrounds only, so each row of tiles goes on alone.
    const std::vector<quint16> firstKeys = backgroundKey;
    // Darkness = colour distance from the tile's background (the largest channel difference), so
    // the polarity and the hue of text do not matter.
    std::array<uchar, 256> level{};
    for (int d = 0; d < 256; ++d)
        level[size_t(d)] = uchar(255 - std::min(255, d * 255 / fullContrast));
    m_grey = QImage(w, h, QImage::Format_Grayscale8);
    m_inkPerRow = QList<int>(h, 0);
    // Taken once here: every row is written by one thread only, and the images' own accessors
    // would count a detach on every call from every thread.
    uchar* const grey = m_grey.bits();
    const qsizetype greyLine = m_grey.bytesPerLine();
    int* const inkPerRow = m_inkPerRow.data();
    QtConcurrent::blockingMap(&SplitWork::pool(), tileRows, [&](int ty) {
        for (int tx = 0; tx < tilesX; ++tx) {
            const quint16 own = firstKeys[size_t(ty) * size_t(tilesX) + size_t(tx)];
            std::array<quint16, 8> around{};
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) && tx + dx >= 0 && tx + dx < tilesX && ty + dy >= 0 && ty + dy < tilesY)
                        around[size_t(count++)] =
                            firstKeys[size_t(ty + dy) * size_t(tilesX) + size_t(tx + dx)];
            // Colours one bin apart count as one: compression noise moves a flat colour between them.
            auto nearCount = [&](quint16 key) {
                return int(std::count_if(around.begin(), around.begin() + count,
                                         [&](quint16 other) { return near(other, key); }));
            };
            quint16 common = own;
            int agreeing = 0;
            for (int i = 0; i < count; ++i) {
                const int same = nearCount(around[size_t(i)]);
                if (same > agreeing) {
                    agreeing = same;
                    common = around[size_t(i)];
                }
            }
            // A tile at the corner of a window shares its colour with the window's tiles beside it;
            // a glyph's ink is the background of hardly any tile.
            const int likeOwn = nearCount(own);
            if (near(common, own) || agreeing < 4 || likeOwn > 2)
                continue;
            const int y0 = ty * tileSize;
            const int y1 = std::min(h, y0 + tileSize);
            const int x0 = tx * tileSize;
            const int x1 = std::min(w, x0 + tileSize);
            long r = 0, g = 0, b = 0, n = 0;
            for (int y = y0; y < y1; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
                for (int x = x0; x < x1; ++x) {
                    if (!near(quantised(line[x]), common, 2))
                        continue;
                    r += qRed(line[x]);
                    g += qGreen(line[x]);
                    b += qBlue(line[x]);
                    ++n;
                }
            }
            if (n * 10 < long(y1 - y0) * long(x1 - x0))
                continue;
            background[size_t(ty) * size_t(tilesX) + size_t(tx)] = qRgb(int(r / n), int(g / n), int(b / n));
            backgroundKey[size_t(ty) * size_t(tilesX) + size_t(tx)] = common;
        }

        for (int y = ty * tileSize; y < std::min(h, (ty + 1) * tileSize); ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            uchar* out = grey + y * greyLine;
            const QRgb* tiles = background.data() + size_t(y / tileSize) * size_t(tilesX);
            int ink = 0;
            for (int x = 0; x < w; ++x) {
                const QRgb bg = tiles[x / tileSize];
                const QRgb c = in[x];
                const int d = std::max({std::abs(qRed(c) - qRed(bg)), std::abs(qGreen(c) - qGreen(bg)),
                                        std::abs(qBlue(c) - qBlue(bg))});
                out[x] = level[size_t(d)];
                ink += out[x] <= inkLevel;
            }
            inkPerRow[y] = ink;
        }
    });
}

double InkImage::medianLineHeight(int top, int bottom) const
{
    top = std::clamp(top, 0, height());
    bottom = std::clamp(bottom, top, height());
    constexpr int stripWidth = 160;
    std::vector<int> runs;
    std::vector<char> inked(size_t(std::max(0, bottom - top)));
    for (int x0 = 0; x0 < width(); x0 += stripWidth) {
        const int x1 = std::min(width(), x0 + stripWidth);
        for (int y = top; y < bottom; ++y) {
            const uchar* line = m_grey.constScanLine(y);
            bool any = false;
            for (int x = x0; x < x1 && !any; ++x)
                any = line[x] <= inkLevel;
            inked[size_t(y - top)] = any;
        }
        for (int y = 0; y < bottom - top;) {
            if (!inked[size_t(y)]) {
                ++y;
                continue;
            }
            int end = y;
            while (end < bottom - top && inked[size_t(end)])
                ++end;
            // Rules and underlines are too thin, panels and pictures too tall, to be a line of text.
            if (end - y >= 4 && end - y <= 300)
                runs.push_back(end - y);
            y = end;
        }
    }
    if (runs.empty())
        return 0;
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    return runs[runs.size() / 2];
}

QList<std::pair<int, int>> InkImage::columns(int top, int bottom, int minGutter) const
{
    top = std::clamp(top, 0, height());
    bottom = std::clamp(bottom, top, height());
    std::vector<char> inked(size_t(width()), 0);
    for (int y = top; y < bottom; ++y) {
        const uchar* line = m_grey.constScanLine(y);
        for (int x = 0; x < width(); ++x)
            inked[size_t(x)] |= line[x] <= inkLevel;
    }
    QList<std::pair<int, int>> out;
    int start = -1;
    int lastInk = -1;
    for (int x = 0; x < width(); ++x) {
        if (!inked[size_t(x)])
            continue;
        if (start < 0) {
            start = x;
        } else if (x - lastInk - 1 >= minGutter) {
            out.append({start, lastInk + 1});
            start = x;
        }
        lastInk = x;
    }
    if (start >= 0)
        out.append({start, lastInk + 1});
    return out;
}

QImage InkImage::band(int top, int bottom, double factor) const
{
    top = std::clamp(top, 0, height());
    bottom = std::clamp(bottom, top, height());
    const int w = width();
    const int h = bottom - top;
    if (factor == 1.0 || w == 0 || h == 0)
        return m_grey.copy(0, top, w, h);

    const int outW = std::max(1, int(std::lround(w * factor)));
    const int outH = std::max(1, int(std::lround(h * factor)));
    QImage out(outW, outH, QImage::Format_Grayscale8);
    if (factor > 1.0) {
        // Bilinear: each output pixel samples the source at its centre.
        std::vector<int> x0(static_cast<size_t>(outW)), x1(static_cast<size_t>(outW)),
            fx(static_cast<size_t>(outW));
        for (int x = 0; x < outW; ++x) {
            const double sx = std::clamp((x + 0.5) / factor - 0.5, 0.0, double(w - 1));
            x0[size_t(x)] = int(sx);
            x1[size_t(x)] = std::min(w - 1, x0[size_t(x)] + 1);
            fx[size_t(x)] = int((sx - x0[size_t(x)]) * 256);
        }
        // Each source row is interpolated across once and kept while the output rows between it
        // and the next are blended: a band is scaled up two to three times, so every source row
        // serves several output rows. Rows of bare background, most of a band, are filled at once.
        std::vector<int> upper(static_cast<size_t>(outW)), lower(static_cast<size_t>(outW));
        int upperRow = -1, lowerRow = -1;
        auto across = [&](int row, std::vector<int>& into) {
            const uchar* source = m_grey.constScanLine(top + row);
            for (int x = 0; x < outW; ++x) {
                const int f = fx[size_t(x)];
                into[size_t(x)] = source[x0[size_t(x)]] * (256 - f) + source[x1[size_t(x)]] * f;
            }
        };
        auto blank = [&](int row) {
            const uchar* source = m_grey.constScanLine(top + row);
            return std::all_of(source, source + w, [](uchar v) { return v == 255; });
        };
        std::vector<signed char> blankRows(static_cast<size_t>(h), -1);
        auto isBlank = [&](int row) {
            signed char& known = blankRows[size_t(row)];
            if (known < 0)
                known = blank(row) ? 1 : 0;
            return known == 1;
        };
        for (int y = 0; y < outH; ++y) {
            const double sy = std::clamp((y + 0.5) / factor - 0.5, 0.0, double(h - 1));
            const int y0 = int(sy);
            const int y1 = std::min(h - 1, y0 + 1);
            const int fy = int((sy - y0) * 256);
            uchar* o = out.scanLine(y);
            if (isBlank(y0) && isBlank(y1)) {
                std::fill(o, o + outW, uchar(255));
                continue;
            }
            if (y0 != upperRow) {
                if (y0 == lowerRow) {
                    std::swap(upper, lower);
                    std::swap(upperRow, lowerRow);
                } else {
                    across(y0, upper);
                    upperRow = y0;
                }
            }
            if (y1 != lowerRow) {
                across(y1, lower);
                lowerRow = y1;
            }
            for (int x = 0; x < outW; ++x)
                o[x] = uchar((upper[size_t(x)] * (256 - fy) + lower[size_t(x)] * fy) >> 16);
        }
        return out;
    }
    // Area average: each output pixel is the mean of the source pixels that fall into it.
    for (int y = 0; y < outH; ++y) {
        const int sy0 = int(y / factor);
        const int sy1 = std::max(sy0 + 1, std::min(h, int((y + 1) / factor)));
        uchar* o = out.scanLine(y);
        for (int x = 0; x < outW; ++x) {
            const int sx0 = int(x / factor);
            const int sx1 = std::max(sx0 + 1, std::min(w, int((x + 1) / factor)));
            int sum = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                const uchar* line = m_grey.constScanLine(top + sy);
                for (int sx = sx0; sx < sx1; ++sx)
                    sum += line[sx];
            }
            o[x] = uchar(sum / ((sy1 - sy0) * (sx1 - sx0)));
        }
    }
    return out;
}
