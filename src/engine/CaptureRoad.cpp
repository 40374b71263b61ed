#include "engine/CaptureRoad.h"

#include "core/Clock.h"
#include "core/Continuation.h"
#include "core/Json.h"
#include "core/SplitWork.h"
#include "detection/ImageCodec.h"
#include "detection/Redactor.h"
#include "engine/ClipboardGuard.h"
#include "engine/EngineCore.h"
#include "engine/EngineFiles.h"
#include "engine/EngineLog.h"
#include "engine/FolderWatcher.h"
#include "engine/Notifier.h"
#include "platform/Clipboard.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "stores/Stats.h"
#include "stores/StoreFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPromise>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace {

// A file whose arrival was not told by its close or its move into the folder (one found by a
// rescan, or linked into place while a writer may still hold it) is given a moment to be finished
// before it is read. A closed or moved-in file is read at once: every moment before the clean file
// replaces it is a moment in which the screenshot can be shared with its secrets.
constexpr int settleDelayMs = 120;

// The same picture decoded from a file and from the clipboard may come in different pixel formats
// (with or without an alpha channel, from PNG or TIFF); as 32-bit ARGB its pixels are the same.
// The size goes in too, so that the same bytes in another shape differ. It lies on the road before
// recognition starts, so the rows are hashed in strips on all cores (BLAKE2b, several times faster
// than SHA-256 here, and as hard to collide), and the strips' digests hashed into one.
QByteArray pixelDigest(const QImage& image)
{
    constexpr int stripRows = 64;
    constexpr auto algorithm = QCryptographicHash::Blake2b_256;
    // RGB32 keeps an opaque alpha byte in every pixel: its rows are those of ARGB32 already.
    const bool asIs = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32;
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    QList<std::pair<int, QByteArray>> strips;
    for (int top = 0; top < image.height(); top += stripRows)
        strips.append(std::make_pair(top, QByteArray()));
    QtConcurrent::blockingMap(&SplitWork::pool(), strips, [&](std::pair<int, QByteArray>& strip) {
        const int rows = std::min(stripRows, image.height() - strip.first);
        const QImage argb =
            asIs ? QImage()
                 : image.copy(0, strip.first, image.width(), rows).convertToFormat(QImage::Format_ARGB32);
        QCryptographicHash hash(algorithm);
        for (int y = 0; y < rows; ++y) {
            const uchar* row = asIs ? image.constScanLine(strip.first + y) : argb.constScanLine(y);
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(row), rowBytes));
        }
        strip.second = hash.result();
    });
    QCryptographicHash hash(algorithm);
    const qint32 size[2] = {image.width(), image.height()};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(size), sizeof size));
    for (const auto& strip : std::as_const(strips))
        hash.addData(strip.second);
    return hash.result();
}

// Arrival records are small and written one after another, each synced to the disk: a thread of
// their own, so that a burst of them neither waits for recognition nor holds the GUI thread.
QThreadPool& arrivalPool()
{
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool;
        threads->setObjectName(QStringLiteral("Arrivals"));
        threads->setMaxThreadCount(1);
        return threads;
    }();
    return *pool;
}

QString arrivalRecordPath(const QString& directory, const QUuid& id)
{
    return directory + QLatin1Char('/') + id.toString(QUuid::WithoutBraces).toUpper() +
           QStringLiteral(".json");
}

// What an arrival record holds.
struct ArrivalRecordContents
{
    QString path;
    EngineFiles::FileIdentity identity;
    // False for a file taken before it was known to be whole: its identity is the one it had
    // then, and it may have grown since without anybody having changed it.
    bool complete = true;
    // The entry stored for it, once one is being stored.
    std::optional<QUuid> entryID;
};

// A clean screenshot is written beside its screenshot ("<name>.Ab12Cd") while the entry is stored,
// and renamed over it once the Journal holds the entry. What the end of the process left of one
// goes when its screenshot's arrival is taken up again.
void removeInterruptedReplacements(const QString& screenshot)
{
    const QFileInfo info(screenshot);
    const QRegularExpression interrupted(QStringLiteral("^") + QRegularExpression::escape(info.fileName()) +
                                         QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QDir folder = info.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (interrupted.match(name).hasMatch() && QFile::remove(folder.filePath(name)))
            qCInfo(lcEngine) << "A clean screenshot left unfinished before is removed:"
                             << folder.filePath(name);
    }
}

QByteArray arrivalJson(const ArrivalRecordContents& record)
{
    QJsonObject object{
        {QStringLiteral("path"), record.path},
        {QStringLiteral("size"), QString::number(record.identity.size)},
        {QStringLiteral("modified"), QString::number(record.identity.modifiedNs)},
        {QStringLiteral("inode"), QString::number(record.identity.inode)},
        {QStringLiteral("device"), QString::number(record.identity.device)},
    };
    if (!record.complete)
        object.insert(QStringLiteral("complete"), false);
    if (record.entryID)
        object.insert(QStringLiteral("entry"), Json::uuidString(*record.entryID));
    return Json::encode(object);
}

// What a record holds; none when the record is damaged.
std::optional<ArrivalRecordContents> arrivalFromJson(const QByteArray& data)
{
    const std::optional<QJsonValue> value = Json::decode(data);
    if (!value || !value->isObject())
        return std::nullopt;
    const QJsonObject object = value->toObject();
    ArrivalRecordContents record;
    record.path = object.value(QStringLiteral("path")).toString();
    bool ok[4] = {};
    record.identity.size = object.value(QStringLiteral("size")).toString().toLongLong(&ok[0]);
    record.identity.modifiedNs = object.value(QStringLiteral("modified")).toString().toLongLong(&ok[1]);
    record.identity.inode = object.value(QStringLiteral("inode")).toString().toULongLong(&ok[2]);
    record.identity.device = object.value(QStringLiteral("device")).toString().toULongLong(&ok[3]);
    if (record.path.isEmpty() || !ok[0] || !ok[1] || !ok[2] || !ok[3])
        return std::nullopt;
    const QJsonValue complete = object.value(QStringLiteral("complete"));
    if (!complete.isUndefined() && !complete.isBool())
        return std::nullopt;
    record.complete = complete.toBool(true);
    const QJsonValue entry = object.value(QStringLiteral("entry"));
    if (!entry.isUndefined()) {
        const QUuid id = QUuid::fromString(entry.toString());
        if (id.isNull())
            return std::nullopt;
        record.entryID = id;
    }
    return record;
}

} // namespace

struct CaptureRoad::EncodedRedaction
{
    RedactionResult result;
    // The covered image as PNG; empty when nothing was found or it could not be encoded.
    QByteArray cleanPng;
    // The image as it was given, as PNG, when asked for and the clean PNG was made; empty otherwise.
    QByteArray originalPng;
};

struct CaptureRoad::RoadTimes
{
    RoadTimes() { sinceArrival.start(); }
    double now() const { return double(sinceArrival.nsecsElapsed()) / 1e6; }

    QElapsedTimer sinceArrival;
    // Milliseconds from the arrival to the end of each part: reading started, read and decoded,
    // recognition started, redacted and encoded, storing started, the entry's folder written,
    // index.json written, the screenshot replaced or the clipboard written.
    double readStarted = 0;
    double decoded = 0;
    double redactionStarted = 0;
    double redacted = 0;
    double storeStarted = 0;
    double stored = 0;
    double listed = 0;
    double delivered = 0;
    // How long reading the file and the digest of its pixels took, and how long the read file
    // waited for its arrival record.
    double fileRead = 0;
    double pixelDigest = 0;
    double recordWait = 0;

