#include "ui/settings/RegexProblem.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The usual mistakes, many of them half-typed expressions, each in the words that fit it; the place
// named is the character a person would point at, counted from 1.
TEST(RegexProblemTest, NamesTheFaultAndTheCharacterItLiesAt)
{
    const struct
    {
        QString pattern;
        QString described;
    } cases[] = {
        {u"CUST-\\d{8}"_s, QString()},
        {u"[[a-z]&&[^q]]"_s, QString()},
        // Unclosed bracket, also where ICU takes it for a range without an end.
        {u"ghx_[A-Z"_s, u"a [ is not closed, at character 8"_s},
        {u"[a-"_s, u"a [ is not closed, at character 3"_s},
        {u"[[a]"_s, u"a [ is not closed, at character 4"_s},
        {u"[a-\\]"_s, u"a [ is not closed, at character 5"_s},
        // Unclosed or stray group.
        {u"(ab"_s, u"a ( is not closed, at character 3"_s},
        {u"INV-(\\d{4}"_s, u"a ( is not closed, at character 10"_s},
        {u"(?<secret>a"_s, u"a ( is not closed, at character 11"_s},
        {u"ab)"_s, u"a ) has no ( before it, at character 3"_s},
        {u"\\(ab)"_s, u"a ) has no ( before it, at character 5"_s},
        // Nothing to repeat.
        {u"*a"_s, u"* has nothing before it to repeat, at character 1"_s},
        {u"+"_s, u"+ has nothing before it to repeat, at character 1"_s},
        {u"ab+*"_s, u"* has nothing before it to repeat, at character 4"_s},
        // Bad range.
        {u"[z-a]"_s, u"a range [x-y] runs backwards, at character 4"_s},
        // Bad escape.
        {u"abc\\"_s, u"a \\ at the end has nothing to escape, at character 4"_s},
        {u"\\x{zz}"_s, u"unknown backslash sequence, at character 2"_s},
        {u"\\p{Foo}"_s, u"unknown Unicode property, at character 7"_s},
        // Bad repeat bounds.
        {u"a{"_s, u"a { is not closed, at character 2"_s},
        {u"x{1,2"_s, u"a { is not closed, at character 5"_s},
        {u"a{x}"_s, u"a {min,max} count is malformed, at character 3"_s},
        {u"a{2,1}"_s, u"in {min,max} the max is below the min, at character 6"_s},
        // Flags.
        {u"(?z)"_s, u"unknown flag in (?...), at character 3"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        EXPECT_EQ(RegexProblem::describe(c.pattern).value_or(QString()), c.described);
    }
}
