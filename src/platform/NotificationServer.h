#pragma once

// What the notifier needs of the desktop's notification server (org.freedesktop.Notifications):
// whether there is one at all, its capabilities, posting a notification, and the actions the user
// chooses. Implementations report actions only when they come from the server itself; any other
// process on the session bus can send a signal that looks the same.

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class NotificationServer : public QObject
{
    Q_OBJECT
public:
    struct Notification
    {
        QString appName;
        QString appIcon;
        QString summary;
        QString body;
        // Pairs of action key and label, in the order the server shows them.
        QStringList actions;
        QVariantMap hints;
        // Milliseconds; -1 leaves it to the server.
        qint32 expireTimeout = -1;
    };

    using QObject::QObject;

    // Whether notifications can be shown at all: a server runs, or the session can start one on
    // demand. Freedesktop servers never ask the user for permission, so this is the whole answer.
    virtual bool isAvailable() const = 0;
    // The server's capabilities ("actions", "body-markup", ...); nothing when no server answers.
    virtual QFuture<std::optional<QStringList>> capabilities() = 0;
    // The id the server gave the notification; nothing when it was not posted.
    virtual QFuture<std::optional<quint32>> notify(const Notification& notification) = 0;

    // The notification server of the session bus, shared by the whole process.
    static std::shared_ptr<NotificationServer> session();

Q_SIGNALS:
    // The user chose an action (or clicked the notification: key "default"). Emitted only for
    // signals sent by the current owner of the server's name.
    void actionInvoked(quint32 id, const QString& actionKey);
    // The server's name has a new owner, or none: ids handed out before mean nothing now.
    void serverChanged();
    void isAvailableChanged(bool isAvailable);
};
