#include "ui/settings/TesterResult.h"

#include "core/Continuation.h"
#include "detection/rules/SecretScanner.h"
#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/MonospacedFont.h"

#include <QEvent>
#include <QFuture>
#include <QTextCursor>
#include <QTextEdit>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <algorithm>

namespace {

constexpr int spacing = 8;
constexpr int symbolSize = 14;

// The tester's scans share a few threads of their own, apart from the capture road.
Q_GLOBAL_STATIC(QThreadPool, scanPool)

bool isNewline(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

// A read-only text as tall as its wrapped content, so the pane scrolls, not the lines.
class LinesView : public QTextEdit
{
public:
    explicit LinesView(QWidget* parent) : QTextEdit(parent)
    {
        setReadOnly(true);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        viewport()->setAutoFillBackground(false);
        document()->setDocumentMargin(0);
        connect(document(), &QTextDocument::contentsChanged, this, [this] { fit(); });
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTextEdit::resizeEvent(event);
        fit();
    }

private:
    void fit()
    {
        document()->setTextWidth(viewport()->width());
        const int wanted = int(std::ceil(document()->size().height()));
        if (wanted != height())
            setFixedHeight(wanted);
    }
};

} // namespace

TesterResult::TesterResult(ShieldEngine& engine, QWidget* parent) : QWidget(parent), m_engine(engine)
{
    scanPool()->setMaxThreadCount(2);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(spacing);

    m_nothing = new ToneLabel(tr("Nothing would be blacked out"), ToneLabel::Tone::secondary, this);
    m_nothing->setLeadingSymbol(QStringLiteral("eye"), symbolSize);
    m_nothing->setAccessibleName(m_nothing->text());
    m_nothing->hide();
    m_layout->addWidget(m_nothing);

    m_linesView = new LinesView(this);
    m_linesView->setFont(monospacedFont(PanelFonts::callout(font())));
    m_linesView->setAccessibleName(tr("Test result"));
    m_linesView->hide();
    m_layout->addWidget(m_linesView);

    // Everything the scanner is built from: a switch, a pattern or a custom rule changes the result.
    Preferences& preferences = m_engine.preferences();
    for (auto changed : {&Preferences::disabledRuleIDsChanged, &Preferences::enabledOptInRuleIDsChanged,
                         &Preferences::patternOverridesChanged, &Preferences::customRulesChanged})
        connect(&preferences, changed, this, [this] {
            m_scanner.reset();
            rescan();
        });
}

TesterResult::~TesterResult() = default;

void TesterResult::setSample(const QString& sample)
{
    m_sample = sample;
    rescan();
}

void TesterResult::rescan()
{
    if (m_running) {
        // The scan that is out finishes first; its result is dropped and this one follows.
        m_stale = true;
        return;
    }
    startScan();
}

void TesterResult::startScan()
{
    m_running = true;
    m_stale = false;
    // Built here, where the preferences live, and again only when they change: typing in the sample
    // leaves the GUI thread nothing to compile. Only the matching goes to the pool.
    if (!m_scanner)
        m_scanner = m_engine.preferences().makeScanner();
    const SecretScanner scanner = *m_scanner;
    const QStringList sampleLines = lines(m_sample);
    Continuation::then(
        this, QtConcurrent::run(scanPool(), [scanner, sampleLines] { return scanner.scan(sampleLines); }),
        [this, sampleLines](const QList<LineHit>& hits) {
            m_running = false;
            if (m_stale) {
                startScan();
                return;
            }
            present(sampleLines, hits);
        });
}

void TesterResult::present(const QStringList& sampleLines, const QList<LineHit>& hits)
{
    qDeleteAll(m_titles);
    m_titles.clear();
    qDeleteAll(m_warnings);
    m_warnings.clear();
    m_shownLines.clear();

    m_nothing->setVisible(hits.isEmpty());
    m_linesView->setVisible(!hits.isEmpty());
    if (!hits.isEmpty()) {
        QTextDocument* document = m_linesView->document();
        document->clear();
        QTextCursor cursor(document);
        QTextBlockFormat block;
        block.setBottomMargin(spacing);
        QTextCharFormat plain;
        // The blocks take the text's own colour, so they follow a switch between light and dark.
        QTextCharFormat mask;
        bool first = true;
        for (qsizetype index = 0; index < sampleLines.size(); ++index) {
            QList<LineHit> lineHits;
            for (const LineHit& hit : hits) {
                if (hit.lineIndex == index)
                    lineHits.append(hit);
            }
            if (lineHits.isEmpty())
                continue;
            const MaskedLine masked = maskedLine(sampleLines[index], lineHits);
            m_shownLines.append(masked);
            if (!first)
                cursor.insertBlock(block);
            else
                cursor.setBlockFormat(block);
            first = false;
            qsizetype at = 0;
            for (const TextRange& range : masked.masks) {
                cursor.insertText(masked.text.mid(at, range.location - at), plain);
                cursor.insertText(masked.text.mid(range.location, range.length), mask);
                at = range.end();
            }
            cursor.insertText(masked.text.mid(at), plain);
        }
        // The last line needs no gap below it; the titles follow at the layout's spacing.
        QTextBlockFormat last = cursor.blockFormat();
        last.setBottomMargin(0);
        cursor.setBlockFormat(last);

        int position = m_layout->indexOf(m_linesView) + 1;
        for (const QString& title : sortedTitles(hits)) {
            auto* label = new ToneLabel(title, ToneLabel::Tone::success, this);
            label->setFont(PanelFonts::callout(font()));
            label->setLeadingSymbol(QStringLiteral("checkmark.circle.fill"), symbolSize);
            label->setAccessibleName(title);
            m_layout->insertWidget(position++, label);
            m_titles.append(label);
        }
    }
    const Preferences& preferences = m_engine.preferences();
    QStringList warnings;
    for (const SecretRule& rule : preferences.enabledDetectorsMatchingNothing())
        warnings.append(tr("%1 matches nothing until its patterns are fixed or reset.").arg(rule.title));
    for (const CustomRule& rule : preferences.enabledCustomRulesMatchingNothing())
        warnings.append(tr("%1 matches nothing until it is fixed.").arg(rule.displayName()));
    for (const QString& warning : std::as_const(warnings)) {
        auto* label = new ToneLabel(warning, ToneLabel::Tone::warning, this);
        label->setFont(PanelFonts::callout(font()));
        label->setWordWrap(true);
        label->setLeadingSymbol(QStringLiteral("exclamationmark.triangle.fill"), symbolSize);
        label->setAccessibleName(warning);
        m_layout->addWidget(label);
        m_warnings.append(label);
    }
    Q_EMIT resultShown();
}

QStringList TesterResult::shownTitles() const
{
    QStringList titles;
    for (const ToneLabel* label : m_titles)
        titles.append(label->text());
    return titles;
}

QStringList TesterResult::shownWarnings() const
{
    QStringList warnings;
    for (const ToneLabel* label : m_warnings)
        warnings.append(label->text());
    return warnings;
}

bool TesterResult::showsNothing() const
{
    return !m_nothing->isHidden();
}

QStringList TesterResult::lines(const QString& sample)
{
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < sample.size(); ++i) {
        if (isNewline(sample[i])) {
            result.append(sample.mid(start, i - start));
            start = i + 1;
        }
    }
    result.append(sample.mid(start));
    return result;
}

