#pragma once

// Answers every check for updates the user starts, and shows an update found while the application
// is in front. A desktop's software centre has no hook for a program that is not its own, so these
// small windows stand in for an update framework's: up to date, a newer version with its notes and
// the page to get it from, or why the check could not be made (no update source set, the network's
// own error). Nothing is downloaded or run. One answer is shown at a time; a newer one replaces it.

#include "engine/Updater.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

class WindowAccounting;

class UpdatePrompts : public QObject
{
    Q_OBJECT
public:
    // `openUrl` opens a release page; it returns whether something could show it.
    UpdatePrompts(Updater& updater, WindowAccounting& accounting, std::function<bool(const QUrl&)> openUrl,
                  QObject* parent = nullptr);
    ~UpdatePrompts() override;

    // The answer on screen, or none.
    QMessageBox* prompt() const { return m_prompt; }

private:
    void showRelease(const FeedRelease& release);
    void showCheckResult(Updater::CheckResult result, const QString& reason);
    void show(QMessageBox* box);

    Updater& m_updater;
    WindowAccounting& m_accounting;
    std::function<bool(const QUrl&)> m_openUrl;
    QPointer<QMessageBox> m_prompt;
};
