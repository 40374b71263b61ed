#include "stores/Preferences.h"

#include "core/Json.h"
#include "stores/StoresLog.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace Keys {
const QString paused = QStringLiteral("paused");
const QString guardsScreenshotFolder = QStringLiteral("guards.screenshotFolder");
const QString guardsDownloads = QStringLiteral("guards.downloads");
const QString guardsClipboard = QStringLiteral("guards.clipboard");
const QString extraFolders = QStringLiteral("guards.extraFolders");
const QString copiesCleanImage = QStringLiteral("copiesCleanImage");
const QString showsNotifications = QStringLiteral("showsNotifications");
const QString fileHandling = QStringLiteral("fileHandling");
const QString retention = QStringLiteral("journalRetentionHours");
const QString hasFinishedSetup = QStringLiteral("hasFinishedSetup");
const QString appearance = QStringLiteral("appearance");
const QString disabledRuleIDs = QStringLiteral("disabledRuleIDs");
const QString enabledOptInRuleIDs = QStringLiteral("enabledOptInRuleIDs");
const QString customRules = QStringLiteral("customRules");
const QString redactionStyle = QStringLiteral("redactionStyle");
const QString detectorPatterns = QStringLiteral("detectorPatterns");
// Only ever read: overrides from before patterns had kinds, as plain expressions.
const QString legacyPatternOverrides = QStringLiteral("patternOverrides");
} // namespace Keys

namespace {

// The values a key has until it is first written; never written to the file by reading.
const QHash<QString, QVariant>& registeredDefaults()
{
    static const QHash<QString, QVariant> defaults{
        {Keys::guardsScreenshotFolder, true},
        {Keys::guardsDownloads, false},
        {Keys::guardsClipboard, true},
        {Keys::copiesCleanImage, true},
        {Keys::showsNotifications, true},
        {Keys::fileHandling, QStringLiteral("replace")},
        {Keys::retention, 24},
    };
    return defaults;
}

bool isFinite(const QJsonValue& value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble());
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray()) {
            if (!isFinite(element))
                return false;
        }
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!isFinite(it.value()))
                return false;
        }
    }
    return true;
}

// An object from detector id to a list of patterns. One unreadable pattern or detector costs only
// itself: it goes to `unreadable` (see Preferences::m_unreadablePatterns) and the rest is read. A
// detector whose every stored pattern is unreadable gets no override, so that it keeps its defaults
// rather than finding nothing. Nothing at all when the value is not an object.
std::optional<PatternOverrides> decodeOverrides(const QJsonValue& value, QJsonObject& unreadable)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    PatternOverrides overrides;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isArray()) {
            qCWarning(lcStores, "The patterns of %s in %s are not a list; they are kept but not used",
                      qUtf8Printable(it.key()), qUtf8Printable(Keys::detectorPatterns));
            unreadable.insert(it.key(), it.value());
            continue;
        }
        QList<DetectorPattern> patterns;
        QJsonArray skipped;
        for (const QJsonValue& element : it.value().toArray()) {
            auto pattern = element.isObject() ? DetectorPattern::fromJson(element.toObject()) : std::nullopt;
            if (pattern)
                patterns.append(std::move(*pattern));
            else
                skipped.append(element);
        }
        if (!skipped.isEmpty()) {
            qCWarning(lcStores, "%lld patterns of %s in %s could not be read; they are kept but not used",
                      qlonglong(skipped.size()), qUtf8Printable(it.key()),
                      qUtf8Printable(Keys::detectorPatterns));
            unreadable.insert(it.key(), skipped);
        }
        if (!patterns.isEmpty() || skipped.isEmpty())
            overrides.insert(it.key(), std::move(patterns));
    }
    return overrides;
}

// {detector id: [expression, ...]}, each expression becoming a pattern of kind `regex`. The key is
// never written again, so what cannot be read is only skipped, the same way as above.
std::optional<PatternOverrides> decodeLegacyOverrides(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    PatternOverrides overrides;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonArray expressions = it.value().toArray();
        QList<DetectorPattern> patterns;
        for (const QJsonValue& element : expressions) {
            if (element.isString())
                patterns.append(DetectorPattern::fromRegex(element.toString()));
        }
        const qsizetype skipped = it.value().isArray() ? expressions.size() - patterns.size() : 1;
        if (skipped > 0) {
            qCWarning(lcStores, "%lld patterns of %s in %s could not be read; they are skipped",
                      qlonglong(skipped), qUtf8Printable(it.key()),
                      qUtf8Printable(Keys::legacyPatternOverrides));
        }
        if (!patterns.isEmpty() || skipped == 0)
            overrides.insert(it.key(), std::move(patterns));
    }
    return overrides;
}

