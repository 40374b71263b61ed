#include "platform/NotificationServer.h"

#include "platform/DBusNotificationServer.h"

std::shared_ptr<NotificationServer> NotificationServer::session()
{
    static std::shared_ptr<NotificationServer> server = std::make_shared<DBusNotificationServer>();
    return server;
}
