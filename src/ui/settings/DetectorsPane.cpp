/*
 * Builds a scrolling, searchable list of detector rows below a box for trying out a sample, and
 * keeps the filter and the subtitle in step with the preferences. The lines are created once and
 * looked up by detector id; typed text passes through a delay timer to applyQuery, which shows and
 * hides lines. A reveal request waits until the pane has been shown once, then clears the search,
 * opens the row, scrolls to it and lights it up. Scrolling and lighting are separate animations on
 * the same line, and a new reveal first removes the lighting of an earlier one.
 */
#include "ui/settings/DetectorsPane.h"

#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ProtectionSwitch.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/DetectorRow.h"
#include "ui/settings/GroupedSection.h"
#include "ui/settings/SectionBox.h"
#include "ui/settings/GrowingTextEdit.h"
#include "ui/settings/MonospacedFont.h"
#include "ui/settings/TesterResult.h"
#include "ui/shared/SearchField.h"
#include "ui/shared/SearchQuery.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/ReducedMotion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QSequentialAnimationGroup>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// Read in the constructor and written by setShowsPatterns. Changing the text makes a choice saved
// earlier go unread, so the switch starts off again.
const QString DetectorsPane::showsPatternsKey = u"detectors.showsPatterns"_s;

namespace {

constexpr int stackPaddingV = 14;
constexpr int fieldPaddingV = 10;
constexpr int switchPaddingV = 8;
// Taken off the section's padding in buildGroups and given back inside each Line, so the row's
// texts stay at the full box padding while the highlight reaches 6 further out on each side.
constexpr int lineInset = 6;
constexpr int linePaddingV = 9;
constexpr int headerSymbolSize = 15;
constexpr int noResultsTop = 24;
constexpr int noResultsSymbolSize = 32;
constexpr qreal highlightRadius = 7.0;
// The accent's opacity at full highlight; the animated value from 0 to 1 scales it.
constexpr qreal highlightOpacity = 0.2;
// The flashes of a revealed row: after the scroll has started, three times on and off.
constexpr int flashLeadMs = 250;
constexpr int flashFadeMs = 250;
// The on and off times include the fade that leads into them, so neither may be shorter than
// flashFadeMs. One flash takes 450 + 300 = 750 ms, and the three with the lead take 250 + 3 * 750
// = 2500 ms.
constexpr int flashOnMs = 450;
constexpr int flashOffMs = 300;
constexpr int flashCount = 3;
// With reduced motion: lit at once, for 1.5 s, then an ease-out of 0.4 s.
constexpr int reducedLitMs = 1500;
constexpr int reducedFadeMs = 400;

// The text a pattern is searched by: the expression for a regex, the plain value for every other
// kind.
QString patternText(const DetectorPattern& pattern)
{
    return pattern.kind == CustomRuleKind::regex ? pattern.regex : pattern.value;
}

// One lower-cased text per detector: title, hint, category and its default patterns. Made once;
// the user's own patterns are searched apart, so a replaced default still finds its detector.
const QHash<QString, QString>& searchIndex()
{
    // Filled on the first search and kept until the program ends, so titles and hints stay in the
    // language they had then.
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> made;
        for (const SecretRule& rule : SecretRule::builtIn()) {
            QStringList parts{rule.title, rule.hint, title(rule.category)};
            for (const DetectorPattern& pattern : rule.defaultPatterns)
                parts.append(patternText(pattern));
            // The line break between the parts keeps a query without one from matching across the
            // end of one text and the start of the next. Lower-casing here pairs with the
            // lower-cased query in filteredRules.
            made.insert(rule.id, parts.join(u'\n').toLower());
        }
        return made;
    }();
    return index;
}

// The layout makes the content a child of the returned box, so the two are destroyed together.
// With a null parent the caller has to place the box somewhere that takes ownership.
QWidget* padded(QWidget* content, int vertical, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, vertical, 0, vertical);
    layout->addWidget(content);
    return box;
}

} // namespace

