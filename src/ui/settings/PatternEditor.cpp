#include "ui/settings/PatternEditor.h"

#include "detection/rules/RuleBuilder.h"
#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/GrowingTextEdit.h"
#include "ui/settings/MonospacedFont.h"
#include "ui/settings/RegexProblem.h"
#include "ui/settings/RuleKindPicker.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/shared/TransitionEffect.h"
#include "ui/symbols/Symbols.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int editorSpacing = 10;
constexpr int rowSpacing = 4;
constexpr int controlSpacing = 6;
constexpr int symbolSize = 13;
constexpr int removeIconSize = 16;
// The rows' own spring: quicker than the window's.
constexpr double rowResponse = 0.22;

// A row comes in from, and goes out to, the top edge of its place, fading.
TransitionEffect::Away fromTop(const QWidget* row)
{
    return {.opacity = 0.0, .scale = 1.0, .offset = QPointF(0, -row->sizeHint().height())};
}

DetectorPattern newPattern()
{
    DetectorPattern pattern;
    pattern.kind = CustomRuleKind::example;
    return pattern;
}

} // namespace

void PatternEditor::flatButton(QPushButton* button, const QString& help)
{
    button->setFlat(true);
    button->setFont(PanelFonts::callout(button->font()));
    button->setToolTip(help);
    button->setAccessibleName(button->text());
    button->setAccessibleDescription(help);
    button->setCursor(Qt::PointingHandCursor);
}

PatternEditor::RowView::RowView(PatternEditor& editor, const PatternRow& row, QWidget* parent)
    : QWidget(parent), m_id(row.id)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowSpacing);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(controlSpacing);
    m_picker = new RuleKindPicker(
        row.pattern.kind, tr("How this pattern finds the secret. Regular expression is for advanced users."),
        this);
    controls->addWidget(m_picker, 0, Qt::AlignTop);
    m_field = new GrowingTextEdit(1, 4, this);
    m_field->setAccessibleName(tr("Pattern"));
    controls->addWidget(m_field, 1);
    m_remove = new QToolButton(this);
    m_remove->setAutoRaise(true);
    m_remove->setIcon(Symbols::icon(QStringLiteral("minus.circle")));
    m_remove->setIconSize(QSize(removeIconSize, removeIconSize));
    m_remove->setToolTip(tr("Remove this pattern"));
    m_remove->setAccessibleName(tr("Remove Pattern"));
    m_remove->setAccessibleDescription(m_remove->toolTip());
    controls->addWidget(m_remove, 0, Qt::AlignTop);
    layout->addLayout(controls);

    m_message = new ToneLabel(ToneLabel::Tone::secondary, this);
    m_message->setFont(PanelFonts::caption(font()));
    m_message->setWordWrap(true);
    layout->addWidget(m_message);

    // Through the row's id, not a position: a row removed meanwhile ignores what its controls send.
    const QUuid id = row.id;
    QPointer<PatternEditor> owner(&editor);
    connect(m_picker, &RuleKindPicker::selectionChanged, this, [owner, id](CustomRuleKind kind) {
        if (owner)
            owner->setKind(id, kind);
    });
    connect(m_field, &GrowingTextEdit::textEdited, this, [owner, id](const QString& text) {
        if (owner)
            owner->setText(id, text);
    });
    connect(m_remove, &QToolButton::clicked, this, [owner, id] {
        if (owner)
            owner->removePattern(id);
    });
    showPattern(row.pattern);
}

void PatternEditor::RowView::showPattern(const DetectorPattern& pattern)
{
    m_picker->setSelection(pattern.kind);
    const bool isRegex = pattern.kind == CustomRuleKind::regex;
    const QFont callout = PanelFonts::callout(font());
    m_field->setFont(isRegex ? monospacedFont(callout) : callout);
    m_field->setPlaceholderText(placeholder(pattern.kind));
    m_field->setText(editedText(pattern));

    const std::optional<Message> message = PatternEditor::message(pattern);
    m_message->setVisible(message.has_value());
    if (!message)
        return;
    m_message->setText(message->text);
    m_message->setAccessibleName(message->text);
    m_message->setTone(message->isProblem ? ToneLabel::Tone::error : ToneLabel::Tone::secondary);
    m_message->setLeadingSymbol(
        message->isProblem ? QStringLiteral("exclamationmark.circle.fill") : QString(), symbolSize);
}

PatternEditor::PatternEditor(ShieldEngine& engine, const SecretRule& rule, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_rule(rule)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(editorSpacing);

    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(editorSpacing);
    layout->addLayout(m_rowsLayout);

    m_empty =
        new ToneLabel(tr("No patterns. This detector will never match."), ToneLabel::Tone::warning, this);
    m_empty->setFont(PanelFonts::caption(font()));
    m_empty->setWordWrap(true);
    m_empty->setAccessibleName(m_empty->text());
    layout->addWidget(m_empty);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    m_add = new QPushButton(Symbols::icon(QStringLiteral("plus")), tr("Add Pattern"), this);
    flatButton(m_add, tr("Add another pattern for this detector"));
    connect(m_add, &QPushButton::clicked, this, &PatternEditor::addPattern);
    buttons->addWidget(m_add);
    buttons->addStretch(1);
    m_reset = new QPushButton(tr("Reset to Default"), this);
    flatButton(m_reset, tr("Restore the built-in patterns for %1").arg(m_rule.title));
    connect(m_reset, &QPushButton::clicked, this, &PatternEditor::resetToDefault);
    buttons->addWidget(m_reset);
    layout->addLayout(buttons);

    m_seen = m_engine.preferences().patterns(m_rule);
    load(m_seen);
    connect(&m_engine.preferences(), &Preferences::patternOverridesChanged, this,
            &PatternEditor::followStore);
}

