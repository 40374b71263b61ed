#pragma once

// File-system helpers shared by the stores. Everything the stores keep can hold secrets (original
// screenshots, custom rules), so folders are private to the user and files are replaced atomically.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <optional>

namespace StoreFiles {

// Owner read and write only.
inline constexpr QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Writes `data` to a temporary file beside `path` and renames it into place, so a reader never sees
// a half-written file and a crash leaves the previous file as it was. With `permissions` the
// temporary file gets them before the rename; without, the new file keeps the permissions of the
// file it replaces (or the default ones). `beforeCommit` runs between writing and renaming; it only
// exists so that tests can crash there. Returns whether the file was replaced; when not, `error`
// (if given) says why.
bool writeAtomically(const QByteArray& data, const QString& path,
                     std::optional<QFileDevice::Permissions> permissions = std::nullopt,
                     const std::function<void()>& beforeCommit = {}, QString* error = nullptr);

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
