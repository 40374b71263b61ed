#include "ui/journal/JournalWindow.h"

#include "core/Continuation.h"
#include "engine/ShieldEngine.h"
#include "engine/Updater.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "ui/UiLog.h"
#include "ui/journal/DropOverlay.h"
#include "ui/journal/EntryActions.h"
#include "ui/journal/EntryInspector.h"
#include "ui/journal/JournalEntriesModel.h"
#include "ui/journal/JournalEntryDrag.h"
#include "ui/journal/JournalGrid.h"
#include "ui/journal/JournalImport.h"
#include "ui/journal/JournalSelection.h"
#include "ui/journal/JournalShortcuts.h"
#include "ui/journal/JournalTable.h"
#include "ui/journal/JournalTexts.h"
#include "ui/journal/MultiSelectionInspector.h"
#include "ui/journal/ToastOverlay.h"
#include "ui/shared/CopyButton.h"
#include "ui/shared/SearchField.h"
#include "ui/shared/SegmentedPicker.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int dropFadeMilliseconds = 150;
constexpr int unavailableSymbolSize = 40;
constexpr int unavailableTextWidth = 380;
constexpr int unavailableSpacing = 8;
constexpr int toolbarSpacing = 8;
constexpr int layoutSegmentWidth = 34;
// The title of an unavailable view against body text.
constexpr qreal unavailableTitleScale = 17.0 / 13.0;

// Text in the secondary colour of whatever palette is in force, also after the appearance changes;
// optionally one line cut short at the end when it does not fit.
class SecondaryLabel : public QLabel
{
public:
    SecondaryLabel(const QString& text, bool elides, QWidget* parent = nullptr)
        : QLabel(text, parent), m_elides(elides)
    {
        tint();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
            tint();
    }
    void paintEvent(QPaintEvent* event) override
    {
        if (!m_elides) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }

private:
    void tint()
    {
        if (m_tinting)
            return;
        m_tinting = true;
        const QPalette inherited = parentWidget() ? parentWidget()->palette() : QApplication::palette();
        QPalette own = palette();
        own.setColor(QPalette::WindowText, SystemColors::secondary(inherited));
        setPalette(own);
        m_tinting = false;
    }

    bool m_elides;
    bool m_tinting = false;
};

// A symbol in the secondary colour, drawn again when the appearance changes. Decorative: the title
// beside it says what it shows.
class SymbolLabel : public QLabel
{
public:
    explicit SymbolLabel(const QString& symbol) : m_symbol(symbol)
    {
        setAlignment(Qt::AlignCenter);
        setAccessibleName(QString());
        draw();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            draw();
    }

private:
    void draw()
    {
        setPixmap(Symbols::pixmap(m_symbol, QSize(unavailableSymbolSize, unavailableSymbolSize),
                                  SystemColors::secondary(palette()), devicePixelRatioF()));
    }

    QString m_symbol;
};

QLabel* secondaryLabel(const QString& text, QWidget* parent)
{
    return new SecondaryLabel(text, /*elides=*/false, parent);
}

// The platform's content-unavailable view: a symbol, a title, a description and an optional
// button, centred in whatever room there is, the texts in a column no wider than is easy to read.
QWidget* unavailableView(const QString& symbol, QLabel* title, QLabel* description, QWidget* action)
{
    auto* view = new QWidget;
    auto* row = new QHBoxLayout(view);
    row->addStretch();
    auto* content = new QWidget(view);
    content->setMaximumWidth(unavailableTextWidth);
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    row->addWidget(content, 1);
    row->addStretch();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(unavailableSpacing);
    column->addStretch();
    column->addWidget(new SymbolLabel(symbol));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * unavailableTitleScale);
    titleFont.setWeight(QFont::Bold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    if (description) {
        description->setAlignment(Qt::AlignCenter);
        description->setWordWrap(true);
        column->addWidget(description);
    }
    if (action) {
        column->addSpacing(unavailableSpacing);
        column->addWidget(action, 0, Qt::AlignHCenter);
    }
    column->addStretch();
    return view;
}

} // namespace

