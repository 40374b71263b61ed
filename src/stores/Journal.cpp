#include "stores/Journal.h"

#include "core/Continuation.h"
#include "core/Json.h"
#include "stores/JournalIndexWriter.h"
#include "stores/StoreFiles.h"
#include "stores/StoresLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const QString indexName = QStringLiteral("index.json");
const QString originalName = QStringLiteral("original.png");
const QString cleanName = QStringLiteral("clean.png");
const QString recordName = QStringLiteral("entry.json");

// The last system error as text; read right after the call that failed.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool moveFolder(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Closes a file descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Opens a folder for reading its names, never through a link.
int openFolder(int parentFd, const QString& name)
{
    return ::openat(parentFd, QFile::encodeName(name).constData(),
                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The names in the folder open at `fd`; nothing when it cannot be read.
std::optional<QStringList> namesIn(int fd)
{
    // closedir() closes the descriptor it was given; the caller keeps its own.
    const int copy = ::dup(fd);
    DIR* dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!dir) {
        if (copy >= 0)
            ::close(copy);
        return std::nullopt;
    }
    QStringList names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(QFile::decodeName(name));
    }
    const bool failed = errno != 0;
    ::closedir(dir);
    if (failed)
        return std::nullopt;
    return names;
}

QDateTime modificationTime(const struct stat& info)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000,
                                          Qt::UTC);
}

// Entry folders are named by their entry's id, as an upper-case UUID.
bool isEntryFolderName(const QString& name)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return form.match(name).hasMatch();
}

// What the Journal writes into an entry folder: the two images, its record, and the temporary file that an
// atomic write of one leaves behind when it is cut short on a file system without unnamed
// temporary files (QSaveFile then names it "clean.png.Ab12Cd").
bool isEntryFileName(const QString& name)
{
    static const QRegularExpression form(
        QStringLiteral("^(original\\.png|clean\\.png|entry\\.json)(\\.[A-Za-z0-9]{6})?$"));
    return form.match(name).hasMatch();
}

// The Journal's own files beside the entry folders: the index, the indexes set aside and the
// temporary file of an interrupted write of the index, the trash, and the engine's records of
// screenshots whose capture has not ended.
bool isJournalFileName(const QString& name)
{
    return name == QLatin1String(".trash") || name == QLatin1String(".arrivals") ||
           name == QLatin1String("index.json") || name.startsWith(QLatin1String("index.json."));
}

// What an entry folder holds, if it holds only what the Journal writes there.
struct EntryFolderContents
{
    QStringList files;
    // When its newest file was written; the folder's own time when it holds none.
    QDateTime modified;
};

// The contents of the entry folder open at `fd`, or why it is not certainly one of ours.
std::optional<EntryFolderContents> entryFolderContents(int fd, QString& problem)
{
    struct stat folder
    {
    };
    const auto names = namesIn(fd);
    if (::fstat(fd, &folder) != 0 || !names) {
        problem = systemError();
        return std::nullopt;
    }
    EntryFolderContents contents;
    contents.modified = modificationTime(folder);
    for (const QString& name : *names) {
        struct stat info
        {
        };
        if (::fstatat(fd, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            problem = systemError();
            return std::nullopt;
        }
        if (S_ISDIR(info.st_mode)) {
            problem = QStringLiteral("it holds a folder");
            return std::nullopt;
        }
        if (!S_ISREG(info.st_mode)) {
            problem = QStringLiteral("it holds a link or another special file");
            return std::nullopt;
        }
        if (!isEntryFileName(name)) {
            problem = QStringLiteral("it holds a file the Journal does not write");
            return std::nullopt;
        }
        const QDateTime modified = modificationTime(info);
        if (contents.files.isEmpty() || modified > contents.modified)
            contents.modified = modified;
        contents.files.append(name);
    }
    return contents;
}

// Removes the files of an entry folder through the folder itself (open at `fd`), then the folder:
// a link put in its place meanwhile is never followed.
bool removeEntryFolder(int parentFd, const QString& name, int fd, const QStringList& files)
{
    for (const QString& file : files) {
        if (::unlinkat(fd, QFile::encodeName(file).constData(), 0) != 0 && errno != ENOENT)
            return false;
    }
    return ::unlinkat(parentFd, QFile::encodeName(name).constData(), AT_REMOVEDIR) == 0;
}

// Removes a folder of the Journal with everything in it. A failure is only logged: the operation
// goes on without it.
void removeFolder(const QString& path)
{
    if (!StoreFiles::removeRecursively(path))
        qCWarning(lcStores, "Could not remove %s: %s", qUtf8Printable(path), qUtf8Printable(systemError()));
}

} // namespace

