#include "ui/settings/SettingsForm.h"

#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/SectionBox.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

namespace {

constexpr int headerGap = 6;
constexpr int rowPaddingH = 12;
constexpr int rowPaddingV = 8;
constexpr int rowSpacing = 12;
constexpr int descriptionSpacing = 2;

} // namespace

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

    m_box = new SectionBox(rowPaddingH, this);
    m_rows = m_box->rows();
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
        auto* descriptionLabel = new ToneLabel(description, ToneLabel::Tone::secondary, this);
        descriptionLabel->setFont(PanelFonts::caption(font()));
        descriptionLabel->setWordWrap(true);
        descriptionLabel->setAccessibleName(description);
        texts->addWidget(descriptionLabel);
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
