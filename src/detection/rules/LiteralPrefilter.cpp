/*
 * Finds literal strings that a match of a regular expression must contain, so that a text without
 * them can be skipped before the expression is run. analyze() parses the pattern into
 * requirements, each a list of alternatives of which at least one has to occur, and keeps up to
 * three of the most selective. mayMatch() then looks for them, with the help of a Summary of the
 * text if the caller has one. Doubt is resolved towards running the expression: a pattern beyond
 * the parser gives no prefilter, and a text that cannot be compared reliably gives true.
 */
#include "detection/rules/LiteralPrefilter.h"

#include <algorithm>

namespace {

using Requirements = QList<QStringList>;

bool isAsciiAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

bool isAscii(QStringView text)
{
    // OR-ing the units keeps any bit from 0x80 up that occurs in one of them, so one comparison at
    // the end covers the whole text.
    char16_t bits = 0;
    for (const QChar c : text)
        bits |= c.unicode();
    return bits < 0x80;
}

// How selective a requirement is: its shortest alternative.
qsizetype strength(const QStringList& requirement)
{
    // The requirement must hold at least one alternative, or the multiplication below overflows.
    // Length outweighs count: three alternatives of 3 characters score 12 - 3 = 9, a single one of
    // 2 characters scores 8 - 1 = 7.
    qsizetype shortest = std::numeric_limits<qsizetype>::max();
    for (const QString& alternative : requirement)
        shortest = std::min(shortest, alternative.size());
    // Many alternatives cost more to test and rule out less.
    return shortest * 4 - std::min<qsizetype>(requirement.size(), 3);
}

// A recursive-descent reading of the subset of ICU syntax the catalogue and typical user patterns
// use. Anything else (back-references, \Q...\E, inline flags after the start, comments, property
// escapes) stops the analysis.
class Parser
{
public:
    explicit Parser(const QString& pattern, qsizetype start) : m_p(pattern), m_pos(start) {}

    std::optional<Requirements> parse()
    {
        Requirements result = alternation();
        // A stray ")" ends the top-level alternation early, as in "a)b", where reading stops at
        // position 1. The leftover text makes the result void.
        if (m_failed || m_pos != m_p.size())
            return std::nullopt;
        return result;
    }

private:
    enum class AtomKind {
        literal,
        group,
        other,
    };

    // `text` is filled for a literal and `requirements` for a group. `other` stands for something
    // that matches but promises no known text; it still separates the literals around it.
    struct Atom
    {
        AtomKind kind = AtomKind::other;
        QString text;
        Requirements requirements;
    };

    bool atEnd() const { return m_pos >= m_p.size(); }
    QChar peek(qsizetype ahead = 0) const
    {
        // Past the end this gives a null character, which equals none of the syntax characters, so
        // callers can look ahead without checking bounds.
        return m_pos + ahead < m_p.size() ? m_p[m_pos + ahead] : QChar();
    }
    void fail() { m_failed = true; }

    Requirements alternation()
    {
        QList<Requirements> branches{sequence()};
        while (!m_failed && peek() == u'|') {
            ++m_pos;
            branches.append(sequence());
        }
        if (branches.size() == 1)
            return branches.first();
        // A match goes through one branch, so it holds that branch's best requirement.
        QStringList merged;
        for (const Requirements& branch : branches) {
            // One branch without a requirement voids the whole alternation, since a match may go
            // through it: "abc|\d+" promises nothing, while "abc|de" gives the one requirement
            // "abc" or "de".
            if (branch.isEmpty())
                return {};
            merged += *std::max_element(branch.begin(), branch.end(), [](const auto& a, const auto& b) {
                return strength(a) < strength(b);
            });
        }
        merged.removeDuplicates();
        return {merged};
    }

