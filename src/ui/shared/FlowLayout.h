#pragma once

// A layout that places its widgets side by side and starts a new row when the next one would make
// the row wider than the room given. Rows are top-aligned and start at the left; nothing is
// stretched, shrunk or centred, and a widget wider than the room gets a row of its own. The layout
// takes the whole width it is offered however short its rows are. Nothing is cached: each pass
// measures every widget's size hint anew, so a chip whose text changed is placed by its new size.

#include <QLayout>
#include <QList>
#include <QSize>

#include <optional>

class FlowLayout : public QLayout
{
    Q_OBJECT

public:
    struct Row
    {
        QList<int> indices; // of the layout's items, in order
        int width = 0;
        int height = 0;

        bool operator==(const Row&) const = default;
    };

    // `spacing` is used both between neighbours in a row and between rows.
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 6);
    ~FlowLayout() override;

    // The rows that items of these sizes make within `maximumWidth` (none: no limit).
    static QList<Row> rows(const QList<QSize>& sizes, std::optional<int> maximumWidth, int spacing);
    // The rows of this layout's visible items within `maximumWidth` (inside the margins).
    QList<Row> rows(std::optional<int> maximumWidth) const;
    // The size the layout wants when offered `proposedWidth` (none: as much as it likes), without
    // its margins: the whole proposed width, or the widest row when there is no proposal.
    QSize sizeThatFits(std::optional<int> proposedWidth) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    int spacing() const override;
    void setSpacing(int spacing) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    // The visible items with their size hints, measured now.
    QList<QLayoutItem*> visibleItems() const;

    QList<QLayoutItem*> m_items;
    int m_spacing;
};
