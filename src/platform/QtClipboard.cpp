#include "platform/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Qt adds this to the formats of any data that holds an image; no application offers it.
const QString qtImageType = QStringLiteral("application/x-qt-image");

} // namespace

QtClipboard::QtClipboard(Session session, QObject* parent) : Clipboard(parent), m_session(session)
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        ++m_changeCount;
        Q_EMIT changeCountChanged();
    });
}

qint64 QtClipboard::changeCount()
{
    return m_changeCount;
}

QStringList QtClipboard::types()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mime)
        return {};
    QStringList formats = mime->formats();
    formats.removeAll(qtImageType);
    return formats;
}

QByteArray QtClipboard::data(const QString& type)
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return mime ? mime->data(type) : QByteArray();
}

bool QtClipboard::write(const Items& items)
{
    auto* mime = new QMimeData;
    for (const auto& [type, bytes] : items)
        mime->setData(type, bytes);
    // One change: QClipboard replaces the whole content and emits dataChanged once.
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    // The offscreen and minimal platforms keep their clipboard inside this process: no other
    // application can paste from it.
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool QtClipboard::canWatch() const
{
    return m_session == Session::x11 && QGuiApplication::platformName() == QLatin1String("xcb");
}

void QtClipboard::preferWatchablePlatform()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
