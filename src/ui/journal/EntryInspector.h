#pragma once

// The Journal window's inspector of one selected entry, top to bottom: a large preview of the clean
// image (held down, the original; the finding under the pointer marked), the entry's name, source
// and date, its redaction status, the collapsible "Black out" list with one switch per finding, the
// entry's own cover style, and the actions Copy, Show in Folder and Delete.
//
// It changes nothing itself: covering and uncovering go to the engine with the window's undo stack,
// opening and deleting go back to the window through the two callbacks, and copies go through the
// engine's clipboard call. The window hands it the current version of the selected entry on every
// change, and it shows that at once: the switches and the status as soon as the engine has stored
// the change, the preview once the new clean image is rendered.
//
// One inspector serves the entries the user selects one after the other: the sections keep their
// open state and the style section its pending edits as the selection moves. The finding under the
// pointer belongs to one entry and is forgotten when another is shown.

#include "stores/JournalEntry.h"

#include <QList>
#include <QRectF>
#include <QSet>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class CopyButton;
class ElidedLabel;
class EntryStyleSection;
class FindingRow;
class InspectorSectionHeader;
class PeekableImage;
class QAbstractButton;
class QBoxLayout;
class QPushButton;
class QScrollArea;
class QUndoStack;
class QVBoxLayout;
class SelectAllButton;
class ShieldEngine;
class StatusRow;

class EntryInspector : public QWidget
{
    Q_OBJECT

public:
    static constexpr int padding = 16;
    static constexpr int spacing = 16;
    static constexpr int headerSpacing = 4;
    static constexpr int previewMaximumHeight = 520;
    static constexpr int previewMinimumWidth = 100;
    // Twice the padding, and 16 more.
    static constexpr int previewWidthInset = 48;
    static constexpr int previewPixelLimit = 3200;
    static constexpr qreal previewCornerRadius = 8.0;
    static constexpr int previewButtonMargin = 6;
    static constexpr int listTopGap = 6;
    static constexpr qreal listCornerRadius = 8.0;
    static constexpr int dividerIndent = 34;
    static constexpr int actionSpacing = 8;

    using OnOpen = std::function<void(const JournalEntry& entry)>;
    using OnDelete = std::function<void(const QSet<QUuid>& ids)>;

    EntryInspector(ShieldEngine& engine, QUndoStack* undoStack, OnOpen onOpen, OnDelete onDelete,
                   QWidget* parent = nullptr);
    ~EntryInspector() override;

    // Shows another entry, or the same one as the engine stored it again.
    void setEntry(const JournalEntry& entry);
    const JournalEntry& entry() const { return m_entry; }

    // What is worked out from the entry.
    // The findings from top to bottom, then from left to right: the list's order.
    static QList<Finding> sortedFindings(const JournalEntry& entry);
    // The secrets in the list's order, one row each; a key block's lines are one secret.
    static QList<QList<Finding>> sortedSecrets(const JournalEntry& entry);
    // The preview's height in an inspector `width` wide: the image's aspect at the column's width
    // less 48 (at least 100), no higher than 520.
    static int previewHeight(const JournalEntry& entry, int width);
    // The longer side, no more than 3200: what the preview asks of the thumbnail cache.
    static int previewPixelSize(const JournalEntry& entry);
    // The clean image's version key: the id in upper case, "-", the revision.
    static QString imageKey(const JournalEntry& entry);
    // The rectangle of the hovered secret (all of a key block's lines), when it is still one of the
    // entry's.
    static std::optional<QRectF> highlight(const JournalEntry& entry, const std::optional<QUuid>& hovered);
    // The first copy button's title, tooltip and whether it can be pressed.
    static QString copyTitle(const JournalEntry& entry);
    static QString copyHelp(const JournalEntry& entry);
    static bool canCopy(const JournalEntry& entry);

    std::optional<QUuid> hoveredFinding() const { return m_hoveredFinding; }
    bool showsFindings() const;

    PeekableImage* preview() const { return m_preview; }
    QAbstractButton* previewButton() const { return m_previewButton; }
    ElidedLabel* nameLabel() const { return m_name; }
    ElidedLabel* detailLabel() const { return m_detail; }
    StatusRow* statusRow() const { return m_status; }
    InspectorSectionHeader* findingsHeader() const { return m_findingsHeader; }
    SelectAllButton* selectAllButton() const { return m_selectAll; }
    QList<FindingRow*> findingRows() const { return m_rows; }
    QWidget* findingsList() const { return m_list; }
    EntryStyleSection* styleSection() const { return m_style; }
    CopyButton* copyButton() const { return m_copy; }
    CopyButton* copyOriginalButton() const { return m_copyOriginal; }
    QPushButton* showInFolderButton() const { return m_showInFolder; }
    QPushButton* deleteButton() const { return m_delete; }
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildPreview(QVBoxLayout* column);
    void buildFindings(QVBoxLayout* column);
    void buildActions(QVBoxLayout* column);
    void refresh(bool entryChanged);
    void refreshRows();
    void refreshHover();
    void refreshTexts();
    void fitActions();
    void hoverChanged(const QUuid& findingID, bool inside);
    void toggle(const QUuid& findingID, bool isOn);

    ShieldEngine& m_engine;
    QUndoStack* m_undoStack;
    OnOpen m_onOpen;
    OnDelete m_onDelete;
    JournalEntry m_entry;
    std::optional<QUuid> m_hoveredFinding;

    QScrollArea* m_scroll = nullptr;
    QWidget* m_previewBlock = nullptr;
    PeekableImage* m_preview = nullptr;
    QAbstractButton* m_previewButton = nullptr;
    ElidedLabel* m_name = nullptr;
    ElidedLabel* m_detail = nullptr;
    StatusRow* m_status = nullptr;
    InspectorSectionHeader* m_findingsHeader = nullptr;
    SelectAllButton* m_selectAll = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    QList<FindingRow*> m_rows;
    QList<QWidget*> m_dividers;
    EntryStyleSection* m_style = nullptr;
    CopyButton* m_copy = nullptr;
    CopyButton* m_copyOriginal = nullptr;
    QPushButton* m_showInFolder = nullptr;
    QPushButton* m_delete = nullptr;
    QList<QBoxLayout*> m_actionRows;
};
