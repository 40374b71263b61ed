#pragma once

// Test helper: another X client that takes the clipboard with the given data (the
// kelvane-clipboard-peer program next to this file), as an application copying something would;
// or, given waylandProgram(), another Wayland program doing the same through data control.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

class ClipboardPeer
{
public:
    using Items = QList<std::pair<QString, QByteArray>>;

    static QString program()
    {
        return QStringLiteral(KELVANE_BINARY_DIR "/tests/platform/clipboard-peer/kelvane-clipboard-peer");
    }
    static QString waylandProgram()
    {
        return QStringLiteral(KELVANE_BINARY_DIR
                              "/tests/platform/wayland-clipboard-peer/kelvane-wayland-clipboard-peer");
    }

    explicit ClipboardPeer(QString program = ClipboardPeer::program()) : m_program(std::move(program)) {}
    ~ClipboardPeer() { stop(); }

    // Starts the peer; true once it owns the clipboard. The peer serves the data until another
    // client takes the clipboard, or stop().
    bool copy(const Items& items, QString* error = nullptr)
    {
        stop();
        QStringList args;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString path = m_folder.filePath(QStringLiteral("item%1").arg(m_files++));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(items.at(i).second) != items.at(i).second.size())
                return fail(error, QStringLiteral("cannot write ") + path);
            args << QStringLiteral("--file") << items.at(i).first << path;
        }
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(m_program, args);
        if (!m_process.waitForStarted(5000))
            return fail(error, QStringLiteral("cannot start ") + m_program);
        const bool ready = QTest::qWaitFor(
            [this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; }, 10000);
        if (!ready || m_process.readLine().trimmed() != "ready")
            return fail(error, QStringLiteral("the clipboard peer did not take the clipboard"));
        return true;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

private:
    static bool fail(QString* error, const QString& message)
    {
        if (error)
            *error = message;
        return false;
    }

    QString m_program;
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_files = 0;
};
