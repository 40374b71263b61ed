#include "ui/journal/JournalTexts.h"

#include "stores/JournalEntry.h"
#include "ui/journal/JournalShortcuts.h"
#include "ui/shared/KeyText.h"

#include <QKeySequence>
#include <QLocale>

namespace {

QString count(qsizetype value)
{
    return QLocale().toString(qlonglong(value));
}

} // namespace

QString JournalTexts::subtitle(const SubtitleCounts& counts, JournalRetention retention)
{
    if (counts.total == 0)
        return {};
    if (counts.selected >= 2)
        return tr("%1 of %2 selected").arg(count(counts.selected), count(counts.visible));
    if (counts.visible != counts.total)
        return tr("%1 of %2 shown").arg(count(counts.visible), count(counts.total));
    const QString screenshots =
        counts.visible == 1 ? tr("1 screenshot") : tr("%1 screenshots").arg(count(counts.visible));
    const QString secrets = counts.coveredSecrets == 1
                                ? tr("1 secret blacked out")
                                : tr("%1 secrets blacked out").arg(count(counts.coveredSecrets));
    return tr("%1 · %2 · originals auto-delete after %3").arg(screenshots, secrets, title(retention));
}

QString JournalTexts::fittedSubtitle(const QString& subtitle, const QFontMetricsF& metrics, qreal width)
{
    const QString separator = QStringLiteral(" \u00B7 ");
    QStringList parts = subtitle.split(separator);
    while (parts.size() > 1) {
        const QString joined = parts.join(separator);
        if (metrics.horizontalAdvance(joined) <= width)
            return joined;
        parts.removeLast();
    }
    return metrics.elidedText(parts.value(0), Qt::ElideRight, width);
}

QString JournalTexts::copyHelp(qsizetype selectedCount, const std::optional<JournalEntry>& single)
{
    if (!single) {
        if (selectedCount >= 2)
            return tr("Select a single screenshot to copy it");
        return tr("Select a screenshot to copy it (%1)").arg(copyKey());
    }
    const qsizetype covered = single->activeFindings().size();
    if (covered == single->findings.size())
        return tr("Copy the blacked-out image (%1)").arg(copyKey());
    if (covered == 0)
        return tr("Copy the original image (%1)").arg(copyKey());
    return tr("Copy the image as shown (%1)").arg(copyKey());
}

QString JournalTexts::deleteHelp(qsizetype selectedCount)
{
    if (selectedCount >= 2) {
        return tr("Delete %1 screenshots (%2). You can undo with %3.")
            .arg(count(selectedCount), deleteKey(), undoKey());
    }
    return tr("Delete (%1). You can undo with %2.").arg(deleteKey(), undoKey());
}

QString JournalTexts::detailsHelp(bool showsInspector)
{
    return showsInspector ? tr("Hide details (%1)").arg(detailsKey())
                          : tr("Show details (%1)").arg(detailsKey());
}

QString JournalTexts::importHelp()
{
    return tr("Redact images you already have (%1). You can also drop them here.").arg(importKey());
}

QString JournalTexts::removedMessage(qsizetype removedCount)
{
    if (removedCount == 1)
        return tr("Removed 1 screenshot whose files were deleted");
    return tr("Removed %1 screenshots whose files were deleted").arg(count(removedCount));
}

QString JournalTexts::copyKey()
{
    return keyText(JournalShortcuts::copy);
}

QString JournalTexts::deleteKey()
{
    return keyText(JournalShortcuts::remove);
}

QString JournalTexts::undoKey()
{
    return keyText(JournalShortcuts::undo);
}

QString JournalTexts::detailsKey()
{
    return keyText(JournalShortcuts::details);
}

QString JournalTexts::importFolderHelp()
{
    return tr("Choose a folder whose images to redact (%1)").arg(importFolderKey());
}

QString JournalTexts::importFolderKey()
{
    return keyText(JournalShortcuts::importFolder);
}

QString JournalTexts::importKey()
{
    return keyText(JournalShortcuts::import);
}

QString JournalTexts::previewKey()
{
    return keyText(JournalShortcuts::preview);
}
