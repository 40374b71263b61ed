#include "stores/StoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace StoreFiles {

namespace {

std::atomic<bool> s_hasFault{false};
QMutex s_faultMutex;
std::optional<WriteFault> s_fault;

// The fault set for this step of a write to `fileName`, if any.
std::optional<WriteFault> faultAt(WriteFault::Step step, const QString& fileName)
{
    if (!s_hasFault.load(std::memory_order_acquire))
        return std::nullopt;
    QMutexLocker locker(&s_faultMutex);
    if (!s_fault || s_fault->step != step || (!s_fault->fileName.isEmpty() && s_fault->fileName != fileName))
        return std::nullopt;
    return s_fault;
}

// Runs `call` unless a fault is set for the step, in which case errno is the fault's and the result
// -1, as a failing system call would have it.
template <typename Call>
auto unlessFault(WriteFault::Step step, const QString& fileName, Call call) -> decltype(call())
{
    if (const auto fault = faultAt(step, fileName)) {
        errno = fault->error;
        return -1;
    }
    return call();
}

// Syncing is not offered everywhere (some FUSE file systems); there it is no failure of ours.
bool syncUnsupported(int error)
{
    return error == EINVAL || error == ENOTSUP || error == ENOSYS;
}

// The file a write to `path` replaces: a link is followed, as far as it leads.
QString finalPath(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// Creates a new file named `stem` plus a dot and six random letters or digits, with `mode` (the
// umask applies), and stores its name in `name`.
int createTemporary(const QByteArray& stem, mode_t mode, QByteArray& name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + '.';
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

mode_t posixMode(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR},  {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},   {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},  {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto& [permission, bit] : bits) {
        if (permissions & permission)
            mode |= bit;
    }
    return mode;
}

// Writes all of `data` to `fd`, going on after short writes and interruptions. A write that makes
// no progress without an error means the device is full.
bool writeAll(int fd, const QByteArray& data, const QString& fileName)
{
    const auto fault = faultAt(WriteFault::Step::write, fileName);
    const auto lost = faultAt(WriteFault::Step::lostWrite, fileName);
    const char* bytes = data.constData();
    qint64 done = 0;
    while (done < data.size()) {
        qint64 chunk = data.size() - done;
        if (fault || lost) {
            const qint64 room = std::max<qint64>(0, (fault ? fault : lost)->bytesBefore - done);
            if (room == 0 && lost)
                return true;
            if (room == 0) {
                errno = fault->error;
                return false;
            }
            chunk = std::min(chunk, room);
        }
        const ssize_t written = ::write(fd, bytes + done, size_t(chunk));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

bool syncFolderOf(const QString& folder, const QString& fileName)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int synced = unlessFault(WriteFault::Step::folderSync, fileName, [fd] { return ::fsync(fd); });
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced == 0 || syncUnsupported(error);
}

} // namespace

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

void setWriteFault(std::optional<WriteFault> fault)
{
    QMutexLocker locker(&s_faultMutex);
    s_fault = std::move(fault);
    s_hasFault.store(s_fault.has_value(), std::memory_order_release);
}

bool writeOpenFile(int fd, const QByteArray& data, const QString& fileName, QString* error)
{
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!writeAll(fd, data, fileName))
        return fail(systemError(errno));
    if (unlessFault(WriteFault::Step::sync, fileName, [fd] { return ::fsync(fd); }) != 0 &&
        !syncUnsupported(errno))
        return fail(systemError(errno));
    struct stat written
    {
    };
    if (::fstat(fd, &written) != 0)
        return fail(systemError(errno));
    if (written.st_size != data.size())
        return fail(
            QStringLiteral("only %1 of %2 bytes reached the file").arg(written.st_size).arg(data.size()));
    return true;
}

std::optional<PreparedFile> prepareFile(const QByteArray& data, const QString& path,
                                        std::optional<QFileDevice::Permissions> permissions, QString* error)
{
    const QString target = finalPath(path);
    const QFileInfo info(target);
    const QString fileName = info.fileName();
    const QByteArray nativeTarget = QFile::encodeName(info.absoluteFilePath());
    QByteArray temporary;
    int fd = -1;
    const auto fail = [&](int reason, const QString& words = {}) -> std::optional<PreparedFile> {
        if (fd >= 0)
            ::close(fd);
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        if (error)
            *error = words.isEmpty() ? systemError(reason) : words;
        return std::nullopt;
    };

    // The new file takes the given permissions, or those of the file it replaces; until then it is
    // private. A file new to the folder gets the default ones (the umask applies).
    std::optional<mode_t> mode;
    struct stat existing
    {
    };
    if (permissions)
        mode = posixMode(*permissions);
    else if (::stat(nativeTarget.constData(), &existing) == 0)
        mode = existing.st_mode & 07777;

    // The temporary name is the file's own with six random characters after a dot, so that what a
    // crash leaves behind is known for what it is.
    fd = unlessFault(WriteFault::Step::open, fileName,
                     [&] { return createTemporary(nativeTarget, mode ? 0600 : 0666, temporary); });
    if (fd < 0) {
        const int reason = errno;
        temporary.clear();
        return fail(reason);
    }
    if (mode && ::fchmod(fd, *mode) != 0)
        return fail(errno);
    if (QString reason; !writeOpenFile(fd, data, fileName, &reason))
        return fail(0, reason);
    const int closed = ::close(fd);
    fd = -1;
    // A file system that reports write errors late (NFS) reports them here.
    if (closed != 0 && errno != EINTR)
        return fail(errno);
    PreparedFile prepared;
    prepared.m_temporary = temporary;
    prepared.m_target = nativeTarget;
    prepared.m_fileName = fileName;
    return prepared;
}

PreparedFile::PreparedFile(PreparedFile&& other) noexcept
    : m_temporary(std::exchange(other.m_temporary, {})), m_target(std::move(other.m_target)),
      m_fileName(std::move(other.m_fileName))
{
}

PreparedFile& PreparedFile::operator=(PreparedFile&& other) noexcept
{
    if (this != &other) {
        discard();
        m_temporary = std::exchange(other.m_temporary, {});
        m_target = std::move(other.m_target);
        m_fileName = std::move(other.m_fileName);
    }
    return *this;
}

PreparedFile::~PreparedFile()
{
    discard();
}

QString PreparedFile::path() const
{
    return QFile::decodeName(m_target);
}

bool PreparedFile::commit(bool syncFolder, QString* error)
{
    if (m_temporary.isEmpty()) {
        if (error)
            *error = QStringLiteral("nothing was prepared");
        return false;
    }
    const QByteArray temporary = std::exchange(m_temporary, {});
    if (unlessFault(WriteFault::Step::rename, m_fileName,
                    [&] { return ::rename(temporary.constData(), m_target.constData()); }) != 0) {
        const int reason = errno;
        ::unlink(temporary.constData());
        if (error)
            *error = systemError(reason);
        return false;
    }
    if (syncFolder && !syncFolderOf(QFileInfo(path()).absolutePath(), m_fileName)) {
        if (error)
            *error = systemError(errno);
        return false;
    }
    return true;
}

void PreparedFile::discard()
{
    if (!m_temporary.isEmpty())
        ::unlink(std::exchange(m_temporary, {}).constData());
}

bool syncFolder(const QString& folder, QString* error)
{
    if (syncFolderOf(folder, QFileInfo(folder).fileName()))
        return true;
    if (error)
        *error = systemError(errno);
    return false;
}

bool writeAtomically(const QByteArray& data, const QString& path,
                     std::optional<QFileDevice::Permissions> permissions,
                     const std::function<void()>& beforeCommit, QString* error)
{
    std::optional<PreparedFile> prepared = prepareFile(data, path, permissions, error);
    if (!prepared)
        return false;
    if (beforeCommit)
        beforeCommit();
    // A failure to sync the folder comes after the rename: the new file is then in place.
    return prepared->commit(/*syncFolder=*/true, error);
}

bool makePrivateFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(clean).isDir();
}

bool makeSecureFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QByteArray native = QFile::encodeName(clean);
    if (!makePrivateFolder(QFileInfo(clean).absolutePath()))
        return false;
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info
    {
    };
    if (::lstat(native.constData(), &info) != 0)
        return false;
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

QString resolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    // Resolve the longest part of the path that exists; what lies below it cannot hold links.
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        if (info.fileName().isEmpty() || existing == QLatin1String("/"))
            break;
        missing.prepend(info.fileName());
        existing = info.absolutePath();
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    if (resolved.isEmpty())
        resolved = existing;
    for (const QString& part : std::as_const(missing))
        resolved += (resolved.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + part;
    return resolved;
}

bool removeRecursively(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::lstat(native.constData(), &info) != 0)
        return errno == ENOENT;
    // A link is removed itself; following it would empty whatever folder it points to.
    if (!S_ISDIR(info.st_mode))
        return ::unlink(native.constData()) == 0;
    return QDir(path).removeRecursively();
}

} // namespace StoreFiles
