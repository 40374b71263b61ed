#pragma once

// One custom rule in the Custom Rules pane: a checkbox that switches it on and off, an optional
// name, the kind menu, the text it looks for, a line under that text that names a problem with it
// or says what the rule does, a hint for those who try to catch phone numbers with "Starts with",
// and a delete button. Every edit goes at once through the binding the pane hands in. The row's
// context menu holds "Move Up" and "Move Down", which the pane connects.
//
// Every text is stored as typed, half-typed expressions too: what the field shows is what the
// scanner gets, so an expression left half-typed never keeps working as an earlier, wider one. An
// expression ICU refuses matches nothing; the row names the fault in red (worked out off the GUI
// thread, as a pasted expression can be long) and says that the rule matches nothing until then.

#include "detection/rules/CustomRule.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QLineEdit;
class QToolButton;
class RuleKindPicker;
class ShieldEngine;
class ToneLabel;

class CustomRuleRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spacing = 10;
    static constexpr int paddingV = 2;
    static constexpr int editorSpacing = 6;
    static constexpr int nameSpacing = 8;
    static constexpr int checkboxTop = 4;
    // The token length the description of a "Starts with" rule counts with.
    static constexpr qint64 describedTokenLength = 8;
    static const QUrl phoneDetectorLink;

    // The rule the row edits: read afresh on every refresh, written whole on every edit.
    struct Binding
    {
        std::function<CustomRule()> get;
        std::function<void(const CustomRule&)> set;
    };

    CustomRuleRow(ShieldEngine& engine, Binding rule, std::function<void()> onDelete,
                  QWidget* parent = nullptr);
    ~CustomRuleRow() override;

    // The id of the rule the row edits.
    QUuid ruleID() const { return m_rule.get().id; }
    // Shows the stored rule again; the field being typed in keeps its cursor.
    void refresh();

    // Whether the hint about phone numbers applies to the rule.
    static bool showsPhoneHint(const CustomRule& rule);
    // Shows a built-in detector in the Detectors pane for links of the form
    // "kelvane://detector/<detector id>"; answers whether it handled the link.
    static bool openDetectorLink(ShieldEngine& engine, const QUrl& url);
    // Hands links the row does not handle to the desktop unless a test sets another opener.
    void setOpenUrl(std::function<void(const QUrl&)> open) { m_openUrl = std::move(open); }

    // The line under the value: a problem, or what the rule does; empty when there is neither.
    QString messageText() const;
    bool showsProblem() const { return m_showsProblem; }
    // Whether the expression typed last is still being checked.
    bool isChecking() const { return m_pendingCheck; }

    QCheckBox* enabledBox() const { return m_enabled; }
    QLineEdit* nameField() const { return m_name; }
    RuleKindPicker* kindPicker() const { return m_kind; }
    QLineEdit* valueField() const { return m_value; }
    ToneLabel* messageLabel() const { return m_message; }
    ToneLabel* phoneHintLabel() const { return m_phoneHint; }
    QToolButton* deleteButton() const { return m_delete; }
    QAction* moveUpAction() const { return m_moveUp; }
    QAction* moveDownAction() const { return m_moveDown; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void setTexts();
    void applyFieldShades();
    void update(const std::function<void(CustomRule&)>& change);
    void valueEdited(const QString& text);
    void kindChosen(CustomRuleKind kind);
    // Works out off the GUI thread what ICU says about the expression, for the message line.
    void checkExpression(const QString& expression);
    void showRule(const CustomRule& rule);
    void updateMessage(const CustomRule& rule);
    void linkActivated(const QString& link);

    ShieldEngine& m_engine;
    Binding m_rule;
    std::function<void()> m_onDelete;
    std::function<void(const QUrl&)> m_openUrl;

    // What ICU says about the expression shown.
    std::optional<QString> m_regexProblem;
    // Each check is numbered; an answer for an older one is dropped.
    quint64 m_check = 0;
    bool m_pendingCheck = false;
    bool m_showsProblem = false;
    // The stored kind and expression the row last showed, to notice a change made elsewhere.
    CustomRuleKind m_shownKind = CustomRuleKind::example;
    QString m_shownPattern;

    QCheckBox* m_enabled = nullptr;
    QLineEdit* m_name = nullptr;
    RuleKindPicker* m_kind = nullptr;
    QLineEdit* m_value = nullptr;
    ToneLabel* m_message = nullptr;
    ToneLabel* m_phoneHint = nullptr;
    QToolButton* m_delete = nullptr;
    QAction* m_moveUp = nullptr;
    QAction* m_moveDown = nullptr;
};
