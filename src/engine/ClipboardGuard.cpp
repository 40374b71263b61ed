#include "engine/ClipboardGuard.h"

#include "core/Continuation.h"
#include "engine/EngineLog.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QImageWriter>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

const QString ClipboardGuard::pngType = QStringLiteral("image/png");
const QString ClipboardGuard::tiffType = QStringLiteral("image/tiff");
const QString ClipboardGuard::fileListType = QStringLiteral("text/uri-list");
const QString ClipboardGuard::concealedType = QStringLiteral("org.nspasteboard.ConcealedType");
const QString ClipboardGuard::passwordManagerHintType = QStringLiteral("x-kde-passwordManagerHint");

namespace {

const QByteArray secretHint = QByteArrayLiteral("secret");

QByteArray digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

QByteArray ClipboardGuard::tiffData(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "tiff");
    // LZW: an uncompressed screenshot would be several megabytes on the clipboard.
    writer.setCompression(1);
    if (!writer.write(image))
        return {};
    return bytes;
}

ClipboardGuard::ClipboardGuard(OnNewImage onNewImage, std::shared_ptr<Clipboard> clipboard,
                               const Clock& clock, QObject* parent)
    : QObject(parent), m_clipboard(std::move(clipboard)), m_clock(clock), m_onNewImage(std::move(onNewImage))
{
    m_lastChangeCount = m_clipboard->changeCount();
    // Queued, so that the look comes after whatever made the change has returned: news of our own
    // write then finds the change count already marked as ours and reads nothing, and a write is
    // never entered again from inside itself.
    connect(m_clipboard.get(), &Clipboard::changeCountChanged, this, &ClipboardGuard::onChangeCountChanged,
            Qt::QueuedConnection);
}

ClipboardGuard::~ClipboardGuard() = default;

void ClipboardGuard::start()
{
    if (m_timer)
        return;
    m_lastChangeCount = m_clipboard->changeCount();
    // The timer is our child: once the guard is gone it cannot fire.
    m_timer = new QTimer(this);
    m_timer->setInterval(pollIntervalMs);
    // A coarse timer may drift a little so that wake-ups can be grouped; exact timing does not matter.
    m_timer->setTimerType(Qt::CoarseTimer);
    connect(m_timer, &QTimer::timeout, this, &ClipboardGuard::poll);
    m_timer->start();
}

void ClipboardGuard::stop()
{
    delete m_timer;
    m_timer = nullptr;
}

bool ClipboardGuard::isPolling() const
{
    return m_timer != nullptr;
}

void ClipboardGuard::onChangeCountChanged()
{
    // News that comes while stopped, or that was on its way when the guard stopped, is not looked at.
    if (isPolling())
        poll();
}

void ClipboardGuard::poll()
{
    const qint64 count = m_clipboard->changeCount();
    if (count == m_lastChangeCount)
        return;
    // From here on every way out leaves this change behind: it is looked at once only.
    m_lastChangeCount = count;
    if (m_ownChangeCount && *m_ownChangeCount == count)
        return;
    if (m_trustedUntil && m_clock.now() < *m_trustedUntil)
        return;

    const QStringList types = m_clipboard->types();
    if (types.contains(fileListType) || types.contains(concealedType))
        return;
    if (types.contains(passwordManagerHintType) &&
        m_clipboard->data(passwordManagerHintType).trimmed() == secretHint)
        return;

    QByteArray bytes;
    if (types.contains(pngType))
        bytes = m_clipboard->data(pngType);
    if (bytes.isEmpty() && types.contains(tiffType))
        bytes = m_clipboard->data(tiffType);
    if (bytes.isEmpty() || isOwnImage(bytes))
        return;
    if (m_onNewImage)
        m_onNewImage(bytes);
}

QFuture<bool> ClipboardGuard::writeImage(const QByteArray& png, ImageKind kind)
{
    return writeImage(png, QImage(), kind);
}

QFuture<bool> ClipboardGuard::writeImage(const QByteArray& png, const QImage& image, ImageKind kind)
{
    const quint64 generation = ++m_writeGeneration;
    const qint64 changeCountAsked = m_clipboard->changeCount();
    return Continuation::then(
        this, QtConcurrent::run(&preparationPool(), &ClipboardGuard::imageItems, png, image, kind),
        [this, generation, changeCountAsked](const ImageItems& made) {
            if (generation != m_writeGeneration)
                return false;
            if (m_clipboard->changeCount() != changeCountAsked) {
                qCInfo(lcEngine) << "An image was not copied: the clipboard changed while it was prepared";
                return false;
            }
            m_ownImageDigests = made.digests;
            const bool taken = m_clipboard->write(made.items);
            markOwnWrite();
            return taken;
        });
}

QThreadPool& ClipboardGuard::preparationPool()
{
    // Copies do not queue behind recognition on the redaction pool: a click on Copy is answered first.
    static QThreadPool pool;
    return pool;
}

ClipboardGuard::ImageItems ClipboardGuard::imageItems(const QByteArray& png, const QImage& image,
                                                      ImageKind kind)
{
    ImageItems made;
    made.items = {{pngType, png}};
    made.digests = {digest(png)};
    const QImage picture = image.isNull() ? QImage::fromData(png) : image;
    if (!picture.isNull()) {
        const QByteArray tiff = tiffData(picture);
        if (!tiff.isEmpty()) {
            made.items.append({tiffType, tiff});
            made.digests.append(digest(tiff));
        }
    }
    if (kind == ImageKind::original)
        made.items.append({passwordManagerHintType, secretHint});
    return made;
}

bool ClipboardGuard::writeEncodedImage(const QByteArray& png, const QByteArray& tiff, ImageKind kind)
{
    // Written now: an image write still being prepared is left out.
    ++m_writeGeneration;
    Clipboard::Items items{{pngType, png}};
    m_ownImageDigests = {digest(png)};
    if (!tiff.isEmpty()) {
        items.append({tiffType, tiff});
        m_ownImageDigests.append(digest(tiff));
    }
    if (kind == ImageKind::original)
        items.append({passwordManagerHintType, secretHint});
    const bool taken = m_clipboard->write(items);
    markOwnWrite();
    return taken;
}

void ClipboardGuard::writeText(const QString& text)
{
    ++m_writeGeneration;
    m_clipboard->write({{QStringLiteral("text/plain"), text.toUtf8()}});
    m_ownImageDigests.clear();
    markOwnWrite();
}

void ClipboardGuard::trustFor(double seconds)
{
    m_trustedUntil = m_clock.now().addMSecs(qint64(seconds * 1000.0));
}

bool ClipboardGuard::canWatch() const
{
    return m_clipboard->canWatch();
}

void ClipboardGuard::markOwnWrite()
{
    m_ownChangeCount = m_clipboard->changeCount();
    m_lastChangeCount = *m_ownChangeCount;
}

bool ClipboardGuard::isOwnImage(const QByteArray& bytes) const
{
    return m_ownImageDigests.contains(digest(bytes));
}