JournalWindow::JournalWindow(ShieldEngine& engine, OpenViewer openViewer, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_openViewer(std::move(openViewer)),
      m_model(new JournalEntriesModel(engine, this)), m_selection(new JournalSelection(this)),
      m_undoStack(new QUndoStack(this)), m_layout(JournalSettings::layout(engine.preferences().settings())),
      m_showsInspector(JournalSettings::showsInspector(engine.preferences().settings()))
{
    setWindowTitle(tr("Journal"));
    setMinimumSize(minimumContentSize);
    resize(defaultSize);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildToolbar();
    column->addWidget(m_toolbar);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    column->addWidget(m_splitter, 1);
    buildListArea();
    buildInspector();

    // The window's own keys beside the toolbar's.
    QAction* undo = m_undoStack->createUndoAction(this, tr("Undo"));
    undo->setShortcut(JournalShortcuts::undo);
    QAction* redo = m_undoStack->createRedoAction(this, tr("Redo"));
    redo->setShortcut(JournalShortcuts::redo);
    auto* selectAll = new QAction(tr("Select All"), this);
    selectAll->setShortcut(QKeySequence::SelectAll);
    connect(selectAll, &QAction::triggered, this, &JournalWindow::selectAllVisible);
    addActions({undo, redo, selectAll});

    // One change of the Journal arrives as several of these (a catch inserts a row, changes the
    // count, the entries and then the row's data): the window updates once for all of them.
    connect(m_model, &JournalEntriesModel::journalCountChanged, this, &JournalWindow::scheduleUpdate);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &JournalWindow::scheduleUpdate);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &JournalWindow::scheduleUpdate);
    connect(m_model, &QAbstractItemModel::modelReset, this, &JournalWindow::scheduleUpdate);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &JournalWindow::scheduleUpdate);
    connect(&m_engine.journal(), &Journal::entriesChanged, this, &JournalWindow::scheduleUpdate);
    // The user's own selection shows in the same turn.
    connect(m_selection, &JournalSelection::selectionChanged, this, &JournalWindow::update);
    connect(m_selection, &JournalSelection::anchorChanged, this, &JournalWindow::updateToolbar);
    connect(&m_engine.preferences(), &Preferences::retentionChanged, this, &JournalWindow::scheduleUpdate);
    // Queued, like every navigation request: carried out after the control that asked has returned.
    connect(
        &m_engine, &ShieldEngine::journalSelectionChanged, this,
        [this] {
            if (m_hasAppeared)
                applySelectionRequest();
        },
        Qt::QueuedConnection);
    update();
}

JournalWindow::~JournalWindow() = default;

