#include "ui/journal/JournalWindow.h"

#include "core/Continuation.h"
#include "engine/ShieldEngine.h"
#include "engine/Updater.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "ui/UiLog.h"
#include "ui/journal/EntryActions.h"
#include "ui/journal/EntryInspector.h"
#include "ui/journal/JournalDropArea.h"
#include "ui/journal/JournalEmptyStates.h"
#include "ui/journal/JournalEntriesModel.h"
#include "ui/journal/JournalGrid.h"
#include "ui/journal/JournalImport.h"
#include "ui/journal/JournalSelection.h"
#include "ui/journal/JournalShortcuts.h"
#include "ui/journal/JournalTable.h"
#include "ui/journal/JournalTexts.h"
#include "ui/journal/JournalToolbar.h"
#include "ui/journal/MultiSelectionInspector.h"
#include "ui/journal/ToastOverlay.h"
#include "ui/shared/CopyButton.h"
#include "ui/shared/SearchField.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/theme/ReducedMotion.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

JournalWindow::JournalWindow(ShieldEngine& engine, OpenViewer openViewer, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_openViewer(std::move(openViewer)),
      m_model(new JournalEntriesModel(engine, this)), m_selection(new JournalSelection(*m_model, this)),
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
    connect(m_selection, &JournalSelection::selectionChanged, this, &JournalWindow::updateViews);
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
    updateViews();
}

JournalWindow::~JournalWindow() = default;

void JournalWindow::buildToolbar()
{
    JournalToolbar::Handlers handlers;
    handlers.chooseLayout = [this](JournalLayout layout) { setJournalLayout(layout); };
    handlers.editQuery = [this](const QString& query) { setQuery(query); };
    handlers.import = [this](ImportChoice choice) { openImportPanel(choice); };
    handlers.copy = [this] { copySelection(); };
    handlers.preview = [this] { previewSelection(); };
    handlers.remove = [this] { deleteSelection(); };
    handlers.toggleDetails = [this] { toggleDetails(); };
    m_toolbar = new JournalToolbar(m_layout, std::move(handlers), this);
    addActions(m_toolbar->windowActions());

    // Ctrl+Backspace, and the Delete key when nothing else takes it. Pressed while the search text
    // is being edited, they edit the text (see requestDelete); the Delete key deletes forward.
    auto* deleteBack = new QAction(tr("Delete"), this);
    deleteBack->setShortcut(JournalShortcuts::remove);
    connect(deleteBack, &QAction::triggered, this, &JournalWindow::deleteSelection);
    auto* deleteKey = new QAction(tr("Delete"), this);
    deleteKey->setShortcut(QKeySequence(Qt::Key_Delete));
    connect(deleteKey, &QAction::triggered, this, [this] {
        if (QLineEdit* field = editedLineEdit())
            field->del();
        else if (!isEditingText())
            deleteSelection();
    });
    addActions({deleteBack, deleteKey});
}

void JournalWindow::buildListArea()
{
    m_listArea = new JournalDropArea(m_splitter);
    m_listArea->setMinimumSize(minimumListSize);
    connect(m_listArea, &JournalDropArea::urlsDropped, this, &JournalWindow::importUrls);
    m_pages = &m_listArea->pages();

    m_emptyState = new JournalEmptyState([this](ImportChoice choice) { openImportPanel(choice); });
    m_pages->addWidget(m_emptyState);
    m_noResults = new JournalNoResults;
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

    m_inspectorPages->addWidget(new JournalNoSelection);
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

    m_inspectorLeaving = new QLabel(m_inspector);
    m_inspectorLeaving->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_inspectorLeaving->hide();
    m_inspectorFade = new QVariantAnimation(this);
    m_inspectorFade->setDuration(inspectorFadeMilliseconds);
    m_inspectorFade->setEasingCurve(QEasingCurve::OutCubic);
    m_inspectorFade->setStartValue(0.0);
    m_inspectorFade->setEndValue(1.0);
    connect(m_inspectorFade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { showInspectorFade(value.toReal()); });
    connect(m_inspectorFade, &QAbstractAnimation::finished, this, &JournalWindow::finishInspectorFade);

    m_detailsSpring = new SpringAnimation(this);
    connect(m_detailsSpring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // The under-damped spring passes its target a little on the way; a width cannot go below 0.
        setInspectorWidth(std::max(0, static_cast<int>(std::lround(value.toDouble()))));
    });
    connect(m_detailsSpring, &QAbstractAnimation::finished, this, &JournalWindow::settleDetails);
}

void JournalWindow::setJournalLayout(JournalLayout layout)
{
    m_toolbar->setJournalLayout(layout);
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
    m_toolbar->searchField()->setSearchText(query);
    if (query == m_model->query())
        return;
    m_model->setQuery(query);
    // A search that hides a selected entry takes it out of the selection for good.
    m_selection->pruneTo(m_model->ids());
    updateViews();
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
                updateViews();
        },
        Qt::QueuedConnection);
}

void JournalWindow::updateViews()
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
        m_emptyState->setRetentionTitle(title(m_engine.preferences().retention()));
        m_pages->setCurrentWidget(m_emptyState);
        break;
    case Content::noResults:
        m_noResults->setQuery(m_model->query());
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
    m_toolbar->showState(subtitle(), m_selection->selection().size(), singleSelectedEntry(),
                         m_showsInspector);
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
    std::optional<JournalEntry> single;
    if (selected.size() == 1)
        single = m_engine.journal().entry(selected.first().id);
    QList<QUuid> ids;
    if (selected.size() >= 2 || single) {
        for (const JournalEntry& entry : selected)
            ids.append(entry.id);
    }
    // Other entries to show, not an edit of the ones shown: the content changes over.
    if (ids != m_inspectedIds) {
        crossFadeInspector();
        m_inspectedIds = ids;
    }

    if (selected.size() >= 2) {
        m_multiInspector->setEntries(selected);
        m_inspectorPages->setCurrentIndex(2);
    } else if (single) {
        m_entryInspector->setEntry(*single);
        m_inspectorPages->setCurrentWidget(m_entryInspector);
    } else {
        m_inspectorPages->setCurrentIndex(0);
    }
}

