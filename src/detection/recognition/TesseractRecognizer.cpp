#include "detection/recognition/TesseractRecognizer.h"

#include "detection/recognition/InkImage.h"
#include "detection/recognition/LeanModelFile.h"
#include "detection/recognition/LineAssembler.h"
#include "detection/recognition/RecognitionLog.h"
#include "detection/recognition/SecondReading.h"
#include "detection/recognition/SerialParallelRegions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <dlfcn.h>
#include <malloc.h>
#include <sys/resource.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Recognition reads best when the x-height is near this many pixels: smaller text is scaled up,
// larger text down.
constexpr double targetXHeight = 20;
// An x-height is about this share of a line's ink height (ascender to descender).
constexpr double xHeightShare = 0.55;
// Engines of each model other than the first reading's.
constexpr int secondaryEngines = 2;
// Tesseract keeps page coordinates in 16 bits and gives up on a picture wider or taller than that. A
// band's picture wider than this is read in pieces (a long log line or a strip of a whole browser
// tab, scaled up for its small text, easily passes the limit); any screen up to 8K at the largest
// scale is still read whole.
constexpr int maxPieceSide = 30000;
// How far each piece reads into its neighbours, in picture pixels: a word across a cut is kept by
// the piece that holds its centre, and read whole when it is shorter than this.
constexpr int pieceOverlap = 2048;
// Image rows a band owns at most, so that a band of small text scaled up stays well below the limit
// (owned rows, half again at the end of the image, and the overlaps, at the largest scale).
constexpr int maxBandRows = 1400;
// How much lower than the GUI thread the recognition threads run (nice values run from -20 to 19).
constexpr int recognitionNiceness = 5;