void JournalWindow::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setAccessibleName(tr("Journal"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolbar->setIconSize(QSize(18, 18));
    m_toolbar->setContextMenuPolicy(Qt::PreventContextMenu);

    // Leading: the layout picker and the search field.
    m_layoutPicker = new SegmentedPicker(m_toolbar);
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
        auto* segment = qobject_cast<QToolButton*>(m_layoutPicker->segments().constLast());
        segment->setIcon(Symbols::icon(QString::fromLatin1(option.symbol)));
        segment->setToolButtonStyle(Qt::ToolButtonIconOnly);
        segment->setToolTip(tr("Show as thumbnails or as a list"));
        segment->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        segment->setFixedWidth(layoutSegmentWidth);
    }
    m_layoutPicker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_layoutPicker->setCurrentTag(int(m_layout));
    connect(m_layoutPicker, &SegmentedPicker::tagChosen, this,
            [this](int tag) { setLayout(static_cast<JournalLayout>(tag)); });
    m_toolbar->addWidget(m_layoutPicker);
    m_toolbar->addSeparator();

    m_search = new SearchField(tr("Search"), m_toolbar);
    m_search->setFixedWidth(searchFieldWidth);
    m_search->setToolTip(tr("Filter screenshots by file name"));
    connect(m_search, &SearchField::searchTextEdited, this, &JournalWindow::setQuery);
    m_toolbar->addWidget(m_search);

    // The subtitle takes the room between the search field and the buttons, cut short when narrow.
    m_subtitle = new SecondaryLabel(QString(), /*elides=*/true, m_toolbar);
    m_subtitle->setContentsMargins(toolbarSpacing * 2, 0, toolbarSpacing, 0);
    m_subtitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_subtitle->setMinimumWidth(1);
    m_toolbar->addWidget(m_subtitle);

    // Trailing: import, copy, preview, delete, details. Their shortcuts work from anywhere in the
    // window; a text field being edited takes its own keys (Ctrl+C, Ctrl+Backspace) first.
    m_importAction =
        m_toolbar->addAction(Symbols::icon(QStringLiteral("square.and.arrow.down")), tr("Import"));
    m_importAction->setShortcut(JournalShortcuts::import);
    m_importAction->setToolTip(JournalTexts::importHelp());
    connect(m_importAction, &QAction::triggered, this, [this] { openImportPanel(ImportChoice::images); });
    // The button's arrow offers both ways; a file dialog cannot pick files and folders at once.
    auto* importMenu = new QMenu(this);
    m_importImagesAction = importMenu->addAction(tr("Import Images..."));
    m_importImagesAction->setShortcut(JournalShortcuts::import);
    connect(m_importImagesAction, &QAction::triggered, this,
            [this] { openImportPanel(ImportChoice::images); });
    m_importFolderAction = importMenu->addAction(tr("Import Folder..."));
    m_importFolderAction->setShortcut(JournalShortcuts::importFolder);
    m_importFolderAction->setShortcutContext(Qt::WindowShortcut);
    m_importFolderAction->setToolTip(JournalTexts::importFolderHelp());
    connect(m_importFolderAction, &QAction::triggered, this,
            [this] { openImportPanel(ImportChoice::folder); });
    m_importAction->setMenu(importMenu);
    // Shown in the menu beside the item; Ctrl+O itself belongs to the toolbar's action.
    m_importImagesAction->setShortcutContext(Qt::WidgetShortcut);
    addAction(m_importFolderAction);

    m_copyButton = new CopyButton(
        tr("Copy"), QString(), /*prominent=*/false, /*expands=*/false, [this] { copySelection(); },
        m_toolbar);
    m_copyButton->setIconOnly(true);
    m_copyButton->setFlat(true);
    m_toolbar->addWidget(m_copyButton);
    m_copyAction = new QAction(tr("Copy"), this);
    m_copyAction->setShortcut(JournalShortcuts::copy);
    connect(m_copyAction, &QAction::triggered, m_copyButton, &CopyButton::copy);
    addAction(m_copyAction);

    m_previewAction = m_toolbar->addAction(Symbols::icon(QStringLiteral("eye")), tr("Preview"));
    m_previewAction->setToolTip(
        tr("Preview larger, and compare with the original (%1)").arg(JournalTexts::previewKey()));
    connect(m_previewAction, &QAction::triggered, this, &JournalWindow::previewSelection);

    m_deleteAction = m_toolbar->addAction(Symbols::icon(QStringLiteral("trash")), tr("Delete"));
    connect(m_deleteAction, &QAction::triggered, this, &JournalWindow::deleteSelection);
    // Ctrl+Backspace, and the Delete key when nothing else takes it. Pressed while the search text
    // is being edited, they edit the text: Ctrl+Backspace deletes what stands before the cursor.
    for (const bool deletesBack : {true, false}) {
        auto* keys = new QAction(tr("Delete"), this);
        keys->setShortcut(deletesBack ? JournalShortcuts::remove : QKeySequence(Qt::Key_Delete));
        connect(keys, &QAction::triggered, this, [this, deletesBack] {
            auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!field || field->window() != this) {
                if (!isEditingText())
                    deleteSelection();
                return;
            }
            if (deletesBack)
                field->cursorBackward(/*mark=*/true, field->cursorPosition());
            field->del();
        });
        addAction(keys);
    }

    m_detailsAction = m_toolbar->addAction(Symbols::icon(QStringLiteral("sidebar.trailing")), tr("Details"));
    m_detailsAction->setShortcut(JournalShortcuts::details);
    connect(m_detailsAction, &QAction::triggered, this, &JournalWindow::toggleDetails);

    // The buttons read their names from the actions; the shortcuts work while the window is active.
    for (QAction* action : {m_importAction, m_previewAction, m_deleteAction, m_detailsAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        if (QWidget* button = m_toolbar->widgetForAction(action))
            button->setAccessibleName(action->text());
    }
    if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(m_importAction)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    addActions({m_importAction, m_previewAction, m_deleteAction, m_detailsAction});
}