QString Journal::standardDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Kelvane/Journal");
}

QString Journal::standardExportDirectory()
{
    // No fallback to a folder under /tmp: without a runtime folder there are no export copies.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    return QDir::cleanPath(runtime + QStringLiteral("/Kelvane"));
}

Journal::Journal(QObject* parent)
    : Journal(standardDirectory(), standardExportDirectory(), Clock::system(), parent)
{
}

Journal::Journal(const QString& directory, const QString& exportDirectory, const Clock& clock,
                 QObject* parent)
    : QObject(parent), m_directory(QDir::cleanPath(directory)),
      m_exportDirectory(exportDirectory.isEmpty() ? QString() : QDir::cleanPath(exportDirectory)),
      m_clock(clock), m_indexWriter(std::make_unique<JournalIndexWriter>(indexPath()))
{
    if (!StoreFiles::makePrivateFolder(m_directory)) {
        qCWarning(lcStores, "Could not create the Journal folder %s: %s", qUtf8Printable(m_directory),
                  qUtf8Printable(systemError()));
    }
    // Deletions can be undone only until the application quits.
    removeFolder(trashDirectory());
    load();
}

Journal::~Journal() = default;

void Journal::setEntries(const QList<JournalEntry>& entries)
{
    if (entries == m_entries)
        return;
    resetRows([&](QList<JournalEntry>& list) { list = entries; });
    Q_EMIT entriesChanged();
}

void Journal::editEntries(const std::function<void(QList<JournalEntry>&)>& edit)
{
    resetRows(edit);
    Q_EMIT entriesChanged();
}

void Journal::insertEntry(qsizetype index, const JournalEntry& entry)
{
    insertRows(std::clamp<qsizetype>(index, 0, m_entries.size()), {entry});
    Q_EMIT entriesChanged();
}

std::optional<JournalEntry> Journal::entry(const QUuid& id) const
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    return m_entries.at(index);
}

QString Journal::entryDirectory(const QUuid& id) const
{
    return m_directory + QLatin1Char('/') + Json::uuidString(id);
}

QString Journal::entryFilePath(const QString& name, const QUuid& id) const
{
    return entryDirectory(id) + QLatin1Char('/') + name;
}

QString Journal::originalImagePath(const QUuid& id) const
{
    return entryFilePath(originalName, id);
}

QString Journal::cleanImagePath(const QUuid& id) const
{
    return entryFilePath(cleanName, id);
}

QString Journal::entryRecordPath(const QUuid& id) const
{
    return entryFilePath(recordName, id);
}

bool Journal::createEntryDirectory(const QUuid& id) const
{
    return StoreFiles::makePrivateFolder(entryDirectory(id));
}

bool Journal::writeEntryFolder(const JournalEntry& entry, const QByteArray& originalData,
                               const QByteArray& cleanPng, QString* error) const
{
    const QString folder = entryDirectory(entry.id);
    QString problem;
    bool written = StoreFiles::makePrivateFolder(folder);
    if (!written)
        problem = systemError();
    written = written && writeProtected(originalData, originalImagePath(entry.id), &problem) &&
              writeProtected(cleanPng, cleanImagePath(entry.id), &problem) &&
              writeProtected(Json::encode(entry.toJson()), entryRecordPath(entry.id), &problem);
    if (written) {
        QFile original(originalImagePath(entry.id));
        written = original.open(QIODevice::ReadOnly) && original.readAll() == originalData;
        if (!written)
            problem = QStringLiteral("the original did not read back as written");
    }
    if (!written) {
        StoreFiles::removeRecursively(folder);
        if (error)
            *error = problem;
    }
    return written;
}

void Journal::save()
{
    if (m_indexUnreadable) {
        if (!setAsideUnreadableIndex()) {
            qCWarning(lcStores,
                      "Could not set the unreadable %s aside (%s); the journal is not saved over it",
                      qUtf8Printable(indexPath()), qUtf8Printable(systemError()));
            return;
        }
    }
    m_indexWriter->write(m_entries);
}

