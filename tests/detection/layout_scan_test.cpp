// What the places of the lines add to the scan: a private-key block covers only its own column, and
// a password field is read with its label, wherever the field stands, and so is a key under the label
// that names it.

#include "detection/LayoutScan.h"
#include "detection/rules/SecretRule.h"

#include <gtest/gtest.h>

namespace {

SecretScanner defaultScanner()
{
    QList<SecretRule> rules;
    for (const SecretRule& rule : SecretRule::builtIn())
        if (rule.enabledByDefault)
            rules << rule;
    return SecretScanner(rules, {});
}

OCRLine line(const QString& text, double x, double y, double width = 0, double height = 16)
{
    return OCRLine(text, QRectF(x, y, width > 0 ? width : 8.0 * double(text.size()), height));
}

QStringList described(const QList<OCRLine>& lines, const QList<LineHit>& hits)
{
    QStringList out;
    for (const LineHit& hit : hits) {
        const QString& text = lines.at(hit.lineIndex).text;
        out << hit.ruleID + " " +
                   (hit.range ? text.mid(hit.range->location, hit.range->length) : QStringLiteral("[line]"));
    }
    return out;
}

const QString keyBody = QStringLiteral("MIIEvQIBADANBgkqhkiG9w0BAQEFAASC") + "BKcwggSjAgEAAoIBAQC7";

} // namespace

TEST(LayoutScan, APrivateKeyBlockCoversItsColumnAndNotTheWindowBesideIt)
{
    // A terminal on the left shows a key; a notes window on the right has lines at another pitch,
    // which reading order puts between the key's rows. One of them holds a token of its own.
    const QString token = QStringLiteral("ghp_") + "a1B2c3D4e5F6g7H8i9J0kLmNoPqRsTuVwXyZ";
    const QList<OCRLine> lines = {
        line("$ cat key.pem", 10, 10),
        line("-----BEGIN PRIVATE KEY-----", 10, 30),
        line("Notes for the release", 700, 34, 200),
        line(keyBody, 10, 50, 512),
        line("token " + token, 700, 58, 300),
        line(keyBody, 10, 70, 512),
        line("-----END PRIVATE KEY-----", 10, 90),
        line("ask about the budget", 700, 92, 200),
    };
    const QList<LineHit> hits = LayoutScan::scan(defaultScanner(), lines);
    EXPECT_EQ(described(lines, hits),
              (QStringList{"tok.privatekey [line]", "tok.privatekey [line]", "scm.github " + token,
                           "tok.privatekey [line]", "tok.privatekey [line]"}));
    QList<qsizetype> indices;
    for (const LineHit& hit : hits)
        indices << hit.lineIndex;
    EXPECT_EQ(indices, (QList<qsizetype>{1, 3, 4, 5, 6}));
}

TEST(LayoutScan, AKeyBlockAloneIsLeftAsTheScannerFoundIt)
{
    const QList<OCRLine> lines = {line("-----BEGIN PRIVATE KEY-----", 10, 30), line(keyBody, 10, 50, 512),
                                  line("-----END PRIVATE KEY-----", 10, 70)};
    QStringList texts;
    for (const OCRLine& l : lines)
        texts << l.text;
    EXPECT_EQ(LayoutScan::scan(defaultScanner(), lines), defaultScanner().scan(texts));
}

TEST(LayoutScan, APasswordFieldIsReadWithItsLabel)
{
    const QString password = QStringLiteral("Tr0ub") + "4d";
    struct Case
    {
        const char* name;
        QList<OCRLine> lines;
        // The hit's line and the text it covers.
        qsizetype line;
        QString covered;
    };
    const Case cases[] = {
        {"field beside its label",
         {line("Email", 20, 40), line("jane.doe", 140, 40), line("Password", 20, 80),
          line(password, 140, 80)},
         3,
         password},
        {"field under its label",
         {line("Sign in", 20, 10), line("Password", 20, 40), line(password, 24, 62)},
         2,
         password},
        {"the field's border read as a bar",
         {line("Password", 20, 40), line("| " + password, 140, 40)},
         1,
         password},
        {"label and field on one line", {line("Password | " + password, 20, 40)}, 0, password},
        {"a password of small letters alone",
         {line("Password", 20, 40), line(QStringLiteral("letme") + "inxf", 140, 40)},
         1,
         QStringLiteral("letme") + "inxf"},
        {"a longer label with a colon",
         {line("New password:", 20, 40), line(password, 200, 40)},
         1,
         password},
    };
    for (const Case& c : cases) {
        const QList<LineHit> hits = LayoutScan::scan(defaultScanner(), c.lines);
        ASSERT_EQ(hits.size(), 1) << c.name << ": " << described(c.lines, hits).join(", ").toStdString();
        EXPECT_EQ(hits.first().ruleID, "gen.password") << c.name;
        EXPECT_EQ(hits.first().lineIndex, c.line) << c.name;
        ASSERT_TRUE(hits.first().range) << c.name;
        EXPECT_EQ(c.lines.at(c.line).text.mid(hits.first().range->location, hits.first().range->length),
                  c.covered)
            << c.name;
    }
}

