#pragma once

// Collects what is logged while it lives, for tests of what a failure tells and of what it keeps to
// itself (never the text read from an image, nor a user's pattern).

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture
{
public:
    LogCapture()
    {
        QMutexLocker lock(&mutex());
        entries().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages logged under `category`, in order.
    QStringList messages(const QString& category) const
    {
        QMutexLocker lock(&mutex());
        QStringList found;
        for (const auto& [name, message] : entries())
            if (name == category)
                found << message;
        return found;
    }
    // Everything logged, whatever the category.
    QString all() const
    {
        QMutexLocker lock(&mutex());
        QStringList lines;
        for (const auto& [name, message] : entries())
            lines << name + u": " + message;
        return lines.join(u'\n');
    }

private:
    static QMutex& mutex()
    {
        static QMutex lock;
        return lock;
    }
    static QList<std::pair<QString, QString>>& entries()
    {
        static QList<std::pair<QString, QString>> list;
        return list;
    }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        QMutexLocker lock(&mutex());
        entries().append({QString::fromLatin1(context.category ? context.category : ""), message});
    }

    QtMessageHandler m_previous = nullptr;
};
