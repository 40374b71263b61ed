#pragma once

// Shows files through the freedesktop file-manager interface (org.freedesktop.FileManager1,
// ShowItems), which Nautilus, Dolphin, Nemo, Caja and Thunar provide. Without a file manager on
// the bus, or when it refuses the call, the file's folder is opened with the desktop's default
// handler.

#include "platform/FileManager.h"

#include <QDBusConnection>

class DBusFileManager final : public FileManager
{
public:
    static const QString serviceName;
    static const QString objectPath;
    static const QString interfaceName;

    explicit DBusFileManager(QDBusConnection connection = QDBusConnection::sessionBus());

    void showItem(const QString& path, std::function<void()> failed) override;

private:
    QDBusConnection m_connection;
};
