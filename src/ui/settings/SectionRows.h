#pragma once

// The rows of a form section that stand for a list (the watched folders, the custom rules), brought
// in line with the list after each change of it: a row whose item is still listed is kept with its
// state (focus, an edit under way) and moved into the list's order, a new item gets a new row that
// fades in, and a row whose item has gone fades out where it stood, taking no more input, and is
// then deleted. While the pane is not on screen nothing fades: rows come and go at once.

#include <QList>

class FormSection;
class QWidget;

namespace SectionRows {

// Puts the row right after `before` in the section, unless it stands there already.
void placeAfter(FormSection& section, QWidget* before, QWidget* row);
void appear(QWidget* row, bool animated);
void retire(QWidget* row, bool animated);

// Returns the rows for `items` in their order, placed in the section after `after`. `matches(row,
// item)` tells whether a row of `previous` shows the item, `make(item)` makes the row for an item
// that has none, and `keep(row)` brings a kept row up to date.
template <typename Row, typename Item, typename Matches, typename Make, typename Keep>
QList<Row*> sync(FormSection& section, QWidget* after, QList<Row*> previous, const QList<Item>& items,
                 bool animated, Matches matches, Make make, Keep keep)
{
    QList<Row*> rows;
    QWidget* before = after;
    for (const Item& item : items) {
        Row* row = nullptr;
        for (qsizetype i = 0; i < previous.size(); ++i) {
            if (matches(previous[i], item)) {
                row = previous.takeAt(i);
                break;
            }
        }
        const bool isNew = row == nullptr;
        if (isNew)
            row = make(item);
        else
            keep(row);
        placeAfter(section, before, row);
        if (isNew)
            appear(row, animated);
        rows.append(row);
        before = row;
    }
    for (Row* gone : std::as_const(previous))
        retire(gone, animated);
    return rows;
}

} // namespace SectionRows