void Journal::save(QObject* context, std::function<void(bool saved, const QString& error)> done)
{
    save();
    Continuation::then(context, QtConcurrent::run([writer = m_indexWriter.get()] {
                           QString error;
                           const bool saved = writer->flushedWithoutError(&error);
                           return std::make_pair(saved, error);
                       }),
                       [done = std::move(done)](const std::pair<bool, QString>& outcome) {
                           done(outcome.first, outcome.second);
                       });
}

void Journal::flush()
{
    m_indexWriter->flush();
}

bool Journal::writeProtected(const QByteArray& data, const QString& path, QString* reason)
{
    QString error;
    const bool written = StoreFiles::writeAtomically(data, path, StoreFiles::privateFile, {}, &error);
    if (!written) {
        qCWarning(lcStores, "Could not write %s: %s", qUtf8Printable(path), qUtf8Printable(error));
        if (reason)
            *reason = error;
    }
    // Also over a file that was there before and could not be replaced. Without a file there is
    // nothing to protect and nothing more to report.
    if (!QFile::setPermissions(path, StoreFiles::privateFile) && QFileInfo::exists(path))
        qCWarning(lcStores, "Could not make %s private to the user", qUtf8Printable(path));
    return written;
}

bool Journal::isInternalFile(const QString& path) const
{
    const QString candidate = StoreFiles::resolvedPath(path);
    for (const QString& root : {m_directory, m_exportDirectory}) {
        if (root.isEmpty())
            continue;
        QString prefix = StoreFiles::resolvedPath(root);
        if (!prefix.endsWith(QLatin1Char('/')))
            prefix += QLatin1Char('/');
        if (candidate.startsWith(prefix))
            return true;
    }
    return false;
}

std::optional<QString> Journal::exportCopy(const JournalEntry& entry) const
{
    if (m_exportDirectory.isEmpty())
        return std::nullopt;
    if (!StoreFiles::makeSecureFolder(m_exportDirectory)) {
        qCWarning(lcStores, "The export folder %s is not a private folder of this user; nothing is copied",
                  qUtf8Printable(m_exportDirectory));
        return std::nullopt;
    }

    QString base = entry.displayName;
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    // A name that only starts with a dot has no extension to drop.
    if (dot > 0)
        base.truncate(dot);
    // The name comes from a file name, but it must never lead out of the export folder.
    base.replace(QLatin1Char('/'), QLatin1Char('-'));

    QString suffix;
    switch (entry.redactionState()) {
    case RedactionState::full:
        suffix = QStringLiteral(" (redacted)");
        break;
    case RedactionState::partial:
        suffix = QStringLiteral(" (partly redacted)");
        break;
    case RedactionState::none:
        break;
    }
    const QString destination = m_exportDirectory + QLatin1Char('/') + base + suffix + QStringLiteral(".png");
    // The copy's name comes from the user's file name, so only the entry's id is logged.
    const QString id = Json::uuidString(entry.id);
    if (!StoreFiles::removeRecursively(destination))
        qCWarning(lcStores, "Could not remove the earlier export copy of entry %s", qUtf8Printable(id));
    QFile source(cleanImagePath(entry.id));
    if (!source.copy(destination)) {
        qCWarning(lcStores, "Could not export the clean image of entry %s: %s", qUtf8Printable(id),
                  qUtf8Printable(source.errorString()));
        return std::nullopt;
    }
    return destination;
}

void Journal::removeAll()
{
    for (const JournalEntry& entry : std::as_const(m_entries))
        removeFolder(entryDirectory(entry.id));
    // Every original goes, also those of deleted entries and those that no readable index lists.
    removeFolder(trashDirectory());
    sweepEntryFolders(m_directory, {}, [](const QDateTime&) { return true; });
    if (!m_entries.isEmpty()) {
        removeRowsWhere([](const JournalEntry&) { return true; });
        Q_EMIT entriesChanged();
    }
    save();
}

