#include "engine/ShieldEngine.h"

#include "detection/Redactor.h"
#include "engine/ClipboardGuard.h"
#include "engine/FolderWatcher.h"
#include "engine/Updater.h"
#include "platform/DesktopScreenshotService.h"
#include "platform/FileEventSource.h"
#include "platform/LoginItem.h"
#include "platform/NotificationServer.h"
#include "platform/Pasteboard.h"
#include "platform/ScreenshotService.h"
#include "platform/UpdateFeed.h"
#include "platform/XdgAutostartLoginItem.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "stores/SettingsFile.h"
#include "stores/Stats.h"
#include "stores/StoreFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <QStandardPaths>

#include <utility>

namespace {

// Screenshot tools write a file and then close it; waiting a moment lets a tool that writes in two
// steps finish before the file is read.
constexpr int settleDelayMs = 120;
constexpr int maintenanceIntervalMs = 900 * 1000;

std::optional<QByteArray> readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// "Shot 1.png" -> "Shot 1 (clean).png" in the same folder; only the last extension goes.
QString cleanCopyPath(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return QDir(info.path()).filePath(base + QStringLiteral(" (clean).png"));
}

} // namespace

struct ShieldEngine::ImportJob
{
    QStringList paths;
    qsizetype next = 0;
    RedactionStyle style;
    ImportResult result;
    QPromise<ImportResult> promise;
};

ShieldEngine::ShieldEngine(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_clock(dependencies.clock ? *dependencies.clock : Clock::system()),
      m_recognizer(dependencies.recognizer ? std::move(dependencies.recognizer) : TextRecognizer::standard()),
      m_pasteboard(dependencies.pasteboard ? std::move(dependencies.pasteboard) : Pasteboard::general()),
      m_screenshotService(dependencies.screenshotService ? std::move(dependencies.screenshotService)
                                                         : std::make_shared<DesktopScreenshotService>()),
      m_loginItem(dependencies.loginItem ? std::move(dependencies.loginItem)
                                         : std::make_shared<XdgAutostartLoginItem>()),
      m_makeFileEventSource(std::move(dependencies.fileEventSource)),
      m_downloadsFolder(dependencies.downloadsFolder.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
                            : dependencies.downloadsFolder)
{
    const QString settingsPath =
        dependencies.settingsPath.isEmpty() ? SettingsFile::standardPath() : dependencies.settingsPath;

    m_preferences = std::make_unique<Preferences>(settingsPath);
    m_journal = std::make_unique<Journal>(
        dependencies.journalDirectory.isEmpty() ? Journal::standardDirectory()
                                                : dependencies.journalDirectory,
        dependencies.journalExportDirectory.isEmpty() ? Journal::standardExportDirectory()
                                                      : dependencies.journalExportDirectory,
        m_clock);
    m_updater = std::make_unique<Updater>(
        settingsPath, dependencies.updateFeed ? std::move(dependencies.updateFeed) : UpdateFeed::standard(),
        m_clock);
    m_stats = std::make_unique<Stats>(settingsPath, m_clock);
    m_showsFloatingThumbnail = hasFloatingThumbnail() && m_screenshotService->showsFloatingThumbnail();
    m_screenshotFolder = m_screenshotService->screenshotFolder();
    m_launchesAtLogin = m_loginItem->isEnabled();
    m_notifier = std::make_unique<Notifier>(dependencies.notificationServer
                                                ? std::move(dependencies.notificationServer)
                                                : NotificationServer::session());

    m_maintenanceTimer.setInterval(maintenanceIntervalMs);
    // Pruning may come a couple of minutes late; a coarse timer lets the system batch wake-ups.
    m_maintenanceTimer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_maintenanceTimer, &QTimer::timeout, this, &ShieldEngine::runMaintenance);

    // What the derived values read.
    connect(m_journal.get(), &Journal::entriesChanged, this, &ShieldEngine::latestEntryChanged);
    for (auto changed : {&Preferences::isPausedChanged, &Preferences::guardsScreenshotFolderChanged,
                         &Preferences::guardsClipboardChanged})
        connect(m_preferences.get(), changed, this, &ShieldEngine::protectionLevelChanged);
}

