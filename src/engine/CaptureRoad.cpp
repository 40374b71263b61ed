#include "engine/CaptureRoad.h"

#include "core/Clock.h"
#include "core/Continuation.h"
#include "core/Json.h"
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
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPromise>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>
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
// The size goes in too, so that the same bytes in another shape differ.
QByteArray pixelDigest(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const qint32 size[2] = {argb.width(), argb.height()};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(size), sizeof size));
    const qsizetype rowBytes = qsizetype(argb.width()) * 4;
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), rowBytes));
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

struct CaptureRoad::FileRead
{
    std::optional<Capture> capture;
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

CaptureRoad::CaptureRoad(EngineCore& core, QObject* parent) : QObject(parent), m_core(core) {}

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
    // The scan counts as active from here on. The arrival is recorded before anything else is
    // done with the file, also before the wait of a file that may not be whole yet, so that a
    // capture cut short by the end of the process is finished at the next start.
    changeActiveScans(+1);
    Continuation::then(
        this,
        QtConcurrent::run(
            &arrivalPool(),
            [path, complete,
             directory = arrivalsDirectory(m_core.journal->directory())]() -> std::optional<Arrival> {
                const std::optional<EngineFiles::FileIdentity> identity = EngineFiles::fileIdentity(path);
                // Gone again before it could be looked at: there is nothing to protect.
                if (!identity)
                    return std::nullopt;
                Arrival arrival{path, *identity, QUuid::createUuid(), complete, std::nullopt};
                QString error;
                if (!StoreFiles::makePrivateFolder(directory) ||
                    !StoreFiles::writeAtomically(arrivalJson({path, *identity, complete, std::nullopt}),
                                                 arrivalRecordPath(directory, *arrival.recordID),
                                                 StoreFiles::privateFile, {}, &error)) {
                    qCWarning(lcEngine) << "The arrival of" << path
                                        << "could not be recorded; it is scanned all the same" << error;
                    arrival.recordID.reset();
                }
                return arrival;
            }),
        [this, arrivedMs](const std::optional<Arrival>& arrival) {
            if (!arrival) {
                changeActiveScans(-1);
                return;
            }
            if (arrival->complete) {
                readArrival(*arrival, arrivedMs, /*resumed=*/false);
                changeActiveScans(-1);
                return;
            }
            const qint64 waited = m_core.clock.elapsedMs() - arrivedMs;
            QTimer::singleShot(int(std::clamp<qint64>(settleDelayMs - waited, 0, settleDelayMs)),
                               Qt::PreciseTimer, this, [this, arrival = *arrival, arrivedMs] {
                                   readArrival(arrival, arrivedMs, /*resumed=*/false);
                                   changeActiveScans(-1);
                               });
        });
}

