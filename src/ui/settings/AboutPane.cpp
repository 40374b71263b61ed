/*
 * Lays out one scrolling column in the constructor and wires its controls to the engine's updater,
 * to a replaceable URL opener and to the licence loader. The automatic-check box and the updater
 * keep each other in step through signals, while the last-checked line is read again on the
 * checking signal and when the pane comes into view. Choosing a library starts an asynchronous
 * load, and a generation counter decides whether its answer may still be shown. The signal
 * connections are in place before the first row is selected at the end of construction, because
 * that selection is what loads the first text.
 */
#include "ui/settings/AboutPane.h"

#include "core/Clock.h"
#include "core/Continuation.h"
#include "engine/ShieldEngine.h"
#include "engine/Updater.h"
#include "ui/panel/PanelDates.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/ThirdPartyLicences.h"
#include "ui/symbols/Symbols.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int padding = 40;
constexpr int columnSpacing = 10;
constexpr int iconSize = 88;
constexpr int linkSpacing = 20;
constexpr int updateSpacing = 8;
constexpr int licencesTopPadding = 20;
constexpr int licenceColumnGap = 24;
constexpr int licenceViewHeight = 200;
constexpr int linkSymbolSize = 14;

// Half as large again as the base: 12 points become 18. A font whose size was set in pixels
// reports a point size of -1, so 10 points stand in for it and give 15.
QFont titleFont(const QFont& base)
{
    QFont font = base;
    font.setPointSizeF((base.pointSizeF() > 0 ? base.pointSizeF() : 10.0) * 1.5);
    font.setWeight(QFont::DemiBold);
    return font;
}

// The accessible name is a copy of the text at this moment, so code that changes the text later
// has to set the name again, as updateLastChecked() does.
ToneLabel* centred(ToneLabel* label)
{
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    label->setAccessibleName(label->text());
    return label;
}

// A link drawn as text in the palette's link colour, with its symbol, that a screen reader reads
// as a button by its title. The colour is taken again from the surroundings when they change
// between light and dark.
class LinkButton : public QPushButton
{
public:
    LinkButton(const QString& symbol, const QString& title, QWidget* parent)
        : QPushButton(title, parent), m_symbol(symbol)
    {
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        setFont(PanelFonts::callout(font()));
        setIconSize(QSize(linkSymbolSize, linkSymbolSize));
        setAccessibleName(title);
        applyColour();
    }

protected:
    // Setting the palette in applyColour() sends a PaletteChange back here; without the m_applying
    // check the two would call each other again and again.
    void changeEvent(QEvent* event) override
    {
        QPushButton::changeEvent(event);
        if (!m_applying && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange))
            applyColour();
    }

private:
    void applyColour()
    {
        // Read from the parent, so a button moved to another parent takes that one's link colour;
        // the application's palette serves a button without a parent.
        const QPalette base = parentWidget() ? parentWidget()->palette() : QApplication::palette();
        const QColor link = base.color(QPalette::Link);
        m_applying = true;
        QPalette own = palette();
        // The Disabled group is left out, so a disabled link keeps the usual greyed text.
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            own.setColor(group, QPalette::ButtonText, link);
        setPalette(own);
        // The symbol is made in a given colour and does not follow the palette, so it has to be
        // made again along with the text colour.
        setIcon(Symbols::icon(m_symbol, link));
        m_applying = false;
    }

    // Kept because the icon is made anew at each colour change.
    QString m_symbol;
    // True while applyColour() changes the palette itself, so that changeEvent() can tell its own
    // change from one outside.
    bool m_applying = false;
};

QPushButton* makeLink(const QString& symbol, const QString& title, QWidget* parent)
{
    return new LinkButton(symbol, title, parent);
}

} // namespace

// Both are set when the application is built (KELVANE_WEBSITE, KELVANE_SUPPORT_EMAIL in CMake).
const QString AboutPane::websiteAddress = QStringLiteral(KELVANE_WEBSITE);
const QString AboutPane::supportAddress = QStringLiteral(KELVANE_SUPPORT_EMAIL);

