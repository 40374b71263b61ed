#include "engine/Updater.h"

#include "core/Continuation.h"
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

bool Updater::hasFeed() const
{
    const QUrl url = feedURL();
    return url.isValid() && !url.isEmpty();
}

QUrl Updater::feedURL() const
{
    return QUrl(m_settings->value(feedURLKey).toString());
}

std::optional<QDateTime> Updater::lastCheckDate() const
{
    const QVariant value = m_settings->value(lastCheckDateKey);
    bool ok = false;
    const double seconds = value.toDouble(&ok);
    if (!value.isValid() || !ok)
        return std::nullopt;
    // A number no check could have written (the file was edited) counts as no check.
    const QDateTime date = Json::dateFromValue(seconds);
    if (!date.isValid())
        return std::nullopt;
    return date;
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
    if (!hasFeed()) {
        // Nothing was asked, so the day's check is not used up: a feed set later is read at once.
        m_userIsWaiting = false;
        if (userInitiated)
            Q_EMIT userCheckFinished(CheckResult::noFeed, QString());
        return;
    }
    // The attempt counts, whatever its outcome, so that an unreachable feed is not asked again
    // each time a window opens.
    m_settings->setValue(lastCheckDateKey, Json::dateValue(m_clock.now()));
    setChecking(true);
    Continuation::then(this, m_feed->latestRelease(feedURL()), [this](const FeedAnswer& answer) {
        setChecking(false);
        finishCheck(answer);
    });
}

void Updater::finishCheck(const FeedAnswer& answer)
{
    const std::optional<FeedRelease>& release = answer.release;
    const bool userInitiated = m_userIsWaiting;
    m_userIsWaiting = false;
    const bool newer = release && release->version > m_currentVersion;
    if (newer) {
        m_availableUpdate = release;
        setUpdateAvailable(true);
        // The user's own check, or an application in front, shows the update at once; otherwise it
        // only waits in the panel as a gentle reminder.
        if (userInitiated || (m_isInImmediateFocus && m_isInImmediateFocus()))
            Q_EMIT showUpdate(*release);
    }
    if (userInitiated)
        Q_EMIT userCheckFinished(!release ? CheckResult::failed
                                 : newer  ? CheckResult::updateFound
                                          : CheckResult::upToDate,
                                 release ? QString() : answer.error);
}

void Updater::setChecking(bool value)
{
    if (value == m_checking)
        return;
    m_checking = value;
    Q_EMIT isCheckingChanged(value);
}

void Updater::setUpdateAvailable(bool value)
{
    if (value == m_updateAvailable)
        return;
    m_updateAvailable = value;
    Q_EMIT updateAvailableChanged(value);
}
