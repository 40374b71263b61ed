#include "ui/shared/FlowLayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), m_spacing(spacing) {}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

QList<FlowLayout::Row> FlowLayout::rows(const QList<QSize>& sizes, std::optional<int> maximumWidth,
                                        int spacing)
{
    QList<Row> result;
    Row current;
    for (int index = 0; index < sizes.size(); ++index) {
        const QSize size = sizes[index];
        // Only a row that would become strictly wider than the room breaks: a widget ending exactly
        // at the edge stays.
        if (!current.indices.isEmpty() && maximumWidth &&
            static_cast<qint64>(current.width) + spacing + size.width() > *maximumWidth) {
            result.append(current);
            current = Row{{index}, size.width(), size.height()};
            continue;
        }
        current.width = current.indices.isEmpty() ? size.width() : current.width + spacing + size.width();
        current.height = std::max(current.height, size.height());
        current.indices.append(index);
    }
    if (!current.indices.isEmpty())
        result.append(current);
    return result;
}

QList<QLayoutItem*> FlowLayout::visibleItems() const
{
    QList<QLayoutItem*> visible;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            visible.append(item);
    return visible;
}

QList<FlowLayout::Row> FlowLayout::rows(std::optional<int> maximumWidth) const
{
    QList<QSize> sizes;
    for (QLayoutItem* item : visibleItems())
        sizes.append(item->sizeHint());
    QList<Row> result = rows(sizes, maximumWidth, m_spacing);
    // Report indices of the layout's items, hidden ones included, as itemAt() counts them.
    const QList<QLayoutItem*> visible = visibleItems();
    for (Row& row : result)
        for (int& index : row.indices)
            index = static_cast<int>(m_items.indexOf(visible[index]));
    return result;
}

QSize FlowLayout::sizeThatFits(std::optional<int> proposedWidth) const
{
    const QList<Row> laidOut = rows(proposedWidth);
    int height = 0;
    int widest = 0;
    for (const Row& row : laidOut) {
        height += row.height;
        widest = std::max(widest, row.width);
    }
    if (!laidOut.isEmpty())
        height += m_spacing * static_cast<int>(laidOut.size() - 1);
    return {proposedWidth ? *proposedWidth : widest, height};
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

int FlowLayout::spacing() const
{
    return m_spacing;
}

void FlowLayout::setSpacing(int spacing)
{
    m_spacing = spacing;
    invalidate();
}

QSize FlowLayout::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return sizeThatFits(std::nullopt) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::minimumSize() const
{
    // Rows wrap to any width; the height follows the width through heightForWidth().
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int inner = std::max(0, width - margins.left() - margins.right());
    return sizeThatFits(inner).height() + margins.top() + margins.bottom();
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect bounds = rect.marginsRemoved(contentsMargins());
    // Laid out again from the width actually granted.
    const QList<Row> laidOut = rows(bounds.width());
    int y = bounds.top();
    for (const Row& row : laidOut) {
        int x = bounds.left();
        for (const int index : row.indices) {
            QLayoutItem* item = m_items[index];
            const QSize size = item->sizeHint();
            item->setGeometry(QRect(QPoint(x, y), size));
            x += size.width() + m_spacing;
        }
        y += row.height + m_spacing;
    }
}
