/*
 * Exercises Preferences against a settings file in a temporary folder: defaults, round trips,
 * values that cannot be read, pattern migration, change signals and writes. Most tests follow one
 * path: they seed or inspect the file through the fixture's raw() handle, build a Preferences with
 * open(), then check getters, signals or the stored text. Reopening with open() is how a test
 * proves that a value reached the settings and not just the memory of one object. Seeds go in
 * before open() where loading is under test. The last test needs no fixture and checks the
 * conversions between the enums and their stored values.
 */
#include "core/Json.h"
#include "fakes/LogCapture.h"
#include "stores/Preferences.h"
#include "support/StoreTestSupport.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// GoogleTest builds a new fixture for each test, so each has its own folder and file and nothing
// stored by one test reaches the next. The raw() handle and the Preferences made by open() are
// separate objects that meet only through m_path.
class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // path in a folder that could not be created.
        ASSERT_TRUE(m_temp.isValid());
        // The two folders above the file do not exist yet in the fresh temporary folder, so
        // opening the settings has to create them; the first test checks the mode of the inner
        // one.
        m_path = m_temp.filePath(QStringLiteral("config/Kelvane/Kelvane.conf"));
    }

    // The file as another reader in this process sees it; QSettings objects on one file share what
    // they hold, so this also shows writes not yet flushed to disk.
    QSettings& raw()
    {
        // Opened on first use and then reused, so a test that seeds nothing can let open() reach
        // the path first. The returned reference stays valid until the fixture is destroyed.
        if (!m_raw)
            m_raw = SettingsFile::open(m_path);
        return *m_raw;
    }

    // Each call loads a new Preferences that the caller owns. Several may be alive at once, as
    // when a test reopens the file while its first object still exists.
    std::unique_ptr<Preferences> open() { return std::make_unique<Preferences>(m_path); }

    // The id is new on each call, so two calls with the same text give different rules; a test
    // that needs a rule again keeps the returned object. Fields not set here keep the defaults of
    // CustomRule.
    CustomRule rule(const QString& value, RuleAction action = RuleAction::blackOut)
    {
        CustomRule r;
        r.id = QUuid::createUuid();
        r.kind = CustomRuleKind::exactText;
        r.value = value;
        r.action = action;
        return r;
    }

    // Declared before m_raw so that it is destroyed after it: the QSettings object writes pending
    // changes in its destructor, and the folder must still be there then.
    QTemporaryDir m_temp;
    QString m_path;
    std::unique_ptr<QSettings> m_raw;
};

} // namespace

TEST_F(PreferencesTest, FreshSettingsGiveTheDefaultsAndWriteNothing)
{
    auto prefs = open();
    EXPECT_FALSE(prefs->isPaused());
    EXPECT_TRUE(prefs->guardsScreenshotFolder());
    EXPECT_FALSE(prefs->guardsDownloads());
    EXPECT_TRUE(prefs->guardsClipboard());
    EXPECT_TRUE(prefs->extraFolders().isEmpty());
    EXPECT_TRUE(prefs->copiesCleanImage());
    EXPECT_TRUE(prefs->showsNotifications());
    EXPECT_EQ(prefs->fileHandling(), FileHandling::replace);
    EXPECT_EQ(prefs->retention(), JournalRetention::oneDay);
    EXPECT_FALSE(prefs->hasFinishedSetup());
    EXPECT_EQ(prefs->appearance(), AppAppearance::system);
    EXPECT_TRUE(prefs->disabledRuleIDs().isEmpty());
    EXPECT_TRUE(prefs->enabledOptInRuleIDs().isEmpty());
    EXPECT_TRUE(prefs->customRules().isEmpty());
    EXPECT_EQ(prefs->redactionStyle(), RedactionStyle::defaultStyle());
    EXPECT_TRUE(prefs->patternOverrides().isEmpty());

    // Pushes pending changes out first, so that a default written during loading would show up as
    // a key in the next check.
    prefs->settings().sync();
    EXPECT_TRUE(raw().allKeys().isEmpty());
    // The file holds custom rules, which may name secrets: it exists from the start, for the user only.
    EXPECT_EQ(StoreTest::mode(m_path), 0600);
    EXPECT_EQ(StoreTest::mode(m_temp.filePath(QStringLiteral("config/Kelvane"))), 0700);
}

