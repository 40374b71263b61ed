#include "detection/rules/SecretRule.h"
#include "detection/rules/SecretScanner.h"
#include "fakes/LogCapture.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

SecretRule rule(const char* id, const QStringList& patterns, RuleCategory category = RuleCategory::custom,
                RuleValidator validator = RuleValidator::none(), RuleScope scope = RuleScope::match())
{
    QList<DetectorPattern> list;
    for (const QString& pattern : patterns)
        list.append(DetectorPattern::fromRegex(pattern));
    return SecretRule(QString::fromLatin1(id), id, category, QString(), list, validator, scope, true);
}

SecretRule block(const char* id = "block", const QStringList& endMarkers = {"END", "PRIVATE KEY"},
                 qsizetype maxLines = RuleScope::defaultBlockLines)
{
    return rule(id, {"-+\\s*BEGIN [A-Z ]*PRIVATE KEY"}, RuleCategory::tokens, RuleValidator::none(),
                RuleScope::block(endMarkers, maxLines));
}

LineHit hit(qsizetype line, std::optional<TextRange> range, const char* id,
            RuleCategory category = RuleCategory::custom)
{
    return LineHit{line, range, QString::fromLatin1(id), QString::fromLatin1(id), category};
}

QString keyBegin()
{
    return QString("-----BEGIN RSA ") + "PRIVATE KEY-----";
}

QString keyEnd()
{
    return QString("-----END RSA ") + "PRIVATE KEY-----";
}

QStringList filler(int count, const QString& text = QStringLiteral("MIIEpAIBAAKCAQEA0Z3VS5JJcds3xfn"))
{
    return QStringList(count, text);
}

} // namespace

void PrintTo(const LineHit& hit, std::ostream* out)
{
    *out << "{line " << hit.lineIndex << ", ";
    if (hit.range)
        *out << hit.range->location << "+" << hit.range->length;
    else
        *out << "whole line";
    *out << ", " << hit.ruleID.toStdString() << "}";
}

TEST(SecretScanner, NothingToScanOrNothingToScanWith)
{
    const SecretScanner empty;
    EXPECT_TRUE(empty.scan({"password: hunter2", keyBegin()}).isEmpty());
    const SecretScanner scanner({rule("r", {"a"})}, {});
    EXPECT_TRUE(scanner.scan({}).isEmpty());
    EXPECT_TRUE(scanner.scan({"", "bbb"}).isEmpty());
}

TEST(SecretScanner, SortsRulesStablyByCategoryPriority)
{
    const SecretScanner scanner(
        {rule("generic", {"x"}, RuleCategory::generic), rule("personal", {"x"}, RuleCategory::personal),
         rule("ai", {"x"}, RuleCategory::ai), rule("custom", {"x"}, RuleCategory::custom),
         rule("tokens", {"x"}, RuleCategory::tokens), rule("cloud", {"x"}, RuleCategory::cloud)},
        {});
    QStringList order;
    for (const SecretRule& r : scanner.rules())
        order.append(r.id);
    EXPECT_EQ(order, (QStringList{"tokens", "ai", "custom", "cloud", "personal", "generic"}));
    // The earliest rule names the hit.
    EXPECT_EQ(scanner.scan({"x"}), (QList<LineHit>{hit(0, TextRange{0, 1}, "tokens", RuleCategory::tokens)}));
}

TEST(SecretScanner, SecretGroupLimitsTheHit)
{
    const SecretScanner scanner({rule("label", {"key\\s*:\\s*(?<secret>\\w+)"})}, {});
    EXPECT_EQ(scanner.scan({"my key: abc123 ok"}), (QList<LineHit>{hit(0, TextRange{8, 6}, "label")}));

    // An empty secret group skips the match instead of covering the whole of it.
    const SecretScanner empty({rule("empty", {"key=(?<secret>x*)"})}, {});
    EXPECT_TRUE(empty.scan({"key=;"}).isEmpty());
}

