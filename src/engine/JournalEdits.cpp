#include "engine/JournalEdits.h"

#include "core/Continuation.h"
#include "detection/ImageCodec.h"
#include "detection/Redactor.h"
#include "engine/ClipboardGuard.h"
#include "engine/EngineCore.h"
#include "engine/EngineFiles.h"
#include "engine/EngineLog.h"
#include "engine/JournalEditCommand.h"
#include "engine/RenderJobs.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUndoStack>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>

JournalEdits::JournalEdits(EngineCore& core, RenderJobs& renders, QObject* parent)
    : QObject(parent), m_core(core), m_renders(renders)
{
}

// Action names

QString JournalEdits::restoreOriginalActionName()
{
    return QCoreApplication::translate("ShieldEngine", "Restore Original");
}

QString JournalEdits::blackOutAllActionName()
{
    return QCoreApplication::translate("ShieldEngine", "Black Out All");
}

QString JournalEdits::showFindingActionName(const QString& findingTitle)
{
    return QCoreApplication::translate("ShieldEngine", "Show %1").arg(findingTitle);
}

QString JournalEdits::blackOutFindingActionName(const QString& findingTitle)
{
    return QCoreApplication::translate("ShieldEngine", "Black Out %1").arg(findingTitle);
}

QString JournalEdits::changeStyleActionName()
{
    return QCoreApplication::translate("ShieldEngine", "Change Style");
}

QString JournalEdits::deleteActionName(qsizetype entryCount)
{
    if (entryCount == 1)
        return QCoreApplication::translate("ShieldEngine", "Delete Screenshot");
    return QCoreApplication::translate("ShieldEngine", "Delete %1 Screenshots").arg(entryCount);
}

// Shown findings

void JournalEdits::restoreOriginal(const JournalEntry& entry, QUndoStack* undoStack, bool copyToClipboard)
{
    const JournalEntry stored = m_core.storedCopy(entry);
    // The findings of the stored entry, not of the caller's value: after a rescan a window may
    // still hold the old findings, and showing those would leave every new one covered.
    QSet<QUuid> target;
    for (const Finding& finding : stored.findings)
        target.insert(finding.id);
    const QSet<QUuid> previous = EngineCore::shownFindings(stored);
    if (previous == target) {
        copyRestoredImage(stored, copyToClipboard);
        return;
    }
    m_renders.rerenderThen(stored, target, [this, copyToClipboard](const JournalEntry& updated) {
        copyRestoredImage(updated, copyToClipboard);
    });
    pushFindingsStep(undoStack, restoreOriginalActionName(), {stored, previous});
}

void JournalEdits::blackOutAll(const JournalEntry& entry, QUndoStack* undoStack, bool copyToClipboard)
{
    const JournalEntry stored = m_core.storedCopy(entry);
    const QSet<QUuid> previous = EngineCore::shownFindings(stored);
    if (previous.isEmpty()) {
        recopyCleanImage(stored, copyToClipboard);
        return;
    }
    m_renders.rerenderThen(stored, {}, [this, copyToClipboard](const JournalEntry& updated) {
        recopyCleanImage(updated, copyToClipboard);
    });
    pushFindingsStep(undoStack, blackOutAllActionName(), {stored, previous});
}

void JournalEdits::setFindingDisabled(const Finding& finding, bool disabled, const JournalEntry& entry,
                                      QUndoStack* undoStack)
{
    const JournalEntry stored = m_core.storedCopy(entry);
    QSet<QUuid> target = EngineCore::shownFindings(stored);
    // A secret is shown or covered whole: every line of a key block goes with the one switched.
    QList<Finding> lines{finding};
    for (const QList<Finding>& secret : Finding::secrets(stored.findings)) {
        if (std::any_of(secret.begin(), secret.end(),
                        [&](const Finding& line) { return line.id == finding.id; }))
            lines = secret;
    }
    for (const Finding& line : std::as_const(lines)) {
        if (disabled)
            target.insert(line.id);
        else
            target.remove(line.id);
    }
    const QString actionName =
        disabled ? showFindingActionName(finding.title) : blackOutFindingActionName(finding.title);
    setDisabledFindings(entry, target, undoStack, actionName);
}