void CaptureRoad::readArrival(const Arrival& arrival, qint64 arrivedMs, bool resumed)
{
    // A screenshot can be tens of megabytes: it is read and decoded on the redaction pool, not on
    // the GUI thread, and only in its turn.
    changeActiveScans(+1);
    m_captureTurns.whenFree([this, arrival, arrivedMs, resumed] {
        Continuation::then(
            this,
            QtConcurrent::run(&Redactor::pool(),
                              [arrival, arrivedMs, resumed]() -> FileRead {
                                  const QString& path = arrival.path;
                                  EngineFiles::FileIdentity identity;
                                  std::optional<QByteArray> bytes =
                                      EngineFiles::readWholeFile(path, identity);
                                  if (!bytes) {
                                      // A file deleted meanwhile has nothing to protect any more.
                                      if (!QFileInfo::exists(path))
                                          return {};
                                      qCWarning(lcEngine)
                                          << "A new screenshot could not be read, so it is not scanned:"
                                          << path;
                                      return {std::nullopt, Notifier::Unprotected::unreadable, {}};
                                  }
                                  if (resumed && arrival.complete && identity != arrival.identity) {
                                      qCInfo(lcEngine) << "A screenshot that was not finished before has "
                                                          "changed since, so it is left as it is:"
                                                       << path;
                                      return {};
                                  }
                                  // Still being written while it was read: it is not replaced with what
                                  // was read, since that would cut off the rest.
                                  if (identity.size != bytes->size())
                                      identity.size = -1;
                                  QString error;
                                  std::optional<QImage> image = ImageCodec::decode(*bytes, &error);
                                  if (!image) {
                                      qCWarning(lcEngine)
                                          << "A new screenshot could not be decoded, so it is not scanned:"
                                          << path << error;
                                      return {std::nullopt, Notifier::Unprotected::unreadable, error};
                                  }
                                  Capture capture;
                                  capture.pixelDigest = pixelDigest(*image);
                                  capture.image = std::move(*image);
                                  capture.originalData = std::move(*bytes);
                                  capture.source = CaptureSource::file;
                                  capture.displayName = QFileInfo(path).fileName();
                                  capture.filePath = path;
                                  capture.arrivedMs = arrivedMs;
                                  capture.identity = identity;
                                  capture.arrivalID = arrival.recordID;
                                  return {std::move(capture), std::nullopt, {}};
                              }),
            [this, recordID = arrival.recordID, name = QFileInfo(arrival.path).fileName()](FileRead read) {
                if (read.capture) {
                    read.capture->holdsTurn = true;
                    arrive(std::move(*read.capture));
                } else {
                    m_captureTurns.release();
                    endArrival(recordID);
                    if (read.problem)
                        tellUnprotected(name, *read.problem, read.detail);
                }
                changeActiveScans(-1);
            });
    });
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
                                            recorded->entryID});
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
    if (!file.arrivalID || !file.filePath || !file.identity || file.identity->size < 0)
        return std::nullopt;
    // The identity as the file was read: the one a replacement checks.
    return ArrivalNote{arrivalRecordPath(arrivalsDirectory(m_core.journal->directory()), *file.arrivalID),
                       arrivalJson({*file.filePath, *file.identity, true, entryID})};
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
    endArrival(capture.arrivalID);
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
    m_waiting.append(std::move(start));
}