    // One line per capture, in parts that overlap neither each other nor the detection's own
    // stages: the capture benchmark shows them as the parts of "elsewhere".
    void log(const char* road, const char* delivery) const
    {
        qCDebug(lcEngineTiming,
                "%s road: before reading %.1f ms, file read %.1f ms, pixel digest %.1f ms, arrival record "
                "%.1f ms, to recognition %.1f ms, to storing %.1f ms, entry folder %.1f ms, index %.1f ms, "
                "%s %.1f ms",
                road, readStarted, fileRead, pixelDigest, recordWait, redactionStarted - decoded,
                storeStarted - redacted, stored - storeStarted, listed - stored, delivery,
                delivered - listed);
    }
};

struct CaptureRoad::PreparedReplacement
{
    std::optional<StoreFiles::PreparedFile> file;
    // The file's own format cannot be written here (HEIC without an HEVC encoder).
    bool cannotEncode = false;
    QString error;
};

struct CaptureRoad::FileRead
{
    std::optional<Capture> capture;
    // The arrival as it was recorded, when it was recorded while the file was read.
    std::optional<Arrival> arrival;
    // Why nothing could be read, when the user is to be told.
    std::optional<Notifier::Unprotected> problem;
    QString detail;
};

struct CaptureRoad::ImportJob
{
    QStringList paths;
    qsizetype next = 0;
    RedactionStyle style;
    ImportResult result;
    QPromise<ImportResult> promise;
};

CaptureRoad::CaptureRoad(EngineCore& core, QObject* parent)
    : QObject(parent), m_core(core), m_captureTurns(maxCapturesAtOnce, [this](bool waiting) {
          if (m_core.recognizer)
              m_core.recognizer->setImagesWaiting(waiting);
      })
{
}

CaptureRoad::~CaptureRoad()
{
    for (QFuture<std::pair<bool, QString>>& write : m_folderWrites)
        write.waitForFinished();
}

QString CaptureRoad::arrivalsDirectory(const QString& journalDirectory)
{
    return journalDirectory + QStringLiteral("/.arrivals");
}

std::optional<CaptureRoad::EncodedRedaction>
CaptureRoad::redactAndEncode(const QImage& image, const SecretScanner& scanner, const RedactionStyle& style,
                             TextRecognizer* recognizer, bool encodeOriginal)
{
    if (!recognizer) {
        qCWarning(lcEngine) << "An image was not redacted: there is no text recognizer";
        return std::nullopt;
    }
    QString error;
    std::optional<RedactionResult> result = Redactor::redact(image, scanner, style, *recognizer, &error);
    if (!result) {
        qCWarning(lcEngine) << "An image was not redacted: text recognition failed:" << error;
        return std::nullopt;
    }
    EncodedRedaction redaction{std::move(*result), {}, {}};
    if (!redaction.result.redactedImage)
        return redaction;
    redaction.cleanPng = ImageCodec::encodePng(*redaction.result.redactedImage);
    if (redaction.cleanPng.isEmpty()) {
        qCWarning(lcEngine) << "A redacted image could not be encoded as PNG; nothing is recorded";
        return redaction;
    }
    if (encodeOriginal) {
        redaction.originalPng = ImageCodec::encodePng(image);
        if (redaction.originalPng.isEmpty())
            qCWarning(lcEngine) << "An image with findings could not be encoded as PNG; nothing is recorded";
    }
    return redaction;
}

// Captures from watched folders and the clipboard

void CaptureRoad::handleNewFile(const QUrl& file, bool complete)
{
    if (m_core.preferences->isPaused() || !file.isLocalFile())
        return;
    processFile(file.toLocalFile(), m_core.clock.elapsedMs(), complete);
}

void CaptureRoad::handleClipboardImage(const QByteArray& data)
{
    if (m_core.preferences->isPaused() || !m_core.preferences->guardsClipboard())
        return;
    // Remember which clipboard content this is, so the clean copy replaces only that.
    std::optional<qint64> changeCount;
    if (m_core.clipboardGuard)
        changeCount = m_core.clipboardGuard->clipboard().changeCount();
    const qint64 arrivedMs = m_core.clock.elapsedMs();
    QTimer::singleShot(0, this, [this, data, changeCount, arrivedMs] {
        processClipboardImage(data, changeCount, arrivedMs);
    });
}

void CaptureRoad::processFile(const QString& path, qint64 arrivedMs, bool complete)
{
    // The scan counts as active from here on. The arrival is recorded before anything is stored or
    // replaced for the file, also before the wait of a file that may not be whole yet, so that a
    // capture cut short by the end of the process is finished at the next start.
    changeActiveScans(+1);
    auto times = std::make_shared<RoadTimes>();
    // Named in the record from the start, so that the record need not be written again before the
    // entry is stored.
    const QUuid entryID = QUuid::createUuid();
    const QFuture<std::optional<Arrival>> recorded = QtConcurrent::run(
        &arrivalPool(),
        [path, complete, entryID,
         directory = arrivalsDirectory(m_core.journal->directory())]() -> std::optional<Arrival> {
            const std::optional<EngineFiles::FileIdentity> identity = EngineFiles::fileIdentity(path);
            // Gone again before it could be looked at: there is nothing to protect.
            if (!identity)
                return std::nullopt;
            const QByteArray record = arrivalJson({path, *identity, complete, entryID});
            Arrival arrival{path, *identity, QUuid::createUuid(), complete, entryID, record};
            QString error;
            if (!StoreFiles::makePrivateFolder(directory) ||
                !StoreFiles::writeAtomically(record, arrivalRecordPath(directory, *arrival.recordID),
                                             StoreFiles::privateFile, {}, &error)) {
                qCWarning(lcEngine) << "The arrival of" << path
                                    << "could not be recorded; it is scanned all the same" << error;
                arrival.recordID.reset();
            }
            return arrival;
        });
    if (complete) {
        // A whole file is read and decoded while its arrival is being recorded: reading changes
        // nothing, and the capture goes on only once the record is written.
        readArrival(Arrival{path, {}, std::nullopt, complete, entryID, {}}, arrivedMs, /*resumed=*/false,
                    recorded, times);
        changeActiveScans(-1);
        return;
    }
    Continuation::then(this, recorded, [this, arrivedMs, times](const std::optional<Arrival>& arrival) {
        if (!arrival) {
            changeActiveScans(-1);
            return;
        }
        const qint64 waited = m_core.clock.elapsedMs() - arrivedMs;
        QTimer::singleShot(int(std::clamp<qint64>(settleDelayMs - waited, 0, settleDelayMs)),
                           Qt::PreciseTimer, this, [this, arrival = *arrival, arrivedMs, times] {
                               readArrival(arrival, arrivedMs, /*resumed=*/false, std::nullopt, times);
                               changeActiveScans(-1);
                           });
    });
}

