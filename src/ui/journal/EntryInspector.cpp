#include "ui/journal/EntryInspector.h"

#include "engine/ShieldEngine.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "ui/journal/EntryStyleSection.h"
#include "ui/journal/FindingRow.h"
#include "ui/journal/InspectorSection.h"
#include "ui/journal/InspectorSectionHeader.h"
#include "ui/journal/JournalDates.h"
#include "ui/journal/JournalTexts.h"
#include "ui/journal/SelectAllButton.h"
#include "ui/journal/StatusRow.h"
#include "ui/panel/ElidedLabel.h"
#include "ui/panel/PanelFonts.h"
#include "ui/shared/CopyButton.h"
#include "ui/shared/Divider.h"
#include "ui/shared/PeekableImage.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/ColorAlpha.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal listBackgroundOpacity = 0.35;
constexpr int previewSymbolSize = 12;
constexpr int previewButtonPadding = 6;
constexpr qreal materialOpacity = 0.82;

// The round button over the preview's corner that opens the Preview window: the expand symbol on a
// disc of the window's colour, so it reads over any image.
class PreviewButton : public QToolButton
{
public:
    explicit PreviewButton(QWidget* parent) : QToolButton(parent)
    {
        const int side = previewSymbolSize + 2 * previewButtonPadding;
        setFixedSize(side, side);
        setCursor(Qt::ArrowCursor);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor disc = fadedBy(palette().color(QPalette::Window), underMouse() ? 1.0 : materialOpacity);
        painter.setPen(QPen(fadedBy(palette().color(QPalette::WindowText), 0.15), 0.5));
        painter.setBrush(disc);
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        const QPixmap symbol = Symbols::pixmap(u"arrow.up.left.and.arrow.down.right"_s,
                                               QSize(previewSymbolSize, previewSymbolSize),
                                               palette().color(QPalette::WindowText), devicePixelRatioF());
        painter.drawPixmap(previewButtonPadding, previewButtonPadding, symbol);
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }
    void enterEvent(QEnterEvent* event) override
    {
        QToolButton::enterEvent(event);
        update();
    }
    void leaveEvent(QEvent* event) override
    {
        QToolButton::leaveEvent(event);
        update();
    }
};

// The preview's frame across the column's width: the image is fitted and centred in it, and the
// Preview button sits in its top-trailing corner, not the image's, which may be narrower.
class PreviewBlock : public QWidget
{
public:
    PreviewBlock(PeekableImage* image, QAbstractButton* button, QWidget* parent)
        : QWidget(parent), m_image(image), m_button(button)
    {
        image->setParent(this);
        button->setParent(this);
        button->raise();
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        m_image->setGeometry(rect());
        m_button->move(width() - m_button->width() - EntryInspector::previewButtonMargin,
                       EntryInspector::previewButtonMargin);
    }

private:
    PeekableImage* m_image;
    QAbstractButton* m_button;
};

// The bed of the findings list: a faintly filled rounded rectangle.
class ListBed : public QWidget
{
public:
    explicit ListBed(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fadedBy(SystemColors::quaternary(palette()), listBackgroundOpacity));
        painter.drawRoundedRect(QRectF(rect()), EntryInspector::listCornerRadius,
                                EntryInspector::listCornerRadius);
    }
};

QList<QUuid> idsOf(const QList<Finding>& findings)
{
    QList<QUuid> ids;
    ids.reserve(findings.size());
    for (const Finding& finding : findings)
        ids.append(finding.id);
    return ids;
}

} // namespace

EntryInspector::EntryInspector(ShieldEngine& engine, QUndoStack* undoStack, OnOpen onOpen, OnDelete onDelete,
                               QWidget* parent)
    : QWidget(parent), m_engine(engine), m_undoStack(undoStack), m_onOpen(std::move(onOpen)),
      m_onDelete(std::move(onDelete))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Everything fits a column 300 wide but the opened style controls in a long language, whose
    // kind picker keeps its four titles whole: rather than cut them, the column then scrolls.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(m_scroll);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);

    buildPreview(column);

    auto* header = new QVBoxLayout;
    header->setSpacing(headerSpacing);
    m_name = new ElidedLabel(ToneLabel::Tone::primary, Qt::ElideMiddle, content);
    m_name->setFont(PanelFonts::headline(font()));
    m_name->setAlwaysShowsFullTextAsToolTip(true);
    header->addWidget(m_name);
    m_detail = new ElidedLabel(ToneLabel::Tone::secondary, Qt::ElideRight, content);
    m_detail->setFont(PanelFonts::caption(font()));
    header->addWidget(m_detail);
    column->addLayout(header);

    m_status = new StatusRow(m_engine, m_undoStack, m_entry, content);
    column->addWidget(m_status);

    buildFindings(column);

    m_style = new EntryStyleSection(m_engine, m_undoStack, m_entry, content);
    column->addWidget(m_style);

    buildActions(column);
    column->addStretch(1);
    m_scroll->setWidget(content);

    refresh(true);
}

