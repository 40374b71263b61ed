#include "engine/Notifier.h"

#include "core/Continuation.h"
#include "stores/JournalEntry.h"

#include <QCoreApplication>

const QString Notifier::restoreActionIdentifier = QStringLiteral("restore");
const QString Notifier::reviewActionIdentifier = QStringLiteral("review");
const QString Notifier::defaultActionIdentifier = QStringLiteral("default");

namespace {

const QString applicationName = QStringLiteral("Kelvane");
const QString desktopEntry = QStringLiteral("com.quenby.Kelvane");
// Freedesktop urgency "normal": shown as a banner, not held on screen like a critical one.
constexpr uchar normalUrgency = 1;

} // namespace

Notifier::Notifier(std::shared_ptr<NotificationServer> center, QObject* parent)
    : QObject(parent), m_center(std::move(center))
{
    connect(m_center.get(), &NotificationServer::isAvailableChanged, this,
            &Notifier::canShowNotificationsChanged);
}

void Notifier::configure()
{
    if (m_configured)
        return;
    m_configured = true;
    connect(m_center.get(), &NotificationServer::actionInvoked, this, &Notifier::handleAction);
    // Another server numbers its notifications afresh; an old id could now be someone else's.
    connect(m_center.get(), &NotificationServer::serverChanged, this, [this] { m_entries.clear(); });
}

void Notifier::notifyCatch(const JournalEntry& entry, bool copiedToClipboard, FileOutcome file)
{
    deliver(entry.id, catchTitle(entry.secretCount()),
            catchBody(entry.summary(), entry.source, copiedToClipboard, file));
}

void Notifier::notifyEntriesKeptAside(qsizetype count)
{
    deliver(
        std::nullopt,
        count == 1
            ? QCoreApplication::translate("Notifier", "1 Journal entry could not be read")
            : QCoreApplication::translate("Notifier", "%1 Journal entries could not be read").arg(count),
        QCoreApplication::translate(
            "Notifier", "They were left out of the Journal and kept unchanged in a file beside its index."));
}

void Notifier::notifyOriginalsDamaged(qsizetype count)
{
    deliver(
        std::nullopt,
        count == 1
            ? QCoreApplication::translate("Notifier", "1 original in the Journal is damaged")
            : QCoreApplication::translate("Notifier", "%1 originals in the Journal are damaged").arg(count),
        QCoreApplication::translate("Notifier", "Their entries are kept as they are. Undo and Restore "
                                                "Original may not give those screenshots back."));
}

void Notifier::notifyUnprotected(const QString& name, Unprotected reason, const QString& detail)
{
    deliver(std::nullopt, unprotectedTitle(name), unprotectedBody(reason, detail));
}

bool Notifier::canShowNotifications() const
{
    return m_center->isAvailable();
}

QFuture<bool> Notifier::isAuthorized()
{
    const AuthorizationStatus status = authorizationStatus();
    return QtFuture::makeReadyFuture(status == AuthorizationStatus::authorized ||
                                     status == AuthorizationStatus::notApplicable);
}

QFuture<bool> Notifier::isDenied()
{
    return QtFuture::makeReadyFuture(authorizationStatus() == AuthorizationStatus::denied);
}

QString Notifier::catchTitle(qsizetype secretCount)
{
    if (secretCount == 1)
        return QCoreApplication::translate("Notifier", "1 secret blacked out");
    return QCoreApplication::translate("Notifier", "%1 secrets blacked out").arg(secretCount);
}