void CaptureRoad::readArrival(const Arrival& arrival, qint64 arrivedMs, bool resumed,
                              std::optional<QFuture<std::optional<Arrival>>> recorded,
                              std::shared_ptr<RoadTimes> times)
{
    // A screenshot can be tens of megabytes: it is read and decoded on the redaction pool, not on
    // the GUI thread, and only in its turn.
    changeActiveScans(+1);
    if (!times)
        times = std::make_shared<RoadTimes>();
    // A resumed arrival's record may name an entry of an earlier capture: its entry gets a new id,
    // and the record is written again to name it.
    const QUuid entryID = !resumed && arrival.entryID ? *arrival.entryID : QUuid::createUuid();
    m_captureTurns.whenFree([this, arrival, arrivedMs, resumed, recorded, times, entryID] {
        Continuation::then(
            this,
            QtConcurrent::run(&Redactor::pool(),
                              [arrival, arrivedMs, resumed, recorded, times, entryID]() -> FileRead {
                                  FileRead read = readFile(arrival, resumed, *times);
                                  read.arrival = arrival;
                                  if (recorded) {
                                      // Nothing goes on before the record is there.
                                      const double waitStarted = times->now();
                                      read.arrival = recorded->result();
                                      times->recordWait = times->now() - waitStarted;
                                      if (!read.arrival)
                                          return {};
                                  }
                                  if (read.capture) {
                                      read.capture->arrivedMs = arrivedMs;
                                      read.capture->arrival = read.arrival;
                                      read.capture->plannedEntryID = entryID;
                                      read.capture->times = times;
                                  }
                                  times->decoded = times->now();
                                  return read;
                              }),
            [this, name = QFileInfo(arrival.path).fileName()](FileRead read) {
                if (read.capture) {
                    read.capture->holdsTurn = true;
                    arrive(std::move(*read.capture));
                } else {
                    m_captureTurns.release();
                    endArrival(read.arrival ? read.arrival->recordID : std::nullopt);
                    if (read.problem)
                        tellUnprotected(name, *read.problem, read.detail);
                }
                changeActiveScans(-1);
            });
    });
}

CaptureRoad::FileRead CaptureRoad::readFile(const Arrival& arrival, bool resumed, RoadTimes& times)
{
    const QString& path = arrival.path;
    times.readStarted = times.now();
    EngineFiles::FileIdentity identity;
    std::optional<QByteArray> bytes = EngineFiles::readWholeFile(path, identity);
    times.fileRead = times.now() - times.readStarted;
    if (!bytes) {
        // A file deleted meanwhile has nothing to protect any more.
        if (!QFileInfo::exists(path))
            return {};
        qCWarning(lcEngine) << "A new screenshot could not be read, so it is not scanned:" << path;
        return {std::nullopt, std::nullopt, Notifier::Unprotected::unreadable, {}};
    }
    if (resumed && arrival.complete && identity != arrival.identity) {
        qCInfo(lcEngine)
            << "A screenshot that was not finished before has changed since, so it is left as it is:" << path;
        return {};
    }
    // Still being written while it was read: it is not replaced with what was read, since that
    // would cut off the rest.
    if (identity.size != bytes->size())
        identity.size = -1;
    QString error;
    std::optional<QImage> image = ImageCodec::decode(*bytes, &error);
    if (!image) {
        qCWarning(lcEngine) << "A new screenshot could not be decoded, so it is not scanned:" << path
                            << error;
        return {std::nullopt, std::nullopt, Notifier::Unprotected::unreadable, error};
    }
    Capture capture;
    const double digestStarted = times.now();
    capture.pixelDigest = pixelDigest(*image);
    times.pixelDigest = times.now() - digestStarted;
    capture.image = std::move(*image);
    capture.originalData = std::move(*bytes);
    capture.source = CaptureSource::file;
    capture.displayName = QFileInfo(path).fileName();
    capture.filePath = path;
    capture.identity = identity;
    return {std::move(capture), std::nullopt, std::nullopt, {}};
}

void CaptureRoad::resumeArrivals()
{
    const QString directory = arrivalsDirectory(m_core.journal->directory());
    Continuation::then(
        this,
        QtConcurrent::run(
            &arrivalPool(),
            [directory] {
                QList<Arrival> arrivals;
                // What a write of a record cut short by the end of the process left behind
                // ("<id>.json.Ab12Cd"): the record it was writing is either whole or was never
                // there.
                static const QRegularExpression interrupted(
                    QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.json\\.["
                                   "A-Za-z0-9]{6}$"));
                for (const QString& name :
                     QDir(directory).entryList({QStringLiteral("*.json.*")}, QDir::Files)) {
                    if (interrupted.match(name).hasMatch())
                        QFile::remove(directory + QLatin1Char('/') + name);
                }
                const QStringList names = QDir(directory).entryList({QStringLiteral("*.json")}, QDir::Files);
                for (const QString& name : names) {
                    const QString recordPath = directory + QLatin1Char('/') + name;
                    const QUuid id = QUuid::fromString(name.chopped(5));
                    const std::optional<QByteArray> data = EngineFiles::readWholeFile(recordPath);
                    const auto recorded = data ? arrivalFromJson(*data) : std::nullopt;
                    if (id.isNull() || !recorded) {
                        qCWarning(lcEngine) << "A damaged arrival record is dropped:" << recordPath;
                        QFile::remove(recordPath);
                        continue;
                    }
                    removeInterruptedReplacements(recorded->path);
                    // A file that is gone or has been changed since is not the screenshot that
                    // arrived: the user has dealt with it. One taken before it was whole may have
                    // grown since, and is taken as it is now.
                    const std::optional<EngineFiles::FileIdentity> now =
                        EngineFiles::fileIdentity(recorded->path);
                    if (!now || (recorded->complete && *now != recorded->identity)) {
                        qCInfo(lcEngine)
                            << "A screenshot that was not finished before is gone or has changed "
                               "since, so it is left as it is:"
                            << recorded->path;
                        QFile::remove(recordPath);
                        continue;
                    }
                    arrivals.append(Arrival{recorded->path, recorded->identity, id, recorded->complete,
                                            recorded->entryID, *data});
                }
                return arrivals;
            }),
        [this](const QList<Arrival>& arrivals) {
            for (const Arrival& arrival : arrivals) {
                qCInfo(lcEngine) << "Finishing a screenshot that was not finished before:" << arrival.path;
                if (arrival.entryID)
                    finishStoredArrival(arrival);
                else
                    readArrival(arrival, m_core.clock.elapsedMs(), /*resumed=*/true);
            }
        });
}

void CaptureRoad::finishStoredArrival(const Arrival& arrival)
{
    changeActiveScans(+1);
    const auto finish = [this, arrival] {
        // The entry is there once the load is done: listed in index.json, or put back from its
        // folder. Its path is the screenshot's only once a clipboard entry's adoption of the file
        // was saved.
        const std::optional<JournalEntry> entry = m_core.journal->entry(*arrival.entryID);
        if (!entry || entry->filePath != arrival.path) {
            readArrival(arrival, m_core.clock.elapsedMs(), /*resumed=*/true);
            changeActiveScans(-1);
            return;
        }
        Continuation::then(this,
                           QtConcurrent::run(&Redactor::pool(),
                                             [path = m_core.journal->cleanImagePath(entry->id)] {
                                                 return EngineFiles::readWholeFile(path);
                                             }),
                           [this, arrival, entry = *entry](const std::optional<QByteArray>& cleanPng) {
                               if (!cleanPng || cleanPng->isEmpty()) {
                                   // Scanned again rather than left with its secrets.
                                   qCWarning(lcEngine) << "The clean image of entry" << entry.id.toString()
                                                       << "cannot be read; its screenshot is scanned again";
                                   readArrival(arrival, m_core.clock.elapsedMs(), /*resumed=*/true);
                                   changeActiveScans(-1);
                                   return;
                               }
                               const std::optional<EngineFiles::FileIdentity> identity =
                                   arrival.complete ? std::optional(arrival.identity) : std::nullopt;
                               deliverToFile(
                                   arrival.path, identity, entry, *cleanPng, QImage(),
                                   [this, entry, recordID = arrival.recordID](Notifier::FileOutcome outcome) {
                                       // The clipboard has long moved on: only the file is finished.
                                       announceCatch(entry, /*copiedToClipboard=*/false, outcome);
                                       endArrival(recordID);
                                       changeActiveScans(-1);
                                   });
                           });
    };
    if (m_core.journal->isLoaded())
        finish();
    else
        connect(m_core.journal.get(), &Journal::loaded, this, finish, Qt::SingleShotConnection);
}