ShieldEngine::ShieldEngine(QObject* parent) : ShieldEngine(Dependencies{}, parent) {}

ShieldEngine::~ShieldEngine() = default;

void ShieldEngine::start()
{
    if (m_started)
        return;
    m_started = true;

    QTimer::singleShot(0, this, [this] { m_preferences->applyAppearance(); });

    const QPointer<ShieldEngine> self(this);
    m_folderWatcher = std::make_unique<FolderWatcher>(
        [self](const QUrl& file) {
            if (self)
                self->handleNewFile(file);
        },
        m_makeFileEventSource ? m_makeFileEventSource() : nullptr, &m_clock);
    m_clipboardGuard = std::make_unique<ClipboardGuard>(
        [self](const QByteArray& data) {
            if (self)
                self->handleClipboardImage(data);
        },
        m_pasteboard, m_clock);
    m_notifier->configure();
    m_notifier->setOnAction([self](const Notifier::Action& action) {
        if (self)
            self->handleNotificationAction(action);
    });

    applyPreferences();
    observePreferences();
    // The guard can tell whether this session's clipboard is watchable now that it exists.
    Q_EMIT protectionLevelChanged();

    m_maintenanceTimer.start();
    runMaintenance();
    m_updater->checkIfDue();
}

// MARK: Preferences

void ShieldEngine::applyPreferences()
{
    m_scanner = m_preferences->makeScanner();
    if (m_preferences->isPaused()) {
        if (m_folderWatcher)
            m_folderWatcher->stop();
        if (m_clipboardGuard)
            m_clipboardGuard->stop();
        return;
    }
    if (m_folderWatcher)
        m_folderWatcher->watch(foldersToWatch());
    if (m_clipboardGuard) {
        if (m_preferences->guardsClipboard())
            m_clipboardGuard->start();
        else
            m_clipboardGuard->stop();
    }
}

QList<QUrl> ShieldEngine::foldersToWatch() const
{
    QStringList paths;
    if (m_preferences->guardsScreenshotFolder() && m_screenshotFolder.isLocalFile())
        paths.append(m_screenshotFolder.toLocalFile());
    if (m_preferences->guardsDownloads() && !m_downloadsFolder.isEmpty())
        paths.append(m_downloadsFolder);
    paths.append(m_preferences->extraFolders());

    // A folder listed twice (the screenshot folder inside Downloads' place, an extra folder added
    // again) is watched once; the first place wins, so the order stays stable between calls.
    QList<QUrl> folders;
    QSet<QString> seen;
    for (const QString& path : std::as_const(paths)) {
        if (path.isEmpty())
            continue;
        const QString standardized = FolderWatcher::standardizedPath(path);
        if (seen.contains(standardized))
            continue;
        seen.insert(standardized);
        folders.append(QUrl::fromLocalFile(standardized));
    }
    return folders;
}

void ShieldEngine::observePreferences()
{
    for (auto changed : {&Preferences::isPausedChanged, &Preferences::guardsScreenshotFolderChanged,
                         &Preferences::guardsDownloadsChanged, &Preferences::guardsClipboardChanged,
                         &Preferences::extraFoldersChanged, &Preferences::disabledRuleIDsChanged,
                         &Preferences::enabledOptInRuleIDsChanged, &Preferences::customRulesChanged,
                         &Preferences::patternOverridesChanged})
        connect(m_preferences.get(), changed, this, &ShieldEngine::preferencesDidChange);
}

void ShieldEngine::preferencesDidChange()
{
    // Never inside the setter that changed a preference: the first change of a burst schedules
    // one re-application on a later turn, which reads whatever the values are by then.
    if (m_preferencesChangePending)
        return;
    m_preferencesChangePending = true;
    QTimer::singleShot(0, this, [this] {
        m_preferencesChangePending = false;
        applyPreferences();
    });
}

void ShieldEngine::runMaintenance()
{
    m_journal->prune(seconds(m_preferences->retention()));
}

