#pragma once

// The road of every new image, from arrival to journal entry. A screenshot file in a watched
// folder or an image copied to the clipboard is decoded and redacted on the redaction pool; a catch
// is recorded in the Journal, the screenshot replaced or copied beside, the clean image put on the
// clipboard, the scan and the catch counted and the catch announced. Imports and test shots take
// the same redaction and the same way into the Journal, and touch nothing outside it.
//
// Whatever the road, an entry goes into the Journal in one way only (storeEntry): its folder
// (original, clean image, the entry's own record) is written on the pool and the original read
// back, then the entry is inserted and index.json saved. Only once index.json holds it is the
// screenshot replaced, the clean copy written or the clipboard touched, because the screenshot
// file or the clipboard may hold the only other copy of the original. When the Journal cannot take
// the entry, the entry goes again, the image is left as it was and the user is told.
//
// A screenshot is recorded as an arrival (a small file in the Journal's .arrivals folder) before
// anything is stored or replaced for it, and the record goes when its road ends, however it ends.
// A whole file is read and decoded while its record is written, since reading changes nothing.
// After a crash, the next start finishes every recorded arrival whose file is still there
// unchanged. The record names, from the start, the entry a catch of the file will be stored as
// (and is written again before the entry is stored where that changed): a screenshot whose entry
// survived the crash is then replaced from that entry's clean image, never caught a second time.
// The clean screenshot is written beside the screenshot and synced while the entry is stored, and
// renamed over it once index.json holds the entry.
// Captures take turns: at most maxCapturesAtOnce are read, decoded and handed out at the same
// time, and at most maxRecognitionsAtOnce of them recognised, so a burst of screenshots waits in a
// queue instead of being decoded all at once; their arrivals are recorded at once all the same.
//
// GNOME, and Spectacle or Flameshot set to "copy and save", hand one screenshot over twice: as a
// new file in the watched folder and as a clipboard image. Arrivals on the two roads whose decoded
// pixels are the same (a digest of the pixels and the size, made on the pool where the image is
// decoded) within sameShotWindowMs of each other are one shot: redacted once, recorded as one
// entry (the file's, since it has a path), counted and announced once, with the clean image
// going to the file and, while it still holds the picture, to the clipboard. A file that comes
// after the clipboard's entry was made takes that entry over.

#include "detection/covers/RedactionStyle.h"
#include "engine/EngineFiles.h"
#include "engine/ImportResult.h"
#include "engine/Notifier.h"
#include "engine/TestShotResult.h"
#include "stores/CaptureSource.h"
#include "stores/JournalEntry.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class SecretScanner;
class TextRecognizer;
struct EngineCore;

class CaptureRoad final : public QObject
{
    Q_OBJECT
public:
    explicit CaptureRoad(EngineCore& core, QObject* parent = nullptr);
    ~CaptureRoad() override;

    // How far apart, on the engine's clock, the two arrivals of one shot may come. A screenshot
    // tool saves and copies at the same moment; the clipboard is polled every 0.35 s and the file
    // is read after a short settling delay, so a second or two covers them, with room for a busy
    // machine. Recognition time does not count: the arrivals are compared, not the results.
    static constexpr qint64 sameShotWindowMs = 5 * 1000;
    // Captures past their arrival record at the same time, each holding a decoded image: two, so
    // that the other road's arrival of a shot being recognised is decoded and joins it.
    static constexpr int maxCapturesAtOnce = 2;
    // Of those, the ones recognised at the same time. The recognizer reads the bands of one image
    // on all its threads already: one at a time kept the processor as busy as two (a burst of 40
    // took as long either way), while a second recognition's engines took some 40 MB more.
    static constexpr int maxRecognitionsAtOnce = 1;

    // Where arrivals are recorded: <Journal>/.arrivals.
    static QString arrivalsDirectory(const QString& journalDirectory);

    // Captures and import batches whose redaction is running.
    int activeScans() const { return m_activeScans; }
    // The entry of the most recent catch or test shot.
    std::optional<QUuid> latestEntryID() const { return m_latestEntryID; }
    // Raised by one for each catch from a watched folder or the clipboard.
    int catchCount() const { return m_catchCount; }