QList<JournalEntry> Journal::deleteEntries(const QSet<QUuid>& ids)
{
    QList<JournalEntry> deleted;
    for (const JournalEntry& entry : std::as_const(m_entries)) {
        if (ids.contains(entry.id))
            deleted.append(entry);
    }
    if (deleted.isEmpty())
        return deleted;

    if (!StoreFiles::makePrivateFolder(trashDirectory())) {
        qCWarning(lcStores, "Could not create %s: %s", qUtf8Printable(trashDirectory()),
                  qUtf8Printable(systemError()));
    }
    for (const JournalEntry& entry : std::as_const(deleted)) {
        const QString trashed = trashDirectory() + QLatin1Char('/') + Json::uuidString(entry.id);
        removeFolder(trashed);
        // The entry leaves the journal all the same; only its undo will miss the folder.
        if (!moveFolder(entryDirectory(entry.id), trashed)) {
            qCWarning(lcStores, "Could not move %s to %s: %s", qUtf8Printable(entryDirectory(entry.id)),
                      qUtf8Printable(trashed), qUtf8Printable(systemError()));
        }
    }
    removeRowsWhere([&](const JournalEntry& entry) { return ids.contains(entry.id); });
    Q_EMIT entriesChanged();
    save();
    return deleted;
}

void Journal::restore(const QList<JournalEntry>& entries)
{
    QSet<QUuid> present;
    for (const JournalEntry& entry : std::as_const(m_entries))
        present.insert(entry.id);
    QList<JournalEntry> restored;
    for (const JournalEntry& entry : entries) {
        if (present.contains(entry.id))
            continue;
        // Restored all the same: reconcile or the next start drops an entry whose files are gone.
        const QString trashed = trashDirectory() + QLatin1Char('/') + Json::uuidString(entry.id);
        if (!moveFolder(trashed, entryDirectory(entry.id))) {
            qCWarning(lcStores, "Could not move %s back to %s: %s", qUtf8Printable(trashed),
                      qUtf8Printable(entryDirectory(entry.id)), qUtf8Printable(systemError()));
        }
        present.insert(entry.id);
        restored.append(entry);
    }

    // Newest first: the restored entries appended to the list, then a stable sort by date. `row` is
    // an entry's place in the list as it is, or -1 for a restored one.
    struct Placed
    {
        qsizetype row;
        JournalEntry entry;
    };
    QList<Placed> sorted;
    for (qsizetype row = 0; row < m_entries.size(); ++row)
        sorted.append({row, m_entries.at(row)});
    for (const JournalEntry& entry : std::as_const(restored))
        sorted.append({-1, entry});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Placed& a, const Placed& b) { return a.entry.date > b.entry.date; });

    // Usually the list was in order already and the restored entries only slot in between; a list
    // that the sort also rearranges is announced as a whole.
    qsizetype previous = -1;
    bool keepsOrder = true;
    for (const Placed& placed : std::as_const(sorted)) {
        if (placed.row < 0)
            continue;
        keepsOrder = keepsOrder && placed.row > previous;
        previous = placed.row;
    }
    if (keepsOrder) {
        for (qsizetype at = 0; at < sorted.size();) {
            if (sorted.at(at).row >= 0) {
                ++at;
                continue;
            }
            QList<JournalEntry> run;
            const qsizetype first = at;
            for (; at < sorted.size() && sorted.at(at).row < 0; ++at)
                run.append(sorted.at(at).entry);
            insertRows(first, run);
        }
    } else {
        resetRows([&](QList<JournalEntry>& list) {
            list.clear();
            for (const Placed& placed : std::as_const(sorted))
                list.append(placed.entry);
        });
    }
    Q_EMIT entriesChanged();
    save();
}

std::optional<JournalEntry> Journal::updateFindings(const QList<Finding>& findings, const QByteArray& png,
                                                    const QUuid& id)
{
    if (indexOf(id) < 0)
        return std::nullopt;
    writeProtected(png, cleanImagePath(id));
    return editEntry(id, [&](JournalEntry& entry) {
        entry.findings = findings;
        entry.disabledFindingIDs = QSet<QUuid>();
        entry.revision = entry.revisionValue() + 1;
    });
}

std::optional<JournalEntry> Journal::storeCleanImage(const QByteArray& png, const QUuid& id)
{
    if (indexOf(id) < 0)
        return std::nullopt;
    // The file comes first: whoever sees the new revision must find the new image.
    writeProtected(png, cleanImagePath(id));
    return editEntry(id, [](JournalEntry& entry) { entry.revision = entry.revisionValue() + 1; });
}

