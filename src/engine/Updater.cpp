#include "engine/Updater.h"

#include "core/Json.h"

#include <QGuiApplication>

const QString Updater::checksAutomaticallyKey = QStringLiteral("updates.checksAutomatically");
const QString Updater::lastCheckDateKey = QStringLiteral("updates.lastCheckDate");
const QString Updater::feedURLKey = QStringLiteral("updates.feedURL");

Updater::Updater(const QString& settingsPath, std::shared_ptr<UpdateFeed> feed, const Clock& clock,
                 QObject* parent)
    : QObject(parent), m_settings(SettingsFile::open(settingsPath)), m_feed(std::move(feed)), m_clock(clock),
      m_isInImmediateFocus([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }),
      m_currentVersion(QVersionNumber::fromString(QStringLiteral(KELVANE_VERSION)))
{
    // The default is not written: an absent key reads as on.
    m_checksAutomatically = SettingsFile::boolValue(*m_settings, checksAutomaticallyKey).value_or(true);
}

Updater::~Updater() = default;

void Updater::setChecksAutomatically(bool value)
{
    m_settings->setValue(checksAutomaticallyKey, value);
    if (value == m_checksAutomatically)
        return;
    m_checksAutomatically = value;
    Q_EMIT checksAutomaticallyChanged(value);
}

void Updater::checkIfDue()
{
    if (!m_checksAutomatically)
        return;
    if (const std::optional<QDateTime> last = lastCheckDate()) {
        if (last->secsTo(m_clock.now()) < dueIntervalSeconds)
            return;
    }
    startCheck(false);
}

void Updater::checkForUpdates()
{
    startCheck(true);
}

std::optional<QDateTime> Updater::lastCheckDate() const
{
    const QVariant value = m_settings->value(lastCheckDateKey);
    bool ok = false;
    const double seconds = value.toDouble(&ok);
    if (!value.isValid() || !ok)
        return std::nullopt;
    return Json::dateFromValue(seconds);
}

void Updater::userDidAttend()
{
    setUpdateAvailable(false);
}

void Updater::setIsInImmediateFocus(std::function<bool()> isInImmediateFocus)
{
    m_isInImmediateFocus = std::move(isInImmediateFocus);
}

void Updater::startCheck(bool userInitiated)
{
    if (userInitiated)
        m_userIsWaiting = true;
    // One check at a time; the running one also answers the user.
    if (m_checking)
        return;
    const QUrl feedURL(m_settings->value(feedURLKey).toString());
    // The attempt counts, whatever its outcome, so that an unreachable feed is not asked again
    // each time a window opens.
    m_settings->setValue(lastCheckDateKey, Json::dateValue(m_clock.now()));
    if (!feedURL.isValid() || feedURL.isEmpty()) {
        finishCheck(std::nullopt);
        return;
    }
    m_checking = true;
    m_feed->latestRelease(feedURL).then(this, [this](const std::optional<FeedRelease>& release) {
        m_checking = false;
        finishCheck(release);
    });
}

void Updater::finishCheck(const std::optional<FeedRelease>& release)
{
    const bool userInitiated = m_userIsWaiting;
    m_userIsWaiting = false;
    const bool newer = release && release->version > m_currentVersion;
    if (newer)
        m_availableUpdate = release;
    if (userInitiated) {
        if (newer)
            Q_EMIT showUpdate(*release);
        Q_EMIT userCheckFinished(!release ? CheckResult::failed
                                 : newer  ? CheckResult::updateFound
                                          : CheckResult::upToDate);
        return;
    }
    if (!newer)
        return;
    // Only an application in front shows a scheduled update at once; otherwise it waits in the
    // panel as a gentle reminder.
    if (m_isInImmediateFocus && m_isInImmediateFocus())
        Q_EMIT showUpdate(*release);
    else
        setUpdateAvailable(true);
}

void Updater::setUpdateAvailable(bool value)
{
    if (value == m_updateAvailable)
        return;
    m_updateAvailable = value;
    Q_EMIT updateAvailableChanged(value);
}
