#pragma once

// The edits of caught images that a window can undo: showing and covering findings, restoring the
// original, covering everything again, deleting entries and changing their cover style. Each edit
// decides on the Journal's own entry with the given entry's id (the value passed in stands in only
// when the Journal no longer has it), starts the renders it needs and, with an undo stack, pushes
// one step whose undo and redo alternate for as long as the stack keeps them. An edit that changes
// nothing pushes nothing.

#include "engine/EntryStyle.h"
#include "stores/JournalEntry.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

class QUndoStack;
class RenderJobs;
struct EngineCore;
struct Finding;

class JournalEdits final : public QObject
{
    Q_OBJECT
public:
    JournalEdits(EngineCore& core, RenderJobs& renders, QObject* parent = nullptr);

    // ShieldEngine forwards its edits of the same names here; its header says what each does.
    void restoreOriginal(const JournalEntry& entry, QUndoStack* undoStack, bool copyToClipboard);
    void blackOutAll(const JournalEntry& entry, QUndoStack* undoStack, bool copyToClipboard);
    void setFindingDisabled(const Finding& finding, bool disabled, const JournalEntry& entry,
                            QUndoStack* undoStack);
    void setDisabledFindings(const JournalEntry& entry, const QSet<QUuid>& disabled, QUndoStack* undoStack,
                             const QString& actionName);
    void deleteEntries(const QSet<QUuid>& ids, QUndoStack* undoStack);
    void restoreDeletedEntries(const QList<JournalEntry>& entries, QUndoStack* undoStack);
    void applyStyle(const RedactionStyle& style, const QList<JournalEntry>& entries, QUndoStack* undoStack);
    void restoreStyles(const QList<EntryStyle>& previous, const RedactionStyle& style, QUndoStack* undoStack);
    QFuture<void> removeAllEntries();

    static QString restoreOriginalActionName();
    static QString blackOutAllActionName();
    static QString showFindingActionName(const QString& findingTitle);
    static QString blackOutFindingActionName(const QString& findingTitle);
    static QString changeStyleActionName();
    static QString deleteActionName(qsizetype entryCount);

private:
    // A change of an entry's shown findings that was started.
    struct FindingsChange
    {
        // The entry as read before the change, and its shown findings then.
        JournalEntry stored;
        QSet<QUuid> previous;
    };

    // Stores and renders `disabled` unless the entry shows exactly those already.
    std::optional<FindingsChange> changeDisabledFindings(const JournalEntry& entry,
                                                         const QSet<QUuid>& disabled);
    void pushFindingsStep(QUndoStack* undoStack, const QString& actionName, const FindingsChange& change);
    void pushDeletionStep(QUndoStack* undoStack, const QList<JournalEntry>& entries, bool deleted);
    // What applyStyle stores; none when no entry changed, otherwise every stored entry's style before.
    std::optional<QList<EntryStyle>> changeStyles(const RedactionStyle& style,
                                                  const QList<JournalEntry>& entries);
    // What restoreStyles stores; returns the entries still in the Journal, as read.
    QList<JournalEntry> revertStyles(const QList<EntryStyle>& previous);
    // A step whose undo reverts the entries to the styles in previous and whose redo applies style to
    // entries again; undoApplies swaps the two.
    void pushStyleStep(QUndoStack* undoStack, const RedactionStyle& style, const QList<EntryStyle>& previous,
                       const QList<JournalEntry>& entries, bool undoApplies);

    // The completion steps of restore and black-out.
    void copyRestoredImage(const JournalEntry& entry, bool copyToClipboard);
    void recopyCleanImage(const JournalEntry& entry, bool copyToClipboard);
    // Puts the entry's clean image on the clipboard as PNG, read and converted on the redaction pool.
    void copyJournalImage(const JournalEntry& entry, bool isOriginal);

    EngineCore& m_core;
    RenderJobs& m_renders;
};
