#pragma once

// The interface language is fixed when the process starts: the stored language choice (or the
// system's languages when there is none) picks one of the compiled translations, which is
// installed, with Qt's own texts in the same language, before any text is made.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace LaunchLanguage {

// The folders that may hold "kelvane_<language>.qm": beside the executable, the build tree's
// translations folder and the installed share folder, in that order.
QStringList translationDirectories();

// Loads the translation for `languageCode` ("de", "pt-BR", "zh-Hans"; empty for the system's
// languages as `systemLocale` lists them) from the first folder that has it. Null when there is
// none: the English keys are the texts then.
std::unique_ptr<QTranslator> load(const QString& languageCode, const QStringList& directories,
                                  const QLocale& systemLocale = QLocale::system());

// Loads Qt's own translation ("qtbase_<language>.qm": its dialogs' buttons, the file dialog) for
// `language` from `directory` (Qt's translations folder unless given). Null when Qt has none.
std::unique_ptr<QTranslator> loadQt(const QLocale& language, const QString& directory = {});

// Loads and installs the translation on the application, and Qt's own for the same language; the translator
// lives as long as the application. Returns whether one was installed.
bool install(const QString& languageCode);

} // namespace LaunchLanguage
