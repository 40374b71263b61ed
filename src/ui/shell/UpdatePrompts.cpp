#include "ui/shell/UpdatePrompts.h"

#include "ui/shell/AppWindowTracker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

UpdatePrompts::UpdatePrompts(Updater& updater, WindowAccounting& accounting,
                             std::function<bool(const QUrl&)> openUrl, QObject* parent)
    : QObject(parent), m_updater(updater), m_accounting(accounting), m_openUrl(std::move(openUrl))
{
    connect(&m_updater, &Updater::showUpdate, this, &UpdatePrompts::showRelease);
    connect(&m_updater, &Updater::userCheckFinished, this, &UpdatePrompts::showCheckResult);
}

UpdatePrompts::~UpdatePrompts()
{
    delete m_prompt.data();
}

void UpdatePrompts::showRelease(const FeedRelease& release)
{
    auto* box = new QMessageBox(QMessageBox::Information, {}, tr("A new version of Kelvane is available"));
    const QString versions = tr("Kelvane %1 is available. You have %2.")
                                 .arg(release.version.toString(), m_updater.currentVersion().toString());
    box->setInformativeText(versions + QLatin1Char(' ') +
                            (release.pageURL.isEmpty()
                                 ? tr("Install it the way you installed Kelvane.")
                                 : tr("Get it from its page, or the way you installed Kelvane.")));
    if (!release.notes.isEmpty())
        box->setDetailedText(release.notes);
    QPushButton* open = nullptr;
    if (!release.pageURL.isEmpty()) {
        open = box->addButton(tr("Open Release Page"), QMessageBox::AcceptRole);
        open->setAccessibleName(open->text());
    }
    QPushButton* later =
        box->addButton(release.pageURL.isEmpty() ? tr("OK") : tr("Later"), QMessageBox::RejectRole);
    later->setAccessibleName(later->text());
    box->setDefaultButton(open ? open : later);
    connect(box, &QMessageBox::buttonClicked, this,
            [this, open, url = release.pageURL](QAbstractButton* button) {
                // Either way the user has seen it: the panel's reminder goes.
                m_updater.userDidAttend();
                if (button != open || !open)
                    return;
                if (!m_openUrl(url)) {
                    auto* failed =
                        new QMessageBox(QMessageBox::Warning, {}, tr("The release page could not be opened"));
                    failed->setInformativeText(
                        tr("Nothing on this computer could open %1.").arg(url.toDisplayString()));
                    failed->setTextInteractionFlags(Qt::TextSelectableByMouse);
                    failed->addButton(QMessageBox::Ok);
                    show(failed);
                }
            });
    show(box);
}

void UpdatePrompts::showCheckResult(Updater::CheckResult result, const QString& reason)
{
    QMessageBox* box = nullptr;
    switch (result) {
    case Updater::CheckResult::updateFound:
        // showUpdate has put the release on screen already.
        return;
    case Updater::CheckResult::upToDate:
        box = new QMessageBox(QMessageBox::Information, {}, tr("Kelvane is up to date"));
        box->setInformativeText(
            tr("Kelvane %1 is the newest version.").arg(m_updater.currentVersion().toString()));
        break;
    case Updater::CheckResult::noFeed:
        box = new QMessageBox(QMessageBox::Information, {}, tr("Kelvane can't check for updates"));
        box->setInformativeText(
            tr("No update source is set, so there is nothing to check against. New versions "
               "come the way you installed Kelvane; an update source can be set as \"%1\" "
               "in Kelvane's settings file.")
                .arg(Updater::feedURLKey));
        break;
    case Updater::CheckResult::failed:
        box = new QMessageBox(QMessageBox::Warning, {}, tr("Kelvane couldn't check for updates"));
        box->setInformativeText((reason.isEmpty() ? tr("The update source could not be read.") : reason) +
                                QLatin1Char(' ') + tr("Try again later."));
        break;
    }
    QPushButton* ok = box->addButton(QMessageBox::Ok);
    ok->setAccessibleName(ok->text());
    show(box);
}

void UpdatePrompts::show(QMessageBox* box)
{
    // One answer at a time: a newer one takes the place of what is still on screen.
    if (m_prompt)
        m_prompt->close();
    box->setWindowTitle(tr("Software Update"));
    box->setObjectName(QStringLiteral("updatePrompt"));
    box->setAccessibleName(box->text());
    box->setAccessibleDescription(box->informativeText());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    AppWindowTracker::track(box, m_accounting);
    m_prompt = box;
    box->show();
}
