#pragma once

// One decoded picture as the zoom canvas draws it: the image at full resolution, copies of it
// halved again and again for drawing it small, and its size in device-independent pixels. Drawing
// a large screenshot far below its size straight from the full image would filter millions of
// pixels on every frame; the nearest halved copy keeps each frame cheap and still smooth.
//
// Made off the GUI thread (make() touches nothing shared) and then only read. The canvas tells a
// new picture from the one it shows by the object, so every decode makes a new one.

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>

class ZoomImage
{
public:
    // Halved copies are made down to this longer side; a canvas rarely draws an image smaller.
    static constexpr int smallestLevelSide = 256;

    // `size`: the document size in device-independent pixels (the pixel size divided by the
    // screen's scale); an empty size uses the pixel size. `key` names the picture for what is laid
    // over it (the recognised text). A null image gives a null pointer.
    static std::shared_ptr<const ZoomImage> make(QImage image, QSizeF size, QString key);

    const QImage& full() const { return m_levels.first(); }
    QSizeF size() const { return m_size; }
    const QString& key() const { return m_key; }
    qsizetype levelCount() const { return m_levels.size(); }

    // The smallest copy that still has at least `scale` of the full image's resolution (scale: the
    // device pixels drawn per full-image pixel), so that drawing it only ever shrinks by at most
    // half; `levelScale` receives that copy's resolution relative to the full image.
    const QImage& level(double scale, double* levelScale) const;

private:
    ZoomImage() = default;

    QList<QImage> m_levels;
    QSizeF m_size;
    QString m_key;
};