void JournalWindow::buildListArea()
{
    m_listArea = new QWidget(m_splitter);
    m_listArea->setMinimumSize(minimumListSize);
    m_listArea->setAcceptDrops(true);
    // The list has the keys when the window opens (Space, Delete, the arrows), not the search field.
    m_listArea->setFocusPolicy(Qt::StrongFocus);
    m_listArea->installEventFilter(this);
    auto* stack = new QVBoxLayout(m_listArea);
    stack->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(m_listArea);
    stack->addWidget(m_pages);

    auto* importButtons = new QWidget;
    auto* importRow = new QHBoxLayout(importButtons);
    importRow->setContentsMargins(0, 0, 0, 0);
    importRow->setSpacing(unavailableSpacing);
    auto* importButton = new QPushButton(tr("Import Images..."));
    importButton->setToolTip(tr("Choose images to redact (%1)").arg(JournalTexts::importKey()));
    connect(importButton, &QPushButton::clicked, this, [this] { openImportPanel(ImportChoice::images); });
    importRow->addWidget(importButton);
    auto* importFolderButton = new QPushButton(tr("Import Folder..."));
    importFolderButton->setToolTip(JournalTexts::importFolderHelp());
    connect(importFolderButton, &QPushButton::clicked, this,
            [this] { openImportPanel(ImportChoice::folder); });
    importRow->addWidget(importFolderButton);
    m_emptyDescription = secondaryLabel(QString(), nullptr);
    m_emptyState = unavailableView(QStringLiteral("checkmark.shield"), new QLabel(tr("No catches yet")),
                                   m_emptyDescription, importButtons);
    m_pages->addWidget(m_emptyState);

    m_noResultsTitle = new QLabel;
    m_noResults =
        unavailableView(QStringLiteral("magnifyingglass"), m_noResultsTitle,
                        secondaryLabel(tr("Check the spelling or try a new search."), nullptr), nullptr);
    m_pages->addWidget(m_noResults);

    m_grid = new JournalGrid(m_engine, *m_model, *m_selection);
    m_grid->setOnOpen([this](const JournalEntry& entry) { openViewer(entry); });
    m_grid->setOnDelete([this](const QSet<QUuid>& ids) { requestDelete(ids); });
    m_grid->setContextMenuHandler([this](QMenu& menu, const JournalEntry& entry, const QSet<QUuid>& targets) {
        fillEntryMenu(menu, entry, targets);
    });
    m_pages->addWidget(m_grid);

    m_table = new JournalTable(*m_model, *m_selection);
    m_table->setOnOpen([this](const JournalEntry& entry) { openViewer(entry); });
    m_table->setOnDelete([this](const QSet<QUuid>& ids) { requestDelete(ids); });
    m_table->installEventFilter(this);
    connect(
        m_table, &JournalTable::contextMenuRequested, this,
        [this](const std::optional<JournalEntry>& entry, const QSet<QUuid>& targets, const QPoint& position) {
            // No row of the table among the targets: no menu.
            if (!entry)
                return;
            QMenu menu(m_table);
            fillEntryMenu(menu, *entry, targets);
            menu.exec(position);
        });
    m_pages->addWidget(m_table);

    m_dropOverlay = new DropOverlay(m_listArea);
    m_dropOverlay->setGraphicsEffect(new QGraphicsOpacityEffect(m_dropOverlay));
    m_dropOverlay->hide();
    m_toasts = new ToastOverlay(m_listArea);
    m_splitter->addWidget(m_listArea);
    m_splitter->setStretchFactor(0, 1);
}

