#include "ui/journal/EntryStyleSection.h"

#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/journal/InspectorSection.h"
#include "ui/journal/InspectorSectionHeader.h"
#include "ui/panel/PanelFonts.h"
#include "ui/shared/StyleControls.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr qreal editorBackgroundOpacity = 0.35;

// The editor's bed: a faintly filled rounded rectangle behind the controls.
class EditorBlock : public QWidget
{
public:
    explicit EditorBlock(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = SystemColors::quaternary(palette());
        fill.setAlphaF(float(fill.alphaF() * editorBackgroundOpacity));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), EntryStyleSection::cornerRadius,
                                EntryStyleSection::cornerRadius);
    }
};

QPushButton* borderlessButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setFont(PanelFonts::callout(button->font()));
    return button;
}

} // namespace

EntryStyleSection::EntryStyleSection(ShieldEngine& engine, QUndoStack* undoStack, const JournalEntry& entry,
                                     QWidget* parent)
    : QWidget(parent), m_engine(engine), m_undoStack(undoStack), m_entry(entry),
      m_draft(entry.effectiveStyle())
{
    m_summary = borderlessButton(nullptr);
    QFont summaryFont = m_summary->font();
    summaryFont.setWeight(QFont::Medium);
    m_summary->setFont(summaryFont);
    m_summary->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    const bool expanded =
        InspectorSection::isExpanded(engine.preferences().settings(), InspectorSection::style);
    m_header = new InspectorSectionHeader(tr("Style"), m_summary, expanded, this);

    m_editor = new QWidget(this);
    auto* editorColumn = new QVBoxLayout(m_editor);
    editorColumn->setContentsMargins(0, editorTopGap, 0, 0);
    auto* block = new EditorBlock(m_editor);
    editorColumn->addWidget(block);
    auto* blockColumn = new QVBoxLayout(block);
    blockColumn->setContentsMargins(editorPadding, editorPadding, editorPadding, editorPadding);
    blockColumn->setSpacing(editorSpacing);
    m_controls = new StyleControls(block);
    m_controls->setStyle(m_draft);
    // The inspector column may be only 300 wide: a control too wide to stand beside its label
    // goes below it.
    if (auto* form = qobject_cast<QFormLayout*>(m_controls->layout()))
        form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    blockColumn->addWidget(m_controls);
    m_defaultButtons = new QHBoxLayout;
    m_useDefault = borderlessButton(block);
    m_saveAsDefault = borderlessButton(block);
    m_defaultButtons->addWidget(m_useDefault);
    m_defaultButtons->addStretch(1);
    m_defaultButtons->addWidget(m_saveAsDefault);
    blockColumn->addLayout(m_defaultButtons);
    m_editor->setVisible(expanded);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_editor);

    // The summary always turns with the spring; the header's own toggle honours reduced motion.
    connect(m_summary, &QPushButton::clicked, this,
            [this] { m_header->setExpanded(!m_header->isExpanded(), /*animated=*/true); });
    connect(m_header, &InspectorSectionHeader::expandedChanged, this, [this](bool open, bool animated) {
        InspectorSectionHeader::reveal(m_editor, open, animated);
        InspectorSection::setExpanded(m_engine.preferences().settings(), InspectorSection::style, open);
        refresh();
    });
    connect(m_controls, &StyleControls::styleChanged, this, &EntryStyleSection::editDraft);
    connect(m_useDefault, &QPushButton::clicked, this, [this] { editDraft(defaultStyle()); });
    connect(m_saveAsDefault, &QPushButton::clicked, this,
            [this] { m_engine.preferences().setRedactionStyle(m_draft); });
    connect(&m_engine.preferences(), &Preferences::redactionStyleChanged, this, &EntryStyleSection::refresh);
    refresh();
}

bool EntryStyleSection::isExpanded() const
{
    return m_header->isExpanded();
}

const RedactionStyle& EntryStyleSection::defaultStyle() const
{
    return m_engine.preferences().redactionStyle();
}