void CaptureRoad::Turns::release()
{
    --m_holding;
    while (m_holding < m_limit && !m_waiting.isEmpty()) {
        ++m_holding;
        m_waiting.takeFirst()();
    }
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
    // Decoded, and kept as PNG for the Journal, on the redaction pool like a screenshot file, in its
    // turn.
    changeActiveScans(+1);
    m_captureTurns.whenFree([this, data, changeCount, arrivedMs] {
        Continuation::then(
            this,
            QtConcurrent::run(
                &Redactor::pool(),
                [data, changeCount, arrivedMs]() -> FileRead {
                    QString error;
                    std::optional<QImage> image = ImageCodec::decode(data, &error);
                    if (!image) {
                        qCWarning(lcEngine)
                            << "A copied image could not be decoded, so it is not scanned:" << error;
                        return {std::nullopt, Notifier::Unprotected::unreadable, error};
                    }
                    QByteArray png = ImageCodec::encodePng(*image);
                    if (png.isEmpty()) {
                        qCWarning(lcEngine)
                            << "A copied image could not be encoded as PNG, so it is not scanned";
                        return {std::nullopt, Notifier::Unprotected::unreadable, {}};
                    }
                    Capture capture;
                    capture.pixelDigest = pixelDigest(*image);
                    capture.image = std::move(*image);
                    capture.originalData = std::move(png);
                    capture.source = CaptureSource::clipboard;
                    capture.clipboardData = data;
                    capture.clipboardChangeCount = changeCount;
                    capture.arrivedMs = arrivedMs;
                    return {std::move(capture), std::nullopt, {}};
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
CaptureRoad::redactOnPool(const QImage& image, const RedactionStyle& style, bool encodeOriginal) const
{
    return QtConcurrent::run(&Redactor::pool(), [image, scanner = m_core.scanner, style,
                                                 recognizer = m_core.recognizer, encodeOriginal] {
        return redactAndEncode(image, scanner, style, recognizer.get(), encodeOriginal);
    });
}

void CaptureRoad::process(const std::shared_ptr<Shot>& shot)
{
    changeActiveScans(+1);
    const RedactionStyle style = m_core.preferences->redactionStyle();
    const QImage image = shot->file ? shot->file->image : shot->clipboard->image;
    m_recognitionTurns.whenFree([this, shot, style, image] {
        Continuation::then(this, redactOnPool(image, style, /*encodeOriginal=*/false),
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
        finishShot(shot, ShotEnd::nothingRecorded);
        changeActiveScans(-1);
        return;
    }
    const JournalEntry entry =
        makeEntry(capture.source, capture.displayName, capture.filePath, redaction->result, style);
    // Nothing is replaced unless the Journal has the original: a catch whose entry cannot be
    // stored ends here, with the screenshot and the clipboard as they were, and the user is told.
    const std::optional<ArrivalNote> note = shot->file ? arrivalNote(*shot->file, entry.id) : std::nullopt;
    storeEntry(entry, capture.originalData, redaction->cleanPng, note,
               [this, shot, entry, name, cleanPng = redaction->cleanPng,
                cleanImage = *redaction->result.redactedImage](bool stored, const QString& error) {
                   if (!stored) {
                       tellUnprotected(name, Notifier::Unprotected::journalUnavailable, error);
                       finishShot(shot, ShotEnd::failed);
                       changeActiveScans(-1);
                       return;
                   }
                   deliverCatch(*shot, entry, cleanPng, cleanImage, [this, shot, entry, cleanPng] {
                       shot->entryID = entry.id;
                       shot->cleanPng = cleanPng;
                       finishShot(shot, ShotEnd::recorded);
                       changeActiveScans(-1);
                   });
               });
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

void CaptureRoad::deliverCatch(const Shot& shot, const JournalEntry& entry, const QByteArray& cleanPng,
                               const QImage& cleanImage, std::function<void()> done)
{
    // The copied picture is replaced by the clean image only while the clipboard still holds it:
    // the user may have copied something else while it was being redacted, and theirs stays.
    const std::optional<Capture> copied = shot.clipboard;
    const std::optional<Capture> file = shot.file;
    // The clipboard's TIFF copy is made from the clean picture at hand, on the redaction pool: a
    // screenshot takes a good part of a second to compress, which the GUI thread cannot spare.
    // The screenshot file does not wait for it: it is replaced while the copy is being made.
    const bool mayCopy =
        m_core.clipboardGuard && !cleanImage.isNull() && (copied || m_core.preferences->copiesCleanImage());
    const QFuture<QByteArray> tiff = QtConcurrent::run(&Redactor::pool(), [cleanImage, mayCopy] {
        return mayCopy ? ClipboardGuard::tiffData(cleanImage) : QByteArray();
    });
    // Whether other applications can paste it is what the notification says.
    const auto writeClean = [this, cleanPng](const QByteArray& tiffData) -> bool {
        return m_core.clipboardGuard->writeEncodedImage(cleanPng, tiffData);
    };
    const auto holdsCopiedPicture = [this, copied] {
        return copied && m_core.clipboardGuard && clipboardStillHolds(*copied);
    };
    if (!file) {
        Continuation::then(this, tiff,
                           [this, entry, writeClean, holdsCopiedPicture,
                            done = std::move(done)](const QByteArray& tiffData) mutable {
                               announceCatch(entry, holdsCopiedPicture() && writeClean(tiffData),
                                             Notifier::FileOutcome::replaced);
                               done();
                           });
        return;
    }
    deliverToFile(*file->filePath, file->identity, entry, cleanPng, cleanImage,
                  [this, tiff, entry, writeClean, holdsCopiedPicture,
                   done = std::move(done)](Notifier::FileOutcome outcome) mutable {
                      Continuation::then(
                          this, tiff,
                          [this, entry, outcome, writeClean, holdsCopiedPicture,
                           done = std::move(done)](const QByteArray& tiffData) mutable {
                              bool copiedToClipboard = false;
                              if (holdsCopiedPicture() ||
                                  (m_core.preferences->copiesCleanImage() && m_core.clipboardGuard))
                                  copiedToClipboard = writeClean(tiffData);
                              announceCatch(entry, copiedToClipboard, outcome);
                              done();
                          });
                  });
}

void CaptureRoad::deliverToFile(const QString& path, const std::optional<EngineFiles::FileIdentity>& identity,
                                const JournalEntry& entry, const QByteArray& cleanPng,
                                const QImage& cleanImage, std::function<void(Notifier::FileOutcome)> done)
{
    if (m_core.preferences->fileHandling() == FileHandling::keepBoth) {
        done(writeCleanCopy(path, entry, cleanPng) ? Notifier::FileOutcome::savedBeside
                                                   : Notifier::FileOutcome::notWritten);
        return;
    }
    // The screenshot is written in its own format, made and written on the redaction pool. The
    // watcher is told first, so that the system's own write is not taken for a new screenshot.
    enum class Written { replaced, gone, changed, cannotEncode, failed };
    if (m_core.folderWatcher)
        m_core.folderWatcher->ignorePath(path);
    Continuation::then(
        this,
        QtConcurrent::run(
            &Redactor::pool(),
            [path, identity, cleanImage, cleanPng, encode = m_core.encodeScreenshot] {
                // A file adopted after its catch comes with the clean image as PNG only.
                const QImage image =
                    cleanImage.isNull() ? ImageCodec::decode(cleanPng).value_or(QImage()) : cleanImage;
                const QByteArray bytes =
                    EngineFiles::screenshotBytes(image, cleanPng, QFileInfo(path).fileName(), encode);
                // A screenshot deleted or moved away during the scan is not brought back.
                const std::optional<EngineFiles::FileIdentity> now = EngineFiles::fileIdentity(path);
                if (!now)
                    return Written::gone;
                // Written to since it was read (a tool still appending, or replacing it
                // with a final version): replacing it would lose what was written after.
                if (identity && *now != *identity)
                    return Written::changed;
                if (bytes.isEmpty())
                    return Written::cannotEncode;
                return StoreFiles::writeAtomically(bytes, path) ? Written::replaced : Written::failed;
            }),
        [this, path, entry, cleanPng, done = std::move(done)](Written written) {
            switch (written) {
            case Written::replaced:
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
                done(writeCleanCopy(path, entry, cleanPng) ? Notifier::FileOutcome::savedBesideInstead
                                                           : Notifier::FileOutcome::notWritten);
                return;
            case Written::failed:
                qCWarning(lcEngine) << "The screenshot of entry" << entry.id.toString()
                                    << "could not be replaced by its clean image";
                done(Notifier::FileOutcome::notWritten);
                return;
            }
        });
}

bool CaptureRoad::writeCleanCopy(const QString& path, const JournalEntry& entry, const QByteArray& cleanPng)
{
    const QString copyPath = EngineFiles::cleanCopyPath(path);
    // Only a copy that is really there is recorded: a recorded path is what later edits write
    // back to, and they would otherwise make a file the catch never made.
    if (!EngineFiles::writeWatchedFile(m_core.folderWatcher.get(), copyPath, cleanPng)) {
        qCWarning(lcEngine) << "The clean copy beside the screenshot of entry" << entry.id.toString()
                            << "could not be written";
        return false;
    }
    m_core.journal->setCleanCopyPath(copyPath, entry.id);
    return true;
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

void CaptureRoad::storeEntry(const JournalEntry& entry, const QByteArray& originalData,
                             const QByteArray& cleanPng, const std::optional<ArrivalNote>& note,
                             std::function<void(bool stored, const QString& error)> done)
{
    // The Journal outlives this road, and the road waits for its folder writes when it goes.
    const Journal* journal = m_core.journal.get();
    QFuture<std::pair<bool, QString>> write =
        QtConcurrent::run(&Redactor::pool(), [journal, entry, originalData, cleanPng, note] {
            writeArrivalNote(note);
            QString error;
            const bool written = journal->writeEntryFolder(entry, originalData, cleanPng, &error);
            return std::make_pair(written, error);
        });
    m_folderWrites.removeIf(
        [](const QFuture<std::pair<bool, QString>>& running) { return running.isFinished(); });
    m_folderWrites.append(write);
    Continuation::then(
        this, write, [this, entry, done = std::move(done)](const std::pair<bool, QString>& written) {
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
                done(true, QString());
                return;
            }
            m_core.journal->save(this, [this, id = entry.id, done](bool saved, const QString& error) {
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
                job->result.nothingFound.append(name);
                importNext(job);
                return;
            }
            const JournalEntry entry =
                makeEntry(CaptureSource::imported, name, path, redaction->result, job->style);
            // A file whose entry cannot be stored was not imported: it counts as unreadable.
            storeEntry(entry, redaction->originalPng, redaction->cleanPng, std::nullopt,
                       [this, job, entry, name](bool stored, const QString&) {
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
    Continuation::then(this, redactOnPool(image, style, /*encodeOriginal=*/true),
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
                           const JournalEntry entry = makeEntry(
                               CaptureSource::demo, QCoreApplication::translate("ShieldEngine", "Test shot"),
                               std::nullopt, redaction->result, style);
                           storeEntry(entry, redaction->originalPng, redaction->cleanPng, std::nullopt,
                                      [this, entry, unrecorded, answer](bool stored, const QString&) {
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