TEST_F(PreferencesTest, EveryValueIsWrittenAndReadBack)
{
    RedactionStyle style = RedactionStyle::defaultStyle();
    style.kind = RedactionKind::mosaic;
    style.roundness = 0.75;
    // One rule of each action used here; the comparison after reopening is between lists, so the
    // order has to survive as well.
    const QList<CustomRule> rules{rule(QStringLiteral("Project Falcon")),
                                  rule(QStringLiteral("ok.example"), RuleAction::allow)};
    const PatternOverrides overrides{
        {QStringLiteral("pii.card"), {DetectorPattern::prefix(QStringLiteral("card_"), 12)}}};
    {
        // The block ends the writer's life before the file is examined, so nothing read below can
        // come from this object's memory.
        auto prefs = open();
        // Each Boolean set here is the opposite of its default, so a setter that stored nothing is
        // caught on reopening: the clipboard guard, for example, is true in fresh settings and
        // false here.
        prefs->setIsPaused(true);
        prefs->setGuardsScreenshotFolder(false);
        prefs->setGuardsDownloads(true);
        prefs->setGuardsClipboard(false);
        // The comma and space inside the first path show that the list is not split at separators:
        // two paths go in and two must come back.
        prefs->setExtraFolders({QStringLiteral("/srv/shots, old"), QStringLiteral("/home/me/One")});
        prefs->setCopiesCleanImage(false);
        prefs->setShowsNotifications(false);
        prefs->setFileHandling(FileHandling::keepBoth);
        prefs->setRetention(JournalRetention::oneMonth);
        prefs->setHasFinishedSetup(true);
        prefs->setAppearance(AppAppearance::light);
        prefs->setDisabledRuleIDs({QStringLiteral("a"), QStringLiteral("b")});
        prefs->setEnabledOptInRuleIDs({QStringLiteral("pii.email")});
        prefs->setCustomRules(rules);
        prefs->setRedactionStyle(style);
        prefs->setPatternOverrides(overrides);
        // Returns to the default after light was stored. If assigning a default skipped the write,
        // reopening would give light.
        prefs->setAppearance(AppAppearance::system);
    }
    EXPECT_EQ(StoreTest::mode(m_path), 0600);
    // Retention is stored as its length in hours, here 30 * 24 = 720, not as the position of the
    // enum case.
    EXPECT_EQ(raw().value(QStringLiteral("journalRetentionHours")).toInt(), 720);
    EXPECT_EQ(raw().value(QStringLiteral("fileHandling")).toString(), QStringLiteral("keepBoth"));

    auto prefs = open();
    EXPECT_TRUE(prefs->isPaused());
    EXPECT_FALSE(prefs->guardsScreenshotFolder());
    EXPECT_TRUE(prefs->guardsDownloads());
    EXPECT_FALSE(prefs->guardsClipboard());
    EXPECT_EQ(prefs->extraFolders(), (QStringList{"/srv/shots, old", "/home/me/One"}));
    EXPECT_FALSE(prefs->copiesCleanImage());
    EXPECT_FALSE(prefs->showsNotifications());
    EXPECT_EQ(prefs->fileHandling(), FileHandling::keepBoth);
    EXPECT_EQ(prefs->retention(), JournalRetention::oneMonth);
    EXPECT_TRUE(prefs->hasFinishedSetup());
    EXPECT_EQ(prefs->appearance(), AppAppearance::system);
    EXPECT_EQ(prefs->disabledRuleIDs(), (QSet<QString>{"a", "b"}));
    EXPECT_EQ(prefs->enabledOptInRuleIDs(), QSet<QString>{"pii.email"});
    EXPECT_EQ(prefs->customRules(), rules);
    EXPECT_EQ(prefs->redactionStyle(), style);
    EXPECT_EQ(prefs->patternOverrides(), overrides);
}