// MARK: Derived values and requests

bool ShieldEngine::hasFloatingThumbnail() const
{
    return m_screenshotService->hasFloatingThumbnail();
}

bool ShieldEngine::canWatchClipboard() const
{
    return m_clipboardGuard ? m_clipboardGuard->canWatch() : m_pasteboard->canWatch();
}

ProtectionLevel ShieldEngine::protectionLevel() const
{
    if (m_preferences->isPaused())
        return ProtectionLevel::paused;
    if (openCapturePathCount() == 0)
        return ProtectionLevel::full;
    return ProtectionLevel::partial;
}

int ShieldEngine::openCapturePathCount() const
{
    int open = 0;
    if (!m_preferences->guardsScreenshotFolder())
        ++open;
    if (!m_preferences->guardsClipboard() || !canWatchClipboard())
        ++open;
    if (m_showsFloatingThumbnail)
        ++open;
    return open;
}

std::optional<JournalEntry> ShieldEngine::latestEntry() const
{
    const QList<JournalEntry>& entries = m_journal->entries();
    if (m_latestEntryID) {
        for (const JournalEntry& entry : entries) {
            if (entry.id == *m_latestEntryID)
                return entry;
        }
    }
    if (entries.isEmpty())
        return std::nullopt;
    return entries.first();
}

void ShieldEngine::openJournal(const std::optional<QUuid>& entryID)
{
    if (entryID)
        setJournalSelection(entryID);
    setWindowRequest(WindowRequest{AppWindow::journal, QUuid::createUuid()});
}

void ShieldEngine::setWindowRequest(const std::optional<WindowRequest>& request)
{
    if (request == m_windowRequest)
        return;
    m_windowRequest = request;
    Q_EMIT windowRequestChanged();
}

void ShieldEngine::setJournalSelection(const std::optional<QUuid>& id)
{
    if (id == m_journalSelection)
        return;
    m_journalSelection = id;
    Q_EMIT journalSelectionChanged();
}

void ShieldEngine::setSettingsPane(const std::optional<SettingsPane>& pane)
{
    if (pane == m_settingsPane)
        return;
    m_settingsPane = pane;
    Q_EMIT settingsPaneChanged();
}

void ShieldEngine::setDetectorToReveal(const std::optional<QString>& detectorID)
{
    if (detectorID == m_detectorToReveal)
        return;
    m_detectorToReveal = detectorID;
    Q_EMIT detectorToRevealChanged();
}

void ShieldEngine::changeActiveScans(int delta)
{
    m_activeScans += delta;
    Q_EMIT activeScansChanged();
}

void ShieldEngine::setLatestEntryID(const std::optional<QUuid>& id)
{
    if (id == m_latestEntryID)
        return;
    m_latestEntryID = id;
    Q_EMIT latestEntryIDChanged();
    Q_EMIT latestEntryChanged();
}

void ShieldEngine::setCatchCount(int count)
{
    if (count == m_catchCount)
        return;
    m_catchCount = count;
    Q_EMIT catchCountChanged();
}

void ShieldEngine::setShowsFloatingThumbnailValue(bool shows)
{
    // A tool without a thumbnail never leaves that path open, whatever is asked of it.
    shows = shows && hasFloatingThumbnail();
    if (shows == m_showsFloatingThumbnail)
        return;
    m_showsFloatingThumbnail = shows;
    Q_EMIT showsFloatingThumbnailChanged();
    Q_EMIT protectionLevelChanged();
}

void ShieldEngine::setScreenshotFolderValue(const QUrl& folder)
{
    if (folder == m_screenshotFolder)
        return;
    m_screenshotFolder = folder;
    Q_EMIT screenshotFolderChanged();
}

void ShieldEngine::setLaunchesAtLoginValue(bool enabled)
{
    if (enabled == m_launchesAtLogin)
        return;
    m_launchesAtLogin = enabled;
    Q_EMIT launchesAtLoginChanged();
}

// MARK: Capture road