QString Notifier::catchBody(const QString& summary, CaptureSource source, bool copiedToClipboard,
                            FileOutcome file)
{
    if (source == CaptureSource::clipboard) {
        // The engine leaves the clipboard alone when the user copied something else while the image
        // was being cleaned; the notification must not claim otherwise.
        if (!copiedToClipboard)
            return QCoreApplication::translate("Notifier", "%1.").arg(summary);
        return QCoreApplication::translate("Notifier", "%1. Your clipboard now holds the clean copy.")
            .arg(summary);
    }
    // A screenshot that still shows its secrets must not read as cleaned: what could not be written
    // is said before anything about the clipboard.
    switch (file) {
    case FileOutcome::notWritten:
        if (copiedToClipboard)
            return QCoreApplication::translate(
                       "Notifier",
                       "%1. The clean file could not be written; the clean copy is on your clipboard.")
                .arg(summary);
        return QCoreApplication::translate(
                   "Notifier", "%1. The clean file could not be written; the clean image is in the Journal.")
            .arg(summary);
    case FileOutcome::savedBesideInstead:
        return QCoreApplication::translate(
                   "Notifier",
                   "%1. This image format cannot be written here, so a clean copy was saved beside it.")
            .arg(summary);
    case FileOutcome::replaced:
    case FileOutcome::savedBeside:
        break;
    }
    if (copiedToClipboard)
        return QCoreApplication::translate("Notifier", "%1. Clean copy is on your clipboard, ready to paste.")
            .arg(summary);
    if (file == FileOutcome::savedBeside)
        return QCoreApplication::translate("Notifier", "%1. A clean copy was saved beside it.").arg(summary);
    return QCoreApplication::translate("Notifier", "%1. The screenshot file is now clean.").arg(summary);
}

QString Notifier::unprotectedTitle(const QString& name)
{
    return QCoreApplication::translate("Notifier", "%1 is not protected").arg(name);
}

QString Notifier::unprotectedBody(Unprotected reason, const QString& detail)
{
    // The system's words in brackets where there are some: "No space left on device" tells the
    // user what to do about it.
    const QString because = detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail);
    switch (reason) {
    case Unprotected::journalUnavailable:
        return QCoreApplication::translate(
                   "Notifier",
                   "The Journal could not keep its original%1, so it was left as it is and may still "
                   "show secrets.")
            .arg(because);
    case Unprotected::unreadable:
        return QCoreApplication::translate("Notifier",
                                           "It could not be read as an image%1, so it was not checked "
                                           "for secrets.")
            .arg(because);
    case Unprotected::recognitionFailed:
        return QCoreApplication::translate("Notifier",
                                           "Its text could not be recognised%1, so it was not checked "
                                           "for secrets.")
            .arg(because);
    case Unprotected::partlyRecognised:
        return QCoreApplication::translate(
                   "Notifier", "Part of it could not be recognised%1, so secrets there may still show.")
            .arg(because);
    }
    return {};
}

void Notifier::deliver(const std::optional<QUuid>& entryID, const QString& title, const QString& body)
{
    // Capabilities first: a server with "body-markup" reads the body as markup, and finding titles
    // come from the user's own rules.
    Continuation::then(this, m_center->capabilities(),
                       [this, entryID, title, body](const std::optional<QStringList>& capabilities) {
                           if (!capabilities)
                               return;
                           NotificationServer::Notification notification;
                           notification.appName = applicationName;
                           notification.appIcon = desktopEntry;
                           notification.summary = title;
                           notification.body = capabilities->contains(QStringLiteral("body-markup"))
                                                   ? body.toHtmlEscaped()
                                                   : body;
                           if (entryID) {
                               notification.actions = {defaultActionIdentifier,
                                                       QCoreApplication::translate("Notifier", "Review"),
                                                       restoreActionIdentifier,
                                                       QCoreApplication::translate("Notifier", "Undo"),
                                                       reviewActionIdentifier,
                                                       QCoreApplication::translate("Notifier", "Review")};
                           }
                           notification.hints = {
                               {QStringLiteral("desktop-entry"), desktopEntry},
                               {QStringLiteral("urgency"), QVariant::fromValue(normalUrgency)},
                               {QStringLiteral("suppress-sound"), true},
                           };
                           Continuation::then(this, m_center->notify(notification),
                                              [this, entryID](const std::optional<quint32>& id) {
                                                  if (id && entryID)
                                                      m_entries.insert(*id, *entryID);
                                              });
                       });
}

void Notifier::handleAction(quint32 id, const QString& actionKey)
{
    const auto found = m_entries.constFind(id);
    if (found == m_entries.cend())
        return;
    if (!m_onAction)
        return;
    const QUuid entryID = *found;
    m_onAction(actionKey == restoreActionIdentifier ? Action::restore(entryID) : Action::review(entryID));
}