void JournalWindow::buildInspector()
{
    m_inspector = new QWidget(m_splitter);
    m_inspector->setAccessibleName(tr("Details"));
    m_inspector->setMinimumWidth(inspectorMinimumWidth);
    m_inspector->setMaximumWidth(inspectorMaximumWidth);
    auto* column = new QVBoxLayout(m_inspector);
    column->setContentsMargins(0, 0, 0, 0);
    m_inspectorPages = new QStackedWidget(m_inspector);
    column->addWidget(m_inspectorPages);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(unavailableView(
        QStringLiteral("photo.on.rectangle"), new QLabel(tr("No Selection")),
        secondaryLabel(tr("Select a screenshot to see what was blacked out."), nullptr), nullptr));
    m_inspectorPages->addWidget(scroll);
    m_entryInspector = new EntryInspector(
        m_engine, m_undoStack, [this](const JournalEntry& entry) { openViewer(entry); },
        [this](const QSet<QUuid>& ids) { requestDelete(ids); });
    m_inspectorPages->addWidget(m_entryInspector);

    auto* multiScroll = new QScrollArea;
    multiScroll->setWidgetResizable(true);
    multiScroll->setFrameShape(QFrame::NoFrame);
    m_multiInspector = new MultiSelectionInspector(m_engine, m_undoStack);
    m_multiInspector->setOnDelete([this](const QSet<QUuid>& ids) { requestDelete(ids); });
    multiScroll->setWidget(m_multiInspector);
    m_inspectorPages->addWidget(multiScroll);

    m_splitter->addWidget(m_inspector);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setSizes({defaultSize.width() - inspectorIdealWidth, inspectorIdealWidth});
    m_inspector->setVisible(m_showsInspector);
}

void JournalWindow::setLayout(JournalLayout layout)
{
    m_layoutPicker->setCurrentTag(int(layout));
    if (layout == m_layout)
        return;
    m_layout = layout;
    JournalSettings::setLayout(m_engine.preferences().settings(), layout);
    updateContent();
}

QString JournalWindow::query() const
{
    return m_model->query();
}

void JournalWindow::setQuery(const QString& query)
{
    m_search->setSearchText(query);
    if (query == m_model->query())
        return;
    m_model->setQuery(query);
    // A search that hides a selected entry takes it out of the selection for good.
    m_selection->pruneTo(m_model->ids());
    update();
}

JournalWindow::Content JournalWindow::content() const
{
    if (m_model->journalCount() == 0)
        return Content::empty;
    if (m_model->rowCount() == 0)
        return Content::noResults;
    return m_layout == JournalLayout::list ? Content::table : Content::grid;
}

QString JournalWindow::subtitle() const
{
    qsizetype covered = 0;
    for (const JournalEntry& entry : m_engine.journal().entries())
        covered += entry.coveredSecretCount();
    JournalTexts::SubtitleCounts counts;
    counts.visible = m_model->rowCount();
    counts.total = m_model->journalCount();
    counts.selected = m_selection->selection().size();
    counts.coveredSecrets = covered;
    return JournalTexts::subtitle(counts, m_engine.preferences().retention());
}

void JournalWindow::scheduleUpdate()
{
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // An update in between has shown everything already.
            if (m_updateScheduled)
                update();
        },
        Qt::QueuedConnection);
}

void JournalWindow::update()
{
    m_updateScheduled = false;
    updateContent();
    updateToolbar();
    updateInspector();
}

