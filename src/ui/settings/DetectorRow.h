#pragma once

// One built-in detector in the Detectors pane: its title and hint, an "Edited" badge while its
// patterns differ from the defaults, its on/off switch, and, while the pane lets patterns be shown,
// a chevron (or a click on the texts) that opens its pattern editor below. The row keeps no copy of
// any setting: the switch and the badge read the preferences on every change of them. A detector
// whose edited patterns leave it nothing to match says so under its hint, open or closed, with
// "Reset to Default" beside the warning.

#include "detection/rules/SecretRule.h"

#include <QWidget>

class PatternEditor;
class SpringAnimation;
class ProtectionSwitch;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class ShieldEngine;
class ToneLabel;

class DetectorRow : public QWidget
{
    Q_OBJECT

public:
    DetectorRow(ShieldEngine& engine, const SecretRule& rule, bool canEdit, QWidget* parent = nullptr);
    ~DetectorRow() override;

    const SecretRule& rule() const { return m_rule; }

    bool canEdit() const { return m_canEdit; }
    // The pane's "Show and edit patterns"; an open row closes with it and opens again when it
    // comes back.
    void setCanEdit(bool canEdit);
    bool isExpanded() const { return m_isExpanded; }
    void setExpanded(bool expanded);
    // Whether the pattern editor is shown.
    bool isOpen() const { return m_canEdit && m_isExpanded; }
    bool isOn() const;
    bool isEdited() const;
    // Whether its patterns leave it nothing to match; the row then shows its warning.
    bool matchesNothing() const;

    QToolButton* expandButton() const { return m_expand; }
    // The chevron's turn as drawn now: 90 degrees open, 0 closed.
    qreal chevronAngle() const { return m_chevronAngle; }
    ProtectionSwitch* toggle() const { return m_switch; }
    QWidget* header() const { return m_header; }
    ToneLabel* titleLabel() const { return m_title; }
    ToneLabel* badge() const { return m_badge; }
    ToneLabel* hintLabel() const { return m_hint; }
    ToneLabel* warningLabel() const { return m_warning; }
    QPushButton* resetButton() const { return m_reset; }
    // None while the row is closed.
    PatternEditor* editor() const { return m_editor; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateState();
    void updateEditor();
    void turnChevron(qreal angle);
    void updateChevron();

    ShieldEngine& m_engine;
    SecretRule m_rule;
    bool m_canEdit;
    bool m_isExpanded = false;

    QVBoxLayout* m_layout;
    QWidget* m_header;
    QToolButton* m_expand;
    // Whether the expand button is (or is becoming) shown, and the chevron's turn in degrees.
    bool m_expandShown = true;
    SpringAnimation* m_chevronTurn = nullptr;
    qreal m_chevronAngle = 0.0;
    ToneLabel* m_title;
    ToneLabel* m_badge;
    ToneLabel* m_hint;
    QWidget* m_warningLine;
    ToneLabel* m_warning;
    QPushButton* m_reset;
    ProtectionSwitch* m_switch;
    PatternEditor* m_editor = nullptr;
};