// Tesseract's LSTM would otherwise start an OpenMP team of its own inside every engine, and with one
// engine per core that oversubscribes the machine many times over. OMP_THREAD_LIMIT is read when the
// OpenMP runtime loads, which may be before this code runs, so each worker thread also limits its
// own parallel regions to one thread. libgomp is already loaded with Tesseract; look the call up
// rather than linking OpenMP.
void limitOpenMpInThisThread()
{
    thread_local bool done = false;
    if (done)
        return;
    done = true;
    // Recognition keeps every core busy for seconds at a time during a burst of screenshots; at a
    // lower priority than the GUI thread, the interface and the session bus still answer at once.
    // Linux keeps a niceness per thread, and "who = 0" is this thread.
    if (::setpriority(PRIO_PROCESS, 0, recognitionNiceness) != 0)
        qCDebug(lcRecognition) << "The recognition thread keeps its priority:" << strerror(errno);
    using SetLevels = void (*)(int);
    if (auto set = reinterpret_cast<SetLevels>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels")))
        set(0);
}

struct Band
{
    // Rows of the image the band owns; lines whose centre falls here are kept.
    int ownTop = 0;
    int ownBottom = 0;
    // Rows handed to the recognizer: the owned rows and an overlap on each side.
    int top = 0;
    int bottom = 0;
    double scale = 1;
    double lineHeight = 0;
    // The extents [left, right) of the windows or panes side by side in the band, read one at a
    // time.
    QList<std::pair<int, int>> columns;
    // About how long its first reading takes, in LSTM time steps (see estimatedWork).
    double work = 0;
};

struct BandResult
{
    QList<OCRLine> lines;
    // In image pixels: what the recognizer could not read.
    QList<QRectF> unread;
    // Where the band's time went, in milliseconds.
    double pictureMs = 0;
    double firstReadingMs = 0;
    double secondReadingsMs = 0;
    double assemblyMs = 0;
    bool failed = false;
    QString error;
    // The lines as first read, until their second readings are done and they are assembled.
    std::optional<SecondReading::Lines> pending;
};

// The widest gap between the ink of two windows or panes side by side that one band reads as one
// column.
int gutterOf(const Band& band)
{
    return std::max(24, int(band.lineHeight * 2.5));
}

// About how long the first reading of a band takes, in time steps of the LSTM. The LSTM reads each
// text line scaled to 36 pixels high, padded by 4 above and below, one step per column: a line's
// steps are its width times 36 over its height plus 8, both in the band's picture. Lines are found
// as runs of rows with ink in each of the band's columns, and their width is that of their words:
// the columns with ink and the gaps between letters and words, not the wider ones between the
// labels of a toolbar or the fields of a form. A run much taller than the band's lines is as many
// lines as fit in it. Decoding the characters adds to that: their number goes with the band's ink
// per line height, and over the bands of a dozen full-HD screenshots each unit of it took about as
// long as a dozen steps. Neither alone ranked those bands as well as both together.
double estimatedWork(const InkImage& ink, const Band& band)
{
    constexpr double stepsPerInk = 12;
    const double lineHeight = std::max(8.0, band.lineHeight);
    const int widestGap = int(lineHeight);
    double steps = 0;
    for (const auto& [left, right] : band.columns) {
        const int width = right - left;
        std::vector<char> inked(size_t(width), 0);
        int runTop = -1;
        auto endRun = [&](int y) {
            if (runTop < 0)
                return;
            int wordsWidth = 0;
            int lastInk = -1;
            for (int x = 0; x < width; ++x) {
                if (!inked[size_t(x)])
                    continue;
                wordsWidth += lastInk >= 0 && x - lastInk <= widestGap ? x - lastInk : 1;
                lastInk = x;
            }
            std::fill(inked.begin(), inked.end(), 0);
            const int height = y - runTop;
            const double lines = std::max(1.0, std::floor(height / lineHeight));
            const double pictureHeight = height / lines * band.scale;
            steps += lines * wordsWidth * band.scale * 36 / (pictureHeight + 8);
            runTop = -1;
        };
        for (int y = band.top; y < band.bottom; ++y) {
            const uchar* row = ink.grey().constScanLine(y) + left;
            int dark = 0;
            for (int x = 0; x < width; ++x) {
                const char isInk = row[x] <= InkImage::inkLevel;
                inked[size_t(x)] |= isInk;
                dark += isInk;
            }
            if (dark == 0)
                endRun(y);
            else if (runTop < 0)
                runTop = y;
        }
        endRun(band.bottom);
    }
    qint64 pixels = 0;
    for (int y = band.ownTop; y < band.ownBottom; ++y)
        pixels += ink.inkPerRow().at(y);
    return steps + stepsPerInk * double(pixels) / std::max(1.0, band.lineHeight);
}

// Columns [left, right) of a band's picture handed to the recognizer at once; words whose centre
// lies in [ownLeft, ownRight) are kept.
struct Piece
{
    int left = 0;
    int right = 0;
    int ownLeft = 0;
    int ownRight = 0;
};

// Splits the picture columns [x0, x1) into pieces no wider than maxPieceSide. Each cut goes through
// the widest run of blank image columns in the last third of the reach before the most a piece may
// own, so that it falls between words where there are any.
QList<Piece> planPieces(const InkImage& ink, const Band& band, int x0, int x1)
{
    constexpr int unbounded = std::numeric_limits<int>::max();
    if (x1 - x0 <= maxPieceSide)
        return {Piece{x0, x1, -unbounded, unbounded}};
    const int owned = maxPieceSide - 2 * pieceOverlap;
    auto blankColumn = [&](int x) {
        for (int y = band.top; y < band.bottom; ++y)
            if (ink.at(x, y) <= InkImage::inkLevel)
                return false;
        return true;
    };
    QList<int> cuts{x0};
    while (x1 - cuts.back() > owned) {
        const int wanted = cuts.back() + owned;
        const int from = std::max(0, int(std::ceil((cuts.back() + owned * 2 / 3) / band.scale)));
        const int to = std::min(ink.width(), int(wanted / band.scale));
        int best = wanted, bestRun = 0, run = 0;
        for (int x = from; x < to; ++x) {
            run = blankColumn(x) ? run + 1 : 0;
            if (run > bestRun) {
                bestRun = run;
                best = std::clamp(int((x - run / 2) * band.scale), cuts.back() + 1, wanted);
            }
        }
        cuts << best;
    }
    cuts << x1;
    QList<Piece> pieces;
    for (qsizetype i = 0; i + 1 < cuts.size(); ++i) {
        Piece piece;
        piece.ownLeft = i == 0 ? -unbounded : cuts.at(i);
        piece.ownRight = i + 2 == cuts.size() ? unbounded : cuts.at(i + 1);
        piece.left = std::max(x0, cuts.at(i) - pieceOverlap);
        piece.right = std::min(x1, cuts.at(i + 1) + pieceOverlap);
        pieces << piece;
    }
    return pieces;
}

// Adds the lines of a piece to those of the pieces left of it: a line that shares most of its rows
// with a line already there continues it (a cut divided them); any other is a line of its own.
void joinPieceLines(SecondReading::Column& column, const SecondReading::Column& piece)
{
    const qsizetype earlier = column.lines.size();
    for (qsizetype i = 0; i < piece.lines.size(); ++i) {
        const QRect& box = piece.boxes.at(i);
        qsizetype best = -1;
        int bestShared = 0;
        for (qsizetype j = 0; j < earlier; ++j) {
            const QRect& other = column.boxes.at(j);
            const int shared = std::min(box.bottom(), other.bottom()) - std::max(box.top(), other.top()) + 1;
            if (shared * 2 > std::min(box.height(), other.height()) && shared > bestShared &&
                other.center().x() < box.center().x()) {
                best = j;
                bestShared = shared;
            }
        }
        if (best < 0) {
            column.lines << piece.lines.at(i);
            column.boxes << box;
            continue;
        }
        LineAssembler::RawLine& line = column.lines[best];
        line.symbols << piece.lines.at(i).symbols;
        line.box = line.box.united(piece.lines.at(i).box);
        column.boxes[best] = column.boxes.at(best).united(box);
    }
    // Reading order: lines that only later pieces hold go between the others by their rows.
    QList<qsizetype> order(column.lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return column.boxes.at(a).top() < column.boxes.at(b).top();
    });
    SecondReading::Column sorted;
    for (qsizetype index : order) {
        sorted.lines << column.lines.at(index);
        sorted.boxes << column.boxes.at(index);
    }
    column = std::move(sorted);
}

} // namespace