// A list of custom rules; an element that cannot be read goes to `unreadable`, the rest is read.
// Nothing at all when the value is not a list.
std::optional<QList<CustomRule>> decodeCustomRules(const QJsonValue& value, QJsonArray& unreadable)
{
    if (!value.isArray())
        return std::nullopt;
    QList<CustomRule> rules;
    for (const QJsonValue& element : value.toArray()) {
        auto rule = element.isObject() ? CustomRule::fromJson(element.toObject()) : std::nullopt;
        if (rule)
            rules.append(std::move(*rule));
        else
            unreadable.append(element);
    }
    if (!unreadable.isEmpty()) {
        qCWarning(lcStores, "%lld elements of %s could not be read; they are kept but not used",
                  qlonglong(unreadable.size()), qUtf8Printable(Keys::customRules));
    }
    return rules;
}

// Sorted so that writing the same set twice gives the same text.
QStringList sorted(const QSet<QString>& set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

} // namespace

Preferences::Preferences(const QString& settingsPath, QObject* parent)
    : QObject(parent), m_settings(SettingsFile::open(settingsPath))
{
    read();
}

Preferences::~Preferences()
{
    // Writes reach the file on QSettings' own schedule; this is the last chance to hear of a failure.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        qCWarning(lcStores, "Could not write the settings to %s", qUtf8Printable(m_settings->fileName()));
}

void Preferences::read()
{
    const QSettings& s = *m_settings;
    const auto flag = [&](const QString& key) {
        return SettingsFile::boolValue(s, key).value_or(registeredDefaults().value(key, false).toBool());
    };
    m_isPaused = flag(Keys::paused);
    m_guardsScreenshotFolder = flag(Keys::guardsScreenshotFolder);
    m_guardsDownloads = flag(Keys::guardsDownloads);
    m_guardsClipboard = flag(Keys::guardsClipboard);
    m_copiesCleanImage = flag(Keys::copiesCleanImage);
    m_showsNotifications = flag(Keys::showsNotifications);
    m_hasFinishedSetup = flag(Keys::hasFinishedSetup);

    // A list that does not read starts empty and is replaced at its next change.
    const auto strings = [&](const QString& key) {
        const auto list = SettingsFile::stringArray(s, key);
        if (!list && s.contains(key))
            qCWarning(lcStores, "The stored %s is not a list of strings; it reads as empty",
                      qUtf8Printable(key));
        return list.value_or(QStringList());
    };
    m_extraFolders = strings(Keys::extraFolders);

    const QString handling = SettingsFile::stringValue(s, Keys::fileHandling)
                                 .value_or(registeredDefaults().value(Keys::fileHandling).toString());
    m_fileHandling = handling == QLatin1String("keepBoth") ? FileHandling::keepBoth : FileHandling::replace;

    const qint64 hours = SettingsFile::integerValue(s, Keys::retention)
                             .value_or(registeredDefaults().value(Keys::retention).toLongLong());
    m_retention = journalRetentionFromRawValue(hours).value_or(JournalRetention::oneDay);

    const QString appearance = SettingsFile::stringValue(s, Keys::appearance).value_or(QString());
    m_appearance = appAppearanceFromRawValue(appearance).value_or(AppAppearance::system);

    const auto stringSet = [&](const QString& key) {
        const QStringList list = strings(key);
        return QSet<QString>(list.cbegin(), list.cend());
    };
    m_disabledRuleIDs = stringSet(Keys::disabledRuleIDs);
    m_enabledOptInRuleIDs = stringSet(Keys::enabledOptInRuleIDs);

    const auto rules = loadJSON(Keys::customRules);
    const auto decodedRules = rules ? decodeCustomRules(*rules, m_unreadableCustomRules) : std::nullopt;
    if (rules && !decodedRules)
        qCWarning(lcStores, "The stored customRules are not a list; no custom rule applies");
    m_customRules = decodedRules.value_or(QList<CustomRule>());

    // The migrated legacy overrides stay in memory until the overrides next change.
    std::optional<PatternOverrides> overrides;
    if (const auto current = loadJSON(Keys::detectorPatterns)) {
        overrides = decodeOverrides(*current, m_unreadablePatterns);
        if (!overrides)
            qCWarning(lcStores, "The stored detectorPatterns are not an object; they are ignored");
    }
    if (!overrides) {
        if (const auto legacy = loadJSON(Keys::legacyPatternOverrides)) {
            overrides = decodeLegacyOverrides(*legacy);
            if (!overrides)
                qCWarning(lcStores, "The stored patternOverrides are not an object; they are ignored");
        }
    }
    m_patternOverrides = overrides.value_or(PatternOverrides());

    const auto style = loadJSON(Keys::redactionStyle);
    const auto decodedStyle =
        style && style->isObject() ? RedactionStyle::fromJson(style->toObject()) : std::nullopt;
    if (style && !decodedStyle)
        qCWarning(lcStores, "The stored redactionStyle could not be decoded; the default style applies");
    m_redactionStyle = decodedStyle.value_or(RedactionStyle::defaultStyle());
}