    // Ignored while paused (and, for the clipboard, while it is not guarded); otherwise the capture
    // runs on its own and ends on its own.
    // A file the file system said is whole (`complete`) is read at once; any other after a moment.
    // Either is recorded as an arrival at once.
    void handleNewFile(const QUrl& file, bool complete);
    void handleClipboardImage(const QByteArray& data);
    QFuture<ImportResult> importImages(const QStringList& paths);
    QFuture<std::optional<TestShotResult>> runTestShot(const QImage& image);
    // Finishes the screenshots whose arrival was recorded but whose road never ended (the process
    // was ended during it). Each is taken up once, only while its file is the one that arrived;
    // the records of files that are gone or changed are dropped. Called once, at start.
    void resumeArrivals();

Q_SIGNALS:
    void activeScansChanged();
    void latestEntryIDChanged();
    void catchCountChanged();

private:
    // When the parts of a capture's road ended, for the timing log.
    struct RoadTimes;
    // A screenshot as it was recorded on arrival.
    struct Arrival
    {
        QString path;
        EngineFiles::FileIdentity identity;
        // None when the record could not be written; the capture goes on all the same.
        std::optional<QUuid> recordID;
        // False when it was taken before it was known to be whole (see handleNewFile).
        bool complete = true;
        // The entry the record names: once that entry is stored, the screenshot is finished from
        // it, not scanned again.
        std::optional<QUuid> entryID;
        // The record as it was written (or read, for a resumed one).
        QByteArray record;
    };
    // One image on the capture road.
    struct Capture
    {
        QImage image;
        // A watched file's own bytes.
        QByteArray originalData;
        // The clipboard image as PNG, being made while it is recognised.
        QFuture<QByteArray> originalPng;
        CaptureSource source = CaptureSource::file;
        QString displayName;
        // The watched file; none for the clipboard.
        std::optional<QString> filePath;
        // The bytes the clipboard offered, and its change count then.
        QByteArray clipboardData;
        std::optional<qint64> clipboardChangeCount;
        // Of the decoded pixels and the size, to know the same picture on the other road.
        QByteArray pixelDigest;
        // When it came, on the engine's monotonic clock.
        qint64 arrivedMs = 0;
        // The file as it was read: it is replaced only while it is still that file.
        std::optional<EngineFiles::FileIdentity> identity;
        // Its arrival as recorded, removed when its road ends; none for the clipboard. Its recordID
        // is none when the record could not be written.
        std::optional<Arrival> arrival;
        // The id its entry gets when this capture's entry is stored.
        QUuid plannedEntryID;
        // For the timing log.
        std::shared_ptr<RoadTimes> times;
        // Whether it holds one of the turns of maxCapturesAtOnce.
        bool holdsTurn = false;
    };
    // An arrival record rewritten to name the entry being stored for its screenshot, or to name
    // none where the file was still growing when it was read.
    struct ArrivalNote
    {
        QString recordPath;
        QByteArray record;
    };
    struct FileRead;
    // One picture, as it came on one road or both.
    struct Shot
    {
        enum class Stage {
            redacting,
            // The redaction is back and its result being handed out: the roads are settled.
            delivering,
            finished,
        };
        QByteArray pixelDigest;
        qint64 firstArrivedMs = 0;
        Stage stage = Stage::redacting;
        // Whether the shot holds the turn of the capture that started it.
        bool holdsTurn = false;
        // The roads it came on, also when they came late.
        bool cameByFile = false;
        bool cameByClipboard = false;
        // The captures that are handed the result, until it is handed out.
        std::optional<Capture> file;
        std::optional<Capture> clipboard;
        // Arrivals while it was being handed out; they are handled once it is finished.
        QList<Capture> late;
        // Once finished with an entry: the entry and its clean image, for a late arrival.
        std::optional<QUuid> entryID;
        QByteArray cleanPng;
    };
    enum class ShotEnd {
        recorded,
        // The redaction found nothing, or nothing that could be encoded: the scan was counted.
        nothingRecorded,
        // The redaction failed or the entry could not be stored: nothing was counted or recorded.
        failed,
    };
    struct EncodedRedaction;
    struct ImportJob;
    // The clean screenshot written beside the screenshot, waiting to replace it.
    struct PreparedReplacement;
    using Replacement = QFuture<std::shared_ptr<PreparedReplacement>>;

    // A redaction and the PNGs its entry would need, made together on the redaction pool.
    static std::optional<EncodedRedaction> redactAndEncode(const QImage& image, const SecretScanner& scanner,
                                                           const RedactionStyle& style,
                                                           TextRecognizer* recognizer, bool encodeOriginal);
    // The same with the engine's scanner and recognizer, started on the redaction pool.
    QFuture<std::optional<EncodedRedaction>> redactOnPool(const QImage& image, const RedactionStyle& style,
                                                          bool encodeOriginal,
                                                          std::shared_ptr<RoadTimes> times = {}) const;