    // Collects neighbouring required literals into one run, as a longer string is more selective.
    // "abc" gives "abc", but "ab?c" gives "a" and "c" separately, because the "b" may be missing
    // or stand between them. The requirements of a required group are added as they are.
    Requirements sequence()
    {
        Requirements result;
        QString run;
        auto flush = [&] {
            if (!run.isEmpty())
                result.append(QStringList{run});
            run.clear();
        };
        while (!m_failed && !atEnd() && peek() != u'|' && peek() != u')') {
            const Atom item = atom();
            if (m_failed)
                break;
            const std::optional<int> minimum = quantifier();
            if (m_failed)
                break;
            const bool required = !minimum || *minimum >= 1;
            if (item.kind == AtomKind::literal) {
                if (!required) {
                    flush();
                } else {
                    run += item.text;
                    // A repeated character may come more than once: the run cannot go on past it.
                    if (minimum)
                        flush();
                }
            } else {
                flush();
                if (required && item.kind == AtomKind::group)
                    result += item.requirements;
            }
        }
        flush();
        return result;
    }

    // Null when there is no quantifier; otherwise its least repeat count.
    std::optional<int> quantifier()
    {
        // Only the lower bound matters to sequence(): "{2,5}" returns 2, and the upper bound is
        // read past.
        std::optional<int> minimum;
        const QChar c = peek();
        if (c == u'?' || c == u'*') {
            minimum = 0;
            ++m_pos;
        } else if (c == u'+') {
            minimum = 1;
            ++m_pos;
        } else if (c == u'{') {
            ++m_pos;
            QString low;
            // isDigit() also accepts digits of other scripts, hence the second test.
            while (peek().isDigit() && peek().unicode() < 0x80)
                low += m_p[m_pos++];
            if (low.isEmpty()) {
                fail();
                return std::nullopt;
            }
            if (peek() == u',') {
                ++m_pos;
                while (peek().isDigit() && peek().unicode() < 0x80)
                    ++m_pos;
            }
            if (peek() != u'}') {
                fail();
                return std::nullopt;
            }
            ++m_pos;
            minimum = low.size() > 6 ? 1000000 : low.toInt();
        } else {
            return std::nullopt;
        }
        // Lazy and possessive forms repeat as often at the least.
        if (peek() == u'?' || peek() == u'+')
            ++m_pos;
        // A further quantifier, as in "a{2}{3}", is not interpreted and ends the analysis.
        const QChar next = peek();
        if (next == u'?' || next == u'*' || next == u'+' || next == u'{')
            fail();
        return minimum;
    }

    Atom atom()
    {
        const QChar c = peek();
        switch (c.unicode()) {
        case u'\\':
            return escape();
        case u'[':
            return set();
        case u'(':
            return group();
        case u'.':
        case u'^':
        case u'$':
            ++m_pos;
            return {};
        case u'*':
        case u'+':
        case u'?':
        case u'{':
        case u'}':
        case u']':
            fail();
            return {};
        default:
            break;
        }
        Atom literal{AtomKind::literal, QString(c), {}};
        ++m_pos;
        // Both halves of a surrogate pair form one atom, so that a following quantifier applies to
        // the whole character.
        if (c.isHighSurrogate() && peek().isLowSurrogate())
            literal.text += m_p[m_pos++];
        return literal;
    }

    Atom escape()
    {
        const QChar next = peek(1);
        // A backslash at the very end of the pattern lands here too, since peek() then gives a
        // null character.
        if (next.isNull() || next.unicode() >= 0x80) {
            fail();
            return {};
        }
        m_pos += 2;
        // Escaped punctuation stands for itself: "\." is the literal ".".
        if (!isAsciiAlnum(next))
            return {AtomKind::literal, QString(next), {}};
        // Classes and assertions without arguments; everything else is beyond this analysis.
        if (QStringLiteral("bBdDsSwWhHvVRXAzZGtnrfae").contains(next))
            return {};
        fail();
        return {};
    }