std::optional<CaptureRoad::ArrivalNote> CaptureRoad::arrivalNote(const Capture& file,
                                                                 const QUuid& entryID) const
{
    if (!file.arrival || !file.arrival->recordID || !file.filePath || !file.identity)
        return std::nullopt;
    const Arrival& arrival = *file.arrival;
    // The identity as the file was read: the one a replacement checks. A file that was still
    // growing is not finished from an entry that holds only a part of it: its record names none.
    const QByteArray record =
        file.identity->size >= 0
            ? arrivalJson({*file.filePath, *file.identity, true, entryID})
            : arrivalJson({arrival.path, arrival.identity, arrival.complete, std::nullopt});
    if (record == arrival.record)
        return std::nullopt;
    return ArrivalNote{arrivalRecordPath(arrivalsDirectory(m_core.journal->directory()), *arrival.recordID),
                       record};
}

void CaptureRoad::writeArrivalNote(const std::optional<ArrivalNote>& note)
{
    QString error;
    if (note &&
        !StoreFiles::writeAtomically(note->record, note->recordPath, StoreFiles::privateFile, {}, &error))
        qCWarning(lcEngine) << "An arrival record could not name its entry:" << note->recordPath << error;
}

void CaptureRoad::endArrival(const Capture& capture)
{
    endArrival(capture.arrival ? capture.arrival->recordID : std::nullopt);
}

void CaptureRoad::endArrival(const std::optional<QUuid>& recordID)
{
    if (!recordID)
        return;
    // On the records' own thread, after the write that made it.
    arrivalPool().start(
        [path = arrivalRecordPath(arrivalsDirectory(m_core.journal->directory()), *recordID)] {
            if (!QFile::remove(path) && QFileInfo::exists(path))
                qCWarning(lcEngine) << "An arrival record could not be removed:" << path;
        });
}

void CaptureRoad::Turns::whenFree(std::function<void()> start)
{
    if (m_holding < m_limit && m_waiting.isEmpty()) {
        ++m_holding;
        start();
        return;
    }
    const bool wasWaiting = !m_waiting.isEmpty();
    m_waiting.append(std::move(start));
    tellWaiting(wasWaiting);
}

void CaptureRoad::Turns::release()
{
    const bool wasWaiting = !m_waiting.isEmpty();
    --m_holding;
    while (m_holding < m_limit && !m_waiting.isEmpty()) {
        ++m_holding;
        m_waiting.takeFirst()();
    }
    tellWaiting(wasWaiting);
}

void CaptureRoad::Turns::tellWaiting(bool wasWaiting)
{
    const bool waiting = !m_waiting.isEmpty();
    if (waiting != wasWaiting && m_waitingChanged)
        m_waitingChanged(waiting);
}

void CaptureRoad::tellUnprotected(const QString& name, Notifier::Unprotected reason, const QString& detail)
{
    // Also when catches are not announced: an image that still shows its secrets is not a catch,
    // and the user must not take it for clean.
    m_core.notifier->notifyUnprotected(name, reason, detail);
}

void CaptureRoad::processClipboardImage(const QByteArray& data, std::optional<qint64> changeCount,
                                        qint64 arrivedMs)
{
    // Decoded on the redaction pool like a screenshot file, in its turn. Its PNG for the Journal is
    // made on the pool while it is being recognised.
    changeActiveScans(+1);
    auto times = std::make_shared<RoadTimes>();
    m_captureTurns.whenFree([this, data, changeCount, arrivedMs, times] {
        Continuation::then(
            this,
            QtConcurrent::run(
                &Redactor::pool(),
                [data, changeCount, arrivedMs, times]() -> FileRead {
                    times->readStarted = times->now();
                    QString error;
                    std::optional<QImage> image = ImageCodec::decode(data, &error);
                    if (!image) {
                        qCWarning(lcEngine)
                            << "A copied image could not be decoded, so it is not scanned:" << error;
                        return {std::nullopt, std::nullopt, Notifier::Unprotected::unreadable, error};
                    }
                    Capture capture;
                    capture.originalPng = QtConcurrent::run(
                        &Redactor::pool(), [image = *image] { return ImageCodec::encodePng(image); });
                    const double digestStarted = times->now();
                    capture.pixelDigest = pixelDigest(*image);
                    times->pixelDigest = times->now() - digestStarted;
                    capture.image = std::move(*image);
                    capture.times = times;
                    capture.source = CaptureSource::clipboard;
                    capture.clipboardData = data;
                    capture.clipboardChangeCount = changeCount;
                    capture.arrivedMs = arrivedMs;
                    times->decoded = times->now();
                    return {std::move(capture), std::nullopt, std::nullopt, {}};
                }),
            [this](FileRead read) {
                const QString name = QCoreApplication::translate("ShieldEngine", "Clipboard image");
                if (read.capture) {
                    read.capture->displayName = name;
                    read.capture->holdsTurn = true;
                    arrive(std::move(*read.capture));
                } else {
                    m_captureTurns.release();
                    if (read.problem)
                        tellUnprotected(name, *read.problem, read.detail);
                }
                changeActiveScans(-1);
            });
    });
}

// One picture on both roads

void CaptureRoad::arrive(Capture capture)
{
    forgetOldShots();
    if (const std::shared_ptr<Shot> shot = sameShot(capture)) {
        join(shot, std::move(capture));
        return;
    }
    auto shot = std::make_shared<Shot>();
    shot->pixelDigest = capture.pixelDigest;
    shot->firstArrivedMs = capture.arrivedMs;
    shot->cameByFile = capture.filePath.has_value();
    shot->cameByClipboard = !shot->cameByFile;
    shot->holdsTurn = std::exchange(capture.holdsTurn, false);
    (shot->cameByFile ? shot->file : shot->clipboard) = std::move(capture);
    m_shots.append(shot);
    process(shot);
}

std::shared_ptr<CaptureRoad::Shot> CaptureRoad::sameShot(const Capture& capture) const
{
    const bool byFile = capture.filePath.has_value();
    for (auto it = m_shots.crbegin(); it != m_shots.crend(); ++it) {
        const std::shared_ptr<Shot>& shot = *it;
        // The other road only: two files with the same pixels are two screenshots, and so are two
        // copies of one image.
        if ((byFile ? shot->cameByFile : shot->cameByClipboard) || shot->pixelDigest != capture.pixelDigest)
            continue;
        if (qAbs(capture.arrivedMs - shot->firstArrivedMs) <= sameShotWindowMs)
            return shot;
    }
    return nullptr;
}