// A detector's line: the row with its padding, and the rounded highlight a reveal flashes behind it,
// reaching a little beyond the row at both sides.
class DetectorsPane::Line : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal highlight READ highlight WRITE setHighlight)

public:
    // Adding the row to the layout makes it a child of the line, so m_row stays valid as long as
    // the line does.
    Line(DetectorRow* row, QWidget* parent) : QWidget(parent), m_row(row)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(lineInset, linePaddingV, lineInset, linePaddingV);
        layout->addWidget(row);
    }

    DetectorRow* row() const { return m_row; }
    qreal highlight() const { return m_highlight; }
    // The setter behind the "highlight" property, which the animations in scrollAndFlash address
    // by that name. Each step only schedules a repaint.
    void setHighlight(qreal value)
    {
        m_highlight = value;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_highlight <= 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor accent = palette().color(QPalette::Highlight);
        // The clamp keeps the alpha within the range a colour accepts. Halfway through a fade it
        // is 0.2 * 0.5 = 0.1.
        accent.setAlphaF(highlightOpacity * std::clamp(m_highlight, 0.0, 1.0));
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), highlightRadius, highlightRadius);
        painter.fillPath(shape, accent);
    }

private:
    DetectorRow* m_row;
    qreal m_highlight = 0;
};

// A viewport of 800 gives min(760, 704) = 704 with 48 at the left; one of 500 gives 460 with 20.
// Below 40 the content width stops at 0 instead of going negative. An odd remainder is rounded
// down here, and eventFilter gives the spare pixel to the right side.
DetectorsPane::Column DetectorsPane::column(int width)
{
    const int contentWidth = std::min(std::max(width - 2 * minimumSideInset, 0), maximumContentWidth);
    return {contentWidth, (width - contentWidth) / 2};
}

// The saved choice is read before anything is built, because buildTryIt and buildGroups use
// m_showsPatterns for the switch, the footer and the rows. The build calls add to m_stack in turn,
// so their order is the order on screen.
DetectorsPane::DetectorsPane(ShieldEngine& engine, QWidget* parent)
    : QWidget(parent), m_engine(engine),
      m_showsPatterns(engine.preferences().settings().value(showsPatternsKey, false).toBool())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_search = new SearchField(tr("Search"), this);
    // The field is a child of the pane but in none of its layouts, so until the window takes it,
    // it would be drawn over the pane's corner.
    m_search->hide();
    m_searchDelay = new QTimer(this);
    m_searchDelay->setSingleShot(true);
    m_searchDelay->setInterval(searchDelayMs);
    connect(m_searchDelay, &QTimer::timeout, this, [this] {
        // The window can destroy the field before the pane goes; the guarded pointer is null then.
        if (m_search)
            applyQuery(m_search->searchText());
    });
    connect(m_search, &SearchField::searchTextEdited, this, &DetectorsPane::searchEdited);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always there keeps the viewport equally wide whatever the content's height, so
    // the column does not shift sideways when a search or an opened editor changes it.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget(m_scroll);
    m_stack = new QVBoxLayout(content);
    m_stack->setSpacing(0);
    m_stack->setContentsMargins(minimumSideInset, stackPaddingV, minimumSideInset, stackPaddingV);
    m_scroll->setWidget(content);
    m_scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    // The side margins depend on the viewport's width, so its resize events are watched. m_stack
    // has to exist by now, since eventFilter sets its margins.
    m_scroll->viewport()->installEventFilter(this);
    layout->addWidget(m_scroll);

    m_scrollSpring = new SpringAnimation(this);
    // Turns the spring's progress into a scroll position. With the line's middle at 900 and a
    // viewport 400 high, the wanted position is 700; from a start of 100, progress 0.5 scrolls to
    // 400. The clamp matters for lines near either end of the list, which cannot reach the middle.
    connect(m_scrollSpring, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        if (!m_scrollTarget)
            return;
        QScrollBar* bar = m_scroll->verticalScrollBar();
        const QPoint top = m_scrollTarget->mapTo(m_scroll->widget(), QPoint(0, 0));
        const int middle = top.y() + m_scrollTarget->height() / 2;
        const int wanted =
            std::clamp(middle - m_scroll->viewport()->height() / 2, bar->minimum(), bar->maximum());
        bar->setValue(qRound(m_scrollStart + (wanted - m_scrollStart) * progress.toDouble()));
    });

    buildTryIt();
    buildGroups();
    buildNoResults();
    // Takes up the spare height, so that the sections stay at the top when a search leaves only a
    // few.
    m_stack->addStretch(1);

    Preferences& preferences = m_engine.preferences();
    connect(&preferences, &Preferences::disabledRuleIDsChanged, this, &DetectorsPane::updateSubtitle);
    connect(&preferences, &Preferences::enabledOptInRuleIDsChanged, this, &DetectorsPane::updateSubtitle);
    // A pattern the user adds can make a detector match the query.
    connect(&preferences, &Preferences::patternOverridesChanged, this, [this] {
        // Edited patterns can leave a detector nothing to match, or give it something again.
        updateSubtitle();
        // Without a query every row is shown already, so there is nothing to filter again.
        if (!m_query.isEmpty())
            applyQuery(m_query);
    });
    // Queued, like every navigation request: it is carried out after the control that asked has
    // returned, whatever the reveal then changes.
    connect(
        &m_engine, &ShieldEngine::detectorToRevealChanged, this,
        [this] {
            if (m_shownOnce)
                reveal();
        },
        Qt::QueuedConnection);
    // Sets the first text while nobody can be connected to subtitleChanged yet; whoever shows the
    // subtitle has to read subtitle() once and then follow the signal.
    updateSubtitle();
}

