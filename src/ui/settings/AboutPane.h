#pragma once

// The "About" pane: the application's icon, name, version and what it does, who makes it, links to
// the web site and to a feedback mail, the update controls (check now, check automatically, when
// the last check was), and the libraries it links, each with its licence's name, the one chosen
// showing its licence's full text as the distribution ships it, read off the GUI thread.

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class ShieldEngine;
class ToneLabel;

class AboutPane : public QWidget
{
    Q_OBJECT

public:
    using OpenUrl = std::function<void(const QUrl& url)>;

    static const QString websiteAddress;
    static const QString supportAddress;

    explicit AboutPane(ShieldEngine& engine, QWidget* parent = nullptr);

    // The browser and the mail application through QDesktopServices unless a test sets another.
    void setOpenUrl(OpenUrl openUrl) { m_openUrl = std::move(openUrl); }
    // /usr/share (its doc/ and common-licenses/) unless a test sets another folder; shows the
    // chosen licence again.
    void setShareFolder(const QString& folder);

    // This build's version, and its build number ("1" where the build sets none).
    static QString version();
    static QString build();
    // "Version %1 (%2)".
    static QString versionLine(const QString& version, const QString& build);
    // mailto: the support address with the subject "Kelvane <version> (<build>) feedback".
    static QUrl feedbackUrl(const QString& version, const QString& build);

    ToneLabel* versionLabel() const { return m_versionLine; }
    QPushButton* websiteLink() const { return m_website; }
    QPushButton* feedbackLink() const { return m_feedback; }
    QPushButton* checkForUpdatesButton() const { return m_checkForUpdates; }
    QCheckBox* checksAutomaticallyBox() const { return m_checksAutomatically; }
    // Hidden before the first check.
    ToneLabel* lastCheckedLabel() const { return m_lastChecked; }
    // One row a library: its name and its licence's name.
    QTreeWidget* licenceList() const { return m_licenceList; }
    QPlainTextEdit* licenceView() const { return m_licenceView; }

    // Reads the last check's date again (it is not observed).
    void updateLastChecked();

protected:
    bool event(QEvent* event) override;

private:
    void showLicence(int index);

    ShieldEngine& m_engine;
    OpenUrl m_openUrl;
    QString m_shareFolder;
    ToneLabel* m_versionLine;
    QPushButton* m_website;
    QPushButton* m_feedback;
    QPushButton* m_checkForUpdates;
    QCheckBox* m_checksAutomatically;
    ToneLabel* m_lastChecked;
    QTreeWidget* m_licenceList;
    QPlainTextEdit* m_licenceView;
    quint64 m_licenceGeneration = 0;
};
