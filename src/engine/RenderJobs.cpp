#include "engine/RenderJobs.h"

#include "core/Continuation.h"
#include "detection/ImageCodec.h"
#include "detection/Redactor.h"
#include "engine/EngineCore.h"
#include "engine/EngineFiles.h"
#include "engine/EngineLog.h"
#include "engine/FolderWatcher.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {

// What a rescan stores: the new findings and the clean image that goes with them.
struct Rescan
{
    QList<Finding> findings;
    CleanImage clean;
};

// The original as the Journal's clean image when nothing is covered: clean.png always holds PNG,
// so an original in another format (a JPEG or HEIC screenshot) is converted. None when it cannot
// be.
std::optional<QByteArray> originalAsPng(const QByteArray& original, const std::optional<QImage>& decoded)
{
    if (EngineFiles::isPngData(original))
        return original;
    const std::optional<QImage> image = decoded ? decoded : ImageCodec::decode(original);
    QByteArray png = image ? ImageCodec::encodePng(*image) : QByteArray();
    if (png.isEmpty())
        return std::nullopt;
    return png;
}

} // namespace

RenderJobs::RenderJobs(EngineCore& core, QObject* parent) : QObject(parent), m_core(core) {}

QFuture<std::optional<JournalEntry>> RenderJobs::rerender(const JournalEntry& entry,
                                                          const QSet<QUuid>& disabled)
{
    m_core.journal->setDisabledFindingIDs(disabled, entry.id);
    // A newer job takes the entry's place; the older one runs to its end and is dropped then.
    const quint64 generation = ++m_lastRenderGeneration;
    m_renderTasks.insert(entry.id, generation);

    // Read after the set was stored, so a style that applyStyle has just stored is the one drawn.
    const JournalEntry stored = m_core.storedCopy(entry);
    QList<RedactionMark> marks;
    for (const Finding& finding : stored.findings) {
        if (!disabled.contains(finding.id))
            marks.append(finding.mark());
    }
    const QUuid id = entry.id;
    return Continuation::then(
        this, renderCleanImage(stored, marks, stored.effectiveStyle(), screenshotTargetName(stored)),
        [this, id, generation](const std::optional<CleanImage>& clean) -> std::optional<JournalEntry> {
            const auto current = m_renderTasks.constFind(id);
            if (current == m_renderTasks.cend() || *current != generation)
                return std::nullopt;
            m_renderTasks.erase(current);
            if (!clean) {
                // The shown findings stay stored; the clean image catches up at the next render.
                qCInfo(lcEngine) << "The clean image of entry" << id.toString()
                                 << "could not be rendered; the earlier one stays";
                return std::nullopt;
            }
            const std::optional<JournalEntry> updated = m_core.journal->storeCleanImage(clean->png, id);
            if (!updated)
                return std::nullopt;
            writeCleanFile(*clean, *updated);
            return updated;
        });
}

void RenderJobs::rerenderThen(const JournalEntry& entry, const QSet<QUuid>& disabled,
                              std::function<void(const JournalEntry&)> completion)
{
    Continuation::then(this, rerender(entry, disabled),
                       [completion = std::move(completion)](const std::optional<JournalEntry>& updated) {
                           if (updated && completion)
                               completion(*updated);
                       });
}

void RenderJobs::refreshCleanImage(const JournalEntry& entry)
{
    const JournalEntry stored = m_core.storedCopy(entry);
    rerender(stored, EngineCore::shownFindings(stored));
}

QFuture<std::optional<CleanImage>>
RenderJobs::renderCleanImage(const JournalEntry& entry, const QList<RedactionMark>& marks,
                             const RedactionStyle& style, const std::optional<QString>& screenshotName) const
{
    const QString path = m_core.journal->originalImagePath(entry.id);
    return QtConcurrent::run(&Redactor::pool(),
                             [path, marks, style, screenshotName,
                              encodeScreenshot = m_core.encodeScreenshot]() -> std::optional<CleanImage> {
                                 std::optional<QByteArray> bytes = EngineFiles::readWholeFile(path);
                                 if (!bytes)
                                     return std::nullopt;
                                 // Nothing to cover: the screenshot gets its own bytes back, exactly.
                                 if (marks.isEmpty()) {
                                     std::optional<QByteArray> png = originalAsPng(*bytes, std::nullopt);
                                     if (!png)
                                         return std::nullopt;
                                     return CleanImage{std::move(*png), *bytes};
                                 }
                                 const std::optional<QImage> image = ImageCodec::decode(*bytes);
                                 if (!image)
                                     return std::nullopt;
                                 const std::optional<QImage> covered = Redactor::render(*image, marks, style);
                                 if (!covered)
                                     return std::nullopt;
                                 CleanImage clean{ImageCodec::encodePng(*covered), {}};
                                 if (clean.png.isEmpty())
                                     return std::nullopt;
                                 if (screenshotName)
                                     clean.screenshotBytes = EngineFiles::screenshotBytes(
                                         *covered, clean.png, *screenshotName, encodeScreenshot);
                                 return clean;
                             });
}

std::optional<QString> RenderJobs::screenshotTargetName(const JournalEntry& entry) const
{
    const std::optional<QString> target = cleanFileTarget(entry);
    if (!target || entry.cleanCopyPath)
        return std::nullopt;
    return QFileInfo(*target).fileName();
}

