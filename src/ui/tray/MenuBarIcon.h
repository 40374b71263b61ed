#pragma once

// What the tray icon shows: the shield symbol for the engine's state, a short bounce for every
// catch, and the texts assistive technologies and the tooltip give ("Kelvane" and the state).
// It only reads the engine; TrayIcon puts its pictures and texts where the desktop shows them.
//
// The pictures are drawn in the panel colours below, a light symbol with a dark rim, since the
// panel may be light or dark and a tray item is not told which.

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class QTimer;
class ShieldEngine;

class MenuBarIcon final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString symbolName READ symbolName NOTIFY appearanceChanged)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY appearanceChanged)

public:
    // The panel colours: the symbol, and the rim that keeps it readable on a light panel.
    static const QColor symbolColor;
    static const QColor rimColor;
    // The square sizes, in pixels, of the pictures handed to the tray.
    static const QList<int> sizes;
    // The bounce: this many frames, each shown this long (about 0.4 s in all).
    static constexpr int bounceFrameCount = 7;
    static constexpr int bounceFrameMs = 60;

    explicit MenuBarIcon(ShieldEngine& engine, QObject* parent = nullptr);
    ~MenuBarIcon() override;

    // "shield.slash" while paused, "shield.lefthalf.filled" while an image is being checked,
    // "shield" otherwise.
    QString symbolName() const;
    // "Kelvane", localized.
    static QString accessibilityLabel();
    // "Checking an image" while a scan runs (even when paused), else the protection level's title.
    QString accessibilityValue() const;

    bool isBouncing() const;
    // How far the symbol is lifted in the current frame: 0 at rest, 1 at the top of the bounce.
    qreal bounceLift() const;

    // The current frame, `side` pixels square.
    QImage image(int side) const;
    // The current frame at every size in `sizes`.
    QList<QImage> images() const;

Q_SIGNALS:
    // The symbol or the accessibility value changed.
    void appearanceChanged();
    // The picture changed: a new symbol or the next frame of a bounce.
    void frameChanged();
    // A catch started a bounce.
    void bounceStarted();

private:
    void refresh();
    void onCatchCountChanged();
    void nextFrame();

    ShieldEngine& m_engine;
    QString m_symbolName;
    QString m_accessibilityValue;
    int m_catchCount = 0;
    // The frame of the running bounce; -1 at rest.
    int m_frame = -1;
    QTimer* m_frameTimer = nullptr;
};