void JournalWindow::updateContent()
{
    switch (content()) {
    case Content::empty:
        m_emptyDescription->setText(
            tr("When Kelvane blacks out a secret, the original is kept here for %1 so you can undo. Clean "
               "screenshots are never stored.\n\nTo redact an image you already have, drop it here.")
                .arg(title(m_engine.preferences().retention())));
        m_pages->setCurrentWidget(m_emptyState);
        break;
    case Content::noResults:
        m_noResultsTitle->setText(tr("No Results for \u201C%1\u201D").arg(m_model->query()));
        m_pages->setCurrentWidget(m_noResults);
        break;
    case Content::grid:
        m_pages->setCurrentWidget(m_grid);
        break;
    case Content::table:
        m_pages->setCurrentWidget(m_table);
        break;
    }
}

void JournalWindow::updateToolbar()
{
    const QString subtitle = this->subtitle();
    m_subtitle->setText(subtitle);
    m_subtitle->setAccessibleName(subtitle);
    m_subtitle->setToolTip(subtitle);

    const qsizetype selected = m_selection->selection().size();
    const std::optional<JournalEntry> single = singleSelectedEntry();
    m_copyButton->setEnabled(single.has_value());
    m_copyAction->setEnabled(single.has_value());
    m_copyButton->setHelp(JournalTexts::copyHelp(selected, single));
    m_previewAction->setEnabled(selected > 0);
    m_deleteAction->setEnabled(selected > 0);
    m_deleteAction->setToolTip(JournalTexts::deleteHelp(selected));
    m_detailsAction->setToolTip(JournalTexts::detailsHelp(m_showsInspector));
}

void JournalWindow::updateInspector()
{
    // The selected entries the list shows, in its order: hidden or vanished ones do not count.
    QList<JournalEntry> selected;
    const QSet<QUuid>& selection = m_selection->selection();
    if (!selection.isEmpty()) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const JournalEntry& entry = m_model->entryAt(row);
            if (selection.contains(entry.id))
                selected.append(entry);
        }
    }
    if (selected.size() >= 2) {
        m_multiInspector->setEntries(selected);
        m_inspectorPages->setCurrentIndex(2);
        return;
    }
    if (selected.size() == 1) {
        if (const std::optional<JournalEntry> entry = m_engine.journal().entry(selected.first().id)) {
            m_entryInspector->setEntry(*entry);
            m_inspectorPages->setCurrentWidget(m_entryInspector);
            return;
        }
    }
    m_inspectorPages->setCurrentIndex(0);
}

QWidget* JournalWindow::currentInspectorPage() const
{
    if (m_inspectorPages->currentIndex() == 2)
        return m_multiInspector;
    return m_inspectorPages->currentWidget();
}

void JournalWindow::fillEntryMenu(QMenu& menu, const JournalEntry& entry, const QSet<QUuid>& targets)
{
    EntryActions(
        m_engine, m_undoStack, entry, targets, [this](const JournalEntry& opened) { openViewer(opened); },
        [this](const QSet<QUuid>& ids) { requestDelete(ids); })
        .fill(menu);
}

std::optional<JournalEntry> JournalWindow::singleSelectedEntry() const
{
    if (m_selection->selection().size() != 1)
        return std::nullopt;
    return m_engine.journal().entry(*m_selection->selection().cbegin());
}

std::optional<JournalEntry> JournalWindow::focusedEntry() const
{
    const std::optional<QUuid> id = m_selection->focusedEntry(m_model->ids());
    return id ? m_model->entry(*id) : std::nullopt;
}

bool JournalWindow::isEditingText() const
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != this)
        return false;
    return qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
           qobject_cast<QPlainTextEdit*>(focus);
}