TEST(LayoutScan, TextNearAPasswordLabelThatIsNoTypedPasswordStays)
{
    struct Case
    {
        const char* name;
        QList<OCRLine> lines;
    };
    const Case cases[] = {
        {"a sentence", {line("Password reset link sent to your inbox", 20, 40)}},
        {"a masked field", {line("Password", 20, 40), line("eeeeeeeeee", 140, 40)}},
        {"a plain word", {line("Password", 20, 40), line("required", 140, 40)}},
        {"a hint in capitals", {line("Password", 20, 40), line("OPTIONAL", 140, 40)}},
        {"mask dots read as letters", {line("Password", 20, 40), line("eeoeeoee", 140, 40)}},
        {"a button under the label", {line("Password", 20, 40), line("Sign in now", 22, 62)}},
        {"a field far below", {line("Password", 20, 40), line("x7Kq2mZp", 20, 200)}},
        {"a label that is no password's", {line("Username", 20, 40), line("jane.doe42", 140, 40)}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(LayoutScan::scan(defaultScanner(), c.lines).isEmpty()) << c.name;

    // A labelled password the scanner finds by itself is found once.
    const QList<OCRLine> labelled = {line(QStringLiteral("password: ") + "x7Kq2mZp", 20, 40)};
    EXPECT_EQ(LayoutScan::scan(defaultScanner(), labelled).size(), 1);
    // A switched-off detector stays off for fields too.
    const QList<OCRLine> field = {line("Password", 20, 40), line("x7Kq2mZp", 140, 40)};
    EXPECT_TRUE(LayoutScan::scan(SecretScanner(), field).isEmpty());
}

TEST(LayoutScan, AKeyUnderTheLabelThatNamesItIsReadWithIt)
{
    // A console's new key under its label, with a terminal's line beside them read in between.
    const QString key = QStringLiteral("9LXgq8BEcmJHH5OzE1YK") + "q+5R2UvUKwE1WGaRmy7I";
    const QList<OCRLine> lines = {
        line("Copy the AWS secret access key:", 700, 400),
        line("903 open https://status.example.io/incidents/x1", 20, 404),
        line(key, 702, 424),
        line("It is shown only once.", 700, 448),
    };
    const QList<LineHit> hits = LayoutScan::scan(defaultScanner(), lines);
    ASSERT_EQ(hits.size(), 1) << described(lines, hits).join(", ").toStdString();
    EXPECT_EQ(hits.first().ruleID, "cloud.aws.secret");
    EXPECT_EQ(described(lines, hits).first(), "cloud.aws.secret " + key);

    struct Case
    {
        const char* name;
        QList<OCRLine> lines;
    };
    const Case untouched[] = {
        {"a link under a heading",
         {line("Your access token:", 20, 40), line("https://example.com/settings/tokens1", 20, 62)}},
        {"a sentence under it", {line("Secret key:", 20, 40), line("Rotate it every 90 days", 20, 62)}},
        {"a value too short", {line("Secret key:", 20, 40), line("a1b2c3d4", 20, 62)}},
        {"a value far below", {line("AWS secret access key:", 20, 40), line(key, 20, 200)}},
        {"a value in another column", {line("AWS secret access key:", 20, 40), line(key, 400, 62)}},
        {"a label without its colon", {line("AWS secret access key", 20, 40), line(key, 20, 62)}},
    };
    for (const Case& c : untouched)
        EXPECT_TRUE(LayoutScan::scan(defaultScanner(), c.lines).isEmpty())
            << c.name << ": "
            << described(c.lines, LayoutScan::scan(defaultScanner(), c.lines)).join(", ").toStdString();
}
