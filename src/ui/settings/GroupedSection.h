#pragma once

// A titled section of the Detectors pane: a header widget of the pane's own (a title with a
// switch), the box of rows every settings pane draws (SectionBox), and an optional footer.

#include <QString>
#include <QWidget>

class QVBoxLayout;
class SectionBox;
class ToneLabel;

class GroupedSection : public QWidget
{
    Q_OBJECT

public:
    static constexpr int boxPadding = 10;
    static constexpr int bottomSpacing = 22;

    // `rowInset`: the box's own padding at both sides, for rows that draw something of their own
    // wider than their content (the detector lines' highlight). Hairlines keep boxPadding.
    GroupedSection(QWidget* header, const QString& footer, int rowInset = boxPadding,
                   QWidget* parent = nullptr);

    void addRow(QWidget* row);
    QWidget* header() const { return m_header; }
    // None without a footer.
    ToneLabel* footerLabel() const { return m_footer; }
    void setFooter(const QString& footer);
    SectionBox* box() const { return m_box; }

private:
    QWidget* m_header;
    ToneLabel* m_footer = nullptr;
    SectionBox* m_box;
    QVBoxLayout* m_rows;
};
