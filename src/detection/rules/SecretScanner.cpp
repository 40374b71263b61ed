#include "detection/rules/SecretScanner.h"

#include "core/EditDistance.h"
#include "core/Graphemes.h"
#include "detection/rules/RulesLog.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Every source is in the Basic Multilingual Plane and every target is one ASCII character, so
// folding maps code unit to code unit and keeps every position of a line.
constexpr char16_t lookalikeLimit = 0x2213;

struct LookalikePair
{
    const char16_t* from;
    const char* to;
};

constexpr LookalikePair lookalikePairs[] = {
    // Cyrillic capitals
    {u"\u0410\u0412\u0415\u041A\u041C\u041D\u041E\u0420\u0421\u0422\u0425\u0423\u0406\u0408\u0405",
     "ABEKMHOPCTXYIJS"},
    // Cyrillic small letters
    {u"\u0430\u0435\u043E\u0440\u0441\u0445\u0443\u0456\u0458\u0455", "aeopcxyijs"},
    // Greek capitals
    {u"\u0391\u0392\u0395\u0396\u0397\u0399\u039A\u039C\u039D\u039F\u03A1\u03A4\u03A5\u03A7",
     "ABEZHIKMNOPTYX"},
    // Greek small letters
    {u"\u03BF\u03BD\u03C4", "ovt"},
    // O with stroke: the capital reads as a slashed zero
    {u"\u00D8\u00F8", "0o"},
    // Dashes and minus
    {u"\u2010\u2011\u2012\u2013\u2014\u2212", "------"},
    // Curly double quotes
    {u"\u201C\u201D\u201E", "\"\"\""},
    // Curly single quotes
    {u"\u2018\u2019", "''"},
};

// The look-alike table, indexed by code unit; 0 where a character stays as it is.
const std::array<char16_t, lookalikeLimit>& lookalikeMap()
{
    static const std::array<char16_t, lookalikeLimit> map = [] {
        std::array<char16_t, lookalikeLimit> table{};
        for (const LookalikePair& pair : lookalikePairs) {
            for (int n = 0; pair.from[n] != 0; ++n)
                table[pair.from[n]] = char16_t(pair.to[n]);
        }
        return table;
    }();
    return map;
}

char32_t firstScalar(const QString& grapheme)
{
    if (grapheme.isEmpty())
        return 0;
    if (grapheme.size() >= 2 && grapheme[0].isHighSurrogate() && grapheme[1].isLowSurrogate())
        return QChar::surrogateToUcs4(grapheme[0], grapheme[1]);
    return grapheme[0].unicode();
}

// The whole-number value a character stands for, if any ("7", "٧", "⑦").
std::optional<int> wholeNumberValue(const QString& grapheme)
{
    if (grapheme.size() == 1 && grapheme[0] >= u'0' && grapheme[0] <= u'9')
        return grapheme[0].unicode() - u'0';
    // Only a character of one scalar stands for a number ("7" followed by a keycap mark does not).
    const char32_t scalar = firstScalar(grapheme);
    if (grapheme.size() != QChar::requiresSurrogates(scalar) + 1)
        return std::nullopt;
    const double value = u_getNumericValue(UChar32(scalar));
    if (value == U_NO_NUMERIC_VALUE || value < 0 || std::trunc(value) != value || value > 1e9)
        return std::nullopt;
    return int(value);
}