TEST(SecretScanner, OverlapsMergeIntoTheEarlierHit)
{
    // One rule, two expressions finding overlapping text: one hit over the union.
    const SecretScanner one({rule("one", {"abc", "bcd"})}, {});
    EXPECT_EQ(one.scan({"xabcdx"}), (QList<LineHit>{hit(0, TextRange{1, 4}, "one")}));

    // Two rules: the earlier rule keeps its name; touching ranges do not merge.
    const SecretScanner two({rule("first", {"abc"}), rule("second", {"cde", "fg"})}, {});
    EXPECT_EQ(two.scan({"abcdefg"}),
              (QList<LineHit>{hit(0, TextRange{0, 5}, "first"), hit(0, TextRange{5, 2}, "second")}));

    // C overlaps A and B, which do not overlap each other: only A widens.
    const SecretScanner three({rule("a", {"aaa"}), rule("b", {"bbb"}), rule("c", {"a-b"})}, {});
    EXPECT_EQ(three.scan({"aaa-bbb"}),
              (QList<LineHit>{hit(0, TextRange{0, 5}, "a"), hit(0, TextRange{4, 3}, "b")}));
}

TEST(SecretScanner, MatchesAreListedExpressionByExpression)
{
    const QList<Regex> regexes = SecretRule::compile(QStringList{"b", "a"});
    const QList<Regex::Match> found = SecretScanner::matches(regexes, QStringLiteral("abab"), {0, 4});
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[0].range.location, 1);
    EXPECT_EQ(found[1].range.location, 3);
    EXPECT_EQ(found[2].range.location, 0);
    EXPECT_EQ(found[3].range.location, 2);
}