void Journal::setDisabledFindingIDs(const std::optional<QSet<QUuid>>& ids, const QUuid& id)
{
    editEntry(id, [&](JournalEntry& entry) { entry.disabledFindingIDs = ids; });
}

void Journal::setStyle(const std::optional<RedactionStyle>& style, const QUuid& id)
{
    editEntry(id, [&](JournalEntry& entry) { entry.style = style; });
}

void Journal::setCleanCopyPath(const std::optional<QString>& path, const QUuid& id)
{
    editEntry(id, [&](JournalEntry& entry) { entry.cleanCopyPath = path; });
}

Journal::ReconcileResult Journal::reconcile()
{
    QSet<QUuid> missing;
    for (const JournalEntry& entry : std::as_const(m_entries)) {
        if (!QFileInfo::exists(originalImagePath(entry.id)))
            missing.insert(entry.id);
    }
    ReconcileResult result;
    result.removedCount = missing.size();
    if (!missing.isEmpty()) {
        for (const QUuid& id : std::as_const(missing))
            removeFolder(entryDirectory(id));
        removeRowsWhere([&](const JournalEntry& entry) { return missing.contains(entry.id); });
        Q_EMIT entriesChanged();
        save();
    }
    for (const JournalEntry& entry : std::as_const(m_entries)) {
        if (!QFileInfo::exists(cleanImagePath(entry.id)))
            result.needsCleanImage.append(entry);
    }
    return result;
}

void Journal::prune(double ageLimitSeconds)
{
    const QDateTime cutoff = m_clock.now().addMSecs(-qint64(std::llround(ageLimitSeconds * 1000.0)));

    // Folders without a readable entry are judged by their files: an entry is recorded before its
    // files are written, and a rewrite only makes them newer, so no folder goes before its entry
    // would have.
    const auto expired = [&](const QDateTime& modified) { return modified < cutoff; };
    sweepEntryFolders(trashDirectory(), {}, expired);
    QSet<QString> listed;
    for (const JournalEntry& entry : std::as_const(m_entries))
        listed.insert(Json::uuidString(entry.id));
    sweepEntryFolders(m_directory, listed, expired);

    const auto isOld = [&](const JournalEntry& entry) { return entry.date < cutoff; };
    if (std::none_of(m_entries.cbegin(), m_entries.cend(), isOld))
        return;
    for (const JournalEntry& entry : std::as_const(m_entries)) {
        if (isOld(entry))
            removeFolder(entryDirectory(entry.id));
    }
    removeRowsWhere(isOld);
    Q_EMIT entriesChanged();
    save();
}

void Journal::load()
{
    QFile file(indexPath());
    if (!file.exists())
        return;
    std::optional<QList<JournalEntry>> decoded;
    QString problem;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else if (const auto document = Json::decode(file.readAll()); !document || !document->isArray()) {
        problem = QStringLiteral("not a JSON array");
    } else {
        decoded.emplace();
        const QJsonArray array = document->toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonValue element = array.at(i);
            auto entry = element.isObject() ? JournalEntry::fromJson(element.toObject()) : std::nullopt;
            if (!entry) {
                problem = QStringLiteral("element %1 is not a journal entry").arg(i);
                decoded.reset();
                break;
            }
            decoded->append(std::move(*entry));
        }
    }
    if (!decoded) {
        // The journal starts empty, but the file still lists originals on disk: keep it until the
        // first save would replace it, then move it aside.
        qCWarning(lcStores,
                  "Could not read %s (%s); the journal starts empty and the file is set aside "
                  "at the first save",
                  qUtf8Printable(indexPath()), qUtf8Printable(problem));
        m_indexUnreadable = true;
        return;
    }
    QList<JournalEntry> kept;
    for (JournalEntry& entry : *decoded) {
        if (QFileInfo(entryDirectory(entry.id)).isDir())
            kept.append(std::move(entry));
        else
            qCInfo(lcStores, "Entry %s is left out: its folder is gone",
                   qUtf8Printable(Json::uuidString(entry.id)));
    }
    setEntries(kept);
}

QString Journal::trashDirectory() const
{
    return m_directory + QStringLiteral("/.trash");
}

