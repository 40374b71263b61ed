#include "stores/AppLanguage.h"

#include "stores/SettingsFile.h"

#include <QCoreApplication>

namespace {
const QString languagesKey = QStringLiteral("AppleLanguages");
}

const QList<AppLanguage>& allAppLanguages()
{
    static const QList<AppLanguage> all{
        AppLanguage::system,     AppLanguage::english,  AppLanguage::german,
        AppLanguage::spanish,    AppLanguage::french,   AppLanguage::portuguese,
        AppLanguage::vietnamese, AppLanguage::japanese, AppLanguage::chinese};
    return all;
}

QString rawValue(AppLanguage language)
{
    switch (language) {
    case AppLanguage::system:
        return QString();
    case AppLanguage::english:
        return QStringLiteral("en");
    case AppLanguage::german:
        return QStringLiteral("de");
    case AppLanguage::spanish:
        return QStringLiteral("es");
    case AppLanguage::french:
        return QStringLiteral("fr");
    case AppLanguage::portuguese:
        return QStringLiteral("pt-BR");
    case AppLanguage::vietnamese:
        return QStringLiteral("vi");
    case AppLanguage::japanese:
        return QStringLiteral("ja");
    case AppLanguage::chinese:
        return QStringLiteral("zh-Hans");
    }
    return {};
}

std::optional<AppLanguage> appLanguageFromRawValue(const QString& raw)
{
    for (AppLanguage language : allAppLanguages()) {
        if (rawValue(language) == raw)
            return language;
    }
    return std::nullopt;
}

QString title(AppLanguage language)
{
    switch (language) {
    case AppLanguage::system:
        return QCoreApplication::translate("AppLanguage", "System");
    case AppLanguage::english:
        return QStringLiteral("English");
    case AppLanguage::german:
        return QStringLiteral("Deutsch");
    case AppLanguage::spanish:
        return QStringLiteral("Español");
    case AppLanguage::french:
        return QStringLiteral("Français");
    case AppLanguage::portuguese:
        return QStringLiteral("Português (Brasil)");
    case AppLanguage::vietnamese:
        return QStringLiteral("Tiếng Việt");
    case AppLanguage::japanese:
        return QStringLiteral("日本語");
    case AppLanguage::chinese:
        return QStringLiteral("简体中文");
    }
    return {};
}

AppLanguage currentAppLanguage(const QSettings& settings)
{
    const auto codes = SettingsFile::stringArray(settings, languagesKey);
    if (!codes || codes->isEmpty())
        return AppLanguage::system;
    const QString& first = codes->first();
    for (AppLanguage language : allAppLanguages()) {
        if (language == AppLanguage::system)
            continue;
        const QString code = rawValue(language);
        if (first == code || first.startsWith(code + QLatin1Char('-')))
            return language;
    }
    return AppLanguage::system;
}

AppLanguage currentAppLanguage()
{
    return currentAppLanguage(*SettingsFile::open());
}

AppLanguage appLanguageAtLaunch()
{
    static const AppLanguage atLaunch = currentAppLanguage();
    return atLaunch;
}

void apply(AppLanguage language, QSettings& settings)
{
    if (language == AppLanguage::system)
        settings.remove(languagesKey);
    else
        SettingsFile::setStringArray(settings, languagesKey, {rawValue(language)});
}

void apply(AppLanguage language)
{
    const auto settings = SettingsFile::open();
    apply(language, *settings);
}
