#pragma once

// Watches the clipboard for images that other applications copy and hands each new image's bytes
// to the engine. It is also the one way the system writes to the clipboard, so that its own writes
// are not caught again. The guard looks as soon as the clipboard tells it the change count rose: a
// copied screenshot may be pasted within half a second, and every moment spent waiting is one in
// which its secrets are still on the clipboard. A poll of the change count stays behind that, for
// a clipboard that does not tell.

#include "core/Clock.h"
#include "platform/Clipboard.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QThreadPool;
class QTimer;

class ClipboardGuard final : public QObject
{
    Q_OBJECT
public:
    using OnNewImage = std::function<void(const QByteArray& imageData)>;

    // What an image written by the system holds. An original still shows its secrets, so it is
    // marked for clipboard managers not to keep it in their history.
    enum class ImageKind { clean, original };

    static constexpr int pollIntervalMs = 350;
    static const QString pngType;
    static const QString tiffType;
    static const QString fileListType;
    static const QString concealedType;
    static const QString passwordManagerHintType;

    // What is on the clipboard now is never caught: only later changes are.
    explicit ClipboardGuard(OnNewImage onNewImage,
                            std::shared_ptr<Clipboard> clipboard = Clipboard::general(),
                            const Clock& clock = Clock::system(), QObject* parent = nullptr);
    ~ClipboardGuard() override;

    // Starts polling and listening to the clipboard's news of changes; what was copied while
    // stopped is not caught. Does nothing while polling.
    void start();
    void stop();
    bool isPolling() const;
    // One look at the clipboard; the poll timer calls it, and so does news of a change.
    void poll();

    // Clears the clipboard and puts the PNG on it, with a TIFF copy when the bytes decode; the
    // change counts as the system's own. Decoding a screenshot and encoding its TIFF take longer
    // than a frame, so they run on a pool and the clipboard is written when they are done. The
    // write is left out when a later write of ours was asked for meanwhile, or when the clipboard
    // changed meanwhile (what the user copied after asking stays). The future tells whether the
    // clipboard was written and other applications can paste it; it ends canceled when the guard
    // is gone first.
    QFuture<bool> writeImage(const QByteArray& png, ImageKind kind = ImageKind::clean);
    // The same for a caller that holds the picture the PNG was encoded from: the TIFF copy is made
    // from `image`, and the PNG is not decoded again.
    QFuture<bool> writeImage(const QByteArray& png, const QImage& image, ImageKind kind = ImageKind::clean);
    // Where image writes are prepared; tests hold it to see what happens meanwhile.
    static QThreadPool& preparationPool();
    // At once, with the TIFF copy made already (empty for none) off the GUI thread with tiffData;
    // a write still being prepared is then left out. Returns whether other applications can paste
    // it now.
    bool writeEncodedImage(const QByteArray& png, const QByteArray& tiff, ImageKind kind = ImageKind::clean);
    // The TIFF copy of an image as the clipboard offers it; empty when it cannot be made. Safe on
    // any thread.
    static QByteArray tiffData(const QImage& image);
    // Plain text, marked as the system's own like an image; written at once, and an image write
    // still under way is then left out.
    void writeText(const QString& text);

    // Until this moment, changes are passed over without being looked at.
    std::optional<QDateTime> trustedUntil() const { return m_trustedUntil; }
    void setTrustedUntil(std::optional<QDateTime> until) { m_trustedUntil = std::move(until); }
    // trustedUntil = now + seconds; a later call replaces an earlier moment, also with an earlier one.
    void trustFor(double seconds);

    // False where other applications' copies cannot be seen (a Wayland session without XWayland,
    // no display); the engine reports the clipboard as unguarded then.
    bool canWatch() const;

    Clipboard& clipboard() { return *m_clipboard; }
    qint64 lastChangeCount() const { return m_lastChangeCount; }
    std::optional<qint64> ownChangeCount() const { return m_ownChangeCount; }

private:
    // What goes on the clipboard for one image write, made off the GUI thread.
    struct ImageItems
    {
        Clipboard::Items items;
        QList<QByteArray> digests;
    };
    static ImageItems imageItems(const QByteArray& png, const QImage& image, ImageKind kind);

    void onChangeCountChanged();
    void markOwnWrite();
    bool isOwnImage(const QByteArray& bytes) const;

    std::shared_ptr<Clipboard> m_clipboard;
    const Clock& m_clock;
    QTimer* m_timer = nullptr;
    qint64 m_lastChangeCount = 0;
    std::optional<qint64> m_ownChangeCount;
    std::optional<QDateTime> m_trustedUntil;
    OnNewImage m_onNewImage;
    // Digests of the image data of the system's own latest write: clipboard managers take over a
    // selection when its owner changes and offer the same bytes again under a new owner.
    QList<QByteArray> m_ownImageDigests;
    // Raised by every write asked for: an image write whose items come back later than another
    // write was asked for is stale.
    quint64 m_writeGeneration = 0;
};
