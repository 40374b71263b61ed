#pragma once

// Collects what Kelvane's own logging categories ("kelvane.*") write while it lives, in place of
// the terminal, so that a test can check that a failure was logged once and with its reason.

#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QString>

class LogCapture
{
public:
    struct Message
    {
        QString category;
        QtMsgType type = QtDebugMsg;
        QString text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<Message> messages() const;
    // The texts of one category, in order.
    QStringList texts(const QString& category) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    mutable QMutex m_mutex;
    QList<Message> m_messages;
    QtMessageHandler m_previous = nullptr;
};
