#include "stores/AppLanguage.h"

#include "core/EnumTable.h"
#include "stores/SettingsFile.h"
#include "stores/StoresLog.h"

#include <QCoreApplication>

namespace {

const QString languagesKey = QStringLiteral("AppleLanguages");

// The raw value is the language code; `system` has none. The other titles are each language's own
// name, never translated.
struct LanguageCase
{
    AppLanguage value;
    const char* raw;
    const char* nativeName;
};

// clang-format off
constexpr LanguageCase languageCases[] = {
    {AppLanguage::system, nullptr, nullptr},
    {AppLanguage::english, "en", "English"},
    {AppLanguage::german, "de", "Deutsch"},
    {AppLanguage::spanish, "es", "Español"},
    {AppLanguage::french, "fr", "Français"},
    {AppLanguage::portuguese, "pt-BR", "Português (Brasil)"},
    {AppLanguage::vietnamese, "vi", "Tiếng Việt"},
    {AppLanguage::japanese, "ja", "日本語"},
    {AppLanguage::chinese, "zh-Hans", "简体中文"},
};
// clang-format on

constexpr EnumTable languages("AppLanguage", languageCases);

} // namespace

const QList<AppLanguage>& allAppLanguages()
{
    static const QList<AppLanguage> all = languages.all();
    return all;
}

QString rawValue(AppLanguage language)
{
    return languages.raw(language);
}

std::optional<AppLanguage> appLanguageFromRawValue(const QString& raw)
{
    return languages.fromRaw(raw);
}

QString title(AppLanguage language)
{
    if (language == AppLanguage::system)
        return QCoreApplication::translate("AppLanguage", "System");
    const LanguageCase* entry = languages.find(language);
    return entry ? QString::fromUtf8(entry->nativeName) : QString();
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
    settings->sync();
    if (settings->status() != QSettings::NoError)
        qCWarning(lcStores, "Could not record the language in %s", qUtf8Printable(settings->fileName()));
}
