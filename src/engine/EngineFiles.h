#pragma once

// File helpers the parts of the engine share. readWholeFile, cleanCopyPath, isPngData,
// pngForClipboard and screenshotBytes are safe on any thread; writeWatchedFile runs on the GUI
// thread, where the folder watcher lives.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class FolderWatcher;
class QImage;

namespace EngineFiles {

// What tells one version of a file from another without reading it: a file replaced by rename has
// another inode, a file still being written another size or modification time.
struct FileIdentity
{
    qint64 size = 0;
    // Nanoseconds since the epoch.
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;

    bool operator==(const FileIdentity& other) const = default;
};

// The whole file, or none when it cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path);
// The same, with the identity of the file that was read, taken from the open file once it has been
// read to the end. A writer that appended meanwhile shows as a size other than the bytes returned.
std::optional<QByteArray> readWholeFile(const QString& path, FileIdentity& identity);
// The identity of the file at `path` now (links followed), or none when there is no such file.
std::optional<FileIdentity> fileIdentity(const QString& path);
// "Shot 1.png" -> "Shot 1 (clean).png" in the same folder; only the last extension goes.
QString cleanCopyPath(const QString& path);
bool isPngData(const QByteArray& bytes);
// A Journal image as PNG bytes for the clipboard: the file's own bytes when they are PNG, otherwise
// decoded and encoded again (an original, or a clean image an earlier version stored as a byte
// copy of a JPEG or HEIC original). None, logged, when the file
// cannot be read or converted. Reads and decodes: call it on the redaction pool.
std::optional<QByteArray> pngForClipboard(const QString& path);
// A clean image for the screenshot file of that name: `png` itself when the name says PNG,
// otherwise what `encode` makes of `image` (empty when the format cannot be written here).
QByteArray screenshotBytes(const QImage& image, const QByteArray& png, const QString& fileName,
                           const std::function<QByteArray(const QImage&, const QString&)>& encode);
// Writes a file into a watched folder atomically (default permissions), first telling the watcher
// to pass over it, so that the system's own write is not taken for a new image. The replaced
// file keeps its permissions. Returns whether the file was written; when not, the file is as it
// was, the reason is logged and `error` (if given) holds it.
bool writeWatchedFile(FolderWatcher* watcher, const QString& path, const QByteArray& data,
                      QString* error = nullptr);

} // namespace EngineFiles