// Deleting through the guarded pointer does nothing when the window has already destroyed the
// field.
DetectorsPane::~DetectorsPane()
{
    // The field sits in the window's title bar, not among the pane's children.
    delete m_search.data();
}

void DetectorsPane::buildTryIt()
{
    auto* header = new QLabel(tr("Try it"));
    header->setFont(PanelFonts::headline(font()));
    header->setAccessibleName(header->text());
    m_tryIt = new GroupedSection(header, {}, GroupedSection::boxPadding);

    m_sampleField = new GrowingTextEdit(1, 4);
    m_sampleField->setFrameShape(QFrame::NoFrame);
    m_sampleField->viewport()->setAutoFillBackground(false);
    m_sampleField->setFont(monospacedFont(font()));
    m_sampleField->setPlaceholderText(tr("Paste a line to test, e.g. an .env entry"));
    m_sampleField->setAccessibleName(tr("Test"));
    connect(m_sampleField, &GrowingTextEdit::textEdited, this, &DetectorsPane::setSample);
    m_tryIt->addRow(padded(m_sampleField, fieldPaddingV, nullptr));

    // An empty frame, hidden until setSample puts a TesterResult into its layout.
    m_resultBox = new QWidget;
    auto* resultLayout = new QVBoxLayout(m_resultBox);
    resultLayout->setContentsMargins(0, fieldPaddingV, 0, fieldPaddingV);
    m_tryIt->addRow(m_resultBox);
    m_resultBox->hide();

    auto* switchLine = new QWidget;
    auto* lineLayout = new QHBoxLayout(switchLine);
    lineLayout->setContentsMargins(0, switchPaddingV, 0, switchPaddingV);
    lineLayout->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new ToneLabel(tr("Show and edit patterns"), ToneLabel::Tone::primary, switchLine);
    title->setAccessibleName(title->text());
    texts->addWidget(title);
    auto* description = new ToneLabel(tr("Regular expressions behind each detector, for advanced users."),
                                      ToneLabel::Tone::secondary, switchLine);
    description->setFont(PanelFonts::caption(font()));
    description->setWordWrap(true);
    description->setAccessibleName(description->text());
    texts->addWidget(description);
    lineLayout->addLayout(texts, 1);
    m_patternsSwitch = new ProtectionSwitch(switchLine);
    m_patternsSwitch->setText(tr("Show and edit patterns"));
    m_patternsSwitch->setAccessibleName(m_patternsSwitch->text());
    // Set before the signal is connected, so showing the saved state does not run setShowsPatterns
    // and write the setting back.
    m_patternsSwitch->setChecked(m_showsPatterns);
    connect(m_patternsSwitch, &QAbstractButton::toggled, this, &DetectorsPane::setShowsPatterns);
    lineLayout->addWidget(m_patternsSwitch, 0, Qt::AlignVCenter);
    const QString help = tr("Reveal the regular expressions each detector uses, and edit them");
    for (QWidget* widget : {static_cast<QWidget*>(switchLine), static_cast<QWidget*>(title),
                            static_cast<QWidget*>(description), static_cast<QWidget*>(m_patternsSwitch)})
        widget->setToolTip(help);
    m_patternsSwitch->setAccessibleDescription(help);
    m_tryIt->addRow(switchLine);

    // setShowsPatterns sets the same two texts when the switch changes; an edit to either has to
    // be made in both places.
    m_tryIt->setFooter(m_showsPatterns ? tr("A detector matches when any of its patterns does. Use "
                                            "(?<secret>...) to black out only part of a match, and (?i) to "
                                            "ignore case.")
                                       : tr("Switch off anything you don't want hidden. To hide something of "
                                            "your own, use Custom Rules."));
    m_stack->addWidget(m_tryIt);
}