class TesseractRecognizer::Private
{
public:
    using SteadyClock = std::chrono::steady_clock;

    // Marks a recognition (or the start of every engine) in progress: engines are never released
    // while one runs, and the quiet spell counts from the end of the last.
    class Busy
    {
    public:
        explicit Busy(Private& d);
        ~Busy();

    private:
        Private& m_d;
    };

    Options options;
    int workers = 1;
    QThreadPool threads;
    // Whether images wait to be read: then fewer primary engines are used and kept (under mutex).
    bool imagesWaiting = false;
    int primaryLimit() const
    {
        return imagesWaiting ? std::clamp(options.workersWhileImagesWait, 1, workers) : workers;
    }

    // The engines of one model.
    struct Pool
    {
        std::vector<std::unique_ptr<tesseract::TessBaseAPI>> idle;
        // Engines of the pool, idle or in use.
        int created = 0;
        // Engines taken out of the pool and not yet destroyed.
        int releasing = 0;
        QString startError;
        // Whether the failure to start has been logged.
        bool reported = false;
    };

    std::mutex mutex;
    std::condition_variable available;
    // By model: the first reading's up to one engine per worker, the others fewer. A band holds one
    // engine at a time, so no band waits for another model's engine while holding one.
    std::map<QString, Pool> pools;
    RecognitionLanguages languages;

    // The releaser waits on `quietChanged` for the end of the quiet spell.
    std::condition_variable quietChanged;
    int running = 0;
    SteadyClock::time_point lastUse;
    bool stopping = false;
    std::thread releaser;
    // Idle engines beyond the limit while images wait, for the releaser to destroy (counted in
    // their pool's `releasing`).
    std::vector<std::pair<QString, std::unique_ptr<tesseract::TessBaseAPI>>> surplus;

    std::unique_ptr<tesseract::TessBaseAPI> acquire(const QString& models, QString* error);
    // With `lock` held on `mutex`, which it lets go while an engine starts. Where no engine of the
    // models is free it waits for one, or, given `busy`, sets it and returns nothing at once.
    std::unique_ptr<tesseract::TessBaseAPI> acquire(std::unique_lock<std::mutex>& lock, const QString& models,
                                                    QString* error, bool* busy);
    void release(const QString& models, std::unique_ptr<tesseract::TessBaseAPI> engine);
    std::unique_ptr<tesseract::TessBaseAPI> makeEngine(const QString& models, QString* error);
    void releaseIdleEngines();

    QList<Band> planBands(const InkImage& ink) const;
    void readBands(const InkImage& ink, const QList<Band>& bands, const QList<qsizetype>& order,
                   const RecognitionLanguages& languages, std::vector<BandResult>& results);
    void readFirst(const InkImage& ink, const Band& band, const RecognitionLanguages& languages,
                   BandResult& result);
    void assemble(const InkImage& ink, BandResult& result) const;
    void reportMissing(const QString& models, const QString& error);
};

std::unique_ptr<tesseract::TessBaseAPI> TesseractRecognizer::Private::makeEngine(const QString& models,
                                                                                 QString* error)
{
    auto engine = std::make_unique<tesseract::TessBaseAPI>();
    // Dictionaries pull screen text (tokens, paths, code) towards English words; they can only be
    // switched off when the engine starts.
    // The LSTM loads its own word, punctuation and number lists only when lstm_use_matrix is on;
    // the load_*_dawg switches cover the rest.
    static const char* names[] = {"load_system_dawg", "load_freq_dawg",   "load_unambig_dawg",
                                  "load_punc_dawg",   "load_number_dawg", "load_bigram_dawg",
                                  "lstm_use_matrix"};
    static const char* values[] = {"0", "0", "0", "0", "0", "0", "0"};
    std::vector<std::string> nameList(std::begin(names), std::end(names));
    std::vector<std::string> valueList(std::begin(values), std::end(values));
    const QByteArray dataPath = options.dataPath.toLocal8Bit();
    const QByteArray language = models.toUtf8();
    // The models are read without their word lists, which the dictionaries off never use.
    const int status = engine->Init(dataPath.isEmpty() ? nullptr : dataPath.constData(), 0,
                                    language.constData(), tesseract::OEM_LSTM_ONLY, nullptr, 0, &nameList,
                                    &valueList, false, &LeanModelFile::read);
    if (status != 0) {
        if (error)
            *error = models == RecognitionLanguages::primaryModel()
                         ? QCoreApplication::translate(
                               "TesseractRecognizer",
                               "The text recognizer could not start: its English language data is missing.")
                         : QStringLiteral("language data %1 is missing").arg(models);
        return nullptr;
    }
    const QByteArray characters = RecognitionLanguages::characters(models);
    if (!characters.isEmpty())
        engine->SetVariable("tessedit_char_whitelist", characters.constData());
    // Inversion is decided here per tile; Tesseract's own retry of every line inverted doubles the
    // time and adds nothing once the image is dark ink on white.
    engine->SetVariable("tessedit_do_invert", "0");
    // Tesseract's progress notes ("Detected 12 diacritics") would go to stderr.
    engine->SetVariable("debug_file", "/dev/null");
    // One block of text per band and column: Tesseract's own page layout finds columns in aligned
    // terminal output and drops lines such as "-----BEGIN ... KEY-----" as rulings. The other models
    // read one line at a time.
    engine->SetPageSegMode(models == RecognitionLanguages::primaryModel() ? tesseract::PSM_SINGLE_BLOCK
                                                                          : tesseract::PSM_SINGLE_LINE);
    return engine;
}

