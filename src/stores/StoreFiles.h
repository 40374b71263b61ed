#pragma once

// File-system helpers shared by the stores. Everything the stores keep can hold secrets (original
// screenshots, custom rules), so folders are private to the user and files are replaced atomically.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <cerrno>
#include <functional>
#include <optional>

namespace StoreFiles {

// Owner read and write only.
inline constexpr QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The one way a file is written. Writes `data` to a temporary file beside `path` without
// buffering, syncs it, checks that the file on disk holds exactly `data.size()` bytes, renames it
// into place and syncs the folder, so that a reader never sees a half-written file and a crash or a
// full disk leaves the previous file as it was. With `permissions` the new file gets them; without,
// it keeps the permissions of the file it replaces (or the default ones). `beforeCommit` runs
// between writing and renaming; it only exists so that tests can crash there. A link at `path` is
// followed: the file it points to is replaced. Returns whether the file was replaced; when not, the
// temporary file is gone and `error` (if given) holds the system's reason ("No space left on
// device"). A failure to sync the folder is the one failure that comes after the rename: the new
// file is then in place, but whether the rename survives a crash is not known, so it is reported.
bool writeAtomically(const QByteArray& data, const QString& path,
                     std::optional<QFileDevice::Permissions> permissions = std::nullopt,
                     const std::function<void()>& beforeCommit = {}, QString* error = nullptr);

// writeAtomically in two halves, for a writer that has the data before it may replace the file:
// the new file is written beside its place and synced now, and renamed into place later (the clean
// screenshot is written while the Journal stores its original, and replaces the screenshot only once
// the Journal holds it), or several files of one folder are renamed and their folder synced once.
// Until it is committed the temporary file is there under the file's own name with six random
// characters after a dot; it goes when the prepared file is discarded or destroyed uncommitted.
class PreparedFile
{
public:
    PreparedFile() = default;
    PreparedFile(PreparedFile&& other) noexcept;
    PreparedFile& operator=(PreparedFile&& other) noexcept;
    PreparedFile(const PreparedFile&) = delete;
    PreparedFile& operator=(const PreparedFile&) = delete;
    ~PreparedFile();

    bool isPrepared() const { return !m_temporary.isEmpty(); }
    // The file it replaces, links followed.
    QString path() const;
    // Renames it into place and, with `syncFolder`, syncs the folder, as writeAtomically ends.
    // Without, the caller syncs the folder (syncFolder below) before it counts on the file. Once
    // the rename has failed, the temporary file is gone and `error` holds the system's reason.
    bool commit(bool syncFolder = true, QString* error = nullptr);
    // Removes the temporary file; the file at `path` stays as it was.
    void discard();

private:
    friend std::optional<PreparedFile> prepareFile(const QByteArray&, const QString&,
                                                   std::optional<QFileDevice::Permissions>, QString*);
    QByteArray m_temporary;
    QByteArray m_target;
    QString m_fileName;
};
// The first half of writeAtomically: everything up to the rename. None when it failed; then no
// temporary file is left and `error` (if given) holds the system's reason.
std::optional<PreparedFile> prepareFile(const QByteArray& data, const QString& path,
                                        std::optional<QFileDevice::Permissions> permissions = std::nullopt,
                                        QString* error = nullptr);
// Syncs a folder, so that the renames into it survive a crash. False, with the system's reason,
// where it fails (a file system that cannot sync folders is no failure).
bool syncFolder(const QString& folder, QString* error = nullptr);

// The checked middle of writeAtomically, for a file that something else opened and will rename
// (QSettings does both): writes all of `data` to the empty file open at `fd` without buffering,
// syncs it and checks its size on disk. `fileName` is the name of the file being replaced, for the
// faults of tests. Returns whether all of it reached the file; when not, `error` says why.
bool writeOpenFile(int fd, const QByteArray& data, const QString& fileName, QString* error = nullptr);

// For tests: a fault that writeAtomically (or writeOpenFile) meets at one of its steps, as if the system had
// answered with `error`. Costs a single pointer test per step when none is set.
struct WriteFault
{
    enum class Step {
        open,       // creating the temporary file
        write,      // writing: `bytesBefore` bytes reach the file, then the write fails (a short write)
        lostWrite,  // writing: every call succeeds, yet only `bytesBefore` bytes reach the file
        sync,       // syncing the temporary file
        rename,     // renaming it into place
        folderSync, // syncing the folder after the rename
    };
    Step step = Step::write;
    int error = ENOSPC;
    qint64 bytesBefore = 0;
    // Only writes to a file of this name fail; empty: every write.
    QString fileName;
};
// Sets the fault that every later write meets (until cleared with nullopt). Not for concurrent use
// with writes in flight.
void setWriteFault(std::optional<WriteFault> fault);

// The system's words for `error` (an errno value): "No space left on device".
QString systemError(int error);

// Creates `path` and every missing folder above it with permissions 0700. A folder that exists
// already is left as it is. Returns whether `path` is a folder afterwards.
bool makePrivateFolder(const QString& path);

// Makes sure `path` is a folder that only this user can enter, creating it (0700) when missing:
// refused when it is a symbolic link, not a folder or owned by someone else; a folder of ours that
// is open to others is closed to 0700. Used for folders in places other users may write to.
bool makeSecureFolder(const QString& path);

// The path with "." and ".." resolved and, as far as the path exists, symbolic links resolved.
QString resolvedPath(const QString& path);

// Removes `path` with everything in it, whether a folder or a file; returns whether it is gone.
bool removeRecursively(const QString& path);

} // namespace StoreFiles
