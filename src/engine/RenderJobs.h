#pragma once

// The clean image of a caught screenshot after the catch. Every edit (findings shown or covered, a
// new style, a missing clean image) renders it again from the original off the GUI thread, stores
// it in the Journal with a raised revision and writes it back to the screenshot or its clean copy.
// Each entry has at most one current render: a newer one supersedes the older, whose result is
// dropped when it comes back. A rescan redacts the original again with the current rules and
// supersedes any render of the entry still running.

#include "detection/covers/RedactionMark.h"
#include "detection/covers/RedactionStyle.h"
#include "engine/CleanImage.h"
#include "stores/JournalEntry.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

struct EngineCore;

class RenderJobs final : public QObject
{
    Q_OBJECT
public:
    explicit RenderJobs(EngineCore& core, QObject* parent = nullptr);

    // Stores `disabled` as the entry's shown findings at once, then renders the clean image, stores
    // it (raising the revision) and writes it back. None when the render failed, a newer render of
    // the entry superseded it, or the entry left the Journal meanwhile.
    QFuture<std::optional<JournalEntry>> rerender(const JournalEntry& entry, const QSet<QUuid>& disabled);
    // The same, then `completion` with the updated entry, only when a new image was stored.
    void rerenderThen(const JournalEntry& entry, const QSet<QUuid>& disabled,
                      std::function<void(const JournalEntry&)> completion);
    // Renders the entry again with its own shown findings and style.
    void refreshCleanImage(const JournalEntry& entry);
    // The body of a render job: the image as PNG, with the marks covered, and for a screenshot
    // named by `screenshotName` that image in the screenshot's own format (the original's own
    // bytes when nothing is covered). Reads, decodes, renders and encodes on the redaction pool.
    QFuture<std::optional<CleanImage>> renderCleanImage(const JournalEntry& entry,
                                                        const QList<RedactionMark>& marks,
                                                        const RedactionStyle& style,
                                                        const std::optional<QString>& screenshotName) const;
    // Entries with a render job whose result is still wanted.
    qsizetype renderTaskCount() const { return m_renderTasks.size(); }

    // Writes an entry's clean image to cleanFileTarget(entry), when there is one: the PNG into a
    // clean copy, the screenshot's own bytes over the screenshot. A failed write, or a screenshot
    // whose format cannot be written here, leaves the file as it was.
    void writeCleanFile(const CleanImage& image, const JournalEntry& entry);
    // The screenshot (file handling "replace" now) or its clean copy, only for screenshot entries
    // and only while the file is there as a regular file under the name the entry gives it.
    std::optional<QString> cleanFileTarget(const JournalEntry& entry) const;

    // Redacts the entry's original again on the redaction pool with a scanner of the current rules
    // and replaces its findings (all covered) and clean image. None when the original cannot be
    // read or the redaction fails, or the entry left the Journal meanwhile.
    QFuture<std::optional<JournalEntry>> rescan(const JournalEntry& entry);
    // Drops entries whose original is gone and renders missing clean images again; gives how many
    // entries were dropped. The files are looked at off the GUI thread.
    QFuture<qsizetype> reconcileJournal();

private:
    // The screenshot's file name when cleanFileTarget(entry) is the screenshot itself, whose clean
    // image must then be made in its own format too.
    std::optional<QString> screenshotTargetName(const JournalEntry& entry) const;

    EngineCore& m_core;
    // The generation of each entry's current render job; a job whose generation is no longer here
    // was superseded and its result is dropped.
    QHash<QUuid, quint64> m_renderTasks;
    quint64 m_lastRenderGeneration = 0;
};