std::unique_ptr<tesseract::TessBaseAPI> TesseractRecognizer::Private::acquire(const QString& models,
                                                                              QString* error)
{
    std::unique_lock lock(mutex);
    return acquire(lock, models, error, nullptr);
}

std::unique_ptr<tesseract::TessBaseAPI>
TesseractRecognizer::Private::acquire(std::unique_lock<std::mutex>& lock, const QString& models,
                                      QString* error, bool* busy)
{
    for (;;) {
        Pool& pool = pools[models];
        if (!pool.idle.empty()) {
            auto engine = std::move(pool.idle.back());
            pool.idle.pop_back();
            return engine;
        }
        if (!pool.startError.isEmpty()) {
            if (error)
                *error = pool.startError;
            return nullptr;
        }
        // The other models read single lines, a few per image at most: two engines of each keep
        // their memory small, and a band waiting for one holds no other engine.
        const int limit = models == RecognitionLanguages::primaryModel()
                              ? primaryLimit()
                              : std::min(workers, secondaryEngines);
        if (pool.created < limit) {
            ++pool.created;
            lock.unlock();
            QString message;
            auto engine = makeEngine(models, &message);
            lock.lock();
            Pool& again = pools[models];
            if (!engine) {
                --again.created;
                again.startError = message;
                available.notify_all();
                if (error)
                    *error = message;
                return nullptr;
            }
            return engine;
        }
        if (busy) {
            *busy = true;
            return nullptr;
        }
        available.wait(lock);
    }
}

void TesseractRecognizer::Private::release(const QString& models,
                                           std::unique_ptr<tesseract::TessBaseAPI> engine)
{
    engine->Clear();
    std::unique_lock lock(mutex);
    Pool& pool = pools[models];
    if (models == RecognitionLanguages::primaryModel() && pool.created > primaryLimit()) {
        // More engines than images waiting allow: this one goes, on this recognition thread.
        --pool.created;
        ++pool.releasing;
        lock.unlock();
        engine.reset();
        lock.lock();
        --pools[models].releasing;
    } else {
        pool.idle.push_back(std::move(engine));
    }
    // Waiters of several models share the one condition.
    available.notify_all();
}

TesseractRecognizer::Private::Busy::Busy(Private& d) : m_d(d)
{
    std::lock_guard lock(m_d.mutex);
    ++m_d.running;
}

TesseractRecognizer::Private::Busy::~Busy()
{
    std::lock_guard lock(m_d.mutex);
    m_d.lastUse = SteadyClock::now();
    if (--m_d.running == 0)
        m_d.quietChanged.notify_all();
}

// The releaser's thread: once no recognition has run for the quiet spell, destroys the idle engines
// and returns free memory to the system. Only idle engines are taken, and only while nothing runs;
// a recognition that starts meanwhile finds the pool empty and starts an engine of its own.
void TesseractRecognizer::Private::releaseIdleEngines()
{
    std::unique_lock lock(mutex);
    auto anyIdle = [&] {
        return std::any_of(pools.begin(), pools.end(),
                           [](const auto& entry) { return !entry.second.idle.empty(); });
    };
    while (!stopping) {
        if (!surplus.empty()) {
            auto doomed = std::exchange(surplus, {});
            lock.unlock();
            std::vector<QString> models;
            for (auto& [model, engine] : doomed) {
                engine.reset();
                models.push_back(model);
            }
            lock.lock();
            for (const QString& model : models)
                --pools[model].releasing;
            continue;
        }
        if (running > 0 || !anyIdle()) {
            quietChanged.wait(lock);
            continue;
        }
        const SteadyClock::time_point due = lastUse + options.releaseIdleAfter;
        if (SteadyClock::now() < due) {
            quietChanged.wait_until(lock, due);
            continue;
        }
        std::vector<std::unique_ptr<tesseract::TessBaseAPI>> released;
        std::map<QString, int> counts;
        for (auto& [models, pool] : pools) {
            const int count = int(pool.idle.size());
            for (auto& engine : pool.idle)
                released.push_back(std::move(engine));
            pool.idle.clear();
            pool.created -= count;
            pool.releasing += count;
            counts[models] = count;
        }
        lock.unlock();
        released.clear();
        // Engines and images freed on many threads leave free memory spread over glibc's arenas,
        // which it keeps resident until asked.
        malloc_trim(0);
        lock.lock();
        for (const auto& [models, count] : counts)
            pools[models].releasing -= count;
    }
}