template <typename T>
void Preferences::assign(T& field, const T& value, void (Preferences::*write)(),
                         void (Preferences::*changed)())
{
    const bool differs = !(field == value);
    field = value;
    (this->*write)();
    if (differs)
        Q_EMIT(this->*changed)();
}

template <typename T>
void Preferences::edit(T& field, const std::function<void(T&)>& change, void (Preferences::*write)(),
                       void (Preferences::*changed)())
{
    change(field);
    (this->*write)();
    Q_EMIT(this->*changed)();
}

void Preferences::setIsPaused(bool value)
{
    assign(m_isPaused, value, &Preferences::writeIsPaused, &Preferences::isPausedChanged);
}

void Preferences::setGuardsScreenshotFolder(bool value)
{
    assign(m_guardsScreenshotFolder, value, &Preferences::writeGuardsScreenshotFolder,
           &Preferences::guardsScreenshotFolderChanged);
}

void Preferences::setGuardsDownloads(bool value)
{
    assign(m_guardsDownloads, value, &Preferences::writeGuardsDownloads,
           &Preferences::guardsDownloadsChanged);
}

void Preferences::setGuardsClipboard(bool value)
{
    assign(m_guardsClipboard, value, &Preferences::writeGuardsClipboard,
           &Preferences::guardsClipboardChanged);
}

void Preferences::setExtraFolders(const QStringList& value)
{
    assign(m_extraFolders, value, &Preferences::writeExtraFolders, &Preferences::extraFoldersChanged);
}

void Preferences::editExtraFolders(const std::function<void(QStringList&)>& change)
{
    edit(m_extraFolders, change, &Preferences::writeExtraFolders, &Preferences::extraFoldersChanged);
}

void Preferences::setCopiesCleanImage(bool value)
{
    assign(m_copiesCleanImage, value, &Preferences::writeCopiesCleanImage,
           &Preferences::copiesCleanImageChanged);
}

void Preferences::setShowsNotifications(bool value)
{
    assign(m_showsNotifications, value, &Preferences::writeShowsNotifications,
           &Preferences::showsNotificationsChanged);
}

void Preferences::setFileHandling(FileHandling value)
{
    assign(m_fileHandling, value, &Preferences::writeFileHandling, &Preferences::fileHandlingChanged);
}

void Preferences::setRetention(JournalRetention value)
{
    assign(m_retention, value, &Preferences::writeRetention, &Preferences::retentionChanged);
}

void Preferences::setHasFinishedSetup(bool value)
{
    assign(m_hasFinishedSetup, value, &Preferences::writeHasFinishedSetup,
           &Preferences::hasFinishedSetupChanged);
}

void Preferences::setAppearance(AppAppearance value)
{
    assign(m_appearance, value, &Preferences::writeAppearance, &Preferences::appearanceChanged);
}

void Preferences::setDisabledRuleIDs(const QSet<QString>& value)
{
    assign(m_disabledRuleIDs, value, &Preferences::writeDisabledRuleIDs,
           &Preferences::disabledRuleIDsChanged);
}

void Preferences::editDisabledRuleIDs(const std::function<void(QSet<QString>&)>& change)
{
    edit(m_disabledRuleIDs, change, &Preferences::writeDisabledRuleIDs, &Preferences::disabledRuleIDsChanged);
}

void Preferences::setEnabledOptInRuleIDs(const QSet<QString>& value)
{
    assign(m_enabledOptInRuleIDs, value, &Preferences::writeEnabledOptInRuleIDs,
           &Preferences::enabledOptInRuleIDsChanged);
}

void Preferences::editEnabledOptInRuleIDs(const std::function<void(QSet<QString>&)>& change)
{
    edit(m_enabledOptInRuleIDs, change, &Preferences::writeEnabledOptInRuleIDs,
         &Preferences::enabledOptInRuleIDsChanged);
}

