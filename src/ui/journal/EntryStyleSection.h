#pragma once

// The inspector's "Style" section: which cover style the entry's clean image uses, and, opened, the
// shared style controls to change it, with "Use Default" and "Save as Default". An edit is applied
// to the entry a quarter of a second after the user stops changing it, through the engine with the
// window's undo stack, so a slider drag renders once and leaves one undo step.
//
// One section serves every entry the inspector shows in turn, and keeps its open state and its
// draft as the selection moves. A pending edit belongs to the entry it was made for: when the
// selection moves during the wait, the edit still reaches that entry, and the draft shows the newly
// selected entry's style. The draft follows its entry's style whenever that changes from elsewhere
// (an undo, a style applied from a menu), and a change still waiting for that entry is dropped.

#include "detection/covers/RedactionStyle.h"
#include "stores/JournalEntry.h"

#include <QHash>
#include <QUuid>
#include <QWidget>

class InspectorSectionHeader;
class QBoxLayout;
class QPushButton;
class QTimer;
class QUndoStack;
class ShieldEngine;
class StyleControls;

class EntryStyleSection : public QWidget
{
    Q_OBJECT

public:
    static constexpr int applyDelayMilliseconds = 250;
    static constexpr int editorSpacing = 10;
    static constexpr int editorPadding = 10;
    static constexpr int editorTopGap = 8;
    static constexpr qreal cornerRadius = 8.0;

    // The draft starts as the entry's effective style, the open state as stored in the settings.
    EntryStyleSection(ShieldEngine& engine, QUndoStack* undoStack, const JournalEntry& entry,
                      QWidget* parent = nullptr);

    // Shows another entry, or the same one as the engine stored it again.
    void setEntry(const JournalEntry& entry);
    // Lays the editor out for a column that wide: "Use Default" and "Save as Default" side by side
    // while they fit, else one above the other; the labels beside their controls while the widest
    // control fits beside them, else above.
    void fitDefaultButtons(int columnWidth);
    const JournalEntry& entry() const { return m_entry; }

    const RedactionStyle& draft() const { return m_draft; }
    // What an edit in the controls does: the draft becomes `style` and its apply is scheduled.
    void editDraft(const RedactionStyle& style);

    bool isExpanded() const;
    // Whether an edit is still waiting to be applied to that entry.
    bool hasPendingApply(const QUuid& entryID) const { return m_pending.contains(entryID); }

    // The summary's title: the entry's effective style, marked when it is the default one.
    QString summaryTitle() const;

    InspectorSectionHeader* header() const { return m_header; }
    QPushButton* summaryButton() const { return m_summary; }
    StyleControls* controls() const { return m_controls; }
    QPushButton* useDefaultButton() const { return m_useDefault; }
    QPushButton* saveAsDefaultButton() const { return m_saveAsDefault; }
    QWidget* editor() const { return m_editor; }

protected:
    void changeEvent(QEvent* event) override;

private:
    struct PendingApply
    {
        JournalEntry entry;
        RedactionStyle style;
        QTimer* timer = nullptr;
    };

    void schedule();
    void cancel(const QUuid& entryID);
    void apply(const QUuid& entryID);
    void setDraft(const RedactionStyle& style);
    void refresh();
    const RedactionStyle& defaultStyle() const;

    ShieldEngine& m_engine;
    QUndoStack* m_undoStack;
    JournalEntry m_entry;
    RedactionStyle m_draft;
    QHash<QUuid, PendingApply> m_pending;

    InspectorSectionHeader* m_header;
    QPushButton* m_summary;
    QWidget* m_editor;
    StyleControls* m_controls;
    QBoxLayout* m_defaultButtons;
    QPushButton* m_useDefault;
    QPushButton* m_saveAsDefault;
};