void JournalWindow::requestDelete(const QSet<QUuid>& requested)
{
    // A copy: the set may be the selection itself, which changes below.
    const QSet<QUuid> ids = requested;
    if (ids.isEmpty())
        return;
    QSet<QUuid> remaining = m_selection->selection();
    remaining.subtract(ids);
    m_selection->setSelection(remaining);
    m_engine.deleteEntries(ids, m_undoStack);
}

void JournalWindow::deleteSelection()
{
    requestDelete(m_selection->selection());
}

void JournalWindow::copySelection()
{
    // While text is being edited the field's own Ctrl+C copies the selected text.
    if (isEditingText())
        return;
    if (const std::optional<JournalEntry> entry = singleSelectedEntry())
        m_engine.copyEntryImage(*entry, /*original=*/false);
}

void JournalWindow::previewSelection()
{
    if (const std::optional<JournalEntry> entry = focusedEntry())
        openViewer(*entry);
}

void JournalWindow::toggleDetails()
{
    m_showsInspector = !m_showsInspector;
    JournalSettings::setShowsInspector(m_engine.preferences().settings(), m_showsInspector);
    m_inspector->setVisible(m_showsInspector);
    updateToolbar();
}

void JournalWindow::selectAllVisible()
{
    m_selection->selectAll(m_model->ids());
}

void JournalWindow::openViewer(const JournalEntry& entry)
{
    if (m_openViewer)
        m_openViewer(entry.id);
}

void JournalWindow::refresh()
{
    m_engine.updater().checkIfDue();
    // Showing the window activates it too: one look at the files serves both.
    if (m_reconciling)
        return;
    m_reconciling = true;
    Continuation::then(this, m_engine.reconcileJournal(), [this](qsizetype removed) {
        m_reconciling = false;
        if (removed < 1)
            return;
        QSet<QUuid> kept;
        for (const QUuid& id : m_selection->selection()) {
            if (m_engine.journal().entry(id))
                kept.insert(id);
        }
        m_selection->setSelection(kept);
        postToast(Toast::make(JournalTexts::removedMessage(removed), Toast::Tone::warning));
    });
}

void JournalWindow::applySelectionRequest()
{
    const std::optional<QUuid> id = m_engine.journalSelection();
    if (!id)
        return;
    // Not checked against the Journal: an id without an entry still becomes the whole selection.
    m_selection->setSelection({*id});
    m_selection->setAnchor(*id);
    m_selection->setReveal(*id);
    m_engine.setJournalSelection(std::nullopt);
}

void JournalWindow::postToast(const Toast& toast)
{
    m_toasts->post(toast);
}

bool JournalWindow::acceptsDrop(const QMimeData* mime)
{
    return JournalEntryDrag::acceptsDrop(mime);
}

void JournalWindow::importUrls(const QList<QUrl>& urls)
{
    // A folder of hundreds of files is listed and typed off the GUI thread. What the user handed
    // over is imported also when the window closes meanwhile, as it is once the import has started:
    // the engine carries it on, and only the toasts need the window.
    ShieldEngine* engine = &m_engine;
    const QPointer<JournalWindow> self(this);
    Continuation::then(engine, QtConcurrent::run(&JournalImport::candidates, urls),
                       [engine, self](const QStringList& candidates) {
                           const JournalImport::Plan plan =
                               JournalImport::plan(candidates, engine->journal());
                           const QFuture<ImportResult> imported = plan.fresh.isEmpty()
                                                                      ? QFuture<ImportResult>()
                                                                      : engine->importImages(plan.fresh);
                           if (self)
                               self->followImport(plan, imported);
                       });
}

void JournalWindow::followImport(const JournalImport::Plan& plan, const QFuture<ImportResult>& imported)
{
    postToast(JournalImport::startToast(plan));
    if (plan.fresh.isEmpty())
        return;
    Continuation::then(this, imported, [this](const ImportResult& result) {
        if (!result.entries.isEmpty()) {
            QSet<QUuid> ids;
            for (const JournalEntry& entry : result.entries)
                ids.insert(entry.id);
            m_selection->setSelection(ids);
            m_selection->setAnchor(result.entries.first().id);
            m_selection->setReveal(result.entries.first().id);
        }
        postToast(JournalImport::summary(result));
    });
}

