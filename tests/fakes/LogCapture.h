#pragma once

// Collects what is logged under some categories while it lives ("kelvane.*" unless told otherwise),
// in place of the terminal, so that a test can check that a failure was logged once, with its
// reason, and never with what it must keep to itself (text read from an image, a user's pattern).
// Messages of other categories go on to the handler installed before. One capture at a time.

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture
{
public:
    struct Message
    {
        QString category;
        QtMsgType type = QtDebugMsg;
        QString text;
    };

    // Captures every category whose name starts with `categoryPrefix`.
    explicit LogCapture(const QString& categoryPrefix = QStringLiteral("kelvane."));
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<Message> messages() const;
    // The texts of one category, in order.
    QStringList texts(const QString& category) const;
    // The warnings' texts, one per line.
    QString warnings() const;
    // Everything captured, "category: text" per line.
    QString all() const;
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QString m_prefix;
    mutable QMutex m_mutex;
    QList<Message> m_messages;
    QtMessageHandler m_previous = nullptr;
};
