#include "JournalCard.h"

#include "ui/journal/JournalDates.h"
#include "ui/journal/JournalEntriesModel.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/ColorAlpha.h"
#include "ui/theme/SystemColors.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("JournalCard", text);
}

QPainterPath rounded(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// From `from` at 0 to `to` at 1, mixed with their opacity taken into account, so that a clear end
// lends the other no colour of its own on the way.
QColor blended(const QColor& from, const QColor& to, qreal amount)
{
    const qreal alpha = from.alphaF() + (to.alphaF() - from.alphaF()) * amount;
    if (alpha <= 0)
        return Qt::transparent;
    const auto channel = [&](qreal a, qreal b) {
        return std::clamp((a * from.alphaF() * (1 - amount) + b * to.alphaF() * amount) / alpha, 0.0, 1.0);
    };
    return QColor::fromRgbF(float(channel(from.redF(), to.redF())),
                            float(channel(from.greenF(), to.greenF())),
                            float(channel(from.blueF(), to.blueF())), float(alpha));
}

} // namespace

QFont JournalCard::titleFont(const QFont& base)
{
    QFont font = base;
    font.setWeight(QFont::Medium);
    return font;
}

QFont JournalCard::captionFont(const QFont& base)
{
    QFont font = base;
    font.setPointSizeF(std::max(8.0, base.pointSizeF() * 0.85));
    return font;
}

QFont JournalCard::badgeFont(const QFont& base)
{
    QFont font = base;
    font.setPointSizeF(std::max(7.0, base.pointSizeF() * 0.78));
    font.setWeight(QFont::Medium);
    return font;
}

qreal JournalCard::height(const QFont& base)
{
    const qreal title = QFontMetricsF(titleFont(base)).height();
    const qreal caption = std::max(QFontMetricsF(captionFont(base)).height(), 14.0);
    return padding + thumbnailHeight + blockSpacing + title + textSpacing + caption + padding;
}

QRectF JournalCard::thumbnailArea(const QRectF& card)
{
    return QRectF(card.left() + padding, card.top() + padding, card.width() - 2 * padding, thumbnailHeight);
}