void CaptureRoad::forgetOldShots()
{
    const qint64 now = m_core.clock.elapsedMs();
    m_shots.removeIf([now](const std::shared_ptr<Shot>& shot) {
        return shot->stage == Shot::Stage::finished && now - shot->firstArrivedMs > sameShotWindowMs;
    });
}

void CaptureRoad::join(const std::shared_ptr<Shot>& shot, Capture capture)
{
    const bool byFile = capture.filePath.has_value();
    (byFile ? shot->cameByFile : shot->cameByClipboard) = true;
    // Only the first arrival's picture is redacted; the turn of this one is free again.
    capture.image = QImage();
    if (std::exchange(capture.holdsTurn, false))
        m_captureTurns.release();
    switch (shot->stage) {
    case Shot::Stage::redacting:
        // No redaction of its own: the shot's, of the same pixels, is delivered to both roads.
        (byFile ? shot->file : shot->clipboard) = std::move(capture);
        break;
    case Shot::Stage::delivering:
        shot->late.append(std::move(capture));
        break;
    case Shot::Stage::finished:
        joinFinished(shot, capture);
        break;
    }
}

QFuture<std::optional<CaptureRoad::EncodedRedaction>>
CaptureRoad::redactOnPool(const QImage& image, const RedactionStyle& style, bool encodeOriginal,
                          std::shared_ptr<RoadTimes> times) const
{
    return QtConcurrent::run(&Redactor::pool(), [image, scanner = m_core.scanner, style,
                                                 recognizer = m_core.recognizer, encodeOriginal, times] {
        if (times)
            times->redactionStarted = times->now();
        std::optional<EncodedRedaction> redaction =
            redactAndEncode(image, scanner, style, recognizer.get(), encodeOriginal);
        if (times)
            times->redacted = times->now();
        return redaction;
    });
}

void CaptureRoad::process(const std::shared_ptr<Shot>& shot)
{
    changeActiveScans(+1);
    const RedactionStyle style = m_core.preferences->redactionStyle();
    const Capture& capture = shot->file ? *shot->file : *shot->clipboard;
    m_recognitionTurns.whenFree([this, shot, style, image = capture.image, times = capture.times] {
        Continuation::then(this, redactOnPool(image, style, /*encodeOriginal=*/false, times),
                           [this, shot, style](const std::optional<EncodedRedaction>& redaction) {
                               m_recognitionTurns.release();
                               finishCapture(shot, style, redaction);
                           });
    });
}

void CaptureRoad::finishCapture(const std::shared_ptr<Shot>& shot, const RedactionStyle& style,
                                const std::optional<EncodedRedaction>& redaction)
{
    // From here on the roads of the shot are settled; what arrives now is handed the result.
    shot->stage = Shot::Stage::delivering;
    // Nothing reads the decoded pictures again (a late arrival is known by its digest, and the
    // file is written from the clean image), while the next capture is being recognised during
    // the store and the hand-out: a screenshot's pixels, tens of megabytes, go now.
    for (std::optional<Capture>* road : {&shot->file, &shot->clipboard})
        if (*road)
            (*road)->image = QImage();
    // The file's entry when the picture came as a file too: it has a path, and an undo must reach
    // the file.
    const Capture& capture = shot->file ? *shot->file : *shot->clipboard;
    const QString name = capture.displayName;
    if (!redaction) {
        tellUnprotected(name, Notifier::Unprotected::recognitionFailed);
        finishShot(shot, ShotEnd::failed);
        changeActiveScans(-1);
        return;
    }
    m_core.stats->recordScan();
    // What was found elsewhere is still covered; the user hears about the rest.
    if (!redaction->result.unreadRegions.isEmpty())
        tellUnprotected(name, Notifier::Unprotected::partlyRecognised, QString());
    if (redaction->cleanPng.isEmpty()) {
        // Secrets were found but their clean image could not be made (no memory for it): the
        // screenshot keeps them, and the user hears so.
        if (redaction->result.redactedImage) {
            tellUnprotected(name, Notifier::Unprotected::journalUnavailable,
                            QStringLiteral("the image could not be encoded as PNG"));
            finishShot(shot, ShotEnd::failed);
        } else {
            finishShot(shot, ShotEnd::nothingRecorded);
        }
        changeActiveScans(-1);
        return;
    }
    JournalEntry entry =
        makeEntry(capture.source, capture.displayName, capture.filePath, redaction->result, style);
    // The id the file's arrival record names already.
    if (shot->file && !shot->file->plannedEntryID.isNull())
        entry.id = shot->file->plannedEntryID;
    if (capture.times)
        capture.times->storeStarted = capture.times->now();
    // The clean screenshot is made and written beside the screenshot while the entry is stored;
    // it replaces the screenshot only once index.json holds the entry.
    const QImage cleanImage = *redaction->result.redactedImage;
    std::optional<Replacement> replacement;
    if (shot->file && m_core.preferences->fileHandling() != FileHandling::keepBoth)
        replacement = prepareReplacement(*shot->file->filePath, redaction->cleanPng, cleanImage);
    const QFuture<QByteArray> tiff = clipboardTiff(*shot, cleanImage);
    // Nothing is replaced unless the Journal has the original: a catch whose entry cannot be
    // stored ends here, with the screenshot and the clipboard as they were, and the user is told.
    const std::optional<ArrivalNote> note = shot->file ? arrivalNote(*shot->file, entry.id) : std::nullopt;
    storeEntry(
        entry,
        capture.source == CaptureSource::clipboard ? capture.originalPng
                                                   : QtFuture::makeReadyFuture(capture.originalData),
        redaction->cleanPng, note,
        [this, shot, entry, name, cleanPng = redaction->cleanPng, tiff, replacement](bool stored,
                                                                                     const QString& error) {
            if (!stored) {
                // The clean screenshot written beside it goes with the future that holds it.
                tellUnprotected(name, Notifier::Unprotected::journalUnavailable, error);
                finishShot(shot, ShotEnd::failed);
                changeActiveScans(-1);
                return;
            }
            deliverCatch(*shot, entry, cleanPng, tiff, replacement, [this, shot, entry, cleanPng] {
                shot->entryID = entry.id;
                shot->cleanPng = cleanPng;
                finishShot(shot, ShotEnd::recorded);
                changeActiveScans(-1);
            });
        },
        capture.times);
}

void CaptureRoad::finishShot(const std::shared_ptr<Shot>& shot, ShotEnd end)
{
    shot->stage = Shot::Stage::finished;
    // The file's road ends here, whatever became of it; the next capture may take the turn.
    if (shot->file)
        endArrival(*shot->file);
    if (std::exchange(shot->holdsTurn, false))
        m_captureTurns.release();
    // The pictures have been redacted and stored; only what a late arrival needs stays.
    shot->file.reset();
    shot->clipboard.reset();
    const QList<Capture> late = std::exchange(shot->late, {});
    if (end == ShotEnd::failed) {
        // Nothing was counted or recorded, so the picture has not been handled on either road: an
        // arrival after this is a capture of its own.
        m_shots.removeOne(shot);
        for (const Capture& capture : late)
            arrive(capture);
        return;
    }
    for (const Capture& capture : late)
        joinFinished(shot, capture);
}

