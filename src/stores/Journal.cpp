#include "stores/Journal.h"

#include "core/Continuation.h"
#include "core/Json.h"
#include "stores/JournalIndexWriter.h"
#include "stores/StoreFiles.h"
#include "stores/StoresLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

const QString indexName = QStringLiteral("index.json");
const QString originalName = QStringLiteral("original.png");
const QString cleanName = QStringLiteral("clean.png");
const QString recordName = QStringLiteral("entry.json");
// Beside index.json: the elements of an index that were not journal entries, each as it stood in
// the file, followed by a line break; only ever added to.
const QString keptAsideName = QStringLiteral("index.json.unreadable-entries");

// The files of a new entry's folder written beside the one its caller writes: threads of their own,
// since each waits for its sync, and the pools that share the cores or remove files must not be
// held by that. The caller takes part, so a write finishes also while both are busy.
QThreadPool& entryWritePool()
{
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool;
        threads->setObjectName(QStringLiteral("Entry writes"));
        threads->setMaxThreadCount(2);
        return threads;
    }();
    return *pool;
}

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

// What the Journal writes into an entry folder: the two images, its record, and the temporary file
// that an atomic write of one leaves behind when a crash cuts it short ("clean.png.Ab12Cd").
bool isEntryFileName(const QString& name)
{
    static const QRegularExpression form(
        QStringLiteral("^(original\\.png|clean\\.png|entry\\.json)(\\.[A-Za-z0-9]{6})?$"));
    return form.match(name).hasMatch();
}

// The Journal's own files beside the entry folders: the index, the indexes set aside, the elements
// of an index kept aside (index.json.unreadable-entries), the temporary file of an interrupted
// write of the index, the trash, and the engine's records of screenshots whose capture has not
// ended.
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

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype skipSpace(QByteArrayView data, qsizetype at)
{
    while (at < data.size() && isJsonSpace(data.at(at)))
        ++at;
    return at;
}

// The elements of the JSON array in `data`, each as the bytes it stands in, without parsing them:
// one damaged element must not cost the others, and what cannot be read is kept as it stood.
// Nothing when `data` is not an array from its first bracket to its last.
std::optional<QList<QByteArrayView>> arrayElements(QByteArrayView data)
{
    qsizetype at = skipSpace(data, 0);
    if (at == data.size() || data.at(at) != '[')
        return std::nullopt;
    QList<QByteArrayView> elements;
    at = skipSpace(data, at + 1);
    if (at < data.size() && data.at(at) == ']')
        return skipSpace(data, at + 1) == data.size() ? std::optional(elements) : std::nullopt;
    for (;;) {
        const qsizetype start = at;
        int depth = 0;
        bool inString = false;
        for (; at < data.size(); ++at) {
            const char c = data.at(at);
            if (inString) {
                if (c == '\\')
                    ++at;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0)
                    break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        if (at >= data.size())
            return std::nullopt;
        qsizetype end = at;
        while (end > start && isJsonSpace(data.at(end - 1)))
            --end;
        elements.append(data.sliced(start, end - start));
        if (data.at(at) == ']')
            return skipSpace(data, at + 1) == data.size() ? std::optional(elements) : std::nullopt;
        if (data.at(at) != ',')
            return std::nullopt;
        at = skipSpace(data, at + 1);
    }
}

// The entries of index.json in `data`, and the elements that are JSON but no journal entry; an
// error when the file is not a JSON array as a whole.
QString decodeIndex(QByteArrayView data, QList<JournalEntry>& entries, QList<QByteArray>& unreadable,
                    const std::atomic_bool& cancelled)
{
    const auto elements = arrayElements(data);
    if (!elements)
        return QStringLiteral("not a JSON array");
    entries.reserve(elements->size());
    for (qsizetype i = 0; i < elements->size() && !cancelled; ++i) {
        const QByteArrayView element = elements->at(i);
        // Nothing between two commas (or before the bracket) is no value at all.
        if (element.isEmpty())
            return QStringLiteral("element %1 is not JSON").arg(i);
        // Only an object can be an entry; anything else is parsed inside brackets of its own, to
        // tell a value that is no entry from text that is not JSON at all.
        const bool isObject = !element.isEmpty() && element.front() == '{';
        const QByteArray text = isObject ? QByteArray::fromRawData(element.data(), element.size())
                                         : '[' + element.toByteArray() + ']';
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError)
            return QStringLiteral("element %1 is not JSON").arg(i);
        if (isObject) {
            if (auto entry = JournalEntry::fromJson(document.object())) {
                entries.append(std::move(*entry));
                continue;
            }
        }
        qCWarning(lcStores, "Element %lld of the index is not a journal entry; it is kept aside",
                  static_cast<long long>(i));
        unreadable.append(element.toByteArray());
    }
    return {};
}

