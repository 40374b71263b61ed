#pragma once

// The tray panel's latest catch: where it came from and when, its clean image (held down, the
// original), the secrets found, a button that copies the image as it now stands (Ctrl+C too), and
// a button that undoes the redaction or covers every secret again. Every change goes through the
// engine; the panel hands the card the entry again once the engine has rewritten it.

#include "stores/JournalEntry.h"

#include <QString>
#include <QWidget>

class CopyButton;
class FindingChips;
class PeekableImage;
class ProminentButton;
class ShieldEngine;
class ToneLabel;

class LatestCatch : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spacing = 10;
    static constexpr int previewHeight = 140;
    static constexpr int previewPixelSize = 900;
    static constexpr qreal previewCornerRadius = 8.0;
    static constexpr int chipLimit = 5;
    static constexpr int buttonSpacing = 8;

    LatestCatch(ShieldEngine& engine, const JournalEntry& entry, QWidget* parent = nullptr);

    // Shows another entry, or the same entry as the engine rewrote it.
    void setEntry(const JournalEntry& entry);
    const JournalEntry& entry() const { return m_entry; }

    // Whether the entry shows its original: it has findings and none of them is covered.
    static bool showsOriginal(const JournalEntry& entry);
    // The clean image's key in the thumbnail cache: the entry's id in upper case, "-", its revision.
    static QString imageKey(const JournalEntry& entry);
    static QString sourceSymbol(CaptureSource source);

    // Copies the image as it stands now; what the copy button and Ctrl+C do.
    void copy();

    CopyButton* copyButton() const { return m_copy; }
    ProminentButton* redactionButton() const { return m_redaction; }
    PeekableImage* preview() const { return m_preview; }
    // The preview's rounded frame, which a new catch brings in scaled from 0.96 and fading in.
    QWidget* previewFrame() const { return m_previewFrame; }
    FindingChips* chips() const { return m_chips; }
    ToneLabel* sourceLabel() const { return m_source; }
    ToneLabel* dateLabel() const { return m_date; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh(bool entryChanged);
    void redact();
    void refreshDate();

    ShieldEngine& m_engine;
    JournalEntry m_entry;
    ToneLabel* m_source;
    ToneLabel* m_date;
    void bringInPreview();

    QWidget* m_previewFrame;
    PeekableImage* m_preview;
    FindingChips* m_chips;
    // The findings the chips were made from: a rescan that changes them makes the chips again.
    QList<Finding> m_chipFindings;
    CopyButton* m_copy;
    ProminentButton* m_redaction;
};
