#include "engine/ShieldEngine.h"

#include "core/Continuation.h"
#include "detection/ImageCodec.h"
#include "detection/Redactor.h"
#include "engine/CaptureRoad.h"
#include "engine/ClipboardGuard.h"
#include "engine/EngineCore.h"
#include "engine/EngineDependencies.h"
#include "engine/EngineFiles.h"
#include "engine/FolderWatcher.h"
#include "engine/JournalEdits.h"
#include "engine/Notifier.h"
#include "engine/RenderJobs.h"
#include "engine/RulesFromText.h"
#include "engine/SystemState.h"
#include "engine/Updater.h"
#include "engine/WindowRequests.h"
#include "platform/DesktopScreenshotService.h"
#include "platform/XdgAutostartLoginItem.h"
#include "stores/AppLanguage.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "stores/Stats.h"

#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {

constexpr int maintenanceIntervalMs = 900 * 1000;

// What the recognizer must read beyond Latin: the scripts of the enabled custom rules and of the
// interface language (the one chosen, or the desktop's), so that the Journal's text of a screenshot
// in that language can be selected and made into a rule.
RecognitionLanguages recognitionLanguages(const Preferences& preferences)
{
    QStringList texts;
    for (const CustomRule& rule : preferences.customRules())
        if (rule.isEnabled)
            texts << rule.text();
    const AppLanguage language = currentAppLanguage(preferences.settings());
    const QStringList interface =
        language == AppLanguage::system ? QLocale::system().uiLanguages() : QStringList{rawValue(language)};
    return RecognitionLanguages::needed(texts, interface);
}

} // namespace

