#pragma once

#include "platform/LoginItem.h"

#include <QStringList>

#include <optional>

// An XDG autostart entry "com.quenby.Kelvane.desktop" in $XDG_CONFIG_HOME/autostart. The entry
// counts as enabled when it can be read, is not hidden or switched off, and its Exec= program
// exists. When a system-wide entry of the same name exists (in $XDG_CONFIG_DIRS/autostart),
// unregistering writes a hidden user entry, which is how the autostart rules switch it off.
class XdgAutostartLoginItem final : public LoginItem
{
public:
    // The running executable, HOME, XDG_CONFIG_HOME and XDG_CONFIG_DIRS of the process.
    XdgAutostartLoginItem();
    // For tests: explicit folders and command (program first, then its arguments).
    XdgAutostartLoginItem(QString configHome, QStringList configDirs, QStringList command);

    bool isEnabled() const override;
    bool registerItem(QString* error = nullptr) override;
    bool unregisterItem(QString* error = nullptr) override;

    // The user's entry file.
    QString entryPath() const;

    // The Exec= value for a command, quoted and escaped by the Desktop Entry rules (the string
    // escapes of the file included), and its inverse. parseExec returns nothing when the value is
    // malformed (an unterminated quote, a lone '%', a field code).
    static QString execValue(const QStringList& command);
    static std::optional<QStringList> parseExec(const QString& value);

    // The command an autostart entry file starts at login (program first); nothing when the entry
    // cannot be read, is hidden or switched off, or its program is missing.
    static std::optional<QStringList> loginCommand(const QString& entryPath);

private:
    QString m_configHome;
    QStringList m_configDirs;
    QStringList m_command;
};