EntryInspector::~EntryInspector() = default;

void EntryInspector::buildPreview(QVBoxLayout* column)
{
    m_preview = new PeekableImage;
    m_preview->setCornerRadius(previewCornerRadius);
    m_previewButton = new PreviewButton(nullptr);
    m_previewButton->setAccessibleName(tr("Preview"));
    connect(m_previewButton, &QAbstractButton::clicked, this, [this] {
        if (m_onOpen)
            m_onOpen(m_entry);
    });
    m_previewBlock = new PreviewBlock(m_preview, m_previewButton, nullptr);
    column->addWidget(m_previewBlock);
}

void EntryInspector::buildFindings(QVBoxLayout* column)
{
    auto* section = new QWidget;
    auto* stack = new QVBoxLayout(section);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_selectAll = new SelectAllButton(m_engine, m_undoStack, m_entry);
    const bool expanded =
        InspectorSection::isExpanded(m_engine.preferences().settings(), InspectorSection::findings);
    m_findingsHeader = new InspectorSectionHeader(tr("Black out"), m_selectAll, expanded, section);
    stack->addWidget(m_findingsHeader);

    m_list = new QWidget(section);
    auto* listColumn = new QVBoxLayout(m_list);
    listColumn->setContentsMargins(0, listTopGap, 0, 0);
    auto* bed = new ListBed(m_list);
    listColumn->addWidget(bed);
    m_rowsLayout = new QVBoxLayout(bed);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    stack->addWidget(m_list);
    m_list->setVisible(expanded);

    connect(m_findingsHeader, &InspectorSectionHeader::expandedChanged, this,
            [this](bool open, bool animated) {
                InspectorSectionHeader::reveal(m_list, open && !m_rows.isEmpty(), animated);
                InspectorSection::setExpanded(m_engine.preferences().settings(), InspectorSection::findings,
                                              open);
            });
    column->addWidget(section);
}

void EntryInspector::buildActions(QVBoxLayout* column)
{
    auto* actions = new QVBoxLayout;
    actions->setSpacing(actionSpacing);

    auto* copies = new QBoxLayout(QBoxLayout::LeftToRight);
    copies->setSpacing(actionSpacing);
    m_actionRows.append(copies);
    m_copy = new CopyButton(
        QString(), QString(), /*prominent=*/true, /*expands=*/true,
        [this] { m_engine.copyEntryImage(m_entry, /*original=*/false); }, nullptr);
    m_copyOriginal = new CopyButton(
        QString(), QString(), /*prominent=*/false, /*expands=*/true,
        [this] { m_engine.copyEntryImage(m_entry, /*original=*/true); }, nullptr);
    copies->addWidget(m_copy, 1);
    copies->addWidget(m_copyOriginal, 1);
    actions->addLayout(copies);

    auto* files = new QBoxLayout(QBoxLayout::LeftToRight);
    files->setSpacing(actionSpacing);
    m_actionRows.append(files);
    m_showInFolder = new QPushButton(Symbols::icon(u"folder"_s), QString());
    m_showInFolder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_showInFolder, &QPushButton::clicked, this, [this] { m_engine.revealInFileManager(m_entry); });
    m_delete = new QPushButton;
    m_delete->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (m_onDelete)
            m_onDelete({m_entry.id});
    });
    files->addWidget(m_showInFolder, 1);
    files->addWidget(m_delete, 1);
    actions->addLayout(files);
    column->addLayout(actions);
}

void EntryInspector::setEntry(const JournalEntry& entry)
{
    if (entry == m_entry)
        return;
    const bool entryChanged = entry.id != m_entry.id;
    m_entry = entry;
    refresh(entryChanged);
}