void JournalWindow::crossFadeInspector()
{
    if (!m_inspectorPages->isVisible())
        return;
    // A change while a fade runs lets that fade go on from where it stands: what left still fades
    // out, and the column fading in already shows the newest content.
    if (m_inspectorFade->state() == QAbstractAnimation::Running)
        return;
    m_inspectorLeaving->setPixmap(m_inspectorPages->grab());
    m_inspectorLeaving->setGeometry(m_inspectorPages->geometry());
    m_inspectorLeaving->show();
    m_inspectorLeaving->raise();
    m_inspectorLeaving->setGraphicsEffect(new QGraphicsOpacityEffect);
    showInspectorFade(0.0);
    ReducedMotion::start(m_inspectorFade);
}

void JournalWindow::showInspectorFade(qreal progress)
{
    // The snapshot is opaque: fading it out above the new content blends the two, the old by
    // 1 - progress and the new by progress.
    if (auto* leaving = qobject_cast<QGraphicsOpacityEffect*>(m_inspectorLeaving->graphicsEffect()))
        leaving->setOpacity(1.0 - progress);
}

void JournalWindow::finishInspectorFade()
{
    // An effect draws through an offscreen buffer: not kept once the fade is over.
    m_inspectorLeaving->setGraphicsEffect(nullptr);
    m_inspectorLeaving->hide();
    m_inspectorLeaving->setPixmap(QPixmap());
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
    return editedLineEdit() || qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus);
}

QLineEdit* JournalWindow::editedLineEdit() const
{
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return field && field->window() == this ? field : nullptr;
}

void JournalWindow::requestDelete(const QSet<QUuid>& requested)
{
    // Delete from the toolbar, the keys or a menu while text is being edited is meant for the text:
    // what stands before the cursor on its line goes, no entry does.
    if (QLineEdit* field = editedLineEdit()) {
        field->cursorBackward(/*mark=*/true, field->cursorPosition());
        field->del();
        return;
    }
    if (isEditingText())
        return;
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
    animateDetails();
    updateToolbar();
}

void JournalWindow::animateDetails()
{
    if (!m_splitter->isVisible()) {
        // Nothing on screen to move.
        m_detailsSpring->stop();
        settleDetails();
        return;
    }
    if (m_detailsSpring->state() != QAbstractAnimation::Running) {
        // From rest: the spring starts at the column's width as it stands, and a shown column's
        // width is the one it comes back to.
        const int width = m_inspector->isVisible() ? m_splitter->sizes().value(1) : 0;
        if (m_inspector->isVisible())
            m_inspectorWidth = width;
        m_detailsSpring->setEndValue(double(width));
    }
    // On the way the column is narrower than it may be at rest (a minimum of 0 would leave the
    // splitter the contents' minimum); the contents keep their width and are cut off rather than
    // laid out afresh at every step.
    m_inspector->setMinimumWidth(1);
    m_inspectorPages->setFixedWidth(m_inspectorWidth);
    if (!m_inspector->isVisible()) {
        setInspectorWidth(0);
        m_inspector->show();
        setInspectorWidth(0);
    }
    m_detailsSpring->animateTo(double(m_showsInspector ? m_inspectorWidth : 0));
}

void JournalWindow::setInspectorWidth(int width)
{
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    m_splitter->setSizes({total - width, width});
}

void JournalWindow::settleDetails()
{
    m_inspector->setMinimumWidth(inspectorMinimumWidth);
    m_inspectorPages->setMinimumWidth(0);
    m_inspectorPages->setMaximumWidth(QWIDGETSIZE_MAX);
    // The column at the width it had when it stood shown, whether it shows or waits hidden.
    if (m_inspector->isVisible())
        setInspectorWidth(m_inspectorWidth);
    m_inspector->setVisible(m_showsInspector);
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

QAction* JournalWindow::importAction() const
{
    return m_toolbar->importAction();
}

QAction* JournalWindow::importFolderAction() const
{
    return m_toolbar->importFolderAction();
}

QAction* JournalWindow::previewAction() const
{
    return m_toolbar->previewAction();
}

QAction* JournalWindow::deleteAction() const
{
    return m_toolbar->deleteAction();
}

QAction* JournalWindow::detailsAction() const
{
    return m_toolbar->detailsAction();
}

CopyButton* JournalWindow::copyButton() const
{
    return m_toolbar->copyButton();
}

SearchField* JournalWindow::searchField() const
{
    return m_toolbar->searchField();
}

SegmentedPicker* JournalWindow::layoutPicker() const
{
    return m_toolbar->layoutPicker();
}

QWidget* JournalWindow::listArea() const
{
    return m_listArea;
}

void JournalWindow::postToast(const Toast& toast)
{
    toasts().post(toast);
}

ToastOverlay& JournalWindow::toasts() const
{
    return m_listArea->toasts();
}

bool JournalWindow::isDropTargeted() const
{
    return m_listArea->isDropTargeted();
}

bool JournalWindow::acceptsDrop(const QMimeData* mime)
{
    return JournalDropArea::acceptsDrop(mime);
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
    JournalImportPanel::open(this, choice, chosen);
}

void JournalWindow::setImportChooser(ImportChooser chooser)
{
    m_importChooser = std::move(chooser);
}

bool JournalWindow::eventFilter(QObject* watched, QEvent* event)
{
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
