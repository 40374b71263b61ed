#pragma once

// The grouped form every settings pane is laid out in: a scrolling column of sections, each a
// header, a rounded box of rows with hairlines between them, and an optional footer. Texts wrap
// rather than being cut, so long translations make a row taller, never wider than the pane.

#include <QScrollArea>
#include <QString>
#include <QWidget>

class QVBoxLayout;
class SectionBox;
class ToneLabel;

// One section: header, rows, footer.
class FormSection : public QWidget
{
    Q_OBJECT

public:
    FormSection(const QString& header, const QString& footer, QWidget* parent = nullptr);

    // Appends a row to the box; the box draws the lines between visible rows.
    void addRow(QWidget* row);
    void insertRow(int index, QWidget* row);
    int rowCount() const;
    int indexOf(QWidget* row) const;

    ToneLabel* headerLabel() const { return m_header; }
    // None when the section has no footer.
    ToneLabel* footerLabel() const { return m_footer; }

private:
    ToneLabel* m_header;
    ToneLabel* m_footer = nullptr;
    SectionBox* m_box;
    QVBoxLayout* m_rows;
};

// A row of a section: a title, optionally a description under it, and a control at the trailing
// edge. The control is named after the title for screen readers unless it has a name already.
class FormRow : public QWidget
{
    Q_OBJECT

public:
    FormRow(const QString& title, const QString& description, QWidget* control, QWidget* parent = nullptr);
    FormRow(const QString& title, QWidget* control, QWidget* parent = nullptr)
        : FormRow(title, {}, control, parent)
    {
    }

    ToneLabel* titleLabel() const { return m_title; }
    QWidget* control() const { return m_control; }
    // Adds a widget under the title and description, such as a path.
    void addDetail(QWidget* detail);

private:
    QVBoxLayout* m_texts;
    ToneLabel* m_title;
    QWidget* m_control;
};

class SettingsForm : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int margin = 20;
    static constexpr int sectionSpacing = 18;

    explicit SettingsForm(QWidget* parent = nullptr);

    FormSection* addSection(const QString& header, const QString& footer = {});
    // The column the sections stand in, for content that is not a section.
    QVBoxLayout* column() const { return m_column; }

private:
    QVBoxLayout* m_column;
};
