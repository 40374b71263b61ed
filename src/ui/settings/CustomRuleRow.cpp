#include "ui/settings/CustomRuleRow.h"

#include "core/Continuation.h"
#include "detection/rules/RuleBuilder.h"
#include "engine/ShieldEngine.h"
#include "ui/UiLog.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/MonospacedFont.h"
#include "ui/settings/RegexProblem.h"
#include "ui/settings/RuleKindPicker.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextDocumentFragment>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int rowPaddingH = 12;
constexpr int rowPaddingV = 6;
constexpr int symbolSize = 12;
constexpr int deleteIconSize = 16;

// Checking an expression is quick for what people type, but one pasted from elsewhere can be long;
// it never runs on the GUI thread. One thread: only the latest check of a row matters.
QThreadPool& checkPool()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    return pool;
}

QString kelvaneScheme()
{
    return QStringLiteral("kelvane");
}

QFont valueFont(const QFont& base, CustomRuleKind kind)
{
    const QFont callout = PanelFonts::callout(base);
    return kind == CustomRuleKind::regex ? monospacedFont(callout) : callout;
}

void setTextKeepingCursor(QLineEdit* field, const QString& text)
{
    // Writing the same text again would move the cursor of the field being typed in.
    if (field->text() == text)
        return;
    const QSignalBlocker blocker(field);
    field->setText(text);
}

} // namespace

const QUrl CustomRuleRow::phoneDetectorLink(QStringLiteral("kelvane://detector/pii.phone"));

CustomRuleRow::CustomRuleRow(ShieldEngine& engine, Binding rule, std::function<void()> onDelete,
                             QWidget* parent)
    : QWidget(parent), m_engine(engine), m_rule(std::move(rule)), m_onDelete(std::move(onDelete))
{
    build();
    setTexts();
    applyFieldShades();
    refresh();
}

CustomRuleRow::~CustomRuleRow() = default;

void CustomRuleRow::build()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(rowPaddingH, rowPaddingV + paddingV, rowPaddingH, rowPaddingV + paddingV);
    row->setSpacing(spacing);

    m_enabled = new QCheckBox(this);
    connect(m_enabled, &QCheckBox::toggled, this,
            [this](bool on) { update([on](CustomRule& rule) { rule.isEnabled = on; }); });
    auto* checkColumn = new QVBoxLayout;
    checkColumn->setContentsMargins(0, checkboxTop, 0, 0);
    checkColumn->addWidget(m_enabled);
    checkColumn->addStretch(1);
    row->addLayout(checkColumn);

    auto* editor = new QVBoxLayout;
    editor->setSpacing(editorSpacing);
    auto* top = new QHBoxLayout;
    top->setSpacing(nameSpacing);
    m_name = new QLineEdit(this);
    m_name->setFrame(false);
    QFont nameFont = font();
    nameFont.setWeight(QFont::Medium);
    m_name->setFont(nameFont);
    // Its own shade, so the borderless field reads as the row's title, not as a box.
    m_name->setBackgroundRole(QPalette::Base);
    // Every change the field did not get from the rule is the user's: typed, pasted, undone, or set
    // by a screen reader; the row's own updates block the signal.
    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString& text) { update([&text](CustomRule& rule) { rule.name = text; }); });
    top->addWidget(m_name, 1);
    m_kind = new RuleKindPicker(m_rule.get().kind, {}, this);
    connect(m_kind, &RuleKindPicker::selectionChanged, this, &CustomRuleRow::kindChosen);
    top->addWidget(m_kind);
    editor->addLayout(top);

    m_value = new QLineEdit(this);
    connect(m_value, &QLineEdit::textChanged, this, &CustomRuleRow::valueEdited);
    editor->addWidget(m_value);

    // Red with a warning symbol for a problem, the secondary shade for what the rule does.
    m_message = new ToneLabel(ToneLabel::Tone::secondary, this);
    m_message->setFont(PanelFonts::caption(font()));
    m_message->setWordWrap(true);
    editor->addWidget(m_message);

    m_phoneHint = new ToneLabel(ToneLabel::Tone::secondary, this);
    m_phoneHint->setFont(PanelFonts::caption(font()));
    m_phoneHint->setWordWrap(true);
    m_phoneHint->setTextFormat(Qt::MarkdownText);
    m_phoneHint->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_phoneHint->setOpenExternalLinks(false);
    connect(m_phoneHint, &QLabel::linkActivated, this, &CustomRuleRow::linkActivated);
    editor->addWidget(m_phoneHint);
    row->addLayout(editor, 1);

    m_delete = new QToolButton(this);
    m_delete->setAutoRaise(true);
    m_delete->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_delete->setIconSize(QSize(deleteIconSize, deleteIconSize));
    m_delete->setCursor(Qt::PointingHandCursor);
    m_delete->setIcon(Symbols::icon(QStringLiteral("trash"), SystemColors::secondary(palette())));
    connect(m_delete, &QToolButton::clicked, this, [this] {
        if (m_onDelete)
            m_onDelete();
    });
    auto* deleteColumn = new QVBoxLayout;
    deleteColumn->addWidget(m_delete);
    deleteColumn->addStretch(1);
    row->addLayout(deleteColumn);

    m_moveUp = new QAction(this);
    m_moveDown = new QAction(this);
    addAction(m_moveUp);
    addAction(m_moveDown);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CustomRuleRow::setTexts()
{
    m_enabled->setAccessibleName(tr("Enabled"));
    m_name->setPlaceholderText(tr("Name (optional)"));
    m_name->setAccessibleName(tr("Name"));
    m_kind->setHelp(tr("How this rule finds what to hide. Regular expression is for advanced users."));
    m_value->setAccessibleName(tr("Value"));
    m_phoneHint->setText(tr(
        "Phone numbers have spaces, which “Starts with” doesn't cross. Turn on the [Phone number "
        "detector](kelvane://detector/pii.phone) instead, or paste a whole number with “Looks like this”."));
    m_phoneHint->setToolTip(tr("Show the Phone number detector in Detectors"));
    // Screen readers read the sentence, not its markup.
    m_phoneHint->setAccessibleName(m_phoneHint->toolTip());
    m_phoneHint->setAccessibleDescription(
        QTextDocumentFragment::fromMarkdown(m_phoneHint->text()).toPlainText());
    m_delete->setText(tr("Delete"));
    m_delete->setToolTip(tr("Delete this rule"));
    m_delete->setAccessibleName(m_delete->text());
    m_delete->setAccessibleDescription(m_delete->toolTip());
    m_moveUp->setText(tr("Move Up"));
    m_moveDown->setText(tr("Move Down"));
}

