/*
 * Checks how findings are created, stored as JSON, compared, grouped into secrets and titled. Many
 * tests start from the finding sample() builds and alter one part of it or of its JSON, while the
 * grouping test lays out its own rectangles line by line. Titles depend on the translator
 * installed in the application, which is state shared by the whole process. The last test installs
 * one and removes it again, because the title test before it expects English.
 */
#include "core/Json.h"
#include "detection/Finding.h"
#include "detection/covers/RedactionMark.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTranslator>

#include <gtest/gtest.h>

#include <limits>

namespace {

Finding sample()
{
    // make gives every finding a fresh id, so two calls of this function yield unequal findings.
    // Tests that compare must keep one result and copy it. The height has no exact binary form and
    // needs nearly all its digits to survive storage.
    return Finding::make("custom.0F8E5C1A-3B7D-4E2F-9A6C-1D2E3F4A5B6C", "My rule", RuleCategory::custom,
                         QRectF(12.25, 40.5, 301.125, 18.0000001));
}

QJsonObject parsed(const QByteArray& text)
{
    // The decoded result is dereferenced without a check, so pass only text that is known to be
    // valid JSON.
    return Json::decode(text)->toObject();
}

} // namespace

TEST(Finding, JsonRoundTripKeepsEveryFieldExactly)
{
    const Finding finding = sample();
    const QByteArray text = Json::encode(finding.toJson());
    const auto read = Finding::fromJson(parsed(text));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, finding);
    // Numbers written with six significant digits would come back as 18 and fail here.
    EXPECT_EQ(read->rect.height(), 18.0000001);
}

TEST(Finding, JsonFormIsTheStoredOne)
{
    Finding finding = sample();
    // The id is given in lower case with braces and expected in upper case without them. QUuid's
    // own toString gives lower case, so the stored form has to be converted.
    finding.id = QUuid("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}");
    const QJsonObject json = finding.toJson();
    EXPECT_EQ(json.size(), 5);
    EXPECT_EQ(json.value("id").toString(), "6BA7B810-9DAD-11D1-80B4-00C04FD430C8");
    EXPECT_EQ(json.value("category").toString(), "custom");
    // The rectangle is stored as two pairs, origin then size: [[x, y], [width, height]]. The
    // second pair is not the bottom right corner, which would be 313.375 and 58.5000001.
    EXPECT_EQ(json.value("rect").toArray(),
              (QJsonArray{QJsonArray{12.25, 40.5}, QJsonArray{301.125, 18.0000001}}));
    // The id of a custom rule holds no "/", but titles may: they are escaped like every stored string.
    finding.title = "a/b";
    EXPECT_TRUE(Json::encode(finding.toJson()).contains(R"("a\/b")"));
}

TEST(Finding, UnreadableRecordsFailAsAWhole)
{
    const QJsonObject good = sample().toJson();
    struct Case
    {
        const char* name;
        QString key;
        QJsonValue value; // undefined removes the key
    };
    const Case cases[] = {
        {"missing id", "id", QJsonValue::Undefined},
        {"id not a UUID", "id", "not-a-uuid"},
        {"missing ruleID", "ruleID", QJsonValue::Undefined},
        {"ruleID not a string", "ruleID", 3},
        {"title null", "title", QJsonValue::Null},
        {"unknown category", "category", "secrets"},
        {"category in wrong case", "category", "Custom"},
        {"missing rect", "rect", QJsonValue::Undefined},
        {"rect flat", "rect", QJsonArray{1, 2, 3, 4}},
        {"rect short", "rect", QJsonArray{QJsonArray{1, 2}}},
        {"rect pair of three", "rect", QJsonArray{QJsonArray{1, 2, 3}, QJsonArray{4, 5}}},
        {"rect with string", "rect", QJsonArray{QJsonArray{1, "2"}, QJsonArray{4, 5}}},
    };
    for (const Case& c : cases) {
        QJsonObject json = good;
        // Undefined and null are different cases: undefined takes the key away, while null leaves
        // it in place with an unusable value. Both must fail.
        if (c.value.isUndefined())
            json.remove(c.key);
        else
            json.insert(c.key, c.value);
        EXPECT_FALSE(Finding::fromJson(json)) << c.name;
    }

    QJsonObject extra = good;
    extra.insert("note", "ignored");
    EXPECT_TRUE(Finding::fromJson(extra));
}

TEST(Finding, NonFiniteNumbersAreRefused)
{
    // Stored files come through the JSON parser, which spells no infinity; a record built in memory
    // can still carry one and must not become a finding.
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        QJsonObject json = sample().toJson();
        // The bad number stands in for the width. NaN needs its own round because every ordered
        // comparison with it is false, so a plain upper limit would let it through.
        json.insert("rect", QJsonArray{QJsonArray{0, 0}, QJsonArray{bad, 10}});
        EXPECT_FALSE(Finding::fromJson(json));
    }
}