QList<Band> TesseractRecognizer::Private::planBands(const InkImage& ink) const
{
    const int h = ink.height();
    const double lineHeight = std::max(8.0, ink.medianLineHeight(0, h));
    const QList<int>& inkRows = ink.inkPerRow();

    // Bands of several lines each, about two per worker so that a band of blank space does not hold
    // up the others.
    const double pitch = lineHeight * 1.25;
    const int lines = std::max(1, int(h / pitch));
    const int linesPerBand = std::clamp(lines / (workers * 2), 4, 40);
    const int target = std::min(maxBandRows, int(linesPerBand * pitch));

    QList<int> cuts{0};
    while (h - cuts.back() > target * 3 / 2) {
        // Cut in the emptiest row near the target, preferring a row without any ink.
        const int wanted = cuts.back() + target;
        const int reach = int(pitch * 2);
        int best = wanted;
        for (int y = std::max(cuts.back() + target / 2, wanted - reach); y <= std::min(h - 1, wanted + reach);
             ++y) {
            if (inkRows.at(y) < inkRows.at(best) ||
                (inkRows.at(y) == inkRows.at(best) && std::abs(y - wanted) < std::abs(best - wanted)))
                best = y;
        }
        cuts << best;
    }
    cuts << h;

    QList<Band> bands;
    for (qsizetype i = 0; i + 1 < cuts.size(); ++i) {
        Band band;
        band.ownTop = cuts.at(i);
        band.ownBottom = cuts.at(i + 1);
        // A clean cut needs only a sliver of context; a cut through text needs a whole line on each
        // side so that a line across the cut is seen whole by the band that owns its centre.
        const int overlapTop = i == 0 ? 0 : (inkRows.at(band.ownTop) == 0 ? 4 : int(lineHeight * 1.5));
        const int overlapBottom =
            i + 2 == cuts.size() ? 0 : (inkRows.at(band.ownBottom) == 0 ? 4 : int(lineHeight * 1.5));
        band.top = std::max(0, band.ownTop - overlapTop);
        band.bottom = std::min(h, band.ownBottom + overlapBottom);
        const double bandLineHeight = ink.medianLineHeight(band.top, band.bottom);
        const double xHeight = (bandLineHeight > 0 ? bandLineHeight : lineHeight) * xHeightShare;
        double scale = targetXHeight / xHeight;
        if (xHeight >= 14 && xHeight <= 30)
            scale = 1;
        band.scale = std::clamp(std::round(scale * 4) / 4, 0.5, 3.5);
        band.lineHeight = bandLineHeight > 0 ? bandLineHeight : lineHeight;
        bands << band;
    }
    return bands;
}