TEST_F(PreferencesTest, StoredValuesThatNameNoCaseFallBack)
{
    // Each case stores one raw value and judges the Preferences loaded from it. Near misses stand
    // beside valid values: the number 48 names no retention and gives one day, while the text
    // "168" converts to a number and gives one week. Names match by exact case, so "Dark" falls
    // back to system and "dark" does not.
    const struct
    {
        const char* key;
        // A QVariant, so that a case can store a number, a Boolean or text and show how each type
        // is read.
        QVariant stored;
        std::function<bool(const Preferences&)> check;
    } cases[] = {
        {"journalRetentionHours", 48, [](auto& p) { return p.retention() == JournalRetention::oneDay; }},
        {"journalRetentionHours", "168", [](auto& p) { return p.retention() == JournalRetention::oneWeek; }},
        {"journalRetentionHours", "soon", [](auto& p) { return p.retention() == JournalRetention::oneDay; }},
        {"journalRetentionHours", 1, [](auto& p) { return p.retention() == JournalRetention::oneHour; }},
        {"fileHandling", "keep", [](auto& p) { return p.fileHandling() == FileHandling::replace; }},
        {"fileHandling", "keepBoth", [](auto& p) { return p.fileHandling() == FileHandling::keepBoth; }},
        {"appearance", "Dark", [](auto& p) { return p.appearance() == AppAppearance::system; }},
        {"appearance", "dark", [](auto& p) { return p.appearance() == AppAppearance::dark; }},
        {"paused", "true", [](auto& p) { return p.isPaused(); }},
        {"guards.clipboard", false, [](auto& p) { return !p.guardsClipboard(); }},
        // Present but not a Boolean: reads as false rather than the registered true.
        {"guards.screenshotFolder", "sometimes", [](auto& p) { return !p.guardsScreenshotFolder(); }},
        {"guards.extraFolders", "/home/me/Shots", [](auto& p) { return p.extraFolders().isEmpty(); }},
        {"guards.extraFolders", "[\"/a\",3]", [](auto& p) { return p.extraFolders().isEmpty(); }},
        {"disabledRuleIDs", "[\"pii.card\",\"pii.card\"]",
         [](auto& p) { return p.disabledRuleIDs() == QSet<QString>{"pii.card"}; }},
        {"redactionStyle", "{\"kind\":\"solid\"}",
         [](auto& p) { return p.redactionStyle() == RedactionStyle::defaultStyle(); }},
        {"redactionStyle", "not json",
         [](auto& p) { return p.redactionStyle() == RedactionStyle::defaultStyle(); }},
        {"customRules", "[{\"id\":\"nope\"}]", [](auto& p) { return p.customRules().isEmpty(); }},
        {"customRules", "{}", [](auto& p) { return p.customRules().isEmpty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored.toString().toStdString());
        // Starts each case from an empty file, so that a key left by the case before cannot affect
        // the result.
        raw().clear();
        raw().setValue(QLatin1String(c.key), c.stored);
        auto prefs = open();
        EXPECT_TRUE(c.check(*prefs));
        // What could not be read stays until the property is next written.
        EXPECT_EQ(raw().value(QLatin1String(c.key)), c.stored);
    }
}

TEST_F(PreferencesTest, UnreadableValuesAreLoggedByTheirKeyNeverByTheirContent)
{
    // Custom rules and patterns may spell out a secret: the log names the key only.
    const struct
    {
        // The key expected in the log. The legacy patternOverrides is among them, so a failed
        // migration has to be reported under the old name.
        const char* key;
        const char* stored;
    } cases[] = {
        {"customRules", "[{\"id\":\"nope\",\"value\":\"Falcon-7\"}]"},
        {"customRules", "Falcon-7 is not JSON"},
        {"detectorPatterns", "{\"pii.card\":[{\"kind\":\"Regex\",\"value\":\"Falcon-7\",\"regex\":\"\"}]}"},
        {"patternOverrides", "{\"pii.card\":[\"Falcon-7\",3]}"},
        {"redactionStyle", "{\"kind\":\"Falcon-7\"}"},
        {"disabledRuleIDs", "Falcon-7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        raw().clear();
        raw().setValue(QLatin1String(c.key), QLatin1String(c.stored));
        // Set up after the seeding and before open(), because the warnings under test are raised
        // while a Preferences is being built.
        LogCapture log(QStringLiteral("kelvane.stores"));
        // The result is dropped at once: loading alone has to log the problem, before a getter is
        // called.
        open();
        const QString warnings = log.warnings();
        // Also guards the next check, which would pass on an empty log.
        EXPECT_TRUE(warnings.contains(QLatin1String(c.key))) << warnings.toStdString();
        // Looks for the word without its "-7", so that a shortened excerpt of the stored text is
        // caught too.
        EXPECT_FALSE(warnings.contains(QLatin1String("Falcon"))) << warnings.toStdString();
    }
}

TEST_F(PreferencesTest, AnUnreadableCustomRuleCostsOnlyItselfAndSurvivesEdits)
{
    const CustomRule blackOut = rule(QStringLiteral("Project Falcon"));
    const CustomRule allow = rule(QStringLiteral("ok.example"), RuleAction::allow);
    // As a newer version might write them: an action this one does not know, and no object at all.
    QJsonObject unknownAction = rule(QStringLiteral("Project Heron")).toJson();
    // Replaces the action of an otherwise valid rule, so the action alone is what makes it
    // unreadable.
    unknownAction.insert(QStringLiteral("action"), QStringLiteral("blur"));
    const QJsonValue notAnObject(42);
    // The unreadable elements stand second and fourth: loading has to step over one in the middle
    // and still reach the allow rule behind it.
    raw().setValue(QStringLiteral("customRules"),
                   QString::fromUtf8(Json::encode(
                       QJsonArray{blackOut.toJson(), unknownAction, allow.toJson(), notAnObject})));
    // Decodes the stored text anew on each call, so it shows the state after the latest write. The
    // text must be valid JSON, since the result is dereferenced directly.
    const auto stored = [&] {
        return Json::decode(raw().value(QStringLiteral("customRules")).toString().toUtf8())->toArray();
    };

    auto prefs = open();
    EXPECT_EQ(prefs->customRules(), (QList<CustomRule>{blackOut, allow}));
    // Of the two readable rules, the black-out rule becomes a scanner rule in the custom category
    // and the allow rule goes to a list of its own, hence one in each count.
    const SecretScanner scanner = prefs->makeScanner();
    // The user's black-out and allow rules keep working.
    EXPECT_EQ(std::count_if(scanner.rules().cbegin(), scanner.rules().cend(),
                            [](const SecretRule& r) { return r.category == RuleCategory::custom; }),
              1);
    EXPECT_EQ(scanner.allowRules().size(), 1);

    // Appending a rule and switching one off keep the unreadable ones, after the readable ones.
    const CustomRule added = rule(QStringLiteral("Project Kite"));
    prefs->editCustomRules([&](QList<CustomRule>& rules) { rules.append(added); });
    // A copy keeps the id, so this is the same rule with its switch changed, not a new one.
    CustomRule switchedOff = blackOut;
    switchedOff.isEnabled = false;
    // The caller passes only the rules it can see; Preferences adds the elements it could not read
    // when it writes. Three rules go in and five elements are stored.
    prefs->setCustomRules({switchedOff, allow, added});
    EXPECT_EQ(stored(),
              (QJsonArray{switchedOff.toJson(), allow.toJson(), added.toJson(), unknownAction, notAnObject}));
    EXPECT_EQ(open()->customRules(), (QList<CustomRule>{switchedOff, allow, added}));

    // Deleting every rule the user sees still leaves what they could not see.
    prefs->setCustomRules({});
    EXPECT_EQ(stored(), (QJsonArray{unknownAction, notAnObject}));
}

TEST_F(PreferencesTest, AnUnreadablePatternCostsOnlyItselfAndSurvivesEdits)
{
    // Finds a built-in rule by id. The id must be one of the built-ins, because the iterator is
    // dereferenced directly.
    const auto detector = [](const char* id) -> const SecretRule& {
        const auto& all = SecretRule::builtIn();
        return *std::find_if(all.cbegin(), all.cend(),
                             [&](const SecretRule& r) { return r.id == QLatin1String(id); });
    };
    const DetectorPattern card = DetectorPattern::prefix(QStringLiteral("card_"), 12);
    const DetectorPattern phone = DetectorPattern::fromRegex(QStringLiteral("TEL-[0-9]{6}"));
    // Carries the fields kind, value and regex, with a kind that loading does not recognise.
    const QJsonObject unknownKind{{QStringLiteral("kind"), QStringLiteral("fuzzy")},
                                  {QStringLiteral("value"), QStringLiteral("x")},
                                  {QStringLiteral("regex"), QString()}};
    const QJsonObject stored{
        // One readable pattern and one unreadable: the readable one is the override.
        {QStringLiteral("pii.card"), QJsonArray{card.toJson(), unknownKind}},
        // Nothing readable: no override, so the detector keeps its defaults.
        {QStringLiteral("pii.iban"), QJsonArray{unknownKind}},
        {QStringLiteral("pii.email"), QStringLiteral("not a list")},
        {QStringLiteral("pii.phone"), QJsonArray{phone.toJson()}},
    };
    raw().setValue(QStringLiteral("detectorPatterns"), QString::fromUtf8(Json::encode(stored)));
    // A legacy value for the same detector. It must play no part, because the current key holds an
    // object, even though parts of that object are unreadable.
    raw().setValue(QStringLiteral("patternOverrides"), QStringLiteral("{\"pii.card\":[\"OLD\"]}"));
    const auto written = [&] {
        return Json::decode(raw().value(QStringLiteral("detectorPatterns")).toString().toUtf8())->toObject();
    };

    auto prefs = open();
    // Two of the four stored entries yield an override: pii.card with its one readable pattern,
    // and pii.phone. The other two detectors are absent here, which is different from having an
    // empty list.
    const PatternOverrides readable{{QStringLiteral("pii.card"), {card}},
                                    {QStringLiteral("pii.phone"), {phone}}};
    EXPECT_EQ(prefs->patternOverrides(), readable);
    EXPECT_EQ(prefs->patterns(detector("pii.iban")), detector("pii.iban").defaultPatterns);

    // A change of another detector writes everything back as it was, beside the change.
    const QList<DetectorPattern> jwt{DetectorPattern::fromRegex(QStringLiteral("JWT-[0-9]+"))};
    prefs->setPatterns(jwt, detector("pii.ssn"));
    // The expected result is the seed plus one key, so the unreadable pattern of pii.iban and the
    // plain string under pii.email must both come through the write unchanged.
    QJsonObject expected = stored;
    expected.insert(QStringLiteral("pii.ssn"), QJsonArray{jwt.first().toJson()});
    EXPECT_EQ(written(), expected);
    PatternOverrides reread = readable;
    reread.insert(QStringLiteral("pii.ssn"), jwt);
    EXPECT_EQ(open()->patternOverrides(), reread);

    // Editing a detector keeps its unreadable patterns after the new list; giving it back its defaults
    // drops them with the override.
    const QList<DetectorPattern> cards{card, DetectorPattern::prefix(QStringLiteral("card2_"), 10)};
    // The new list replaces the readable pattern, and the unreadable one is appended: two patterns
    // set, three elements stored.
    prefs->setPatterns(cards, detector("pii.card"));
    EXPECT_EQ(written().value(QStringLiteral("pii.card")),
              (QJsonArray{cards[0].toJson(), cards[1].toJson(), unknownKind}));
    prefs->resetPatterns(detector("pii.card"));
    // Assigning exactly the default patterns counts as a reset: pii.iban leaves the file together
    // with its unreadable pattern.
    prefs->setPatterns(detector("pii.iban").defaultPatterns, detector("pii.iban"));
    // The stored value here was a string, not a list, so there are no elements to carry over and
    // the new list replaces it whole.
    prefs->setPatterns(jwt, detector("pii.email"));
    const QJsonObject after = written();
    EXPECT_FALSE(after.contains(QStringLiteral("pii.card")));
    EXPECT_FALSE(after.contains(QStringLiteral("pii.iban")));
    EXPECT_EQ(after.value(QStringLiteral("pii.email")), QJsonArray{jwt.first().toJson()});
}

TEST_F(PreferencesTest, LegacyPatternOverridesAreMigratedInMemoryOnly)
{
    // Four backslashes in this source are two in the stored JSON and one after decoding, so the
    // second pattern is X\d+. The empty list for pii.iban is an override with no patterns and has
    // to stay distinct from having no override.
    raw().setValue(QStringLiteral("patternOverrides"),
                   QStringLiteral("{\"pii.card\":[\"CARD-[0-9]{6}\",\"X\\\\d+\"],\"pii.iban\":[]}"));
    auto prefs = open();
    const PatternOverrides migrated{{QStringLiteral("pii.card"),
                                     {DetectorPattern::fromRegex(QStringLiteral("CARD-[0-9]{6}")),
                                      DetectorPattern::fromRegex(QStringLiteral("X\\d+"))}},
                                    {QStringLiteral("pii.iban"), {}}};
    EXPECT_EQ(prefs->patternOverrides(), migrated);
    // Legacy entries are bare strings without a kind, and migration reads them as regular
    // expressions.
    EXPECT_EQ(prefs->patternOverrides().value(QStringLiteral("pii.card")).first().kind,
              CustomRuleKind::regex);
    // Loading migrates without storing; the new key appears only with the first write of the
    // patterns.
    EXPECT_FALSE(raw().contains(QStringLiteral("detectorPatterns")));

    const SecretRule& email =
        *std::find_if(SecretRule::builtIn().cbegin(), SecretRule::builtIn().cend(),
                      [](const SecretRule& r) { return r.id == QLatin1String("pii.email"); });
    // pii.email has no override, so this reset changes no pattern, yet it still writes, and that
    // write stores the migrated overrides under the new key.
    prefs->resetPatterns(email);
    const auto stored = Json::decode(raw().value(QStringLiteral("detectorPatterns")).toString().toUtf8());
    // Fatal, because the result is dereferenced on the next line.
    ASSERT_TRUE(stored);
    // QJsonObject returns its keys sorted, so they can be compared with a fixed list.
    EXPECT_EQ(stored->toObject().keys(), (QStringList{"pii.card", "pii.iban"}));
    // The legacy key is never written or removed.
    EXPECT_TRUE(raw().contains(QStringLiteral("patternOverrides")));
    // Both keys are present now, and the current one must give the same overrides that the
    // migration gave.
    EXPECT_EQ(open()->patternOverrides(), migrated);
}

TEST_F(PreferencesTest, CurrentPatternOverridesWinOverLegacyUnlessUnreadable)
{
    raw().setValue(QStringLiteral("patternOverrides"), QStringLiteral("{\"pii.card\":[\"OLD\"]}"));
    const QJsonObject current{
        {QStringLiteral("pii.card"), QJsonArray{DetectorPattern::fromRegex("NEW").toJson()}}};

    raw().setValue(QStringLiteral("detectorPatterns"), QString::fromUtf8(Json::encode(current)));
    EXPECT_EQ(open()->patternOverrides().value(QStringLiteral("pii.card")).first().regex,
              QStringLiteral("NEW"));

    // Only a value that is not an object at all makes the legacy key count; an object with unreadable
    // patterns is read as far as it goes.
    for (const char* unreadable : {"{not json", "[]", "\"pii.card\""}) {
        raw().setValue(QStringLiteral("detectorPatterns"), QLatin1String(unreadable));
        EXPECT_EQ(open()->patternOverrides().value(QStringLiteral("pii.card")).first().regex,
                  QStringLiteral("OLD"))
            << unreadable;
    }
    // The current key still holds the last unreadable text, so with the legacy key gone neither
    // source gives an override.
    raw().remove(QStringLiteral("patternOverrides"));
    EXPECT_TRUE(open()->patternOverrides().isEmpty());
}

TEST_F(PreferencesTest, UnreadableLegacyPatternsCostOnlyThemselves)
{
    raw().setValue(QStringLiteral("patternOverrides"),
                   QStringLiteral("{\"pii.card\":[\"A\",3,\"B\"],\"pii.iban\":\"C\",\"pii.phone\":[4],"
                                  "\"pii.email\":[]}"));
    // From pii.card the number 3 is dropped while A and B keep their order. The string under
    // pii.iban is no list, and [4] under pii.phone has nothing readable, so neither gives an
    // override. The empty list under pii.email was readable as it stood and stays an override with
    // no patterns.
    const PatternOverrides migrated{
        {QStringLiteral("pii.card"),
         {DetectorPattern::fromRegex(QStringLiteral("A")), DetectorPattern::fromRegex(QStringLiteral("B"))}},
        {QStringLiteral("pii.email"), {}}};
    EXPECT_EQ(open()->patternOverrides(), migrated);
}

TEST_F(PreferencesTest, AssignmentWritesEveryTimeButNotifiesOnlyOnChange)
{
    // One object serves all the cases, which works because each case changes a different property
    // and finds it at its default.
    auto prefs = open();
    const struct
    {
        const char* key;
        // With other false it assigns the default, which is also the current value when a case
        // starts; with other true it assigns a different value.
        std::function<void(Preferences&, bool other)> assign;
        void (Preferences::*changed)();
    } cases[] = {
        {"copiesCleanImage", [](Preferences& p, bool other) { p.setCopiesCleanImage(!other); },
         &Preferences::copiesCleanImageChanged},
        {"journalRetentionHours",
         [](Preferences& p, bool other) {
             p.setRetention(other ? JournalRetention::oneWeek : JournalRetention::oneDay);
         },
         &Preferences::retentionChanged},
        {"guards.extraFolders",
         [](Preferences& p, bool other) { p.setExtraFolders(other ? QStringList{"/x"} : QStringList{}); },
         &Preferences::extraFoldersChanged},
        {"disabledRuleIDs",
         [](Preferences& p, bool other) {
             p.setDisabledRuleIDs(other ? QSet<QString>{"x"} : QSet<QString>{});
         },
         &Preferences::disabledRuleIDsChanged},
        {"redactionStyle",
         [](Preferences& p, bool other) {
             RedactionStyle style = RedactionStyle::defaultStyle();
             // The case relies on 0.5 differing from the default padding; if the two were equal,
             // the second assignment would change nothing and the expected signal would not come.
             style.padding = other ? 0.5 : style.padding;
             p.setRedactionStyle(style);
         },
         &Preferences::redactionStyleChanged},
        {"detectorPatterns",
         [](Preferences& p, bool other) {
             // An override with an empty pattern list still differs from no override, so this
             // counts as a change.
             p.setPatternOverrides(other ? PatternOverrides{{"x", {}}} : PatternOverrides{});
         },
         &Preferences::patternOverridesChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QSignalSpy spy(prefs.get(), c.changed);
        // The current value again: written (the key comes back) but nobody is told.
        raw().remove(QLatin1String(c.key));
        // The key was removed through the other handle, so the value held by prefs has not
        // changed. An assignment that skipped equal values would leave the key missing.
        c.assign(*prefs, false);
        EXPECT_TRUE(raw().contains(QLatin1String(c.key)));
        EXPECT_EQ(spy.count(), 0);
        c.assign(*prefs, true);
        EXPECT_EQ(spy.count(), 1);
        // Repeats the value just assigned, so the count stays at 1.
        c.assign(*prefs, true);
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(PreferencesTest, InPlaceEditsAlwaysNotifyAndWrite)
{
    auto prefs = open();
    // Set before the spy exists, so this change is not counted.
    prefs->setDisabledRuleIDs({QStringLiteral("pii.card")});
    QSignalSpy spy(prefs.get(), &Preferences::disabledRuleIDsChanged);
    raw().remove(QStringLiteral("disabledRuleIDs"));
    // The id is already in the set, so the edit leaves it equal to what it was. The signal and the
    // returning key show that in-place edits are not compared with the old value, unlike plain
    // assignment.
    prefs->editDisabledRuleIDs([](QSet<QString>& ids) { ids.insert(QStringLiteral("pii.card")); });
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(raw().value(QStringLiteral("disabledRuleIDs")).toString(), QStringLiteral("[\"pii.card\"]"));

    QSignalSpy folders(prefs.get(), &Preferences::extraFoldersChanged);
    prefs->editExtraFolders([](QStringList& list) { list.append(QStringLiteral("/srv/a")); });
    // Even an edit that does nothing notifies, which brings the count to 2.
    prefs->editExtraFolders([](QStringList&) {});
    EXPECT_EQ(folders.count(), 2);
    // The list is stored as JSON text with its slashes escaped, so /srv/a appears as \/srv\/a. The
    // comparison is exact and pins that stored form.
    EXPECT_EQ(raw().value(QStringLiteral("guards.extraFolders")).toString(),
              QStringLiteral("[\"\\/srv\\/a\"]"));
}

TEST_F(PreferencesTest, AppearanceIsAppliedOnEveryWrite)
{
    auto prefs = open();
    QList<AppAppearance> applied;
    // Installing the applier does not call it: after the first assignment below the list holds one
    // entry, not two.
    prefs->setAppearanceApplier([&](AppAppearance appearance) { applied.append(appearance); });

    prefs->setAppearance(AppAppearance::dark);
    EXPECT_EQ(applied, QList<AppAppearance>{AppAppearance::dark});
    // Something else may have changed the palette: assigning the same value applies it again.
    QSignalSpy spy(prefs.get(), &Preferences::appearanceChanged);
    prefs->setAppearance(AppAppearance::dark);
    // The signal follows changes of the value, while the applier follows assignments, so the two
    // must not be merged into one notification.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(applied, (QList<AppAppearance>{AppAppearance::dark, AppAppearance::dark}));

    prefs->setAppearance(AppAppearance::system);
    EXPECT_EQ(applied.last(), AppAppearance::system);
    EXPECT_EQ(raw().value(QStringLiteral("appearance")).toString(), QStringLiteral("system"));
}

TEST_F(PreferencesTest, AStyleThatCannotBeEncodedRemovesItsKey)
{
    auto prefs = open();
    RedactionStyle style = RedactionStyle::defaultStyle();
    // A padding other than the default, stored first so that there is a key to remove.
    style.padding = 0.4;
    prefs->setRedactionStyle(style);
    ASSERT_TRUE(raw().contains(QStringLiteral("redactionStyle")));
    // JSON has no number for NaN, so this style cannot be encoded. With the key removed, reopening
    // gives the default style and not the earlier one with padding 0.4, which was no longer the
    // last one assigned.
    style.roundness = std::nan("");
    prefs->setRedactionStyle(style);
    EXPECT_FALSE(raw().contains(QStringLiteral("redactionStyle")));
    EXPECT_EQ(open()->redactionStyle(), RedactionStyle::defaultStyle());
}

TEST(PreferenceEnumsTest, RawValuesAndTitles)
{
    // Goes from case to stored name and back, so a case missing from either direction fails here.
    for (FileHandling handling : allFileHandlings())
        EXPECT_EQ(fileHandlingFromRawValue(rawValue(handling)), handling);
    EXPECT_FALSE(fileHandlingFromRawValue(QStringLiteral("KeepBoth")));
    // Must stand in the order of allJournalRetentions(), since the loop pairs the two by index.
    const QList<qint64> hours{1, 24, 168, 720};
    for (qsizetype i = 0; i < hours.size(); ++i) {
        EXPECT_EQ(rawValue(allJournalRetentions()[i]), hours[i]);
        // Checks the hours against the seconds: one week is 168 hours, and 168 * 3600 = 604800.
        EXPECT_EQ(seconds(allJournalRetentions()[i]), hours[i] * 3600.0);
    }
    // A number between two valid ones is refused and not rounded to the nearest; falling back to
    // one day is left to Preferences.
    EXPECT_FALSE(journalRetentionFromRawValue(48));
    EXPECT_EQ(title(JournalRetention::oneWeek), QStringLiteral("7 days"));
    EXPECT_EQ(title(FileHandling::keepBoth), QStringLiteral("Save clean copy next to it"));
    EXPECT_EQ(appAppearanceFromRawValue(QStringLiteral("light")), AppAppearance::light);
    EXPECT_FALSE(appAppearanceFromRawValue(QStringLiteral("Light")));
}