QList<Finding> EntryInspector::sortedFindings(const JournalEntry& entry)
{
    QList<Finding> sorted = entry.findings;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Finding& a, const Finding& b) {
        const QRectF first = a.rect.normalized();
        const QRectF second = b.rect.normalized();
        if (first.top() != second.top())
            return first.top() < second.top();
        return first.left() < second.left();
    });
    return sorted;
}

QList<QList<Finding>> EntryInspector::sortedSecrets(const JournalEntry& entry)
{
    return Finding::secrets(sortedFindings(entry));
}

int EntryInspector::previewHeight(const JournalEntry& entry, int width)
{
    const double aspect = double(entry.pixelHeight) / double(std::max<qint64>(entry.pixelWidth, 1));
    const double height = aspect * double(std::max(previewMinimumWidth, width - previewWidthInset));
    return int(std::lround(std::min(double(previewMaximumHeight), height)));
}

int EntryInspector::previewPixelSize(const JournalEntry& entry)
{
    return int(std::min<qint64>(std::max(entry.pixelWidth, entry.pixelHeight), previewPixelLimit));
}

QString EntryInspector::imageKey(const JournalEntry& entry)
{
    return entry.id.toString(QUuid::WithoutBraces).toUpper() + u'-' + QString::number(entry.revisionValue());
}

std::optional<QRectF> EntryInspector::highlight(const JournalEntry& entry,
                                                const std::optional<QUuid>& hovered)
{
    if (!hovered)
        return std::nullopt;
    for (const QList<Finding>& secret : sortedSecrets(entry)) {
        if (secret.first().id != *hovered)
            continue;
        QRectF united = secret.first().rect;
        for (const Finding& line : secret)
            united = united.united(line.rect);
        return united;
    }
    return std::nullopt;
}

QString EntryInspector::copyTitle(const JournalEntry& entry)
{
    return entry.redactionState() == RedactionState::partial ? tr("Copy As Shown") : tr("Copy Redacted");
}

QString EntryInspector::copyHelp(const JournalEntry& entry)
{
    switch (entry.redactionState()) {
    case RedactionState::full:
        return tr("Copy the image with every secret blacked out");
    case RedactionState::partial:
        return tr("Copy the image exactly as shown, with the secrets you left visible");
    case RedactionState::none:
        break;
    }
    return tr("Nothing is blacked out. Use Black Out All first.");
}

bool EntryInspector::canCopy(const JournalEntry& entry)
{
    return entry.findings.isEmpty() || !entry.activeFindings().isEmpty();
}

bool EntryInspector::showsFindings() const
{
    return m_findingsHeader->isExpanded();
}

void EntryInspector::refresh(bool entryChanged)
{
    if (entryChanged)
        m_hoveredFinding.reset();

    const Journal& journal = m_engine.journal();
    m_preview->setMaxPixelSize(previewPixelSize(m_entry));
    m_preview->setEntry(journal.cleanImagePath(m_entry.id), journal.originalImagePath(m_entry.id),
                        imageKey(m_entry));
    m_preview->setCanPeek(m_entry.findings.isEmpty() || !m_entry.activeFindings().isEmpty());
    m_preview->setAccessibleName(m_entry.displayName);
    m_previewBlock->setFixedHeight(previewHeight(m_entry, width()));

    m_name->setFullText(m_entry.displayName);
    m_status->setEntry(m_entry);
    m_selectAll->setEntry(m_entry);
    refreshRows();
    m_style->setEntry(m_entry);
    refreshTexts();
    refreshHover();
}

void EntryInspector::refreshTexts()
{
    const QString detail =
        tr("%1 \u00B7 %2").arg(title(m_entry.source), JournalDates::inspectorDate(m_entry.date));
    m_detail->setFullText(detail);
    m_previewButton->setToolTip(
        tr("Preview larger, and compare with the original (%1)").arg(JournalTexts::previewKey()));

    m_copy->setTitle(copyTitle(m_entry));
    m_copy->setHelp(copyHelp(m_entry));
    m_copy->setEnabled(canCopy(m_entry));
    m_copyOriginal->setTitle(tr("Copy Original"));
    m_copyOriginal->setHelp(tr("Copy the untouched original, secrets included"));

    m_showInFolder->setText(tr("Show in Folder"));
    m_showInFolder->setAccessibleName(m_showInFolder->text());
    m_showInFolder->setToolTip(tr("Show the screenshot file in its folder"));
    m_delete->setText(tr("Delete"));
    m_delete->setIcon(Symbols::icon(u"trash"_s, SystemColors::red(palette())));
    m_delete->setAccessibleName(m_delete->text());
    m_delete->setToolTip(tr("Delete from the Journal (%1). The screenshot file stays as it is. Undo with %2.")
                             .arg(JournalTexts::deleteKey(), JournalTexts::undoKey()));
    // A destructive action reads in red.
    QPalette red = m_delete->palette();
    red.setColor(QPalette::ButtonText, SystemColors::red(palette()));
    m_delete->setPalette(red);
    fitActions();
}