QRectF JournalCard::imageRect(const QRectF& card, const QSizeF& imageSize)
{
    const QRectF space = thumbnailArea(card).adjusted(imageInset, imageInset, -imageInset, -imageInset);
    if (imageSize.isEmpty() || space.isEmpty())
        return {};
    const QSizeF fitted = imageSize.scaled(space.size(), Qt::KeepAspectRatio);
    return QRectF(space.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

QString JournalCard::secretCountText(qsizetype findingCount)
{
    return findingCount == 1 ? tr("1 secret")
                             : tr("%1 secrets").arg(QLocale().toString(qint64(findingCount)));
}

QString JournalCard::metaText(const JournalEntry& entry)
{
    return QStringLiteral("%1 %2 %3, %4")
        .arg(secretCountText(entry.secretCount()), tr("·"), JournalDates::cardTime(entry.date),
             title(entry.source));
}

bool JournalCard::showsBadge(const JournalEntry& entry)
{
    return entry.redactionState() != RedactionState::full;
}

QImage JournalCard::fittedThumbnail(const QImage& image, const QRectF& card, qreal devicePixelRatio)
{
    const QRectF target = imageRect(card, image.size());
    if (target.isEmpty())
        return {};
    const QSize pixels = (target.size() * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    QImage scaled = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Rounded corners baked in, so that painting needs no clip.
    QImage clipped(scaled.size(), QImage::Format_ARGB32_Premultiplied);
    clipped.fill(Qt::transparent);
    {
        QPainter painter(&clipped);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(scaled);
        painter.drawPath(
            rounded(QRectF(QPointF(0, 0), QSizeF(scaled.size())), imageRadius * devicePixelRatio));
    }
    clipped.setDevicePixelRatio(devicePixelRatio);
    return clipped;
}

QRectF JournalCard::metaLineRect(const QRectF& card, const QFont& base)
{
    const QRectF area = thumbnailArea(card);
    const qreal textLeft = card.left() + padding + textPadding;
    const qreal textWidth = card.width() - 2 * (padding + textPadding);
    const qreal nameBottom = area.bottom() + blockSpacing + QFontMetricsF(titleFont(base)).height();
    const qreal lineHeight = std::max(QFontMetricsF(captionFont(base)).height(), metaSymbolSize);
    return QRectF(textLeft, nameBottom + textSpacing, textWidth, lineHeight);
}

QRectF JournalCard::sourceSymbolRect(const QRectF& card, const QFont& base)
{
    const QRectF meta = metaLineRect(card, base);
    const qreal size = std::min(meta.height(), metaSymbolSize);
    return QRectF(meta.right() - size, meta.center().y() - size / 2, size, size);
}

void JournalCard::paint(QPainter& painter, const QRectF& card, const JournalEntry& entry,
                        const QImage& thumbnail, const State& state, const QPalette& palette,
                        const QFont& base)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor selection =
        palette.color(state.active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
    const QColor quaternary = SystemColors::quaternary(palette);

    // Background and selection ring; a selected card that is also hovered shows the selection. On
    // the way between two looks the fill goes over from the hover fill to the selection fill.
    const QColor hoverFill = fadedBy(quaternary, hoverFillOpacity * state.hovered);
    const QColor fill = blended(hoverFill, fadedBy(selection, selectedFillOpacity), state.selected);
    if (fill.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPath(rounded(card, cornerRadius));
    }
    if (state.selected > 0) {
        const qreal half = selectionStroke / 2;
        painter.setPen(QPen(fadedBy(selection, state.selected), selectionStroke));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(rounded(card.adjusted(half, half, -half, -half), cornerRadius - half));
    }

    // Placeholder, which stays as a frame around the image.
    const QRectF area = thumbnailArea(card);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fadedBy(quaternary, placeholderOpacity));
    painter.drawPath(rounded(area, placeholderRadius));
    if (!thumbnail.isNull()) {
        const QSizeF size = thumbnail.deviceIndependentSize();
        const QRectF space = area.adjusted(imageInset, imageInset, -imageInset, -imageInset);
        painter.drawImage(
            QPointF(space.center().x() - size.width() / 2, space.center().y() - size.height() / 2),
            thumbnail);
    } else if (state.imageMissing) {
        const QSize symbol(missingSymbolSize, missingSymbolSize);
        painter.drawPixmap(area.center() - QPointF(symbol.width() / 2.0, symbol.height() / 2.0),
                           Symbols::pixmap(QStringLiteral("photo.badge.exclamationmark"), symbol,
                                           SystemColors::tertiary(palette),
                                           painter.device()->devicePixelRatioF()));
    }

    // The badge while not every finding is covered.
    if (showsBadge(entry)) {
        const RedactionState redaction = entry.redactionState();
        const QFont font = badgeFont(base);
        const QFontMetricsF metrics(font);
        const QString text = title(redaction);
        const qreal iconSize = metrics.height() * 0.9;
        const qreal width = 6 + iconSize + 3 + metrics.horizontalAdvance(text) + 6;
        const qreal height = metrics.height() + 4;
        const QRectF badge(area.right() - badgeInset - width, area.top() + badgeInset, width, height);
        painter.setBrush(fadedBy(palette.color(QPalette::Window), 0.88));
        painter.drawRoundedRect(badge, height / 2, height / 2);
        const QColor orange = SystemColors::orange(palette);
        const QRectF icon(badge.left() + 6, badge.center().y() - iconSize / 2, iconSize, iconSize);
        painter.drawPixmap(icon.topLeft(),
                           Symbols::pixmap(JournalEntriesModel::symbolName(redaction), icon.size().toSize(),
                                           orange, painter.device()->devicePixelRatioF()));
        painter.setFont(font);
        painter.setPen(orange);
        painter.drawText(
            QRectF(icon.right() + 3, badge.top(), metrics.horizontalAdvance(text) + 1, badge.height()),
            Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    // The name, one line, shortened in the middle.
    const QFont nameFont = titleFont(base);
    const QFontMetricsF titleMetrics(nameFont);
    const qreal textLeft = card.left() + padding + textPadding;
    const qreal textWidth = card.width() - 2 * (padding + textPadding);
    const QRectF nameRect(textLeft, area.bottom() + blockSpacing, textWidth, titleMetrics.height());
    painter.setFont(nameFont);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(entry.displayName, Qt::ElideMiddle, textWidth));

    // The meta line: count · time, then the source's symbol at the trailing end.
    const QFont caption = captionFont(base);
    const QFontMetricsF captionMetrics(caption);
    const QRectF meta = metaLineRect(card, base);
    const QRectF symbol = sourceSymbolRect(card, base);
    const qreal symbolSize = symbol.width();
    const QColor secondary = SystemColors::secondary(palette);
    painter.drawPixmap(symbol.topLeft(), Symbols::pixmap(JournalEntriesModel::symbolName(entry.source),
                                                         QSize(symbolSize, symbolSize), secondary,
                                                         painter.device()->devicePixelRatioF()));
    const QString text =
        secretCountText(entry.secretCount()) + u' ' + tr("·") + u' ' + JournalDates::cardTime(entry.date);
    painter.setFont(caption);
    painter.setPen(secondary);
    painter.drawText(
        meta.adjusted(0, 0, -(symbolSize + metaSpacing), 0), Qt::AlignLeft | Qt::AlignVCenter,
        captionMetrics.elidedText(text, Qt::ElideRight, meta.width() - symbolSize - metaSpacing));
    painter.restore();
}