    Atom set()
    {
        // `start` lies before a possible "^", so the body of a negated set begins with it and the
        // loop below drops the set.
        const qsizetype start = ++m_pos;
        if (peek() == u'^')
            ++m_pos;
        if (peek() == u']') {
            fail();
            return {};
        }
        int depth = 1;
        while (!atEnd() && depth > 0) {
            const QChar c = m_p[m_pos];
            // Stepping over the escaped character keeps "\]" from closing the set. It can also
            // step past the end of the pattern, which the check after the loop catches.
            if (c == u'\\')
                m_pos += 2;
            else {
                if (c == u'[')
                    ++depth;
                else if (c == u']')
                    --depth;
                ++m_pos;
            }
        }
        if (depth != 0 || m_pos > m_p.size()) {
            fail();
            return {};
        }
        // A plain list of characters such as [=:] still says one of them must occur.
        const QStringView body = QStringView(m_p).mid(start, m_pos - 1 - start);
        // "[:digit:]" is a property set, not the characters of its name.
        if (body.startsWith(u':'))
            return {};
        QStringList characters;
        for (qsizetype i = 0; i < body.size(); ++i) {
            const QChar c = body[i];
            // Ranges, negation, nested sets and the like give no requirement, but the analysis
            // goes on: the set has been read to its end and only its content stays unknown.
            if (c == u'^' || c == u'-' || c == u'[' || c == u'&' || c == u'$' || c == u'{' || c == u'}' ||
                c.isSurrogate() || c.isSpace())
                return {};
            if (c == u'\\') {
                const QChar escaped = i + 1 < body.size() ? body[i + 1] : QChar();
                if (escaped.isNull() || escaped.unicode() >= 0x80 || isAsciiAlnum(escaped))
                    return {};
                characters.append(QString(escaped));
                ++i;
                continue;
            }
            characters.append(QString(c));
        }
        if (characters.isEmpty())
            return {};
        characters.removeDuplicates();
        // Marked as a group so that sequence() takes over the requirement: "[=:]" becomes a single
        // one with the alternatives "=" and ":".
        return {AtomKind::group, {}, {characters}};
    }

    Atom group()
    {
        ++m_pos;
        bool lookaround = false;
        if (peek() == u'?') {
            // Each accepted opening is skipped up to the group's content. A plain "(" needs no
            // more than the step above, and other "(?" forms end the analysis.
            const QChar kind = peek(1);
            if (kind == u':' || kind == u'>') {
                m_pos += 2;
            } else if (kind == u'=' || kind == u'!') {
                m_pos += 2;
                lookaround = true;
            } else if (kind == u'<' && (peek(2) == u'=' || peek(2) == u'!')) {
                m_pos += 3;
                lookaround = true;
            } else if (kind == u'<') {
                m_pos += 2;
                while (!atEnd() && isAsciiAlnum(peek()))
                    ++m_pos;
                if (peek() != u'>') {
                    fail();
                    return {};
                }
                ++m_pos;
            } else {
                fail();
                return {};
            }
        }
        Requirements inner = alternation();
        if (m_failed || peek() != u')') {
            fail();
            return {};
        }
        ++m_pos;
        // What a look-around looks at is not part of the match.
        if (lookaround)
            return {};
        return {AtomKind::group, {}, inner};
    }