// The engine is held by reference and must outlive the pane. The widget pointers have no initial
// values, so updateLastChecked() and showLicence() may run only once the widgets they use exist;
// both are first reached at the very end.
AboutPane::AboutPane(ShieldEngine& engine, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      m_shareFolder(ThirdPartyLicences::standardShareFolder())
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the viewport, so the labels wrap to it; that is why the
    // horizontal scroll bar can stay off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);

    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(columnSpacing);
    // The stretches above and below keep a short column in the middle of the pane.
    column->addStretch(1);

    auto* icon = new QLabel(content);
    const QIcon appIcon = QApplication::windowIcon();
    // An application without a window icon gets the shield symbol in the highlight colour. The
    // device pixel ratio keeps the picture sharp: 88 units on a screen with ratio 2 ask for 176
    // pixels.
    const QPixmap picture =
        !appIcon.isNull()
            ? appIcon.pixmap(QSize(iconSize, iconSize), devicePixelRatioF())
            : Symbols::pixmap(QStringLiteral("checkmark.shield.fill"), QSize(iconSize, iconSize),
                              palette().color(QPalette::Highlight), devicePixelRatioF());
    icon->setPixmap(picture);
    icon->setAlignment(Qt::AlignHCenter);
    column->addWidget(icon);

    auto* name = centred(new ToneLabel(tr("Kelvane"), ToneLabel::Tone::primary, content));
    name->setFont(titleFont(font()));
    column->addWidget(name);

    m_versionLine =
        centred(new ToneLabel(versionLine(version(), build()), ToneLabel::Tone::secondary, content));
    m_versionLine->setFont(PanelFonts::callout(font()));
    m_versionLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_versionLine);

    auto* description =
        centred(new ToneLabel(tr("Blacks out keys and secrets in screenshots before you paste them."),
                              ToneLabel::Tone::secondary, content));
    description->setFont(PanelFonts::callout(font()));
    description->setContentsMargins(0, 4, 0, 0);
    column->addWidget(description);

    auto* maker = centred(
        new ToneLabel(tr("Made by %1").arg(QStringLiteral("Quenby")), ToneLabel::Tone::tertiary, content));
    maker->setFont(PanelFonts::caption(font()));
    // Label margins add to the column's spacing: 8 here on top of 10 leaves 18 pixels above this
    // line.
    maker->setContentsMargins(0, 8, 0, 0);
    column->addWidget(maker);

    auto* links = new QHBoxLayout;
    links->setSpacing(linkSpacing);
    links->setContentsMargins(0, 4, 0, 0);
    m_website = makeLink(QStringLiteral("globe"), tr("Website"), content);
    m_website->setToolTip(tr("Open %1 in your browser").arg(QUrl(websiteAddress).host()));
    m_website->setAccessibleDescription(m_website->toolTip());
    // m_openUrl is looked up at the click, not copied here, so an opener set after construction is
    // used by both links.
    connect(m_website, &QPushButton::clicked, this, [this] { m_openUrl(QUrl(websiteAddress)); });
    m_feedback = makeLink(QStringLiteral("envelope"), tr("Send Feedback"), content);
    m_feedback->setToolTip(tr("Write to %1 in your mail app").arg(supportAddress));
    m_feedback->setAccessibleDescription(m_feedback->toolTip());
    connect(m_feedback, &QPushButton::clicked, this, [this] { m_openUrl(feedbackUrl(version(), build())); });
    links->addStretch(1);
    links->addWidget(m_website);
    links->addWidget(m_feedback);
    links->addStretch(1);
    column->addLayout(links);

    auto* updates = new QVBoxLayout;
    updates->setSpacing(updateSpacing);
    updates->setContentsMargins(0, 20, 0, 0);
    m_checkForUpdates = new QPushButton(tr("Check for Updates..."), content);
    m_checkForUpdates->setToolTip(tr("See if a newer version of Kelvane is available"));
    m_checkForUpdates->setAccessibleName(m_checkForUpdates->text());
    m_checkForUpdates->setAccessibleDescription(m_checkForUpdates->toolTip());
    connect(m_checkForUpdates, &QPushButton::clicked, this, [this] { m_engine.updater().checkForUpdates(); });
    updates->addWidget(m_checkForUpdates, 0, Qt::AlignHCenter);

    Updater& updater = m_engine.updater();
    m_checksAutomatically = new QCheckBox(tr("Check for updates automatically"), content);
    m_checksAutomatically->setToolTip(
        tr("At most once a day, when Kelvane starts or one of its windows opens. Never in the background."));
    m_checksAutomatically->setAccessibleName(m_checksAutomatically->text());
    m_checksAutomatically->setAccessibleDescription(m_checksAutomatically->toolTip());
    // Set before toggled is connected, so showing the stored choice does not write it back to the
    // updater.
    m_checksAutomatically->setChecked(updater.checksAutomatically());
    connect(m_checksAutomatically, &QCheckBox::toggled, &updater, &Updater::setChecksAutomatically);
    connect(&updater, &Updater::checksAutomaticallyChanged, this, [this](bool on) {
        // Without the blocker, showing a change that came from the updater would emit toggled and
        // call setChecksAutomatically() again.
        const QSignalBlocker blocker(m_checksAutomatically);
        m_checksAutomatically->setChecked(on);
    });
    updates->addWidget(m_checksAutomatically, 0, Qt::AlignHCenter);

    // Created without text; updateLastChecked() fills in the text and the accessible name, or
    // hides the line.
    m_lastChecked = centred(new ToneLabel(ToneLabel::Tone::tertiary, content));
    m_lastChecked->setFont(PanelFonts::caption(font()));
    updates->addWidget(m_lastChecked);
    connect(&updater, &Updater::isCheckingChanged, this, &AboutPane::updateLastChecked);
    column->addLayout(updates);

    // The libraries we link, each with its licence's name; the one chosen shows its licence's full
    // text as the distribution ships it.
    auto* licenceTitle = new ToneLabel(tr("Licences"), ToneLabel::Tone::secondary, content);
    licenceTitle->setFont(PanelFonts::captionHeading(font()));
    licenceTitle->setAccessibleName(licenceTitle->text());
    licenceTitle->setContentsMargins(0, licencesTopPadding, 0, 0);
    column->addWidget(licenceTitle);

    m_licenceList = new QTreeWidget(content);
    m_licenceList->setAccessibleName(tr("Licences"));
    m_licenceList->setToolTip(
        tr("The libraries Kelvane uses, each with its licence as your distribution ships it"));
    m_licenceList->setAccessibleDescription(m_licenceList->toolTip());
    m_licenceList->setHeaderLabels({tr("Library"), tr("Licence")});
    m_licenceList->setRootIsDecorated(false);
    m_licenceList->setUniformRowHeights(true);
    m_licenceList->setItemsExpandable(false);
    m_licenceList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_licenceList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No scroll bar is needed because the height is fixed to fit the rows below; the pane's own
    // scroll area does the scrolling.
    m_licenceList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_licenceList->header()->setStretchLastSection(true);
    m_licenceList->header()->setSectionsMovable(false);
    // Rows are added in the order of components(), and showLicence() uses the row number as an
    // index into that list. Sorting or filtering the rows would show the wrong licence unless that
    // lookup changed too.
    for (const ThirdPartyLicences::Component& component : ThirdPartyLicences::components()) {
        auto* item =
            new QTreeWidgetItem(m_licenceList, {component.name, ThirdPartyLicences::licenceNames(component)});
        // The licence column may be cut off, as the list cannot scroll sideways, so the tooltip
        // holds the full names.
        item->setToolTip(1, item->text(1));
    }
    // Has to follow the filling of the list, since the width is measured from the rows; the gap is
    // then added so that the two columns do not touch.
    m_licenceList->resizeColumnToContents(0);
    m_licenceList->setColumnWidth(0, m_licenceList->columnWidth(0) + licenceColumnGap);
    // Every library in sight at once: the list is as tall as its rows.
    m_licenceList->setFixedHeight(m_licenceList->header()->sizeHint().height() +
                                  m_licenceList->topLevelItemCount() * m_licenceList->sizeHintForRow(0) +
                                  2 * m_licenceList->frameWidth());
    column->addWidget(m_licenceList);

    m_licenceView = new QPlainTextEdit(content);
    m_licenceView->setReadOnly(true);
    m_licenceView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_licenceView->setMinimumHeight(licenceViewHeight);
    m_licenceView->setAccessibleName(tr("Licence text"));
    // The system's fixed-width family at the caption's size, so the text keeps its alignment but
    // matches the small print around it.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(PanelFonts::caption(font()).pointSizeF());
    m_licenceView->setFont(mono);
    column->addWidget(m_licenceView);
    // When no row is current, item is null and its index is -1, which showLicence() ignores.
    connect(m_licenceList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showLicence(m_licenceList->indexOfTopLevelItem(item)); });

    column->addStretch(1);
    scroll->setWidget(content);

    updateLastChecked();
    // Changes the current item from none to the first, which runs the handler above and loads the
    // first licence.
    m_licenceList->setCurrentItem(m_licenceList->topLevelItem(0));
}