// The entry folders in the Journal folder open at `fd`: folders (not links) named by an id.
QSet<QString> entryFolderNames(int fd)
{
    QSet<QString> folders;
    const int copy = ::dup(fd);
    DIR* dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!dir) {
        if (copy >= 0)
            ::close(copy);
        return folders;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!isEntryFolderName(name))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info
            {
            };
            isFolder = ::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
        }
        if (isFolder)
            folders.insert(name);
    }
    ::closedir(dir);
    return folders;
}

// The whole of a regular file in the folder open at `fd`, never through a link.
std::optional<QByteArray> readFileIn(int fd, const QString& name)
{
    const Descriptor file(
        ::openat(fd, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file.isValid())
        return std::nullopt;
    QByteArray data;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return data;
        data.append(buffer, count);
    }
}

// Whether a JPEG file reaches its end-of-image marker. The segments before the first scan are
// stepped over by their lengths: an EXIF thumbnail, with an end marker of its own, lies inside one
// of them. In a scan's compressed data every 0xFF byte is followed by a zero or a restart marker,
// so an end marker in the last kilobyte past the first scan's start is the image's own. Where there
// is none (a file cut short, or one that carries more after its end, as a phone's motion photo
// does), the scans are followed to the end marker through the whole file.
bool jpegEndIsThere(QFile& file)
{
    const qint64 length = file.size();
    qint64 at = 2;
    qint64 scanStart = -1;
    // A marker, after any fill bytes, and the length of its segment.
    const auto segmentAt = [&](qint64 position, uchar* marker, qint64* size) {
        if (!file.seek(position))
            return false;
        char byte = 0;
        do {
            if (!file.getChar(&byte) || uchar(byte) != 0xff)
                return false;
            if (!file.getChar(&byte))
                return false;
        } while (uchar(byte) == 0xff);
        *marker = uchar(byte);
        const QByteArray bytes = file.read(2);
        if (bytes.size() != 2)
            return false;
        *size = qint64(uchar(bytes.at(0))) << 8 | uchar(bytes.at(1));
        // Where the segment's length field starts.
        at = file.pos() - 2;
        return *size >= 2;
    };
    while (scanStart < 0) {
        uchar marker = 0;
        qint64 size = 0;
        if (!segmentAt(at, &marker, &size))
            return false;
        if (marker == 0xda)
            scanStart = at;
        at += size;
        if (at > length)
            return false;
    }
    const qint64 tail = std::min<qint64>(length - scanStart, 1024);
    if (!file.seek(length - tail))
        return false;
    if (file.read(tail).contains(QByteArrayLiteral("\xff\xd9")))
        return true;
    // Through the compressed data and the segments between scans to the end marker.
    if (!file.seek(at))
        return false;
    QByteArray chunk;
    qint64 chunkStart = at;
    const auto byteAt = [&](qint64 position) -> int {
        if (position >= chunkStart + chunk.size() || position < chunkStart) {
            if (!file.seek(position))
                return -1;
            chunk = file.read(65536);
            chunkStart = position;
            if (chunk.isEmpty())
                return -1;
        }
        return uchar(chunk.at(position - chunkStart));
    };
    qint64 position = at;
    for (;;) {
        const int byte = byteAt(position++);
        if (byte < 0)
            return false;
        if (byte != 0xff)
            continue;
        int next = byteAt(position);
        while (next == 0xff)
            next = byteAt(++position);
        if (next < 0)
            return false;
        ++position;
        if (next == 0x00 || (next >= 0xd0 && next <= 0xd7))
            continue;
        if (next == 0xd9)
            return true;
        // A segment between scans (tables, the next scan's header): stepped over by its length.
        const int high = byteAt(position);
        const int low = byteAt(position + 1);
        if (high < 0 || low < 0 || (high << 8 | low) < 2)
            return false;
        position += high << 8 | low;
    }
}

// Whether a file whose header is intact also has its end: a copy cut short (a full disk, a crash
// while it was written by another program) keeps its header and its size in pixels. A PNG ends with
// its IEND chunk (a few stray bytes after it are tolerated); a WebP file tells its own length in its
// RIFF header; a JPEG file has its end marker (see jpegEndIsThere). Other formats are taken as
// whole.
bool endIsThere(QFile& file, const QByteArray& head)
{
    const qint64 length = file.size();
    if (head.startsWith("\xff\xd8\xff"))
        return jpegEndIsThere(file);
    if (head.startsWith("\x89PNG\r\n\x1a\n")) {
        const qint64 tail = std::min<qint64>(length, 1024);
        if (!file.seek(length - tail))
            return false;
        return file.read(tail).contains(QByteArrayLiteral("IEND\xae\x42\x60\x82"));
    }
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") {
        const auto byte = [&](int i) { return qint64(uchar(head.at(i))); };
        const qint64 riffLength = byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24;
        return length >= riffLength + 8;
    }
    return true;
}

