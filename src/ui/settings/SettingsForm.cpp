#include "ui/settings/SettingsForm.h"

#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/theme/SystemColors.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int headerGap = 6;
constexpr int rowPaddingH = 12;
constexpr int rowPaddingV = 8;
constexpr int rowSpacing = 12;
constexpr int descriptionSpacing = 2;
constexpr qreal boxRadius = 8.0;

} // namespace

// The rounded box behind a section's rows, with a hairline between each two visible rows.
class FormSection::Box : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& colours = palette();
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), boxRadius, boxRadius);
        painter.fillPath(shape, colours.color(QPalette::Base));
        painter.setPen(QPen(SystemColors::quaternary(colours), 1));
        painter.drawPath(shape);

        // In the layout's order, which is the order shown, not the order the rows were made in.
        QWidget* previous = nullptr;
        for (int i = 0; layout() && i < layout()->count(); ++i) {
            QWidget* row = layout()->itemAt(i)->widget();
            if (!row || !row->isVisible())
                continue;
            if (previous) {
                const qreal y = (previous->geometry().bottom() + row->geometry().top() + 1) / 2.0;
                painter.drawLine(QPointF(rowPaddingH, y), QPointF(width() - rowPaddingH, y));
            }
            previous = row;
        }
    }
};

FormSection::FormSection(const QString& header, const QString& footer, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(headerGap);

    m_header = new ToneLabel(header, ToneLabel::Tone::primary, this);
    m_header->setFont(PanelFonts::captionHeading(font()));
    m_header->setWordWrap(true);
    m_header->setAccessibleName(header);
    m_header->setContentsMargins(rowPaddingH / 2, 0, 0, 0);
    layout->addWidget(m_header);

    m_box = new Box(this);
    m_rows = new QVBoxLayout(m_box);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(1);
    layout->addWidget(m_box);

    if (!footer.isEmpty()) {
        m_footer = new ToneLabel(footer, ToneLabel::Tone::secondary, this);
        m_footer->setFont(PanelFonts::caption(font()));
        m_footer->setWordWrap(true);
        m_footer->setAccessibleName(footer);
        m_footer->setContentsMargins(rowPaddingH / 2, 0, rowPaddingH / 2, 0);
        layout->addWidget(m_footer);
    }
}

void FormSection::addRow(QWidget* row)
{
    insertRow(m_rows->count(), row);
}

void FormSection::insertRow(int index, QWidget* row)
{
    row->setParent(m_box);
    m_rows->insertWidget(index, row);
    row->show();
    m_box->update();
}

int FormSection::rowCount() const
{
    return m_rows->count();
}

int FormSection::indexOf(QWidget* row) const
{
    return m_rows->indexOf(row);
}

FormRow::FormRow(const QString& title, const QString& description, QWidget* control, QWidget* parent)
    : QWidget(parent), m_control(control)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(rowPaddingH, rowPaddingV, rowPaddingH, rowPaddingV);
    row->setSpacing(rowSpacing);

    auto* texts = new QVBoxLayout;
    m_texts = texts;
    texts->setSpacing(descriptionSpacing);
    m_title = new ToneLabel(title, ToneLabel::Tone::primary, this);
    m_title->setWordWrap(true);
    m_title->setAccessibleName(title);
    texts->addWidget(m_title);
    if (!description.isEmpty()) {
        m_description = new ToneLabel(description, ToneLabel::Tone::secondary, this);
        m_description->setFont(PanelFonts::caption(font()));
        m_description->setWordWrap(true);
        m_description->setAccessibleName(description);
        texts->addWidget(m_description);
    }
    row->addLayout(texts, 1);

    if (control) {
        control->setParent(this);
        if (control->accessibleName().isEmpty())
            control->setAccessibleName(title);
        // Tells screen readers which text labels the control (a drop-down reads as its choice).
        m_title->setBuddy(control);
        if (!description.isEmpty() && control->accessibleDescription().isEmpty())
            control->setAccessibleDescription(description);
        row->addWidget(control, 0, Qt::AlignVCenter);
    }
}

void FormRow::addDetail(QWidget* detail)
{
    detail->setParent(this);
    m_texts->addWidget(detail);
}

SettingsForm::SettingsForm(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(this);
    content->setAutoFillBackground(false);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(margin, margin / 2, margin, margin);
    m_column->setSpacing(sectionSpacing);
    m_column->addStretch(1);
    setWidget(content);
    viewport()->setAutoFillBackground(false);
}

FormSection* SettingsForm::addSection(const QString& header, const QString& footer)
{
    auto* section = new FormSection(header, footer, widget());
    // Before the closing stretch, so the sections stand at the top.
    m_column->insertWidget(m_column->count() - 1, section);
    return section;
}
