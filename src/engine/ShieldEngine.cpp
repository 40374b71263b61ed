#include "engine/ShieldEngine.h"

#include "core/Graphemes.h"
#include "detection/ImageCodec.h"
#include "detection/Redactor.h"
#include "detection/rules/Regex.h"
#include "detection/rules/RuleBuilder.h"
#include "engine/ClipboardGuard.h"
#include "engine/FolderWatcher.h"
#include "engine/JournalEditCommand.h"
#include "engine/Updater.h"
#include "platform/Clipboard.h"
#include "platform/DesktopScreenshotService.h"
#include "platform/FileEventSource.h"
#include "platform/FileManager.h"
#include "platform/LoginItem.h"
#include "platform/NotificationServer.h"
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
#include <QUndoStack>
#include <QtConcurrent/QtConcurrentRun>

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

bool isPngData(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

QSet<QUuid> shownFindings(const JournalEntry& entry)
{
    return entry.disabledFindingIDs.value_or(QSet<QUuid>());
}

// Whether a custom rule of this kind can be made from the text: the pattern builder gives a pattern
// with more than spaces and tabs in it, and that pattern compiles.
bool isUsablePattern(CustomRuleKind kind, const QString& value)
{
    const std::optional<QString> pattern = RuleBuilder::regexPattern(kind, value, QString(), 8);
    if (!pattern)
        return false;
    const bool blank = std::all_of(pattern->cbegin(), pattern->cend(),
                                   [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
    return !blank && Regex::isValid(*pattern);
}

CustomRule ruleFromText(RuleAction action, CustomRuleKind kind, const QString& value)
{
    CustomRule rule;
    rule.id = QUuid::createUuid();
    rule.action = action;
    rule.kind = kind;
    rule.value = value;
    rule.isEnabled = true;
    return rule;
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
      m_clipboard(dependencies.clipboard ? std::move(dependencies.clipboard) : Clipboard::general()),
      m_screenshotService(dependencies.screenshotService ? std::move(dependencies.screenshotService)
                                                         : std::make_shared<DesktopScreenshotService>()),
      m_loginItem(dependencies.loginItem ? std::move(dependencies.loginItem)
                                         : std::make_shared<XdgAutostartLoginItem>()),
      m_fileManager(dependencies.fileManager ? std::move(dependencies.fileManager) : FileManager::session()),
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
        m_clipboard, m_clock);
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

// Preferences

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

// Derived values and requests

bool ShieldEngine::hasFloatingThumbnail() const
{
    return m_screenshotService->hasFloatingThumbnail();
}

bool ShieldEngine::canWatchClipboard() const
{
    return m_clipboardGuard ? m_clipboardGuard->canWatch() : m_clipboard->canWatch();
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

// Capture road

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
        changeCount = m_clipboardGuard->clipboard().changeCount();
    QTimer::singleShot(0, this, [this, data, changeCount] { processClipboardImage(data, changeCount); });
}

void ShieldEngine::processFile(const QString& path)
{
    // A screenshot can be tens of megabytes: it is read and decoded on the redaction pool, not on
    // the GUI thread. The scan counts as active from here on.
    changeActiveScans(+1);
    QtConcurrent::run(&Redactor::pool(), [path]() -> std::optional<Capture> {
        std::optional<QByteArray> bytes = readWholeFile(path);
        if (!bytes)
            return std::nullopt;
        std::optional<QImage> image = ImageCodec::decode(*bytes);
        if (!image)
            return std::nullopt;
        Capture capture;
        capture.image = std::move(*image);
        capture.originalData = std::move(*bytes);
        capture.source = CaptureSource::file;
        capture.displayName = QFileInfo(path).fileName();
        capture.filePath = path;
        return capture;
    }).then(this, [this](std::optional<Capture> capture) {
        if (capture)
            process(std::move(*capture));
        changeActiveScans(-1);
    });
}

void ShieldEngine::processClipboardImage(const QByteArray& data, std::optional<qint64> changeCount)
{
    std::optional<QImage> image = ImageCodec::decode(data);
    if (!image)
        return;
    QByteArray png = ImageCodec::encodePng(*image);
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
    const QByteArray cleanPng = ImageCodec::encodePng(*result->redactedImage);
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
    Clipboard& clipboard = m_clipboardGuard->clipboard();
    if (capture.clipboardChangeCount && clipboard.changeCount() == *capture.clipboardChangeCount)
        return true;
    // A clipboard manager may have taken the content over unchanged; that still counts as the
    // captured image.
    return clipboard.data(ClipboardGuard::pngType) == capture.clipboardData ||
           clipboard.data(ClipboardGuard::tiffType) == capture.clipboardData;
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
    const QString originalPath = m_journal->originalImagePath(id);
    Journal::writeProtected(originalData, originalPath);
    Journal::writeProtected(cleanPng, m_journal->cleanImagePath(id));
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

// Import and test shot

const QStringList& ShieldEngine::supportedImageTypes()
{
    return ImageCodec::supportedMimeTypes();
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
    if (job->next >= job->paths.size()) {
        finishImport(job);
        return;
    }
    const QString path = job->paths.at(job->next++);
    const QString name = QFileInfo(path).fileName();
    // Read, decoded and redacted off the GUI thread, one file at a time; the batch goes on from
    // the continuation. The scanner is read per file: a rule changed during the batch applies to
    // later files.
    QtConcurrent::run(&Redactor::pool(),
                      [path, scanner = m_scanner, style = job->style,
                       recognizer = m_recognizer]() -> std::optional<std::pair<QImage, RedactionResult>> {
                          const std::optional<QByteArray> bytes = readWholeFile(path);
                          std::optional<QImage> image = bytes ? ImageCodec::decode(*bytes) : std::nullopt;
                          if (!image || !recognizer)
                              return std::nullopt;
                          std::optional<RedactionResult> result =
                              Redactor::redact(*image, scanner, style, *recognizer);
                          if (!result)
                              return std::nullopt;
                          return std::pair{std::move(*image), std::move(*result)};
                      })
        .then(this, [this, job, path, name](const std::optional<std::pair<QImage, RedactionResult>>& done) {
            if (!done) {
                job->result.unreadable.append(name);
            } else {
                const auto& [image, result] = *done;
                const QByteArray cleanPng =
                    result.redactedImage ? ImageCodec::encodePng(*result.redactedImage) : QByteArray();
                const QByteArray originalPng =
                    cleanPng.isEmpty() ? QByteArray() : ImageCodec::encodePng(image);
                if (cleanPng.isEmpty() || originalPng.isEmpty()) {
                    job->result.nothingFound.append(name);
                } else {
                    const JournalEntry entry =
                        makeEntry(CaptureSource::imported, name, path, result, job->style);
                    writeEntryFiles(entry.id, originalPng, cleanPng);
                    insertEntry(entry);
                    job->result.entries.append(entry);
                }
            }
            importNext(job);
        });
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
                  const QByteArray cleanPng = ImageCodec::encodePng(*result->redactedImage);
                  const QByteArray originalPng =
                      cleanPng.isEmpty() ? QByteArray() : ImageCodec::encodePng(image);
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

// System state and clipboard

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

// Journal edits

QString ShieldEngine::restoreOriginalActionName()
{
    return QCoreApplication::translate("ShieldEngine", "Restore Original");
}

QString ShieldEngine::blackOutAllActionName()
{
    return QCoreApplication::translate("ShieldEngine", "Black Out All");
}

QString ShieldEngine::showFindingActionName(const QString& findingTitle)
{
    return QCoreApplication::translate("ShieldEngine", "Show %1").arg(findingTitle);
}

QString ShieldEngine::blackOutFindingActionName(const QString& findingTitle)
{
    return QCoreApplication::translate("ShieldEngine", "Black Out %1").arg(findingTitle);
}

QString ShieldEngine::changeStyleActionName()
{
    return QCoreApplication::translate("ShieldEngine", "Change Style");
}

QString ShieldEngine::deleteActionName(qsizetype entryCount)
{
    if (entryCount == 1)
        return QCoreApplication::translate("ShieldEngine", "Delete Screenshot");
    return QCoreApplication::translate("ShieldEngine", "Delete %1 Screenshots").arg(entryCount);
}

JournalEntry ShieldEngine::storedCopy(const JournalEntry& entry) const
{
    return m_journal->entry(entry.id).value_or(entry);
}

void ShieldEngine::restoreOriginal(const JournalEntry& entry, QUndoStack* undoStack, bool copyToClipboard)
{
    const JournalEntry stored = storedCopy(entry);
    // The findings of the stored entry, not of the caller's value: after a rescan a window may
    // still hold the old findings, and showing those would leave every new one covered.
    QSet<QUuid> target;
    for (const Finding& finding : stored.findings)
        target.insert(finding.id);
    const QSet<QUuid> previous = shownFindings(stored);
    if (previous == target) {
        copyRestoredImage(stored, copyToClipboard);
        return;
    }
    rerenderThen(stored, target, [this, copyToClipboard](const JournalEntry& updated) {
        copyRestoredImage(updated, copyToClipboard);
    });
    pushFindingsStep(undoStack, restoreOriginalActionName(), {stored, previous});
}

void ShieldEngine::blackOutAll(const JournalEntry& entry, QUndoStack* undoStack, bool copyToClipboard)
{
    const JournalEntry stored = storedCopy(entry);
    const QSet<QUuid> previous = shownFindings(stored);
    if (previous.isEmpty()) {
        recopyCleanImage(stored, copyToClipboard);
        return;
    }
    rerenderThen(stored, {}, [this, copyToClipboard](const JournalEntry& updated) {
        recopyCleanImage(updated, copyToClipboard);
    });
    pushFindingsStep(undoStack, blackOutAllActionName(), {stored, previous});
}

void ShieldEngine::setFindingDisabled(const Finding& finding, bool disabled, const JournalEntry& entry,
                                      QUndoStack* undoStack)
{
    QSet<QUuid> target = shownFindings(storedCopy(entry));
    if (disabled)
        target.insert(finding.id);
    else
        target.remove(finding.id);
    const QString actionName =
        disabled ? showFindingActionName(finding.title) : blackOutFindingActionName(finding.title);
    setDisabledFindings(entry, target, undoStack, actionName);
}

void ShieldEngine::setDisabledFindings(const JournalEntry& entry, const QSet<QUuid>& disabled,
                                       QUndoStack* undoStack, const QString& actionName)
{
    if (const std::optional<FindingsChange> change = changeDisabledFindings(entry, disabled))
        pushFindingsStep(undoStack, actionName, *change);
}

std::optional<ShieldEngine::FindingsChange> ShieldEngine::changeDisabledFindings(const JournalEntry& entry,
                                                                                 const QSet<QUuid>& disabled)
{
    const JournalEntry stored = storedCopy(entry);
    const QSet<QUuid> previous = shownFindings(stored);
    if (previous == disabled)
        return std::nullopt;
    // An undone restore or black-out never touches the clipboard.
    rerender(stored, disabled);
    return FindingsChange{stored, previous};
}

void ShieldEngine::pushFindingsStep(QUndoStack* undoStack, const QString& actionName,
                                    const FindingsChange& change)
{
    if (!undoStack)
        return;
    // The step goes back to the shown findings it keeps and then keeps the ones it replaced, so
    // that undo and redo are the same handler.
    auto state = std::make_shared<FindingsChange>(change);
    const QPointer<ShieldEngine> self(this);
    const auto flip = [self, state, actionName]() -> std::optional<QString> {
        if (!self)
            return std::nullopt;
        const std::optional<FindingsChange> change =
            self->changeDisabledFindings(state->stored, state->previous);
        if (!change)
            return std::nullopt;
        *state = *change;
        return actionName;
    };
    undoStack->push(new JournalEditCommand(actionName, flip, flip));
}

void ShieldEngine::deleteEntries(const QSet<QUuid>& ids, QUndoStack* undoStack)
{
    const QList<JournalEntry> removed = m_journal->deleteEntries(ids);
    if (!removed.isEmpty())
        pushDeletionStep(undoStack, removed, /*deleted=*/true);
}

void ShieldEngine::restoreDeletedEntries(const QList<JournalEntry>& entries, QUndoStack* undoStack)
{
    m_journal->restore(entries);
    pushDeletionStep(undoStack, entries, /*deleted=*/false);
}

void ShieldEngine::pushDeletionStep(QUndoStack* undoStack, const QList<JournalEntry>& entries, bool deleted)
{
    if (!undoStack)
        return;
    auto state = std::make_shared<QList<JournalEntry>>(entries);
    const QPointer<ShieldEngine> self(this);
    const auto restore = [self, state]() -> std::optional<QString> {
        if (!self)
            return std::nullopt;
        self->m_journal->restore(*state);
        return deleteActionName(state->size());
    };
    const auto remove = [self, state]() -> std::optional<QString> {
        if (!self)
            return std::nullopt;
        QSet<QUuid> ids;
        for (const JournalEntry& entry : std::as_const(*state))
            ids.insert(entry.id);
        const QList<JournalEntry> removed = self->m_journal->deleteEntries(ids);
        if (removed.isEmpty())
            return std::nullopt;
        *state = removed;
        return deleteActionName(removed.size());
    };
    const QString actionName = deleteActionName(entries.size());
    if (deleted)
        undoStack->push(new JournalEditCommand(actionName, restore, remove));
    else
        undoStack->push(new JournalEditCommand(actionName, remove, restore));
}

// Copy steps of restore and black-out

void ShieldEngine::copyRestoredImage(const JournalEntry& entry, bool copyToClipboard)
{
    // A restore asked to copy always copies, whatever the entry's source and the copy setting.
    if (copyToClipboard)
        copyJournalImage(entry, /*isOriginal=*/true);
}

void ShieldEngine::recopyCleanImage(const JournalEntry& entry, bool copyToClipboard)
{
    // The same rule as after a catch.
    if (!copyToClipboard)
        return;
    if (entry.source != CaptureSource::clipboard && !m_preferences->copiesCleanImage())
        return;
    copyJournalImage(entry, /*isOriginal=*/false);
}

void ShieldEngine::copyJournalImage(const JournalEntry& entry, bool isOriginal)
{
    std::optional<QByteArray> bytes = readWholeFile(m_journal->cleanImagePath(entry.id));
    if (!bytes || !m_clipboardGuard)
        return;
    // With every finding shown, clean.png is a byte copy of the original, which for a screenshot
    // may be JPEG or HEIC; the clipboard offers it as PNG, so it must be PNG.
    if (!isPngData(*bytes)) {
        const std::optional<QImage> image = ImageCodec::decode(*bytes);
        if (!image)
            return;
        *bytes = ImageCodec::encodePng(*image);
        if (bytes->isEmpty())
            return;
    }
    m_clipboardGuard->writeImage(*bytes, isOriginal ? ClipboardGuard::ImageKind::original
                                                    : ClipboardGuard::ImageKind::clean);
}

// Re-rendering

QFuture<std::optional<JournalEntry>> ShieldEngine::rerender(const JournalEntry& entry,
                                                            const QSet<QUuid>& disabled)
{
    m_journal->setDisabledFindingIDs(disabled, entry.id);
    // A newer job takes the entry's place; the older one runs to its end and is dropped then.
    const quint64 generation = ++m_lastRenderGeneration;
    m_renderTasks.insert(entry.id, generation);

    // Read after the set was stored, so a style that applyStyle has just stored is the one drawn.
    const JournalEntry stored = storedCopy(entry);
    QList<RedactionMark> marks;
    for (const Finding& finding : stored.findings) {
        if (!disabled.contains(finding.id))
            marks.append(finding.mark());
    }
    const QUuid id = entry.id;
    return renderCleanImage(stored, marks, stored.effectiveStyle())
        .then(this,
              [this, id, generation](const std::optional<QByteArray>& png) -> std::optional<JournalEntry> {
                  const auto current = m_renderTasks.constFind(id);
                  if (current == m_renderTasks.cend() || *current != generation)
                      return std::nullopt;
                  m_renderTasks.erase(current);
                  if (!png)
                      return std::nullopt;
                  const std::optional<JournalEntry> updated = m_journal->storeCleanImage(*png, id);
                  if (!updated)
                      return std::nullopt;
                  writeCleanFile(*png, *updated);
                  return updated;
              });
}

void ShieldEngine::rerenderThen(const JournalEntry& entry, const QSet<QUuid>& disabled,
                                std::function<void(const JournalEntry&)> completion)
{
    rerender(entry, disabled)
        .then(this, [completion = std::move(completion)](const std::optional<JournalEntry>& updated) {
            if (updated && completion)
                completion(*updated);
        });
}

void ShieldEngine::refreshCleanImage(const JournalEntry& entry)
{
    const JournalEntry stored = storedCopy(entry);
    rerender(stored, shownFindings(stored));
}

QFuture<std::optional<QByteArray>> ShieldEngine::renderCleanImage(const JournalEntry& entry,
                                                                  const QList<RedactionMark>& marks,
                                                                  const RedactionStyle& style) const
{
    const QString path = m_journal->originalImagePath(entry.id);
    return QtConcurrent::run(&Redactor::pool(), [path, marks, style]() -> std::optional<QByteArray> {
        std::optional<QByteArray> bytes = readWholeFile(path);
        if (!bytes)
            return std::nullopt;
        // Nothing to cover: the original's own bytes, in whatever format it came.
        if (marks.isEmpty())
            return bytes;
        const std::optional<QImage> image = ImageCodec::decode(*bytes);
        if (!image)
            return std::nullopt;
        const std::optional<QImage> covered = Redactor::render(*image, marks, style);
        if (!covered)
            return std::nullopt;
        QByteArray png = ImageCodec::encodePng(*covered);
        if (png.isEmpty())
            return std::nullopt;
        return png;
    });
}

std::optional<QString> ShieldEngine::cleanFileTarget(const JournalEntry& entry) const
{
    if (entry.source != CaptureSource::file || !entry.filePath || !QDir::isAbsolutePath(*entry.filePath))
        return std::nullopt;
    // The paths come from index.json and the write replaces whatever they name, so only the two
    // files a catch can have written qualify: the screenshot under its own name, or the clean copy
    // named after it in the same folder.
    QString target;
    if (entry.cleanCopyPath) {
        if (*entry.cleanCopyPath != cleanCopyPath(*entry.filePath))
            return std::nullopt;
        target = *entry.cleanCopyPath;
    } else if (m_preferences->fileHandling() == FileHandling::replace) {
        if (QFileInfo(*entry.filePath).fileName() != entry.displayName)
            return std::nullopt;
        target = *entry.filePath;
    } else {
        return std::nullopt;
    }
    // A file the user deleted or moved away is not made again, and a link is not written through.
    const QFileInfo info(target);
    if (info.isSymbolicLink() || !info.isFile())
        return std::nullopt;
    return target;
}

void ShieldEngine::writeCleanFile(const QByteArray& data, const JournalEntry& entry)
{
    // A failed write leaves the screenshot as it was; the Journal holds the new clean image anyway.
    if (const std::optional<QString> target = cleanFileTarget(entry))
        writeWatchedFile(*target, data);
}

// Styles

void ShieldEngine::applyStyle(const RedactionStyle& style, const QList<JournalEntry>& entries,
                              QUndoStack* undoStack)
{
    if (const std::optional<QList<EntryStyle>> previous = changeStyles(style, entries))
        pushStyleStep(undoStack, style, *previous, {}, /*undoApplies=*/false);
}

void ShieldEngine::restoreStyles(const QList<EntryStyle>& previous, const RedactionStyle& style,
                                 QUndoStack* undoStack)
{
    const QList<JournalEntry> restored = revertStyles(previous);
    // Called directly, the step undoes this restore by applying the style again.
    pushStyleStep(undoStack, style, {}, restored, /*undoApplies=*/true);
}

void ShieldEngine::pushStyleStep(QUndoStack* undoStack, const RedactionStyle& style,
                                 const QList<EntryStyle>& previous, const QList<JournalEntry>& entries,
                                 bool undoApplies)
{
    if (!undoStack)
        return;
    auto state = std::make_shared<QList<EntryStyle>>(previous);
    auto stepEntries = std::make_shared<QList<JournalEntry>>(entries);
    const QPointer<ShieldEngine> self(this);
    // Reverting always leaves the other half of the step behind, even when it found nothing to
    // change; applying that changes nothing leaves nothing behind.
    const auto revert = [self, state, stepEntries]() -> std::optional<QString> {
        if (!self)
            return std::nullopt;
        *stepEntries = self->revertStyles(*state);
        return changeStyleActionName();
    };
    const auto apply = [self, style, state, stepEntries]() -> std::optional<QString> {
        if (!self)
            return std::nullopt;
        const std::optional<QList<EntryStyle>> before = self->changeStyles(style, *stepEntries);
        if (!before)
            return std::nullopt;
        *state = *before;
        return changeStyleActionName();
    };
    if (undoApplies)
        undoStack->push(new JournalEditCommand(changeStyleActionName(), apply, revert));
    else
        undoStack->push(new JournalEditCommand(changeStyleActionName(), revert, apply));
}

std::optional<QList<ShieldEngine::EntryStyle>> ShieldEngine::changeStyles(const RedactionStyle& style,
                                                                          const QList<JournalEntry>& entries)
{
    QList<JournalEntry> stored;
    for (const JournalEntry& entry : entries) {
        if (std::optional<JournalEntry> current = m_journal->entry(entry.id))
            stored.append(std::move(*current));
    }
    QList<EntryStyle> previous;
    QList<JournalEntry> changed;
    for (const JournalEntry& entry : std::as_const(stored)) {
        previous.append({entry.id, entry.effectiveStyle()});
        if (!(entry.effectiveStyle() == style))
            changed.append(entry);
    }
    if (changed.isEmpty())
        return std::nullopt;
    for (const JournalEntry& entry : std::as_const(changed)) {
        m_journal->setStyle(style, entry.id);
        refreshCleanImage(entry);
    }
    return previous;
}

QList<JournalEntry> ShieldEngine::revertStyles(const QList<EntryStyle>& previous)
{
    QList<JournalEntry> restored;
    for (const EntryStyle& pair : previous) {
        const std::optional<JournalEntry> entry = m_journal->entry(pair.entryID);
        if (!entry)
            continue;
        if (!(entry->effectiveStyle() == pair.style)) {
            // Stored as the entry's own, also where the entry had none: the default style's values.
            m_journal->setStyle(pair.style, pair.entryID);
            refreshCleanImage(*entry);
        }
        restored.append(*entry);
    }
    return restored;
}

// Rules from text, rescan, reconcile, reveal

bool ShieldEngine::addBlackOutRule(const QString& text)
{
    const QString value = text.trimmed();
    if (Graphemes::count(value) < 3)
        return false;
    // An example that gives no usable pattern falls back to the exact text, tested the same way.
    const CustomRuleKind kind =
        isUsablePattern(CustomRuleKind::example, value) ? CustomRuleKind::example : CustomRuleKind::exactText;
    if (!isUsablePattern(kind, value))
        return false;
    const QList<CustomRule>& rules = m_preferences->customRules();
    const bool exists = std::any_of(rules.cbegin(), rules.cend(), [&](const CustomRule& rule) {
        return rule.action == RuleAction::blackOut && rule.kind == kind && rule.value == value;
    });
    if (exists)
        return false;
    m_preferences->editCustomRules(
        [&](QList<CustomRule>& list) { list.append(ruleFromText(RuleAction::blackOut, kind, value)); });
    return true;
}

bool ShieldEngine::addAllowRule(const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return false;
    const QList<CustomRule>& rules = m_preferences->customRules();
    const bool exists = std::any_of(rules.cbegin(), rules.cend(), [&](const CustomRule& rule) {
        return rule.action == RuleAction::allow && rule.kind == CustomRuleKind::exactText &&
               rule.value == value;
    });
    if (exists)
        return false;
    m_preferences->editCustomRules([&](QList<CustomRule>& list) {
        list.append(ruleFromText(RuleAction::allow, CustomRuleKind::exactText, value));
    });
    return true;
}

QFuture<std::optional<JournalEntry>> ShieldEngine::rescan(const JournalEntry& entry)
{
    const JournalEntry stored = storedCopy(entry);
    const QUuid id = stored.id;
    std::optional<QByteArray> original = readWholeFile(m_journal->originalImagePath(id));
    std::optional<QImage> image = original ? ImageCodec::decode(*original) : std::nullopt;
    if (!image)
        return QtFuture::makeReadyFuture(std::optional<JournalEntry>());
    // A scanner of its own: the engine's follows a new rule only on a later turn.
    return Redactor::redactAsync(std::move(*image), m_preferences->makeScanner(), stored.effectiveStyle(),
                                 m_recognizer)
        .then(this,
              [this, id, original = std::move(*original)](
                  const std::optional<RedactionResult>& result) -> std::optional<JournalEntry> {
                  if (!result)
                      return std::nullopt;
                  QByteArray clean =
                      result->redactedImage ? ImageCodec::encodePng(*result->redactedImage) : QByteArray();
                  if (clean.isEmpty())
                      clean = original;
                  // A render still running was made from the findings replaced here; its image must not
                  // land on top of this one.
                  m_renderTasks.remove(id);
                  const std::optional<JournalEntry> updated =
                      m_journal->updateFindings(result->findings, clean, id);
                  if (!updated)
                      return std::nullopt;
                  writeCleanFile(clean, *updated);
                  return updated;
              });
}

qsizetype ShieldEngine::reconcileJournal()
{
    const Journal::ReconcileResult result = m_journal->reconcile();
    for (const JournalEntry& entry : result.needsCleanImage)
        refreshCleanImage(entry);
    return result.removedCount;
}

void ShieldEngine::revealInFileManager(const JournalEntry& entry)
{
    if (entry.filePath && QFileInfo::exists(*entry.filePath))
        m_fileManager->showItem(*entry.filePath);
    else
        m_fileManager->showItem(m_journal->cleanImagePath(entry.id));
}

// Notification actions

void ShieldEngine::handleNotificationAction(const Notifier::Action& action)
{
    switch (action.kind) {
    case Notifier::Action::Kind::review:
        openJournal(action.entryID);
        break;
    case Notifier::Action::Kind::restore:
        // The entry may have been deleted since the notification was posted.
        if (const std::optional<JournalEntry> entry = m_journal->entry(action.entryID))
            restoreOriginal(*entry, nullptr, /*copyToClipboard=*/true);
        break;
    }
}
