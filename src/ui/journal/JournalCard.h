#pragma once

// One Journal entry as a card of the grid: the clean image's thumbnail over a placeholder, a badge
// while not every finding is covered, the file name, and a line with the number of secrets, the
// time of capture and the source's symbol. The grid paints many cards in one widget and only
// those on screen, so a card is drawn, not a widget: the grid hands it the entry, its state and the
// thumbnail it holds for it, and keeps clicks, hover and loading to itself.

#include "stores/JournalEntry.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

class JournalCard
{
public:
    static constexpr qreal padding = 8;
    static constexpr qreal cornerRadius = 12;
    static constexpr qreal thumbnailHeight = 130;
    static constexpr qreal placeholderRadius = 8;
    static constexpr qreal imageInset = 6;
    static constexpr qreal imageRadius = 6;
    static constexpr qreal badgeInset = 8;
    static constexpr qreal blockSpacing = 8;
    static constexpr qreal textSpacing = 2;
    static constexpr qreal textPadding = 2;
    static constexpr qreal metaSpacing = 4;
    static constexpr qreal selectionStroke = 2;
    static constexpr qreal selectedFillOpacity = 0.25;
    static constexpr qreal hoverFillOpacity = 0.40;
    static constexpr qreal placeholderOpacity = 0.50;
    static constexpr int missingSymbolSize = 32;
    static constexpr qreal metaSymbolSize = 14;

    // What a card shows besides the entry.
    struct State
    {
        // How far the card has come towards its selected and its hovered look, 0 to 1: in between
        // while the grid animates a change.
        qreal selected = 0;
        qreal hovered = 0;
        // Whether the grid has keyboard focus: the selection colour is muted without it.
        bool active = true;
        // The clean image could not be read: the placeholder says so.
        bool imageMissing = false;
    };

    // The fonts, from the grid's font: the name in medium weight, the meta line smaller.
    static QFont titleFont(const QFont& base);
    static QFont captionFont(const QFont& base);
    static QFont badgeFont(const QFont& base);
    // The card's height for the grid's font; every card of a grid has it.
    static qreal height(const QFont& base);

    // Where the thumbnail area and the image fitted into it lie in a card.
    static QRectF thumbnailArea(const QRectF& card);
    static QRectF imageRect(const QRectF& card, const QSizeF& imageSize);
    // The meta line, and the source's symbol at its trailing end (its title is the symbol's tooltip).
    static QRectF metaLineRect(const QRectF& card, const QFont& base);
    static QRectF sourceSymbolRect(const QRectF& card, const QFont& base);

    // "1 secret", "%1 secrets": every finding, covered or not.
    static QString secretCountText(qsizetype findingCount);
    // The meta line's text as read aloud: count, time, source.
    static QString metaText(const JournalEntry& entry);
    // The badge's state: none while every finding is covered.
    static bool showsBadge(const JournalEntry& entry);

    // Draws the card into `card`. `thumbnail` is drawn as given, already fitted (see imageRect);
    // null shows the placeholder alone.
    static void paint(QPainter& painter, const QRectF& card, const JournalEntry& entry,
                      const QImage& thumbnail, const State& state, const QPalette& palette,
                      const QFont& base);

    // The thumbnail fitted to a card of that size at the device pixel ratio, with its corners
    // rounded: made once per image and card size by the grid, off the GUI thread, and kept, so that
    // painting never scales images. Safe on any thread.
    static QImage fittedThumbnail(const QImage& image, const QRectF& card, qreal devicePixelRatio);
};