// Whether an original looks whole: not empty, an image, of the entry's size, with its end (see
// endIsThere). HEIC, which Qt has no reader for here, passes when it is an ISO media file.
bool originalLooksWhole(const QString& path, qint64 width, qint64 height)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo::exists(path) ? false : true;
    const QByteArray head = file.peek(12);
    if (head.isEmpty())
        return false;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return head.mid(4, 4) == "ftyp";
    const QSize size = reader.size();
    if (size.isValid() && width > 0 && height > 0 && (size.width() != width || size.height() != height))
        return false;
    return endIsThere(file, head);
}

// The entry an unlisted entry folder can be put back as: one of ours (see entryFolderContents)
// holding its original and a record of the entry with that folder's id. Why not, otherwise.
std::optional<JournalEntry> entryInFolder(int parentFd, const QString& name, QString& problem)
{
    const Descriptor fd(openFolder(parentFd, name));
    if (!fd.isValid()) {
        problem = systemError();
        return std::nullopt;
    }
    const auto contents = entryFolderContents(fd.get(), problem);
    if (!contents)
        return std::nullopt;
    if (!contents->files.contains(originalName) || !contents->files.contains(recordName)) {
        problem = QStringLiteral("it holds no original or no record");
        return std::nullopt;
    }
    const auto record = readFileIn(fd.get(), recordName);
    const auto document = record ? Json::decode(*record) : std::nullopt;
    auto entry =
        document && document->isObject() ? JournalEntry::fromJson(document->toObject()) : std::nullopt;
    if (!entry || Json::uuidString(entry->id) != name) {
        problem = QStringLiteral("its record cannot be read");
        return std::nullopt;
    }
    return entry;
}

// A stable merge of two lists that are each newest first; of equal dates, `first`'s come first.
QList<JournalEntry> mergeNewestFirst(const QList<JournalEntry>& first, const QList<JournalEntry>& second)
{
    QList<JournalEntry> merged;
    merged.reserve(first.size() + second.size());
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < first.size() || j < second.size()) {
        if (j == second.size() || (i < first.size() && !(second.at(j).date > first.at(i).date)))
            merged.append(first.at(i++));
        else
            merged.append(second.at(j++));
    }
    return merged;
}

} // namespace

// What the load read from the Journal folder, off the GUI thread.
struct JournalLoad
{
    // The entries of index.json whose folder is there, in the file's order.
    QList<JournalEntry> listed;
    // Entries that no index lists, from their folders' records, newest first.
    QList<JournalEntry> putBack;
    // The entry folders that no index lists and that could not be put back.
    QStringList unlisted;
    // index.json is there but is not a JSON array: it is set aside before the first save.
    bool indexUnreadable = false;
    // Elements of index.json that are no journal entry, and how many of them were not kept aside
    // in an earlier run.
    qsizetype unreadableCount = 0;
    qsizetype newlyKeptAside = 0;
    // They could not be kept aside: the whole index is set aside before the first save instead.
    bool keepingAsideFailed = false;
};

namespace {

// Adds the elements to the file of elements kept aside, leaving out those it holds already (an
// index whose save failed after an earlier run kept them). How many were added, or nothing when
// they could not be written.
std::optional<qsizetype> keepAside(const QList<QByteArray>& elements, const QString& path)
{
    QByteArray kept;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcStores, "Could not read %s: %s", qUtf8Printable(path),
                      qUtf8Printable(file.errorString()));
            return std::nullopt;
        }
        kept = file.readAll();
        file.close();
    }
    const QByteArray held = '\n' + kept;
    QByteArray added;
    qsizetype count = 0;
    for (const QByteArray& element : elements) {
        if (held.contains(QByteArray('\n' + element + '\n')))
            continue;
        added += element + '\n';
        ++count;
    }
    if (count == 0)
        return 0;
    if (!kept.isEmpty() && !kept.endsWith('\n'))
        kept += '\n';
    if (!Journal::writeProtected(kept + added, path))
        return std::nullopt;
    return count;
}

