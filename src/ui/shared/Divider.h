#pragma once

// A hairline in the palette's quaternary shade between parts of a view: across (one pixel high) or
// upright (one pixel wide). An indent leaves the first pixels from the leading edge empty, so a line
// between list rows can start under their titles.

#include <QWidget>

class Divider : public QWidget
{
public:
    explicit Divider(Qt::Orientation orientation, QWidget* parent = nullptr, int indent = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_indent;
};