void EntryInspector::refreshRows()
{
    // One row per secret, standing for all its lines: a key block is switched as one.
    const QList<QList<Finding>> secrets = sortedSecrets(m_entry);
    QList<Finding> sorted;
    QList<bool> covered;
    const QSet<QUuid> disabled = m_entry.disabledFindingIDs.value_or(QSet<QUuid>());
    for (const QList<Finding>& secret : secrets) {
        sorted.append(secret.first());
        covered.append(std::none_of(secret.begin(), secret.end(),
                                    [&](const Finding& line) { return disabled.contains(line.id); }));
    }
    QList<QUuid> shown;
    for (const FindingRow* row : std::as_const(m_rows))
        shown.append(row->finding().id);

    if (shown != idsOf(sorted)) {
        // Another entry, or findings that changed with a new scan: the rows are made again. Rows
        // that go are deleted later, as one of them may be the row whose switch caused this.
        for (FindingRow* row : std::as_const(m_rows)) {
            row->hide();
            row->deleteLater();
        }
        for (QWidget* divider : std::as_const(m_dividers)) {
            divider->hide();
            divider->deleteLater();
        }
        m_rows.clear();
        m_dividers.clear();
        for (qsizetype index = 0; index < sorted.size(); ++index) {
            const Finding& finding = sorted.at(index);
            if (!m_rows.isEmpty()) {
                // Indented to start under the titles.
                auto* divider = new Divider(Qt::Horizontal, nullptr, dividerIndent);
                m_rowsLayout->addWidget(divider);
                m_dividers.append(divider);
            }
            const QUuid id = finding.id;
            auto* row =
                new FindingRow(finding, covered.at(index), [this, id](bool isOn) { toggle(id, isOn); });
            connect(row, &FindingRow::hoverChanged, this,
                    [this, id](bool inside) { hoverChanged(id, inside); });
            m_rowsLayout->addWidget(row);
            m_rows.append(row);
        }
        m_list->setVisible(m_findingsHeader->isExpanded() && !m_rows.isEmpty());
        return;
    }
    for (qsizetype index = 0; index < sorted.size(); ++index) {
        m_rows.at(index)->setFinding(sorted.at(index));
        m_rows.at(index)->setOn(covered.at(index));
    }
}

void EntryInspector::toggle(const QUuid& findingID, bool isOn)
{
    for (const Finding& finding : std::as_const(m_entry.findings)) {
        if (finding.id == findingID) {
            m_engine.setFindingDisabled(finding, !isOn, m_entry, m_undoStack);
            return;
        }
    }
}

void EntryInspector::hoverChanged(const QUuid& findingID, bool inside)
{
    if (inside)
        m_hoveredFinding = findingID;
    else if (m_hoveredFinding == findingID)
        // A late exit of a row the pointer has already left for another keeps the other one.
        m_hoveredFinding.reset();
    refreshHover();
}

void EntryInspector::refreshHover()
{
    for (FindingRow* row : std::as_const(m_rows))
        row->setHovered(m_hoveredFinding == row->finding().id);
    m_preview->setHighlight(highlight(m_entry, m_hoveredFinding),
                            QSize(int(m_entry.pixelWidth), int(m_entry.pixelHeight)));
}

void EntryInspector::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_previewBlock->setFixedHeight(previewHeight(m_entry, width()));
    fitActions();
}

void EntryInspector::fitActions()
{
    // Two buttons share a row while their titles fit side by side; in a narrow column or a long
    // language they stand one above the other instead of being cut.
    const int available = m_scroll->viewport()->width() - 2 * padding;
    for (QBoxLayout* row : std::as_const(m_actionRows)) {
        int needed = -actionSpacing;
        for (int index = 0; index < row->count(); ++index) {
            if (QWidget* button = row->itemAt(index)->widget())
                needed += button->sizeHint().width() + actionSpacing;
        }
        row->setDirection(needed > available ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    }
    m_style->fitDefaultButtons(available);
}

void EntryInspector::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        refreshTexts();
}
