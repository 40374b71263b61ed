// The repairs of misread token prefixes and characters: made where a token's shape says what the
// characters must be, and nowhere else.

#include "detection/recognition/TokenRepair.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failures.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Token starts as the pipeline hands them over, written here so that this part is tested alone.
const QList<TokenShape>& shapes()
{
    static const QList<TokenShape> list = {
        {"eyJ", 8},
        {"AIza", 30},
        {"AKIA", 16},
        {"sk-ant-", 20},
        {"xai-", 40},
        {"glpat-", 20},
        {QString("sk_") + "live_", 16},
        {"r8_", 30},
        {"sk-or-v1-", 64},
        {"xoxb-", 10},
        {"SK", 32},
        {"npm_", 30},
    };
    return list;
}

QString repaired(QString text, const QList<TokenShape>& given = shapes())
{
    QList<QRectF> boxes;
    for (qsizetype i = 0; i < text.size(); ++i)
        boxes << QRectF(10.0 * double(i), 0, 10, 20);
    TokenRepair::repair(text, boxes, given);
    EXPECT_EQ(boxes.size(), text.size()) << "one box per character after " << text.toStdString();
    return text;
}

QString body(int length)
{
    // Token characters only, no look-alikes of what is repaired.
    const QString alphabet = QStringLiteral("abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ23456789");
    QString out;
    for (int i = 0; i < length; ++i)
        out += alphabet.at((i * 7) % alphabet.size());
    return out;
}

} // namespace