TesterResult::MaskedLine TesterResult::maskedLine(const QString& line, const QList<LineHit>& hits)
{
    QList<TextRange> ranges;
    for (const LineHit& hit : hits)
        ranges.append(hit.range.value_or(TextRange{0, line.size()}));
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const TextRange& a, const TextRange& b) { return a.location < b.location; });
    MaskedLine masked;
    qsizetype cursor = 0;
    for (const TextRange& range : ranges) {
        if (range.location < cursor)
            continue;
        masked.text += line.mid(cursor, range.location - cursor);
        const qsizetype length = std::min<qsizetype>(range.length, maximumMaskLength);
        masked.masks.append({masked.text.size(), length});
        masked.text += QString(length, maskCharacter);
        cursor = range.end();
    }
    if (cursor < line.size())
        masked.text += line.mid(cursor);
    return masked;
}

QStringList TesterResult::sortedTitles(const QList<LineHit>& hits)
{
    QStringList titles;
    for (const LineHit& hit : hits) {
        const QString composed = hit.title.normalized(QString::NormalizationForm_C);
        if (!titles.contains(composed))
            titles.append(composed);
    }
    // QString's operator< compares UTF-16 units; code points order differently only above U+D7FF.
    std::sort(titles.begin(), titles.end(),
              [](const QString& a, const QString& b) { return a.toUcs4() < b.toUcs4(); });
    return titles;
}