// Makes one section per category in the order of allRuleCategories, with the rows inside in
// catalogue order. Each rule gets exactly one line, and m_lines needs distinct ids, as a repeated
// one would replace the earlier entry. The custom category gets no section.
void DetectorsPane::buildGroups()
{
    for (RuleCategory category : allRuleCategories()) {
        if (category == RuleCategory::custom)
            continue;
        // The symbol is drawn in the title's colour, whichever palette is on.
        auto* header = new ToneLabel(title(category), ToneLabel::Tone::primary);
        header->setFont(PanelFonts::headline(font()));
        header->setLeadingSymbol(symbolName(category), headerSymbolSize);
        header->setAccessibleName(header->text());

        auto* section = new GroupedSection(header, {}, GroupedSection::boxPadding - lineInset);
        section->setObjectName(rawValue(category));
        for (const SecretRule& rule : SecretRule::builtIn()) {
            if (rule.category != category)
                continue;
            auto* row = new DetectorRow(m_engine, rule, m_showsPatterns);
            auto* line = new Line(row, nullptr);
            line->setObjectName(rule.id);
            section->addRow(line);
            m_lines.insert(rule.id, line);
        }
        m_sections.insert(category, section);
        m_stack->addWidget(section);
    }
}

// Added after the sections. It is shown only when they are all hidden, so it appears directly
// below the "Try it" box. Its title stays empty until applyQuery fills in the query.
void DetectorsPane::buildNoResults()
{
    m_noResults = new QWidget;
    auto* layout = new QVBoxLayout(m_noResults);
    layout->setContentsMargins(0, noResultsTop, 0, 0);
    layout->setSpacing(6);
    auto* symbol = new QLabel(m_noResults);
    symbol->setPixmap(Symbols::pixmap(u"magnifyingglass"_s, QSize(noResultsSymbolSize, noResultsSymbolSize),
                                      palette().color(QPalette::PlaceholderText), devicePixelRatioF()));
    symbol->setAlignment(Qt::AlignHCenter);
    layout->addWidget(symbol);
    m_noResultsTitle = new ToneLabel(ToneLabel::Tone::primary, m_noResults);
    m_noResultsTitle->setFont(PanelFonts::headline(font()));
    m_noResultsTitle->setAlignment(Qt::AlignHCenter);
    m_noResultsTitle->setWordWrap(true);
    layout->addWidget(m_noResultsTitle);
    auto* advice =
        new ToneLabel(tr("Check the spelling or try a new search."), ToneLabel::Tone::secondary, m_noResults);
    advice->setAlignment(Qt::AlignHCenter);
    advice->setWordWrap(true);
    advice->setAccessibleName(advice->text());
    layout->addWidget(advice);
    m_noResults->hide();
    m_stack->addWidget(m_noResults);
}

