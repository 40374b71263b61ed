#pragma once

// The banner at the top of the inspector's findings: how far the entry is redacted (every secret
// covered, some left visible, or the original shown), what that means for the file, and a "Black
// Out All" button whenever something is visible. The texts wrap where the column is too narrow
// for them. It keeps no state: it shows the entry it is handed
// and sends the button to the engine with the window's undo stack.

#include "stores/JournalEntry.h"
#include "ui/shared/ProminentButton.h"

#include <QColor>
#include <QWidget>

class ToneLabel;
class QUndoStack;
class QVariantAnimation;
class ShieldEngine;

class StatusRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 50;
    static constexpr int horizontalPadding = 10;
    static constexpr int verticalPadding = 6;
    static constexpr int spacing = 10;
    static constexpr int iconSize = 16;
    static constexpr int iconFrameWidth = 20;
    static constexpr int minimumGap = 8;
    static constexpr qreal cornerRadius = 8.0;
    static constexpr int fadeMilliseconds = 150;

    StatusRow(ShieldEngine& engine, QUndoStack* undoStack, const JournalEntry& entry,
              QWidget* parent = nullptr);

    void setEntry(const JournalEntry& entry);
    const JournalEntry& entry() const { return m_entry; }

    // The texts and symbol for an entry.
    static QString headline(const JournalEntry& entry);
    static QString caption(RedactionState state);
    static QString symbol(RedactionState state);

    QString headlineText() const;
    QString captionText() const;
    QPushButton* blackOutAllButton() const { return m_button; }
    // The fill behind the row as drawn now.
    QColor background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh(bool animated);
    QColor targetBackground() const;
    QColor iconColor() const;

    ShieldEngine& m_engine;
    QUndoStack* m_undoStack;
    JournalEntry m_entry;
    ToneLabel* m_headline;
    ToneLabel* m_caption;
    ProminentButton* m_button;
    QColor m_background;
    QVariantAnimation* m_fade;
};