void ShieldEngine::handleNewFile(const QUrl& file)
{
    if (m_preferences->isPaused() || !file.isLocalFile())
        return;
    const QString path = file.toLocalFile();
    QTimer::singleShot(settleDelayMs, Qt::PreciseTimer, this, [this, path] { processFile(path); });
}

void ShieldEngine::handleClipboardImage(const QByteArray& data)
{
    if (m_preferences->isPaused() || !m_preferences->guardsClipboard())
        return;
    // Remember which clipboard content this is, so the clean copy replaces only that.
    std::optional<qint64> changeCount;
    if (m_clipboardGuard)
        changeCount = m_clipboardGuard->pasteboard().changeCount();
    QTimer::singleShot(0, this, [this, data, changeCount] { processClipboardImage(data, changeCount); });
}

void ShieldEngine::processFile(const QString& path)
{
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return;
    std::optional<QImage> image = Redactor::decodeImage(*bytes);
    if (!image)
        return;
    Capture capture;
    capture.image = std::move(*image);
    capture.originalData = *bytes;
    capture.source = CaptureSource::file;
    capture.displayName = QFileInfo(path).fileName();
    capture.filePath = path;
    process(std::move(capture));
}

void ShieldEngine::processClipboardImage(const QByteArray& data, std::optional<qint64> changeCount)
{
    std::optional<QImage> image = Redactor::decodeImage(data);
    if (!image)
        return;
    QByteArray png = Redactor::pngData(*image);
    if (png.isEmpty())
        return;
    Capture capture;
    capture.image = std::move(*image);
    capture.originalData = std::move(png);
    capture.source = CaptureSource::clipboard;
    capture.displayName = QCoreApplication::translate("ShieldEngine", "Clipboard image");
    capture.clipboardData = data;
    capture.clipboardChangeCount = changeCount;
    process(std::move(capture));
}

void ShieldEngine::process(Capture capture)
{
    changeActiveScans(+1);
    const RedactionStyle style = m_preferences->redactionStyle();
    QImage image = capture.image;
    Redactor::redactAsync(std::move(image), m_scanner, style, m_recognizer)
        .then(this,
              [this, capture = std::move(capture), style](const std::optional<RedactionResult>& result) {
                  finishCapture(capture, style, result);
                  changeActiveScans(-1);
              });
}

void ShieldEngine::finishCapture(const Capture& capture, const RedactionStyle& style,
                                 const std::optional<RedactionResult>& result)
{
    if (!result)
        return;
    m_stats->recordScan();
    if (!result->redactedImage)
        return;
    const QByteArray cleanPng = Redactor::pngData(*result->redactedImage);
    if (cleanPng.isEmpty())
        return;

    const JournalEntry entry =
        makeEntry(capture.source, capture.displayName, capture.filePath, *result, style);
    // The screenshot file or the clipboard may hold the only copy of the original: nothing is
    // replaced unless the Journal has it, so a catch whose original cannot be stored ends here.
    if (!writeEntryFiles(entry.id, capture.originalData, cleanPng)) {
        StoreFiles::removeRecursively(m_journal->entryDirectory(entry.id));
        return;
    }
    insertEntry(entry);

    const bool copiedToClipboard = deliverCleanImage(capture, entry, cleanPng);

    setLatestEntryID(entry.id);
    setCatchCount(m_catchCount + 1);
    m_stats->recordCatch(result->findings);
    if (m_preferences->showsNotifications())
        m_notifier->notifyCatch(entry, copiedToClipboard);
}

bool ShieldEngine::deliverCleanImage(const Capture& capture, const JournalEntry& entry,
                                     const QByteArray& cleanPng)
{
    if (!capture.filePath) {
        if (!m_clipboardGuard)
            return false;
        // The user may have copied something else while the image was being redacted; theirs
        // stays.
        if (!clipboardStillHolds(capture))
            return false;
        m_clipboardGuard->writeImage(cleanPng);
        return true;
    }

    const QString& path = *capture.filePath;
    if (m_preferences->fileHandling() == FileHandling::keepBoth) {
        const QString copyPath = cleanCopyPath(path);
        writeWatchedFile(copyPath, cleanPng);
        m_journal->setCleanCopyPath(copyPath, entry.id);
    } else if (QFileInfo::exists(path)) {
        // A screenshot deleted or moved away during the scan is not brought back.
        writeWatchedFile(path, cleanPng);
    }

    if (!m_preferences->copiesCleanImage())
        return false;
    if (m_clipboardGuard)
        m_clipboardGuard->writeImage(cleanPng);
    return true;
}

