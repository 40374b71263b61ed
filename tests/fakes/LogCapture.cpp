#include "fakes/LogCapture.h"

#include <QMutexLocker>

namespace {

// One capture at a time: the message handler is process-wide.
LogCapture* current = nullptr;

} // namespace

LogCapture::LogCapture()
{
    Q_ASSERT(!current);
    current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

QList<LogCapture::Message> LogCapture::messages() const
{
    QMutexLocker lock(&m_mutex);
    return m_messages;
}

QStringList LogCapture::texts(const QString& category) const
{
    QMutexLocker lock(&m_mutex);
    QStringList result;
    for (const Message& message : m_messages) {
        if (message.category == category)
            result.append(message.text);
    }
    return result;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QString category = QString::fromUtf8(context.category ? context.category : "");
    if (current && category.startsWith(QLatin1String("kelvane."))) {
        QMutexLocker lock(&current->m_mutex);
        current->m_messages.append({category, type, text});
        return;
    }
    if (current && current->m_previous)
        current->m_previous(type, context, text);
}
