#pragma once

// The patterns of one built-in detector, under its open row in the Detectors pane: one row per
// pattern with the kind menu, the text, a remove button and a line that names a problem or says
// what the pattern blacks out; below them "Add Pattern" and, while the patterns differ from the
// detector's defaults, "Reset to Default".
//
// The editor keeps its rows itself and stores the detector's list after every change. Blank rows
// stay on screen but are never stored; everything else is stored as typed, an expression ICU
// refuses too: the row says why in words, the scanner leaves it out, and a detector left with no
// usable pattern says on its row that it matches nothing. A change of the stored list made elsewhere replaces
// the rows; one the editor stored itself leaves them, and the row being typed in, alone.

#include "detection/rules/DetectorPattern.h"
#include "detection/rules/SecretRule.h"

#include <QList>
#include <QUuid>
#include <QWidget>

class GrowingTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class RuleKindPicker;
class ShieldEngine;
class ToneLabel;

class PatternEditor : public QWidget
{
    Q_OBJECT

public:
    struct PatternRow
    {
        QUuid id;
        DetectorPattern pattern;
        bool operator==(const PatternRow&) const = default;
    };

    // The controls of one row, found by the row's id.
    class RowView;

    PatternEditor(ShieldEngine& engine, const SecretRule& rule, QWidget* parent = nullptr);
    ~PatternEditor() override;

    const SecretRule& rule() const { return m_rule; }
    const QList<PatternRow>& rows() const { return m_rows; }
    // The rows' patterns in order, without blank ones (only spaces and tabs); stored as they are,
    // untrimmed.
    static QList<DetectorPattern> patternsToSave(const QList<PatternRow>& rows);

    // The row's edited text: its expression for the regular-expression kind, else its value.
    static QString editedText(const DetectorPattern& pattern);
    // The row's message: a problem (true) or what it blacks out (false); nothing for neither.
    struct Message
    {
        QString text;
        bool isProblem = false;
    };
    static std::optional<Message> message(const DetectorPattern& pattern);

    // The look of the editor's text buttons ("Add Pattern", "Reset to Default"), with their help.
    static void flatButton(QPushButton* button, const QString& help);

    // The user's actions, as the controls run them.
    void addPattern();
    void removePattern(const QUuid& id);
    void resetToDefault();
    void setKind(const QUuid& id, CustomRuleKind kind);
    void setText(const QUuid& id, const QString& text);

    QList<RowView*> rowViews() const { return m_rowViews; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* resetButton() const { return m_reset; }
    ToneLabel* emptyLabel() const { return m_empty; }

private:
    void load(const QList<DetectorPattern>& patterns);
    void store();
    void followStore();
    void updateButtons();
    RowView* makeRowView(const PatternRow& row);
    PatternRow* findRow(const QUuid& id);
    RowView* findView(const QUuid& id) const;

    ShieldEngine& m_engine;
    SecretRule m_rule;
    QList<PatternRow> m_rows;
    // The stored list as last seen, so only a change of this detector's list counts.
    QList<DetectorPattern> m_seen;

    QVBoxLayout* m_rowsLayout;
    QList<RowView*> m_rowViews;
    ToneLabel* m_empty;
    QPushButton* m_add;
    QPushButton* m_reset;
};

class PatternEditor::RowView : public QWidget
{
    Q_OBJECT

public:
    RowView(PatternEditor& editor, const PatternRow& row, QWidget* parent = nullptr);

    QUuid id() const { return m_id; }
    RuleKindPicker* picker() const { return m_picker; }
    GrowingTextEdit* field() const { return m_field; }
    QToolButton* removeButton() const { return m_remove; }
    ToneLabel* messageLabel() const { return m_message; }

    // Shows the pattern: kind, the text the kind edits, its prompt and font, and the message.
    void showPattern(const DetectorPattern& pattern);

private:
    QUuid m_id;
    RuleKindPicker* m_picker;
    GrowingTextEdit* m_field;
    QToolButton* m_remove;
    ToneLabel* m_message;
};
