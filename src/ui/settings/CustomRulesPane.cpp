#include "ui/settings/CustomRulesPane.h"

#include "detection/rules/CustomRuleKind.h"
#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/UiLog.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/SectionRows.h"
#include "ui/settings/SettingsForm.h"
#include "ui/symbols/Symbols.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int emptyPaddingH = 12;
constexpr int emptyPaddingV = 10;
constexpr int addPaddingH = 8;
constexpr int addPaddingV = 6;

qsizetype indexOfRule(const QList<CustomRule>& rules, const QUuid& id)
{
    const auto found =
        std::find_if(rules.begin(), rules.end(), [&id](const CustomRule& r) { return r.id == id; });
    return found == rules.end() ? -1 : found - rules.begin();
}

} // namespace

CustomRulesPane::CustomRulesPane(ShieldEngine& engine, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_form(new SettingsForm(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);

    buildSection(m_blackOut);
    buildSection(m_allow);
    sync();
    connect(&m_engine.preferences(), &Preferences::customRulesChanged, this, &CustomRulesPane::sync);
}

CustomRulesPane::~CustomRulesPane() = default;

void CustomRulesPane::buildSection(Section& section)
{
    const bool blackOut = section.action == RuleAction::blackOut;
    const QString header = blackOut ? tr("Also black out") : tr("Never black out");
    const QString emptyText =
        blackOut
            ? tr("Hide your own things too: customer numbers, internal hostnames, a project's code name. "
                 "Paste an example and Kelvane finds values like it.")
            : tr("Let safe things through, like your public support email, test keys used in docs, or "
                 "internal IP addresses in demos.");
    const QString footer =
        blackOut ? tr("Tip: in a screenshot's Preview, select text, then right-click it and choose “Always "
                      "Black Out Things Like This”.")
                 // The prefix is the beginning of every Stripe secret key, the usual over-broad allow rule.
                 : tr("These win over every detector, so keep them specific: “%1 sk_” would let live Stripe "
                      "keys through too.")
                       .arg(title(CustomRuleKind::prefix));
    const QString help = blackOut ? tr("Add something of your own to black out")
                                  : tr("Add something that's always safe to show");

    section.section = m_form->addSection(header, footer);

    section.emptyRow = new QWidget;
    auto* emptyLayout = new QHBoxLayout(section.emptyRow);
    emptyLayout->setContentsMargins(emptyPaddingH, emptyPaddingV, emptyPaddingH, emptyPaddingV);
    section.empty = new ToneLabel(emptyText, ToneLabel::Tone::secondary, section.emptyRow);
    section.empty->setWordWrap(true);
    section.empty->setAccessibleName(emptyText);
    emptyLayout->addWidget(section.empty);
    section.section->addRow(section.emptyRow);

    section.add = new QPushButton(tr("Add Rule"));
    section.add->setIcon(Symbols::icon(QStringLiteral("plus")));
    section.add->setToolTip(help);
    section.add->setAccessibleName(section.add->text());
    section.add->setAccessibleDescription(help);
    const RuleAction action = section.action;
    connect(section.add, &QPushButton::clicked, this, [this, action] { addRule(action); });
    auto* addRow = new QWidget;
    auto* addLayout = new QHBoxLayout(addRow);
    addLayout->setContentsMargins(addPaddingH, addPaddingV, addPaddingH, addPaddingV);
    addLayout->addWidget(section.add);
    addLayout->addStretch(1);
    section.section->addRow(addRow);
}

CustomRule CustomRulesPane::newRule(RuleAction action)
{
    CustomRule rule;
    rule.id = QUuid::createUuid();
    rule.action = action;
    rule.kind = action == RuleAction::allow ? CustomRuleKind::exactText : CustomRuleKind::example;
    rule.isEnabled = true;
    return rule;
}

CustomRule CustomRulesPane::blankRule(const QUuid& id)
{
    CustomRule rule;
    rule.id = id;
    rule.action = RuleAction::blackOut;
    rule.kind = CustomRuleKind::example;
    rule.isEnabled = false;
    return rule;
}

void CustomRulesPane::addRule(RuleAction action)
{
    const CustomRule rule = newRule(action);
    m_engine.preferences().editCustomRules([&rule](QList<CustomRule>& rules) { rules.append(rule); });
}

void CustomRulesPane::deleteRule(const QUuid& id)
{
    m_engine.preferences().editCustomRules([&id](QList<CustomRule>& rules) {
        rules.removeIf([&id](const CustomRule& r) { return r.id == id; });
    });
}

void CustomRulesPane::moveRule(const QUuid& id, int step)
{
    const QList<CustomRule>& stored = m_engine.preferences().customRules();
    const qsizetype from = indexOfRule(stored, id);
    if (from < 0 || step == 0)
        return;
    const RuleAction action = stored[from].action;
    qsizetype to = from;
    for (qsizetype i = from + (step < 0 ? -1 : 1); i >= 0 && i < stored.size(); i += step < 0 ? -1 : 1) {
        if (stored[i].action == action) {
            to = i;
            break;
        }
    }
    if (to == from)
        return;
    m_engine.preferences().editCustomRules(
        [from, to](QList<CustomRule>& rules) { rules.swapItemsAt(from, to); });
}

CustomRuleRow::Binding CustomRulesPane::ruleBinding(const QUuid& id)
{
    Preferences& preferences = m_engine.preferences();
    return {[&preferences, id] {
                const QList<CustomRule>& rules = preferences.customRules();
                const qsizetype index = indexOfRule(rules, id);
                return index < 0 ? blankRule(id) : rules[index];
            },
            [&preferences, id](const CustomRule& rule) {
                const qsizetype index = indexOfRule(preferences.customRules(), id);
                if (index < 0) {
                    qCInfo(lcUi, "An edit of a custom rule that was deleted meanwhile is dropped");
                    return;
                }
                preferences.editCustomRules(
                    [index, &rule](QList<CustomRule>& rules) { rules[index] = rule; });
            }};
}

void CustomRulesPane::sync()
{
    syncSection(m_blackOut);
    syncSection(m_allow);
}

void CustomRulesPane::syncSection(Section& section)
{
    QList<QUuid> ids;
    for (const CustomRule& rule : m_engine.preferences().customRules()) {
        if (rule.action == section.action)
            ids.append(rule.id);
    }

    section.rows = SectionRows::sync(
        *section.section, section.emptyRow, std::exchange(section.rows, {}), ids, isVisible(),
        [](CustomRuleRow* row, const QUuid& id) { return row->ruleID() == id; },
        [this](const QUuid& id) {
            auto* row = new CustomRuleRow(m_engine, ruleBinding(id), [this, id] { deleteRule(id); });
            if (m_openUrl)
                row->setOpenUrl(m_openUrl);
            connect(row->moveUpAction(), &QAction::triggered, this, [this, id] { moveRule(id, -1); });
            connect(row->moveDownAction(), &QAction::triggered, this, [this, id] { moveRule(id, 1); });
            return row;
        },
        [](CustomRuleRow* row) { row->refresh(); });
    for (qsizetype i = 0; i < section.rows.size(); ++i) {
        section.rows[i]->moveUpAction()->setEnabled(i > 0);
        section.rows[i]->moveDownAction()->setEnabled(i + 1 < section.rows.size());
    }
    section.emptyRow->setVisible(ids.isEmpty());
}

CustomRulesPane::Section& CustomRulesPane::sectionOf(RuleAction action)
{
    return action == RuleAction::allow ? m_allow : m_blackOut;
}

const CustomRulesPane::Section& CustomRulesPane::sectionOf(RuleAction action) const
{
    return action == RuleAction::allow ? m_allow : m_blackOut;
}

QList<CustomRuleRow*> CustomRulesPane::rows(RuleAction action) const
{
    return sectionOf(action).rows;
}

CustomRuleRow* CustomRulesPane::row(const QUuid& id) const
{
    for (const Section* section : {&m_blackOut, &m_allow}) {
        for (CustomRuleRow* row : section->rows) {
            if (row->ruleID() == id)
                return row;
        }
    }
    return nullptr;
}

FormSection* CustomRulesPane::section(RuleAction action) const
{
    return sectionOf(action).section;
}

ToneLabel* CustomRulesPane::emptyLabel(RuleAction action) const
{
    return sectionOf(action).empty;
}

QPushButton* CustomRulesPane::addButton(RuleAction action) const
{
    return sectionOf(action).add;
}

void CustomRulesPane::setOpenUrl(std::function<void(const QUrl&)> open)
{
    m_openUrl = std::move(open);
    for (const Section* section : {&m_blackOut, &m_allow}) {
        for (CustomRuleRow* row : section->rows)
            row->setOpenUrl(m_openUrl);
    }
}