void CaptureRoad::joinFinished(const std::shared_ptr<Shot>& shot, const Capture& capture)
{
    // Nothing found: the scan was counted once, and there is nothing to clean on this road either.
    // Deleted meanwhile: its original is gone from the Journal, so nothing is replaced.
    const std::optional<JournalEntry> entry =
        shot->entryID ? m_core.journal->entry(*shot->entryID) : std::nullopt;
    if (!entry) {
        endArrival(capture);
        return;
    }
    if (!capture.filePath) {
        // The copied picture is replaced by the clean image while the clipboard still holds it.
        if (m_core.clipboardGuard && clipboardStillHolds(capture))
            m_core.clipboardGuard->writeImage(shot->cleanPng);
        return;
    }
    adoptFile(*entry, capture, shot->cleanPng);
}

void CaptureRoad::adoptFile(const JournalEntry& entry, const Capture& file, const QByteArray& cleanPng)
{
    changeActiveScans(+1);
    JournalEntry adopted = entry;
    adopted.source = CaptureSource::file;
    adopted.displayName = file.displayName;
    adopted.filePath = file.filePath;
    const Journal& journal = *m_core.journal;
    // The file's own bytes become the entry's original, and its record says whose it is, before
    // the file is touched, so that an undo gives the file back exactly.
    Continuation::then(
        this,
        QtConcurrent::run(&Redactor::pool(),
                          [originalPath = journal.originalImagePath(entry.id),
                           recordPath = journal.entryRecordPath(entry.id), data = file.originalData,
                           record = Json::encode(adopted.toJson()), note = arrivalNote(file, entry.id)] {
                              writeArrivalNote(note);
                              QString error;
                              const bool written = Journal::writeProtected(data, originalPath, &error) &&
                                                   Journal::writeProtected(record, recordPath, &error);
                              if (written && EngineFiles::readWholeFile(originalPath) != data)
                                  return QStringLiteral("the original did not read back as written");
                              return written ? QString() : error;
                          }),
        [this, adopted, file, cleanPng](const QString& error) {
            const auto leaveAsItIs = [this, &adopted, &file](const QString& reason) {
                qCWarning(lcEngine) << "The screenshot of entry" << adopted.id.toString()
                                    << "could not be kept in the Journal, so it is left as it is:" << reason;
                tellUnprotected(file.displayName, Notifier::Unprotected::journalUnavailable, reason);
                endArrival(file);
                changeActiveScans(-1);
            };
            if (!error.isEmpty()) {
                leaveAsItIs(error);
                return;
            }
            m_core.journal->editEntries([&](QList<JournalEntry>& entries) {
                for (JournalEntry& entry : entries) {
                    if (entry.id != adopted.id)
                        continue;
                    entry.source = adopted.source;
                    entry.displayName = adopted.displayName;
                    entry.filePath = adopted.filePath;
                }
            });
            m_core.journal->save(
                this, [this, adopted, file, cleanPng, leaveAsItIs](bool saved, const QString& reason) {
                    if (!saved) {
                        leaveAsItIs(reason);
                        return;
                    }
                    const std::optional<JournalEntry> stored = m_core.journal->entry(adopted.id);
                    if (!stored) {
                        endArrival(file);
                        changeActiveScans(-1);
                        return;
                    }
                    deliverToFile(*file.filePath, file.identity, *stored, cleanPng, QImage(),
                                  [this, file](Notifier::FileOutcome) {
                                      endArrival(file);
                                      changeActiveScans(-1);
                                  });
                });
        });
}

QFuture<QByteArray> CaptureRoad::clipboardTiff(const Shot& shot, const QImage& cleanImage) const
{
    // The clipboard's TIFF copy is made from the clean picture at hand, on the redaction pool: a
    // screenshot takes a good part of a second to compress, which the GUI thread cannot spare. It
    // is made while the entry is stored, and the screenshot file does not wait for it.
    const bool mayCopy = m_core.clipboardGuard && !cleanImage.isNull() &&
                         (shot.clipboard || m_core.preferences->copiesCleanImage());
    return QtConcurrent::run(&Redactor::pool(), [cleanImage, mayCopy] {
        return mayCopy ? ClipboardGuard::tiffData(cleanImage) : QByteArray();
    });
}

void CaptureRoad::deliverCatch(const Shot& shot, const JournalEntry& entry, const QByteArray& cleanPng,
                               const QFuture<QByteArray>& tiff, std::optional<Replacement> prepared,
                               std::function<void()> done)
{
    // The copied picture is replaced by the clean image only while the clipboard still holds it:
    // the user may have copied something else while it was being redacted, and theirs stays.
    const std::optional<Capture> copied = shot.clipboard;
    const std::optional<Capture> file = shot.file;
    // Whether other applications can paste it is what the notification says.
    const auto writeClean = [this, cleanPng](const QByteArray& tiffData) -> bool {
        return m_core.clipboardGuard->writeEncodedImage(cleanPng, tiffData);
    };
    const auto holdsCopiedPicture = [this, copied] {
        return copied && m_core.clipboardGuard && clipboardStillHolds(*copied);
    };
    if (!file) {
        Continuation::then(this, tiff,
                           [this, entry, writeClean, holdsCopiedPicture, times = copied->times,
                            done = std::move(done)](const QByteArray& tiffData) mutable {
                               const bool copiedClean = holdsCopiedPicture() && writeClean(tiffData);
                               if (times) {
                                   times->delivered = times->now();
                                   times->log("clipboard", "clipboard");
                               }
                               announceCatch(entry, copiedClean, Notifier::FileOutcome::replaced);
                               done();
                           });
        return;
    }
    deliverToFile(
        *file->filePath, file->identity, entry, cleanPng, QImage(),
        [this, tiff, entry, writeClean, holdsCopiedPicture,
         done = std::move(done)](Notifier::FileOutcome outcome) mutable {
            Continuation::then(this, tiff,
                               [this, entry, outcome, writeClean, holdsCopiedPicture,
                                done = std::move(done)](const QByteArray& tiffData) mutable {
                                   bool copiedToClipboard = false;
                                   if (holdsCopiedPicture() ||
                                       (m_core.preferences->copiesCleanImage() && m_core.clipboardGuard))
                                       copiedToClipboard = writeClean(tiffData);
                                   announceCatch(entry, copiedToClipboard, outcome);
                                   done();
                               });
        },
        std::move(prepared), file->times);
}

CaptureRoad::Replacement CaptureRoad::prepareReplacement(const QString& path, const QByteArray& cleanPng,
                                                         const QImage& cleanImage) const
{
    return QtConcurrent::run(
        &Redactor::pool(), [path, cleanImage, cleanPng, encode = m_core.encodeScreenshot] {
            auto prepared = std::make_shared<PreparedReplacement>();
            // A file adopted after its catch comes with the clean image as PNG only.
            const QImage image =
                cleanImage.isNull() ? ImageCodec::decode(cleanPng).value_or(QImage()) : cleanImage;
            const QByteArray bytes =
                EngineFiles::screenshotBytes(image, cleanPng, QFileInfo(path).fileName(), encode);
            if (bytes.isEmpty()) {
                prepared->cannotEncode = true;
                return prepared;
            }
            // Beside the screenshot under a name no watcher takes for an image, with the screenshot's
            // permissions.
            prepared->file = StoreFiles::prepareFile(bytes, path, std::nullopt, &prepared->error);
            return prepared;
        });
}