// Reads the band with the first reading's model and leaves its lines pending for their second
// readings.
void TesseractRecognizer::Private::readFirst(const InkImage& ink, const Band& band,
                                             const RecognitionLanguages& languages, BandResult& result)
{
    QElapsedTimer stage;
    stage.start();
    const QImage picture = ink.band(band.top, band.bottom, band.scale);
    result.pictureMs = stage.nsecsElapsed() / 1e6;
    if (picture.isNull() && band.bottom > band.top && ink.width() > 0) {
        // The scaled copy could not be made (no memory for it): nothing of the band is read.
        qCWarning(lcRecognition) << "A part of the image could not be recognised and is left unread";
        result.unread << QRectF(0, band.ownTop, ink.width(), band.ownBottom - band.ownTop);
        return;
    }
    if (picture.isNull() || picture.width() < 3 || picture.height() < 3)
        return;
    const QString primary = RecognitionLanguages::primaryModel();
    std::unique_ptr<tesseract::TessBaseAPI> engine = acquire(primary, &result.error);
    if (!engine) {
        result.failed = true;
        return;
    }

    const double inverse = 1.0 / band.scale;
    auto toImage = [&](int left, int top, int right, int bottom) {
        return QRectF(left * inverse, band.top + top * inverse, (right - left) * inverse,
                      (bottom - top) * inverse);
    };
    // Windows or panes side by side are read one at a time: read as one block, their lines would
    // run together across the gap and a block hit would cover both.
    const int margin = 4;
    QList<SecondReading::Column> columns;
    for (const auto& [left, right] : band.columns) {
        const int x0 = std::max(0, int(std::floor((left - margin) * band.scale)));
        const int x1 = std::min(picture.width(), int(std::ceil((right + margin) * band.scale)));
        if (x1 - x0 < 3)
            continue;
        SecondReading::Column column;
        for (const Piece& piece : planPieces(ink, band, x0, x1)) {
            // Each piece is handed over as a picture of its own rather than as a rectangle of the
            // whole band: the engine copies and thresholds all of what it is given, so each column
            // would otherwise cost a copy of the whole band's width.
            const int offset = piece.left;
            engine->SetImage(picture.constBits() + piece.left, piece.right - piece.left, picture.height(), 1,
                             int(picture.bytesPerLine()));
            engine->SetSourceResolution(300);
            if (engine->Recognize(nullptr) != 0) {
                qCWarning(lcRecognition) << "A part of the image could not be recognised and is left unread";
                const int ownLeft = std::max(piece.left, piece.ownLeft);
                const int ownRight = std::min(piece.right, piece.ownRight);
                result.unread << toImage(ownLeft, 0, ownRight, picture.height())
                                     .intersected(
                                         QRectF(0, band.ownTop, ink.width(), band.ownBottom - band.ownTop));
                continue;
            }
            SecondReading::Column read;
            std::unique_ptr<tesseract::ResultIterator> it(engine->GetIterator());
            // Boxes in the picture's pixels.
            auto boxOf = [&](tesseract::PageIteratorLevel level, int* l, int* t, int* r, int* b) {
                if (!it->BoundingBox(level, l, t, r, b))
                    return false;
                *l += offset;
                *r += offset;
                return true;
            };
            if (it) {
                it->Begin();
                do {
                    if (it->Empty(tesseract::RIL_TEXTLINE))
                        continue;
                    int l, t, r, b;
                    if (!boxOf(tesseract::RIL_TEXTLINE, &l, &t, &r, &b))
                        continue;
                    const int lineLeft = l, lineTop = t, lineRight = r, lineBottom = b;
                    const QRectF lineBox = toImage(l, t, r, b);
                    const double centre = lineBox.center().y();
                    const bool owned = centre >= band.ownTop && centre < band.ownBottom;
                    QList<LineAssembler::Symbol> symbols;
                    bool wordOwned = true;
                    do {
                        if (!owned)
                            continue;
                        if (it->IsAtBeginningOf(tesseract::RIL_WORD) &&
                            boxOf(tesseract::RIL_WORD, &l, &t, &r, &b)) {
                            const int wordCentre = (l + r) / 2;
                            wordOwned = wordCentre >= piece.ownLeft && wordCentre < piece.ownRight;
                        }
                        if (!wordOwned)
                            continue;
                        std::unique_ptr<char[]> utf8(it->GetUTF8Text(tesseract::RIL_SYMBOL));
                        if (!utf8 || !boxOf(tesseract::RIL_SYMBOL, &l, &t, &r, &b))
                            continue;
                        symbols << LineAssembler::Symbol{QString::fromUtf8(utf8.get()), toImage(l, t, r, b),
                                                         it->IsAtBeginningOf(tesseract::RIL_WORD),
                                                         it->Confidence(tesseract::RIL_SYMBOL)};
                    } while (!it->IsAtFinalElement(tesseract::RIL_TEXTLINE, tesseract::RIL_SYMBOL) &&
                             it->Next(tesseract::RIL_SYMBOL));
                    if (owned && !symbols.isEmpty()) {
                        read.lines << LineAssembler::RawLine{symbols, lineBox};
                        read.boxes << QRect(QPoint(lineLeft, lineTop), QPoint(lineRight - 1, lineBottom - 1));
                    }
                } while (it->Next(tesseract::RIL_TEXTLINE));
            }
            if (column.lines.isEmpty())
                column = std::move(read);
            else
                joinPieceLines(column, read);
        }
        columns << column;
    }
    release(primary, std::move(engine));
    result.pending.emplace(picture, SecondReading::Placement{band.top, band.scale}, languages,
                           std::move(columns));
    result.firstReadingMs = stage.nsecsElapsed() / 1e6 - result.pictureMs;
}

// The band's lines once their second readings are done.
void TesseractRecognizer::Private::assemble(const InkImage& ink, BandResult& result) const
{
    QElapsedTimer stage;
    stage.start();
    for (const SecondReading::Column& column : result.pending->takeColumns())
        for (const OCRLine& line : LineAssembler(ink, options.tokenShapes).assemble(column.lines))
            if (!line.text.trimmed().isEmpty())
                result.lines << line;
    result.pending.reset();
    result.assemblyMs = stage.nsecsElapsed() / 1e6;
}