std::shared_ptr<JournalLoad> readJournal(const QString& directory, const std::atomic_bool& cancelled)
{
    auto load = std::make_shared<JournalLoad>();
    const QString indexPath = directory + QLatin1Char('/') + indexName;
    QList<JournalEntry> decoded;
    QList<QByteArray> unreadable;
    QFile file(indexPath);
    if (file.exists()) {
        QString problem;
        if (!file.open(QIODevice::ReadOnly)) {
            problem = file.errorString();
        } else {
            // Mapped rather than read: a large index then costs no copy of its own in memory.
            QByteArray read;
            QByteArrayView data;
            const qint64 size = file.size();
            if (uchar* mapped = size > 0 ? file.map(0, size) : nullptr) {
                data = QByteArrayView(mapped, size);
            } else {
                read = file.readAll();
                data = read;
            }
            problem = decodeIndex(data, decoded, unreadable, cancelled);
        }
        if (!problem.isEmpty()) {
            // The journal is made of the folders alone, but the file still lists originals on
            // disk: it is kept until the first save would replace it, then moved aside.
            qCWarning(lcStores,
                      "Could not read %s (%s); it is set aside at the first save and the entries are "
                      "taken from their folders",
                      qUtf8Printable(indexPath), qUtf8Printable(problem));
            load->indexUnreadable = true;
            decoded.clear();
            unreadable.clear();
        }
    }
    if (cancelled)
        return load;

    const Descriptor folderFd(openFolder(AT_FDCWD, directory));
    const QSet<QString> folders = folderFd.isValid() ? entryFolderNames(folderFd.get()) : QSet<QString>();
    QSet<QString> listed;
    listed.reserve(decoded.size());
    load->listed.reserve(decoded.size());
    for (JournalEntry& entry : decoded) {
        const QString name = Json::uuidString(entry.id);
        listed.insert(name);
        if (folders.contains(name))
            load->listed.append(std::move(entry));
        else
            qCInfo(lcStores, "Entry %s is left out: its folder is gone", qUtf8Printable(name));
    }
    decoded = {};

    QString firstProblem;
    for (const QString& name : folders) {
        if (cancelled)
            return load;
        if (listed.contains(name))
            continue;
        QString problem;
        if (auto entry = entryInFolder(folderFd.get(), name, problem)) {
            qCInfo(lcStores, "Entry %s, which no index listed, is put back from its folder",
                   qUtf8Printable(name));
            load->putBack.append(std::move(*entry));
        } else {
            // Logged once for all of them below: after an index lost in full there can be thousands.
            if (load->unlisted.isEmpty())
                firstProblem = name + QStringLiteral(": ") + problem;
            load->unlisted.append(name);
        }
    }
    if (!load->unlisted.isEmpty()) {
        qCInfo(lcStores, "%lld entry folders that no index lists cannot be put back (%s); they age out",
               static_cast<long long>(load->unlisted.size()), qUtf8Printable(firstProblem));
    }
    std::stable_sort(load->putBack.begin(), load->putBack.end(),
                     [](const JournalEntry& a, const JournalEntry& b) { return a.date > b.date; });

    if (!unreadable.isEmpty()) {
        load->unreadableCount = unreadable.size();
        const auto added = keepAside(unreadable, directory + QLatin1Char('/') + keptAsideName);
        load->keepingAsideFailed = !added;
        load->newlyKeptAside = added.value_or(0);
    }
    return load;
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
      m_clock(clock), m_indexWriter(std::make_shared<JournalIndexWriter>(indexPath()))
{
    if (!StoreFiles::makePrivateFolder(m_directory)) {
        qCWarning(lcStores, "Could not create the Journal folder %s: %s", qUtf8Printable(m_directory),
                  qUtf8Printable(systemError()));
    }
    // Deletions can be undone only until the application quits.
    removeFolder(trashDirectory());
    startLoad();
}

Journal::~Journal()
{
    // A save made before the load was done still has to reach the disk, with the entries read.
    // Nobody listens any more.
    if (!m_loaded && m_saveWaitingForLoad) {
        const QSignalBlocker blocker(this);
        waitUntilLoaded();
    }
    m_loadCancelled->store(true);
    m_loadPool.waitForDone();
}

void Journal::waitUntilLoaded()
{
    if (m_loaded)
        return;
    m_load.waitForFinished();
    finishLoad(m_load.result());
}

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
    {
        std::lock_guard lock(m_unlistedWritesMutex);
        m_unlistedWrites.remove(entry.id);
    }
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
    {
        std::lock_guard lock(m_unlistedWritesMutex);
        m_unlistedWrites.insert(entry.id);
    }
    QString problem;
    bool written = StoreFiles::makePrivateFolder(folder);
    if (!written)
        problem = systemError();
    // The three files are written and synced side by side (the disk takes their syncs together),
    // renamed into place, and the folder synced once for all of them.
    struct File
    {
        QString path;
        QByteArray data;
        std::optional<StoreFiles::PreparedFile> prepared;
        QString error;
    };
    std::array<File, 3> files{File{originalImagePath(entry.id), originalData, {}, {}},
                              File{cleanImagePath(entry.id), cleanPng, {}, {}},
                              File{entryRecordPath(entry.id), Json::encode(entry.toJson()), {}, {}}};
    if (written) {
        QtConcurrent::blockingMap(&entryWritePool(), files, [](File& file) {
            file.prepared =
                StoreFiles::prepareFile(file.data, file.path, StoreFiles::privateFile, &file.error);
        });
        for (File& file : files) {
            if (written && !file.prepared) {
                qCWarning(lcStores, "Could not write %s: %s", qUtf8Printable(file.path),
                          qUtf8Printable(file.error));
                problem = file.error;
                written = false;
            }
        }
    }
    for (File& file : files) {
        if (!written || !file.prepared)
            continue;
        if (!file.prepared->commit(/*syncFolder=*/false, &file.error)) {
            qCWarning(lcStores, "Could not write %s: %s", qUtf8Printable(file.path),
                      qUtf8Printable(file.error));
            problem = file.error;
            written = false;
        }
    }
    if (written && !StoreFiles::syncFolder(folder, &problem))
        written = false;
    if (written) {
        QFile original(originalImagePath(entry.id));
        written = original.open(QIODevice::ReadOnly) && original.readAll() == originalData;
        if (!written)
            problem = QStringLiteral("the original did not read back as written");
    }
    if (!written) {
        // Prepared files not renamed into place go with their temporary files.
        for (File& file : files)
            file.prepared.reset();
        StoreFiles::removeRecursively(folder);
        std::lock_guard lock(m_unlistedWritesMutex);
        m_unlistedWrites.remove(entry.id);
        if (error)
            *error = problem;
    }
    return written;
}