bool isNumber(const QString& grapheme)
{
    return u_getIntPropertyValue(UChar32(firstScalar(grapheme)), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isLetter(const QString& grapheme)
{
    return u_isalpha(UChar32(firstScalar(grapheme)));
}

bool passesEntropy(const QString& value, double minimum)
{
    const QStringList characters = Graphemes::split(value);
    if (characters.size() < 8)
        return false;
    if (std::none_of(characters.begin(), characters.end(), isNumber))
        return false;
    if (std::none_of(characters.begin(), characters.end(), isLetter))
        return false;
    const double bits = SecretScanner::entropy(value);
    return !std::isnan(bits) && bits >= minimum;
}

QList<int> digitsOf(const QString& value)
{
    QList<int> digits;
    for (const QString& character : Graphemes::split(value)) {
        if (const auto digit = wholeNumberValue(character))
            digits.append(*digit);
    }
    return digits;
}

// A run of one digit passes the Luhn test when it is all zeros (an all-zero GUID does), yet no card
// number is one digit repeated.
bool isOneRepeatedDigit(const QString& value)
{
    const QList<int> digits = digitsOf(value);
    return !digits.isEmpty() && digits.count(digits.first()) == digits.size();
}

bool accepts(const RuleValidator& validator, const QString& value)
{
    switch (validator.kind()) {
    case RuleValidator::Kind::none:
        return true;
    case RuleValidator::Kind::luhn:
        return SecretScanner::luhn(value) && !isOneRepeatedDigit(value);
    case RuleValidator::Kind::entropy:
        return passesEntropy(value, validator.minimum());
    }
    return true;
}

// A key shown masked ("xoxb-••••••••q6Ws", "AKIA************O37E") has its mask read as a row of one
// or two letters ("eeeeeeeecc", "KKKKKKEKKKKK"). Ten characters in a row with no more than two
// different ones, one of them a letter, almost never happen in a generated key (about one in ten
// million for hexadecimal), so a match holding such a row is a masked key, not a secret. Card numbers
// are left to their checksum, and users' own rules to what the user wrote.
bool looksMasked(const SecretRule& rule, const QString& value)
{
    static const QSet<QString> builtIn = [] {
        QSet<QString> ids;
        for (const SecretRule& builtInRule : SecretRule::builtIn())
            ids.insert(builtInRule.id);
        return ids;
    }();
    if (rule.validator.kind() == RuleValidator::Kind::luhn || !builtIn.contains(rule.id))
        return false;
    constexpr qsizetype row = 10;
    for (qsizetype start = 0; start + row <= value.size(); ++start) {
        QChar first = value.at(start);
        QChar second;
        qsizetype end = start + 1;
        for (; end < value.size(); ++end) {
            const QChar c = value.at(end);
            if (c == first || c == second)
                continue;
            if (!second.isNull())
                break;
            second = c;
        }
        if (end - start >= row && (first.isLetter() || second.isLetter()))
            return true;
    }
    return false;
}

// The searchers of one scan: one per expression, made on first use and reused line after line.
// Compiled expressions are shared; searchers are not, so every scan (and thread) has its own.
class MatcherSet
{
public:
    explicit MatcherSet(const QList<SecretRule>& rules) : m_rules(rules), m_matchers(rules.size()) {}

    Regex::Matcher& matcher(qsizetype rule, qsizetype regex)
    {
        auto& list = m_matchers[rule];
        if (list.empty()) {
            for (const Regex& expression : m_rules[rule].regexes)
                list.push_back(std::make_unique<Regex::Matcher>(expression.matcher()));
        }
        return *list[regex];
    }

private:
    const QList<SecretRule>& m_rules;
    std::vector<std::vector<std::unique_ptr<Regex::Matcher>>> m_matchers;
};

TextRange secretRange(const Regex::Match& match)
{
    return match.secret ? *match.secret : match.range;
}

// The quote a block's opening match stands right after, when the block is the value of a quoted
// string written on one line with escaped line breaks (a key file's "private_key" in JSON).
std::optional<QChar> openingQuote(const QString& line, qsizetype matchStart)
{
    qsizetype k = matchStart - 1;
    while (k >= 0 && line.at(k) == u' ')
        --k;
    if (k >= 0 && (line.at(k) == u'"' || line.at(k) == u'\''))
        return line.at(k);
    return std::nullopt;
}

// Whether a line begins the next member of an object in JSON or YAML flow style ("client_email": …),
// so that a string value opened above it has ended.
bool startsMember(const QString& line, QChar quote)
{
    static const QRegularExpression member(QStringLiteral(R"(^\s*(["'])[A-Za-z_][A-Za-z0-9_]*\1\s*:)"));
    const QRegularExpressionMatch match = member.match(line);
    return match.hasMatch() && match.captured(1).front() == quote;
}

// The text without the spaces and underscores that a recognizer loses or puts in between words.
QString compacted(QString text)
{
    text.remove(u' ');
    text.remove(u'_');
    return text;
}

// Whether a line is the end markers alone with a few letters misread ("END PRIVAIC REY"): its
// letters are within a quarter of the markers' own from them.
bool readsAsMarkers(const QString& line, const QString& markers)
{
    QString letters;
    for (QChar c : line)
        if (c.isLetter())
            letters += c;
    if (letters.size() < markers.size() / 2 || letters.size() > markers.size() * 2)
        return false;
    return editDistance(letters, markers) <= std::max<qsizetype>(2, markers.size() / 4);
}

// Whether a line ends such a string: an escaped line break and the closing quote, followed by at
// most spaces before a comma, a brace or the line's end. A terminal wraps the string over several
// rows, so its END boundary may be split over two of them or misread, and without this the block
// would run on over everything below. What follows the comma may be another window's text that the
// recognizer read into the same line.
bool closesEscapedString(const QString& line, QChar quote)
{
    const QString closing = QStringLiteral("\\n") + quote;
    for (qsizetype at = line.indexOf(closing); at >= 0; at = line.indexOf(closing, at + 1)) {
        qsizetype next = at + closing.size();
        while (next < line.size() && line.at(next) == u' ')
            ++next;
        if (next == line.size() || line.at(next) == u',' || line.at(next) == u'}')
            return true;
    }
    return false;
}

} // namespace

SecretScanner::SecretScanner(QList<SecretRule> rules, QList<SecretRule> allowRules)
    : m_rules(std::move(rules)), m_allowRules(std::move(allowRules))
{
    sortRules(m_rules);
}

QList<LineHit> SecretScanner::scan(const QStringList& lines) const
{
    QList<LineHit> output;
    if (lines.isEmpty())
        return output;

    QStringList folded;
    folded.reserve(lines.size());
    for (const QString& line : lines)
        folded.append(fold(line));

    MatcherSet ruleMatchers(m_rules);
    MatcherSet allowMatchers(m_allowRules);
    // A search that reached its time limit counts as no match; told once per rule and scan.
    QSet<QString> timedOut;
    auto noteTimeOut = [&](const Regex::Matcher& matcher, const SecretRule& rule) {
        if (!matcher.timedOut() || timedOut.contains(rule.id))
            return;
        timedOut.insert(rule.id);
        qCWarning(lcRules) << "Rule" << rule.id << "gave up on a line at its time limit; taken as no match";
    };
    std::vector<bool> covered(size_t(folded.size()), false);
    QList<TextRange> allowed;
    QList<LineHit> lineHits;

    for (qsizetype i = 0; i < folded.size(); ++i) {
        if (covered[size_t(i)])
            continue;
        const QString& line = folded[i];
        const LiteralPrefilter::Summary summary(line);

        allowed.clear();
        for (qsizetype a = 0; a < m_allowRules.size(); ++a) {
            for (qsizetype r = 0; r < m_allowRules[a].regexes.size(); ++r) {
                Regex::Matcher& matcher = allowMatchers.matcher(a, r);
                for (const Regex::Match& match : matcher.matches(line, summary))
                    allowed.append(secretRange(match));
                noteTimeOut(matcher, m_allowRules[a]);
            }
        }

        lineHits.clear();
        bool blocked = false;
        for (qsizetype ruleIndex = 0; ruleIndex < m_rules.size() && !blocked; ++ruleIndex) {
            const SecretRule& rule = m_rules[ruleIndex];
            if (rule.scope.kind() == RuleScope::Kind::block) {
                std::optional<Regex::Match> opening;
                for (qsizetype r = 0; r < rule.regexes.size() && !opening; ++r) {
                    Regex::Matcher& matcher = ruleMatchers.matcher(ruleIndex, r);
                    opening = matcher.firstMatch(line, summary);
                    noteTimeOut(matcher, rule);
                }
                if (!opening)
                    continue;
                const std::optional<QChar> quote = openingQuote(line, opening->range.location);
                const qsizetype window = std::min(i + rule.scope.maxLines(), folded.size());
                qsizetype endLine = std::max(i, window - 1);
                const QStringList& markers = rule.scope.endMarkers();
                const QString last = markers.isEmpty() ? QString() : compacted(markers.last());
                const QString all = compacted(markers.join(QString()));
                // The block ends on the first later line holding every end marker, or closing the
                // quoted string it opened, within its window; one opening another block, or the next
                // member of the object whose string holds the key, ends it just before: its own end
                // line was lost, and another key's must not be taken for it. A lost end line may be
                // misread beyond the markers ("inOPENSSHPRIVATE_KEY", "END PRIVAIC REY"): without a
                // line that closes the block, the first one holding the last marker with its spaces
                // lost, or reading as the markers with a few letters wrong, ends it, so that it does
                // not run on over everything below.
                std::optional<qsizetype> misread;
                bool closes = false;
                for (qsizetype j = i + 1; j < window; ++j) {
                    closes = std::all_of(markers.begin(), markers.end(),
                                         [&](const QString& marker) { return folded[j].contains(marker); }) ||
                             (quote && closesEscapedString(folded[j], *quote));
                    if (closes) {
                        endLine = j;
                        break;
                    }
                    bool opens = false;
                    for (qsizetype r = 0; r < rule.regexes.size() && !opens; ++r)
                        opens = ruleMatchers.matcher(ruleIndex, r)
                                    .firstMatch(folded[j], LiteralPrefilter::Summary(folded[j]))
                                    .has_value();
                    if (opens || (quote && startsMember(folded[j], *quote))) {
                        endLine = j - 1;
                        break;
                    }
                    if (!misread && !markers.isEmpty() &&
                        (compacted(folded[j]).contains(last) || readsAsMarkers(folded[j], all)))
                        misread = j;
                }
                if (!closes && misread)
                    endLine = *misread;
                for (qsizetype k = i; k <= endLine; ++k) {
                    covered[size_t(k)] = true;
                    output.append(LineHit{k, std::nullopt, rule.id, rule.title, rule.category});
                }
                blocked = true;
                continue;
            }

            for (qsizetype r = 0; r < rule.regexes.size(); ++r) {
                Regex::Matcher& matcher = ruleMatchers.matcher(ruleIndex, r);
                const QList<Regex::Match> found = matcher.matches(line, summary);
                noteTimeOut(matcher, rule);
                for (const Regex::Match& match : found) {
                    const TextRange range = secretRange(match);
                    if (range.length < 1)
                        continue;
                    const bool isAllowed = std::any_of(allowed.begin(), allowed.end(),
                                                       [&](const TextRange& a) { return a.contains(range); });
                    if (isAllowed)
                        continue;
                    const QString value = line.mid(range.location, range.length);
                    if (!accepts(rule.validator, value) || looksMasked(rule, value))
                        continue;
                    auto overlapping =
                        std::find_if(lineHits.begin(), lineHits.end(),
                                     [&](const LineHit& hit) { return hit.range->overlaps(range); });
                    if (overlapping != lineHits.end())
                        overlapping->range = overlapping->range->united(range);
                    else
                        lineHits.append(LineHit{i, range, rule.id, rule.title, rule.category});
                }
            }
        }
        if (!blocked)
            output.append(lineHits);
    }
    return output;
}

void SecretScanner::sortRules(QList<SecretRule>& rules)
{
    std::stable_sort(rules.begin(), rules.end(), [](const SecretRule& a, const SecretRule& b) {
        return priority(a.category) < priority(b.category);
    });
}

int SecretScanner::priority(RuleCategory category)
{
    switch (category) {
    case RuleCategory::tokens:
        return 0;
    case RuleCategory::ai:
    case RuleCategory::payments:
    case RuleCategory::cloud:
    case RuleCategory::sourceControl:
    case RuleCategory::messaging:
    case RuleCategory::databases:
    case RuleCategory::custom:
        return 1;
    case RuleCategory::personal:
        return 2;
    case RuleCategory::generic:
        return 3;
    }
    return 1;
}

QString SecretScanner::fold(const QString& text)
{
    const auto& map = lookalikeMap();
    QString result = text;
    // Only touch (and so copy) the text when something folds.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0xD8 && u < lookalikeLimit && map[u] != 0)
            result[i] = QChar(map[u]);
    }
    return result;
}

QList<Regex::Match> SecretScanner::matches(const QList<Regex>& regexes, const QString& text, TextRange range)
{
    QList<Regex::Match> all;
    for (const Regex& regex : regexes)
        all.append(regex.matcher().matches(text, range));
    return all;
}

bool SecretScanner::luhn(const QString& value)
{
    const QList<int> digits = digitsOf(value);
    if (digits.size() < 13 || digits.size() > 19)
        return false;
    qint64 sum = 0;
    for (qsizetype k = 0; k < digits.size(); ++k) {
        const int digit = digits[digits.size() - 1 - k];
        if (k % 2 == 0)
            sum += digit;
        else
            sum += digit < 5 ? 2 * digit : 2 * digit - 9;
    }
    return sum % 10 == 0;
}

double SecretScanner::entropy(const QString& value)
{
    const QStringList characters = Graphemes::split(value);
    if (characters.isEmpty())
        return 0;
    QHash<QString, int> counts;
    for (const QString& character : characters)
        counts[character] += 1;
    const double n = double(characters.size());
    double bits = 0;
    for (const int count : std::as_const(counts)) {
        const double p = count / n;
        bits -= p * std::log2(p);
    }
    return bits;
}