void CustomRuleRow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        m_delete->setIcon(Symbols::icon(QStringLiteral("trash"), SystemColors::secondary(palette())));
        applyFieldShades();
        // Markdown links take the application's link colour when the text is set.
        const QString hint = m_phoneHint->text();
        m_phoneHint->clear();
        m_phoneHint->setText(hint);
    }
}

void CustomRuleRow::applyFieldShades()
{
    // The row stands on the form's box, which is filled with the base colour. In the dark palette a
    // field or checkbox filled with that same colour, outlined in a shade darker than the window,
    // all but disappears: it is filled with the window's shade instead, and outlined in a shade
    // worked out from the placeholder text, as light on dark as the light palette's is dark on light.
    const QPalette surroundings = palette();
    for (QWidget* control : std::initializer_list<QWidget*>{m_value, m_enabled}) {
        control->setPalette(QPalette());
        if (!SystemColors::isDark(surroundings))
            continue;
        QPalette shaded = control->palette();
        shaded.setColor(QPalette::Base, surroundings.color(QPalette::Window));
        shaded.setColor(QPalette::Window, surroundings.color(QPalette::PlaceholderText));
        control->setPalette(shaded);
    }
}

void CustomRuleRow::update(const std::function<void(CustomRule&)>& change)
{
    CustomRule rule = m_rule.get();
    change(rule);
    m_rule.set(rule);
    // The pane refreshes its rows when the list changes; a write it dropped changes nothing, and the
    // row shows what holds either way.
    refresh();
}

void CustomRuleRow::refresh()
{
    const CustomRule rule = m_rule.get();
    if (rule.kind != CustomRuleKind::regex) {
        m_regexProblem.reset();
        if (m_pendingCheck) {
            ++m_check;
            m_pendingCheck = false;
        }
    } else if (m_shownKind != CustomRuleKind::regex || rule.pattern != m_shownPattern) {
        // A new expression, typed here or changed elsewhere (or a rule that just became one). The
        // last verdict stays up until the new one comes, so typing does not make the line flicker;
        // a rule that just became an expression starts without one.
        if (m_shownKind != CustomRuleKind::regex)
            m_regexProblem.reset();
        if (!RuleBuilder::trimSpacesAndTabs(rule.pattern).isEmpty()) {
            checkExpression(rule.pattern);
        } else {
            ++m_check;
            m_pendingCheck = false;
            m_regexProblem.reset();
        }
    }
    m_shownKind = rule.kind;
    m_shownPattern = rule.pattern;
    showRule(rule);
}

void CustomRuleRow::kindChosen(CustomRuleKind kind)
{
    update([kind](CustomRule& rule) { rule.kind = kind; });
}

void CustomRuleRow::valueEdited(const QString& text)
{
    if (m_rule.get().kind == CustomRuleKind::regex)
        update([&text](CustomRule& rule) { rule.pattern = text; });
    else
        update([&text](CustomRule& rule) { rule.value = text; });
}

