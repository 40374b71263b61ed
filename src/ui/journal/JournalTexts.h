#pragma once

// The Journal window's texts that are worked out from its state: the subtitle and the toolbar's
// changing tooltips. Kept apart from the widgets so each rule can be checked on its own.

#include "stores/JournalRetention.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QString>

#include <optional>

struct JournalEntry;

class JournalTexts
{
    Q_DECLARE_TR_FUNCTIONS(JournalTexts)

public:
    struct SubtitleCounts
    {
        // Entries the list shows, entries in the Journal, ids selected.
        qsizetype visible = 0;
        qsizetype total = 0;
        qsizetype selected = 0;
        // Secrets still covered (a key block is one), over every entry of the Journal.
        qsizetype coveredSecrets = 0;
    };

    // Empty for an empty Journal; the selection once two or more are selected; how many are shown
    // while the search hides some; else how many screenshots, how many secrets and for how long
    // originals are kept.
    static QString subtitle(const SubtitleCounts& counts, JournalRetention retention);
    // The subtitle as it fits `width`: whole parts between its " · " are left out from the end, so
    // that no part is cut mid-word; only a first part that does not fit alone is cut short at its
    // end. The toolbar shows the whole subtitle as the tooltip.
    static QString fittedSubtitle(const QString& subtitle, const QFontMetricsF& metrics, qreal width);

    // What Copy would copy: asks for a single selection, else names the image by the entry's state.
    // `single` is the one selected entry, when exactly one is selected and still in the Journal.
    static QString copyHelp(qsizetype selectedCount, const std::optional<JournalEntry>& single);
    // The Delete button's tooltip for that many selected ids.
    static QString deleteHelp(qsizetype selectedCount);
    static QString detailsHelp(bool showsInspector);
    static QString importHelp();
    static QString importFolderHelp();
    // The toast after the refresh dropped entries whose files are gone.
    static QString removedMessage(qsizetype removedCount);

    // The keys as the user presses them, written the desktop's way ("Ctrl+C").
    static QString copyKey();
    static QString deleteKey();
    static QString undoKey();
    static QString detailsKey();
    static QString importKey();
    static QString importFolderKey();
    static QString previewKey();
};
