// A second X client for the clipboard tests: it takes the clipboard with the data given on the
// command line, prints "ready" once it owns it, and keeps serving it until another client takes
// the clipboard over or its standard input closes.
//
//   kelvane-clipboard-peer [--file TYPE PATH | --bytes TYPE TEXT]...

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() % 3 != 0) {
        std::fprintf(stderr, "usage: kelvane-clipboard-peer [--file TYPE PATH | --bytes TYPE TEXT]...\n");
        return 2;
    }
    auto* mime = new QMimeData;
    for (qsizetype i = 0; i < args.size(); i += 3) {
        const QString& option = args.at(i);
        const QString& type = args.at(i + 1);
        const QString& value = args.at(i + 2);
        if (option == QLatin1String("--file")) {
            QFile file(value);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(value));
                return 2;
            }
            mime->setData(type, file.readAll());
        } else if (option == QLatin1String("--bytes")) {
            mime->setData(type, value.toUtf8());
        } else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(option));
            return 2;
        }
    }

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(mime, QClipboard::Clipboard);
    if (!clipboard->ownsClipboard()) {
        std::fprintf(stderr, "could not take the clipboard\n");
        return 3;
    }
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [clipboard] {
        if (!clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });

    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
