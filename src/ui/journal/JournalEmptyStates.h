#pragma once

// The Journal window's content-unavailable views: "No catches yet" while the Journal holds nothing
// (with the import buttons), "No Results" while the search hides every entry, and "No Selection" in
// the inspector column. Each is a symbol, a title, a description and an optional action, centred
// in whatever room there is, the texts in a column no wider than is easy to read.

#include "ui/journal/JournalImportPanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>

#include <functional>

// Text in the secondary colour of whatever palette is in force, also after the appearance changes;
// optionally one line shortened as the toolbar's subtitle is when it does not fit
// (JournalTexts::fittedSubtitle).
class SecondaryLabel : public QLabel
{
public:
    SecondaryLabel(const QString& text, bool elides, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void tint();

    bool m_elides;
    bool m_tinting = false;
};

// "No catches yet", with "Import Images..." and "Import Folder...".
class JournalEmptyState : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(JournalEmptyState)

public:
    using Import = std::function<void(JournalImportPanel::Choice choice)>;
    explicit JournalEmptyState(Import import, QWidget* parent = nullptr);

    // The description names how long originals are kept.
    void setRetentionTitle(const QString& retention);

private:
    QLabel* m_description;
};

// "No Results for “query”".
class JournalNoResults : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(JournalNoResults)

public:
    explicit JournalNoResults(QWidget* parent = nullptr);
    void setQuery(const QString& query);

private:
    QLabel* m_title;
};

// The inspector column's "No Selection", in a scroll area as tall as the column.
class JournalNoSelection : public QScrollArea
{
    Q_DECLARE_TR_FUNCTIONS(JournalNoSelection)

public:
    explicit JournalNoSelection(QWidget* parent = nullptr);
};