void Preferences::setCustomRules(const QList<CustomRule>& value)
{
    assign(m_customRules, value, &Preferences::writeCustomRules, &Preferences::customRulesChanged);
}

void Preferences::editCustomRules(const std::function<void(QList<CustomRule>&)>& change)
{
    edit(m_customRules, change, &Preferences::writeCustomRules, &Preferences::customRulesChanged);
}

void Preferences::setRedactionStyle(const RedactionStyle& value)
{
    assign(m_redactionStyle, value, &Preferences::writeRedactionStyle, &Preferences::redactionStyleChanged);
}

void Preferences::setPatternOverrides(const PatternOverrides& value)
{
    assign(m_patternOverrides, value, &Preferences::writePatternOverrides,
           &Preferences::patternOverridesChanged);
}

void Preferences::editPatternOverrides(const std::function<void(PatternOverrides&)>& change)
{
    edit(m_patternOverrides, change, &Preferences::writePatternOverrides,
         &Preferences::patternOverridesChanged);
}

void Preferences::applyAppearance() const
{
    if (m_appearanceApplier)
        m_appearanceApplier(m_appearance);
}

void Preferences::setAppearanceApplier(std::function<void(AppAppearance)> applier)
{
    m_appearanceApplier = std::move(applier);
}

void Preferences::writeIsPaused()
{
    m_settings->setValue(Keys::paused, m_isPaused);
}

void Preferences::writeGuardsScreenshotFolder()
{
    m_settings->setValue(Keys::guardsScreenshotFolder, m_guardsScreenshotFolder);
}

void Preferences::writeGuardsDownloads()
{
    m_settings->setValue(Keys::guardsDownloads, m_guardsDownloads);
}

void Preferences::writeGuardsClipboard()
{
    m_settings->setValue(Keys::guardsClipboard, m_guardsClipboard);
}

void Preferences::writeExtraFolders()
{
    SettingsFile::setStringArray(*m_settings, Keys::extraFolders, m_extraFolders);
}

void Preferences::writeCopiesCleanImage()
{
    m_settings->setValue(Keys::copiesCleanImage, m_copiesCleanImage);
}

void Preferences::writeShowsNotifications()
{
    m_settings->setValue(Keys::showsNotifications, m_showsNotifications);
}

void Preferences::writeFileHandling()
{
    m_settings->setValue(Keys::fileHandling, rawValue(m_fileHandling));
}

void Preferences::writeRetention()
{
    m_settings->setValue(Keys::retention, rawValue(m_retention));
}

void Preferences::writeHasFinishedSetup()
{
    m_settings->setValue(Keys::hasFinishedSetup, m_hasFinishedSetup);
}

void Preferences::writeAppearance()
{
    m_settings->setValue(Keys::appearance, rawValue(m_appearance));
    // Applied after every write, also when the value did not change.
    applyAppearance();
}

void Preferences::writeDisabledRuleIDs()
{
    SettingsFile::setStringArray(*m_settings, Keys::disabledRuleIDs, sorted(m_disabledRuleIDs));
}

void Preferences::writeEnabledOptInRuleIDs()
{
    SettingsFile::setStringArray(*m_settings, Keys::enabledOptInRuleIDs, sorted(m_enabledOptInRuleIDs));
}

void Preferences::writeCustomRules()
{
    QJsonArray array;
    for (const CustomRule& rule : std::as_const(m_customRules))
        array.append(rule.toJson());
    for (const QJsonValue& unreadable : std::as_const(m_unreadableCustomRules))
        array.append(unreadable);
    storeJSON(array, Keys::customRules);
}

void Preferences::writeRedactionStyle()
{
    storeJSON(m_redactionStyle.toJson(), Keys::redactionStyle);
}

void Preferences::writePatternOverrides()
{
    // What could not be read goes back as it was stored, after the readable patterns of its detector.
    QJsonObject object = m_unreadablePatterns;
    for (auto it = m_patternOverrides.cbegin(); it != m_patternOverrides.cend(); ++it) {
        QJsonArray patterns;
        for (const DetectorPattern& pattern : it.value())
            patterns.append(pattern.toJson());
        for (const QJsonValue& unreadable : m_unreadablePatterns.value(it.key()).toArray())
            patterns.append(unreadable);
        object.insert(it.key(), patterns);
    }
    storeJSON(object, Keys::detectorPatterns);
}