void EntryStyleSection::fitDefaultButtons(int columnWidth)
{
    // Side by side while both titles fit, else one above the other, so that a long language does
    // not widen the column.
    const int available = columnWidth - 2 * editorPadding;
    const int needed =
        m_useDefault->sizeHint().width() + m_defaultButtons->spacing() + m_saveAsDefault->sizeHint().width();
    m_defaultButtons->setDirection(needed > available ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);

    // Where a control (the style picker, in a long language) does not fit beside the labels, every
    // label goes above its control, which then has the whole width.
    auto* form = qobject_cast<QFormLayout*>(m_controls->layout());
    if (!form)
        return;
    int labels = 0;
    int fields = 0;
    for (int row = 0; row < form->rowCount(); ++row) {
        if (QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole))
            labels = std::max(labels, label->sizeHint().width());
        if (QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole))
            fields = std::max(fields, field->sizeHint().width());
    }
    const int beside = labels + std::max(0, form->horizontalSpacing()) + fields;
    form->setRowWrapPolicy(beside > available ? QFormLayout::WrapAllRows : QFormLayout::WrapLongRows);
}

void EntryStyleSection::setEntry(const JournalEntry& entry)
{
    if (entry.id != m_entry.id) {
        // An edit still waiting for the entry shown before goes on to that entry. The draft shows
        // the new entry: the edit still waiting for it, if the user comes back to it within the
        // wait, else its style.
        m_entry = entry;
        const auto pending = m_pending.constFind(entry.id);
        setDraft(pending != m_pending.constEnd() ? pending->style : entry.effectiveStyle());
        refresh();
        return;
    }
    const RedactionStyle before = m_entry.effectiveStyle();
    m_entry = entry;
    if (entry.effectiveStyle() != before) {
        // Changed from elsewhere (an undo, a menu) or by our own apply: the draft follows, and an
        // edit still waiting would only undo what was just done.
        if (m_draft != entry.effectiveStyle())
            setDraft(entry.effectiveStyle());
        cancel(entry.id);
    }
    refresh();
}

void EntryStyleSection::editDraft(const RedactionStyle& style)
{
    setDraft(style);
    schedule();
    refresh();
}

void EntryStyleSection::setDraft(const RedactionStyle& style)
{
    m_draft = style;
    if (m_controls->style() != style)
        m_controls->setStyle(style);
}

void EntryStyleSection::schedule()
{
    const QUuid id = m_entry.id;
    cancel(id);
    if (m_draft == m_entry.effectiveStyle())
        return;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(applyDelayMilliseconds);
    connect(timer, &QTimer::timeout, this, [this, id] { apply(id); });
    m_pending.insert(id, {m_entry, m_draft, timer});
    timer->start();
}

void EntryStyleSection::cancel(const QUuid& entryID)
{
    const auto pending = m_pending.find(entryID);
    if (pending == m_pending.end())
        return;
    pending->timer->stop();
    pending->timer->deleteLater();
    m_pending.erase(pending);
}

void EntryStyleSection::apply(const QUuid& entryID)
{
    const auto found = m_pending.find(entryID);
    if (found == m_pending.end())
        return;
    const PendingApply pending = *found;
    m_pending.erase(found);
    pending.timer->deleteLater();
    // The engine stores the style at once, so this section hears of it (and sees its draft and the
    // entry agree) before the new clean image is rendered.
    m_engine.applyStyle(pending.style, {pending.entry}, m_undoStack);
}

QString EntryStyleSection::summaryTitle() const
{
    const RedactionStyle& effective = m_entry.effectiveStyle();
    const QString name = effective.displayName();
    return effective == defaultStyle() ? tr("%1 (default)").arg(name) : name;
}

void EntryStyleSection::refresh()
{
    m_summary->setText(summaryTitle());
    m_summary->setAccessibleName(m_summary->text());
    m_summary->setToolTip(m_header->isExpanded() ? tr("Hide style options")
                                                 : tr("Change how this image is redacted"));

    const bool isDefault = m_draft == defaultStyle();
    m_useDefault->setText(tr("Use Default"));
    m_useDefault->setAccessibleName(m_useDefault->text());
    m_useDefault->setToolTip(tr("Redact this image with the default style from Settings"));
    m_useDefault->setEnabled(!isDefault);
    m_saveAsDefault->setText(tr("Save as Default"));
    m_saveAsDefault->setAccessibleName(m_saveAsDefault->text());
    m_saveAsDefault->setToolTip(tr("Use this style for new catches from now on"));
    m_saveAsDefault->setEnabled(!isDefault);
}

void EntryStyleSection::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refresh();
}
