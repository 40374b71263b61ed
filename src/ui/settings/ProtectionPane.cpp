/*
 * Builds the protection settings section by section and ties each control to the preferences or
 * the engine in both directions. A user's change is written outward, and a change signal brings
 * the stored value back through an update method that sets the control with its signals blocked,
 * so the two can't trigger each other. Folder rows are rebuilt or matched as paths change.
 * Notification state and the floating thumbnail answer asynchronously, so a counter and a flag
 * guard them. System and notification state are refreshed when the pane is first shown, not when
 * it is built.
 */
#include "ui/settings/ProtectionPane.h"

#include "core/Continuation.h"
#include "engine/Notifier.h"
#include "engine/ShieldEngine.h"
#include "stores/AppAppearance.h"
#include "stores/FileHandling.h"
#include "stores/Preferences.h"
#include "ui/UiLog.h"
#include "ui/panel/ProtectionSwitch.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/FolderRow.h"
#include "ui/settings/SectionRows.h"
#include "ui/settings/SettingsForm.h"
#include "ui/shared/AbbreviatedPath.h"
#include "ui/shared/KeyText.h"
#include "ui/shared/PickerOption.h"
#include "ui/shared/SegmentedPicker.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/symbols/Symbols.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int warningSymbolSize = 14;

// The folder's path in the one form every comparison uses: absolute, without "." or "..", without
// a trailing separator.
QString standardizedPath(const QString& path)
{
    // Qt leaves absoluteFilePath() undefined for an empty path, so an empty path stays empty and
    // callers can test for it.
    if (path.isEmpty())
        return {};
    // For example, "/home/me/Pictures/../Shots/" becomes "/home/me/Shots". This works on the text
    // alone: symbolic links are not resolved, and the folder need not exist.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

ProtectionSwitch* makeSwitch(const QString& title, QWidget* parent)
{
    auto* toggle = new ProtectionSwitch(parent);
    toggle->setText(title);
    toggle->setAccessibleName(title);
    return toggle;
}

void setCheckedQuietly(QAbstractButton* button, bool checked)
{
    // Without the blocker, setChecked would emit toggled and run the setter connected to it,
    // writing back a value that has just been read.
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

} // namespace

// The folder dialog is held as a callable, so chooseFolders doesn't depend on a real dialog. The
// language starts from the stored choice, which may already differ from the one the program was
// launched with. Sections appear in the order of the build calls.
ProtectionPane::ProtectionPane(ShieldEngine& engine, std::function<void()> relaunch, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_relaunch(std::move(relaunch)),
      m_chooseFolders(&ProtectionPane::chooseFoldersWithDialog),
      m_language(currentAppLanguage(engine.preferences().settings())), m_form(new SettingsForm(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);

    buildGuard();
    buildFolders();
    buildCatchHandling();
    buildAppearance();
    buildSystem();

    connect(&m_engine.notifier(), &Notifier::canShowNotificationsChanged, this,
            &ProtectionPane::refreshNotificationState);
}

ProtectionPane::~ProtectionPane() = default;

void ProtectionPane::buildGuard()
{
    Preferences& preferences = m_engine.preferences();
    FormSection* section = m_form->addSection(tr("Guard"));
    m_clipboardSwitch = makeSwitch(tr("Copied screenshots"), this);
    const QString description =
        tr("Catches screenshots copied to the clipboard and images copied from other apps. They never touch "
           "the disk.");
    section->addRow(new FormRow(tr("Copied screenshots"), description, m_clipboardSwitch));
    // Set before toggled is connected and quietly as well, so showing the stored value never
    // counts as a user's change.
    setCheckedQuietly(m_clipboardSwitch, preferences.guardsClipboard());
    connect(m_clipboardSwitch, &QAbstractButton::toggled, &preferences, &Preferences::setGuardsClipboard);
    connect(&preferences, &Preferences::guardsClipboardChanged, this,
            [this] { setCheckedQuietly(m_clipboardSwitch, m_engine.preferences().guardsClipboard()); });
}

void ProtectionPane::buildFolders()
{
    m_foldersSection = m_form->addSection(
        tr("Watched folders"), tr("New images saved to these folders are checked the moment they appear."));

    m_addFolder = new QPushButton(tr("Add Folder..."));
    m_addFolder->setIcon(Symbols::icon(QStringLiteral("plus")));
    m_addFolder->setToolTip(tr("Choose more folders to watch for new images"));
    m_addFolder->setAccessibleName(m_addFolder->text());
    m_addFolder->setAccessibleDescription(m_addFolder->toolTip());
    connect(m_addFolder, &QPushButton::clicked, this, &ProtectionPane::chooseFolders);
    auto* addRow = new QWidget;
    auto* addLayout = new QHBoxLayout(addRow);
    addLayout->setContentsMargins(8, 6, 8, 6);
    addLayout->addWidget(m_addFolder);
    addLayout->addStretch(1);
    // The button's row goes in first and stays last: the folder rows are inserted ahead of it,
    // giving screenshot folder, Downloads, extra folders, then this row.
    m_foldersSection->addRow(addRow);

    // The fixed rows must exist before the extra ones, which are placed with the Downloads row as
    // their anchor.
    updateFixedFolderRows();
    updateExtraFolderRows();

    Preferences& preferences = m_engine.preferences();
    connect(&m_engine, &ShieldEngine::screenshotFolderChanged, this, &ProtectionPane::updateFixedFolderRows);
    // The folder's appearance is what the engine's watch notices first.
    connect(&m_engine, &ShieldEngine::isScreenshotFolderWatchedChanged, this,
            &ProtectionPane::updateFixedFolderRows);
    // Only the switch state can have changed here, so the existing row is refreshed rather than
    // rebuilt.
    connect(&preferences, &Preferences::guardsScreenshotFolderChanged, this, [this] {
        if (m_screenshotRow)
            m_screenshotRow->refresh();
    });
    connect(&preferences, &Preferences::guardsDownloadsChanged, this, [this] {
        if (m_downloadsRow)
            m_downloadsRow->refresh();
    });
    connect(&preferences, &Preferences::extraFoldersChanged, this, &ProtectionPane::updateExtraFolderRows);
}

void ProtectionPane::updateFixedFolderRows()
{
    Preferences& preferences = m_engine.preferences();
    const QString screenshotPath = m_engine.screenshotFolder().toLocalFile();
    const FolderRow::Presence screenshotPresence =
        m_engine.screenshotFolderExists() ? FolderRow::Presence::present : FolderRow::Presence::waiting;
    // The row is replaced only when its path or presence differs, so repeated signals leave it
    // alone. The row was given an abbreviated path, so the comparison abbreviates too; against the
    // full path it would differ whenever the abbreviation shortens anything, and the row would be
    // rebuilt each time.
    if (!m_screenshotRow || m_screenshotRow->path() != abbreviatedPath(screenshotPath) ||
        m_screenshotRow->presence() != screenshotPresence) {
        // On the first call there is no row yet, and deleting null does nothing.
        delete m_screenshotRow;
        // The binding reads and writes the preference directly, so the row keeps no setting of its
        // own and a rebuilt row shows the right state.
        FolderRow::Binding binding{[&preferences] { return preferences.guardsScreenshotFolder(); },
                                   [&preferences](bool on) { preferences.setGuardsScreenshotFolder(on); }};
        m_screenshotRow = new FolderRow(QStringLiteral("camera.viewfinder"), tr("Screenshot folder"),
                                        abbreviatedPath(screenshotPath), binding, screenshotPresence, {});
        m_screenshotRow->setToolTip(tr("Follows the folder your desktop's screenshot tool saves to"));
        // Index 0 puts a rebuilt row back above Downloads, wherever the other rows stand by then.
        m_foldersSection->insertRow(0, m_screenshotRow);
    }
    // Built on the first call and kept from then on. Its index of 1 relies on the screenshot row
    // having been inserted just before.
    if (!m_downloadsRow) {
        FolderRow::Binding binding{[&preferences] { return preferences.guardsDownloads(); },
                                   [&preferences](bool on) { preferences.setGuardsDownloads(on); }};
        m_downloadsRow = new FolderRow(QStringLiteral("arrow.down.circle"), tr("Downloads"),
                                       abbreviatedPath(m_engine.downloadsFolder()), binding,
                                       FolderRow::Presence::present, {});
        m_foldersSection->insertRow(1, m_downloadsRow);
    }
}

FolderRow* ProtectionPane::makeExtraRow(const QString& path)
{
    const QFileInfo info(path);
    // A path such as "/home/me/Shots" is named "Shots". The root "/" has no file name, so the path
    // itself becomes the name instead of an empty title.
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    const FolderRow::Presence presence =
        info.exists() ? FolderRow::Presence::present : FolderRow::Presence::missing;
    // An extra folder has no on/off binding: it is watched as long as it is listed, and removing
    // it is the way to stop. The callback holds its own copy of the full path, because the row is
    // given only the abbreviated one.
    return new FolderRow(QStringLiteral("folder"), name, abbreviatedPath(path), std::nullopt, presence,
                         [this, path] { removeFolder(path); });
}

void ProtectionPane::updateExtraFolderRows()
{
    // The old list is moved out, so m_extraRows is empty until the result is assigned. A row is
    // recognized by its abbreviated path, the form makeExtraRow gave it.
    m_extraRows = SectionRows::sync(
        *m_foldersSection, m_downloadsRow, std::exchange(m_extraRows, {}),
        m_engine.preferences().extraFolders(), isVisible(),
        [](FolderRow* row, const QString& path) { return row->path() == abbreviatedPath(path); },
        [this](const QString& path) { return makeExtraRow(path); }, [](FolderRow*) {});
}

QList<FolderRow*> ProtectionPane::extraFolderRows() const
{
    return m_extraRows;
}

void ProtectionPane::buildCatchHandling()
{
    Preferences& preferences = m_engine.preferences();
    m_catchSection = m_form->addSection(tr("When a secret is found"));

    m_fileHandling = new QComboBox;
    for (FileHandling handling : allFileHandlings())
        addPickerOption(*m_fileHandling,
                        pickerOption(handling, [](FileHandling value) { return title(value); }));
    m_catchSection->addRow(new FormRow(tr("Screenshot file"), m_fileHandling));
    // As activated reports only a user's choice, updateCatchHandling can move the index without
    // coming back here. The handling is read from the item's data, not from the row number.
    connect(m_fileHandling, &QComboBox::activated, this, [this](int index) {
        m_engine.preferences().setFileHandling(
            static_cast<FileHandling>(m_fileHandling->itemData(index).toInt()));
    });
    connect(&preferences, &Preferences::fileHandlingChanged, this, &ProtectionPane::updateCatchHandling);

    m_copiesClean = makeSwitch(tr("Put the clean image on the clipboard"), this);
    // The shortcut is asked for rather than written into the text, so the sentence names the paste
    // key of the platform in use.
    const QString paste = keyText(QKeySequence::Paste);
    m_catchSection->addRow(new FormRow(
        tr("Put the clean image on the clipboard"),
        tr("So %1 in Slack, Discord or ChatGPT pastes the safe version.").arg(paste), m_copiesClean));
    connect(m_copiesClean, &QAbstractButton::toggled, &preferences, &Preferences::setCopiesCleanImage);
    connect(&preferences, &Preferences::copiesCleanImageChanged, this, &ProtectionPane::updateCatchHandling);

    m_showsNotifications = makeSwitch(tr("Show a notification"), this);
    m_catchSection->addRow(new FormRow(tr("Show a notification"), m_showsNotifications));
    connect(m_showsNotifications, &QAbstractButton::toggled, &preferences,
            &Preferences::setShowsNotifications);
    connect(&preferences, &Preferences::showsNotificationsChanged, this,
            &ProtectionPane::updateCatchHandling);

    // Freedesktop servers ask no permission, so what can keep notifications away here is a desktop
    // without a notification server; the row says so, and has nothing to open.
    m_notificationWarning = new FormRow(
        tr("Kelvane can't show notifications: no notification service is running on this desktop."), nullptr);
    m_notificationWarning->titleLabel()->setTone(ToneLabel::Tone::warning);
    m_notificationWarning->titleLabel()->setLeadingSymbol(QStringLiteral("exclamationmark.triangle.fill"),
                                                          warningSymbolSize);
    m_catchSection->addRow(m_notificationWarning);
    // Runs last because it touches all three controls and the warning row.
    updateCatchHandling();
}

// One handler serves all three preferences. Rewriting the two that didn't change has no effect,
// since each control is set quietly to the value already stored.
void ProtectionPane::updateCatchHandling()
{
    const Preferences& preferences = m_engine.preferences();
    const int index = m_fileHandling->findData(static_cast<int>(preferences.fileHandling()));
    {
        const QSignalBlocker blocker(m_fileHandling);
        m_fileHandling->setCurrentIndex(index);
    }
    setCheckedQuietly(m_copiesClean, preferences.copiesCleanImage());
    setCheckedQuietly(m_showsNotifications, preferences.showsNotifications());
    updateNotificationWarning();
}

void ProtectionPane::updateNotificationWarning()
{
    // The warning needs both conditions: someone who has turned notifications off isn't told that
    // they can't be shown.
    m_notificationWarning->setVisible(m_engine.preferences().showsNotifications() &&
                                      m_notificationsUnavailable);
}

void ProtectionPane::refreshNotificationState()
{
    // Numbers each check so that only the newest may report. If check 1 is still waiting when
    // check 2 starts, the late answer to 1 finds the counter at 2 and is dropped.
    const quint64 check = ++m_notificationCheck;
    Notifier& notifier = m_engine.notifier();
    const bool available = notifier.canShowNotifications();
    Continuation::then(this, notifier.isDenied(), [this, check, available](bool denied) {
        if (check != m_notificationCheck)
            return;
        // Either reason is enough. Availability was read when the check began, and a change since
        // then has started a newer check through canShowNotificationsChanged.
        m_notificationsUnavailable = denied || !available;
        updateNotificationWarning();
    });
}

void ProtectionPane::buildAppearance()
{
    Preferences& preferences = m_engine.preferences();
    m_appearanceSection = m_form->addSection(tr("Appearance"));

    m_theme = new SegmentedPicker;
    for (AppAppearance appearance : allAppAppearances())
        m_theme->addOption(pickerOption(appearance, [](AppAppearance value) { return title(value); }));
    m_theme->setToolTip(tr("Light, Dark, or follow the system setting"));
    m_appearanceSection->addRow(new FormRow(tr("Theme"), m_theme));
    connect(m_theme, &SegmentedPicker::tagChosen, this,
            [this](int tag) { m_engine.preferences().setAppearance(static_cast<AppAppearance>(tag)); });
    connect(&preferences, &Preferences::appearanceChanged, this, &ProtectionPane::updateAppearance);
    updateAppearance();

    m_languagePicker = new QComboBox;
    m_languagePicker->setToolTip(
        tr("Language for Kelvane only. System follows the language of your desktop."));
    m_languagePicker->addItem(title(AppLanguage::system), static_cast<int>(AppLanguage::system));
    // The system choice stands alone above the separator at index 1, and the loop skips it so it
    // isn't listed twice. The separator takes up a row, so an index can't stand for a language;
    // the item data does.
    m_languagePicker->insertSeparator(1);
    for (AppLanguage language : allAppLanguages()) {
        if (language != AppLanguage::system)
            addPickerOption(*m_languagePicker,
                            pickerOption(language, [](AppLanguage value) { return title(value); }));
    }
    m_appearanceSection->addRow(new FormRow(tr("Language"), m_languagePicker));
    connect(m_languagePicker, &QComboBox::activated, this, [this](int index) {
        setLanguage(static_cast<AppLanguage>(m_languagePicker->itemData(index).toInt()));
    });

    // Without a relaunch callback there is no button to press, but the row added below still asks
    // for the restart.
    if (m_relaunch) {
        m_restart = new QPushButton(tr("Restart Now"));
        m_restart->setToolTip(tr("Quit and reopen Kelvane in the new language"));
        m_restart->setAccessibleName(m_restart->text());
        m_restart->setAccessibleDescription(m_restart->toolTip());
        connect(m_restart, &QPushButton::clicked, this, [this] {
            if (m_relaunch)
                m_relaunch();
        });
    }
    m_restartRow = new FormRow(tr("Restart Kelvane to use the new language."), m_restart);
    m_appearanceSection->addRow(m_restartRow);
    // Needs the picker filled and the restart row created, as it sets both.
    updateLanguage();
}

void ProtectionPane::updateAppearance()
{
    m_theme->setCurrentTag(static_cast<int>(m_engine.preferences().appearance()));
}

void ProtectionPane::setLanguage(AppLanguage language)
{
    // Set before updateLanguage, which takes the selection and the restart row from m_language.
    m_language = language;
    apply(language, m_engine.preferences().settings());
    updateLanguage();
}

void ProtectionPane::updateLanguage()
{
    {
        const QSignalBlocker blocker(m_languagePicker);
        m_languagePicker->setCurrentIndex(m_languagePicker->findData(static_cast<int>(m_language)));
    }
    // Compared with the language the program started in, not with the previous choice. Going from
    // system to another language shows the row, a third language leaves it showing, and returning
    // to system hides it again.
    const bool differs = m_language != appLanguageAtLaunch();
    // Must be worked out before setVisible below changes the answer. isVisibleTo(this) tells
    // whether the row is showing within the pane; isVisible() is false during construction, so a
    // row that is needed from the start appears without a fade or a scroll.
    const bool appears = differs && !m_restartRow->isVisibleTo(this) && isVisible();
    if (appears)
        SpringAnimation::fade(m_restartRow, SpringAnimation::Fade::in);
    m_restartRow->setVisible(differs);
    if (appears)
        revealRestartRow();
}

void ProtectionPane::revealRestartRow()
{
    // The language is picked near the bottom of the pane, and at the window's default size the row
    // that appears under it would be below the fold: choosing a language would seem to do nothing.
    // Once the form has made room for the row, it is scrolled into view.
    QTimer::singleShot(0, this, [this] {
        // Activates the layouts from the row outward, up to the form's viewport. A row that has
        // just appeared has no final position until they have run, and scrolling to it earlier
        // would aim at the old geometry.
        for (QWidget* widget = m_restartRow; widget && widget != m_form->viewport();
             widget = widget->parentWidget()) {
            if (QLayout* layout = widget->layout())
                layout->activate();
        }
        // The choice may have been taken back before the timer fired, and then there is no row to
        // scroll to.
        if (m_restartRow->isVisibleTo(this))
            m_form->ensureWidgetVisible(m_restartRow, 0, SettingsForm::margin);
    });
}

void ProtectionPane::buildSystem()
{
    FormSection* section = m_form->addSection(tr("System"));
    // Only where the engine reports such a thumbnail is there a switch for it. Elsewhere
    // m_thumbnail is not created here, and updateSystem tests for that.
    if (m_engine.hasFloatingThumbnail()) {
        m_thumbnail = makeSwitch(tr("Show floating thumbnail"), this);
        m_thumbnailRow =
            new FormRow(tr("Show floating thumbnail"),
                        tr("While the thumbnail is visible the file isn't saved yet, and dragging it "
                           "sends the unscanned original. Off is safer."),
                        m_thumbnail);
        section->addRow(m_thumbnailRow);
        connect(m_thumbnail, &QAbstractButton::toggled, this, &ProtectionPane::setFloatingThumbnail);
        connect(&m_engine, &ShieldEngine::showsFloatingThumbnailChanged, this, &ProtectionPane::updateSystem);
    }
    m_openAtLogin = makeSwitch(tr("Open at login"), this);
    section->addRow(new FormRow(tr("Open at login"), m_openAtLogin));
    connect(m_openAtLogin, &QAbstractButton::toggled, this, &ProtectionPane::setOpenAtLogin);
    connect(&m_engine, &ShieldEngine::launchesAtLoginChanged, this, &ProtectionPane::updateSystem);
    // Gives both switches their first state from the engine, so it follows their creation.
    updateSystem();
}

void ProtectionPane::updateSystem()
{
    // The switches show what the engine reports, not what was last clicked. The thumbnail's
    // tooltip describes what the next click would do, so it changes with the state.
    if (m_thumbnail) {
        const bool shows = m_engine.showsFloatingThumbnail();
        setCheckedQuietly(m_thumbnail, shows);
        // Disabled while a change is under way, which keeps a second click from starting another
        // before the first has finished.
        m_thumbnail->setEnabled(!m_isFixingThumbnail);
        m_thumbnail->setToolTip(
            shows ? tr("Turn off the screenshot thumbnail so every capture is saved, and checked, right away")
                  : tr("Bring back the screenshot thumbnail. Captures dragged from it won't be checked."));
    }
    setCheckedQuietly(m_openAtLogin, m_engine.launchesAtLogin());
}

void ProtectionPane::setFloatingThumbnail(bool on)
{
    // Set before updateSystem, which turns it into a disabled switch. Until the engine has
    // finished, the switch shows the engine's current value.
    m_isFixingThumbnail = true;
    updateSystem();
    // Not tied to the pane: the engine finishes the switch even when the pane is gone meanwhile.
    QPointer<ProtectionPane> pane(this);
    Continuation::then(&m_engine, m_engine.setShowsFloatingThumbnail(on), [pane] {
        if (!pane)
            return;
        pane->m_isFixingThumbnail = false;
        pane->updateSystem();
    });
}

void ProtectionPane::setOpenAtLogin(bool on)
{
    m_engine.setLaunchesAtLogin(on);
    // The engine notifies only a change; a refused registration leaves the value as it was, and the
    // switch must go back to it.
    updateSystem();
}

void ProtectionPane::chooseFolders()
{
    // A cancelled dialog and an unset chooser both give an empty list and end here with nothing
    // changed.
    const QStringList chosen = m_chooseFolders ? m_chooseFolders(this) : QStringList();
    if (chosen.isEmpty())
        return;
    const Preferences& preferences = m_engine.preferences();
    // These two folders have rows of their own and must not show up a second time as extra
    // folders.
    const QStringList fixed{standardizedPath(m_engine.screenshotFolder().toLocalFile()),
                            standardizedPath(m_engine.downloadsFolder())};
    QStringList collected;
    for (const QString& folder : chosen) {
        const QString path = standardizedPath(folder);
        // Picking "/home/me/Downloads/" and "/home/me/Shots" adds only the second when the first
        // is the Downloads folder: its trailing separator is gone before the comparison.
        if (path.isEmpty() || fixed.contains(path) || preferences.extraFolders().contains(path))
            continue;
        collected.append(path);
    }
    // When every choice was already covered, the preferences are left untouched.
    if (collected.isEmpty())
        return;
    FolderRow::addExtraFolders(m_engine.preferences(), collected);
}

void ProtectionPane::removeFolder(const QString& path)
{
    // The path is the stored one that makeExtraRow captured, so it matches the list entry exactly;
    // the abbreviated form might not. The row isn't removed here but follows from
    // extraFoldersChanged.
    m_engine.preferences().editExtraFolders([&path](QStringList& folders) { folders.removeAll(path); });
}

QStringList ProtectionPane::chooseFoldersWithDialog(QWidget* parent)
{
    QFileDialog dialog(parent, tr("Choose folders where Kelvane should check new images."), QDir::homePath());
    // A desktop's own dialog picks a single folder in Directory mode; Qt's dialog, with its list and
    // detail views extending the selection, lets the user take several folders at once.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, tr("Watch"));
    // These are the object names Qt gives the views inside its own dialog. They exist only in the
    // widget version, so the native dialog must be ruled out before the search. If a view isn't
    // found, the dialog still works with its usual selection, and the log says so.
    for (const char* name : {"listView", "treeView"}) {
        if (auto* view = dialog.findChild<QAbstractItemView*>(QLatin1String(name)))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        else
            qCWarning(lcUi, "The folder dialog has no %s: only one folder can be chosen at a time", name);
    }
    // exec() blocks in its own event loop until the dialog closes, and leaving by any way other
    // than accepting gives the empty list that chooseFolders treats as a cancel.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

void ProtectionPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Only the first show made by the program itself passes; later changes arrive
    // through the signals connected while building.
    if (event->spontaneous() || m_shownOnce)
        return;
    m_shownOnce = true;
    m_engine.refreshSystemState();
    refreshNotificationState();
}
