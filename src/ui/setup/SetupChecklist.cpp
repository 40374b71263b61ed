#include "ui/setup/SetupChecklist.h"

#include "core/Continuation.h"
#include "engine/Notifier.h"
#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/UiLog.h"
#include "ui/settings/FolderRow.h"
#include "ui/setup/ChecklistItem.h"
#include "ui/shared/AbbreviatedPath.h"

#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <dirent.h>
#include <unistd.h>

#include <cerrno>

namespace {

QPushButton* makeButton(const QString& title, const QString& help)
{
    auto* button = new QPushButton(title);
    button->setToolTip(help);
    return button;
}

} // namespace

SetupChecklist::SetupChecklist(ShieldEngine& engine, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_folder(new ChecklistItem(tr("Screenshot folder"), this)),
      m_tryAgain(makeButton(tr("Try Again"), tr("Check again whether Kelvane can read new screenshots in "
                                                "this folder"))),
      m_clipboard(new ChecklistItem(tr("Copied screenshots"), this)),
      m_turnOnClipboard(makeButton(tr("Turn On"), tr("Check images copied to the clipboard before you paste "
                                                     "them"))),
      m_notifications(new ChecklistItem(tr("Notifications"), this)),
      m_login(new ChecklistItem(tr("Open at login"), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);

    m_folder->setAction(m_tryAgain);
    connect(m_tryAgain, &QPushButton::clicked, this, [this] { checkFolderAccess(true); });
    layout->addWidget(m_folder);

    if (m_engine.hasFloatingThumbnail()) {
        m_thumbnail = new ChecklistItem(tr("Turn off floating thumbnail"), this);
        m_thumbnail->setDetail(tr("Dragging the thumbnail sends the file before it can be checked."));
        m_turnOff = makeButton(tr("Turn Off"), tr("Turn off the screenshot thumbnail so every capture is "
                                                  "saved, and checked, right away"));
        m_thumbnail->setAction(m_turnOff);
        connect(m_turnOff, &QPushButton::clicked, this, &SetupChecklist::turnOffThumbnail);
        layout->addWidget(m_thumbnail);
        connect(&m_engine, &ShieldEngine::showsFloatingThumbnailChanged, this,
                &SetupChecklist::updateThumbnail);
    }

    m_clipboard->setAction(m_turnOnClipboard);
    connect(m_turnOnClipboard, &QPushButton::clicked, this,
            [this] { m_engine.preferences().setGuardsClipboard(true); });
    layout->addWidget(m_clipboard);

    m_notifications->setDetail(tr("A quick heads-up with Undo when something is blacked out."));
    layout->addWidget(m_notifications);

    m_login->setDetail(tr("Stay protected after a restart."));
    auto* enable = makeButton(tr("Enable"), tr("Start Kelvane automatically when you log in"));
    m_login->setAction(enable);
    connect(enable, &QPushButton::clicked, this, [this] {
        m_engine.setLaunchesAtLogin(true);
        // A refused registration changes nothing the engine would announce.
        updateLogin();
    });
    layout->addWidget(m_login);
    layout->addStretch(1);

    connect(&m_engine, &ShieldEngine::screenshotFolderChanged, this, [this] {
        // The answer was about the folder before; the new one is listed afresh.
        updateFolder();
        checkFolderAccess(true);
    });
    // The folder being made (the first screenshot) is what the engine's watch notices.
    connect(&m_engine, &ShieldEngine::isScreenshotFolderWatchedChanged, this, [this] {
        if (m_folderAccess == FolderAccess::waiting)
            checkFolderAccess(true);
    });
    connect(&m_engine, &ShieldEngine::protectionLevelChanged, this, &SetupChecklist::updateClipboard);
    connect(&m_engine.preferences(), &Preferences::guardsClipboardChanged, this,
            &SetupChecklist::updateClipboard);
    connect(&m_engine.notifier(), &Notifier::canShowNotificationsChanged, this,
            &SetupChecklist::updateNotifications);
    connect(&m_engine, &ShieldEngine::launchesAtLoginChanged, this, &SetupChecklist::updateLogin);

    updateFolder();
    updateThumbnail();
    updateClipboard();
    updateNotifications();
    updateLogin();
}

SetupChecklist::~SetupChecklist() = default;

QList<ChecklistItem*> SetupChecklist::items() const
{
    QList<ChecklistItem*> all{m_folder};
    if (m_thumbnail)
        all.append(m_thumbnail);
    all.append({m_clipboard, m_notifications, m_login});
    return all;
}

void SetupChecklist::refresh()
{
    checkFolderAccess(false);
    updateNotifications();
}

void SetupChecklist::checkFolderAccess(bool force)
{
    const QString path = m_engine.screenshotFolder().toLocalFile();
    if (!force && m_folderAccess != FolderAccess::unchecked)
        return;
    const quint64 check = ++m_folderCheck;
    ++m_folderChecks;
    Continuation::then(this, QtConcurrent::run([path] { return listFolder(path); }),
                       [this, check](FolderAccess access) {
                           if (check == m_folderCheck)
                               setFolderAccess(access);
                       });
}

SetupChecklist::FolderAccess SetupChecklist::listFolder(const QString& path)
{
    if (path.isEmpty())
        return FolderAccess::refused;
    const QByteArray native = QFile::encodeName(path);
    DIR* directory = ::opendir(native.constData());
    if (!directory) {
        const int error = errno;
        if (error == ENOENT)
            return FolderAccess::waiting;
        qCInfo(lcUi) << "The screenshot folder cannot be listed:" << qt_error_string(error);
        return FolderAccess::refused;
    }
    errno = 0;
    while (::readdir(directory)) {
    }
    const int readError = errno;
    ::closedir(directory);
    // Files in it are opened through the folder, which needs search permission as well.
    if (readError != 0 || ::access(native.constData(), R_OK | X_OK) != 0) {
        qCInfo(lcUi) << "The screenshot folder cannot be read:"
                     << qt_error_string(readError ? readError : errno);
        return FolderAccess::refused;
    }
    return FolderAccess::granted;
}

void SetupChecklist::setFolderAccess(FolderAccess access)
{
    if (access == m_folderAccess)
        return;
    m_folderAccess = access;
    updateFolder();
    Q_EMIT folderAccessChanged();
}

void SetupChecklist::updateFolder()
{
    const QString path = abbreviatedPath(m_engine.screenshotFolder().toLocalFile());
    const bool waiting = m_folderAccess == FolderAccess::waiting;
    // The path shortened where needed, the note after it whole.
    m_folder->setPathDetail(
        path, FolderRow::pathText(QStringLiteral("%1"),
                                  waiting ? FolderRow::Presence::waiting : FolderRow::Presence::present));
    m_folder->setDone(m_folderAccess == FolderAccess::granted || waiting);
    // Until the listing has answered there is nothing to try again.
    m_folder->setOffersAction(m_folderAccess == FolderAccess::refused);
}

void SetupChecklist::turnOffThumbnail()
{
    if (m_isWorkingOnThumbnail)
        return;
    m_isWorkingOnThumbnail = true;
    updateThumbnail();
    // Not tied to the checklist: the engine finishes the switch even when the window is gone.
    QPointer<SetupChecklist> checklist(this);
    Continuation::then(&m_engine, m_engine.setShowsFloatingThumbnail(false), [checklist] {
        if (!checklist)
            return;
        checklist->m_isWorkingOnThumbnail = false;
        checklist->updateThumbnail();
    });
}

void SetupChecklist::updateThumbnail()
{
    if (!m_thumbnail)
        return;
    m_thumbnail->setDone(!m_engine.showsFloatingThumbnail());
    m_turnOff->setText(m_isWorkingOnThumbnail ? tr("Turning Off...") : tr("Turn Off"));
    m_turnOff->setAccessibleName(m_turnOff->text());
    if (m_thumbnail->showsAction())
        m_turnOff->setEnabled(!m_isWorkingOnThumbnail);
}

void SetupChecklist::updateClipboard()
{
    const bool canWatch = m_engine.canWatchClipboard();
    const bool guarded = m_engine.preferences().guardsClipboard();
    m_clipboard->setDetail(
        canWatch ? tr("Images you copy are checked before you paste them.")
                 : tr("This session doesn't let apps watch the clipboard, so copied images can't be "
                      "checked."));
    m_clipboard->setDone(canWatch && guarded);
    // Only the guard is ours to turn on; the session's clipboard is not.
    m_clipboard->setOffersAction(canWatch);
}

void SetupChecklist::updateNotifications()
{
    const bool available = m_engine.notifier().canShowNotifications();
    m_notifications->setDetail(available ? tr("A quick heads-up with Undo when something is blacked out.")
                                         : tr("No notification service is running on this desktop."));
    m_notifications->setDone(available);
}

void SetupChecklist::updateLogin()
{
    m_login->setDone(m_engine.launchesAtLogin());
}

void SetupChecklist::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        refresh();
}