    // Records the arrival and reads the file: while the record is being written when it is
    // `complete`, otherwise once it has been recorded and has had settleDelayMs since it arrived.
    void processFile(const QString& path, qint64 arrivedMs, bool complete = true);
    // Reads and decodes an arrival in its turn. A resumed one is read only while the file is still
    // the one that was recorded. With `recorded`, the arrival is being recorded meanwhile, and the
    // capture goes on only once that is done.
    void readArrival(const Arrival& arrival, qint64 arrivedMs, bool resumed,
                     std::optional<QFuture<std::optional<Arrival>>> recorded = std::nullopt,
                     std::shared_ptr<RoadTimes> times = {});
    // Reads and decodes the file of an arrival, on the redaction pool.
    static FileRead readFile(const Arrival& arrival, bool resumed, RoadTimes& times);
    // A resumed arrival whose entry was being stored when the process ended: once the Journal is
    // loaded, the screenshot is replaced from that entry's clean image when the entry is there for
    // it, and scanned as any other resumed arrival when it is not.
    void finishStoredArrival(const Arrival& arrival);
    // The record of a file capture as it must be before its entry is stored: naming that entry, or
    // none where the file was still growing while it was read (the rest of it is not in the entry).
    // None when the capture has no record or its record says that already.
    std::optional<ArrivalNote> arrivalNote(const Capture& file, const QUuid& entryID) const;
    // Writes the note over the record, on the pool that stores the entry, before the entry's
    // folder: a folder put back at the next start then always has its screenshot's record naming
    // it. A note that cannot be written is logged; the capture goes on.
    static void writeArrivalNote(const std::optional<ArrivalNote>& note);
    // The file of a capture has come to the end of its road: its record goes.
    void endArrival(const Capture& capture);
    void endArrival(const std::optional<QUuid>& recordID);
    // A limited number of jobs at once, the others waiting first come first.
    class Turns
    {
    public:
        // `waitingChanged` hears whether jobs wait, each time that changes.
        explicit Turns(int limit, std::function<void(bool)> waitingChanged = {})
            : m_limit(limit), m_waitingChanged(std::move(waitingChanged))
        {
        }
        // Runs `start`, which then holds a turn, now when one is free, otherwise once one is
        // handed back.
        void whenFree(std::function<void()> start);
        void release();

    private:
        void tellWaiting(bool wasWaiting);