// With 10 detectors, 8 switched on and 2 of those matching nothing, this reads "6 of 10 on, 2
// matching nothing". tr() fills in %n and picks the plural form; the arg() calls then fill %1 and
// %2.
QString DetectorsPane::subtitle() const
{
    const int matchingNothing = enabledMatchingNothingCount();
    if (matchingNothing == 0)
        return tr("%1 of %2 on").arg(enabledCount()).arg(SecretRule::builtIn().size());
    return tr("%1 of %2 on, %n matching nothing", nullptr, matchingNothing)
        .arg(enabledCount())
        .arg(SecretRule::builtIn().size());
}

// The subtraction is right only while enabledDetectorsMatchingNothing lists nothing but built-in
// detectors that are switched on.
int DetectorsPane::enabledCount() const
{
    // A switch that is on does not make a detector work: one whose patterns match nothing is not
    // counted as on.
    const Preferences& preferences = m_engine.preferences();
    return int(std::count_if(SecretRule::builtIn().cbegin(), SecretRule::builtIn().cend(),
                             [&](const SecretRule& rule) { return preferences.isRuleEnabled(rule); })) -
           enabledMatchingNothingCount();
}

int DetectorsPane::enabledMatchingNothingCount() const
{
    return int(m_engine.preferences().enabledDetectorsMatchingNothing().size());
}

// Compares with the text last announced, so preference changes that leave the counts alone emit no
// signal.
void DetectorsPane::updateSubtitle()
{
    const QString text = subtitle();
    if (text == m_subtitle)
        return;
    m_subtitle = text;
    Q_EMIT subtitleChanged(text);
}

// Reached from the switch and from code alike. The setting is stored even when the value is
// unchanged; the footer and the rows are touched only on a real change.
void DetectorsPane::setShowsPatterns(bool on)
{
    m_engine.preferences().settings().setValue(showsPatternsKey, on);
    if (on == m_showsPatterns)
        return;
    m_showsPatterns = on;
    {
        // When code makes the change, the switch would otherwise report it through toggled and
        // call this method again, storing the setting twice.
        const QSignalBlocker blocker(m_patternsSwitch);
        m_patternsSwitch->setChecked(on);
    }
    m_tryIt->setFooter(
        on ? tr("A detector matches when any of its patterns does. Use (?<secret>...) to black "
                "out only part of a match, and (?i) to ignore case.")
           : tr("Switch off anything you don't want hidden. To hide something of your own, "
                "use Custom Rules."));
    // Goes through all lines, including those a search hides, so they are right when they come
    // back.
    for (Line* line : std::as_const(m_lines))
        line->row()->setCanEdit(on);
}

QString DetectorsPane::sample() const
{
    return m_sampleField->text();
}

// The tester exists only while there is a sample: the first character creates it, later edits
// reuse it, and clearing the field deletes it. testerResult() therefore turns null on an empty
// sample, and callers must not keep the pointer.
void DetectorsPane::setSample(const QString& sample)
{
    if (sample.isEmpty()) {
        delete m_tester;
        m_tester = nullptr;
        m_resultBox->hide();
        return;
    }
    if (!m_tester) {
        m_tester = new TesterResult(m_engine, m_resultBox);
        m_resultBox->layout()->addWidget(m_tester);
    }
    m_resultBox->show();
    m_tester->setSample(sample);
}

