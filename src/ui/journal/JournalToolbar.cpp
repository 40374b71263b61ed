/*
 * Builds the row of controls once, in the constructor, and ties them to the callbacks the window
 * supplies. It keeps no selection or Journal state: a click goes out through m_handlers, the
 * window changes what it holds, and the new values come back through showState or
 * setJournalLayout. The constructor leaves the subtitle empty and sets no help for Delete and
 * Details, so showState has to run once before the toolbar is complete. Keys reach the whole
 * window only after it has added windowActions() to itself.
 */
#include "ui/journal/JournalToolbar.h"

#include "ui/journal/JournalEmptyStates.h"
#include "ui/journal/JournalShortcuts.h"
#include "ui/journal/JournalTexts.h"
#include "ui/shared/CopyButton.h"
#include "ui/shared/SearchField.h"
#include "ui/shared/SegmentedPicker.h"
#include "ui/symbols/Symbols.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

constexpr int toolbarSpacing = 8;
constexpr int layoutSegmentWidth = 34;

} // namespace

// The handlers are called without a check, and an empty std::function throws when called, so the
// caller fills in all of them.
JournalToolbar::JournalToolbar(JournalLayout layout, Handlers handlers, QWidget* parent)
    : QToolBar(parent), m_handlers(std::move(handlers))
{
    setAccessibleName(tr("Journal"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(18, 18));
    // Unlike NoContextMenu, this does not pass a right-click on to the parent.
    setContextMenuPolicy(Qt::PreventContextMenu);

    // Leading: the layout picker and the search field.
    m_layoutPicker = new SegmentedPicker(this);
    m_layoutPicker->setAccessibleName(tr("View"));
    m_layoutPicker->setToolTip(tr("Show as thumbnails or as a list"));
    const struct
    {
        JournalLayout layout;
        QString title;
        const char* symbol;
    } layouts[] = {
        {JournalLayout::grid, tr("Thumbnails"), "square.grid.2x2"},
        {JournalLayout::list, tr("List"), "list.bullet"},
    };
    for (const auto& option : layouts) {
        m_layoutPicker->addOption({option.title, int(option.layout)});
        // The option just added is taken to be the last segment, and the cast is used unchecked:
        // the picker has to append its segments and make them QToolButtons.
        auto* segment = qobject_cast<QToolButton*>(m_layoutPicker->segments().constLast());
        segment->setIcon(Symbols::icon(QString::fromLatin1(option.symbol)));
        segment->setToolButtonStyle(Qt::ToolButtonIconOnly);
        segment->setToolTip(tr("Show as thumbnails or as a list"));
        segment->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        segment->setFixedWidth(layoutSegmentWidth);
    }
    m_layoutPicker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Set before the connection below, so showing the initial layout cannot reach chooseLayout.
    m_layoutPicker->setCurrentTag(int(layout));
    connect(m_layoutPicker, &SegmentedPicker::tagChosen, this,
            [this](int tag) { m_handlers.chooseLayout(static_cast<JournalLayout>(tag)); });
    addWidget(m_layoutPicker);
    addSeparator();

    m_search = new SearchField(tr("Search"), this);
    m_search->setFixedWidth(searchFieldWidth);
    m_search->setToolTip(tr("Filter screenshots by file name"));
    connect(m_search, &SearchField::searchTextEdited, this,
            [this](const QString& query) { m_handlers.editQuery(query); });
    addWidget(m_search);

    // The subtitle takes the room between the search field and the buttons, cut short when narrow.
    m_subtitle = new SecondaryLabel(QString(), /*elides=*/true, this);
    // 16 pixels before the text and 8 after it.
    m_subtitle->setContentsMargins(toolbarSpacing * 2, 0, toolbarSpacing, 0);
    m_subtitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A minimum of 0 counts as unset in Qt and the layout would fall back to the label's own
    // minimum hint; 1 lets it shrink almost to nothing before the buttons lose room.
    m_subtitle->setMinimumWidth(1);
    addWidget(m_subtitle);

    // Trailing: import, copy, preview, delete, details. Their shortcuts work from anywhere in the
    // window; a text field being edited takes its own keys (Ctrl+C, Ctrl+Backspace) first.
    using Choice = JournalImportPanel::Choice;
    m_importAction = addAction(Symbols::icon(QStringLiteral("square.and.arrow.down")), tr("Import"));
    m_importAction->setShortcut(JournalShortcuts::import);
    m_importAction->setToolTip(JournalTexts::importHelp());
    connect(m_importAction, &QAction::triggered, this, [this] { m_handlers.import(Choice::images); });
    // The button's arrow offers both ways; a file dialog cannot pick files and folders at once.
    auto* importMenu = new QMenu(this);
    m_importImagesAction = importMenu->addAction(tr("Import Images..."));
    // The same key as m_importAction. Two actions active in one window with one key are ambiguous
    // and Qt triggers neither, which is why this one gets a narrower context below.
    m_importImagesAction->setShortcut(JournalShortcuts::import);
    connect(m_importImagesAction, &QAction::triggered, this, [this] { m_handlers.import(Choice::images); });
    m_importFolderAction = importMenu->addAction(tr("Import Folder..."));
    m_importFolderAction->setShortcut(JournalShortcuts::importFolder);
    m_importFolderAction->setShortcutContext(Qt::WindowShortcut);
    m_importFolderAction->setToolTip(JournalTexts::importFolderHelp());
    connect(m_importFolderAction, &QAction::triggered, this, [this] { m_handlers.import(Choice::folder); });
    m_importAction->setMenu(importMenu);
    // Shown in the menu beside the item; Ctrl+O itself belongs to the toolbar's action.
    m_importImagesAction->setShortcutContext(Qt::WidgetShortcut);

    m_copyButton = new CopyButton(
        tr("Copy"), QString(), /*prominent=*/false, /*expands=*/false, [this] { m_handlers.copy(); }, this);
    m_copyButton->setIconOnly(true);
    m_copyButton->setFlat(true);
    addWidget(m_copyButton);
    // Having the toolbar as parent does not add the action to it, so no second Copy button
    // appears, and the key works only through windowActions(). It runs the button's own copy(), so
    // key and click take the same path.
    m_copyAction = new QAction(tr("Copy"), this);
    m_copyAction->setShortcut(JournalShortcuts::copy);
    m_copyAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_copyAction, &QAction::triggered, m_copyButton, &CopyButton::copy);

    // No shortcut is set here although the tooltip names a key: the window handles Space in its
    // key events. Delete below is alike, its keys being separate actions of the window.
    m_previewAction = addAction(Symbols::icon(QStringLiteral("eye")), tr("Preview"));
    m_previewAction->setToolTip(
        tr("Preview larger, and compare with the original (%1)").arg(JournalTexts::previewKey()));
    connect(m_previewAction, &QAction::triggered, this, [this] { m_handlers.preview(); });

    m_deleteAction = addAction(Symbols::icon(QStringLiteral("trash")), tr("Delete"));
    connect(m_deleteAction, &QAction::triggered, this, [this] { m_handlers.remove(); });

    m_detailsAction = addAction(Symbols::icon(QStringLiteral("sidebar.trailing")), tr("Details"));
    m_detailsAction->setShortcut(JournalShortcuts::details);
    connect(m_detailsAction, &QAction::triggered, this, [this] { m_handlers.toggleDetails(); });

    // The buttons read their names from the actions; the shortcuts work while the window is active.
    for (QAction* action : {m_importAction, m_previewAction, m_deleteAction, m_detailsAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        // Icon-only buttons show no text, so a screen reader needs the name. It is copied once; a
        // later change of the action's text would not reach it here.
        if (QWidget* button = widgetForAction(action))
            button->setAccessibleName(action->text());
    }
    // Splits the button: its main part triggers the image import, and the arrow opens the menu.
    // Without this a click would not separate the two.
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(m_importAction)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
}

// m_importImagesAction is left out, as its key already belongs to m_importAction.
QList<QAction*> JournalToolbar::windowActions() const
{
    return {m_importAction,  m_importFolderAction, m_copyAction,
            m_previewAction, m_deleteAction,       m_detailsAction};
}

void JournalToolbar::setJournalLayout(JournalLayout layout)
{
    m_layoutPicker->setCurrentTag(int(layout));
}

// `selected` counts ids and `single` is a found entry, so they can differ: with one id whose entry
// is gone, Copy is off while Preview and Delete stay on. With three selected the result is the
// same, since Copy takes exactly one entry. `showsInspector` changes just the Details tooltip.
void JournalToolbar::showState(const QString& subtitle, qsizetype selected,
                               const std::optional<JournalEntry>& single, bool showsInspector)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setAccessibleName(subtitle);
    m_subtitle->setToolTip(subtitle);

    // Button and action are switched together; with the button alone disabled, the shortcut's
    // action would stay enabled.
    m_copyButton->setEnabled(single.has_value());
    m_copyAction->setEnabled(single.has_value());
    m_copyButton->setHelp(JournalTexts::copyHelp(selected, single));
    m_previewAction->setEnabled(selected > 0);
    m_deleteAction->setEnabled(selected > 0);
    m_deleteAction->setToolTip(JournalTexts::deleteHelp(selected));
    m_detailsAction->setToolTip(JournalTexts::detailsHelp(showsInspector));
}