void JournalEdits::setDisabledFindings(const JournalEntry& entry, const QSet<QUuid>& disabled,
                                       QUndoStack* undoStack, const QString& actionName)
{
    if (const std::optional<FindingsChange> change = changeDisabledFindings(entry, disabled))
        pushFindingsStep(undoStack, actionName, *change);
}

std::optional<JournalEdits::FindingsChange> JournalEdits::changeDisabledFindings(const JournalEntry& entry,
                                                                                 const QSet<QUuid>& disabled)
{
    const JournalEntry stored = m_core.storedCopy(entry);
    const QSet<QUuid> previous = EngineCore::shownFindings(stored);
    if (previous == disabled)
        return std::nullopt;
    // An undone restore or black-out never touches the clipboard.
    m_renders.rerender(stored, disabled);
    return FindingsChange{stored, previous};
}

void JournalEdits::pushFindingsStep(QUndoStack* undoStack, const QString& actionName,
                                    const FindingsChange& change)
{
    if (!undoStack)
        return;
    // The step goes back to the shown findings it keeps and then keeps the ones it replaced, so
    // that undo and redo are the same handler.
    auto state = std::make_shared<FindingsChange>(change);
    const QPointer<JournalEdits> self(this);
    const auto flip = [self, state, actionName]() -> std::optional<QString> {
        if (!self)
            return std::nullopt;
        const std::optional<FindingsChange> change =
            self->changeDisabledFindings(state->stored, state->previous);
        if (!change)
            return std::nullopt;
        *state = *change;
        return actionName;
    };
    undoStack->push(new JournalEditCommand(actionName, flip, flip));
}

// Deletion

void JournalEdits::deleteEntries(const QSet<QUuid>& ids, QUndoStack* undoStack)
{
    const QList<JournalEntry> removed = m_core.journal->deleteEntries(ids);
    if (!removed.isEmpty())
        pushDeletionStep(undoStack, removed, /*deleted=*/true);
}

void JournalEdits::restoreDeletedEntries(const QList<JournalEntry>& entries, QUndoStack* undoStack)
{
    m_core.journal->restore(entries);
    pushDeletionStep(undoStack, entries, /*deleted=*/false);
}

QFuture<void> JournalEdits::removeAllEntries()
{
    return m_core.journal->removeAll();
}

void JournalEdits::pushDeletionStep(QUndoStack* undoStack, const QList<JournalEntry>& entries, bool deleted)
{
    if (!undoStack)
        return;
    auto state = std::make_shared<QList<JournalEntry>>(entries);
    const QPointer<JournalEdits> self(this);
    const auto restore = [self, state]() -> std::optional<QString> {
        if (!self)
            return std::nullopt;
        self->m_core.journal->restore(*state);
        return deleteActionName(state->size());
    };
    const auto remove = [self, state]() -> std::optional<QString> {
        if (!self)
            return std::nullopt;
        QSet<QUuid> ids;
        for (const JournalEntry& entry : std::as_const(*state))
            ids.insert(entry.id);
        const QList<JournalEntry> removed = self->m_core.journal->deleteEntries(ids);
        if (removed.isEmpty())
            return std::nullopt;
        *state = removed;
        return deleteActionName(removed.size());
    };
    const QString actionName = deleteActionName(entries.size());
    if (deleted)
        undoStack->push(new JournalEditCommand(actionName, restore, remove));
    else
        undoStack->push(new JournalEditCommand(actionName, remove, restore));
}

// Styles

void JournalEdits::applyStyle(const RedactionStyle& style, const QList<JournalEntry>& entries,
                              QUndoStack* undoStack)
{
    if (const std::optional<QList<EntryStyle>> previous = changeStyles(style, entries))
        pushStyleStep(undoStack, style, *previous, {}, /*undoApplies=*/false);
}

void JournalEdits::restoreStyles(const QList<EntryStyle>& previous, const RedactionStyle& style,
                                 QUndoStack* undoStack)
{
    const QList<JournalEntry> restored = revertStyles(previous);
    // Called directly, the step undoes this restore by applying the style again.
    pushStyleStep(undoStack, style, {}, restored, /*undoApplies=*/true);
}