TEST(SecretScanner, LookalikesAreFoundWhereTheyStand)
{
    struct Case
    {
        QString line;
        TextRange expected;
    };
    const SecretScanner scanner({rule("r", {"SECRET-K0\"x'"})}, {});
    const Case cases[] = {
        // Cyrillic Е and С, Greek Τ, slashed O for zero, an en dash, curly quotes.
        {QString::fromUtf8("see S\u0415\u0421R\u0395\u03A4\u2013K\u00D8\u201Cx\u2019 now"), {4, 12}},
        {QString::fromUtf8("\xF0\x9F\x94\x91 SECRET\u2212K0\u201Dx\u2018"), {3, 12}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scanner.scan({c.line}), (QList<LineHit>{hit(0, c.expected, "r")})) << c.line.toStdString();
    // No case folding and no other normalisation.
    EXPECT_TRUE(scanner.scan({"secret-k0\"x'"}).isEmpty());
    EXPECT_TRUE(scanner.scan({QString::fromUtf8("SECRET-K\uFF10\"x'")}).isEmpty());
}

TEST(SecretScanner, FoldKeepsEveryPosition)
{
    const QString text =
        QString::fromUtf8("\u0410\u0412\u0415\u041A\u041C\u041D\u041E\u0420\u0421\u0422\u0425\u0423"
                          "\u0406\u0408\u0405 \u0430\u0435\u043E\u0440\u0441\u0445\u0443\u0456\u0458"
                          "\u0455 \u0391\u0392\u0395\u0396\u0397\u0399\u039A\u039C\u039D\u039F\u03A1"
                          "\u03A4\u03A5\u03A7 \u03BF\u03BD\u03C4 \u00D8\u00F8 \u2010\u2011\u2012\u2013"
                          "\u2014\u2212 \u201C\u201D\u201E \u2018\u2019 \U0001F511\u0416");
    const QString folded = SecretScanner::fold(text);
    EXPECT_EQ(folded, QString::fromUtf8("ABEKMHOPCTXYIJS aeopcxyijs ABEZHIKMNOPTYX ovt 0o ------ \"\"\" '' "
                                        "\U0001F511\u0416"));
    EXPECT_EQ(folded.size(), text.size());
}

TEST(SecretScanner, AllowedRangesSuppressOnlyWhatTheyContain)
{
    const SecretRule token = rule("token", {"tk_\\w{6}"});
    const SecretScanner scanner({token},
                                {rule("allow", {"tk_demo01"}), rule("label", {"ok=(?<secret>tk_\\w+)"})});
    const QList<LineHit> hits =
        scanner.scan({"tk_demo01 and tk_real01", "tk_demo01", "ok=tk_mine12 tk_mine12"});
    EXPECT_EQ(hits, (QList<LineHit>{hit(0, TextRange{14, 9}, "token"), hit(2, TextRange{13, 9}, "token")}));

    // A match that only partly overlaps an allowed range stays whole.
    const SecretScanner partial({rule("wide", {"abc-def"})}, {rule("allow", {"abc"})});
    EXPECT_EQ(partial.scan({"abc-def"}), (QList<LineHit>{hit(0, TextRange{0, 7}, "wide")}));
}

TEST(SecretScanner, BlockCoversWholeLinesToItsEnd)
{
    const SecretScanner scanner({block()}, {});
    QStringList lines{"before", keyBegin()};
    lines += filler(3);
    lines += {keyEnd(), "after"};
    QList<LineHit> expected;
    for (qsizetype k = 1; k <= 5; ++k)
        expected.append(hit(k, std::nullopt, "block", RuleCategory::tokens));
    EXPECT_EQ(scanner.scan(lines), expected);

    // End markers on the block's own first line do not end it.
    const QList<LineHit> oneLine = scanner.scan({keyBegin() + " END", "body", keyEnd(), "after"});
    EXPECT_EQ(oneLine.size(), 3);
    EXPECT_EQ(oneLine.last().lineIndex, 2);

    // Markers are matched case-sensitively, and both must stand on one line.
    EXPECT_EQ(scanner.scan({keyBegin(), "end private key", "-----END-----", "PRIVATE KEY", keyEnd()}).size(),
              5);
}

TEST(SecretScanner, BlockWithoutEndStopsAtItsWindow)
{
    const SecretScanner scanner({block(), rule("word", {"after"})}, {});
    QStringList lines{keyBegin()};
    lines += filler(100);
    lines[85] = QStringLiteral("after");
    const QList<LineHit> hits = scanner.scan(lines);
    ASSERT_EQ(hits.size(), 81);
    EXPECT_EQ(hits[79], hit(79, std::nullopt, "block", RuleCategory::tokens));
    // Line 80 is outside the window and is scanned again.
    EXPECT_EQ(hits[80], hit(85, TextRange{0, 5}, "word"));

    QStringList shortList{"x", keyBegin(), "y", "z"};
    EXPECT_EQ(scanner.scan(shortList).size(), 3);
    EXPECT_EQ(scanner.scan({"x", keyBegin()}),
              (QList<LineHit>{hit(1, std::nullopt, "block", RuleCategory::tokens)}));

    // With no end markers the first line after the opening one ends the block.
    const SecretScanner unmarked({block("block", {})}, {});
    EXPECT_EQ(unmarked.scan({keyBegin(), "a", "b"}).size(), 2);
}

TEST(SecretScanner, BlockWhoseEndLineIsMisreadEndsThereAllTheSame)
{
    // Without its end line the block would run on over every line below it.
    const SecretScanner scanner({block(), rule("word", {"after"})}, {});
    struct Case
    {
        const char* name;
        QStringList lines;
        // The lines the first block covers, from line 0.
        qsizetype blockLines;
        // Where a second block starts, if one does.
        qsizetype second = -1;
    };
    const QList<Case> cases{
        {"END lost, words run together",
         QStringList{keyBegin()} + filler(3) + QStringList{"inOPENSSHPRIVATE_KEY-----", "after"}, 5},
        {"a quoted key's END unreadable, the object's next member follows",
         QStringList{QString(R"("private_key": ")") + keyBegin() + R"(\nMIIEvQIBADAN)", R"(Xy\nBgkqhkiG9w0)",
                     R"("=...e.*wia)", R"(  "client_email": "x@example.com",)", "after"},
         3},
        {"END line with letters misread",
         QStringList{keyBegin()} + filler(2) + QStringList{"END PRIVAIC REY", "after"}, 4},
        // Another key's END further down must not be taken for this one's.
        {"a misread END before the next key's",
         QStringList{keyBegin()} + filler(2) +
             QStringList{"D PRIVATE KEY-----in", "cat notes.txt", keyBegin()} + filler(1) +
             QStringList{keyEnd(), "after"},
         4, 5},
        {"END lost, the next key's opening follows",
         QStringList{keyBegin()} + filler(2) + QStringList{keyBegin()} + filler(2) +
             QStringList{keyEnd(), "after"},
         3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<LineHit> hits = scanner.scan(c.lines);
        QList<LineHit> expected;
        for (qsizetype k = 0; k < c.blockLines; ++k)
            expected.append(hit(k, std::nullopt, "block", RuleCategory::tokens));
        for (qsizetype k = c.second; c.second >= 0 && k < c.lines.size() - 1; ++k)
            expected.append(hit(k, std::nullopt, "block", RuleCategory::tokens));
        expected.append(hit(c.lines.size() - 1, TextRange{0, 5}, "word"));
        EXPECT_EQ(hits, expected);
    }
}

TEST(SecretScanner, BlockInAQuotedStringEndsWhereTheStringCloses)
{
    // A key file's JSON key on one line, as a terminal wraps it over rows: the END boundary split
    // over two rows, or misread, must not let the block run on over the lines below it.
    const QString opening =
        QString(R"("private_key": ")") + "-----BEGIN " + R"(PRIVATE KEY-----\nMIIEvQIBADAN)";
    const QString body = QStringLiteral(R"(BgkqhkiG9w0BAQEFAASC\nBKcwggSjAgEAAoIBAQC7)");
    struct Case
    {
        const char* name;
        QStringList lines;
        qsizetype blockLines;
    };
    const QList<Case> cases{
        {"END split over two rows", {opening, body, R"(Xy\n-----END PRIV)", R"(ATE KEY-----\n",)"}, 4},
        {"END misread", {opening, body, R"(Xy\n-----@MB PRIVATE KEY-----\n",)"}, 3},
        // The window beside the terminal read into the same line after the comma.
        {"another window's words after the comma",
         {opening, body, R"(Xy\n-----EN)", R"(D PRIVATE KEY-----\n", P t)"},
         4},
        {"closing brace after the quote", {opening, R"(Xy\n-----END PRIV)", R"(ATE KEY-----\n"})"}, 3},
        {"single quotes",
         {QString(opening).replace(u'"', u'\''), R"(Xy\n-----END PRIV)", R"(ATE KEY-----\n')"},
         3},
        // A quote read inside a body row is no closing quote; the END line still ends the block.
        {"quote inside a row", {opening, R"(Xy\n"IIEvQIBADAN)", R"(Xy\n-----END PRIVATE KEY-----\n",)"}, 3},
        // The other quote does not close the string.
        {"other quote", {opening, R"(Xy\n-----END PRIV)", R"(ATE KEY-----\n')", "after", keyEnd()}, 5},
        // Without the quote before it the block is a key file's own and keeps to its END line.
        {"not quoted",
         {QString(opening).remove(0, 16), R"(Xy\n-----END PRIV)", R"(ATE KEY-----\n",)", "after", keyEnd()},
         5},
    };
    const SecretScanner scanner({block(), rule("word", {"after"})}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = c.lines;
        lines << "after";
        QList<LineHit> expected;
        for (qsizetype k = 0; k < c.blockLines; ++k)
            expected.append(hit(k, std::nullopt, "block", RuleCategory::tokens));
        expected.append(hit(lines.size() - 1, TextRange{0, 5}, "word"));
        EXPECT_EQ(scanner.scan(lines), expected);
    }
}

TEST(SecretScanner, BlockWindowIsTheScopesOwn)
{
    // A window of 5 lines: an END line within it closes the block, one beyond it is not looked for.
    const SecretScanner scanner({block("block", {"END", "PRIVATE KEY"}, 5), rule("word", {"after"})}, {});
    QStringList lines{keyBegin()};
    lines += filler(8);
    lines[3] = keyEnd();
    lines[4] = QStringLiteral("after");
    EXPECT_EQ(scanner.scan(lines).size(), 5);
    EXPECT_EQ(scanner.scan(lines).last(), hit(4, TextRange{0, 5}, "word"));
    lines[3] = lines[1];
    lines[4] = lines[1];
    lines[5] = keyEnd();
    lines[7] = QStringLiteral("after");
    const QList<LineHit> past = scanner.scan(lines);
    ASSERT_EQ(past.size(), 6);
    EXPECT_EQ(past[4], hit(4, std::nullopt, "block", RuleCategory::tokens));
    EXPECT_EQ(past[5], hit(7, TextRange{0, 5}, "word"));
}

TEST(SecretScanner, ASearchThatGivesUpIsLoggedOncePerRuleWithoutTheText)
{
    // Nested quantifiers backtrack without end on a long run that does not end the way they want.
    const SecretScanner scanner({rule("slow", {"(a+)+$"}), rule("word", {"after"})},
                                {rule("lax", {"(a+)+$"})});
    const QString line = QString(4000, u'a') + u'!';
    const LogCapture log;
    const QList<LineHit> hits = scanner.scan({line, line, "after", line});
    EXPECT_EQ(hits, (QList<LineHit>{hit(2, TextRange{0, 5}, "word")}));

    const QStringList messages = log.texts(QStringLiteral("kelvane.detection.rules"));
    ASSERT_EQ(messages.size(), 2) << log.all().toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("lax")));
    EXPECT_TRUE(messages[1].contains(QStringLiteral("slow")));
    EXPECT_FALSE(log.all().contains(QStringLiteral("aaaa")));
}

TEST(SecretScanner, BlockReplacesHitsOfItsFirstLineButNotEarlierLines)
{
    const SecretRule label = rule("label", {"BEGIN"}, RuleCategory::custom);
    const SecretScanner scanner({label, block()}, {rule("allow", {"-----BEGIN"})});
    // The allow rule covers the opening text, yet the block still starts; the token hit on the
    // first line makes way for the block's whole-line hit.
    const QList<LineHit> hits = scanner.scan({"BEGIN here", keyBegin(), keyEnd()});
    EXPECT_EQ(hits, (QList<LineHit>{hit(0, TextRange{0, 5}, "label"),
                                    hit(1, std::nullopt, "block", RuleCategory::tokens),
                                    hit(2, std::nullopt, "block", RuleCategory::tokens)}));

    // A block rule applied after a match rule on the same line drops that rule's hits too.
    const SecretScanner late({rule("custom", {"RSA"}, RuleCategory::custom), block("late")}, {});
    const QList<LineHit> lateHits = late.scan({keyBegin(), keyEnd()});
    ASSERT_EQ(lateHits.size(), 2);
    EXPECT_EQ(lateHits[0].ruleID, QStringLiteral("late"));
}

TEST(SecretScanner, LuhnChecksTheDigitsOfAValue)
{
    struct Case
    {
        QString value;
        bool passes;
    };
    const Case cases[] = {
        {"4242 4242 4242 4242", true},
        {"4242-4242-4242-4242", true},
        {"4000056655665556", true},
        {"4242 4242 4242 4241", false},
        {"4242 4242 4242", false},           // 12 digits
        {"4242 4242 4242 4242 4242", false}, // 20 digits
        {"378282246310005", true},           // 15 digits
        {QString::fromUtf8(
             "\u0664\u0662\u0664\u0662\u0664\u0662\u0664\u0662\u0664\u0662\u0664\u0662\u0664\u0662"
             "\u0664\u0662"),
         true}, // Arabic-Indic digits have whole-number values too
        // A digit with a keycap mark is one character that stands for no number.
        {QString::fromUtf8("4242 4242 4242 4242 7\u20E3"), true},
        {QString::fromUtf8("4242 4242 4242 424\u20E32"), false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecretScanner::luhn(c.value), c.passes) << c.value.toStdString();
}

TEST(SecretScanner, EntropyCountsUserPerceivedCharacters)
{
    EXPECT_DOUBLE_EQ(SecretScanner::entropy(QString()), 0.0);
    EXPECT_DOUBLE_EQ(SecretScanner::entropy(QStringLiteral("aaaa")), 0.0);
    EXPECT_DOUBLE_EQ(SecretScanner::entropy(QStringLiteral("aabb")), 1.0);
    EXPECT_DOUBLE_EQ(SecretScanner::entropy(QStringLiteral("abcdefgh")), 3.0);
    // "é" written as e plus a combining accent is one character, and a flag is one character.
    EXPECT_DOUBLE_EQ(SecretScanner::entropy(QString::fromUtf8("e\u0301e\u0301")), 0.0);
    EXPECT_DOUBLE_EQ(SecretScanner::entropy(QString::fromUtf8("\U0001F1E9\U0001F1EAx")), std::log2(2.0));
}

TEST(SecretScanner, EntropyValidatorWantsLongVariedValues)
{
    const SecretScanner scanner(
        {rule("env", {"=(?<secret>\\S+)"}, RuleCategory::generic, RuleValidator::entropy(3.0))}, {});
    struct Case
    {
        QString value;
        bool found;
    };
    const Case cases[] = {
        {"a8F3kZ9q", true},
        {"a8F3kZ9", false},          // 7 characters
        {"abcdefghijklmnop", false}, // letters only
        {"1234567890123456", false}, // digits only
        {"ab12ab12ab12ab12", false}, // 2 bits per character
        // Eight characters counted as clusters: the accented letters are four code units longer.
        {QString::fromUtf8("e\u0301b\u03012c\u0301d\u0301f3"), false},
        {QString::fromUtf8("\u0436\u0439\u04353\u0444\u04477\u0448\u0449"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scanner.scan({"x=" + c.value}).size(), c.found ? 1 : 0) << c.value.toStdString();
}

TEST(SecretScanner, PathologicalRuleGivesUpWithoutStoppingOthers)
{
    const SecretScanner scanner({rule("slow", {"(a+)+$"}), rule("word", {"zz"})}, {});
    QStringList lines(20, QString(3000, u'a') + QStringLiteral("!zz"));
    QElapsedTimer timer;
    timer.start();
    const QList<LineHit> hits = scanner.scan(lines);
    EXPECT_LT(timer.elapsed(), 20000);
    ASSERT_EQ(hits.size(), 20);
    for (const LineHit& found : hits)
        EXPECT_EQ(found.ruleID, QStringLiteral("word"));
}

TEST(SecretScanner, AMaskedKeyReadAsRowsOfLettersIsNoSecret)
{
    const SecretScanner scanner(SecretRule::builtIn(), {});
    struct Case
    {
        QString line;
        bool found;
    };
    const Case cases[] = {
        // Bullets and asterisks of a masked key, as the recognizer reads them.
        {QString("xoxb-") + "eeeeeeeeccseseeQ6Ws", false},
        {QString("AKIA") + "KKKKKKEKKKKKOZIA", false},
        // A generated key with a short row of one letter is still one.
        {QString("ghp_") + "aaaaaaaaB3dE5gH7jK9mN1pQ3sT5vW7yZ9bC", true},
        // Card numbers keep their checksum as the only test.
        {QString("card 4111 1111 ") + "1111 1111", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!scanner.scan({c.line}).isEmpty(), c.found) << c.line.toStdString();
}

TEST(SecretScanner, OneScannerScansOnSeveralThreads)
{
    QList<SecretRule> rules;
    for (const SecretRule& r : SecretRule::builtIn()) {
        if (r.enabledByDefault)
            rules.append(r);
    }
    const SecretScanner scanner(rules, {rule("allow", {"demo"})});
    QStringList lines{keyBegin(),
                      "MIIE",
                      keyEnd(),
                      "password: " + QString("hunter2"),
                      "ssn 123-45-6789 and 10.0.0.1",
                      QString("ghp") + "_" + "aB3dE5gH7jK9mN1pQ3sT5vW7yZ9bC2dF4gH6"};
    for (int i = 0; i < 40; ++i)
        lines.append(QStringLiteral("log line %1 with nothing to hide").arg(i));
    const QList<LineHit> expected = scanner.scan(lines);
    ASSERT_EQ(expected.size(), 7);

    std::vector<std::thread> threads;
    std::vector<int> mismatches(6, 0);
    for (size_t t = 0; t < mismatches.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 30; ++i)
                mismatches[t] += scanner.scan(lines) != expected;
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (const int count : mismatches)
        EXPECT_EQ(count, 0);
}
