#pragma once

// What the parts of the engine share: the stores, the updater and the notifier the engine owns, the
// services they reach the desktop through, the scanner of the effective rules, and the two capture
// sources once start() has made them. ShieldEngine makes one and owns it; every part holds a
// reference and is gone before it. Everything here lives on the GUI thread; work on the redaction
// pool gets copies of what it needs, never a reference into this.

#include "detection/rules/SecretScanner.h"
#include "stores/JournalEntry.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

class Clipboard;
class ClipboardGuard;
class Clock;
class FolderWatcher;
class Journal;
class Notifier;
class Preferences;
class QImage;
class Stats;
class TextRecognizer;
class Updater;
struct EngineDependencies;

struct EngineCore
{
    // Takes the clock, the recognizer, the clipboard and the screenshot encoder from `dependencies`
    // and creates, in this order, the preferences, the Journal (its folder, then the background read
    // of index.json), the updater and the statistics. The notifier comes later, from the engine.
    explicit EngineCore(EngineDependencies& dependencies);
    ~EngineCore();

    // The Journal's entry with the id of `entry`, or `entry` itself when the Journal has none.
    JournalEntry storedCopy(const JournalEntry& entry) const;
    // The entry's shown (uncovered) findings; none stored means every finding is covered.
    static QSet<QUuid> shownFindings(const JournalEntry& entry);

    const Clock& clock;
    std::shared_ptr<TextRecognizer> recognizer;
    std::shared_ptr<Clipboard> clipboard;
    // A clean screenshot in its own file's format, empty where that cannot be written; safe on the
    // redaction pool.
    std::function<QByteArray(const QImage& image, const QString& fileName)> encodeScreenshot;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Journal> journal;
    std::unique_ptr<Updater> updater;
    std::unique_ptr<Stats> stats;
    std::unique_ptr<Notifier> notifier;
    // Empty until the preferences are first applied; rebuilt whenever the rules change.
    SecretScanner scanner;
    // None before start(). Declared last so that they go first.
    std::unique_ptr<FolderWatcher> folderWatcher;
    std::unique_ptr<ClipboardGuard> clipboardGuard;
};
