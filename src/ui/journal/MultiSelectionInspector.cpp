#include "ui/journal/MultiSelectionInspector.h"

#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/journal/BulkRedactionButton.h"
#include "ui/journal/JournalTexts.h"
#include "ui/journal/StackedThumbnail.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString count(qsizetype value)
{
    return QLocale().toString(qlonglong(value));
}

// The large control size: taller than a form's buttons, the label across the whole width.
void makeLarge(QPushButton* button)
{
    button->setMinimumHeight(MultiSelectionInspector::buttonHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

} // namespace

MultiSelectionInspector::MultiSelectionInspector(ShieldEngine& engine, QUndoStack* undoStack, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_undoStack(undoStack)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(sectionSpacing);

    m_stack = new QWidget(this);
    m_stack->setFixedHeight(StackedThumbnail::topPadding + StackedThumbnail::stackHeight);
    m_stack->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_stack->installEventFilter(this);
    column->addWidget(m_stack);

    auto* summary = new QVBoxLayout;
    summary->setSpacing(summarySpacing);
    m_count = new QLabel(this);
    QFont headline = m_count->font();
    headline.setWeight(QFont::Bold);
    m_count->setFont(headline);
    m_count->setAlignment(Qt::AlignCenter);
    m_count->setWordWrap(true);
    summary->addWidget(m_count);
    m_secrets = new QLabel(this);
    m_secrets->setAlignment(Qt::AlignCenter);
    m_secrets->setWordWrap(true);
    summary->addWidget(m_secrets);
    column->addLayout(summary);

    auto* actions = new QVBoxLayout;
    actions->setSpacing(actionSpacing);
    m_bulk = new BulkRedactionButton(engine, undoStack, this);
    makeLarge(m_bulk);
    actions->addWidget(m_bulk);

    m_applyStyle =
        new QPushButton(Symbols::icon(QStringLiteral("paintbrush")), tr("Apply Default Style"), this);
    m_applyStyle->setAccessibleName(m_applyStyle->text());
    makeLarge(m_applyStyle);
    connect(m_applyStyle, &QPushButton::clicked, this, [this] {
        // One call for all: the engine leaves alone those already in the style.
        m_engine.applyStyle(m_engine.preferences().redactionStyle(), m_entries, m_undoStack.data());
    });
    actions->addWidget(m_applyStyle);

    m_delete = new QPushButton(this);
    makeLarge(m_delete);
    connect(m_delete, &QPushButton::clicked, this, [this] {
        QSet<QUuid> ids;
        for (const JournalEntry& entry : std::as_const(m_entries))
            ids.insert(entry.id);
        if (m_onDelete)
            m_onDelete(ids);
    });
    actions->addWidget(m_delete);
    column->addLayout(actions);
    column->addStretch(1);

    connect(&m_engine.preferences(), &Preferences::redactionStyleChanged, this,
            &MultiSelectionInspector::updateApplyStyle);
    tint();
    updateContents();
}

QList<StackedThumbnail*> MultiSelectionInspector::cards() const
{
    return m_cards;
}

void MultiSelectionInspector::setEntries(const QList<JournalEntry>& entries)
{
    m_entries = entries;
    updateContents();
}

void MultiSelectionInspector::updateContents()
{
    // The first three, the first on top. A card stays with its entry while the entry keeps its
    // place, so its image is not loaded again; the others are made anew.
    const qsizetype shown = std::min<qsizetype>(stackedCount, m_entries.size());
    bool same = m_cards.size() == shown;
    for (qsizetype i = 0; same && i < shown; ++i)
        same = m_cards.at(i)->entry().id == m_entries.at(i).id;
    if (!same) {
        qDeleteAll(m_cards);
        m_cards.clear();
        for (qsizetype i = 0; i < shown; ++i) {
            auto* card = new StackedThumbnail(m_engine, int(i), m_stack);
            card->setGeometry(m_stack->rect());
            m_cards.append(card);
        }
        // The first card is raised last, so it lies on top.
        for (auto it = m_cards.crbegin(); it != m_cards.crend(); ++it) {
            (*it)->raise();
            (*it)->show();
        }
    }
    for (qsizetype i = 0; i < shown; ++i) {
        m_cards.at(i)->setGeometry(m_stack->rect());
        m_cards.at(i)->setEntry(m_entries.at(i));
    }

    qsizetype secrets = 0;
    for (const JournalEntry& entry : std::as_const(m_entries))
        secrets += entry.secretCount();
    m_count->setText(tr("%1 screenshots selected").arg(count(m_entries.size())));
    m_secrets->setText(secrets == 1 ? tr("1 secret found") : tr("%1 secrets found").arg(count(secrets)));

    m_bulk->setEntries(m_entries);
    const qsizetype showing = BulkRedactionButton::showingEntries(m_entries).size();
    m_bulk->setToolTip(showing > 0
                           ? tr("Black out every secret in the %1 screenshots that show some. Undo with %2.")
                                 .arg(count(showing), JournalTexts::undoKey())
                           : tr("Show every secret again in the %1 selected screenshots. Undo with %2.")
                                 .arg(count(m_entries.size()), JournalTexts::undoKey()));
    m_applyStyle->setToolTip(tr("Redact all selected screenshots with the default style from Settings. Undo "
                                "with %1.")
                                 .arg(JournalTexts::undoKey()));
    m_delete->setText(tr("Delete %1 Screenshots").arg(count(m_entries.size())));
    m_delete->setAccessibleName(m_delete->text());
    m_delete->setToolTip(tr("Delete from the Journal (%1). Undo with %2.")
                             .arg(JournalTexts::deleteKey(), JournalTexts::undoKey()));
    updateApplyStyle();
}

void MultiSelectionInspector::updateApplyStyle()
{
    const RedactionStyle& defaultStyle = m_engine.preferences().redactionStyle();
    m_applyStyle->setEnabled(
        std::any_of(m_entries.cbegin(), m_entries.cend(),
                    [&](const JournalEntry& entry) { return entry.effectiveStyle() != defaultStyle; }));
}

void MultiSelectionInspector::tint()
{
    // The secondary shade and the destructive red, worked out from the palette in force.
    if (m_tinting)
        return;
    m_tinting = true;
    QPalette secondary = m_secrets->palette();
    secondary.setColor(QPalette::WindowText, SystemColors::secondary(palette()));
    m_secrets->setPalette(secondary);
    const QColor red = SystemColors::red(palette());
    QPalette destructive = m_delete->palette();
    destructive.setColor(QPalette::ButtonText, red);
    m_delete->setPalette(destructive);
    m_delete->setIcon(Symbols::icon(QStringLiteral("trash"), red));
    m_tinting = false;
}

void MultiSelectionInspector::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        tint();
    else if (event->type() == QEvent::LanguageChange)
        updateContents();
}

bool MultiSelectionInspector::eventFilter(QObject* watched, QEvent* event)
{
    // Every card covers the whole stack: each is drawn about the same centre.
    if (watched == m_stack && event->type() == QEvent::Resize) {
        for (StackedThumbnail* card : std::as_const(m_cards))
            card->setGeometry(m_stack->rect());
    }
    return QWidget::eventFilter(watched, event);
}