QString Journal::indexPath() const
{
    return m_directory + QLatin1Char('/') + indexName;
}

bool Journal::setAsideUnreadableIndex()
{
    const QString source = indexPath();
    if (!QFileInfo::exists(source)) {
        m_indexUnreadable = false;
        return true;
    }
    QString target = source + QStringLiteral(".unreadable");
    for (int attempt = 2; QFileInfo::exists(target); ++attempt)
        target = source + QStringLiteral(".unreadable-") + QString::number(attempt);
    if (!moveFolder(source, target))
        return false;
    m_indexUnreadable = false;
    return true;
}

void Journal::sweepEntryFolders(const QString& parent, const QSet<QString>& listed,
                                const std::function<bool(const QDateTime&)>& expired)
{
    const Descriptor parentFd(openFolder(AT_FDCWD, parent));
    if (!parentFd.isValid()) {
        if (errno != ENOENT)
            reportLeftAlone(parent, systemError());
        return;
    }
    const auto names = namesIn(parentFd.get());
    if (!names) {
        reportLeftAlone(parent, systemError());
        return;
    }
    const bool inJournalFolder = parent == m_directory;
    for (const QString& name : *names) {
        if (listed.contains(name) || (inJournalFolder && isJournalFileName(name)))
            continue;
        const QString path = parent + QLatin1Char('/') + name;
        if (!isEntryFolderName(name)) {
            reportLeftAlone(path, QStringLiteral("its name is not an entry's id"));
            continue;
        }
        const Descriptor fd(openFolder(parentFd.get(), name));
        if (!fd.isValid()) {
            reportLeftAlone(path, errno == ELOOP || errno == ENOTDIR ? QStringLiteral("it is not a folder")
                                                                     : systemError());
            continue;
        }
        QString problem;
        const auto contents = entryFolderContents(fd.get(), problem);
        if (!contents) {
            reportLeftAlone(path, problem);
            continue;
        }
        if (!expired(contents->modified))
            continue;
        if (removeEntryFolder(parentFd.get(), name, fd.get(), contents->files))
            qCInfo(lcStores, "Removed %s, which no entry lists", qUtf8Printable(path));
        else
            qCWarning(lcStores, "Could not remove %s: %s", qUtf8Printable(path),
                      qUtf8Printable(systemError()));
    }
}

void Journal::reportLeftAlone(const QString& path, const QString& reason)
{
    if (m_reportedLeftAlone.contains(path))
        return;
    m_reportedLeftAlone.insert(path);
    qCWarning(lcStores, "Left %s alone: %s", qUtf8Printable(path), qUtf8Printable(reason));
}

void Journal::insertRows(qsizetype index, const QList<JournalEntry>& entries)
{
    if (entries.isEmpty())
        return;
    const int first = int(index);
    const int last = int(index + entries.size() - 1);
    Q_EMIT entriesAboutToBeInserted(first, last);
    for (qsizetype i = 0; i < entries.size(); ++i)
        m_entries.insert(index + i, entries.at(i));
    Q_EMIT entriesInserted(first, last);
}

void Journal::removeRowsWhere(const std::function<bool(const JournalEntry&)>& matches)
{
    // From the bottom up, so that the rows of the ranges still to come do not move.
    for (qsizetype last = m_entries.size() - 1; last >= 0; --last) {
        if (!matches(m_entries.at(last)))
            continue;
        qsizetype first = last;
        while (first > 0 && matches(m_entries.at(first - 1)))
            --first;
        Q_EMIT entriesAboutToBeRemoved(int(first), int(last));
        m_entries.remove(first, last - first + 1);
        Q_EMIT entriesRemoved(int(first), int(last));
        last = first;
    }
}

void Journal::resetRows(const std::function<void(QList<JournalEntry>&)>& edit)
{
    Q_EMIT entriesAboutToBeReset();
    edit(m_entries);
    Q_EMIT entriesReset();
}

std::optional<JournalEntry> Journal::editEntry(const QUuid& id,
                                               const std::function<void(JournalEntry&)>& change)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    change(m_entries[index]);
    const JournalEntry changed = m_entries.at(index);
    Q_EMIT entryChanged(int(index), id);
    Q_EMIT entriesChanged();
    save();
    return changed;
}

qsizetype Journal::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).id == id)
            return i;
    }
    return -1;
}
