#include "ui/shared/SegmentedPicker.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>

namespace {

// A segment drawn in the accent colour while chosen, so the choice reads at a glance in every
// palette (a sunken button alone is hard to see in the dark one). In a column narrower than its
// titles a text segment shortens its title at the end rather than widening the column (longer
// languages); its accessible name stays the whole title.
class Segment : public QToolButton
{
public:
    using QToolButton::QToolButton;

    QSize minimumSizeHint() const override
    {
        QSize hint = QToolButton::minimumSizeHint();
        if (toolButtonStyle() == Qt::ToolButtonTextOnly)
            hint.setWidth(std::min(hint.width(), padding() + fontMetrics().horizontalAdvance(shortest)));
        return hint;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        if (toolButtonStyle() == Qt::ToolButtonTextOnly)
            option.text = fontMetrics().elidedText(text(), Qt::ElideRight, width() - padding());
        if (isChecked()) {
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                option.palette.setColor(group, QPalette::Button, palette().color(group, QPalette::Highlight));
                option.palette.setColor(group, QPalette::ButtonText,
                                        palette().color(group, QPalette::HighlightedText));
            }
            option.state &= ~(QStyle::State_On | QStyle::State_Sunken);
            option.state |= QStyle::State_Raised;
        }
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }

private:
    // A title shortened this far still shows its first letter.
    static inline const QString shortest = QStringLiteral("M\u2026");

    // The room the style takes around the title, asked of the style each time (the button's own
    // size hint is kept from before a change of font).
    int padding() const
    {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const QSize text(fontMetrics().horizontalAdvance(this->text()), fontMetrics().height());
        const QSize size = style()->sizeFromContents(QStyle::CT_ToolButton, &option, text, this);
        return std::max(0, size.width() - text.width());
    }
};

} // namespace

SegmentedPicker::SegmentedPicker(QWidget* parent)
    : QWidget(parent), m_group(new QButtonGroup(this)), m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_group->setExclusive(true);
    // Toggled, not clicked: a screen reader switches a segment with its toggle action, which never
    // clicks. setCurrentTag blocks the group, so only the user's choices get through.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int tag, bool checked) {
        if (checked)
            Q_EMIT tagChosen(tag);
    });
}

void SegmentedPicker::addOption(const PickerOption& option)
{
    auto* segment = new Segment(this);
    segment->setText(option.title);
    segment->setAccessibleName(option.title);
    segment->setCheckable(true);
    segment->setToolButtonStyle(Qt::ToolButtonTextOnly);
    segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_group->addButton(segment, option.tag);
    m_row->addWidget(segment);
}

int SegmentedPicker::currentTag() const
{
    return m_group->checkedId();
}

void SegmentedPicker::setCurrentTag(int tag)
{
    const QSignalBlocker blocker(m_group);
    if (QAbstractButton* segment = m_group->button(tag))
        segment->setChecked(true);
}

QList<QAbstractButton*> SegmentedPicker::segments() const
{
    return m_group->buttons();
}
