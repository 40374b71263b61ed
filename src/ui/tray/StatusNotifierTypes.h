#pragma once

// The values of the org.kde.StatusNotifierItem interface, with their D-Bus marshalling: an icon as
// (iiay), width and height in pixels and ARGB32 pixels in network byte order, and the tooltip as
// (sa(iiay)ss), icon name, icons, title and text. registerStatusNotifierTypes() must run before an
// item is put on a bus.

#include <QByteArray>
#include <QDBusArgument>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

struct StatusNotifierIcon
{
    int width = 0;
    int height = 0;
    QByteArray data;

    // The image's pixels as the interface wants them: unpremultiplied ARGB, each pixel a 32-bit
    // big-endian word. A null image gives an empty icon.
    static StatusNotifierIcon fromImage(const QImage& image);
    // The other way, for readers of the item (the tests); a null image when the data is short.
    QImage toImage() const;
};
using StatusNotifierIconList = QList<StatusNotifierIcon>;

struct StatusNotifierToolTip
{
    QString iconName;
    StatusNotifierIconList icons;
    QString title;
    QString text;
};

Q_DECLARE_METATYPE(StatusNotifierIcon)
Q_DECLARE_METATYPE(StatusNotifierToolTip)

QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierIcon& icon);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierIcon& icon);
QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierToolTip& toolTip);

// Registers the types above with Qt's meta-type and D-Bus type systems; safe to call again.
void registerStatusNotifierTypes();
