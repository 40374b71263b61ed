#pragma once

// The Journal window's toolbar: on the leading side the layout picker and the search field, then
// the window's subtitle taking the room between (cut short when narrow), and on the trailing side
// Import (with a menu for a folder), Copy, Preview, Delete and Details. It shows what the window
// hands it and passes every action back through the window's handlers; the buttons' shortcuts are
// the window's, so the window adds windowActions() to itself.

#include "stores/JournalEntry.h"
#include "ui/journal/JournalImportPanel.h"
#include "ui/journal/JournalLayout.h"

#include <QCoreApplication>
#include <QList>
#include <QToolBar>

#include <functional>
#include <optional>

class CopyButton;
class QAction;
class QLabel;
class SearchField;
class SegmentedPicker;

class JournalToolbar : public QToolBar
{
    Q_DECLARE_TR_FUNCTIONS(JournalToolbar)

public:
    static constexpr int searchFieldWidth = 180;

    // What the controls ask the window to do.
    struct Handlers
    {
        std::function<void(JournalLayout layout)> chooseLayout;
        std::function<void(const QString& query)> editQuery;
        std::function<void(JournalImportPanel::Choice choice)> import;
        std::function<void()> copy;
        std::function<void()> preview;
        std::function<void()> remove;
        std::function<void()> toggleDetails;
    };

    JournalToolbar(JournalLayout layout, Handlers handlers, QWidget* parent = nullptr);

    // What the toolbar shows: the subtitle, and the buttons' states and tooltips for the number of
    // selected ids and the one selected entry.
    void showState(const QString& subtitle, qsizetype selected, const std::optional<JournalEntry>& single,
                   bool showsInspector);
    void setJournalLayout(JournalLayout layout);

    // The actions whose shortcuts work anywhere in the window.
    QList<QAction*> windowActions() const;

    QAction* importAction() const { return m_importAction; }
    QAction* importFolderAction() const { return m_importFolderAction; }
    QAction* previewAction() const { return m_previewAction; }
    QAction* deleteAction() const { return m_deleteAction; }
    QAction* detailsAction() const { return m_detailsAction; }
    CopyButton* copyButton() const { return m_copyButton; }
    SearchField* searchField() const { return m_search; }
    SegmentedPicker* layoutPicker() const { return m_layoutPicker; }

private:
    Handlers m_handlers;
    SegmentedPicker* m_layoutPicker = nullptr;
    SearchField* m_search = nullptr;
    QLabel* m_subtitle = nullptr;
    QAction* m_importAction = nullptr;
    QAction* m_importImagesAction = nullptr;
    QAction* m_importFolderAction = nullptr;
    CopyButton* m_copyButton = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_previewAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_detailsAction = nullptr;
};