void CaptureRoad::deliverToFile(const QString& path, const std::optional<EngineFiles::FileIdentity>& identity,
                                const JournalEntry& entry, const QByteArray& cleanPng,
                                const QImage& cleanImage, std::function<void(Notifier::FileOutcome)> done,
                                std::optional<Replacement> prepared, std::shared_ptr<RoadTimes> times)
{
    if (m_core.preferences->fileHandling() == FileHandling::keepBoth) {
        // A clean screenshot prepared meanwhile goes with its future.
        writeCleanCopy(path, entry, cleanPng, [done = std::move(done)](bool written) {
            done(written ? Notifier::FileOutcome::savedBeside : Notifier::FileOutcome::notWritten);
        });
        return;
    }
    // The screenshot is written in its own format, made and written on the redaction pool (while
    // the entry was stored, when it was prepared then). The watcher is told first, so that the
    // system's own write is not taken for a new screenshot.
    if (m_core.folderWatcher)
        m_core.folderWatcher->ignorePath(path);
    const Replacement replacement = prepared ? *prepared : prepareReplacement(path, cleanPng, cleanImage);
    Continuation::then(this, replacement,
                       [this, path, identity, entry, cleanPng, times,
                        done = std::move(done)](const std::shared_ptr<PreparedReplacement>& ready) mutable {
                           replaceFile(path, identity, entry, cleanPng, ready, times, std::move(done));
                       });
}

void CaptureRoad::replaceFile(const QString& path, const std::optional<EngineFiles::FileIdentity>& identity,
                              const JournalEntry& entry, const QByteArray& cleanPng,
                              const std::shared_ptr<PreparedReplacement>& prepared,
                              std::shared_ptr<RoadTimes> times,
                              std::function<void(Notifier::FileOutcome)> done)
{
    enum class Written { replaced, gone, changed, cannotEncode, failed };
    Continuation::then(
        this,
        QtConcurrent::run(&Redactor::pool(),
                          [path, identity, prepared, times] {
                              // A screenshot deleted or moved away during the scan is not brought back.
                              const std::optional<EngineFiles::FileIdentity> now =
                                  EngineFiles::fileIdentity(path);
                              if (!now)
                                  return Written::gone;
                              // Written to since it was read (a tool still appending, or replacing it
                              // with a final version): replacing it would lose what was written after.
                              if (identity && *now != *identity)
                                  return Written::changed;
                              if (prepared->cannotEncode)
                                  return Written::cannotEncode;
                              QString error;
                              if (!prepared->file || !prepared->file->commit(/*syncFolder=*/false, &error)) {
                                  qCWarning(lcEngine)
                                      << "Could not write" << path << "(it is left as it was):"
                                      << (prepared->file ? error : prepared->error);
                                  return Written::failed;
                              }
                              if (times)
                                  times->delivered = times->now();
                              if (!StoreFiles::syncFolder(QFileInfo(path).absolutePath(), &error)) {
                                  // The clean file is in place; whether its rename survives a crash
                                  // is not known.
                                  qCWarning(lcEngine) << "Could not sync the folder of" << path << error;
                                  return Written::failed;
                              }
                              return Written::replaced;
                          }),
        [this, path, entry, cleanPng, times, done = std::move(done)](Written written) {
            switch (written) {
            case Written::replaced:
                if (times)
                    times->log("folder", "replacement");
                done(Notifier::FileOutcome::replaced);
                return;
            case Written::gone:
                done(Notifier::FileOutcome::notWritten);
                return;
            case Written::changed:
                // It is a new screenshot.
                qCInfo(lcEngine) << "The screenshot of entry" << entry.id.toString()
                                 << "changed while it was scanned; it is scanned again";
                processFile(path, m_core.clock.elapsedMs());
                done(Notifier::FileOutcome::notWritten);
                return;
            case Written::cannotEncode:
                // Where the file's own format cannot be written (HEIC without an HEVC encoder), the
                // file is kept and the clean image saved beside it, as with "keep both".
                qCInfo(lcEngine) << "The screenshot of entry" << entry.id.toString()
                                 << "cannot be written in its own format; a clean copy goes beside it";
                writeCleanCopy(path, entry, cleanPng, [done = std::move(done)](bool written) {
                    done(written ? Notifier::FileOutcome::savedBesideInstead
                                 : Notifier::FileOutcome::notWritten);
                });
                return;
            case Written::failed:
                qCWarning(lcEngine) << "The screenshot of entry" << entry.id.toString()
                                    << "could not be replaced by its clean image";
                done(Notifier::FileOutcome::notWritten);
                return;
            }
        });
}

void CaptureRoad::writeCleanCopy(const QString& path, const JournalEntry& entry, const QByteArray& cleanPng,
                                 std::function<void(bool written)> done)
{
    const QString copyPath = EngineFiles::cleanCopyPath(path);
    // Written and synced on the redaction pool, not on the GUI thread; the watcher is told first.
    if (m_core.folderWatcher)
        m_core.folderWatcher->ignorePath(copyPath);
    Continuation::then(this,
                       QtConcurrent::run(&Redactor::pool(),
                                         [copyPath, cleanPng] {
                                             return EngineFiles::writeWatchedFile(nullptr, copyPath,
                                                                                  cleanPng);
                                         }),
                       [this, copyPath, id = entry.id, done = std::move(done)](bool written) {
                           // Only a copy that is really there is recorded: a recorded path is what later
                           // edits write back to, and they would otherwise make a file the catch never made.
                           if (!written) {
                               qCWarning(lcEngine) << "The clean copy beside the screenshot of entry"
                                                   << id.toString() << "could not be written";
                           } else {
                               m_core.journal->setCleanCopyPath(copyPath, id);
                           }
                           done(written);
                       });
}

void CaptureRoad::announceCatch(const JournalEntry& entry, bool copiedToClipboard, Notifier::FileOutcome file)
{
    setLatestEntryID(entry.id);
    setCatchCount(m_catchCount + 1);
    m_core.stats->recordCatch(entry.findings);
    if (m_core.preferences->showsNotifications())
        m_core.notifier->notifyCatch(entry, copiedToClipboard, file);
}

bool CaptureRoad::clipboardStillHolds(const Capture& capture) const
{
    Clipboard& clipboard = m_core.clipboardGuard->clipboard();
    if (capture.clipboardChangeCount && clipboard.changeCount() == *capture.clipboardChangeCount)
        return true;
    // A clipboard manager may have taken the content over unchanged; that still counts as the
    // captured image.
    return clipboard.data(ClipboardGuard::pngType) == capture.clipboardData ||
           clipboard.data(ClipboardGuard::tiffType) == capture.clipboardData;
}

// New entries

JournalEntry CaptureRoad::makeEntry(CaptureSource source, const QString& displayName,
                                    const std::optional<QString>& filePath, const RedactionResult& result,
                                    const RedactionStyle& style) const
{
    JournalEntry entry;
    entry.id = QUuid::createUuid();
    entry.date = m_core.clock.now();
    entry.source = source;
    entry.displayName = displayName;
    entry.filePath = filePath;
    entry.findings = result.findings;
    entry.pixelWidth = qRound64(result.pixelSize.width());
    entry.pixelHeight = qRound64(result.pixelSize.height());
    entry.style = style;
    return entry;
}