// Reads the bands in `order` on the workers. A band whose second reading needs an engine of another
// model, of which there are only a few, does not wait for one while first readings are left: it
// steps aside and its worker reads the next band, and whichever worker finds such an engine free
// first takes up the band's second reading.
void TesseractRecognizer::Private::readBands(const InkImage& ink, const QList<Band>& bands,
                                             const QList<qsizetype>& order,
                                             const RecognitionLanguages& languages,
                                             std::vector<BandResult>& results)
{
    // Under `mutex`: the next band in `order` to read first, and the bands whose next second
    // reading waits for an engine of its models.
    qsizetype next = 0;
    std::deque<std::pair<qsizetype, QString>> waiting;
    QList<int> slots;
    for (int i = 0; i < std::min<qsizetype>(order.size(), workers); ++i)
        slots << i;
    QtConcurrent::blockingMap(&threads, slots, [&](int) {
        limitOpenMpInThisThread();
        std::unique_lock lock(mutex);
        for (;;) {
            // A second reading whose engine is free goes before any first reading: the few engines
            // of the other models would otherwise stand idle meanwhile and be left with all of the
            // second readings at the end.
            qsizetype index = -1;
            QString models;
            std::unique_ptr<tesseract::TessBaseAPI> engine;
            QString error;
            for (size_t i = 0; i < waiting.size() && index < 0; ++i) {
                const auto [band, wanted] = waiting.at(i);
                // Off the list before the engine is asked for: starting one lets the lock go.
                waiting.erase(waiting.begin() + qsizetype(i));
                bool busy = false;
                engine = acquire(lock, wanted, &error, &busy);
                if (busy) {
                    waiting.insert(waiting.begin() + qsizetype(i), {band, wanted});
                    continue;
                }
                index = band;
                models = wanted;
            }
            const bool first = index < 0 && next < order.size();
            if (first)
                index = order.at(next++);
            if (index < 0) {
                // No band left to read first and no engine free for a waiting second reading. With
                // none waiting this worker is done: a band still being read takes up its own second
                // readings. Otherwise it waits for an engine to come free.
                if (waiting.empty())
                    return;
                available.wait(lock);
                continue;
            }
            lock.unlock();
            BandResult& result = results[size_t(index)];
            if (first) {
                readFirst(ink, bands.at(index), languages, result);
            } else if (engine) {
                QElapsedTimer stage;
                stage.start();
                result.pending->read(*engine);
                release(models, std::move(engine));
                result.secondReadingsMs += stage.nsecsElapsed() / 1e6;
            } else {
                reportMissing(models, error);
                result.pending->skip();
            }
            QString wanted;
            if (result.pending) {
                QElapsedTimer stage;
                stage.start();
                wanted = result.pending->nextModels();
                result.secondReadingsMs += stage.nsecsElapsed() / 1e6;
                if (wanted.isEmpty())
                    assemble(ink, result);
            }
            lock.lock();
            if (!wanted.isEmpty())
                waiting.emplace_back(index, wanted);
        }
    });
}

// Lines in other scripts, and lines with accents, are read again with the models for them; the new
// reading replaces the first only when it holds what the first could not read.
void TesseractRecognizer::Private::reportMissing(const QString& models, const QString& error)
{
    std::lock_guard lock(mutex);
    Pool& pool = pools[models];
    if (pool.reported)
        return;
    pool.reported = true;
    qCWarning(lcRecognition, "Lines are left as first read, without a second reading: %s",
              qUtf8Printable(error));
}

TesseractRecognizer::TesseractRecognizer() : TesseractRecognizer(Options{}) {}

TesseractRecognizer::TesseractRecognizer(Options options) : d(std::make_unique<Private>())
{
    // For engines started in threads that never call limitOpenMpInThisThread, and for any OpenMP
    // runtime loaded after this point.
    if (!qEnvironmentVariableIsSet("OMP_THREAD_LIMIT"))
        qputenv("OMP_THREAD_LIMIT", "1");
    d->options = std::move(options);
    d->languages = d->options.languages;
    d->workers = d->options.workers > 0 ? d->options.workers : std::max(1, QThread::idealThreadCount());
    d->threads.setMaxThreadCount(d->workers);
    if (!SerialParallelRegions::inEffect())
        qCDebug(lcRecognition) << "The engine's parallel regions go through libgomp: it was loaded first";
    // Engines are kept between images; the threads that drive them may come and go.
    d->threads.setExpiryTimeout(60000);
    d->releaser = std::thread(&Private::releaseIdleEngines, d.get());
}

TesseractRecognizer::~TesseractRecognizer()
{
    d->threads.waitForDone();
    {
        std::lock_guard lock(d->mutex);
        d->stopping = true;
        d->quietChanged.notify_all();
    }
    d->releaser.join();
}

int TesseractRecognizer::engineCount() const
{
    std::lock_guard lock(d->mutex);
    int count = 0;
    for (const auto& [models, pool] : d->pools)
        count += pool.created + pool.releasing;
    return count;
}

int TesseractRecognizer::engineCount(const QString& models) const
{
    std::lock_guard lock(d->mutex);
    const auto pool = d->pools.find(models);
    return pool == d->pools.end() ? 0 : pool->second.created + pool->second.releasing;
}

void TesseractRecognizer::setLanguages(const RecognitionLanguages& languages)
{
    std::lock_guard lock(d->mutex);
    d->languages = languages;
}

