/*
 * Turns a symbol name into tinted pixels or an icon that draws itself later. Both ways check the
 * name against one fixed table, and an unknown name ends in a logged warning and a null result. An
 * icon holds only the name and perhaps a colour; when it is drawn, its engine settles the colour
 * and calls Symbols::pixmap, which looks in Qt's shared pixmap cache and renders the bundled SVG
 * only on a miss. Rendering draws the black and white artwork first and then recolours it pixel by
 * pixel.
 */
#include "ui/symbols/Symbols.h"

#include "ui/UiLog.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSet>
#include <QSvgRenderer>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Every symbol name the windows use. Each is drawn in resources/icons/<name>.svg on a 24-point grid:
// black ink, and white where a shape cuts through what lies beneath it (the check inside a filled
// circle), so that one SVG tints to any colour.
const QStringList& table()
{
    // Built on the first call and kept for the whole run, so names() can hand out a reference to
    // it. A name added here also needs an SVG of the same name in the bundled icons, or it passes
    // contains() and then fails in render().
    static const QStringList names = {
        u"1.magnifyingglass"_s,
        u"arrow.down.circle"_s,
        u"arrow.down.circle.fill"_s,
        u"arrow.triangle.branch"_s,
        u"arrow.up.left.and.arrow.down.right"_s,
        u"arrow.up.left.and.down.right.magnifyingglass"_s,
        u"arrow.uturn.backward"_s,
        u"arrow.uturn.backward.circle"_s,
        u"bubble.left.and.bubble.right"_s,
        u"camera.viewfinder"_s,
        u"capsule"_s,
        u"checkmark.circle.fill"_s,
        u"checkmark.shield"_s,
        u"checkmark.shield.fill"_s,
        u"checkmark.square.fill"_s,
        u"chevron.right"_s,
        u"circle"_s,
        u"clock.arrow.circlepath"_s,
        u"cloud"_s,
        u"creditcard"_s,
        u"cylinder.split.1x2"_s,
        u"doc.on.clipboard"_s,
        u"doc.on.doc"_s,
        u"doc.text"_s,
        u"ellipsis"_s,
        u"envelope"_s,
        u"exclamationmark.circle.fill"_s,
        u"exclamationmark.shield.fill"_s,
        u"exclamationmark.triangle.fill"_s,
        u"eye"_s,
        u"eye.fill"_s,
        u"folder"_s,
        u"gearshape"_s,
        u"globe"_s,
        u"hand.raised"_s,
        u"info.circle"_s,
        u"key"_s,
        u"key.viewfinder"_s,
        u"list.bullet"_s,
        u"lock.laptopcomputer"_s,
        u"magnifyingglass"_s,
        u"minus.circle"_s,
        u"minus.magnifyingglass"_s,
        u"minus.square.fill"_s,
        u"paintbrush"_s,
        u"pause.circle.fill"_s,
        u"person.crop.circle.badge.xmark"_s,
        u"person.text.rectangle"_s,
        u"photo"_s,
        u"photo.badge.exclamationmark"_s,
        u"photo.on.rectangle"_s,
        u"plus"_s,
        u"plus.magnifyingglass"_s,
        u"rectangle.bottomhalf.inset.filled"_s,
        u"rectangle.compress.vertical"_s,
        u"rectangle.expand.vertical"_s,
        u"shield"_s,
        u"shield.lefthalf.filled"_s,
        u"shield.slash"_s,
        u"sidebar.trailing"_s,
        u"slider.horizontal.3"_s,
        u"sparkles"_s,
        u"sparkles.rectangle.stack"_s,
        u"square"_s,
        u"square.and.arrow.down"_s,
        u"square.fill"_s,
        u"square.grid.2x2"_s,
        u"testtube.2"_s,
        u"trash"_s,
    };
    return names;
}

// The same names as table(), hashed for quick lookup because each pixmap and icon request asks. It
// is filled from the table once, so the two cannot differ.
const QSet<QString>& known()
{
    static const QSet<QString> set(table().cbegin(), table().cend());
    return set;
}

// The leading colon makes this a path into the Qt resources compiled into the program, not one on
// disk: "eye" gives ":/icons/eye.svg".
QString fileFor(const QString& name)
{
    return u":/icons/"_s + name + u".svg"_s;
}

// Unknown names are a programming error in a view, but a missing icon must not take a window down:
// each is reported once.
void reportUnknown(const QString& name)
{
    static QSet<QString> reported;
    if (reported.contains(name))
        return;
    reported.insert(name);
    qCWarning(lcUi) << "No symbol named" << name << "- drawing nothing in its place";
}