void DetectorsPane::searchEdited(const QString& text)
{
    // Clearing the field brings the whole list back at once; the stopped timer would otherwise
    // filter a second time.
    if (text.isEmpty()) {
        m_searchDelay->stop();
        applyQuery(text);
        return;
    }
    // Typing filters once, when the keys have rested.
    m_searchDelay->start();
}

QList<SecretRule> DetectorsPane::filteredRules() const
{
    return filteredRules(m_query, m_engine.preferences().patternOverrides());
}

// Depends only on its arguments and the built-in catalogue. The query is looked for as plain text,
// ignoring case, never run as an expression. The index is tried first, and a rule's own patterns
// only when that fails. An empty query returns every rule.
QList<SecretRule> DetectorsPane::filteredRules(const QString& query,
                                               const QMap<QString, QList<DetectorPattern>>& overrides)
{
    const QString q = trimmedQuery(query).toLower();
    if (q.isEmpty())
        return SecretRule::builtIn();
    QList<SecretRule> found;
    for (const SecretRule& rule : SecretRule::builtIn()) {
        bool matches = searchIndex().value(rule.id).contains(q);
        if (!matches) {
            const auto own = overrides.constFind(rule.id);
            if (own != overrides.cend()) {
                matches = std::any_of(own->cbegin(), own->cend(), [&](const DetectorPattern& pattern) {
                    return patternText(pattern).toLower().contains(q);
                });
            }
        }
        if (matches)
            found.append(rule);
    }
    return found;
}

void DetectorsPane::applyQuery(const QString& query)
{
    // Stored first, because filteredRules() reads m_query.
    m_query = query;
    QSet<QString> visible;
    for (const SecretRule& rule : filteredRules())
        visible.insert(rule.id);
    // Rows are hidden, never destroyed: an open editor keeps its rows while the search hides it.
    for (auto line = m_lines.cbegin(); line != m_lines.cend(); ++line)
        line.value()->setVisible(visible.contains(line.key()));
    for (auto section = m_sections.cbegin(); section != m_sections.cend(); ++section) {
        const RuleCategory category = section.key();
        // Dereferences the line of every visible id, so each built-in rule must have got one in
        // buildGroups; none may belong to the custom category skipped there.
        const bool any = std::any_of(visible.cbegin(), visible.cend(), [&](const QString& id) {
            return m_lines.value(id)->row()->rule().category == category;
        });
        section.value()->setVisible(any);
        section.value()->box()->update();
    }
    m_noResults->setVisible(visible.isEmpty());
    m_noResultsTitle->setText(tr("No Results for “%1”").arg(query));
    m_noResultsTitle->setAccessibleName(m_noResultsTitle->text());
}

// Null for an id that has no line.
DetectorRow* DetectorsPane::row(const QString& detectorID) const
{
    Line* found = m_lines.value(detectorID);
    return found ? found->row() : nullptr;
}

QWidget* DetectorsPane::line(const QString& detectorID) const
{
    return m_lines.value(detectorID);
}

void DetectorsPane::reveal()
{
    const std::optional<QString> id = m_engine.detectorToReveal();
    if (!id)
        return;
    // Taking the request out before acting on it makes it run once. The change this causes leads
    // back here through the queued connection and ends at the check above.
    m_engine.setDetectorToReveal(std::nullopt);
    m_searchDelay->stop();
    if (m_search)
        m_search->setSearchText({});
    // Applied directly rather than through the delay, so the wanted line is visible and has a
    // place in the layout before the scroll begins.
    applyQuery({});
    const QString detectorID = *id;
    // The id is copied into the callback because the engine's request is already cleared. With the
    // pane as context, the callback is dropped if the pane is destroyed first.
    QTimer::singleShot(revealDelayMs, this, [this, detectorID] { scrollAndFlash(detectorID); });
}

