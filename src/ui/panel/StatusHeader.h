#pragma once

// The top of the tray panel: the protection state as a coloured symbol, its title, a subtitle that
// says why (or that an image is being checked), and the "Protection" switch that pauses and resumes
// protection. It reads the engine and its preferences and writes only the pause switch.

#include "engine/ProtectionLevel.h"

#include <QColor>
#include <QString>
#include <QWidget>

class ProtectionSwitch;
class QLabel;
class QVariantAnimation;
class ShieldEngine;
class SpringAnimation;

class StatusHeader : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spacing = 12;
    static constexpr int iconWidth = 36;
    static constexpr int iconPointSize = 30;
    static constexpr int minimumGap = 8;
    static constexpr int subtitleLines = 2;

    explicit StatusHeader(ShieldEngine& engine, QWidget* parent = nullptr);

    // "Checking a new image..." while a scan runs, else by the level, the open paths counted.
    static QString subtitle(ProtectionLevel level, int activeScans, int openCapturePathCount);
    static QString symbolName(ProtectionLevel level);
    // The symbol's colour for the level in this palette.
    static QColor symbolColor(ProtectionLevel level, const QPalette& palette);

    QString shownSymbol() const { return m_symbol; }
    bool isPulsing() const;
    QLabel* titleLabel() const { return m_title; }
    QLabel* subtitleLabel() const { return m_subtitle; }
    ProtectionSwitch* protectionSwitch() const { return m_switch; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void fitSubtitle();
    void drawSymbol(QPainter& painter, const QString& name, ProtectionLevel level, qreal opacity,
                    qreal scale);

    ShieldEngine& m_engine;
    QLabel* m_title;
    QLabel* m_subtitle;
    ProtectionSwitch* m_switch;
    QString m_symbol;
    ProtectionLevel m_level = ProtectionLevel::full;
    // The symbol being replaced, fading out while the new one comes in.
    QString m_previousSymbol;
    ProtectionLevel m_previousLevel = ProtectionLevel::full;
    SpringAnimation* m_replace;
    double m_replaceProgress = 1.0;
    QVariantAnimation* m_pulse;
    double m_pulseOpacity = 1.0;
};
