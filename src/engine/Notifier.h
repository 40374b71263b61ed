#pragma once

// Tells the user that a screenshot or a copied image has just been cleaned, with the actions
// "Undo" (restore the original) and "Review" (open the Journal on the entry), and hands the
// user's choice to the engine. Notification ids are kept with their entry, and an action counts
// only for an id this notifier posted to the server that is running now.
//
// Freedesktop notification servers show every application's notifications without asking the
// user, so there is no permission to request or to be refused: the authorization status reads as
// not applicable, which the windows' checks take as allowed. What can be missing is the server
// itself; canShowNotifications says whether there is one.

#include "platform/NotificationServer.h"
#include "stores/CaptureSource.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

struct JournalEntry;

class Notifier final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canShowNotifications READ canShowNotifications NOTIFY canShowNotificationsChanged)
    Q_PROPERTY(AuthorizationStatus authorizationStatus READ authorizationStatus CONSTANT)

public:
    enum class AuthorizationStatus { notDetermined, denied, authorized, notApplicable };
    Q_ENUM(AuthorizationStatus)

    struct Action
    {
        enum class Kind { restore, review };
        Kind kind = Kind::review;
        QUuid entryID;

        static Action restore(const QUuid& id) { return {Kind::restore, id}; }
        static Action review(const QUuid& id) { return {Kind::review, id}; }
        bool operator==(const Action& other) const = default;
    };
    using OnAction = std::function<void(const Action& action)>;

    // What became of the screenshot file of a catch; the notification says it as it is.
    enum class FileOutcome {
        // The file now holds the clean image.
        replaced,
        // The file was kept and a clean copy written beside it, as the user chose.
        savedBeside,
        // The file was to be replaced, but its format cannot be written here; it was kept and a
        // clean copy written beside it.
        savedBesideInstead,
        // Neither the file nor a copy could be written; the clean image is only in the Journal.
        notWritten,
    };

    // Why a screenshot or a copied image could not be protected; the notification names it.
    enum class Unprotected {
        // The Journal folder could not take its original (full, not writable): the image was left
        // as it is.
        journalUnavailable,
        // The file or the copied data could not be read or decoded as an image, or is beyond the
        // decoding limits.
        unreadable,
        // Text recognition failed for the whole image.
        recognitionFailed,
        // Part of the image could not be recognised; what was found elsewhere is covered.
        partlyRecognised,
    };

    static const QString restoreActionIdentifier;
    static const QString reviewActionIdentifier;
    // The key a server reports when the notification itself is clicked.
    static const QString defaultActionIdentifier;

    explicit Notifier(std::shared_ptr<NotificationServer> center = NotificationServer::session(),
                      QObject* parent = nullptr);

    // Starts listening for the user's choices. Called once, before anything is posted.
    void configure();
    void setOnAction(OnAction onAction) { m_onAction = std::move(onAction); }
    const OnAction& onAction() const { return m_onAction; }

    // Posts the catch notification for the entry; returns at once. `copiedToClipboard` says
    // whether this catch put the clean image on the clipboard, `file` what became of the screenshot
    // file (not read for a clipboard catch).
    void notifyCatch(const JournalEntry& entry, bool copiedToClipboard,
                     FileOutcome file = FileOutcome::replaced);
    // Tells the user that `count` entries of the Journal's index could not be read and were kept
    // aside beside it; a notice without actions, posted whatever the catch notifications are set
    // to, since it is about the user's originals.
    void notifyEntriesKeptAside(qsizetype count);
    // Posts that the originals of `count` Journal entries are damaged; the entries are kept.
    void notifyOriginalsDamaged(qsizetype count);

    // Posts that the image named `name` (a file name, or "Clipboard image") could not be protected
    // and why; `detail` is the system's or the decoder's own words, where there are any. It has no
    // actions: there is nothing in the Journal to undo or review.
    void notifyUnprotected(const QString& name, Unprotected reason, const QString& detail = {});

    // A notification server runs on the session bus or can be started by it.
    bool canShowNotifications() const;
    // Always notApplicable here (see above).
    AuthorizationStatus authorizationStatus() const { return AuthorizationStatus::notApplicable; }
    // True when the status is authorized or not applicable; ready at once.
    QFuture<bool> isAuthorized();
    // True only when the status is denied; ready at once.
    QFuture<bool> isDenied();

    NotificationServer& center() { return *m_center; }

    // "1 secret blacked out" or "%1 secrets blacked out": secrets, so a key block counts once.
    static QString catchTitle(qsizetype secretCount);
    // For a clipboard catch, copiedToClipboard is false only when the user copied something else
    // meanwhile and kept it; the body then names the findings without a sentence about the copy.
    static QString catchBody(const QString& summary, CaptureSource source, bool copiedToClipboard,
                             FileOutcome file = FileOutcome::replaced);

    static QString unprotectedTitle(const QString& name);
    static QString unprotectedBody(Unprotected reason, const QString& detail);

Q_SIGNALS:
    void canShowNotificationsChanged(bool canShowNotifications);

private:
    // Without an entry the notification carries no actions.
    void deliver(const std::optional<QUuid>& entryID, const QString& title, const QString& body);
    void handleAction(quint32 id, const QString& actionKey);

    std::shared_ptr<NotificationServer> m_center;
    OnAction m_onAction;
    // Entry of each notification posted to the running server.
    QHash<quint32, QUuid> m_entries;
    bool m_configured = false;
};
