#include "app/LaunchLanguage.h"

#include "app/AppLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString filePrefix = QStringLiteral("kelvane");
const QString qtFilePrefix = QStringLiteral("qtbase");

bool installOnApplication(std::unique_ptr<QTranslator> translator)
{
    QTranslator* installed = translator.release();
    installed->setParent(QCoreApplication::instance());
    return QCoreApplication::installTranslator(installed);
}

} // namespace

QStringList LaunchLanguage::translationDirectories()
{
    const QString executableDir = QCoreApplication::applicationDirPath();
    return {
        executableDir + QStringLiteral("/translations"),
        QDir::cleanPath(executableDir + QStringLiteral("/../../translations")),
        QDir::cleanPath(executableDir + QStringLiteral("/../share/kelvane/translations")),
    };
}

std::unique_ptr<QTranslator> LaunchLanguage::load(const QString& languageCode, const QStringList& directories,
                                                  const QLocale& systemLocale)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString& directory : directories) {
        if (languageCode.isEmpty()) {
            // Tries each of the user's languages in turn, from the most specific name down
            // ("zh_Hans_CN", "zh_Hans", "zh").
            if (translator->load(systemLocale, filePrefix, QStringLiteral("_"), directory))
                return translator;
        } else {
            QString fileName = filePrefix + QLatin1Char('_') + languageCode;
            fileName.replace(QLatin1Char('-'), QLatin1Char('_'));
            if (translator->load(fileName, directory))
                return translator;
        }
    }
    return nullptr;
}

bool LaunchLanguage::install(const QString& languageCode)
{
    std::unique_ptr<QTranslator> translator = load(languageCode, translationDirectories());
    if (!translator) {
        // Without a translation the English texts show; only a language the user chose is missed.
        if (!languageCode.isEmpty())
            qCWarning(lcApp, "No translation for the chosen language %s; showing English",
                      qUtf8Printable(languageCode));
        return false;
    }
    // Qt's texts follow the language our translation is in, so a system language we have no
    // translation for does not mix Qt's words for it into English windows.
    const QLocale language(translator->language());
    if (!installOnApplication(std::move(translator)))
        return false;
    // A language chosen in Kelvane also writes its dates, month and weekday names and numbers;
    // otherwise they follow the system's locale.
    if (!languageCode.isEmpty())
        QLocale::setDefault(QLocale(languageCode));
    if (language.language() != QLocale::English) {
        if (std::unique_ptr<QTranslator> qt = loadQt(language))
            installOnApplication(std::move(qt));
        else
            qCInfo(lcApp, "Qt has no translation for %s; its own texts stay English",
                   qUtf8Printable(language.name()));
    }
    return true;
}

std::unique_ptr<QTranslator> LaunchLanguage::loadQt(const QLocale& language, const QString& directory)
{
    auto translator = std::make_unique<QTranslator>();
    // From the most specific name down: "zh_Hans" is found as Qt's "zh_CN", "pt_BR" as itself.
    const QString folder =
        directory.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : directory;
    if (translator->load(language, qtFilePrefix, QStringLiteral("_"), folder))
        return translator;
    return nullptr;
}