void TesseractRecognizer::setImagesWaiting(bool waiting)
{
    {
        std::lock_guard lock(d->mutex);
        if (d->imagesWaiting == waiting)
            return;
        d->imagesWaiting = waiting;
        const int limit = d->primaryLimit();
        // Idle engines beyond the limit go now, on the releaser's thread: destroying one takes a
        // moment, and the caller may be the GUI thread.
        const QString primary = RecognitionLanguages::primaryModel();
        Private::Pool& pool = d->pools[primary];
        while (pool.created > limit && !pool.idle.empty()) {
            d->surplus.emplace_back(primary, std::move(pool.idle.back()));
            pool.idle.pop_back();
            --pool.created;
            ++pool.releasing;
        }
        d->available.notify_all();
        d->quietChanged.notify_all();
        // Under the lock, so that calls from several threads leave the last one's count.
        d->threads.setMaxThreadCount(limit);
    }
}

RecognitionLanguages TesseractRecognizer::languages() const
{
    std::lock_guard lock(d->mutex);
    return d->languages;
}

bool TesseractRecognizer::prepare(QString* error)
{
    const Private::Busy busy(*d);
    QList<int> slots;
    for (int i = 0; i < d->workers; ++i)
        slots << i;
    // Each worker starts an engine of its own while the pool has fewer than it may keep.
    const QString primary = RecognitionLanguages::primaryModel();
    std::mutex mutex;
    QString message;
    QtConcurrent::blockingMap(&d->threads, slots, [&](int) {
        limitOpenMpInThisThread();
        {
            std::lock_guard lock(d->mutex);
            Private::Pool& pool = d->pools[primary];
            if (!pool.startError.isEmpty() || pool.created >= d->primaryLimit())
                return;
            ++pool.created;
        }
        QString failure;
        auto engine = d->makeEngine(primary, &failure);
        if (engine) {
            d->release(primary, std::move(engine));
            return;
        }
        {
            std::lock_guard lock(d->mutex);
            Private::Pool& pool = d->pools[primary];
            --pool.created;
            pool.startError = failure;
            d->available.notify_all();
        }
        std::lock_guard lock(mutex);
        message = failure;
    });
    {
        std::lock_guard lock(d->mutex);
        if (message.isEmpty() && !d->pools[primary].startError.isEmpty())
            message = d->pools[primary].startError;
    }
    if (!message.isEmpty() && error)
        *error = message;
    return message.isEmpty();
}

std::optional<QList<OCRLine>> TesseractRecognizer::recognize(const QImage& image, QString* error)
{
    std::optional<Reading> reading = read(image, error);
    if (!reading)
        return std::nullopt;
    return std::move(reading->lines);
}

std::optional<TextRecognizer::Reading> TesseractRecognizer::read(const QImage& image, QString* error)
{
    if (image.isNull()) {
        if (error)
            *error = QCoreApplication::translate("TesseractRecognizer", "The image has no pixels to read.");
        return std::nullopt;
    }
    const Private::Busy busy(*d);
    // One set of languages for the whole image, whatever changes while it is read.
    const RecognitionLanguages languages = this->languages();
    QElapsedTimer stage;
    stage.start();
    const InkImage ink(image);
    const double inkMs = stage.nsecsElapsed() / 1e6;
    QList<Band> bands = d->planBands(ink);
    // On the workers: finding a band's columns and its work looks at every pixel of it.
    QtConcurrent::blockingMap(&d->threads, bands, [&](Band& band) {
        band.columns = ink.columns(band.top, band.bottom, gutterOf(band));
        band.work = estimatedWork(ink, band);
    });
    // The bands with the most work start first: a band handed out last would leave the other
    // workers idle while it is read alone.
    QList<qsizetype> order(bands.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return bands.at(a).work > bands.at(b).work; });
    // Each band writes its own element only.
    std::vector<BandResult> results(size_t(bands.size()));
    d->readBands(ink, bands, order, languages, results);

    Reading reading;
    for (const BandResult& result : results) {
        if (result.failed) {
            if (error)
                *error = result.error;
            return std::nullopt;
        }
        reading.lines << result.lines;
        reading.unreadRegions << result.unread;
    }
    OCRLine::sortInReadingOrder(reading.lines);
    if (lcRecognitionTiming().isDebugEnabled()) {
        BandResult sum;
        for (const BandResult& result : results) {
            sum.pictureMs += result.pictureMs;
            sum.firstReadingMs += result.firstReadingMs;
            sum.secondReadingsMs += result.secondReadingsMs;
            sum.assemblyMs += result.assemblyMs;
        }
        qCDebug(lcRecognitionTiming,
                "recognition %dx%d: ink picture %.1f ms, %lld bands in %.1f ms; summed over the bands: "
                "band pictures %.1f ms, first reading %.1f ms, second readings %.1f ms, lines and repairs "
                "%.1f ms",
                image.width(), image.height(), inkMs, bands.size(), stage.nsecsElapsed() / 1e6 - inkMs,
                sum.pictureMs, sum.firstReadingMs, sum.secondReadingsMs, sum.assemblyMs);
    }
    return reading;
}
