#include "ui/settings/SectionRows.h"

#include "ui/settings/SettingsForm.h"
#include "ui/shared/SpringAnimation.h"

#include <QLayout>
#include <QWidget>

void SectionRows::placeAfter(FormSection& section, QWidget* before, QWidget* row)
{
    const int current = section.indexOf(row);
    if (current == section.indexOf(before) + 1)
        return;
    if (current >= 0)
        row->parentWidget()->layout()->removeWidget(row);
    section.insertRow(section.indexOf(before) + 1, row);
}

void SectionRows::appear(QWidget* row, bool animated)
{
    if (animated)
        SpringAnimation::fade(row, SpringAnimation::Fade::in);
}

void SectionRows::retire(QWidget* row, bool animated)
{
    if (!animated) {
        delete row;
        return;
    }
    // It fades where it stood; its controls do nothing more meanwhile.
    row->setEnabled(false);
    SpringAnimation::fade(row, SpringAnimation::Fade::outAndDelete);
}