TEST(TokenRepair, RestoresMisreadPrefixesWhenATokenFollows)
{
    struct Case
    {
        QString seen;
        QString wanted;
    };
    const QString jwtPart = body(20);
    const Case cases[] = {
        {"eyI" + jwtPart + ".eyl" + jwtPart, "eyJ" + jwtPart + ".eyJ" + jwtPart},
        {"key=Alza" + body(35), "key=AIza" + body(35)},
        {"AK1A" + QStringLiteral("ABCDEFGH23456789"), "AKIA" + QStringLiteral("ABCDEFGH23456789")},
        {"sk-ant-api@3-" + body(40), "sk-ant-api03-" + body(40)},
        {"xal-" + body(50), "xai-" + body(50)},
        {"xat-" + body(50), "xai-" + body(50)},
        {"gLpat-" + body(20), "glpat-" + body(20)},
        {QString("sk_") + "Live_" + body(24), QString("sk_") + "live_" + body(24)},
        {"rB_" + body(37), "r8_" + body(37)},
        {"xOxb-" + body(30), "xoxb-" + body(30)},
        {"Sk-or-v1-" + body(64), "sk-or-v1-" + body(64)},
        {"Xai-" + body(50), "xai-" + body(50)},
        {"18_" + body(37), "r8_" + body(37)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(repaired(c.seen), c.wanted) << c.seen.toStdString();
}

TEST(TokenRepair, RestoresOnlyThePrefixesItIsGivenAndOnlyBeforeAWholeBody)
{
    const QString misread = "key=Alza" + body(30);
    EXPECT_EQ(repaired(misread, {}), misread);
    EXPECT_EQ(repaired(misread, {{"AIza", 30}}), "key=AIza" + body(30));
    // One token character short of the body the shape asks for.
    EXPECT_EQ(repaired(misread, {{"AIza", 31}}), misread);
    // A prefix inside a longer word is not a token's start.
    EXPECT_EQ(repaired("xAlza" + body(30), {{"AIza", 30}}), "xAlza" + body(30));
}

TEST(TokenRepair, LeavesOrdinaryTextAlone)
{
    const QString untouched[] = {
        "eyIt is short", // no token after the prefix
        "Alza is a name",
        "see AK1A here",
        "mail me at firstname.lastname@example.com", // an address keeps its @
        "postgres://app:" + body(20) + "@db.internal:5432/app",
        "redis://:" + body(20) + "@cache/0", // credentials of a URL
        "git@github.com:org/repo.git",
        "if (a | b) return;",                // a bar between spaces
        "call(" + body(10) + ")" + body(10), // a bracket that something opened
        "count | 12345678901234567890",
        "-----BEGIN CERTIFICATE-----",   // not a key
        "https://example.com:8443/path", // a host and its port
        "https://example.com:8443/~me@example.org",
        "see https://docs:guide/page for more",                    // no "@" after the slash
        "ssh://git:repo/x@host",                                   // no host after the "@"
        "https://me:" + body(12) + "@example.com/a/b@example.org", // credentials already whole
        "https://api.example.com/v2?q=a:b",
        "see https://docs:" + body(12) + " for more", // no host after the colon
        "from 10 @20 people",                         // numbers, but not in groups around the @
        "call 0800 @ 1234",
        "ssh root@192.168.100.200",   // an address at a numeric host
        "BEGIN PRIVATE KEY rotation", // the words in a sentence
        "WE BEGIN PRIVATE KEY ROTATION",
        "\"BEGIN PRIVATE KEY\" is the header", // quoted, but no line break after it
        "see hxxps://example.com and http://example.com",
        "(AND PRIVATE KEY)",
        "2 AND PRIVATE KEY",
        "-----AND MORE-----",
    };
    for (const QString& text : untouched)
        EXPECT_EQ(repaired(text), text) << text.toStdString();
}

TEST(TokenRepair, RepairsCharactersInsideLongTokens)
{
    const QString left = body(10);
    const QString right = body(12);
    EXPECT_EQ(repaired(left + "|" + right), left + "l" + right);
    EXPECT_EQ(repaired(left + ")" + right), left + "J" + right);
    // A bracket that an earlier one already closed does not count.
    EXPECT_EQ(repaired("[config] " + left + "]" + right), "[config] " + left + "J" + right);
    // A zero read as @ inside a token, at the end of a word, or inside a base64 key.
    EXPECT_EQ(repaired("SG." + body(22) + ".uLgy@3" + body(20)), "SG." + body(22) + ".uLgy03" + body(20));
    EXPECT_EQ(repaired("\"iban\": \"DE5@ 8273 1795\""), "\"iban\": \"DE50 8273 1795\"");
    EXPECT_EQ(repaired("AccountKey=ab+cd/" + body(14) + "@" + body(12) + "+x=="),
              "AccountKey=ab+cd/" + body(14) + "0" + body(12) + "+x==");
    // ...between groups of digits, and in a web token, whose dots make what follows look like a host.
    EXPECT_EQ(repaired("IBAN=GB42 JOHY 5091 54@5 8263 56"), "IBAN=GB42 JOHY 5091 5405 8263 56");
    EXPECT_EQ(repaired("IBAN=GB48 PZGW 4613 1449 @690 30"), "IBAN=GB48 PZGW 4613 1449 0690 30");
    EXPECT_EQ(repaired("IBAN=DE64 7163 8677 2494 4943 @1"), "IBAN=DE64 7163 8677 2494 4943 01");
    EXPECT_EQ(repaired("IBAN=GB47 RTED 5@26 3551 4244 22"), "IBAN=GB47 RTED 5026 3551 4244 22");
    EXPECT_EQ(repaired("CARD_NUMBER=37@2 156660 95142"), "CARD_NUMBER=3702 156660 95142");
    EXPECT_EQ(repaired("\"cardNumber\": \"3775 700147 994@4\","), "\"cardNumber\": \"3775 700147 99404\",");
    // An inline code box's edge read as a bracket or a backslash after a token's first glyph, a
    // dotted zero as "@" at its start...
    EXPECT_EQ(repaired("Bearer q(L2EWVwPRCujssQA-ps6ZKMRmsf"), "Bearer qL2EWVwPRCujssQA-ps6ZKMRmsf");
    EXPECT_EQ(repaired("Bearer l\\dOuFBkJwdrpebjioWDLwy_Nxeggxsxb"),
              "Bearer ldOuFBkJwdrpebjioWDLwy_Nxeggxsxb");
    EXPECT_EQ(repaired("Bearer @CBS9k4g7ZxqdzmEjryx83vPj9LkG9\""), "Bearer 0CBS9k4g7ZxqdzmEjryx83vPj9LkG9\"");
    EXPECT_EQ(repaired("https://hooks.example.com/services/T1/B2/@3tC90vk3qmi0ASD5ZLeKkiv"),
              "https://hooks.example.com/services/T1/B2/03tC90vk3qmi0ASD5ZLeKkiv");
    // A token opening with "_" keeps the space before it.
    EXPECT_EQ(repaired("Authorization: Bearer_seMXNMswRnCl3zGIl38vWCTstSwmoUK"),
              "Authorization: Bearer _seMXNMswRnCl3zGIl38vWCTstSwmoUK");
    for (const QString& call :
         {QString("f(someArgument1Value, other)"), QString("print(value_of_the_Thing_here2"),
          QString("x(abcdefghijklmnopqrstuvwxyzab"), QString("@JohnSmith2 thanks"),
          QString("https://medium.com/@someone"), QString("Bearer_token = x")})
        EXPECT_EQ(repaired(call), call) << call.toStdString();
    // ...right after a dot inside a token, and twice in one token (an address has one "@").
    EXPECT_EQ(repaired("SG." + body(22) + ".@Ch24_" + body(20)), "SG." + body(22) + ".0Ch24_" + body(20));
    EXPECT_EQ(repaired("Bearer XL@nnBW1izicZOba8c@_Dt9aDuiKt7\""), "Bearer XL0nnBW1izicZOba8c0_Dt9aDuiKt7\"");
    EXPECT_EQ(repaired("ip 84.205.16@.13 and SSN=628-5@-3369"), "ip 84.205.160.13 and SSN=628-50-3369");
    const QString jwtHead = "\"eyJ" + body(20) + ".eyJ" + body(8) + "_";
    EXPECT_EQ(repaired(jwtHead + "@-" + body(12) + "." + body(20) + "\""),
              jwtHead + "0-" + body(12) + "." + body(20) + "\"");
    // A long lower-case hex run with a few look-alikes.
    EXPECT_EQ(repaired("\"0a1b2c3d4e5f60718293a4b5c6d7e8f9O0a1b2cl\""),
              "\"0a1b2c3d4e5f60718293a4b5c6d7e8f900a1b2c1\"");
    // An f read as "#" in a key id.
    EXPECT_EQ(repaired("\"b47b6#71725082f09452104b55a63a292cedd52f\""),
              "\"b47b6f71725082f09452104b55a63a292cedd52f\"");
    EXPECT_EQ(repaired("# 4b6c # heading"), "# 4b6c # heading");
    // A five read as S in a key id.
    EXPECT_EQ(repaired("\"802a5792Sebcef3f211081895fa0ea77b10e6c45\""),
              "\"802a57925ebcef3f211081895fa0ea77b10e6c45\"");
    // Zeros and sevens read as "@", "/" or "?", and a zero as Q, in an id of a hash's length.
    EXPECT_EQ(repaired("\"Qd062e537bb15d629e9066544982ff9481ecc7ea\""),
              "\"0d062e537bb15d629e9066544982ff9481ecc7ea\"");
    EXPECT_EQ(repaired("\"6@bb00ac87bc71664f6d1054bcb3acc2f059bdfc\","),
              "\"60bb00ac87bc71664f6d1054bcb3acc2f059bdfc\",");
    EXPECT_EQ(repaired("\"3/bd119b3ebf6/5dfbc6684b864164096ad972ae\""),
              "\"37bd119b3ebf675dfbc6684b864164096ad972ae\"");
    EXPECT_EQ(repaired("\"@1ca0718e19292d99f5fd713e595f76dbd87e434\""),
              "\"01ca0718e19292d99f5fd713e595f76dbd87e434\"");
    EXPECT_EQ(repaired("\"c25f0364c38c30d235f80f23e61a9372eh7T0450\""),
              "\"c25f0364c38c30d235f80f23e61a9372eb7f0450\"");
    // ...but not in a path of another length, nor in an address.
    const QString object = ".git/objects/ab/cdef0123456789abcdef0123456789abcdef01";
    EXPECT_EQ(repaired(object), object);
    EXPECT_EQ(repaired("dead@beef.cafe"), "dead@beef.cafe");
    // ...but a run of ordinary words is not hex.
    EXPECT_EQ(repaired("DeadBeefCafeFaceFadedDecadeBeadedIdeal"), "DeadBeefCafeFaceFadedDecadeBeadedIdeal");
}

TEST(TokenRepair, RepairsCharactersNoTokenBodyHolds)
{
    // After a whole prefix the body holds only letters, digits, "_" and "-": a dotted zero read as
    // "@", a seven read as "/" or "?", an accent on a letter are misreadings.
    struct Case
    {
        QString seen;
        QString wanted;
    };
    const QString gitlab = QStringLiteral("glpat") + "-";
    const QString head = body(8);
    const QString tail = body(14);
    const Case cases[] = {
        {gitlab + "-ggp@Ja" + tail, gitlab + "-ggp0Ja" + tail},
        {gitlab + head + "/" + tail + " done", gitlab + head + "7" + tail + " done"},
        {"SECRET=" + gitlab + head + QString::fromUtf8("zô") + "y?n" + tail,
         "SECRET=" + gitlab + head + "zoy7n" + tail},
        {gitlab + head + "8]jSOh" + tail, gitlab + head + "8JjSOh" + tail},
        // A space inside the body before it is long enough.
        {gitlab + "ThWkTyBTfktxi1 FfwbVs", gitlab + "ThWkTyBTfktxi1FfwbVs"},
        {"nom_" + body(36), "npm_" + body(36)},
        // A zero read as "@" in a dotted token whose parts are in mixed case (no host is), and in a
        // web token's last part.
        {"\"" + body(18) + "@FKZwBEg.vrfiMU." + body(30) + "\"",
         "\"" + body(18) + "0FKZwBEg.vrfiMU." + body(30) + "\""},
        {"URL=https://hooks.example.com/services/T1CLQWXNC/BEGCSK63BPD/" + body(20) + "@FzG",
         "URL=https://hooks.example.com/services/T1CLQWXNC/BEGCSK63BPD/" + body(20) + "0FzG"},
        {"JWT=eyJ" + body(30) + ".eyJ" + body(40) + ".F@zoVC6" + body(20),
         "JWT=eyJ" + body(30) + ".eyJ" + body(40) + ".F0zoVC6" + body(20)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(repaired(c.seen), c.wanted) << c.seen.toStdString();

    const QString untouched[] = {
        // Too short a body after the stand-in is taken: no token, no repair.
        gitlab + "ab@cd",
        gitlab + "abc Done1234 more", // still too short with the next word
        gitlab + body(20) + " Done1234",
        // What follows the body is not part of it.
        gitlab + body(24) + "/path",
        gitlab + body(24) + "? yes",
        "write to " + body(18) + "@mail.example.org",
        "mail " + body(18) + "@GitHub.com",
        "https://example.com/users/" + body(10) + "@example.org/profile",
        "https://example.com/@" + body(20),
    };
    for (const QString& text : untouched)
        EXPECT_EQ(repaired(text), text) << text.toStdString();
}

TEST(TokenRepair, RestoresTheFixedWordsDetectorsLookFor)
{
    struct Case
    {
        QString seen;
        QString wanted;
    };
    const Case cases[] = {
        {"\"privat_ekey_id\": \"abc\"", "\"private_key_id\": \"abc\""},
        {"\"private_key_iid\": \"abc\"", "\"private_key_id\": \"abc\""},
        {"-----BEGIN RSA PRIVATE KE-----", "-----BEGIN RSA PRIVATE KEY-----"},
        {"-----BEGlN OPENSSH PRlVATE KEY-----", "-----BEGIN OPENSSH PRIVATE KEY-----"},
        {"-----END PRIVATEKEY-----", "-----END PRIVATE KEY-----"},
        {"-----EMD PRIVATE KEY-----", "-----END PRIVATE KEY-----"},
        {"\"-----BEGIN_PRIVATE_KEY-----\\nMIIE", "\"-----BEGIN PRIVATE KEY-----\\nMIIE"},
        // Dashes joined into one line by the font, and not read.
        {"BEGIN EC PRIVATE KEY", "-----BEGIN EC PRIVATE KEY-----"},
        {" END RSA PRIVATE KEY_", "-----END RSA PRIVATE KEY-----"},
        // Dashes read as other signs, a keyword with a letter too many, and a key in a JSON string
        // whose dashes came out as one.
        {"1 \\BEGIN PRIVATE KEY_", "1 -----BEGIN PRIVATE KEY-----"},
        {"1 BEGIN PRIVATE KEY_", "1 -----BEGIN PRIVATE KEY-----"},
        {"11 mM\\END PRIVATE KEY_", "11 mM-----END PRIVATE KEY-----"},
        {"+=07?BEGIN PRIVATE KEY---=-", "-----BEGIN PRIVATE KEY-----"},
        {"-----HHEGIN PRIVATE KEY-----", "-----BEGIN PRIVATE KEY-----"},
        {"\"private_key\": \"BEGIN PRIVATE KEY\\\\n4JK7" + body(20),
         "\"private_key\": \"-----BEGIN PRIVATE KEY-----\\\\n4JK7" + body(20)},
        {"DISCORD_WEBHOOK=htps://discord.com/api/webhooks/1/x",
         "DISCORD_WEBHOOK=https://discord.com/api/webhooks/1/x"},
        {"\"private_key\": \"-BEGIN PRIVATE_KEY\\nMIIE" + body(20) + "\\n_END PRIVATE KEY\\n\",",
         "\"private_key\": \"-----BEGIN PRIVATE KEY-----\\nMIIE" + body(20) +
             "\\n-----END PRIVATE KEY-----\\n\","},
        {"AccountName=x;AcountKey=abc;", "AccountName=x;AccountKey=abc;"},
        {"OTP_URI=otpaut://totp/Acme:me?secret=ABC", "OTP_URI=otpauth://totp/Acme:me?secret=ABC"},
        {"https://hooks.sLack.com/services/T0/B0/x", "https://hooks.slack.com/services/T0/B0/x"},
        {"https://nooks.slack.com/services/T0/B0/x", "https://hooks.slack.com/services/T0/B0/x"},
        // The label of an AWS secret key with a letter or its colon lost.
        {"CopytheAWSseretaccessky:/P4kzFqs1Q", "CopytheAWSsecretaccessky:/P4kzFqs1Q"},
        {"CopytheAWSsecretaccess key " + body(40), "CopytheAWSsecretaccess key: " + body(40)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(repaired(c.seen), c.wanted) << c.seen.toStdString();
    // Other words after "AWS", or no key after the label, stay.
    for (const QString& text : {QString("AWS select region"), QString("AWS secret access key rotation"),
                                QString(QString("AWS Secure Access key ") + body(40))})
        EXPECT_EQ(repaired(text), text) << text.toStdString();
    // A value that merely resembles the key, or a key without its colon, stays.
    EXPECT_EQ(repaired("\"private_key_id\""), "\"private_key_id\"");
    EXPECT_EQ(repaired("\"privatekeyid is here\""), "\"privatekeyid is here\"");
}

TEST(TokenRepair, RestoresTheAtBetweenAUrlsCredentialsAndItsHost)
{
    struct Case
    {
        QString seen;
        QString wanted;
    };
    const QString token = QString("gho_") + body(36);
    // Which of the letters was the "@" cannot always be told: the last that leaves a host after it
    // is taken, and the URL's detector covers the whole URL either way.
    const Case cases[] = {
        {"url=https://ci:" + token + "agithub.com/acme/site.git",
         "url=https://ci:" + token + "a@ithub.com/acme/site.git"},
        {"mysql://svc_orders:pw79dkm3j9GfOyaHZpadmysqL.prod.lan:3306/shop",
         "mysql://svc_orders:pw79dkm3j9GfOyaHZpa@mysql.prod.lan:3306/shop"},
        {"https://x-access-token:" + token + "&gitlab.com",
         "https://x-access-token:" + token + "@gitlab.com"},
        {"this works: mysq|://app:" + body(16) + "@db.lan:3306/shop",
         "this works: mysql://app:" + body(16) + "@db.lan:3306/shop"},
        // A host of one name, known by the port after it.
        {"psql postgres://admin:3G8QPmUvXwzqIJapg-main:5432/billing",
         "psql postgres://admin:3G8QPmUvXwzqIJ@pg-main:5432/billing"},
        // A seven of the password read as a slash, which ended the credentials early.
        {"--url=mysqL://postgres:tijRzg/0yO6aQGGP@mysql.prod.lan:3306/shop",
         "--url=mysqL://postgres:tijRzg70yO6aQGGP@mysql.prod.lan:3306/shop"},
        {"--url=mysqL://postgres:/p8Rla/38pCfioxVh@mysql.prod.lan:3306/shop",
         "--url=mysqL://postgres:7p8Rla738pCfioxVh@mysql.prod.lan:3306/shop"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(repaired(c.seen), c.wanted) << c.seen.toStdString();
}

TEST(TokenRepair, KeepsBoxesInStepWhenLengthsChange)
{
    QString text = "-----BEGIN RSA PRIVATE KE-----";
    QList<QRectF> boxes;
    for (qsizetype i = 0; i < text.size(); ++i)
        boxes << (text.at(i) == u' ' ? QRectF() : QRectF(10.0 * double(i), 0, 10, 20));
    TokenRepair::repair(text, boxes, shapes());
    ASSERT_EQ(text, "-----BEGIN RSA PRIVATE KEY-----");
    ASSERT_EQ(boxes.size(), text.size());
    // The rewritten words lie where the old ones did.
    const qsizetype y = text.indexOf(u'Y');
    EXPECT_FALSE(boxes.at(y).isNull());
    EXPECT_GE(boxes.at(y).left(), 10.0 * 11);
    EXPECT_LE(boxes.at(y).right(), 10.0 * 25);
}

TEST(TokenRepair, RepairsTheHexBodyAfterATokenPrefix)
{
    // A prefix of letters that are no hex digits opens the run; the body after it is repaired and the
    // prefix kept. The fixtures are joined from parts: no whole key stands in one literal.
    const QString prefix = QStringLiteral("S") + "K";
    struct Case
    {
        QString seenBody;
        QString wantedBody;
    };
    const Case cases[] = {
        {"icdcd8ea02fd5d558df9becc97b78028", "1cdcd8ea02fd5d558df9becc97b78028"},
        {"7d69f1c61996d0ead7351c50ffbdOdc7", "7d69f1c61996d0ead7351c50ffbd0dc7"},
        {"395bff58782a778541eb4791defi5cfa", "395bff58782a778541eb4791def15cfa"},
        {"d2e1d6c844c101eO0bea56e66cae8859", "d2e1d6c844c101e00bea56e66cae8859"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(repaired("TWILIO_KEY=" + prefix + c.seenBody), "TWILIO_KEY=" + prefix + c.wantedBody)
            << c.seenBody.toStdString();
    // Without the shape the prefix is not known, and the run is no hex run.
    const QString unknown = "TWILIO_KEY=" + prefix + cases[0].seenBody;
    EXPECT_EQ(repaired(unknown, {}), unknown);
    // A body of letters and digits after a prefix is no hex run either.
    const QString token = "GITHUB_TOKEN=" + QStringLiteral("ghp_") + body(36);
    EXPECT_EQ(repaired(token, {{"ghp_", 30}}), token);
}