void JournalEdits::pushStyleStep(QUndoStack* undoStack, const RedactionStyle& style,
                                 const QList<EntryStyle>& previous, const QList<JournalEntry>& entries,
                                 bool undoApplies)
{
    if (!undoStack)
        return;
    auto state = std::make_shared<QList<EntryStyle>>(previous);
    auto stepEntries = std::make_shared<QList<JournalEntry>>(entries);
    const QPointer<JournalEdits> self(this);
    // Reverting always leaves the other half of the step behind, even when it found nothing to
    // change; applying that changes nothing leaves nothing behind.
    const auto revert = [self, state, stepEntries]() -> std::optional<QString> {
        if (!self)
            return std::nullopt;
        *stepEntries = self->revertStyles(*state);
        return changeStyleActionName();
    };
    const auto apply = [self, style, state, stepEntries]() -> std::optional<QString> {
        if (!self)
            return std::nullopt;
        const std::optional<QList<EntryStyle>> before = self->changeStyles(style, *stepEntries);
        if (!before)
            return std::nullopt;
        *state = *before;
        return changeStyleActionName();
    };
    if (undoApplies)
        undoStack->push(new JournalEditCommand(changeStyleActionName(), apply, revert));
    else
        undoStack->push(new JournalEditCommand(changeStyleActionName(), revert, apply));
}

std::optional<QList<EntryStyle>> JournalEdits::changeStyles(const RedactionStyle& style,
                                                            const QList<JournalEntry>& entries)
{
    QList<JournalEntry> stored;
    for (const JournalEntry& entry : entries) {
        if (std::optional<JournalEntry> current = m_core.journal->entry(entry.id))
            stored.append(std::move(*current));
    }
    QList<EntryStyle> previous;
    QList<JournalEntry> changed;
    for (const JournalEntry& entry : std::as_const(stored)) {
        previous.append({entry.id, entry.effectiveStyle()});
        if (!(entry.effectiveStyle() == style))
            changed.append(entry);
    }
    if (changed.isEmpty())
        return std::nullopt;
    for (const JournalEntry& entry : std::as_const(changed)) {
        m_core.journal->setStyle(style, entry.id);
        m_renders.refreshCleanImage(entry);
    }
    return previous;
}

QList<JournalEntry> JournalEdits::revertStyles(const QList<EntryStyle>& previous)
{
    QList<JournalEntry> restored;
    for (const EntryStyle& pair : previous) {
        const std::optional<JournalEntry> entry = m_core.journal->entry(pair.entryID);
        if (!entry)
            continue;
        if (!(entry->effectiveStyle() == pair.style)) {
            // Stored as the entry's own, also where the entry had none: the default style's values.
            m_core.journal->setStyle(pair.style, pair.entryID);
            m_renders.refreshCleanImage(*entry);
        }
        restored.append(*entry);
    }
    return restored;
}

// Copy steps of restore and black-out

void JournalEdits::copyRestoredImage(const JournalEntry& entry, bool copyToClipboard)
{
    // A restore asked to copy always copies, whatever the entry's source and the copy setting.
    if (copyToClipboard)
        copyJournalImage(entry, /*isOriginal=*/true);
}

void JournalEdits::recopyCleanImage(const JournalEntry& entry, bool copyToClipboard)
{
    // The same rule as after a catch.
    if (!copyToClipboard)
        return;
    if (entry.source != CaptureSource::clipboard && !m_core.preferences->copiesCleanImage())
        return;
    copyJournalImage(entry, /*isOriginal=*/false);
}

void JournalEdits::copyJournalImage(const JournalEntry& entry, bool isOriginal)
{
    if (!m_core.clipboardGuard)
        return;
    const QUuid id = entry.id;
    // clean.png is PNG, but an entry restored by an earlier version may hold a byte copy of its JPEG
    // or HEIC original there; the clipboard offers it as PNG.
    Continuation::then(this,
                       QtConcurrent::run(&Redactor::pool(), &EngineFiles::pngForClipboard,
                                         m_core.journal->cleanImagePath(id)),
                       [this, isOriginal](const std::optional<QByteArray>& png) {
                           if (png && m_core.clipboardGuard)
                               m_core.clipboardGuard->writeImage(
                                   *png, isOriginal ? ClipboardGuard::ImageKind::original
                                                    : ClipboardGuard::ImageKind::clean);
                       });
}
