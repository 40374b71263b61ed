#pragma once

// One row of a picker over a small enumeration: the case's title, shown as given, tagged with the
// case, so that choosing the row selects that case.

#include <QComboBox>
#include <QString>

struct PickerOption
{
    QString title;
    int tag = 0;
};

template <typename Enum, typename TitleFunction>
PickerOption pickerOption(Enum value, TitleFunction&& titleOf)
{
    return {titleOf(value), static_cast<int>(value)};
}

// Appends the option to a drop-down picker; the tag is the item's data.
inline void addPickerOption(QComboBox& picker, const PickerOption& option)
{
    picker.addItem(option.title, option.tag);
}
