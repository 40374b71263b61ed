#include "detection/rules/Regex.h"

#include <QElapsedTimer>
#include <QString>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(Regex, CompilesIcuSyntaxAndRejectsBrokenPatterns)
{
    EXPECT_TRUE(Regex::isValid(QStringLiteral(R"re((?i)\bfoo(?<secret>\p{L}+)(?=!))re")));
    EXPECT_TRUE(Regex::isValid(QStringLiteral("[[:alpha:]]+")));
    for (const char* broken : {"(", "[a-", "a{2,1}", "(?<secret>a", "*a"})
        EXPECT_FALSE(Regex::compile(QString::fromLatin1(broken)).has_value()) << broken;
}

TEST(Regex, ReportsTheSecretGroupOnlyWhenItTookPart)
{
    const auto regex = Regex::compile(QStringLiteral("key(?:=(?<secret>\\w+))?"));
    ASSERT_TRUE(regex);
    EXPECT_TRUE(regex->hasSecretGroup());
    const QList<Regex::Match> found = regex->matches(QStringLiteral("key=abc key"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].range, (TextRange{0, 7}));
    EXPECT_EQ(found[0].secret, (TextRange{4, 3}));
    EXPECT_EQ(found[1].range, (TextRange{8, 3}));
    EXPECT_FALSE(found[1].secret.has_value());

    const auto plain = Regex::compile(QStringLiteral("\\d+"));
    EXPECT_FALSE(plain->hasSecretGroup());
    EXPECT_FALSE(plain->firstMatch(QStringLiteral("a12"))->secret.has_value());
}

TEST(Regex, PositionsAreUtf16CodeUnits)
{
    // An emoji outside the BMP takes two code units before the match.
    const QString text = QString::fromUtf8("\xF0\x9F\x94\x91 token=xyz");
    const auto regex = Regex::compile(QStringLiteral("token=(?<secret>\\w+)"));
    const auto match = regex->firstMatch(text);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->range.location, 3);
    EXPECT_EQ(text.mid(match->secret->location, match->secret->length), QStringLiteral("xyz"));
}

TEST(Regex, SearchesOnlyInsideTheGivenRange)
{
    const auto regex = Regex::compile(QStringLiteral("ab"));
    auto matcher = regex->matcher();
    const QString text = QStringLiteral("ab ab ab");
    EXPECT_EQ(matcher.matches(text, {2, 4}), (QList<Regex::Match>{{{3, 2}, std::nullopt}}));
    // The same matcher searches another text afterwards from the start.
    EXPECT_EQ(matcher.matches(QStringLiteral("xab")).size(), 1);
}

TEST(Regex, EmptyMatchesAdvance)
{
    const auto regex = Regex::compile(QStringLiteral("x*"));
    EXPECT_EQ(regex->matches(QStringLiteral("ab")).size(), 3);
}

TEST(Regex, EscapedTextMatchesOnlyItself)
{
    QString every;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        every.append(QChar(c));
    every += QStringLiteral("\t\u00E9\u4E2D\u201C");
    every.append(QChar(0x01));
    const QString escaped = Regex::escapedPattern(every);
    const auto regex = Regex::compile(QStringLiteral("^") + escaped + QStringLiteral("$"));
    ASSERT_TRUE(regex) << escaped.toStdString();
    EXPECT_TRUE(regex->firstMatch(every));
    EXPECT_FALSE(regex->firstMatch(every.left(every.size() - 1) + u'x'));

    // Letters, digits, the underscore and white space stay as they are.
    EXPECT_EQ(Regex::escapedPattern(QStringLiteral("Ab_9 \t")), QStringLiteral("Ab_9 \t"));
    EXPECT_EQ(Regex::escapedPattern(QStringLiteral("a.b")), QStringLiteral("a\\.b"));
}

TEST(Regex, PathologicalPatternTimesOutAsNoMatch)
{
    // Nested quantifiers backtrack exponentially on a long run that does not end the way they want.
    const auto regex = Regex::compile(QStringLiteral("(a+)+$"), 20);
    ASSERT_TRUE(regex);
    const QString line = QString(4000, u'a') + u'!';
    auto matcher = regex->matcher();
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(matcher.matches(line).isEmpty());
    EXPECT_TRUE(matcher.timedOut());
    EXPECT_LT(timer.elapsed(), 5000);

    // The same matcher still finds ordinary matches afterwards.
    EXPECT_EQ(matcher.matches(QStringLiteral("aaa")).size(), 1);
    EXPECT_FALSE(matcher.timedOut());
}

TEST(Regex, OneCompiledPatternServesSeveralThreads)
{
    const auto regex = Regex::compile(QStringLiteral("(?<secret>[a-z]+)\\d"));
    const QString text = QStringLiteral("ab1 cd2 ef3 gh4");
    std::vector<std::thread> threads;
    std::vector<qsizetype> counts(8, 0);
    for (size_t t = 0; t < counts.size(); ++t) {
        threads.emplace_back([&, t] {
            auto matcher = regex->matcher();
            for (int i = 0; i < 500; ++i)
                counts[t] += matcher.matches(text).size();
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (const qsizetype count : counts)
        EXPECT_EQ(count, 2000);
}
