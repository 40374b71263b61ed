/*
 * Turns dropped or chosen URLs into a list of image files to import, and words the toasts shown
 * before and after that import. candidates() expands each URL into paths and filters them by type,
 * plan() splits the paths against the Journal, startToast() reads that split, and summary() words
 * the engine's result once it is there. Nothing is kept between calls except two lookup objects
 * inside isSupportedImage(), built on first use.
 */
#include "ui/journal/JournalImport.h"

#include "detection/ImageCodec.h"
#include "engine/ShieldEngine.h"
#include "stores/Journal.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>

#include <algorithm>

namespace {

// Uses the default locale's digit grouping, so 1234 reads "1,234" in US English.
QString count(qsizetype value)
{
    return QLocale().toString(qlonglong(value));
}

} // namespace

QStringList JournalImport::filesToImport(const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
    const QFileInfo info(url.toLocalFile());
    if (!info.exists())
        return {};
    // A single file is returned whatever its type, since candidates() applies the type filter.
    if (!info.isDir())
        return {info.filePath()};
    QDir folder(info.filePath());
    // Hidden files stay out; sub-folders stay in and fall to the type filter, so nested folders
    // are never entered.
    QStringList names = folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    // By name, as plain text: letter case counts.
    std::sort(names.begin(), names.end());
    // entryList() gives bare names, so each is joined to its folder again: "b.png" in /tmp/shots
    // becomes "/tmp/shots/b.png".
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : std::as_const(names))
        paths.append(folder.filePath(name));
    return paths;
}

bool JournalImport::isSupportedImage(const QString& path)
{
    const QFileInfo info(path);
    // Only the part after the last dot counts, in lower case: "Shot.old.PNG" gives "png".
    const QString suffix = info.suffix().toLower();
    // The folder check is what drops sub-folders, even one named "trip.png".
    if (suffix.isEmpty() || info.isDir())
        return false;
    // By the name alone: the engine reads the contents and reports files that are not what they say.
    // The usual extensions are known without the desktop's MIME database, which a session may lack.
    static const QSet<QString> knownSuffixes = [] {
        QSet<QString> suffixes = ImageCodec::screenshotSuffixes();
        suffixes.unite({QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("webp")});
        return suffixes;
    }();
    if (knownSuffixes.contains(suffix))
        return true;
    // Reached only by suffixes outside the fixed set. Matching by extension keeps the file itself
    // unopened, and inherits() below also accepts types derived from a supported one.
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    const QStringList& supported = ShieldEngine::supportedImageTypes();
    return std::any_of(supported.cbegin(), supported.cend(),
                       [&](const QString& name) { return type.inherits(name); });
}

JournalImport::Plan JournalImport::plan(const QList<QUrl>& urls, const Journal& journal)
{
    return plan(candidates(urls), journal);
}

QStringList JournalImport::candidates(const QList<QUrl>& urls)
{
    // Keeps the order of the URLs and does not merge duplicates: a file dropped together with its
    // own folder is listed twice.
    QStringList files;
    for (const QUrl& url : urls) {
        for (const QString& path : filesToImport(url)) {
            if (isSupportedImage(path))
                files.append(path);
        }
    }
    return files;
}

JournalImport::Plan JournalImport::plan(const QStringList& candidates, const Journal& journal)
{
    Plan plan;
    for (const QString& path : candidates) {
        if (journal.isInternalFile(path))
            ++plan.internalCount;
        else
            plan.fresh.append(path);
    }
    return plan;
}

Toast JournalImport::startToast(const Plan& plan)
{
    // Files of other types never reach the plan, so one Journal file dropped with a text file gets
    // the first message. When something fresh is left, the internal files go unmentioned.
    if (plan.fresh.isEmpty()) {
        if (plan.internalCount > 0)
            return Toast::make(tr("That's already in the Journal."), Toast::Tone::clean);
        return Toast::make(tr("Only PNG, JPEG, HEIC, TIFF, GIF, BMP and WebP images can be redacted."),
                           Toast::Tone::warning);
    }
    if (plan.fresh.size() == 1)
        return Toast::make(tr("Checking %1...").arg(QFileInfo(plan.fresh.first()).fileName()),
                           Toast::Tone::progress);
    return Toast::make(tr("Checking %1 images...").arg(count(plan.fresh.size())), Toast::Tone::progress);
}

Toast JournalImport::summary(const ImportResult& result)
{
    // Each outcome adds at most one part. Two entries with 5 findings, one image without any and
    // two unreadable files give "Blacked out 5 secrets in 2 images · 1 image had nothing to hide ·
    // couldn't read 2 files: a.png, b.png".
    QStringList parts;
    if (!result.entries.isEmpty()) {
        const qsizetype findings = totalFindingCount(result.entries);
        const QString secrets = findings == 1 ? tr("1 secret") : tr("%1 secrets").arg(count(findings));
        const QString images =
            result.entries.size() == 1 ? tr("1 image") : tr("%1 images").arg(count(result.entries.size()));
        parts.append(tr("Blacked out %1 in %2").arg(secrets, images));
        if (result.nothingFound.size() == 1)
            parts.append(tr("1 image had nothing to hide"));
    } else if (result.nothingFound.size() == 1) {
        parts.append(tr("No secrets found in %1").arg(result.nothingFound.first()));
    }
    // A count of one was handled above, where the image is named only if nothing was redacted.
    if (result.nothingFound.size() >= 2)
        parts.append(tr("%1 images had nothing to hide").arg(count(result.nothingFound.size())));
    if (result.unreadable.size() == 1)
        parts.append(tr("couldn't read %1").arg(result.unreadable.first()));
    else if (result.unreadable.size() >= 2)
        // Named too, so the user knows which files to look at.
        parts.append(tr("couldn't read %1 files: %2")
                         .arg(count(result.unreadable.size()), result.unreadable.join(QStringLiteral(", "))));

    // One redacted image is enough for success, even beside unreadable files. An empty result
    // leaves an empty text with the clean tone.
    Toast::Tone tone = Toast::Tone::clean;
    if (!result.entries.isEmpty())
        tone = Toast::Tone::success;
    else if (!result.unreadable.isEmpty())
        tone = Toast::Tone::warning;
    return Toast::make(parts.join(QStringLiteral(" \u00B7 ")), tone);
}