std::optional<QString> RenderJobs::cleanFileTarget(const JournalEntry& entry) const
{
    if (entry.source != CaptureSource::file || !entry.filePath || !QDir::isAbsolutePath(*entry.filePath))
        return std::nullopt;
    // The paths come from index.json and the write replaces whatever they name, so only the two
    // files a catch can have written qualify: the screenshot under its own name, or the clean copy
    // named after it in the same folder.
    QString target;
    if (entry.cleanCopyPath) {
        if (*entry.cleanCopyPath != EngineFiles::cleanCopyPath(*entry.filePath))
            return std::nullopt;
        target = *entry.cleanCopyPath;
    } else if (m_core.preferences->fileHandling() == FileHandling::replace) {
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

void RenderJobs::writeCleanFile(const CleanImage& image, const JournalEntry& entry)
{
    const std::optional<QString> target = cleanFileTarget(entry);
    if (!target)
        return;
    // A clean copy always holds PNG; the screenshot holds what its name says.
    const QByteArray& data = entry.cleanCopyPath ? image.png : image.screenshotBytes;
    if (data.isEmpty()) {
        qCInfo(lcEngine) << "The clean image of entry" << entry.id.toString()
                         << "is not written back: none was made in its screenshot's format (the format"
                         << "cannot be written here, or the file handling changed during the render)";
        return;
    }
    // The screenshot stays as it was; the Journal holds the new clean image anyway.
    if (!EngineFiles::writeWatchedFile(m_core.folderWatcher.get(), *target, data))
        qCWarning(lcEngine) << "The clean image of entry" << entry.id.toString()
                            << "could not be written back to its screenshot file";
}

QFuture<std::optional<JournalEntry>> RenderJobs::rescan(const JournalEntry& entry)
{
    const JournalEntry stored = m_core.storedCopy(entry);
    const QUuid id = stored.id;
    // A scanner of its own: the engine's follows a new rule only on a later turn.
    return Continuation::then(
        this,
        QtConcurrent::run(&Redactor::pool(),
                          [id, path = m_core.journal->originalImagePath(id),
                           scanner = m_core.preferences->makeScanner(), style = stored.effectiveStyle(),
                           recognizer = m_core.recognizer, screenshotName = screenshotTargetName(stored),
                           encodeScreenshot = m_core.encodeScreenshot]() -> std::optional<Rescan> {
                              const std::optional<QByteArray> original = EngineFiles::readWholeFile(path);
                              QString error;
                              const std::optional<QImage> image =
                                  original ? ImageCodec::decode(*original, &error) : std::nullopt;
                              if (!image) {
                                  qCInfo(lcEngine) << "Rescan of entry" << id.toString()
                                                   << "stopped: its original could not be"
                                                   << (original ? "decoded:" : "read") << error;
                                  return std::nullopt;
                              }
                              if (!recognizer) {
                                  qCWarning(lcEngine) << "Rescan of entry" << id.toString()
                                                      << "stopped: there is no text recognizer";
                                  return std::nullopt;
                              }
                              const std::optional<RedactionResult> result =
                                  Redactor::redact(*image, scanner, style, *recognizer, &error);
                              if (!result) {
                                  qCWarning(lcEngine) << "Rescan of entry" << id.toString()
                                                      << "stopped: text recognition failed:" << error;
                                  return std::nullopt;
                              }
                              CleanImage clean;
                              if (result->redactedImage) {
                                  clean.png = ImageCodec::encodePng(*result->redactedImage);
                                  if (clean.png.isEmpty())
                                      qCWarning(lcEngine) << "Rescan of entry" << id.toString()
                                                          << "could not encode its covered image";
                                  else if (screenshotName)
                                      clean.screenshotBytes =
                                          EngineFiles::screenshotBytes(*result->redactedImage, clean.png,
                                                                       *screenshotName, encodeScreenshot);
                              }
                              // Nothing found, or nothing that could be encoded: the original stands as
                              // the clean image, and the screenshot gets its own bytes back.
                              if (clean.png.isEmpty()) {
                                  std::optional<QByteArray> png = originalAsPng(*original, image);
                                  if (!png) {
                                      qCWarning(lcEngine) << "Rescan of entry" << id.toString()
                                                          << "could not encode its original as PNG";
                                      return std::nullopt;
                                  }
                                  clean = CleanImage{std::move(*png), *original};
                              }
                              return Rescan{result->findings, std::move(clean)};
                          }),
        [this, id](const std::optional<Rescan>& rescan) -> std::optional<JournalEntry> {
            if (!rescan)
                return std::nullopt;
            // A render still running was made from the findings replaced here; its image must not
            // land on top of this one.
            m_renderTasks.remove(id);
            const std::optional<JournalEntry> updated =
                m_core.journal->updateFindings(rescan->findings, rescan->clean.png, id);
            if (!updated)
                return std::nullopt;
            writeCleanFile(rescan->clean, *updated);
            return updated;
        });
}

QFuture<qsizetype> RenderJobs::reconcileJournal()
{
    return Continuation::then(this, m_core.journal->reconcile(),
                              [this](const Journal::ReconcileResult& result) {
                                  for (const JournalEntry& entry : result.needsCleanImage)
                                      refreshCleanImage(entry);
                                  return result.removedCount;
                              });
}
