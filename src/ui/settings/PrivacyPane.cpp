/*
 * Builds the settings page for the kept originals and the privacy facts under them, and keeps it
 * in step with the engine's preferences and Journal. A choice goes out to the preferences or the
 * engine, and change signals then rewrite the widgets, so the pane holds no copy of the retention
 * or the count. Deleting runs from the button through a confirmation to an asynchronous removal,
 * and the busy bar doubles as the flag that a removal is running. The update methods use widgets
 * that buildJournal creates, so they may run only once those exist.
 */
#include "ui/settings/PrivacyPane.h"

#include "core/Continuation.h"
#include "engine/ShieldEngine.h"
#include "stores/Journal.h"
#include "stores/JournalRetention.h"
#include "stores/Preferences.h"
#include "ui/panel/ElidedLabel.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/PrivacyFact.h"
#include "ui/settings/SettingsForm.h"
#include "ui/shared/AbbreviatedPath.h"
#include "ui/shared/FileManagerFailure.h"
#include "ui/shared/PickerOption.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int deletingBarWidth = 80;

// A path in the secondary shade under the row's value, shortened in the middle when too long.
ElidedLabel* makePathLabel(const QString& path, QWidget* parent)
{
    auto* label = new ElidedLabel(ToneLabel::Tone::secondary, Qt::ElideMiddle, parent);
    label->setFont(PanelFonts::caption(label->font()));
    label->setFullText(abbreviatedPath(path));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// The folder button reads m_openUrl at the moment of the click, so an opener set after
// construction takes effect too. The two build calls fix the order of the sections.
PrivacyPane::PrivacyPane(ShieldEngine& engine, OpenWindow openWindow, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_openWindow(std::move(openWindow)),
      m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      m_form(new SettingsForm(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    buildJournal();
    buildFacts();
}

PrivacyPane::~PrivacyPane()
{
    // The box is a child of the window, not of the pane, so it would outlive a pane deleted alone.
    // The QPointer is null once a closed box has deleted itself, and deleting null does nothing.
    delete m_confirmation.data();
}

QMessageBox* PrivacyPane::confirmation() const
{
    return m_confirmation;
}

QString PrivacyPane::storedText(qsizetype count)
{
    // Only one is singular: 0 gives "0 originals" and 2 gives "2 originals".
    if (count == 1)
        return tr("1 original");
    return tr("%1 originals").arg(count);
}

void PrivacyPane::buildJournal()
{
    Preferences& preferences = m_engine.preferences();
    FormSection* section = m_form->addSection(
        tr("Journal"), tr("Only intercepted images are kept, so you can undo. Screenshots with "
                          "nothing sensitive are never recorded."));

    m_retention = new QComboBox;
    for (JournalRetention retention : allJournalRetentions())
        addPickerOption(*m_retention,
                        pickerOption(retention, [](JournalRetention value) { return title(value); }));
    section->addRow(new FormRow(tr("Keep originals for"), m_retention));
    // Qt emits activated for a user's choice only, not for setCurrentIndex, so updateRetention
    // can't write back through here. The index is just the row; the retention itself is in the
    // item's data.
    connect(m_retention, &QComboBox::activated, this, [this](int index) {
        m_engine.preferences().setRetention(
            static_cast<JournalRetention>(m_retention->itemData(index).toInt()));
    });
    connect(&preferences, &Preferences::retentionChanged, this, &PrivacyPane::updateRetention);
    // Needs the options in place, because it looks up the current retention among them.
    updateRetention();

    m_stored = new ToneLabel(ToneLabel::Tone::secondary);
    section->addRow(new FormRow(tr("Stored now"), m_stored));
    m_stored->setAccessibleName({});

    // Where the originals live, with the way there.
    m_showFolder = new QPushButton(tr("Show in File Manager"));
    m_showFolder->setToolTip(tr("Open the folder where originals are kept on this computer"));
    m_showFolder->setAccessibleName(m_showFolder->text());
    m_showFolder->setAccessibleDescription(m_showFolder->toolTip());
    connect(m_showFolder, &QPushButton::clicked, this, [this] {
        // Asked again at each click, while the path label below takes the directory once, when it
        // is built.
        const QString folder = m_engine.journal().directory();
        if (!m_openUrl(QUrl::fromLocalFile(folder)))
            FileManagerFailure::show(m_engine, folder, window());
    });
    auto* location = new FormRow(tr("Location"), m_showFolder);
    m_journalPath = makePathLabel(m_engine.journal().directory(), location);
    location->addDetail(m_journalPath);
    section->addRow(location);

    auto* settingsRow = new FormRow(tr("Settings"), nullptr);
    m_settingsPath = makePathLabel(preferences.settings().fileName(), settingsRow);
    settingsRow->addDetail(m_settingsPath);
    section->addRow(settingsRow);

    m_openJournal = new QPushButton(tr("Open Journal"));
    m_openJournal->setToolTip(tr("Review intercepted screenshots"));
    m_openJournal->setAccessibleName(m_openJournal->text());
    m_openJournal->setAccessibleDescription(m_openJournal->toolTip());
    connect(m_openJournal, &QPushButton::clicked, this, [this] {
        if (m_openWindow)
            m_openWindow(AppWindow::journal);
    });
    m_deleteAll = new QPushButton(tr("Delete All Originals..."));
    m_deleteAll->setToolTip(tr("Permanently delete every stored original"));
    m_deleteAll->setAccessibleName(m_deleteAll->text());
    m_deleteAll->setAccessibleDescription(m_deleteAll->toolTip());
    connect(m_deleteAll, &QPushButton::clicked, this, &PrivacyPane::confirmDeleteAll);
    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(8, 6, 8, 6);
    buttonRow->addWidget(m_openJournal);
    buttonRow->addStretch(1);
    // Shown while the originals' folders are being removed, which takes a while for a large Journal.
    m_deleting = new QProgressBar;
    // With minimum and maximum both 0, Qt shows a moving busy bar instead of a percentage.
    m_deleting->setRange(0, 0);
    m_deleting->setTextVisible(false);
    m_deleting->setMaximumWidth(deletingBarWidth);
    m_deleting->setAccessibleName(tr("Deleting originals..."));
    m_deleting->setToolTip(m_deleting->accessibleName());
    // The explicit hide keeps the bar hidden when the pane is shown, and it is what updateCount
    // reads as "no removal running".
    m_deleting->hide();
    buttonRow->addWidget(m_deleting);
    buttonRow->addWidget(m_deleteAll);
    section->addRow(buttons);

    connect(&m_engine.journal(), &Journal::entriesChanged, this, &PrivacyPane::updateCount);
    // Comes last because it uses the stored label, the delete button and the busy bar.
    updateCount();
}

void PrivacyPane::buildFacts()
{
    FormSection* section = m_form->addSection(tr("On this computer only"));
    const struct
    {
        const char* symbol;
        QString title;
        QString detail;
    } facts[] = {
        {"lock.laptopcomputer", tr("Screenshots stay on this computer"),
         tr("Text recognition runs on this computer with Tesseract. Kelvane only goes online to check for "
            "updates.")},
        {"person.crop.circle.badge.xmark", tr("No account, no analytics"),
         tr("Kelvane never sends screenshots or usage data anywhere.")},
        {"square.fill", tr("Unrecoverable redaction"),
         tr("Every style replaces the secret's pixels. Blur and Mosaic are drawn from made-up text, never "
            "from "
            "the secret, so they can't be reversed.")},
    };
    // The rows appear in the order of the array above, and m_facts keeps the same order.
    for (const auto& fact : facts) {
        auto* row = new PrivacyFact(QString::fromLatin1(fact.symbol), fact.title, fact.detail);
        m_facts.append(row);
        section->addRow(row);
    }
}

void PrivacyPane::updateCount()
{
    const qsizetype count = m_engine.journal().entries().size();
    m_stored->setText(storedText(count));
    m_stored->setAccessibleName(m_stored->text());
    // isHidden() reads the bar's own flag. isVisible() would also be false while the pane itself
    // is not on screen, and the button would come back in the middle of a removal. With 3
    // originals it is enabled while the bar is hidden and disabled while the bar shows; with 0 it
    // is disabled either way.
    m_deleteAll->setEnabled(count > 0 && m_deleting->isHidden());
}

void PrivacyPane::deleteAll()
{
    // Shown before the removal starts, so that an entriesChanged arriving meanwhile finds the bar
    // and leaves the button disabled.
    m_deleting->show();
    Continuation::then(this, m_engine.removeAllEntries(), [this] {
        m_deleting->hide();
        updateCount();
    });
    // Disables the button right away instead of waiting for the Journal's next signal.
    updateCount();
}

void PrivacyPane::updateRetention()
{
    // Keeps the picker's index signals quiet while it is only catching up with the preference. A
    // value without an option gives index -1, which leaves nothing selected.
    const QSignalBlocker blocker(m_retention);
    m_retention->setCurrentIndex(m_retention->findData(static_cast<int>(m_engine.preferences().retention())));
}

void PrivacyPane::confirmDeleteAll()
{
    // At most one question is open at a time: a second request brings the first to the front.
    if (m_confirmation) {
        m_confirmation->raise();
        return;
    }
    // Window-modal and not waited for: the pane stays responsive, and closing the window takes the
    // question with it.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Delete every original in the Journal?"), {},
                                QMessageBox::Cancel, window());
    // The question serves as both title and text, since not every platform shows a message box's
    // title.
    box->setText(box->windowTitle());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPushButton* deleteAll = box->addButton(tr("Delete All"), QMessageBox::DestructiveRole);
    deleteAll->setAccessibleName(deleteAll->text());
    // Return answers Cancel, so deleting takes a deliberate choice of the other button.
    box->setDefaultButton(QMessageBox::Cancel);
    connect(deleteAll, &QPushButton::clicked, this, &PrivacyPane::deleteAll);
    // Closing the box deletes it and clears this pointer, after which the next request builds a
    // new one.
    m_confirmation = box;
    box->open();
}