bool ShieldEngine::clipboardStillHolds(const Capture& capture) const
{
    Pasteboard& pasteboard = m_clipboardGuard->pasteboard();
    if (capture.clipboardChangeCount && pasteboard.changeCount() == *capture.clipboardChangeCount)
        return true;
    // A clipboard manager may have taken the content over unchanged; that still counts as the
    // captured image.
    return pasteboard.data(ClipboardGuard::pngType) == capture.clipboardData ||
           pasteboard.data(ClipboardGuard::tiffType) == capture.clipboardData;
}

bool ShieldEngine::writeWatchedFile(const QString& path, const QByteArray& data)
{
    if (m_folderWatcher)
        m_folderWatcher->ignorePath(path);
    return StoreFiles::writeAtomically(data, path);
}

bool ShieldEngine::writeEntryFiles(const QUuid& id, const QByteArray& originalData,
                                   const QByteArray& cleanPng)
{
    m_journal->createEntryDirectory(id);
    const QString originalPath = m_journal->originalImageURL(id);
    Journal::writeProtected(originalData, originalPath);
    Journal::writeProtected(cleanPng, m_journal->cleanImageURL(id));
    return readWholeFile(originalPath) == originalData;
}

void ShieldEngine::insertEntry(const JournalEntry& entry)
{
    m_journal->insertEntry(0, entry);
    m_journal->save();
}

JournalEntry ShieldEngine::makeEntry(CaptureSource source, const QString& displayName,
                                     const std::optional<QString>& filePath, const RedactionResult& result,
                                     const RedactionStyle& style) const
{
    JournalEntry entry;
    entry.id = QUuid::createUuid();
    entry.date = m_clock.now();
    entry.source = source;
    entry.displayName = displayName;
    entry.filePath = filePath;
    entry.findings = result.findings;
    entry.pixelWidth = qRound64(result.pixelSize.width());
    entry.pixelHeight = qRound64(result.pixelSize.height());
    entry.style = style;
    return entry;
}

// MARK: Import and test shot

const QStringList& ShieldEngine::supportedImageTypes()
{
    static const QStringList types{
        QStringLiteral("image/png"),  QStringLiteral("image/jpeg"), QStringLiteral("image/heic"),
        QStringLiteral("image/tiff"), QStringLiteral("image/gif"),  QStringLiteral("image/bmp"),
        QStringLiteral("image/webp"),
    };
    return types;
}

QFuture<ImportResult> ShieldEngine::importImages(const QStringList& paths)
{
    auto job = std::make_shared<ImportJob>();
    job->paths = paths;
    job->style = m_preferences->redactionStyle();
    job->promise.start();
    QFuture<ImportResult> future = job->promise.future();
    changeActiveScans(+1);
    importNext(job);
    return future;
}