void CaptureRoad::storeEntry(const JournalEntry& entry, const QFuture<QByteArray>& originalData,
                             const QByteArray& cleanPng, const std::optional<ArrivalNote>& note,
                             std::function<void(bool stored, const QString& error)> done,
                             std::shared_ptr<RoadTimes> times)
{
    // The Journal outlives this road, and the road waits for its folder writes when it goes.
    const Journal* journal = m_core.journal.get();
    QFuture<std::pair<bool, QString>> write = QtConcurrent::run(&Redactor::pool(), [journal, entry,
                                                                                    originalData, cleanPng,
                                                                                    note] {
        // Ready long before, unless the pool was too busy to start it: then it runs here.
        const QByteArray original = QFuture<QByteArray>(originalData).result();
        if (original.isEmpty()) {
            qCWarning(lcEngine) << "An image with findings could not be encoded as PNG; nothing is recorded";
            return std::make_pair(false, QStringLiteral("the image could not be encoded as PNG"));
        }
        writeArrivalNote(note);
        QString error;
        const bool written = journal->writeEntryFolder(entry, original, cleanPng, &error);
        return std::make_pair(written, error);
    });
    m_folderWrites.removeIf(
        [](const QFuture<std::pair<bool, QString>>& running) { return running.isFinished(); });
    m_folderWrites.append(write);
    Continuation::then(
        this, write, [this, entry, times, done = std::move(done)](const std::pair<bool, QString>& written) {
            if (times)
                times->stored = times->now();
            if (!written.first) {
                qCWarning(lcEngine) << "Entry" << entry.id.toString()
                                    << "could not be stored in the Journal folder, so it is not recorded:"
                                    << written.second;
                done(false, written.second);
                return;
            }
            m_core.journal->insertEntry(0, entry);
            if (!m_core.journal->isLoaded()) {
                // index.json is still being read and is written only once it has been (a large
                // Journal takes seconds). The entry's folder already holds its original and its own
                // record, written and synced: should the process end before the index is saved,
                // the next start puts the entry back from them. The catch does not wait.
                m_core.journal->save();
                if (times)
                    times->listed = times->now();
                done(true, QString());
                return;
            }
            m_core.journal->save(this, [this, id = entry.id, times, done](bool saved, const QString& error) {
                if (times)
                    times->listed = times->now();
                if (!saved) {
                    qCWarning(lcEngine)
                        << "Entry" << id.toString()
                        << "could not be listed in index.json, so it is not recorded:" << error;
                    unstoreEntry(id);
                }
                done(saved, error);
            });
        });
}

void CaptureRoad::unstoreEntry(const QUuid& id)
{
    m_core.journal->editEntries([&id](QList<JournalEntry>& entries) {
        entries.removeIf([&id](const JournalEntry& e) { return e.id == id; });
    });
    // Its folder goes too, so that it is not taken for an entry whose index was lost.
    StoreFiles::removeRecursively(m_core.journal->entryDirectory(id));
    m_core.journal->save();
}

// Import and test shot

QFuture<ImportResult> CaptureRoad::importImages(const QStringList& paths)
{
    auto job = std::make_shared<ImportJob>();
    job->paths = paths;
    job->style = m_core.preferences->redactionStyle();
    job->promise.start();
    QFuture<ImportResult> future = job->promise.future();
    changeActiveScans(+1);
    importNext(job);
    return future;
}

void CaptureRoad::importNext(const std::shared_ptr<ImportJob>& job)
{
    if (job->next >= job->paths.size()) {
        finishImport(job);
        return;
    }
    const QString path = job->paths.at(job->next++);
    const QString name = QFileInfo(path).fileName();
    // Read, decoded, redacted and encoded off the GUI thread, one file at a time; the batch goes on
    // from the continuation. The scanner is read per file: a rule changed during the batch applies
    // to later files.
    Continuation::then(
        this,
        QtConcurrent::run(&Redactor::pool(),
                          [path, scanner = m_core.scanner, style = job->style,
                           recognizer = m_core.recognizer]() -> std::optional<EncodedRedaction> {
                              // An unreadable file is reported back in the import's result. A file
                              // beyond the decoding limit is refused before it is read: reading it
                              // whole could exhaust memory and would leave the batch unfinished.
                              QString error;
                              const std::optional<QImage> image = ImageCodec::decodeFile(path, &error);
                              if (!image) {
                                  qCInfo(lcEngine) << "Not imported:" << path << error;
                                  return std::nullopt;
                              }
                              return redactAndEncode(*image, scanner, style, recognizer.get(),
                                                     /*encodeOriginal=*/true);
                          }),
        [this, job, path, name](const std::optional<EncodedRedaction>& redaction) {
            if (!redaction) {
                job->result.unreadable.append(name);
                importNext(job);
                return;
            }
            if (redaction->cleanPng.isEmpty() || redaction->originalPng.isEmpty()) {
                // Secrets found whose images could not be encoded were not imported; that is no
                // "nothing found".
                if (redaction->result.redactedImage)
                    job->result.unreadable.append(name);
                else
                    job->result.nothingFound.append(name);
                importNext(job);
                return;
            }
            const JournalEntry entry =
                makeEntry(CaptureSource::imported, name, path, redaction->result, job->style);
            // A file whose entry cannot be stored was not imported: it counts as unreadable.
            storeEntry(entry, QtFuture::makeReadyFuture(redaction->originalPng), redaction->cleanPng,
                       std::nullopt, [this, job, entry, name](bool stored, const QString&) {
                           if (stored)
                               job->result.entries.append(entry);
                           else
                               job->result.unreadable.append(name);
                           importNext(job);
                       });
        });
}

void CaptureRoad::finishImport(const std::shared_ptr<ImportJob>& job)
{
    changeActiveScans(-1);
    job->promise.addResult(job->result);
    job->promise.finish();
}

QFuture<std::optional<TestShotResult>> CaptureRoad::runTestShot(const QImage& image)
{
    using Promise = QPromise<std::optional<TestShotResult>>;
    auto promise = std::make_shared<Promise>();
    promise->start();
    QFuture<std::optional<TestShotResult>> future = promise->future();
    const auto answer = [promise](const std::optional<TestShotResult>& result) {
        promise->addResult(result);
        promise->finish();
    };

    const RedactionStyle style = m_core.preferences->redactionStyle();
    Continuation::then(
        this, redactOnPool(image, style, /*encodeOriginal=*/true),
        [this, style, answer](const std::optional<EncodedRedaction>& redaction) {
            if (!redaction) {
                answer(std::nullopt);
                return;
            }
            const TestShotResult unrecorded{std::nullopt, redaction->result};
            if (redaction->cleanPng.isEmpty() || redaction->originalPng.isEmpty()) {
                answer(unrecorded);
                return;
            }
            const JournalEntry entry =
                makeEntry(CaptureSource::demo, QCoreApplication::translate("ShieldEngine", "Test shot"),
                          std::nullopt, redaction->result, style);
            storeEntry(entry, QtFuture::makeReadyFuture(redaction->originalPng), redaction->cleanPng,
                       std::nullopt, [this, entry, unrecorded, answer](bool stored, const QString&) {
                           if (!stored) {
                               answer(unrecorded);
                               return;
                           }
                           setLatestEntryID(entry.id);
                           answer(TestShotResult{entry, unrecorded.result});
                       });
        });
    return future;
}

// Counts

void CaptureRoad::changeActiveScans(int delta)
{
    m_activeScans += delta;
    Q_EMIT activeScansChanged();
}

void CaptureRoad::setLatestEntryID(const std::optional<QUuid>& id)
{
    if (id == m_latestEntryID)
        return;
    m_latestEntryID = id;
    Q_EMIT latestEntryIDChanged();
}

void CaptureRoad::setCatchCount(int count)
{
    if (count == m_catchCount)
        return;
    m_catchCount = count;
    Q_EMIT catchCountChanged();
}
