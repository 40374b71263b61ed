#include "ui/symbols/Symbols.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

namespace {

// Symbol name -> file in the bundled icons (":/icons/<file>.svg").
const QHash<QString, QString>& table()
{
    static const QHash<QString, QString> files = {};
    return files;
}

QString fileFor(const QString& name)
{
    const auto it = table().constFind(name);
    return it == table().constEnd() ? QString() : u":/icons/" + it.value() + u".svg";
}

} // namespace

bool Symbols::contains(const QString& name)
{
    return table().contains(name);
}

QPixmap Symbols::pixmap(const QString& name, const QSize& size, const QColor& color, qreal devicePixelRatio)
{
    const QString file = fileFor(name);
    if (file.isEmpty() || size.isEmpty())
        return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(file);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // The SVGs are drawn in black; the symbol takes the colour asked for.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), color);
    return pixmap;
}

QIcon Symbols::icon(const QString& name, const QColor& color)
{
    QIcon icon;
    if (!contains(name))
        return icon;
    for (const int side : {16, 24, 32})
        for (const qreal ratio : {1.0, 2.0})
            icon.addPixmap(pixmap(name, QSize(side, side), color, ratio));
    return icon;
}

QIcon Symbols::icon(const QString& name)
{
    const QPalette palette = QApplication::palette();
    QIcon icon;
    if (!contains(name))
        return icon;
    for (const int side : {16, 24, 32})
        for (const qreal ratio : {1.0, 2.0}) {
            icon.addPixmap(pixmap(name, QSize(side, side), palette.color(QPalette::WindowText), ratio),
                           QIcon::Normal);
            icon.addPixmap(pixmap(name, QSize(side, side),
                                  palette.color(QPalette::Disabled, QPalette::WindowText), ratio),
                           QIcon::Disabled);
        }
    return icon;
}