// Loading again also raises the generation, so a text still on its way from the previous folder is
// dropped when it arrives.
void AboutPane::setShareFolder(const QString& folder)
{
    m_shareFolder = folder;
    showLicence(m_licenceList->indexOfTopLevelItem(m_licenceList->currentItem()));
}

// Starts the load and returns at once; the view keeps the previous text until the new one arrives.
void AboutPane::showLicence(int index)
{
    const QList<ThirdPartyLicences::Component>& components = ThirdPartyLicences::components();
    // Leaves before the generation is raised, so an index out of range neither cancels a running
    // load nor changes the view.
    if (index < 0 || index >= components.size())
        return;
    const ThirdPartyLicences::Component& component = components[index];
    // A licence chosen later than this one, or another folder, wins over this one's late text.
    const quint64 generation = ++m_licenceGeneration;
    // Copied because the callback runs after this method has returned, when its local references
    // are gone.
    const QString name = component.name;
    Continuation::then(this, ThirdPartyLicences::loadLicenceText(component, m_shareFolder),
                       [this, generation, name](const ThirdPartyLicences::LicenceText& licence) {
                           // Choosing row 0 and then row 1 gives generations 1 and 2; if the text
                           // of row 0 comes last, 1 no longer equals 2 and it is dropped.
                           if (generation != m_licenceGeneration)
                               return;
                           // An empty missingPath marks a text that was found; otherwise the
                           // message names the library and the file that is missing. Set as plain
                           // text, so nothing in a licence is taken for markup.
                           m_licenceView->setPlainText(
                               licence.missingPath.isEmpty()
                                   ? licence.text
                                   : tr("The licence of %1 is not installed: %2 is missing.")
                                         .arg(name, licence.missingPath));
                       });
}

