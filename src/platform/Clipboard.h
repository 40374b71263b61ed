#pragma once

// What the clipboard guard needs of a clipboard: a change count that rises with every change, news
// of each rise, the list of types present, reading data by type, and replacing the whole content in
// one change. X11 has no change count of its own, so the Qt implementation keeps one; a Wayland
// session is watched through its compositor's data-control protocol where it offers one.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class Clipboard : public QObject
{
    Q_OBJECT
public:
    // Type and bytes, in the order they are offered to readers.
    using Items = QList<std::pair<QString, QByteArray>>;

    using QObject::QObject;
    ~Clipboard() override = default;

    // Rises by at least one with every change of the content, whoever made it.
    virtual qint64 changeCount() = 0;
    // MIME types (and other target names) offered right now; empty when the clipboard is empty.
    virtual QStringList types() = 0;
    // The bytes offered under one type; empty when the type is not offered.
    virtual QByteArray data(const QString& type) = 0;
    // Clears the clipboard and puts all items on it, as one change. Returns whether other
    // applications can now paste them: a platform without a display has no clipboard to put
    // them on.
    virtual bool write(const Items& items) = 0;
    // Whether changes made by other applications reach this process with no window of ours
    // focused. A Wayland session without a data-control protocol, or a platform without a display,
    // cannot be watched.
    virtual bool canWatch() const = 0;

    // The desktop's clipboard, shared by the whole process: forSession(), made once. Needs a
    // QGuiApplication.
    static std::shared_ptr<Clipboard> general();
    // The implementation this session allows: through a data-control protocol in a Wayland
    // session that offers one, else through QClipboard (watchable only outside Wayland).
    static std::shared_ptr<Clipboard> forSession();

Q_SIGNALS:
    // The change count has risen, on the GUI thread, whoever made the change (our own writes too,
    // possibly before write() has returned). Only changes this process hears of are told: where
    // they do not reach it (a Wayland session without data control, while none of our windows has
    // the focus), the count does not rise either.
    void changeCountChanged();
};