PatternEditor::~PatternEditor() = default;

QList<DetectorPattern> PatternEditor::patternsToSave(const QList<PatternRow>& rows)
{
    QList<DetectorPattern> patterns;
    for (const PatternRow& row : rows) {
        if (RuleBuilder::trimSpacesAndTabs(editedText(row.pattern)).isEmpty())
            continue;
        patterns.append(row.pattern);
    }
    return patterns;
}

QString PatternEditor::editedText(const DetectorPattern& pattern)
{
    return pattern.kind == CustomRuleKind::regex ? pattern.regex : pattern.value;
}

std::optional<PatternEditor::Message> PatternEditor::message(const DetectorPattern& pattern)
{
    if (const auto problem = RuleBuilder::validationMessage(pattern.kind, pattern.value, pattern.regex)) {
        if (pattern.kind == CustomRuleKind::regex) {
            if (const auto why = RegexProblem::describe(RuleBuilder::trimSpacesAndTabs(pattern.regex)))
                return Message{tr("%1: %2").arg(*problem, *why), true};
        }
        return Message{*problem, true};
    }
    if (pattern.kind == CustomRuleKind::regex)
        return std::nullopt;
    const auto description =
        RuleBuilder::patternDescription(pattern.kind, pattern.value, pattern.regex,
                                        pattern.tokenLength.value_or(DetectorPattern::defaultTokenLength));
    if (!description)
        return std::nullopt;
    return Message{tr("Blacks out %1").arg(*description), false};
}

void PatternEditor::load(const QList<DetectorPattern>& patterns)
{
    for (RowView* view : std::as_const(m_rowViews))
        delete view;
    m_rowViews.clear();
    m_rows.clear();
    for (const DetectorPattern& pattern : patterns) {
        m_rows.append({QUuid::createUuid(), pattern});
        RowView* view = makeRowView(m_rows.last());
        m_rowsLayout->addWidget(view);
        m_rowViews.append(view);
    }
    updateButtons();
}

PatternEditor::RowView* PatternEditor::makeRowView(const PatternRow& row)
{
    return new RowView(*this, row, this);
}

void PatternEditor::addPattern()
{
    // Nothing is stored: a blank row would not change the stored list.
    m_rows.append({QUuid::createUuid(), newPattern()});
    RowView* view = makeRowView(m_rows.last());
    m_rowsLayout->addWidget(view);
    m_rowViews.append(view);
    TransitionEffect::enter(view, fromTop(view), rowResponse);
    updateButtons();
    view->field()->setFocus();
}

void PatternEditor::removePattern(const QUuid& id)
{
    const auto row =
        std::find_if(m_rows.begin(), m_rows.end(), [&](const PatternRow& r) { return r.id == id; });
    if (row == m_rows.end())
        return;
    m_rows.erase(row);
    if (RowView* view = findView(id)) {
        m_rowViews.removeOne(view);
        // Out of the layout at once, so the rows below move up while it fades and rises away where
        // it stood.
        const QRect stood = view->geometry();
        m_rowsLayout->removeWidget(view);
        view->setGeometry(stood);
        view->setEnabled(false);
        view->raise();
        TransitionEffect::leave(
            view, fromTop(view),
            [view] {
                view->hide();
                view->deleteLater();
            },
            rowResponse);
    }
    updateButtons();
    store();
}

void PatternEditor::resetToDefault()
{
    m_engine.preferences().resetPatterns(m_rule);
    m_seen = m_engine.preferences().patterns(m_rule);
    load(m_rule.defaultPatterns);
    for (RowView* view : std::as_const(m_rowViews))
        TransitionEffect::enter(view, fromTop(view), rowResponse);
}

void PatternEditor::setKind(const QUuid& id, CustomRuleKind kind)
{
    PatternRow* row = findRow(id);
    if (!row)
        return;
    row->pattern.kind = kind;
    if (RowView* view = findView(id))
        view->showPattern(row->pattern);
    store();
}

void PatternEditor::setText(const QUuid& id, const QString& text)
{
    PatternRow* row = findRow(id);
    if (!row)
        return;
    if (row->pattern.kind == CustomRuleKind::regex)
        row->pattern.regex = text;
    else
        row->pattern.value = text;
    if (RowView* view = findView(id))
        view->showPattern(row->pattern);
    store();
}

void PatternEditor::store()
{
    m_engine.preferences().setPatterns(patternsToSave(m_rows), m_rule);
}

void PatternEditor::followStore()
{
    const QList<DetectorPattern> current = m_engine.preferences().patterns(m_rule);
    updateButtons();
    if (current == m_seen)
        return;
    m_seen = current;
    // What the editor stored itself matches its rows; anything else came from elsewhere.
    if (current != patternsToSave(m_rows))
        load(current);
}

void PatternEditor::updateButtons()
{
    // The warning fades in once the editor is on screen; the row that ends it takes its place.
    const bool empty = m_rows.isEmpty();
    if (empty && m_empty->isHidden() && isVisible())
        TransitionEffect::enter(m_empty, {}, rowResponse);
    m_empty->setVisible(empty);
    m_reset->setVisible(m_engine.preferences().patternOverrides().contains(m_rule.id));
}

PatternEditor::PatternRow* PatternEditor::findRow(const QUuid& id)
{
    for (PatternRow& row : m_rows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

PatternEditor::RowView* PatternEditor::findView(const QUuid& id) const
{
    for (RowView* view : m_rowViews) {
        if (view->id() == id)
            return view;
    }
    return nullptr;
}