// KELVANE_VERSION must be defined for this to compile, but it may be empty, which gives "1.0". The
// build number differs: its macro may be left undefined.
QString AboutPane::version()
{
    const QString version = QStringLiteral(KELVANE_VERSION);
    return version.isEmpty() ? QStringLiteral("1.0") : version;
}

QString AboutPane::build()
{
#ifdef KELVANE_BUILD
    return QStringLiteral(KELVANE_BUILD);
#else
    return QStringLiteral("1");
#endif
}

// Both values go in through one arg() call, so a percent sign and digit within the version cannot
// be taken for the place of the build number.
QString AboutPane::versionLine(const QString& version, const QString& build)
{
    return tr("Version %1 (%2)").arg(version, build);
}

QUrl AboutPane::feedbackUrl(const QString& version, const QString& build)
{
    // Percent-encoded as a query value, spaces as %20: mail applications read a "+" literally.
    const QString subject = QStringLiteral("Kelvane %1 (%2) feedback").arg(version, build);
    // Version 1.0 and build 1 give the subject Kelvane%201.0%20%281%29%20feedback. The encoded
    // bytes are plain ASCII, so reading them as Latin-1 loses nothing.
    const QUrl url(QStringLiteral("mailto:") + supportAddress + QStringLiteral("?subject=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    // If the address with a subject does not parse, the mail is still offered, without its
    // subject.
    if (!url.isValid())
        return QUrl(QStringLiteral("mailto:") + supportAddress);
    return url;
}

// There are three cases: without a feed the line says so, with a feed and a date it shows the
// date, and with a feed but no date it is hidden. The last case leaves the label's text as it was,
// so the visibility must be set on each call.
void AboutPane::updateLastChecked()
{
    const Updater& updater = m_engine.updater();
    const std::optional<QDateTime> last = updater.lastCheckDate();
    // Without an update source the switch has nothing to check against: it says so rather than
    // seeming to do something.
    if (!updater.hasFeed())
        m_lastChecked->setText(tr("No update source is set, so there is nothing to check against."));
    else if (last)
        m_lastChecked->setText(
            tr("Last checked %1").arg(PanelDates::relative(*last, m_engine.clock().now())));
    m_lastChecked->setVisible(!updater.hasFeed() || last.has_value());
    // Set after the text in each case, since the name does not follow later changes of the text by
    // itself.
    m_lastChecked->setAccessibleName(m_lastChecked->text());
}

// The wording depends on the current time as well as on the date, so it ages while the pane is out
// of sight. The event is only looked at here and still goes to QWidget, which does the normal
// handling.
bool AboutPane::event(QEvent* event)
{
    // The date is not observed: it is read whenever the pane comes into view again.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        updateLastChecked();
    return QWidget::event(event);
}