        const int m_limit;
        std::function<void(bool)> m_waitingChanged;
        int m_holding = 0;
        QList<std::function<void()>> m_waiting;
    };
    // Tells the user that the image of a capture could not be protected, when they want
    // notifications.
    void tellUnprotected(const QString& name, Notifier::Unprotected reason, const QString& detail = {});
    void processClipboardImage(const QByteArray& data, std::optional<qint64> changeCount, qint64 arrivedMs);
    // A decoded capture joins the shot of the same picture from the other road, or starts one.
    void arrive(Capture capture);
    std::shared_ptr<Shot> sameShot(const Capture& capture) const;
    void forgetOldShots();
    void join(const std::shared_ptr<Shot>& shot, Capture capture);
    void process(const std::shared_ptr<Shot>& shot);
    void finishCapture(const std::shared_ptr<Shot>& shot, const RedactionStyle& style,
                       const std::optional<EncodedRedaction>& redaction);
    void finishShot(const std::shared_ptr<Shot>& shot, ShotEnd end);
    // A capture of a shot that is finished: the clipboard is cleaned while it still holds the
    // picture; a file takes over the shot's clipboard entry.
    void joinFinished(const std::shared_ptr<Shot>& shot, const Capture& capture);
    // Makes a clipboard entry the entry of the screenshot file with the same picture: the file's
    // bytes become its original, it takes the file's name and path, and the file is cleaned. Not
    // counted or announced again.
    void adoptFile(const JournalEntry& entry, const Capture& file, const QByteArray& cleanPng);
    // The rest of a catch once its entry is in the Journal: file, clipboard, counts, notification;
    // `done` runs when it is all handed out. `tiff` is the clipboard's copy (clipboardTiff),
    // `prepared` the clean screenshot, both made while the entry was stored.
    void deliverCatch(const Shot& shot, const JournalEntry& entry, const QByteArray& cleanPng,
                      const QFuture<QByteArray>& tiff, std::optional<Replacement> prepared,
                      std::function<void()> done);
    // The clean image as TIFF for the clipboard, made on the redaction pool when the clipboard may
    // get it; empty otherwise.
    QFuture<QByteArray> clipboardTiff(const Shot& shot, const QImage& cleanImage) const;
    // Writes the clean image over the screenshot (in its own format, encoded on the redaction pool)
    // or beside it, as the file handling says now; `done` gets what became of the file. A null
    // cleanImage is decoded from cleanPng.
    // A file that is no longer `identity` (written to since it was read) is not replaced; it is
    // taken as a new screenshot.
    // With `prepared`, the clean screenshot made and written beside it while the entry was stored.
    void deliverToFile(const QString& path, const std::optional<EngineFiles::FileIdentity>& identity,
                       const JournalEntry& entry, const QByteArray& cleanPng, const QImage& cleanImage,
                       std::function<void(Notifier::FileOutcome)> done,
                       std::optional<Replacement> prepared = std::nullopt,
                       std::shared_ptr<RoadTimes> times = {});
    // Replaces the screenshot with the prepared clean one, while it is still `identity`.
    void replaceFile(const QString& path, const std::optional<EngineFiles::FileIdentity>& identity,
                     const JournalEntry& entry, const QByteArray& cleanPng,
                     const std::shared_ptr<PreparedReplacement>& prepared, std::shared_ptr<RoadTimes> times,
                     std::function<void(Notifier::FileOutcome)> done);
    // Makes the clean screenshot in the file's own format (from cleanImage, or from cleanPng when
    // that is null) and writes it beside the file, synced, on the redaction pool.
    Replacement prepareReplacement(const QString& path, const QByteArray& cleanPng,
                                   const QImage& cleanImage) const;
    // Writes the clean copy beside the screenshot (on the redaction pool) and records it in the
    // entry; `done` gets false when it could not be written, and then nothing is recorded.
    void writeCleanCopy(const QString& path, const JournalEntry& entry, const QByteArray& cleanPng,
                        std::function<void(bool written)> done);
    // The catch becomes the latest, is counted and announced.
    void announceCatch(const JournalEntry& entry, bool copiedToClipboard, Notifier::FileOutcome file);
    // Whether the clipboard still holds the image of a clipboard capture.
    bool clipboardStillHolds(const Capture& capture) const;
    void importNext(const std::shared_ptr<ImportJob>& job);
    void finishImport(const std::shared_ptr<ImportJob>& job);

    JournalEntry makeEntry(CaptureSource source, const QString& displayName,
                           const std::optional<QString>& filePath, const RedactionResult& result,
                           const RedactionStyle& style) const;
    // Writes the entry's folder on the redaction pool (Journal::writeEntryFolder), then puts the
    // entry first in the Journal and saves. `done` runs on the GUI thread once index.json holds the
    // entry (stored), or once either write failed: then the entry and its folder are gone again
    // and `error` is the system's reason.
    // `note`, when given, is written first (writeArrivalNote). An original that came out empty (a
    // PNG that could not be made) is a failure to store.
    void storeEntry(const JournalEntry& entry, const QFuture<QByteArray>& originalData,
                    const QByteArray& cleanPng, const std::optional<ArrivalNote>& note,
                    std::function<void(bool stored, const QString& error)> done,
                    std::shared_ptr<RoadTimes> times = {});
    // Takes an entry out of the Journal again, with its folder.
    void unstoreEntry(const QUuid& id);

    void changeActiveScans(int delta);
    void setLatestEntryID(const std::optional<QUuid>& id);
    void setCatchCount(int count);

    EngineCore& m_core;
    // Shots that a capture on the other road may still join, oldest first.
    QList<std::shared_ptr<Shot>> m_shots;
    int m_activeScans = 0;
    std::optional<QUuid> m_latestEntryID;
    int m_catchCount = 0;
    // While captures wait for a turn (a burst), the recognizer reads fewer bands at once, so that
    // the burst's memory stays bounded; a single screenshot is read at full speed.
    Turns m_captureTurns;
    Turns m_recognitionTurns{maxRecognitionsAtOnce};
    // Entry folders being written on the pool; waited for when the road goes, since the write
    // reads the Journal's paths.
    QList<QFuture<std::pair<bool, QString>>> m_folderWrites;
};