// Draws the SVG at exactly pixelSize device pixels and replaces its ink with the colour. It gives
// a null image when the SVG cannot be read. The name is expected to have passed contains()
// already.
QImage render(const QString& name, const QSize& pixelSize, const QColor& color)
{
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it must be cleared before the drawing is laid on
    // it.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(fileFor(name));
    if (!renderer.isValid()) {
        qCWarning(lcUi) << "The symbol" << name << "could not be read from the bundled icons";
        return {};
    }
    {
        // The inner scope ends the painter before the pixels are rewritten below, so that all
        // drawing has reached the image by then.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
    }
    // Ink becomes the colour asked for; white becomes transparent, so cut-outs show the background.
    const int alphaOut = color.alpha();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0)
                continue;
            // The colour is unpremultiplied first so that a soft edge keeps its true shade. A
            // white edge pixel at alpha 128 is stored as grey 128; read as it stands, it would
            // leave a tint of 63 around the cut-out instead of none.
            const int grey = qGray(qUnpremultiply(pixel));
            // Darkness, coverage and the requested opacity multiply into the new alpha. Opaque
            // black gives 255 * 255 / 255 = 255, white gives 0, and a grey of 128 gives 127; with
            // a colour of alpha 128 that last one becomes 127 * 128 / 255 = 63.
            const int ink = alpha * (255 - grey) / 255 * alphaOut / 255;
            line[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), ink));
        }
    }
    return image;
}

// Normal and Active share the window text colour, so an icon does not change colour when it is
// hovered.
QColor paletteColor(QIcon::Mode mode)
{
    const QPalette palette = QApplication::palette();
    switch (mode) {
    case QIcon::Disabled:
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case QIcon::Selected:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case QIcon::Normal:
    case QIcon::Active:
        break;
    }
    return palette.color(QPalette::Active, QPalette::WindowText);
}

// Renders on demand at whatever size is asked for, so the icon is sharp at every scale. Without a
// fixed colour it reads the application palette at paint time, so a switch between light, dark and
// high-contrast palettes repaints icons in the new colours without rebuilding them.
class SymbolIconEngine : public QIconEngine
{
public:
    SymbolIconEngine(QString name, std::optional<QColor> color) : m_name(std::move(name)), m_color(color) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // A fixed colour wins in each mode, so a selected icon keeps it. Only the disabled state
        // alters it, by the fading below: an opaque colour drops to an alpha of 0.45, a
        // translucent one in proportion.
        QColor color = m_color.value_or(paletteColor(mode));
        if (m_color && mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.45);
        // The size counts as device pixels here, hence the ratio of 1.0; paint() has scaled its
        // size up before it calls this.
        return Symbols::pixmap(m_name, size, color, 1.0);
    }

    // Draws the symbol as the largest centred square that fits. In a 32 by 20 rectangle at ratio 2
    // the side is 20, the pixmap is 40 by 40 pixels, and the target starts 6 to the right of the
    // left edge.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const int side = std::min(rect.width(), rect.height());
        QPixmap image = pixmap(QSize(side, side) * ratio, mode, state);
        // Marks the enlarged pixmap as high resolution, so that its 40 pixels stand for 20 units.
        image.setDevicePixelRatio(ratio);
        const QRect target(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side,
                           side);
        painter->drawPixmap(target, image);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Reports the same square that paint() uses, so 32 by 20 gives 20 by 20.
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QIconEngine* clone() const override { return new SymbolIconEngine(m_name, m_color); }
    QString key() const override { return u"KelvaneSymbol"_s; }
    QString iconName() override { return m_name; }

private:
    QString m_name;
    std::optional<QColor> m_color;
};

} // namespace

bool Symbols::contains(const QString& name)
{
    return known().contains(name);
}

const QStringList& Symbols::names()
{
    return table();
}

QPixmap Symbols::pixmap(const QString& name, const QSize& size, const QColor& color, qreal devicePixelRatio)
{
    if (!contains(name)) {
        reportUnknown(name);
        return {};
    }
    // A width or height of zero or less leaves nothing to render and gives a null pixmap without a
    // warning.
    if (size.isEmpty() || devicePixelRatio <= 0)
        return {};
    const QSize pixelSize = (QSizeF(size) * devicePixelRatio).toSize();
    // The key holds the size in pixels and the colour with its alpha, so each tint has its own
    // entry: "eye" at 16 by 16, ratio 2, in opaque red ends in "eye:32x32:ffff0000". Anything new
    // that changes the rendering must join the key, or stale pixmaps come back.
    const QString cacheKey = u"kelvane-symbol:%1:%2x%3:%4"_s.arg(name)
                                 .arg(pixelSize.width())
                                 .arg(pixelSize.height())
                                 .arg(color.rgba(), 8, 16, QChar(u'0'));
    QPixmap result;
    if (!QPixmapCache::find(cacheKey, &result)) {
        result = QPixmap::fromImage(render(name, pixelSize, color));
        QPixmapCache::insert(cacheKey, result);
    }
    // The ratio is not part of the key, since 16 units at ratio 2 and 32 at ratio 1 share the same
    // pixels. It is therefore set on the result after each lookup, whatever the cached entry
    // carries.
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

QIcon Symbols::icon(const QString& name, const QColor& color)
{
    if (!contains(name)) {
        reportUnknown(name);
        return {};
    }
    // QIcon takes ownership of the engine. Nothing is rendered until the icon is drawn or asked
    // for a pixmap.
    return QIcon(new SymbolIconEngine(name, color));
}

QIcon Symbols::icon(const QString& name)
{
    if (!contains(name)) {
        reportUnknown(name);
        return {};
    }
    // Without a colour the engine looks one up in the palette for each request.
    return QIcon(new SymbolIconEngine(name, std::nullopt));
}