void Preferences::storeJSON(const QJsonValue& value, const QString& key)
{
    // JSON has no form for a number that is not finite; such a value is not stored at all, so the
    // next launch starts from the property's fallback.
    if (!isFinite(value)) {
        qCWarning(lcStores, "%s holds a number that JSON cannot represent; the key is removed",
                  qUtf8Printable(key));
        m_settings->remove(key);
        return;
    }
    const QByteArray data = value.isArray() ? Json::encode(value.toArray()) : Json::encode(value.toObject());
    SettingsFile::setData(*m_settings, key, data);
}

std::optional<QJsonValue> Preferences::loadJSON(const QString& key) const
{
    const auto data = SettingsFile::dataValue(*m_settings, key);
    if (!data) {
        if (m_settings->contains(key))
            qCWarning(lcStores, "The stored %s is not text; it is ignored", qUtf8Printable(key));
        return std::nullopt;
    }
    auto value = Json::decode(*data);
    if (!value)
        qCWarning(lcStores, "The stored %s is not JSON; it is ignored", qUtf8Printable(key));
    return value;
}

bool Preferences::isRuleEnabled(const SecretRule& rule) const
{
    return rule.enabledByDefault ? !m_disabledRuleIDs.contains(rule.id)
                                 : m_enabledOptInRuleIDs.contains(rule.id);
}

SecretScanner Preferences::makeScanner() const
{
    QList<SecretRule> rules;
    for (const SecretRule& builtIn : SecretRule::builtIn()) {
        if (!isRuleEnabled(builtIn))
            continue;
        SecretRule rule = builtIn;
        // Only the expressions change; the detector keeps its defaults, validator and scope.
        const auto override = m_patternOverrides.constFind(rule.id);
        if (override != m_patternOverrides.cend())
            rule.regexes = SecretRule::compile(override.value());
        rules.append(std::move(rule));
    }
    QList<SecretRule> allowRules;
    for (const CustomRule& custom : m_customRules) {
        if (!custom.isEnabled)
            continue;
        auto detector = custom.secretRule();
        if (!detector)
            continue;
        if (custom.action == RuleAction::blackOut)
            rules.append(std::move(*detector));
        else
            allowRules.append(std::move(*detector));
    }
    // The scanner sorts the black-out rules by category priority; allow rules keep their order.
    return SecretScanner(std::move(rules), std::move(allowRules));
}

void Preferences::setRuleEnabled(bool on, const SecretRule& rule)
{
    const auto toggle = [&](QSet<QString>& ids, bool member) {
        if (member)
            ids.insert(rule.id);
        else
            ids.remove(rule.id);
    };
    if (rule.enabledByDefault)
        editDisabledRuleIDs([&](QSet<QString>& ids) { toggle(ids, !on); });
    else
        editEnabledOptInRuleIDs([&](QSet<QString>& ids) { toggle(ids, on); });
}

QList<DetectorPattern> Preferences::patterns(const SecretRule& rule) const
{
    return m_patternOverrides.value(rule.id, rule.defaultPatterns);
}

void Preferences::setPatterns(const QList<DetectorPattern>& patterns, const SecretRule& rule)
{
    editPatternOverrides([&](PatternOverrides& overrides) {
        if (patterns == rule.defaultPatterns) {
            overrides.remove(rule.id);
            // Back to the defaults: patterns kept from before would otherwise make an override again.
            m_unreadablePatterns.remove(rule.id);
        } else {
            overrides.insert(rule.id, patterns);
        }
    });
}

bool Preferences::matchesNothing(const SecretRule& rule) const
{
    // The defaults always give expressions; only an override can leave none.
    const auto override = m_patternOverrides.constFind(rule.id);
    return override != m_patternOverrides.cend() && SecretRule::compile(override.value()).isEmpty();
}

QList<SecretRule> Preferences::enabledDetectorsMatchingNothing() const
{
    QList<SecretRule> rules;
    for (const SecretRule& rule : SecretRule::builtIn()) {
        if (isRuleEnabled(rule) && matchesNothing(rule))
            rules.append(rule);
    }
    return rules;
}

QList<CustomRule> Preferences::enabledCustomRulesMatchingNothing() const
{
    QList<CustomRule> rules;
    for (const CustomRule& rule : m_customRules) {
        if (rule.isEnabled && rule.matchesNothing())
            rules.append(rule);
    }
    return rules;
}

void Preferences::resetPatterns(const SecretRule& rule)
{
    editPatternOverrides([&](PatternOverrides& overrides) {
        overrides.remove(rule.id);
        m_unreadablePatterns.remove(rule.id);
    });
}
