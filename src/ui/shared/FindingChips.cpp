#include "ui/shared/FindingChips.h"

#include "ui/shared/FlowLayout.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 4;
constexpr int iconSpacing = 4;
constexpr qreal capsuleOpacity = 0.6;

// The small type used for captions beside regular text.
QFont captionFont(QFont font)
{
    font.setPointSizeF(std::max(8.0, font.pointSizeF() * 0.85));
    return font;
}

} // namespace

FindingChip::FindingChip(const QString& text, const QString& symbolName, bool secondary, QWidget* parent)
    : QLabel(text, parent), m_symbolName(symbolName), m_secondary(secondary)
{
    setFont(captionFont(font()));
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize FindingChip::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int iconSide = metrics.height();
    int width = metrics.horizontalAdvance(text());
    if (!m_symbolName.isEmpty())
        width += iconSide + iconSpacing;
    return {width + 2 * horizontalPadding, metrics.height() + 2 * verticalPadding};
}

QSize FindingChip::minimumSizeHint() const
{
    return sizeHint();
}

void FindingChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();

    QColor fill = SystemColors::quaternary(colours);
    fill.setAlphaF(fill.alphaF() * capsuleOpacity);
    const QRectF capsule = QRectF(rect());
    QPainterPath path;
    path.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.fillPath(path, fill);

    const QColor ink = m_secondary ? SystemColors::secondary(colours) : colours.color(QPalette::WindowText);
    const QFontMetrics metrics(font());
    const int iconSide = metrics.height();
    int x = horizontalPadding;
    const int y = (height() - metrics.height()) / 2;
    if (!m_symbolName.isEmpty()) {
        const QPixmap symbol =
            Symbols::pixmap(m_symbolName, QSize(iconSide, iconSide), ink, devicePixelRatioF());
        painter.drawPixmap(x, y, symbol);
        x += iconSide + iconSpacing;
    }
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(QRect(x, y, width() - x, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

FindingChips::FindingChips(QWidget* parent) : QWidget(parent), m_layout(new FlowLayout(this, chipSpacing))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QHash<QString, QList<Finding>> FindingChips::findingsByTitle(const QList<Finding>& findings)
{
    // One per secret: the lines of a key block make one chip count, not one each.
    QHash<QString, QList<Finding>> byTitle;
    for (const QList<Finding>& secret : Finding::secrets(findings))
        byTitle[secret.first().title].append(secret.first());
    return byTitle;
}

QList<ChipGroup> FindingChips::chipGroups(const QHash<QString, QList<Finding>>& byTitle)
{
    QList<ChipGroup> groups;
    for (auto it = byTitle.cbegin(); it != byTitle.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        groups.append({it.key(), static_cast<int>(it.value().size()), it.value().first().category});
    }
    return groups;
}

void FindingChips::sortChipGroups(QList<ChipGroup>& groups)
{
    std::sort(groups.begin(), groups.end(), [](const ChipGroup& a, const ChipGroup& b) {
        if (a.count != b.count)
            return a.count > b.count;
        // By code point, so a title outside the basic plane sorts as its character, not its
        // surrogates.
        const QList<uint> left = a.title.toUcs4();
        const QList<uint> right = b.title.toUcs4();
        return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
    });
}

QString FindingChips::chipText(const ChipGroup& group)
{
    if (group.count < 2)
        return group.title;
    return group.title + u" \u00D7"_s + QString::number(group.count);
}

void FindingChips::setFindings(const QList<Finding>& findings, std::optional<int> limit)
{
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }

    QList<ChipGroup> groups = chipGroups(findingsByTitle(findings));
    sortChipGroups(groups);
    const qsizetype shown = limit ? std::clamp<qsizetype>(*limit, 0, groups.size()) : groups.size();
    for (qsizetype i = 0; i < shown; ++i) {
        const ChipGroup& group = groups[i];
        m_layout->addWidget(new FindingChip(chipText(group), symbolName(group.category), false, this));
    }
    const qsizetype hidden = groups.size() - shown;
    if (hidden > 0) {
        QStringList hiddenTitles;
        for (qsizetype i = shown; i < groups.size(); ++i)
            hiddenTitles.append(groups[i].title);
        auto* more = new FindingChip(tr("+%1 more").arg(QLocale().toString(hidden)), QString(), true, this);
        more->setToolTip(hiddenTitles.join(u", "_s));
        more->setAccessibleDescription(more->toolTip());
        m_layout->addWidget(more);
    }
    updateGeometry();
}

QList<FindingChip*> FindingChips::chips() const
{
    QList<FindingChip*> result;
    for (int i = 0; i < m_layout->count(); ++i)
        if (auto* chip = qobject_cast<FindingChip*>(m_layout->itemAt(i)->widget()))
            result.append(chip);
    return result;
}
