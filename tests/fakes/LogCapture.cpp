#include "fakes/LogCapture.h"

#include <QMutexLocker>

namespace {

// The message handler is process-wide.
LogCapture* current = nullptr;

} // namespace

LogCapture::LogCapture(const QString& categoryPrefix) : m_prefix(categoryPrefix)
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
    QStringList result;
    for (const Message& message : messages()) {
        if (message.category == category)
            result.append(message.text);
    }
    return result;
}

QString LogCapture::warnings() const
{
    QStringList lines;
    for (const Message& message : messages()) {
        if (message.type == QtWarningMsg)
            lines.append(message.text);
    }
    return lines.join(QLatin1Char('\n'));
}

QString LogCapture::all() const
{
    QStringList lines;
    for (const Message& message : messages())
        lines.append(message.category + QStringLiteral(": ") + message.text);
    return lines.join(QLatin1Char('\n'));
}

void LogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_messages.clear();
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QString category = QString::fromUtf8(context.category ? context.category : "");
    if (current && category.startsWith(current->m_prefix)) {
        QMutexLocker lock(&current->m_mutex);
        current->m_messages.append({category, type, text});
        return;
    }
    if (current && current->m_previous)
        current->m_previous(type, context, text);
}