void ShieldEngine::importNext(const std::shared_ptr<ImportJob>& job)
{
    // Files that cannot be read are settled here at once; the first readable one is redacted
    // off the GUI thread and the batch goes on from its continuation.
    while (job->next < job->paths.size()) {
        const QString path = job->paths.at(job->next++);
        const QString name = QFileInfo(path).fileName();
        const std::optional<QByteArray> bytes = readWholeFile(path);
        std::optional<QImage> image = bytes ? Redactor::decodeImage(*bytes) : std::nullopt;
        if (!image) {
            job->result.unreadable.append(name);
            continue;
        }
        // The scanner is read per file: a rule changed during the batch applies to later files.
        Redactor::redactAsync(*image, m_scanner, job->style, m_recognizer)
            .then(
                this, [this, job, path, name, image = *image](const std::optional<RedactionResult>& result) {
                    if (!result) {
                        job->result.unreadable.append(name);
                    } else {
                        const QByteArray cleanPng =
                            result->redactedImage ? Redactor::pngData(*result->redactedImage) : QByteArray();
                        const QByteArray originalPng =
                            cleanPng.isEmpty() ? QByteArray() : Redactor::pngData(image);
                        if (cleanPng.isEmpty() || originalPng.isEmpty()) {
                            job->result.nothingFound.append(name);
                        } else {
                            const JournalEntry entry =
                                makeEntry(CaptureSource::imported, name, path, *result, job->style);
                            writeEntryFiles(entry.id, originalPng, cleanPng);
                            insertEntry(entry);
                            job->result.entries.append(entry);
                        }
                    }
                    importNext(job);
                });
        return;
    }
    finishImport(job);
}

void ShieldEngine::finishImport(const std::shared_ptr<ImportJob>& job)
{
    changeActiveScans(-1);
    job->promise.addResult(job->result);
    job->promise.finish();
}

QFuture<std::optional<TestShotResult>> ShieldEngine::runTestShot(const QImage& image)
{
    const RedactionStyle style = m_preferences->redactionStyle();
    return Redactor::redactAsync(image, m_scanner, style, m_recognizer)
        .then(this,
              [this, image,
               style](const std::optional<RedactionResult>& result) -> std::optional<TestShotResult> {
                  if (!result)
                      return std::nullopt;
                  TestShotResult answer{std::nullopt, *result};
                  if (!result->redactedImage)
                      return answer;
                  const QByteArray cleanPng = Redactor::pngData(*result->redactedImage);
                  const QByteArray originalPng = cleanPng.isEmpty() ? QByteArray() : Redactor::pngData(image);
                  if (cleanPng.isEmpty() || originalPng.isEmpty())
                      return answer;
                  JournalEntry entry =
                      makeEntry(CaptureSource::demo, QCoreApplication::translate("ShieldEngine", "Test shot"),
                                std::nullopt, *result, style);
                  writeEntryFiles(entry.id, originalPng, cleanPng);
                  insertEntry(entry);
                  setLatestEntryID(entry.id);
                  answer.entry = std::move(entry);
                  return answer;
              });
}

// MARK: System state and clipboard

void ShieldEngine::refreshSystemState()
{
    setShowsFloatingThumbnailValue(m_screenshotService->showsFloatingThumbnail());
    setLaunchesAtLoginValue(m_loginItem->isEnabled());
    const QUrl folder = m_screenshotService->screenshotFolder();
    if (folder != m_screenshotFolder) {
        setScreenshotFolderValue(folder);
        applyPreferences();
    }
}

QFuture<void> ShieldEngine::setShowsFloatingThumbnail(bool show)
{
    setShowsFloatingThumbnailValue(show);
    return m_screenshotService->setShowsFloatingThumbnail(show).then(
        this, [this] { setShowsFloatingThumbnailValue(m_screenshotService->showsFloatingThumbnail()); });
}

void ShieldEngine::setLaunchesAtLogin(bool enable)
{
    const bool done = enable ? m_loginItem->registerItem() : m_loginItem->unregisterItem();
    if (!done)
        Q_EMIT beepRequested();
    setLaunchesAtLoginValue(m_loginItem->isEnabled());
}

void ShieldEngine::copyText(const QString& text)
{
    if (m_clipboardGuard)
        m_clipboardGuard->writeText(text);
}

void ShieldEngine::trustClipboard(double seconds)
{
    if (m_clipboardGuard)
        m_clipboardGuard->trustFor(seconds);
}

// MARK: Notification actions

void ShieldEngine::handleNotificationAction(const Notifier::Action& action)
{
    switch (action.kind) {
    case Notifier::Action::Kind::review:
        openJournal(action.entryID);
        break;
    case Notifier::Action::Kind::restore:
        // Restoring an original re-renders the entry; it comes with the journal edits.
        break;
    }
}