void JournalWindow::openImportPanel(ImportChoice choice)
{
    const QPointer<JournalWindow> self(this);
    const auto chosen = [self](const QList<QUrl>& urls) {
        if (self && !urls.isEmpty())
            self->importUrls(urls);
    };
    if (m_importChooser) {
        m_importChooser(choice, chosen);
        return;
    }
    // Window-modal and open()ed, not exec()ed: the window's event loop keeps running.
    auto* dialog = new QFileDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (choice == ImportChoice::folder) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFiles);
        dialog->setMimeTypeFilters(ShieldEngine::supportedImageTypes());
    }
    dialog->setLabelText(QFileDialog::Accept, tr("Redact"));
    dialog->setWindowTitle(tr("Choose images or folders to redact. The originals won't be changed."));
    // filesSelected, not urlsSelected: Qt's own dialog (where the desktop offers none) reports its
    // choice only through the former.
    connect(dialog, &QFileDialog::filesSelected, this, [chosen](const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        chosen(urls);
    });
    dialog->open();
}

void JournalWindow::setImportChooser(ImportChooser chooser)
{
    m_importChooser = std::move(chooser);
}

void JournalWindow::setDropTargeted(bool targeted)
{
    if (targeted == m_isDropTargeted)
        return;
    m_isDropTargeted = targeted;
    auto* effect = static_cast<QGraphicsOpacityEffect*>(m_dropOverlay->graphicsEffect());
    auto* fade = new QPropertyAnimation(effect, "opacity", m_dropOverlay);
    fade->setDuration(dropFadeMilliseconds);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->setStartValue(effect->opacity());
    fade->setEndValue(targeted ? 1.0 : 0.0);
    if (targeted) {
        m_dropOverlay->setGeometry(m_listArea->rect());
        m_dropOverlay->show();
        m_dropOverlay->raise();
        m_toasts->raise();
    } else {
        const QPointer<DropOverlay> overlay(m_dropOverlay);
        connect(fade, &QAbstractAnimation::finished, m_dropOverlay, [this, overlay] {
            if (overlay && !m_isDropTargeted)
                overlay->hide();
        });
    }
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

bool JournalWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_listArea) {
        switch (event->type()) {
        case QEvent::Resize:
            m_dropOverlay->setGeometry(m_listArea->rect());
            m_toasts->setGeometry(m_listArea->rect());
            break;
        case QEvent::DragEnter: {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            setDropTargeted(acceptsDrop(drag->mimeData()));
            if (m_isDropTargeted)
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (acceptsDrop(drag->mimeData())) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::DragLeave:
            setDropTargeted(false);
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            setDropTargeted(false);
            if (!acceptsDrop(drop->mimeData())) {
                drop->ignore();
                return true;
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            const QList<QUrl> urls = drop->mimeData()->urls();
            // Imported after the drop has returned, so the file manager is not kept waiting.
            QTimer::singleShot(0, this, [this, urls] { importUrls(urls); });
            return true;
        }
        default:
            break;
        }
    }
    if (event->type() == QEvent::KeyPress && watched == m_table) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            if (const std::optional<JournalEntry> entry = focusedEntry()) {
                openViewer(*entry);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void JournalWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (const std::optional<JournalEntry> entry = focusedEntry()) {
            openViewer(*entry);
            event->accept();
            return;
        }
    }
    // Left to others.
    QWidget::keyPressEvent(event);
}

void JournalWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_hasAppeared)
        return;
    m_hasAppeared = true;
    if (QWidget* list = m_pages->currentWidget(); list && list->focusPolicy() != Qt::NoFocus)
        list->setFocus();
    else
        m_listArea->setFocus();
    refresh();
    applySelectionRequest();
}

void JournalWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && m_hasAppeared && isActiveWindow())
        refresh();
}
