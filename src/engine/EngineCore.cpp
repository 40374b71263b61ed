#include "engine/EngineCore.h"

#include "core/Clock.h"
#include "detection/ImageCodec.h"
#include "detection/recognition/TextRecognizer.h"
#include "engine/ClipboardGuard.h"
#include "engine/EngineDependencies.h"
#include "engine/FolderWatcher.h"
#include "engine/Notifier.h"
#include "engine/Updater.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "stores/SettingsFile.h"
#include "stores/Stats.h"

#include <utility>

namespace {

QString orDefault(const QString& value, const QString& fallback)
{
    return value.isEmpty() ? fallback : value;
}

} // namespace

EngineCore::EngineCore(EngineDependencies& dependencies)
    : clock(dependencies.clock ? *dependencies.clock : Clock::system()),
      recognizer(dependencies.recognizer ? std::move(dependencies.recognizer) : TextRecognizer::standard()),
      clipboard(dependencies.clipboard ? std::move(dependencies.clipboard) : Clipboard::general()),
      encodeScreenshot(dependencies.screenshotEncoder ? std::move(dependencies.screenshotEncoder)
                                                      : &ImageCodec::encodeForFileName)
{
    const QString settingsPath = orDefault(dependencies.settingsPath, SettingsFile::standardPath());
    preferences = std::make_unique<Preferences>(settingsPath);
    journal = std::make_unique<Journal>(
        orDefault(dependencies.journalDirectory, Journal::standardDirectory()),
        orDefault(dependencies.journalExportDirectory, Journal::standardExportDirectory()), clock);
    updater = std::make_unique<Updater>(
        settingsPath, dependencies.updateFeed ? std::move(dependencies.updateFeed) : UpdateFeed::standard(),
        clock);
    stats = std::make_unique<Stats>(settingsPath, clock);
}

EngineCore::~EngineCore() = default;

JournalEntry EngineCore::storedCopy(const JournalEntry& entry) const
{
    return journal->entry(entry.id).value_or(entry);
}

QSet<QUuid> EngineCore::shownFindings(const JournalEntry& entry)
{
    return entry.disabledFindingIDs.value_or(QSet<QUuid>());
}
