#pragma once

// A picker in the segmented style: a row of joined buttons of which exactly one is chosen. Each
// segment is a checkable button named by its title, so screen readers read and press it.

#include "ui/shared/PickerOption.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

class SegmentedPicker : public QWidget
{
    Q_OBJECT

public:
    explicit SegmentedPicker(QWidget* parent = nullptr);

    void addOption(const PickerOption& option);
    // The chosen option's tag; -1 before one is chosen.
    int currentTag() const;
    // Chooses the option with this tag without emitting tagChosen.
    void setCurrentTag(int tag);
    QList<QAbstractButton*> segments() const;

Q_SIGNALS:
    // The user chose an option.
    void tagChosen(int tag);

private:
    QButtonGroup* m_group;
    QHBoxLayout* m_row;
};