void DetectorsPane::scrollAndFlash(const QString& detectorID)
{
    // An earlier reveal still flashing gives way to this one.
    if (m_flash) {
        m_flash->stop();
        delete m_flash.data();
    }
    // A flash cut short leaves its line partly lit, so all lines are put out before the next one
    // starts.
    for (Line* line : std::as_const(m_lines))
        line->setHighlight(0);
    // Stopping a flash midway does not emit finished, so its handler has not cleared the id. An
    // unknown detector leaves it empty.
    m_highlightedID.reset();
    Line* target = m_lines.value(detectorID);
    if (!target)
        return;
    // Revealing a detector opens its patterns (they show while "Show and edit patterns" is on).
    target->row()->setExpanded(true);
    // The editor that just opened is laid out while the scroll runs, so the line's middle is
    // worked out again at every step rather than once at the start.
    m_scrollStart = m_scroll->verticalScrollBar()->value();
    m_scrollTarget = target;
    const bool reduced = ReducedMotion::isOn();
    // Without the spring the scroll happens once: lay out the opened editor first, so the line's
    // middle is where it will stay.
    if (reduced)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The scroll handler takes progress 0 as m_scrollStart and 1 as the wanted place, so each
    // reveal has to begin at 0 again after an earlier one ended at 1.
    m_scrollSpring->stop();
    m_scrollSpring->setEndValue(0.0);
    m_scrollSpring->animateTo(1.0);

    m_highlightedID = detectorID;
    auto* flash = new QSequentialAnimationGroup(this);
    if (reduced) {
        // Reduced motion: the row is lit once, without a flash, and then fades out gently.
        target->setHighlight(1.0);
        flash->addPause(reducedLitMs);
        auto* fade = new QPropertyAnimation(target, "highlight", flash);
        fade->setDuration(reducedFadeMs);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        fade->setEasingCurve(QEasingCurve::OutQuad);
        flash->addAnimation(fade);
    } else {
        flash->addPause(flashLeadMs);
    }
    // Each round fades in and then out, starting at the opposite value (1 - to). The pauses fill
    // up what the fade leaves: 450 - 250 = 200 ms lit and 300 - 250 = 50 ms dark.
    for (int i = 0; i < (reduced ? 0 : flashCount); ++i) {
        for (const qreal to : {1.0, 0.0}) {
            auto* fade = new QPropertyAnimation(target, "highlight", flash);
            fade->setDuration(flashFadeMs);
            fade->setStartValue(1.0 - to);
            fade->setEndValue(to);
            fade->setEasingCurve(QEasingCurve::InOutQuad);
            flash->addAnimation(fade);
            flash->addPause((to > 0 ? flashOnMs : flashOffMs) - flashFadeMs);
        }
    }
    // The group is emitting this signal itself, so it is deleted later rather than here; m_flash
    // turns null by itself once that happens.
    connect(flash, &QAbstractAnimation::finished, this, [this, flash] {
        m_highlightedID.reset();
        flash->deleteLater();
    });
    m_flash = flash;
    // Started as it is even with reduced motion: its reduced form is built above.
    flash->start();
}

void DetectorsPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimized window, and
    // does not count. The first real show carries out a request made earlier, which the
    // constructor's handler leaves alone until m_shownOnce is set.
    if (event->spontaneous() || m_shownOnce)
        return;
    m_shownOnce = true;
    reveal();
}

bool DetectorsPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
        const Column shape = column(m_scroll->viewport()->width());
        // The right side takes what is left, so the three parts add up exactly: at 801 wide, 48 +
        // 704 + 49.
        const int right = m_scroll->viewport()->width() - shape.contentWidth - shape.sideInset;
        m_stack->setContentsMargins(shape.sideInset, stackPaddingV, right, stackPaddingV);
    }
    return QWidget::eventFilter(watched, event);
}

#include "DetectorsPane.moc"
