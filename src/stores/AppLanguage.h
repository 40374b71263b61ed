#pragma once

// The interface language: follow the desktop, or one of eight languages. The choice is the
// "AppleLanguages" key of the application's own settings file (an array whose first string is the
// language code), read when the process starts, so a new choice takes effect at the next launch.

#include <QList>
#include <QSettings>
#include <QString>

#include <optional>

enum class AppLanguage {
    system,
    english,
    german,
    spanish,
    french,
    portuguese,
    vietnamese,
    japanese,
    chinese,
};

const QList<AppLanguage>& allAppLanguages();

// The language code written to "AppleLanguages"; empty for `system`.
QString rawValue(AppLanguage language);
std::optional<AppLanguage> appLanguageFromRawValue(const QString& raw);
// "System" (localized) or the language's own name, which never changes with the interface.
QString title(AppLanguage language);

// The language the settings ask for: the first string of "AppleLanguages" matched against the
// codes (equal, or the code followed by "-" begins it); `system` when nothing matches.
AppLanguage currentAppLanguage(const QSettings& settings);
AppLanguage currentAppLanguage();
// `currentAppLanguage()` as it was the first time this is asked, kept for the whole run: the
// language the process started with.
AppLanguage appLanguageAtLaunch();
// Records the language for the next launch: removes the key for `system`, else writes an array of
// the one code. The running interface keeps its language.
void apply(AppLanguage language, QSettings& settings);
void apply(AppLanguage language);
