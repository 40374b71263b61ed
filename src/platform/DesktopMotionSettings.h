#pragma once

// Reads the desktop's animation setting the two ways Linux desktops publish it:
// - the XDG desktop portal's settings (org.freedesktop.portal.Settings), key "enable-animations"
//   in the namespace "org.gnome.desktop.interface", which GNOME's portal and the GTK portal that
//   most other desktops run publish, followed while running through its SettingChanged signal;
// - KDE's animation speed: kdeglobals, group [KDE], AnimationDurationFactor, 0 when the user set
//   animations to instant.
// Either asking for reduced motion is enough.

#include "platform/MotionSettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>

class DesktopMotionSettings final : public MotionSettings
{
    Q_OBJECT

public:
    static const QString portalService;
    static const QString portalPath;
    static const QString portalInterface;
    static const QString animationNamespace;
    static const QString animationKey;

    // `kdeGlobals`: the kdeglobals files, most important first (the user's, then the system's).
    DesktopMotionSettings(QDBusConnection connection, QStringList kdeGlobals, QObject* parent = nullptr);
    // The session bus and the kdeglobals files of the XDG configuration folders.
    explicit DesktopMotionSettings(QObject* parent = nullptr);

    std::optional<bool> reducesMotion() const override;

    // Reads KDE's file again (it has no signal of its own that we follow).
    void rereadKdeGlobals();

    // KDE's answer from one kdeglobals text: true for an animation speed of 0 (instant), false for
    // any other speed, nothing when the file does not set it.
    static std::optional<bool> kdeReducesMotion(const QString& kdeGlobalsText);

private Q_SLOTS:
    void portalSettingChanged(const QDBusMessage& signal);

private:
    void readPortal(const QString& method);
    void setPortalAnswer(std::optional<bool> reduces);
    void setKdeAnswer(std::optional<bool> reduces);

    QDBusConnection m_connection;
    QStringList m_kdeGlobals;
    std::optional<bool> m_portal;
    std::optional<bool> m_kde;
};