void CustomRuleRow::checkExpression(const QString& expression)
{
    const quint64 check = ++m_check;
    m_pendingCheck = true;
    Continuation::then(this,
                       QtConcurrent::run(&checkPool(),
                                         [expression]() -> std::optional<QString> {
                                             // Blank is no expression at all, which the scanner leaves out
                                             // quietly.
                                             if (RuleBuilder::trimSpacesAndTabs(expression).isEmpty())
                                                 return std::nullopt;
                                             return RegexProblem::describe(expression);
                                         }),
                       [this, check](std::optional<QString> error) {
                           if (check != m_check)
                               return;
                           m_pendingCheck = false;
                           m_regexProblem = error;
                           showRule(m_rule.get());
                       });
}

void CustomRuleRow::showRule(const CustomRule& rule)
{
    {
        const QSignalBlocker blocker(m_enabled);
        m_enabled->setChecked(rule.isEnabled);
    }
    m_enabled->setToolTip(rule.isEnabled ? tr("Rule is on") : tr("Rule is off"));
    m_enabled->setAccessibleDescription(m_enabled->toolTip());
    setTextKeepingCursor(m_name, rule.name);
    if (m_kind->selection() != rule.kind)
        m_kind->setSelection(rule.kind);
    setTextKeepingCursor(m_value, rule.text());
    m_value->setPlaceholderText(placeholder(rule.kind));
    m_value->setFont(valueFont(font(), rule.kind));
    updateMessage(rule);
    m_phoneHint->setVisible(showsPhoneHint(rule));
}

void CustomRuleRow::updateMessage(const CustomRule& rule)
{
    const bool isRegex = rule.kind == CustomRuleKind::regex;
    std::optional<QString> problem;
    if (isRegex) {
        // Checked off the GUI thread (checkExpression); the verdict is the scanner's own.
        if (m_regexProblem)
            problem =
                tr("%1: %2", "a problem with an expression, then ICU's reason")
                    .arg(QCoreApplication::translate("RuleBuilder", "This isn't a valid regular expression"),
                         *m_regexProblem);
    } else {
        problem = RuleBuilder::validationMessage(rule.kind, rule.value, rule.pattern);
    }
    // Every problem named here leaves the rule without an expression: it is stored as typed and
    // finds (or, for an allow rule, lets through) nothing until it is fixed.
    if (problem)
        problem = tr("%1. This rule matches nothing until it is fixed.", "a problem with the rule's text")
                      .arg(*problem);
    m_showsProblem = problem.has_value();
    m_message->setTone(problem ? ToneLabel::Tone::error : ToneLabel::Tone::secondary);
    m_message->setLeadingSymbol(problem ? QStringLiteral("exclamationmark.circle.fill") : QString(),
                                symbolSize);
    if (problem) {
        m_message->setText(*problem);
    } else if (const auto description = RuleBuilder::patternDescription(rule.kind, rule.value, rule.pattern,
                                                                        describedTokenLength)) {
        m_message->setText(rule.actionSummary(*description));
    } else {
        m_message->clear();
    }
    m_message->setAccessibleName(m_message->text());
    m_message->setVisible(!m_message->text().isEmpty());
}

QString CustomRuleRow::messageText() const
{
    return m_message->text();
}

bool CustomRuleRow::showsPhoneHint(const CustomRule& rule)
{
    if (rule.action != RuleAction::blackOut || rule.kind != CustomRuleKind::prefix)
        return false;
    const QString value = RuleBuilder::trimSpacesAndTabs(rule.value);
    if (!value.startsWith(u'+'))
        return false;
    const QList<uint> rest = QStringView(value).mid(1).toUcs4();
    return !rest.isEmpty() && QChar::isNumber(char32_t(rest.first()));
}

bool CustomRuleRow::openDetectorLink(ShieldEngine& engine, const QUrl& url)
{
    // QUrl keeps schemes and host names in lower case, so these compare as written in the hint.
    if (url.scheme() != kelvaneScheme() || url.host(QUrl::FullyEncoded) != QStringLiteral("detector"))
        return false;
    const QStringList components = url.path().split(u'/', Qt::SkipEmptyParts);
    engine.setDetectorToReveal(components.isEmpty() ? url.path() : components.last());
    engine.setSettingsPane(SettingsPane::detectors);
    return true;
}

void CustomRuleRow::linkActivated(const QString& link)
{
    const QUrl url(link);
    if (openDetectorLink(m_engine, url))
        return;
    if (m_openUrl)
        m_openUrl(url);
    else if (!QDesktopServices::openUrl(url))
        qCInfo(lcUi, "The desktop could not open a link of the custom rule hint");
}
