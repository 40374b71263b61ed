#pragma once

// What the detectors would do to a pasted piece of text: each line that holds a secret, with the
// secret replaced by block characters, then the names of the detectors that fired; or a note that
// nothing would be blacked out. The lines go through a scanner built from the current settings, the
// same scanner code (and the same folding of look-alike characters) that guards captures, so what
// shows here is what a capture would cover. Below that, every detector or custom rule that is on but
// matches nothing is named, since the answer would otherwise pass over what it misses in silence.
//
// The user's own patterns take part, so a scan may be slow: it runs off the GUI thread, under the
// scanner's time limit, and only the result for the latest sample and settings is ever shown.

#include "core/TextRange.h"
#include "detection/rules/LineHit.h"
#include "detection/rules/SecretScanner.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QTextEdit;
class QVBoxLayout;
class ShieldEngine;
class ToneLabel;

class TesterResult : public QWidget
{
    Q_OBJECT

public:
    // Secrets longer than this still show this many blocks, so a long key does not fill the line.
    static constexpr int maximumMaskLength = 24;
    static constexpr QChar maskCharacter = QChar(0x2588);

    // One line as shown: the text with its secrets replaced, and where the blocks stand.
    struct MaskedLine
    {
        QString text;
        QList<TextRange> masks;
        bool operator==(const MaskedLine&) const = default;
    };

    explicit TesterResult(ShieldEngine& engine, QWidget* parent = nullptr);
    ~TesterResult() override;

    QString sample() const { return m_sample; }
    // Scans the sample again (off the GUI thread); the result replaces the shown one when it comes.
    void setSample(const QString& sample);

    // What is shown now: the masked lines, the detectors' titles in order, and whether the
    // "nothing" note is up. Empty until the first scan has come back.
    const QList<MaskedLine>& shownLines() const { return m_shownLines; }
    QStringList shownTitles() const;
    // The warnings about detectors and custom rules that are on but match nothing, in order.
    QStringList shownWarnings() const;
    bool showsNothing() const;
    // Whether a scan is out whose result has not been shown yet.
    bool isScanning() const { return m_running; }

    QTextEdit* linesView() const { return m_linesView; }
    ToneLabel* nothingLabel() const { return m_nothing; }

    // The sample's lines: split at every newline character; neighbouring separators (CR LF too)
    // give an empty line between them.
    static QStringList lines(const QString& sample);
    // One line with the ranges of its hits (in the scanner's order) masked; a hit without a range
    // covers the whole line. A range that starts inside one already masked is left out whole.
    static MaskedLine maskedLine(const QString& line, const QList<LineHit>& hits);
    // Each title once, in code-point order of the composed text.
    static QStringList sortedTitles(const QList<LineHit>& hits);

Q_SIGNALS:
    // A result was shown.
    void resultShown();

private:
    void rescan();
    void startScan();
    void present(const QStringList& lines, const QList<LineHit>& hits);

    ShieldEngine& m_engine;
    QString m_sample;
    bool m_running = false;
    // Something changed while a scan was out: its result is stale and another scan follows it.
    bool m_stale = false;
    QList<MaskedLine> m_shownLines;
    // The scanner of the current settings; none after they changed.
    std::optional<SecretScanner> m_scanner;

    QVBoxLayout* m_layout;
    ToneLabel* m_nothing;
    QTextEdit* m_linesView;
    QList<ToneLabel*> m_titles;
    QList<ToneLabel*> m_warnings;
};
