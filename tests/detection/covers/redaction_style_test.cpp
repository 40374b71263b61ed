/*
 * Pins the default values, JSON form, equality and display texts of RedactionStyle. The default
 * style is the baseline: the decoding tests copy its JSON and break one thing at a time, so a
 * failing case points at a single cause. Encoding goes through toJson and decoding through
 * fromJson, whose result is empty when an object can't be read. The tests share no state and may
 * run in any order.
 */
#include "core/Json.h"
#include "detection/covers/RedactionStyle.h"

#include <QJsonArray>

#include <gtest/gtest.h>

TEST(RedactionStyle, DefaultValues)
{
    const RedactionStyle& style = RedactionStyle::defaultStyle();
    EXPECT_EQ(style.kind, RedactionKind::solid);
    // The outer parentheses keep the commas inside the braces from being read as extra macro
    // arguments.
    EXPECT_EQ(style.color, (RedactionColor{0.07, 0.07, 0.08}));
    EXPECT_EQ(style.roundness, 0.25);
    EXPECT_EQ(style.padding, 0.14);
    EXPECT_EQ(style.label, RedactionLabel::none);
}

TEST(RedactionStyle, JsonRoundTrip)
{
    const QJsonObject json = RedactionStyle::defaultStyle().toJson();
    // QJsonObject returns its keys sorted, so this list is alphabetical whatever order toJson
    // inserts them in. An added or renamed field fails here.
    EXPECT_EQ(json.keys(), (QStringList{"color", "kind", "label", "padding", "roundness"}));
    EXPECT_EQ(json.value("color").toObject().keys(), (QStringList{"blue", "green", "red"}));
    const auto decoded = RedactionStyle::fromJson(Json::decode(Json::encode(json))->toObject());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, RedactionStyle::defaultStyle());

    // Out-of-range numbers are kept as stored; every kind and label survives.
    for (RedactionKind kind : allRedactionKinds()) {
        for (RedactionLabel label : allRedactionLabels()) {
            // If decoding clamped components to 0 through 1, 1.5 would come back as 1 and the
            // comparison would fail.
            const RedactionStyle style{kind, {1.5, -0.25, 0.5}, 3, 0.6, label};
            EXPECT_EQ(RedactionStyle::fromJson(style.toJson()), style) << rawValue(kind).toStdString();
        }
    }
}

TEST(RedactionStyle, DecodingFailsAsAWhole)
{
    const QJsonObject good = RedactionStyle::defaultStyle().toJson();
    auto without = [&](const QString& key) {
        QJsonObject json = good;
        json.remove(key);
        return json;
    };
    // insert replaces the value under an existing key and adds a key that is new. The copy leaves
    // the baseline untouched for the next case.
    auto with = [&](const QString& key, const QJsonValue& value) {
        QJsonObject json = good;
        json.insert(key, value);
        return json;
    };
    const std::pair<const char*, QJsonObject> cases[] = {
        {"label missing", without("label")},
        {"kind missing", without("kind")},
        {"color missing", without("color")},
        {"roundness missing", without("roundness")},
        {"padding missing", without("padding")},
        {"unknown kind", with("kind", "pixelate")},
        {"kind in wrong case", with("kind", "Solid")},
        {"unknown label", with("label", "type")},
        {"padding as string", with("padding", "0.14")},
        {"roundness null", with("roundness", QJsonValue::Null)},
        {"color without blue", with("color", QJsonObject{{"red", 0}, {"green", 0}})},
        {"color as array", with("color", QJsonArray{0, 0, 0})},
        {"component as string", with("color", QJsonObject{{"red", 0}, {"green", "0"}, {"blue", 0}})},
    };
    for (const auto& [name, json] : cases)
        EXPECT_FALSE(RedactionStyle::fromJson(json)) << name;

    // Keys the style doesn't know are ignored, so only missing or malformed known fields make
    // decoding fail.
    EXPECT_TRUE(RedactionStyle::fromJson(with("extra", true)));
}

TEST(RedactionStyle, EqualityHasNoTolerance)
{
    RedactionStyle a = RedactionStyle::defaultStyle();
    RedactionStyle b = a;
    b.padding = 0.1400001;
    EXPECT_NE(a, b);
    b = a;
    // 0.0 and -0.0 compare equal although their bits differ. Equal styles must hash alike to work
    // as keys in a QHash or QSet, which a hash over the raw bytes would break.
    a.roundness = 0.0;
    b.roundness = -0.0;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
}

TEST(RedactionStyle, DisplayNamesAndTitles)
{
    // The label shows only in the name of a solid style, and both label kinds give the same name
    // there. Blur with a label stays "Blur".
    const struct
    {
        RedactionKind kind;
        RedactionLabel label;
        const char* name;
    } cases[] = {
        {RedactionKind::solid, RedactionLabel::none, "Solid"},
        {RedactionKind::solid, RedactionLabel::secretType, "Solid with label"},
        {RedactionKind::solid, RedactionLabel::redacted, "Solid with label"},
        {RedactionKind::blur, RedactionLabel::redacted, "Blur"},
        {RedactionKind::erase, RedactionLabel::secretType, "Erase"},
        {RedactionKind::mosaic, RedactionLabel::none, "Mosaic"},
    };
    for (const auto& c : cases) {
        RedactionStyle style;
        style.kind = c.kind;
        style.label = c.label;
        EXPECT_EQ(style.displayName(), c.name);
    }
    EXPECT_EQ(title(RedactionLabel::redacted), "\"REDACTED\"");
    EXPECT_EQ(title(RedactionLabel::secretType), "Kind of secret");
    EXPECT_EQ(allRedactionKinds(), (QList{RedactionKind::solid, RedactionKind::erase, RedactionKind::blur,
                                          RedactionKind::mosaic}));
}