    const QString& m_p;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

} // namespace

std::optional<LiteralPrefilter> LiteralPrefilter::analyze(const QString& pattern)
{
    LiteralPrefilter prefilter;
    qsizetype start = 0;
    if (pattern.startsWith(QLatin1String("(?i)"))) {
        prefilter.m_caseInsensitive = true;
        start = 4;
    }
    const std::optional<Requirements> requirements = Parser(pattern, start).parse();
    if (!requirements)
        return std::nullopt;
    for (const QStringList& requirement : *requirements) {
        // Case-insensitive matching folds some non-ASCII characters to ASCII ones ("ß" to "ss", "K"
        // to "k"); only ASCII literals can be compared reliably, and only against ASCII text.
        if (prefilter.m_caseInsensitive &&
            std::any_of(requirement.begin(), requirement.end(), [](const QString& s) { return !isAscii(s); }))
            continue;
        prefilter.m_requirements.append(requirement);
    }
    // With nothing left to test, no text could be ruled out, so there is no prefilter.
    if (prefilter.m_requirements.isEmpty())
        return std::nullopt;
    // The strongest come first because mayMatch() stops at the first one missing. Equal ones keep
    // their order in the pattern.
    std::stable_sort(prefilter.m_requirements.begin(), prefilter.m_requirements.end(),
                     [](const QStringList& a, const QStringList& b) { return strength(a) > strength(b); });
    // A few of the most selective are enough; each one tested costs a pass over the text.
    prefilter.m_requirements = prefilter.m_requirements.mid(0, 3);
    return prefilter;
}

namespace {

char16_t foldAscii(char16_t u)
{
    return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
}

// Both characters are folded first, so one summary serves case-sensitive and case-insensitive
// patterns alike. The mask requires `bits` to be a power of two.
unsigned pairSlot(char16_t a, char16_t b, int bits)
{
    const quint32 h = (quint32(foldAscii(a)) * 0x9E3779B1u) ^ (quint32(foldAscii(b)) * 0x85EBCA77u);
    return (h ^ (h >> 15)) & unsigned(bits - 1);
}

} // namespace

LiteralPrefilter::Summary::Summary(QStringView text)
{
    char16_t any = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        any |= u;
        // Two 64-bit words cover ASCII: "A" is 65 and sets bit 1 of word 1.
        if (u < 0x80)
            m_ascii128[u >> 6] |= quint64(1) << (u & 63);
        if (i + 1 < text.size()) {
            const unsigned slot = pairSlot(u, text[i + 1].unicode(), pairBits);
            m_pairs[slot >> 6] |= quint64(1) << (slot & 63);
        }
    }
    m_ascii = any < 0x80;
}

// Different pairs can share a slot, so true means "perhaps"; false is certain.
bool LiteralPrefilter::Summary::hasPair(char16_t a, char16_t b) const
{
    const unsigned slot = pairSlot(a, b, pairBits);
    return m_pairs[slot >> 6] & (quint64(1) << (slot & 63));
}

bool LiteralPrefilter::Summary::mayContain(const QString& literal) const
{
    if (literal.size() == 1) {
        const char16_t u = literal[0].unicode();
        // Single characters are recorded for ASCII only, so others cannot be ruled out.
        if (u >= 0x80)
            return true;
        auto has = [&](char16_t c) { return bool(m_ascii128[c >> 6] & (quint64(1) << (c & 63))); };
        const char16_t lower = foldAscii(u);
        const char16_t upper = (lower >= u'a' && lower <= u'z') ? char16_t(lower - 32) : lower;
        return has(lower) || has(upper);
    }
    // "AKIA" needs the pairs AK, KI and IA. They may come from different places in the text, so a
    // positive answer still has to be confirmed by a real search.
    for (qsizetype i = 0; i + 1 < literal.size(); ++i) {
        if (!hasPair(literal[i].unicode(), literal[i + 1].unicode()))
            return false;
    }
    return true;
}

// `summary` must have been built from this same `text`; one of another text could rule out a match
// that is there.
bool LiteralPrefilter::mayMatch(QStringView text, const Summary& summary) const
{
    if (m_caseInsensitive && !summary.isAscii())
        return true;
    const Qt::CaseSensitivity sensitivity = m_caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (const QStringList& requirement : m_requirements) {
        const bool present = std::any_of(requirement.begin(), requirement.end(), [&](const QString& literal) {
            // The summary costs a few bit tests and often spares the pass over the text that
            // contains() makes.
            return summary.mayContain(literal) && text.contains(literal, sensitivity);
        });
        if (!present)
            return false;
    }
    return true;
}

bool LiteralPrefilter::mayMatch(QStringView text) const
{
    const Qt::CaseSensitivity sensitivity = m_caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The parser's literals are ASCII here, and a non-ASCII character in the text might fold to
    // one of them, so the expression has to decide.
    if (m_caseInsensitive && !isAscii(text))
        return true;
    for (const QStringList& requirement : m_requirements) {
        const bool present = std::any_of(requirement.begin(), requirement.end(), [&](const QString& literal) {
            return text.contains(literal, sensitivity);
        });
        if (!present)
            return false;
    }
    return true;
}
