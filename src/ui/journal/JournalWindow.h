#pragma once

// The Journal window ("journal"): every caught image, in a grid of cards or a table, narrowed by a
// search on the file name, with a selection that the inspector column shows. The window owns the
// view state of the whole Journal (the selection with its anchor and reveal request, the search
// text, the sort order, the current toast, whether a drop hovers) and hands it to the views it
// hosts; they change it through the shared model and selection and through callbacks. One at most
// is open; it is made when it opens and deleted when it closes, so each opening starts with fresh
// view state, except the layout and whether the inspector shows, which are kept in the settings.
//
// Its parts have their own files: the toolbar (JournalToolbar), the list area that takes drops and
// shows the toasts (JournalDropArea), the empty states (JournalEmptyStates) and the import panel
// (JournalImportPanel); the window wires them to its state and its operations.
//
// Every change of an entry goes through the engine; deletions and the inspector's edits take the
// window's undo stack, so Ctrl+Z in the window undoes them. The stack's steps hold entries by value
// and reach the Journal only through the engine, which outlives every window.

#include "stores/JournalEntry.h"
#include "ui/journal/JournalImport.h"
#include "ui/journal/JournalImportPanel.h"
#include "ui/journal/JournalLayout.h"
#include "ui/journal/Toast.h"

#include <QFuture>
#include <QList>
#include <QSet>
#include <QSize>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class CopyButton;
class EntryInspector;
class JournalDropArea;
class JournalEmptyState;
class JournalEntriesModel;
class JournalGrid;
class JournalNoResults;
class JournalSelection;
class JournalTable;
class JournalToolbar;
class MultiSelectionInspector;
class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class QMimeData;
class QSplitter;
class QStackedWidget;
class QUndoStack;
class QVariantAnimation;
class SearchField;
class SegmentedPicker;
class ShieldEngine;
class SpringAnimation;
class ToastOverlay;

class JournalWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize defaultSize{900, 580};
    // The list area (260 × 420) beside the inspector column (at least 300 wide).
    static constexpr QSize minimumContentSize{560, 420};
    static constexpr QSize minimumListSize{260, 420};
    static constexpr int inspectorMinimumWidth = 300;
    static constexpr int inspectorIdealWidth = 360;
    static constexpr int inspectorMaximumWidth = 1400;
    // A change of the selection cross-fades the inspector column's content (ease-out).
    static constexpr int inspectorFadeMilliseconds = 140;

    // What the list area shows.
    enum class Content {
        // The Journal holds nothing at all.
        empty,
        // The search hides every entry.
        noResults,
        grid,
        table,
    };

    // Opens an entry's Preview window (the router brings an open one forward).
    using OpenViewer = std::function<void(const QUuid& entryID)>;

    // What the user picks to import: image files, or a folder (whose images are imported; a file
    // dialog cannot offer both at once).
    using ImportChoice = JournalImportPanel::Choice;
    // Asks the user for files or a folder and hands the choice to `chosen`, later or never (when
    // the user cancels). The window's own opens a file dialog; tests put theirs in its place.
    using ImportChooser =
        std::function<void(ImportChoice choice, std::function<void(const QList<QUrl>&)> chosen)>;

    explicit JournalWindow(ShieldEngine& engine, OpenViewer openViewer = {}, QWidget* parent = nullptr);
    ~JournalWindow() override;

    ShieldEngine& engine() const { return m_engine; }
    JournalEntriesModel& model() const { return *m_model; }
    JournalSelection& selection() const { return *m_selection; }
    QUndoStack& undoStack() const { return *m_undoStack; }

    JournalLayout journalLayout() const { return m_layout; }
    void setJournalLayout(JournalLayout layout);
    bool showsInspector() const { return m_showsInspector; }
    QString query() const;
    void setQuery(const QString& query);
    Content content() const;
    // The window's subtitle, shown beside the search field.
    QString subtitle() const;

    // The operations of the toolbar and the window's keys.
    // The one entry point for deleting: while the search field is being edited it deletes the text
    // before the cursor instead (so Delete from the toolbar edits the text); nothing when the set is
    // empty; otherwise the ids leave the selection and the engine moves the entries to the trash
    // with an undo step on the window's stack.
    void requestDelete(const QSet<QUuid>& ids);
    void deleteSelection();
    // Copies the single selected entry's clean image; nothing without one.
    void copySelection();
    // Opens the focused entry's Preview; nothing without one.
    void previewSelection();
    void toggleDetails();
    void selectAllVisible();
    // The entry Space and Preview open: the anchor when it is selected and shown, else the first
    // selected entry in the list's order.
    std::optional<JournalEntry> focusedEntry() const;
    // The one selected entry while exactly one id is selected and its entry exists.
    std::optional<JournalEntry> singleSelectedEntry() const;

    // Reconciles the Journal with its files off the GUI thread (telling the user what was dropped)
    // and asks for a due update check; runs when the window comes on screen and whenever it becomes
    // active, and starts no second look while one is under way.
    void refresh();
    // Takes the engine's request to select an entry (a notification's "Review"), if any.
    void applySelectionRequest();

    // Imports the files and folders, as a drop or the file dialog hands them over.
    void importUrls(const QList<QUrl>& urls);
    // Asks for images or a folder to import, then imports them.
    void openImportPanel(ImportChoice choice = ImportChoice::images);
    void setImportChooser(ImportChooser chooser);
    // The menu of an entry in the grid or the table: `entry` is the one it was opened on, `targets`
    // the ids it acts on.
    void fillEntryMenu(QMenu& menu, const JournalEntry& entry, const QSet<QUuid>& targets);
    // Whether a drag with this content may be dropped: files, and none of our own cards.
    static bool acceptsDrop(const QMimeData* mime);
    bool isDropTargeted() const;

    ToastOverlay& toasts() const;
    void postToast(const Toast& toast);

    // The toolbar and its controls, for tests and the key bindings.
    JournalToolbar& toolbar() const { return *m_toolbar; }
    QAction* importAction() const;
    QAction* importFolderAction() const;
    QAction* previewAction() const;
    QAction* deleteAction() const;
    QAction* detailsAction() const;
    CopyButton* copyButton() const;
    SearchField* searchField() const;
    SegmentedPicker* layoutPicker() const;
    JournalTable* table() const { return m_table; }
    JournalGrid* grid() const { return m_grid; }
    QWidget* inspector() const { return m_inspector; }
    // The inspector of the one selected entry; the same one for each entry selected in turn.
    EntryInspector* entryInspector() const { return m_entryInspector; }
    // The inspector column's page for two or more selected entries.
    MultiSelectionInspector* multiSelectionInspector() const { return m_multiInspector; }
    QWidget* currentInspectorPage() const;
    // The list area: what the drops land on and the toasts lie over.
    QWidget* listArea() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildListArea();
    void buildInspector();
    // Shows the state in the list area, the toolbar and the inspector.
    void updateViews();
    // Updates once in the next turn of the event loop, however often it is asked before then.
    void scheduleUpdate();
    void updateContent();
    void updateToolbar();
    void updateInspector();
    // Lays a picture of what the column shows now over it and fades that out, so the new content
    // fades in as the old fades out.
    void crossFadeInspector();
    void showInspectorFade(qreal progress);
    void finishInspectorFade();
    // Moves the inspector column's width towards `m_showsInspector` on the Details spring.
    void animateDetails();
    void settleDetails();
    void setInspectorWidth(int width);
    void openViewer(const JournalEntry& entry);
    // Tells the user about an import that has started and selects what it brought in.
    void followImport(const JournalImport::Plan& plan, const QFuture<ImportResult>& imported);
    bool isEditingText() const;
    // The window's line edit that has the focus, if any.
    QLineEdit* editedLineEdit() const;

    ShieldEngine& m_engine;
    OpenViewer m_openViewer;
    JournalEntriesModel* m_model;
    JournalSelection* m_selection;
    QUndoStack* m_undoStack;
    JournalLayout m_layout;
    bool m_showsInspector;
    bool m_hasAppeared = false;
    bool m_updateScheduled = false;
    // A look at the Journal's files is under way.
    bool m_reconciling = false;

    JournalToolbar* m_toolbar = nullptr;
    ImportChooser m_importChooser;

    QSplitter* m_splitter = nullptr;
    JournalDropArea* m_listArea = nullptr;
    QStackedWidget* m_pages = nullptr;
    JournalEmptyState* m_emptyState = nullptr;
    JournalNoResults* m_noResults = nullptr;
    JournalGrid* m_grid = nullptr;
    JournalTable* m_table = nullptr;
    QWidget* m_inspector = nullptr;
    QStackedWidget* m_inspectorPages = nullptr;
    EntryInspector* m_entryInspector = nullptr;
    MultiSelectionInspector* m_multiInspector = nullptr;
    // The ids the column shows content for (empty: "No Selection").
    QList<QUuid> m_inspectedIds;
    // What the column showed before the last change, fading out above the new content.
    QLabel* m_inspectorLeaving = nullptr;
    QVariantAnimation* m_inspectorFade = nullptr;
    SpringAnimation* m_detailsSpring = nullptr;
    // The column's width when it last stood shown, where Details brings it back to.
    int m_inspectorWidth = inspectorIdealWidth;
};
