#include "detection/rules/LiteralPrefilter.h"
#include "detection/rules/Regex.h"
#include "detection/rules/SecretRule.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// "(?#)" is an empty comment: the same expression to ICU, but one the literal analysis does not
// follow, so it is always searched.
std::optional<Regex> unfiltered(const QString& pattern)
{
    return Regex::compile(QStringLiteral("(?#)") + pattern);
}

} // namespace

TEST(LiteralPrefilter, FindsTheLiteralsEveryMatchNeeds)
{
    struct Case
    {
        QString pattern;
        QList<QStringList> requirements;
        bool caseInsensitive;
    };
    const Case cases[] = {
        {"ghp_[A-Za-z0-9_\\-]{30,}", {{"ghp_"}}, false},
        {"sk\\-ant\\-[A-Za-z0-9_\\-]{20,}", {{"sk-ant-"}}, false},
        {"\\b(?:AKIA|ASIA|ABIA|ACCA)[A-Z0-9]{16}\\b", {{"AKIA", "ASIA", "ABIA", "ACCA"}}, false},
        {"(?i)\\bx-api-key\\s*:\\s*(?<secret>\\S{12,})", {{"x-api-key"}, {":"}}, true},
        {"ab?c", {{"a"}, {"c"}}, false},
        {"ab+c", {{"ab"}, {"c"}}, false},
        {"(?:foo|bar)+baz", {{"foo", "bar"}, {"baz"}}, false},
        {"sk-(?!ant-|or-)(?:proj-)?x", {{"sk-"}, {"x"}}, false},
        {"[=:]v", {{"=", ":"}, {"v"}}, false},
    };
    for (const Case& c : cases) {
        const auto prefilter = LiteralPrefilter::analyze(c.pattern);
        ASSERT_TRUE(prefilter) << c.pattern.toStdString();
        EXPECT_EQ(prefilter->caseInsensitive(), c.caseInsensitive);
        QList<QStringList> sorted = prefilter->requirements();
        std::sort(sorted.begin(), sorted.end());
        QList<QStringList> expected = c.requirements;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected) << c.pattern.toStdString();
    }
}

TEST(LiteralPrefilter, StaysOutOfWhatItDoesNotFollow)
{
    const char* patterns[] = {
        "a|",      "(a)\\1",  "\\Qa.b\\E",  "x(?i)y", "(?i:ab)",    "(?x) a b",
        "(?#c)ab", "\\p{L}+", "\\x{41}B",   "[^a]",   "[:digit:]+", "[{ab}]",
        "\\d+",    ".*",      "(?i)straße", "a?",     "(?:ab)*",
    };
    for (const char* pattern : patterns)
        EXPECT_FALSE(LiteralPrefilter::analyze(QString::fromUtf8(pattern))) << pattern;
}

TEST(LiteralPrefilter, NeverChangesWhatAnExpressionFinds)
{
    QStringList patterns{
        "(?i)ss",    "(?i)KEY=\\w+", "(?i)secret", "ab?c",       "x{2,}y", "(?:foo|bar)+baz", "[=:]\\d",
        "(?<=k)v",   "a(?=bc)",      "\\.",        "é+",         "😀x",     "[ab]c",           "[^=]x",
        "(?i)[k]ey", "\\bword\\b",   "a{0}b",      "[:digit:]+", "[:Lu:]",
    };
    for (const SecretRule& rule : SecretRule::builtIn()) {
        for (const Regex& regex : rule.regexes)
            patterns.append(regex.pattern());
    }
    const QStringList texts{
        "",
        "ss SS ß",
        "the KEY=abc and key=def",
        "K\u212Aey=1",
        "ſecret SECRET",
        "ac abc abbc",
        "xxy xy",
        "foobarbaz barbaz baz",
        "=1 :2",
        "kv v",
        "abc ab",
        "a.b",
        "ééé e",
        "😀x 😀",
        "bc ac",
        "=x ax",
        "\u212Aey KEY",
        "a word, words",
        "b",
        "123 Abc",
        QString("token ghp_") + "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
        QString("aws_secret_access_key = ") + "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY",
        QString("Password=") + "hunter22;",
        QString("Authorization: bearer ") + "abcdefghijklmnopqrstu",
        QString("-----BEGIN RSA ") + "PRIVATE KEY-----",
        QString("card 4242 4242 ") + "4242 4242 ip 10.0.0.1",
    };
    for (const QString& pattern : patterns) {
        const auto filtered = Regex::compile(pattern);
        const auto plain = unfiltered(pattern);
        ASSERT_TRUE(filtered && plain) << pattern.toStdString();
        auto filteredMatcher = filtered->matcher();
        auto plainMatcher = plain->matcher();
        for (const QString& text : texts) {
            const LiteralPrefilter::Summary summary(text);
            const QList<Regex::Match> expected = plainMatcher.matches(text);
            EXPECT_EQ(filteredMatcher.matches(text), expected)
                << pattern.toStdString() << " / " << text.toStdString();
            EXPECT_EQ(filteredMatcher.matches(text, summary), expected)
                << pattern.toStdString() << " / " << text.toStdString();
        }
    }
}

TEST(LiteralPrefilter, SummaryNeverRulesOutAPieceOfItsText)
{
    QRandomGenerator random(7);
    const QString alphabet = QStringLiteral("abcXYZ019_-=: .éß😀\u212A");
    for (int round = 0; round < 300; ++round) {
        QString text;
        const int length = int(random.bounded(1, 60));
        for (int i = 0; i < length; ++i)
            text += alphabet[int(random.bounded(alphabet.size()))];
        const LiteralPrefilter::Summary summary(text);
        for (int probe = 0; probe < 10; ++probe) {
            const qsizetype start = random.bounded(int(text.size()));
            const qsizetype size = random.bounded(1, int(text.size() - start) + 1);
            const QString piece = text.mid(start, size);
            EXPECT_TRUE(summary.mayContain(piece)) << text.toStdString() << " / " << piece.toStdString();
            // ASCII letters count in either case.
            QString upper = piece;
            for (QChar& c : upper) {
                if (c >= u'a' && c <= u'z')
                    c = QChar(c.unicode() - 32);
            }
            EXPECT_TRUE(summary.mayContain(upper)) << piece.toStdString();
        }
    }
    const LiteralPrefilter::Summary summary(QStringLiteral("plain words only"));
    EXPECT_TRUE(summary.isAscii());
    EXPECT_FALSE(summary.mayContain(QStringLiteral("=")));
    EXPECT_FALSE(summary.mayContain(QStringLiteral("ghp_")));
}
