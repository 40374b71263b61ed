#pragma once

// The rounded box behind a settings section's rows, the same in every pane: filled with the
// palette's base colour, edged in the quaternary shade, with a hairline between each two rows
// shown. A hidden row takes no room and draws no hairline, so the first row shown never has one
// above it. The rows go into the box's own layout, in the order shown.

#include <QWidget>

class QVBoxLayout;

class SectionBox : public QWidget
{
public:
    static constexpr qreal cornerRadius = 8.0;

    // `hairlineInset`: how far the hairlines stay from the box's sides, where the rows' texts start.
    explicit SectionBox(int hairlineInset, QWidget* parent = nullptr);

    QVBoxLayout* rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_hairlineInset;
    QVBoxLayout* m_rows;
};