void Journal::save()
{
    if (!m_loaded) {
        m_saveWaitingForLoad = true;
        return;
    }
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
    if (!m_loaded) {
        m_saveWaitingForLoad = true;
        m_reportsWaitingForLoad.append({context, std::move(done)});
        return;
    }
    save();
    reportWhenWritten(context, std::move(done));
}

void Journal::reportWhenWritten(QObject* context, std::function<void(bool saved, const QString& error)> done)
{
    // An unreadable index that could not be set aside is not saved over: nothing was written.
    const bool blocked = m_indexUnreadable;
    Continuation::then(context, QtConcurrent::run([writer = m_indexWriter, blocked] {
                           if (blocked)
                               return std::make_pair(false,
                                                     QStringLiteral("the unreadable index could not be "
                                                                    "set aside"));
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
    waitUntilLoaded();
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
    // An earlier copy that is a plain file is replaced by the write and stays until then; anything
    // else of that name (a link, which the write would follow out of the folder, or a folder) goes.
    const QFileInfo earlier(destination);
    if ((earlier.isSymLink() || (earlier.exists() && !earlier.isFile())) &&
        !StoreFiles::removeRecursively(destination))
        qCWarning(lcStores, "Could not remove the earlier export copy of entry %s", qUtf8Printable(id));
    // Read whole and written through the one checked write, so that a full disk cannot leave a cut
    // copy for the user to drag out.
    QFile source(cleanImagePath(entry.id));
    QString error;
    QByteArray data;
    if (source.open(QIODevice::ReadOnly)) {
        data = source.readAll();
        if (source.error() != QFileDevice::NoError)
            error = source.errorString();
    } else {
        error = source.errorString();
    }
    if (error.isEmpty() &&
        StoreFiles::writeAtomically(data, destination, StoreFiles::privateFile, {}, &error))
        return destination;
    qCWarning(lcStores, "Could not export the clean image of entry %s: %s", qUtf8Printable(id),
              qUtf8Printable(error));
    return std::nullopt;
}

QFuture<void> Journal::removeAll()
{
    // Every entry goes, also those still being read from the index.
    waitUntilLoaded();
    // The list empties and the empty index is saved before any file goes: a run cut short leaves
    // only folders that no entry lists, and those go at the next sweep.
    QStringList folders;
    for (const JournalEntry& entry : std::as_const(m_entries))
        folders.append(entryDirectory(entry.id));
    if (!m_entries.isEmpty()) {
        removeRowsWhere([](const JournalEntry&) { return true; });
        Q_EMIT entriesChanged();
    }
    save();
    // Thousands of folders take seconds on a slow or network home: they go on the pool.
    return Continuation::then(this,
                              QtConcurrent::run(&fileWorkPool(),
                                                [folders, trash = trashDirectory()] {
                                                    for (const QString& folder : folders)
                                                        removeFolder(folder);
                                                    // Every original goes, also those of deleted entries.
                                                    removeFolder(trash);
                                                }),
                              [this] {
                                  // And those that no readable index lists; entries that arrived
                                  // meanwhile are listed, and stay, as do the folders of catches
                                  // still on their way into the list: their screenshot is replaced
                                  // once they are in it, and the folder holds its only original.
                                  QSet<QString> listed;
                                  for (const JournalEntry& entry : std::as_const(m_entries))
                                      listed.insert(Json::uuidString(entry.id));
                                  {
                                      std::lock_guard lock(m_unlistedWritesMutex);
                                      for (const QUuid& id : std::as_const(m_unlistedWrites))
                                          listed.insert(Json::uuidString(id));
                                  }
                                  reportLeftAlone(sweepEntryFolders(m_directory, m_directory, listed,
                                                                    [](const QDateTime&) { return true; }));
                              });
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
    if (!m_loaded)
        m_deletedDuringLoad.unite(ids);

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
    QList<Placed> sorted;
    for (qsizetype row = 0; row < m_entries.size(); ++row)
        sorted.append({row, m_entries.at(row)});
    for (const JournalEntry& entry : std::as_const(restored))
        sorted.append({-1, entry});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Placed& a, const Placed& b) { return a.entry.date > b.entry.date; });
    placeRows(sorted);
    Q_EMIT entriesChanged();
    save();
}

void Journal::placeRows(const QList<Placed>& sorted)
{
    // Usually the list was in order already and the new entries only slot in between; a list that
    // is also rearranged is announced as a whole.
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

QThreadPool& Journal::fileWorkPool()
{
    static QThreadPool pool;
    return pool;
}

QFuture<Journal::ReconcileResult> Journal::reconcile()
{
    struct Paths
    {
        QUuid id;
        QString folder;
        QString original;
        QString clean;
        qint64 pixelWidth = 0;
        qint64 pixelHeight = 0;
    };
    struct Found
    {
        QSet<QUuid> withoutOriginal;
        QSet<QUuid> withoutClean;
    };
    // While the index is still being read there is nothing to reconcile yet: reading it leaves out
    // the entries whose folders are gone, and the window asks again the next time it is shown.
    if (!isLoaded())
        return QtFuture::makeReadyFuture(ReconcileResult{});
    QList<Paths> paths;
    paths.reserve(m_entries.size());
    QList<Paths> unchecked;
    for (const JournalEntry& entry : std::as_const(m_entries)) {
        paths.append({entry.id, entryDirectory(entry.id), originalImagePath(entry.id),
                      cleanImagePath(entry.id), entry.pixelWidth, entry.pixelHeight});
        if (!m_originalsChecked.contains(entry.id)) {
            m_originalsChecked.insert(entry.id);
            unchecked.append(paths.last());
        }
    }
    // A task of its own beside the look below, so that the window never waits for it. An original
    // that is gone is the look's to handle, and is not counted here.
    if (!unchecked.isEmpty()) {
        Continuation::then(this,
                           QtConcurrent::run(&fileWorkPool(),
                                             [unchecked] {
                                                 QList<QUuid> damaged;
                                                 for (const Paths& entry : unchecked) {
                                                     if (!originalLooksWhole(entry.original, entry.pixelWidth,
                                                                             entry.pixelHeight))
                                                         damaged.append(entry.id);
                                                 }
                                                 return damaged;
                                             }),
                           [this](const QList<QUuid>& damaged) {
                               qsizetype kept = 0;
                               for (const QUuid& id : damaged) {
                                   if (indexOf(id) < 0)
                                       continue;
                                   qCWarning(lcStores,
                                             "The original of entry %s is damaged; it is kept as it is",
                                             qUtf8Printable(Json::uuidString(id)));
                                   ++kept;
                               }
                               if (kept > 0)
                                   Q_EMIT originalsDamaged(kept);
                           });
    }
    // Two looks at the disk per entry take seconds on a slow or network home: they run on the pool.
    auto looked = QtConcurrent::run(&fileWorkPool(), [paths] {
        Found found;
        for (const Paths& entry : paths) {
            if (!QFileInfo::exists(entry.original))
                found.withoutOriginal.insert(entry.id);
            else if (!QFileInfo::exists(entry.clean))
                found.withoutClean.insert(entry.id);
        }
        return found;
    });
    // Entries recorded meanwhile were not looked at, and stay as they are. An entry deleted and
    // brought back meanwhile was looked at while its folder was in the trash: whether its original
    // is gone is asked again here, for the few entries that seemed to have lost it.
    return Continuation::then(this, looked, [this](const Found& found) {
        ReconcileResult result;
        QSet<QUuid> gone;
        for (const JournalEntry& entry : std::as_const(m_entries)) {
            if (found.withoutOriginal.contains(entry.id) && !QFileInfo::exists(originalImagePath(entry.id)))
                gone.insert(entry.id);
        }
        result.removedCount = gone.size();
        if (!gone.isEmpty()) {
            QStringList folders;
            for (const QUuid& id : std::as_const(gone))
                folders.append(entryDirectory(id));
            removeRowsWhere([&](const JournalEntry& entry) { return gone.contains(entry.id); });
            Q_EMIT entriesChanged();
            save();
            // Their folders go after the index that no longer lists them; nothing waits for that.
            (void)QtConcurrent::run(&fileWorkPool(), [folders] {
                for (const QString& folder : folders)
                    removeFolder(folder);
            });
        }
        for (const JournalEntry& entry : std::as_const(m_entries)) {
            if (found.withoutClean.contains(entry.id))
                result.needsCleanImage.append(entry);
        }
        return result;
    });
}

QFuture<void> Journal::prune(double ageLimitSeconds)
{
    // Until the load is done the folders of the entries not yet read look unlisted.
    if (!m_loaded) {
        m_pruneWaitingForLoad = ageLimitSeconds;
        return QtFuture::makeReadyFuture();
    }
    return pruneWith(ageLimitSeconds, std::nullopt);
}

QFuture<void> Journal::pruneWith(double ageLimitSeconds, const std::optional<QStringList>& unlisted)
{
    const QDateTime cutoff = m_clock.now().addMSecs(-qint64(std::llround(ageLimitSeconds * 1000.0)));

    // Old entries leave the list and the index at once; their folders go on the pool, after the
    // index that no longer lists them.
    const auto isOld = [&](const JournalEntry& entry) { return entry.date < cutoff; };
    QStringList oldFolders;
    for (const JournalEntry& entry : std::as_const(m_entries)) {
        if (isOld(entry))
            oldFolders.append(entryDirectory(entry.id));
    }
    if (!oldFolders.isEmpty()) {
        removeRowsWhere(isOld);
        Q_EMIT entriesChanged();
        save();
    }

    // Folders without a readable entry are judged by their files: an entry is recorded before its
    // files are written, and a rewrite only makes them newer, so no folder goes before its entry
    // would have. Listing a large Journal's folder and removing what expired take a good part of
    // a second: on the pool, judged against the list as it is now (a copy that shares it). An
    // entry recorded meanwhile has new files and is not judged expired.
    std::optional<QSet<QString>> listed;
    if (unlisted) {
        // Inserted since they were listed, perhaps.
        listed.emplace();
        for (const QString& name : *unlisted) {
            if (indexOf(QUuid::fromString(name)) >= 0)
                listed->insert(name);
        }
    }
    return Continuation::then(
        this,
        QtConcurrent::run(&fileWorkPool(),
                          [directory = m_directory, trash = trashDirectory(), entries = m_entries,
                           listed = std::move(listed), unlisted, oldFolders, cutoff] {
                              for (const QString& folder : oldFolders)
                                  removeFolder(folder);
                              const auto expired = [&](const QDateTime& modified) {
                                  return modified < cutoff;
                              };
                              LeftAlone leftAlone = sweepEntryFolders(directory, trash, {}, expired);
                              QSet<QString> names;
                              if (!listed) {
                                  names.reserve(entries.size());
                                  for (const JournalEntry& entry : entries)
                                      names.insert(Json::uuidString(entry.id));
                              }
                              leftAlone += sweepEntryFolders(directory, directory, listed ? *listed : names,
                                                             expired, unlisted);
                              return leftAlone;
                          }),
        [this](const LeftAlone& leftAlone) { reportLeftAlone(leftAlone); });
}

void Journal::startLoad()
{
    m_loadPool.setMaxThreadCount(1);
    m_loadPool.setObjectName(QStringLiteral("JournalLoad"));
    m_load = QtConcurrent::run(&m_loadPool, [directory = m_directory, cancelled = m_loadCancelled] {
        return readJournal(directory, *cancelled);
    });
    // On a later turn, so that whoever made the Journal is connected before anything arrives,
    // even when the load is done at once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Continuation::then(this, m_load,
                               [this](const std::shared_ptr<JournalLoad>& load) { finishLoad(load); });
        },
        Qt::QueuedConnection);
}

