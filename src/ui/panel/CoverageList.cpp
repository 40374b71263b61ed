/*
 * Builds two stacked rows and keeps them in step with the settings: a signal from the preferences
 * or the engine leads to one refresh that reads everything again, rather than patching the part
 * that changed. The static functions work from their arguments alone and decide what a row says
 * and which state it has; refresh gathers their inputs and hands the results to the rows. The
 * constructor creates both rows before it refreshes, since refresh uses them without a check.
 */
#include "ui/panel/CoverageList.h"

#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/shared/AbbreviatedPath.h"

#include <QLocale>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CoverageList::CoverageList(ShieldEngine& engine, QWidget* parent) : QWidget(parent), m_engine(engine)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(rowSpacing);
    m_files = new CoverageRow(u"photo.on.rectangle"_s, this);
    m_files->setTitle(tr("Screenshot files"));
    m_clipboard = new CoverageRow(u"doc.on.clipboard"_s, this);
    m_clipboard->setTitle(tr("Copied screenshots"));
    column->addWidget(m_files);
    column->addWidget(m_clipboard);

    const Preferences& preferences = m_engine.preferences();
    // The list takes one pointer type from its elements, so a signal with another signature cannot
    // join it and needs a connect of its own.
    for (auto changed : {&Preferences::isPausedChanged, &Preferences::guardsScreenshotFolderChanged,
                         &Preferences::guardsClipboardChanged, &Preferences::guardsDownloadsChanged,
                         &Preferences::extraFoldersChanged})
        connect(&preferences, changed, this, &CoverageList::refresh);
    connect(&m_engine, &ShieldEngine::screenshotFolderChanged, this, &CoverageList::refresh);
    connect(&m_engine, &ShieldEngine::protectionLevelChanged, this, &CoverageList::refresh);
    refresh();
}

QString CoverageList::folderSummary(const QString& abbreviatedPath, int moreFolders)
{
    if (moreFolders <= 0)
        return abbreviatedPath;
    if (moreFolders == 1)
        return tr("%1 + 1 more folder").arg(abbreviatedPath);
    // Both values go in with one call, so a "%2" inside the path is left alone. With "~/Shots" and
    // 3 this gives "~/Shots + 3 more folders".
    return tr("%1 + %2 more folders").arg(abbreviatedPath, QLocale().toString(moreFolders));
}

CoverageList::Row CoverageList::screenshotFiles(bool paused, bool guarded, const QString& folderSummary)
{
    if (paused)
        return {folderSummary, CoverageState::off};
    return {folderSummary, guarded ? CoverageState::on : CoverageState::off};
}

CoverageList::Row CoverageList::copiedScreenshots(bool paused, bool guarded, bool canWatch)
{
    // Whether the session lets copies be seen is a fact whatever the switches say, so the detail
    // tells it even while paused or switched off; only a guarded path asks for attention.
    const QString detail = canWatch ? tr("Images you copy") : tr("This session can't watch the clipboard");
    // Off is decided before the session is considered: a path that is switched off and could not
    // be watched anyway shows off, not a warning.
    if (paused || !guarded)
        return {detail, CoverageState::off};
    return {detail, canWatch ? CoverageState::on : CoverageState::warning};
}

void CoverageList::refresh()
{
    const Preferences& preferences = m_engine.preferences();
    const bool paused = preferences.isPaused();
    // Downloads counts as one more folder: two extra folders with Downloads guarded make 3.
    const int more = int(preferences.extraFolders().size()) + (preferences.guardsDownloads() ? 1 : 0);
    const QString path = abbreviatedPath(m_engine.screenshotFolder().toLocalFile());

    const Row files =
        screenshotFiles(paused, preferences.guardsScreenshotFolder(), folderSummary(path, more));
    m_files->setDetail(files.detail);
    m_files->setState(files.state);

    const Row clipboard =
        copiedScreenshots(paused, preferences.guardsClipboard(), m_engine.canWatchClipboard());
    m_clipboard->setDetail(clipboard.detail);
    m_clipboard->setState(clipboard.state);
}
