#pragma once

// Selectable recognised text for the Preview window's image. LiveText owns the overlay that the zoom
// canvas lays over its image, recognises the text of each image the canvas shows off the GUI thread
// with the engine's recognizer, keeps the analyses of the last few images, and builds the overlay's
// context menu: "Always Black Out Things Like This" and "Never Black Out This" for a selection that
// is not blank, then "Copy". What the two rule items do is the window's business: it sets the
// callbacks below. GUI thread only.
//
// The canvas:
//   - puts overlay() over its image (setParent, setGeometry, show: the widget becomes its child)
//     and keeps the overlay's image transform up to date as it zooms and pans;
//   - calls load() with each image it shows, and load({}) when it shows none.

#include "ui/preview/LiveTextAnalysis.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class LiveTextOverlay;
class QMenu;
class QWidget;
class ShieldEngine;

class LiveText : public QObject
{
    Q_OBJECT

public:
    // Analyses of at most this many images are kept, the most recently shown ones.
    static constexpr int cachedImageLimit = 8;

    explicit LiveText(ShieldEngine& engine, QObject* parent = nullptr);
    ~LiveText() override;

    // The layer to put over the image. It is made without a parent; whoever adopts it owns it, and
    // LiveText deletes it only when nobody has.
    LiveTextOverlay* overlay() const { return m_overlay; }

    // Offers the text of `image` (pixels as drawn: the overlay's transform maps these pixels). The
    // key is the image's cacheKey(), which Qt never hands to another image: an image shown before
    // shows its cached text at once; otherwise the overlay offers nothing until recognition has
    // finished, and a later load() drops this one's result. A null image clears the overlay.
    void load(const QImage& image);
    // Whether a recognition is running for the last load().
    bool isAnalysing() const { return m_running.has_value(); }
    // Whether the analysis of an image with that key is cached.
    bool isCached(qint64 imageKey) const;

    // Run each time the context menu is prepared.
    std::function<void()> onContextMenu;
    // Run by the two rule items with the selection, trimmed of white space.
    std::function<void(const QString&)> onAlwaysBlackOut;
    std::function<void(const QString&)> onNeverBlackOut;

    // The overlay's context menu as it would open now, owned by `parent`. Each item keeps the
    // callback and the trimmed selection of this moment.
    QMenu* contextMenu(QWidget* parent);

private:
    void show(std::shared_ptr<const LiveTextAnalysis> analysis);
    void remember(qint64 key, std::shared_ptr<const LiveTextAnalysis> analysis);
    void openMenu(QPoint position);

    ShieldEngine& m_engine;
    QPointer<LiveTextOverlay> m_overlay;
    // Most recently used first.
    QList<std::pair<qint64, std::shared_ptr<const LiveTextAnalysis>>> m_analyses;
    // The load whose result is still wanted: its number and its image's key.
    quint64 m_loads = 0;
    std::optional<std::pair<quint64, qint64>> m_running;
};
