#include "app/LaunchLanguage.h"

#include "app/AppLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace {

const QString filePrefix = QStringLiteral("kelvane");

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
    QTranslator* installed = translator.release();
    installed->setParent(QCoreApplication::instance());
    return QCoreApplication::installTranslator(installed);
}
