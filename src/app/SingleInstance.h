#pragma once

// Keeps Kelvane to one running copy per user. The first copy owns the session-bus name
// "com.quenby.Kelvane" and answers org.freedesktop.Application.Activate on it; a later copy asks
// that owner to show itself and then steps aside. The first copy also holds an exclusive lock on a
// file in the user's runtime folder, which decides alone where there is no session bus and keeps a
// copy in another session of the same user (another bus) from sharing the Journal.

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Claim {
        primary,   // this process is the one copy; carry on starting
        secondary, // another copy runs (and, over the bus, was asked to show itself)
    };

    static constexpr const char* serviceName = "com.quenby.Kelvane";
    static constexpr const char* objectPath = "/com/quenby/Kelvane";

    // `bus` is the session bus to claim the name on (it may be unconnected); the lock file is
    // "kelvane.lock" in `lockDirectory`. An empty `lockDirectory` means the user's runtime folder (or
    // a private per-user fallback).
    explicit SingleInstance(QDBusConnection bus, QString lockDirectory = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Decides once whether this process may run. Claiming again after a primary claim answers
    // primary (the only running copy is this process).
    Claim claim();

    // Whether this copy owns the bus name (false without a bus, as a secondary, or before claim()).
    bool usesBus() const { return m_ownsName; }

    // The folder used for the lock when there is no session bus.
    static QString defaultLockDirectory();

Q_SIGNALS:
    // Another copy was started and asked this one to show itself.
    void activationRequested();

private:
    std::optional<Claim> claimOnBus();
    Claim claimLockFile();
    bool askOwnerToShow(bool* ownerGone);

    QDBusConnection m_bus;
    QString m_lockDirectory;
    bool m_exported = false;
    bool m_ownsName = false;
    int m_lockFd = -1;
    std::optional<Claim> m_claim;
};
