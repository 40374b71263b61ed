/*
 * Converts pictures between QImage and the byte layout sent over D-Bus, and teaches QtDBus to
 * write and read the icon and tooltip structures. An item's pictures pass through fromImage() when
 * they are set and through the stream operators when a host reads them; toImage() reverses the
 * conversion.
 */
#include "ui/tray/StatusNotifierTypes.h"

#include <QDBusMetaType>
#include <QtEndian>

StatusNotifierIcon StatusNotifierIcon::fromImage(const QImage& image)
{
    StatusNotifierIcon icon;
    if (image.isNull())
        return icon;
    // Brings any source format, premultiplied ones included, to one 32-bit word per pixel, which
    // the loop below relies on.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    icon.width = argb.width();
    icon.height = argb.height();
    // Widened before multiplying so that large sizes do not overflow int; a 22 x 22 icon takes
    // 1936 bytes.
    icon.data.resize(qsizetype(icon.width) * icon.height * 4);
    auto* out = reinterpret_cast<uchar*>(icon.data.data());
    // A pixel 0x80FF0000 is written as the bytes 80 FF 00 00 whatever the machine's byte order.
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x, out += 4)
            qToBigEndian<quint32>(line[x], out);
    }
    return icon;
}

QImage StatusNotifierIcon::toImage() const
{
    // A 2 x 2 icon needs 16 bytes; fewer give a null image, while surplus bytes are ignored.
    if (width <= 0 || height <= 0 || data.size() < qsizetype(width) * height * 4)
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    const auto* in = reinterpret_cast<const uchar*>(data.constData());
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 4)
            line[x] = qFromBigEndian<quint32>(in);
    }
    return image;
}

// The order of the fields is the wire format, so the reading operator must take them in the same
// order.
QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierIcon& icon)
{
    argument.beginStructure();
    argument << icon.width << icon.height << icon.data;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierIcon& icon)
{
    argument.beginStructure();
    argument >> icon.width >> icon.height >> icon.data;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierToolTip& toolTip)
{
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.icons << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierToolTip& toolTip)
{
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.icons >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

void registerStatusNotifierTypes()
{
    // The static's initializer runs once, even with several threads calling, so later calls cost
    // nothing.
    static const bool registered = [] {
        qDBusRegisterMetaType<StatusNotifierIcon>();
        qDBusRegisterMetaType<StatusNotifierIconList>();
        qDBusRegisterMetaType<StatusNotifierToolTip>();
        // The properties name the list by its alias; QtDBus looks it up by that name.
        qRegisterMetaType<StatusNotifierIconList>("StatusNotifierIconList");
        return true;
    }();
    Q_UNUSED(registered);
}