ShieldEngine::ShieldEngine(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      m_fileManager(dependencies.fileManager ? std::move(dependencies.fileManager) : FileManager::session()),
      m_makeFileEventSource(std::move(dependencies.fileEventSource)),
      m_downloadsFolder(dependencies.downloadsFolder.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
                            : dependencies.downloadsFolder),
      m_core(std::make_unique<EngineCore>(dependencies)),
      m_system(std::make_unique<SystemState>(
          *m_core,
          dependencies.screenshotService ? std::move(dependencies.screenshotService)
                                         : std::make_shared<DesktopScreenshotService>(),
          dependencies.loginItem ? std::move(dependencies.loginItem)
                                 : std::make_shared<XdgAutostartLoginItem>())),
      m_requests(std::make_unique<WindowRequests>()), m_captures(std::make_unique<CaptureRoad>(*m_core)),
      m_renders(std::make_unique<RenderJobs>(*m_core)),
      m_edits(std::make_unique<JournalEdits>(*m_core, *m_renders)), m_maintenanceTimer(new QTimer(this))
{
    m_core->notifier = std::make_unique<Notifier>(dependencies.notificationServer
                                                      ? std::move(dependencies.notificationServer)
                                                      : NotificationServer::session());

    m_maintenanceTimer->setInterval(maintenanceIntervalMs);
    // Pruning may come a couple of minutes late; a coarse timer lets the system batch wake-ups.
    m_maintenanceTimer->setTimerType(Qt::VeryCoarseTimer);
    connect(m_maintenanceTimer, &QTimer::timeout, this, &ShieldEngine::runMaintenance);

    // The parts' observable values are the engine's.
    connect(m_captures.get(), &CaptureRoad::activeScansChanged, this, &ShieldEngine::activeScansChanged);
    connect(m_captures.get(), &CaptureRoad::latestEntryIDChanged, this, &ShieldEngine::latestEntryIDChanged);
    connect(m_captures.get(), &CaptureRoad::latestEntryIDChanged, this, &ShieldEngine::latestEntryChanged);
    connect(m_captures.get(), &CaptureRoad::catchCountChanged, this, &ShieldEngine::catchCountChanged);
    connect(m_system.get(), &SystemState::showsFloatingThumbnailChanged, this,
            &ShieldEngine::showsFloatingThumbnailChanged);
    connect(m_system.get(), &SystemState::screenshotFolderChanged, this,
            &ShieldEngine::screenshotFolderChanged);
    connect(m_system.get(), &SystemState::launchesAtLoginChanged, this,
            &ShieldEngine::launchesAtLoginChanged);
    connect(m_system.get(), &SystemState::protectionLevelChanged, this,
            &ShieldEngine::protectionLevelChanged);
    connect(m_system.get(), &SystemState::beepRequested, this, &ShieldEngine::beepRequested);
    connect(m_requests.get(), &WindowRequests::windowRequestChanged, this,
            &ShieldEngine::windowRequestChanged);
    connect(m_requests.get(), &WindowRequests::journalSelectionChanged, this,
            &ShieldEngine::journalSelectionChanged);
    connect(m_requests.get(), &WindowRequests::settingsPaneChanged, this, &ShieldEngine::settingsPaneChanged);
    connect(m_requests.get(), &WindowRequests::detectorToRevealChanged, this,
            &ShieldEngine::detectorToRevealChanged);
    connect(m_core->journal.get(), &Journal::entriesChanged, this, &ShieldEngine::latestEntryChanged);
    // The Journal reads its index in the background while the engine already guards; what it
    // could not read it keeps aside, and the user hears of it once.
    connect(m_core->journal.get(), &Journal::entriesKeptAside, m_core->notifier.get(),
            &Notifier::notifyEntriesKeptAside);
    connect(m_core->journal.get(), &Journal::originalsDamaged, m_core->notifier.get(),
            &Notifier::notifyOriginalsDamaged);
}

ShieldEngine::ShieldEngine(QObject* parent) : ShieldEngine(Dependencies{}, parent) {}

ShieldEngine::~ShieldEngine()
{
    // The capture sources go first: nothing they report may reach a half-destroyed engine.
    m_core->folderWatcher.reset();
    m_core->clipboardGuard.reset();
}

void ShieldEngine::start()
{
    if (m_started)
        return;
    m_started = true;

    QTimer::singleShot(0, this, [this] { m_core->preferences->applyAppearance(); });

    const QPointer<ShieldEngine> self(this);
    m_core->folderWatcher = std::make_unique<FolderWatcher>(
        [self](const QUrl& file, bool complete) {
            if (self)
                self->handleNewFile(file, complete);
        },
        m_makeFileEventSource ? m_makeFileEventSource() : nullptr, &m_core->clock);
    connect(m_core->folderWatcher.get(), &FolderWatcher::watchedFoldersChanged, this,
            &ShieldEngine::isScreenshotFolderWatchedChanged);
    m_core->clipboardGuard = std::make_unique<ClipboardGuard>(
        [self](const QByteArray& data) {
            if (self)
                self->handleClipboardImage(data);
        },
        m_core->clipboard, m_core->clock);
    m_core->notifier->configure();
    m_core->notifier->setOnAction([self](const Notifier::Action& action) {
        if (!self)
            return;
        switch (action.kind) {
        case Notifier::Action::Kind::review:
            self->openJournal(action.entryID);
            break;
        case Notifier::Action::Kind::restore:
            // The entry may have been deleted since the notification was posted.
            if (const std::optional<JournalEntry> entry = self->m_core->journal->entry(action.entryID))
                self->restoreOriginal(*entry, nullptr, /*copyToClipboard=*/true);
            break;
        }
    });

    applyPreferences();
    observePreferences();
    // The guard can tell whether this session's clipboard is watchable now that it exists.
    Q_EMIT protectionLevelChanged();

    m_maintenanceTimer->start();
    runMaintenance();
    m_core->updater->checkIfDue();
    // Screenshots that were accepted but not finished when the process last ended. Also while
    // paused: they came while protection was on.
    m_captures->resumeArrivals();
}

// Stores and services

Preferences& ShieldEngine::preferences() const
{
    return *m_core->preferences;
}

const Journal& ShieldEngine::journal() const
{
    return *m_core->journal;
}

Updater& ShieldEngine::updater() const
{
    return *m_core->updater;
}

const Stats& ShieldEngine::stats() const
{
    return *m_core->stats;
}

Notifier& ShieldEngine::notifier() const
{
    return *m_core->notifier;
}

FolderWatcher* ShieldEngine::folderWatcher() const
{
    return m_core->folderWatcher.get();
}

ClipboardGuard* ShieldEngine::clipboardGuard() const
{
    return m_core->clipboardGuard.get();
}

const SecretScanner& ShieldEngine::scanner() const
{
    return m_core->scanner;
}

const std::shared_ptr<TextRecognizer>& ShieldEngine::recognizer() const
{
    return m_core->recognizer;
}

const Clock& ShieldEngine::clock() const
{
    return m_core->clock;
}

// Preferences

void ShieldEngine::applyPreferences()
{
    m_core->scanner = m_core->preferences->makeScanner();
    // Only records the languages: engines for new ones start on the recognition threads when an
    // image first needs them, and images being read finish with the languages they began with.
    m_core->recognizer->setLanguages(recognitionLanguages(*m_core->preferences));
    FolderWatcher* watcher = m_core->folderWatcher.get();
    ClipboardGuard* guard = m_core->clipboardGuard.get();
    if (m_core->preferences->isPaused()) {
        if (watcher)
            watcher->stop();
        if (guard)
            guard->stop();
        return;
    }
    if (watcher)
        watcher->watch(foldersToWatch());
    if (guard) {
        if (m_core->preferences->guardsClipboard())
            guard->start();
        else
            guard->stop();
    }
}

QList<QUrl> ShieldEngine::foldersToWatch() const
{
    const Preferences& preferences = *m_core->preferences;
    const QUrl screenshotFolder = m_system->screenshotFolder();
    QStringList paths;
    if (preferences.guardsScreenshotFolder() && screenshotFolder.isLocalFile())
        paths.append(screenshotFolder.toLocalFile());
    if (preferences.guardsDownloads() && !m_downloadsFolder.isEmpty())
        paths.append(m_downloadsFolder);
    paths.append(preferences.extraFolders());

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
        connect(m_core->preferences.get(), changed, this, &ShieldEngine::preferencesDidChange);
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
    m_core->journal->prune(seconds(m_core->preferences->retention()));
}

// Observable state and derived values

int ShieldEngine::activeScans() const
{
    return m_captures->activeScans();
}

std::optional<QUuid> ShieldEngine::latestEntryID() const
{
    return m_captures->latestEntryID();
}

int ShieldEngine::catchCount() const
{
    return m_captures->catchCount();
}

bool ShieldEngine::showsFloatingThumbnail() const
{
    return m_system->showsFloatingThumbnail();
}

bool ShieldEngine::hasFloatingThumbnail() const
{
    return m_system->hasFloatingThumbnail();
}

QUrl ShieldEngine::screenshotFolder() const
{
    return m_system->screenshotFolder();
}

bool ShieldEngine::screenshotFolderExists() const
{
    const QUrl folder = screenshotFolder();
    return folder.isLocalFile() && QFileInfo(folder.toLocalFile()).isDir();
}

bool ShieldEngine::isScreenshotFolderWatched() const
{
    const QUrl folder = screenshotFolder();
    if (!m_core->folderWatcher || !folder.isLocalFile())
        return false;
    return m_core->folderWatcher->watchedFolders().contains(
        FolderWatcher::standardizedPath(folder.toLocalFile()));
}

QString ShieldEngine::downloadsFolder() const
{
    return m_downloadsFolder;
}

bool ShieldEngine::launchesAtLogin() const
{
    return m_system->launchesAtLogin();
}

ProtectionLevel ShieldEngine::protectionLevel() const
{
    return m_system->protectionLevel();
}

int ShieldEngine::openCapturePathCount() const
{
    return m_system->openCapturePathCount();
}

bool ShieldEngine::canWatchClipboard() const
{
    return m_system->canWatchClipboard();
}

std::optional<JournalEntry> ShieldEngine::latestEntry() const
{
    const QList<JournalEntry>& entries = m_core->journal->entries();
    if (const std::optional<QUuid> id = latestEntryID()) {
        for (const JournalEntry& entry : entries) {
            if (entry.id == *id)
                return entry;
        }
    }
    if (entries.isEmpty())
        return std::nullopt;
    return entries.first();
}

// Window requests

std::optional<WindowRequest> ShieldEngine::windowRequest() const
{
    return m_requests->windowRequest();
}

void ShieldEngine::setWindowRequest(const std::optional<WindowRequest>& request)
{
    m_requests->setWindowRequest(request);
}

std::optional<QUuid> ShieldEngine::journalSelection() const
{
    return m_requests->journalSelection();
}

void ShieldEngine::setJournalSelection(const std::optional<QUuid>& id)
{
    m_requests->setJournalSelection(id);
}

std::optional<SettingsPane> ShieldEngine::settingsPane() const
{
    return m_requests->settingsPane();
}

void ShieldEngine::setSettingsPane(const std::optional<SettingsPane>& pane)
{
    m_requests->setSettingsPane(pane);
}

std::optional<QString> ShieldEngine::detectorToReveal() const
{
    return m_requests->detectorToReveal();
}

void ShieldEngine::setDetectorToReveal(const std::optional<QString>& detectorID)
{
    m_requests->setDetectorToReveal(detectorID);
}

void ShieldEngine::openJournal(const std::optional<QUuid>& entryID)
{
    m_requests->openJournal(entryID);
}

// Capture road, import and test shot

void ShieldEngine::handleNewFile(const QUrl& file, bool complete)
{
    m_captures->handleNewFile(file, complete);
}

void ShieldEngine::handleClipboardImage(const QByteArray& data)
{
    m_captures->handleClipboardImage(data);
}

QFuture<ImportResult> ShieldEngine::importImages(const QStringList& paths)
{
    return m_captures->importImages(paths);
}

const QStringList& ShieldEngine::supportedImageTypes()
{
    return ImageCodec::supportedMimeTypes();
}

QFuture<std::optional<TestShotResult>> ShieldEngine::runTestShot(const QImage& image)
{
    return m_captures->runTestShot(image);
}

// System state and clipboard

void ShieldEngine::refreshSystemState()
{
    // A moved screenshot folder is watched instead of the old one.
    if (m_system->refresh())
        applyPreferences();
}

QFuture<void> ShieldEngine::setShowsFloatingThumbnail(bool show)
{
    return m_system->setShowsFloatingThumbnail(show);
}

void ShieldEngine::setLaunchesAtLogin(bool enable)
{
    m_system->setLaunchesAtLogin(enable);
}

void ShieldEngine::copyText(const QString& text)
{
    if (ClipboardGuard* guard = m_core->clipboardGuard.get())
        guard->writeText(text);
}

void ShieldEngine::copyEntryImage(const JournalEntry& entry, bool original)
{
    if (!m_core->clipboardGuard)
        return;
    const QString path =
        original ? m_core->journal->originalImagePath(entry.id) : m_core->journal->cleanImagePath(entry.id);
    const quint64 generation = ++m_copyGeneration;
    Continuation::then(this, QtConcurrent::run(&Redactor::pool(), &EngineFiles::pngForClipboard, path),
                       [this, original, generation](const std::optional<QByteArray>& png) {
                           if (generation != m_copyGeneration)
                               return;
                           if (png && m_core->clipboardGuard)
                               m_core->clipboardGuard->writeImage(
                                   *png, original ? ClipboardGuard::ImageKind::original
                                                  : ClipboardGuard::ImageKind::clean);
                       });
}

void ShieldEngine::trustClipboard(double seconds)
{
    if (ClipboardGuard* guard = m_core->clipboardGuard.get())
        guard->trustFor(seconds);
}

// Journal edits

void ShieldEngine::restoreOriginal(const JournalEntry& entry, QUndoStack* undoStack, bool copyToClipboard)
{
    m_edits->restoreOriginal(entry, undoStack, copyToClipboard);
}

void ShieldEngine::blackOutAll(const JournalEntry& entry, QUndoStack* undoStack, bool copyToClipboard)
{
    m_edits->blackOutAll(entry, undoStack, copyToClipboard);
}

void ShieldEngine::setFindingDisabled(const Finding& finding, bool disabled, const JournalEntry& entry,
                                      QUndoStack* undoStack)
{
    m_edits->setFindingDisabled(finding, disabled, entry, undoStack);
}

void ShieldEngine::setDisabledFindings(const JournalEntry& entry, const QSet<QUuid>& disabled,
                                       QUndoStack* undoStack, const QString& actionName)
{
    m_edits->setDisabledFindings(entry, disabled, undoStack, actionName);
}

void ShieldEngine::deleteEntries(const QSet<QUuid>& ids, QUndoStack* undoStack)
{
    m_edits->deleteEntries(ids, undoStack);
}

void ShieldEngine::restoreDeletedEntries(const QList<JournalEntry>& entries, QUndoStack* undoStack)
{
    m_edits->restoreDeletedEntries(entries, undoStack);
}

QFuture<void> ShieldEngine::removeAllEntries()
{
    return m_edits->removeAllEntries();
}

void ShieldEngine::applyStyle(const RedactionStyle& style, const QList<JournalEntry>& entries,
                              QUndoStack* undoStack)
{
    m_edits->applyStyle(style, entries, undoStack);
}

void ShieldEngine::restoreStyles(const QList<EntryStyle>& previous, const RedactionStyle& style,
                                 QUndoStack* undoStack)
{
    m_edits->restoreStyles(previous, style, undoStack);
}

QString ShieldEngine::restoreOriginalActionName()
{
    return JournalEdits::restoreOriginalActionName();
}

QString ShieldEngine::blackOutAllActionName()
{
    return JournalEdits::blackOutAllActionName();
}

QString ShieldEngine::showFindingActionName(const QString& findingTitle)
{
    return JournalEdits::showFindingActionName(findingTitle);
}

QString ShieldEngine::blackOutFindingActionName(const QString& findingTitle)
{
    return JournalEdits::blackOutFindingActionName(findingTitle);
}

QString ShieldEngine::changeStyleActionName()
{
    return JournalEdits::changeStyleActionName();
}

QString ShieldEngine::deleteActionName(qsizetype entryCount)
{
    return JournalEdits::deleteActionName(entryCount);
}

// Re-rendering

QFuture<std::optional<JournalEntry>> ShieldEngine::rerender(const JournalEntry& entry,
                                                            const QSet<QUuid>& disabled)
{
    return m_renders->rerender(entry, disabled);
}

void ShieldEngine::rerenderThen(const JournalEntry& entry, const QSet<QUuid>& disabled,
                                std::function<void(const JournalEntry&)> completion)
{
    m_renders->rerenderThen(entry, disabled, std::move(completion));
}

void ShieldEngine::refreshCleanImage(const JournalEntry& entry)
{
    m_renders->refreshCleanImage(entry);
}

void ShieldEngine::writeCleanFile(const CleanImage& image, const JournalEntry& entry)
{
    m_renders->writeCleanFile(image, entry);
}

std::optional<QString> ShieldEngine::cleanFileTarget(const JournalEntry& entry) const
{
    return m_renders->cleanFileTarget(entry);
}

qsizetype ShieldEngine::renderTaskCount() const
{
    return m_renders->renderTaskCount();
}

// Rules from text, rescan, reconcile, reveal

bool ShieldEngine::addBlackOutRule(const QString& text)
{
    return RulesFromText::addBlackOutRule(*m_core->preferences, text);
}

bool ShieldEngine::addAllowRule(const QString& text)
{
    return RulesFromText::addAllowRule(*m_core->preferences, text);
}

QFuture<std::optional<JournalEntry>> ShieldEngine::rescan(const JournalEntry& entry)
{
    return m_renders->rescan(entry);
}

QFuture<qsizetype> ShieldEngine::reconcileJournal()
{
    return m_renders->reconcileJournal();
}

void ShieldEngine::revealInFileManager(const JournalEntry& entry)
{
    const QString path = entry.filePath && QFileInfo::exists(*entry.filePath)
                             ? *entry.filePath
                             : m_core->journal->cleanImagePath(entry.id);
    m_fileManager->showItem(path, [self = QPointer<ShieldEngine>(this), path] {
        if (self)
            Q_EMIT self->fileManagerFailed(path);
    });
}
