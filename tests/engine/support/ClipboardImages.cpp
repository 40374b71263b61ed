/*
 * Paints QImages in memory and encodes them as PNG through a QBuffer, and waits for an
 * asynchronous write by pumping the event loop on the calling thread.
 */
#include "ClipboardImages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QRandomGenerator>

QByteArray pngOf(QColor color)
{
    QImage image(QSize(40, 30), QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray largeNoisyPng()
{
    QImage image(QSize(1600, 1000), QImage::Format_RGB32);
    // The fixed seed yields the same pixels on every run. Each pixel has 24 random bits, so 1600 x
    // 1000 pixels carry about 4.8 MB that PNG cannot shrink.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 0);
    return bytes;
}

bool written(QFuture<bool> write)
{
    QDeadlineTimer deadline(10000);
    while (!write.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // isFinished() comes first: after a timeout, result() would block on a write still pending.
    return write.isFinished() && !write.isCanceled() && write.result();
}