TEST(Finding, EqualityIsExactAndCoversEveryField)
{
    const Finding finding = sample();
    Finding other = finding;
    EXPECT_EQ(other, finding);
    EXPECT_EQ(qHash(other), qHash(finding));

    // setX moves the left edge and keeps the right one, so the width changes slightly as well.
    other.rect.setX(finding.rect.x() + 1e-9); // QRectF's own comparison would call these equal
    EXPECT_NE(other, finding);
    // Starting again from the original makes the next field the only difference; otherwise the
    // earlier change alone would keep the two unequal.
    other = finding;
    other.id = QUuid::createUuid();
    EXPECT_NE(other, finding);
    other = finding;
    other.category = RuleCategory::tokens;
    EXPECT_NE(other, finding);

    // Same arguments, different ids: two catches of the same text remain separate findings.
    EXPECT_NE(Finding::make("a", "b", RuleCategory::ai, {}).id,
              Finding::make("a", "b", RuleCategory::ai, {}).id);
}

TEST(Finding, MarkCopiesRectTitleAndCategory)
{
    const Finding finding = sample();
    const RedactionMark mark = finding.mark();
    EXPECT_EQ(mark.rect, finding.rect);
    EXPECT_EQ(mark.title, finding.title);
    EXPECT_EQ(mark.category, finding.category);
}

// A key block leaves one finding per line and is one secret; everything else is one secret each.
TEST(Finding, ALineByLineKeyBlockIsOneSecret)
{
    const QString key = QStringLiteral("tok.privatekey");
    const QString github = QStringLiteral("scm.github");
    // By default a line spans 20 to 500 horizontally.
    const auto line = [](const QString& rule, double top, double left = 20, double width = 480) {
        return Finding::make(rule, rule, RuleCategory::tokens, QRectF(left, top, width, 18));
    };
    // Lines 24 apart, 18 high: the rows of one block of text.
    const auto block = [&](double top, int lines) {
        QList<Finding> findings;
        // block(30, 3) has tops 30, 54 and 78, which leaves 6 between one line's bottom and the
        // next top.
        for (int i = 0; i < lines; ++i)
            findings.append(line(key, top + 24 * i));
        return findings;
    };
    // The sizes are listed in the order the secrets come out. In the blank line case the first
    // block ends at 96 and the next starts at 126, a gap of 30 instead of 6, so they split into 3
    // and 4. The token beside the block sits between its lines in the list, yet the four key lines
    // still form one secret.
    const struct
    {
        const char* name;
        QList<Finding> findings;
        QList<qsizetype> secretSizes;
    } cases[] = {
        {"none", {}, {}},
        {"one block of seven lines", block(30, 7), {7}},
        {"a token on its own", {line(github, 30)}, {1}},
        {"tokens of a match rule on neighbouring lines", {line(github, 30), line(github, 54)}, {1, 1}},
        {"two blocks a blank line apart", block(30, 3) + block(30 + 24 * 4, 4), {3, 4}},
        {"a token found beside the block, between its lines",
         block(30, 2) + QList<Finding>{line(github, 54, 600, 200)} + block(78, 2),
         {4, 1}},
        {"a block line in another column starts a block of its own",
         {line(key, 30), line(key, 54, 700, 200)},
         {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<qsizetype> sizes;
        for (const QList<Finding>& secret : Finding::secrets(c.findings))
            sizes.append(secret.size());
        EXPECT_EQ(sizes, c.secretSizes);
        // The count must agree with the grouping.
        EXPECT_EQ(Finding::secretCount(c.findings), c.secretSizes.size());
    }
}

TEST(Finding, ReadsABuiltInDetectorsTitleInTheCurrentLanguage)
{
    // Titles are stored in the language of the catch; this process runs in English.
    const struct
    {
        const char* ruleID;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"tok.bearer", "Bearer- oder API-Key-Header", "Bearer or API key header"},
        {"tok.bearer", "Bearer or API key header", "Bearer or API key header"},
        // A custom rule's own name, and a detector this version no longer has, stay as stored.
        {"custom.0F8E5C1A-3B7D-4E2F-9A6C-1D2E3F4A5B6C", "Kundennummer", "Kundennummer"},
        {"tok.retired", "Retired token", "Retired token"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Finding finding = sample();
        finding.ruleID = QString::fromLatin1(c.ruleID);
        finding.title = QString::fromUtf8(c.stored);
        // The title changes while reading: finding keeps the stored text and read holds the one to
        // show.
        const auto read = Finding::fromJson(finding.toJson());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->title, QString::fromUtf8(c.shown));
    }
}

TEST(Finding, ACustomRulesFallbackTitleIsTranslated)
{
    QTranslator german;
    // A failed load leaves the test before anything is installed.
    ASSERT_TRUE(
        german.load(QStringLiteral("kelvane_de"), QStringLiteral(KELVANE_BINARY_DIR "/translations")));
    QCoreApplication::installTranslator(&german);
    // This id is the one whose name "Kundennummer" stays as stored above, so for custom rules the
    // title text itself decides whether it is translated. A failed EXPECT carries on, so the
    // removal below still runs.
    EXPECT_EQ(Finding::currentTitle(QStringLiteral("custom.0F8E5C1A-3B7D-4E2F-9A6C-1D2E3F4A5B6C"),
                                    QStringLiteral("Custom rule")),
              QStringLiteral("Eigene Regel"));
    QCoreApplication::removeTranslator(&german);
}