void Journal::finishLoad(const std::shared_ptr<JournalLoad>& load)
{
    if (m_loaded)
        return;
    m_loaded = true;
    // Taken out of the load, which its future still holds: the entries are kept only once.
    JournalLoad read = load ? std::move(*load) : JournalLoad();
    m_load = {};
    if (read.indexUnreadable || read.keepingAsideFailed)
        m_indexUnreadable = true;

    // What was inserted meanwhile stays; what was deleted meanwhile does not come back. A folder put
    // back must still hold its original: it may have been a capture that failed and went again.
    QSet<QUuid> present = m_deletedDuringLoad;
    for (const JournalEntry& entry : std::as_const(m_entries))
        present.insert(entry.id);
    QList<JournalEntry> listed = std::move(read.listed);
    if (!present.isEmpty())
        listed.removeIf([&](const JournalEntry& entry) { return present.contains(entry.id); });
    QList<JournalEntry> putBack;
    for (const JournalEntry& entry : std::as_const(read.putBack)) {
        if (!present.contains(entry.id) && QFileInfo::exists(originalImagePath(entry.id)))
            putBack.append(entry);
    }
    QList<JournalEntry> arrived = putBack.isEmpty() ? std::move(listed) : mergeNewestFirst(listed, putBack);
    const bool anyArrived = !arrived.isEmpty();
    // Usually what was inserted meanwhile is newer than everything read, and the read entries
    // follow it as one block.
    if (m_entries.isEmpty() || arrived.isEmpty() || !(arrived.first().date > m_entries.last().date)) {
        insertRows(m_entries.size(), std::move(arrived));
    } else {
        QList<Placed> current;
        for (qsizetype row = 0; row < m_entries.size(); ++row)
            current.append({row, m_entries.at(row)});
        QList<Placed> placed;
        placed.reserve(current.size() + arrived.size());
        qsizetype i = 0;
        qsizetype j = 0;
        while (i < current.size() || j < arrived.size()) {
            if (j == arrived.size() ||
                (i < current.size() && !(arrived.at(j).date > current.at(i).entry.date)))
                placed.append(current.at(i++));
            else
                placed.append({-1, arrived.at(j++)});
        }
        placeRows(placed);
    }
    m_deletedDuringLoad.clear();
    if (anyArrived)
        Q_EMIT entriesChanged();

    // The index is written again when it lacks entries that were put back or still holds elements
    // that are kept aside now, and when a save was made meanwhile.
    const bool dropped = read.unreadableCount > 0 && !read.keepingAsideFailed;
    if (m_saveWaitingForLoad || !putBack.isEmpty() || dropped) {
        m_saveWaitingForLoad = false;
        save();
    }
    const auto reports = std::exchange(m_reportsWaitingForLoad, {});
    for (const auto& [context, done] : reports) {
        if (context)
            reportWhenWritten(context, done);
    }
    // The load has just listed the folder: only what it found unlisted needs judging (unless that
    // is a great deal), which spares the GUI thread listing a large Journal's folder again.
    constexpr qsizetype fewFolders = 64;
    if (const auto limit = std::exchange(m_pruneWaitingForLoad, std::nullopt))
        pruneWith(*limit, read.unlisted.size() <= fewFolders ? std::optional(read.unlisted) : std::nullopt);

    Q_EMIT loaded();
    const qsizetype untold = read.keepingAsideFailed ? read.unreadableCount : read.newlyKeptAside;
    if (untold > 0)
        Q_EMIT entriesKeptAside(untold);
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

Journal::LeftAlone Journal::sweepEntryFolders(const QString& journalDirectory, const QString& parent,
                                              const QSet<QString>& listed,
                                              const std::function<bool(const QDateTime&)>& expired,
                                              const std::optional<QStringList>& only)
{
    LeftAlone leftAlone;
    const auto reportLeftAlone = [&leftAlone](const QString& path, const QString& reason) {
        leftAlone.append({path, reason});
    };
    const Descriptor parentFd(openFolder(AT_FDCWD, parent));
    if (!parentFd.isValid()) {
        if (errno != ENOENT)
            reportLeftAlone(parent, systemError());
        return leftAlone;
    }
    const auto names = only ? only : namesIn(parentFd.get());
    if (!names) {
        reportLeftAlone(parent, systemError());
        return leftAlone;
    }
    const bool inJournalFolder = parent == journalDirectory;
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
    return leftAlone;
}

void Journal::reportLeftAlone(const LeftAlone& leftAlone)
{
    for (const auto& [path, reason] : leftAlone)
        reportLeftAlone(path, reason);
}

void Journal::reportLeftAlone(const QString& path, const QString& reason)
{
    if (m_reportedLeftAlone.contains(path))
        return;
    m_reportedLeftAlone.insert(path);
    qCWarning(lcStores, "Left %s alone: %s", qUtf8Printable(path), qUtf8Printable(reason));
}

void Journal::insertRows(qsizetype index, QList<JournalEntry> entries)
{
    if (entries.isEmpty())
        return;
    const int first = int(index);
    const int last = int(index + entries.size() - 1);
    Q_EMIT entriesAboutToBeInserted(first, last);
    // The whole Journal arriving from its index is taken over, not copied entry by entry.
    if (m_entries.isEmpty()) {
        m_entries = std::move(entries);
    } else if (index == m_entries.size()) {
        m_entries.append(std::move(entries));
    } else {
        for (qsizetype i = 0; i < entries.size(); ++i)
            m_entries.insert(index + i, entries.at(i));
    }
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
