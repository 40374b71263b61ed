#include "ui/settings/GroupedSection.h"

#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/SectionBox.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int headerGap = 6;

} // namespace

GroupedSection::GroupedSection(QWidget* header, const QString& footer, int rowInset, QWidget* parent)
    : QWidget(parent), m_header(header)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, bottomSpacing);
    layout->setSpacing(headerGap);

    header->setParent(this);
    auto* headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(boxPadding, 0, 0, 0);
    headerRow->addWidget(header);
    layout->addLayout(headerRow);

    m_box = new SectionBox(boxPadding, this);
    m_rows = m_box->rows();
    m_rows->setContentsMargins(rowInset, 0, rowInset, 0);
    layout->addWidget(m_box);

    setFooter(footer);
}

void GroupedSection::addRow(QWidget* row)
{
    row->setParent(m_box);
    m_rows->addWidget(row);
    m_box->update();
}

void GroupedSection::setFooter(const QString& footer)
{
    if (footer.isEmpty()) {
        delete m_footer;
        m_footer = nullptr;
        return;
    }
    if (!m_footer) {
        m_footer = new ToneLabel(ToneLabel::Tone::secondary, this);
        m_footer->setFont(PanelFonts::caption(font()));
        m_footer->setWordWrap(true);
        m_footer->setContentsMargins(boxPadding, 0, boxPadding, 0);
        static_cast<QVBoxLayout*>(layout())->addWidget(m_footer);
    }
    m_footer->setText(footer);
    m_footer->setAccessibleName(footer);
}
