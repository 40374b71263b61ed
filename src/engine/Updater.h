#pragma once

// Decides when to look for a newer release in the background (at most once a day, only while the
// user allows automatic checks), runs the checks the user asks for, and tells the panel through
// updateAvailable that an update is waiting. A found update waits there until the user has attended
// to it, also when a window was asked to show it at once: no window may have been there to take it
// up. The check only reads a small feed over HTTPS; it never downloads or runs anything. It is the
// application's only network traffic.

#include "core/Clock.h"
#include "platform/UpdateFeed.h"
#include "stores/SettingsFile.h"

#include <QDateTime>
#include <QObject>
#include <QSettings>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Updater final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(bool checksAutomatically READ checksAutomatically WRITE setChecksAutomatically NOTIFY
                   checksAutomaticallyChanged)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY isCheckingChanged)

public:
    // noFeed: this build has no release feed set, so nothing was asked; failed: the feed could not
    // be read.
    enum class CheckResult { upToDate, updateFound, failed, noFeed };
    Q_ENUM(CheckResult)

    static const QString checksAutomaticallyKey;
    // When the last check started, as seconds since 2001.
    static const QString lastCheckDateKey;
    // The feed's https address; no address, no checks.
    static const QString feedURLKey;
    static constexpr qint64 dueIntervalSeconds = 86400;

    explicit Updater(const QString& settingsPath = SettingsFile::standardPath(),
                     std::shared_ptr<UpdateFeed> feed = UpdateFeed::standard(),
                     const Clock& clock = Clock::system(), QObject* parent = nullptr);
    ~Updater() override;

    bool updateAvailable() const { return m_updateAvailable; }
    bool checksAutomatically() const { return m_checksAutomatically; }
    // Writes the key on every assignment; notifies only when the value changed.
    void setChecksAutomatically(bool value);

    // Starts a background check when automatic checks are on and the last one is 24 hours old or
    // there was none.
    void checkIfDue();
    // A check the user asked for; runs whatever the schedule says. Ends with userCheckFinished.
    void checkForUpdates();
    // Whether a release feed is set, so that a check has something to ask.
    bool hasFeed() const;
    // A check is waiting for the feed.
    bool isChecking() const { return m_checking; }
    std::optional<QDateTime> lastCheckDate() const;

    // The newest release a check found, newer than this version.
    std::optional<FeedRelease> availableUpdate() const { return m_availableUpdate; }
    // The user has looked at the waiting update (opened its page or dismissed it); a window that
    // shows the update calls this once the user is done with it.
    void userDidAttend();

    // The version checks compare against; the build's own unless a test sets another.
    QVersionNumber currentVersion() const { return m_currentVersion; }
    void setCurrentVersion(const QVersionNumber& version) { m_currentVersion = version; }
    // Whether the application is in front, where an update found in the background is shown at
    // once instead of waiting in the panel. Replaceable for tests.
    void setIsInImmediateFocus(std::function<bool()> isInImmediateFocus);

Q_SIGNALS:
    void updateAvailableChanged(bool updateAvailable);
    void checksAutomaticallyChanged(bool checksAutomatically);
    void isCheckingChanged(bool isChecking);
    // The update should be shown to the user now (a check the user asked for, or the application is
    // in front). updateAvailable is true by then.
    void showUpdate(const FeedRelease& release);
    // `reason` says why a failed check failed, in words for the user.
    void userCheckFinished(Updater::CheckResult result, const QString& reason);

private:
    void startCheck(bool userInitiated);
    void finishCheck(const FeedAnswer& answer);
    QUrl feedURL() const;
    void setUpdateAvailable(bool value);
    void setChecking(bool value);

    std::unique_ptr<QSettings> m_settings;
    std::shared_ptr<UpdateFeed> m_feed;
    const Clock& m_clock;
    std::function<bool()> m_isInImmediateFocus;
    QVersionNumber m_currentVersion;
    std::optional<FeedRelease> m_availableUpdate;
    bool m_updateAvailable = false;
    bool m_checksAutomatically = true;
    bool m_checking = false;
    // The user asked for a check that has not answered yet.
    bool m_userIsWaiting = false;
};
