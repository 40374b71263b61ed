#include "detection/recognition/TokenRepair.h"

#include "core/EditDistance.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

bool isTokenChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'-';
}

// How many token characters run from `from` onwards.
qsizetype tokenRun(const QString& text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && isTokenChar(text.at(end)))
        ++end;
    return end - from;
}

bool startsRun(const QString& text, qsizetype at)
{
    return at == 0 || !isTokenChar(text.at(at - 1));
}

// Replaces text[at, at + length) by `with`, sharing the old boxes out over the new characters.
void replace(QString& text, QList<QRectF>& boxes, qsizetype at, qsizetype length, const QString& with)
{
    if (with.size() == length) {
        for (qsizetype i = 0; i < length; ++i)
            text[at + i] = with.at(i);
        return;
    }
    QRectF united;
    for (qsizetype i = at; i < at + length && i < boxes.size(); ++i)
        if (!boxes.at(i).isNull())
            united = united.isNull() ? boxes.at(i) : united.united(boxes.at(i));
    QList<QRectF> shared;
    const double step = united.width() / double(std::max<qsizetype>(1, with.size()));
    for (qsizetype i = 0; i < with.size(); ++i)
        shared << (united.isNull()
                       ? QRectF()
                       : QRectF(united.left() + step * double(i), united.top(), step, united.height()));
    text.replace(at, length, with);
    if (boxes.size() >= at + length) {
        boxes.remove(at, length);
        for (qsizetype i = 0; i < shared.size(); ++i)
            boxes.insert(at + i, shared.at(i));
    }
}

// What the recognizer reads in place of a character in the type of terminals and editors: I, l, 1
// and | look alike in most screen fonts, a small i loses its dot and a serif I its look (read as
// T); J loses its hook and reads as I, ), ], j, ! or }; 0, O and o and a dotted zero's @ are taken
// for one another, and so are 8 and B; a small letter whose capital has its shape (c, o, s, x, z)
// or an l comes out as its capital; a small i in a bold screen font is read as t, an r as 1.
QStringView misreadingsOf(QChar wanted)
{
    switch (wanted.unicode()) {
    case u'I':
        return u"l1|iT";
    case u'i':
        return u"l1|It";
    case u'l':
        return u"LI1|";
    case u'1':
        return u"Il|";
    case u'J':
        return u"Il1|)]j!}";
    case u'0':
        return u"O@o";
    case u'O':
        return u"0";
    case u'o':
        return u"0O";
    case u's':
        return u"S5";
    case u'8':
        return u"B";
    case u'B':
        return u"8";
    case u'z':
        return u"Z";
    case u'x':
        return u"X";
    case u'c':
        return u"C";
    case u'r':
        return u"1";
    case u'p':
        return u"o";
    default:
        return {};
    }
}

void repairPrefixes(QString& text, QList<QRectF>& boxes, const QList<TokenShape>& shapes)
{
    for (const TokenShape& shape : shapes) {
        const qsizetype n = shape.prefix.size();
        if (n == 0)
            continue;
        for (qsizetype at = 0; at + n <= text.size(); ++at) {
            if (!startsRun(text, at))
                continue;
            bool matches = true;
            bool changed = false;
            for (qsizetype i = 0; i < n && matches; ++i) {
                const QChar c = text.at(at + i);
                if (c == shape.prefix.at(i))
                    continue;
                changed = true;
                matches = misreadingsOf(shape.prefix.at(i)).contains(c);
            }
            if (!matches || !changed || tokenRun(text, at + n) < shape.minimumBody)
                continue;
            replace(text, boxes, at, n, shape.prefix);
        }
    }
}

// The body of a token whose prefix stands whole holds only letters, digits, "_" and "-": a
// character among them that is none of those is a misread one. A dotted zero reads as "@", a seven
// as "/" or "?", and a letter may gain an accent that no token has ("ô").
void repairPrefixedBodies(QString& text, QList<QRectF>& boxes, const QList<TokenShape>& shapes)
{
    auto standIn = [](QChar c) -> QChar {
        switch (c.unicode()) {
        case u'@':
            return u'0';
        case u'/':
        case u'?':
            return u'7';
        default:
            break;
        }
        switch (c.unicode()) {
        case u'|':
        case u'!':
            return u'l';
        case u']':
        case u')':
        case u'}':
            return u'J';
        default:
            break;
        }
        if (c.unicode() < 0x80 || !c.isLetter())
            return {};
        const QString base = c.decomposition();
        return !base.isEmpty() && base.at(0).unicode() < 0x80 && base.at(0).isLetter() ? base.at(0) : QChar();
    };
    for (const TokenShape& shape : shapes) {
        const qsizetype n = shape.prefix.size();
        if (n == 0)
            continue;
        for (qsizetype at = text.indexOf(shape.prefix); at >= 0; at = text.indexOf(shape.prefix, at + 1)) {
            if (!startsRun(text, at))
                continue;
            // The body up to the first character that is neither a token character nor a stand-in
            // between two of them.
            QString body;
            qsizetype end = at + n;
            for (; end < text.size(); ++end) {
                const QChar c = text.at(end);
                if (isTokenChar(c)) {
                    body += c;
                    continue;
                }
                // Before the body is whole, or with a long run after it: a token ended by a path
                // ("/v1") or a question keeps its end.
                const QChar instead = standIn(c);
                if (instead.isNull() || end == at + n ||
                    (body.size() >= shape.minimumBody && tokenRun(text, end + 1) < 8) ||
                    tokenRun(text, end + 1) == 0)
                    break;
                body += instead;
            }
            const QString seen = text.mid(at + n, end - at - n);
            if (body == seen || body.size() < shape.minimumBody)
                continue;
            for (qsizetype i = 0; i < seen.size(); ++i)
                if (seen.at(i) != body.at(i))
                    replace(text, boxes, at + n + i, 1, QString(body.at(i)));
        }
    }
}

// A space read inside a token whose prefix stands whole, before its body is long enough: the rest
// of the body after the space belongs to it ("glpat-ThWkTyBTfktxi1 FfwbVs").
void joinSplitBodies(QString& text, QList<QRectF>& boxes, const QList<TokenShape>& shapes)
{
    for (const TokenShape& shape : shapes) {
        const qsizetype n = shape.prefix.size();
        if (n == 0 || shape.minimumBody == 0)
            continue;
        for (qsizetype at = text.indexOf(shape.prefix); at >= 0; at = text.indexOf(shape.prefix, at + 1)) {
            if (!startsRun(text, at))
                continue;
            const qsizetype body = tokenRun(text, at + n);
            const qsizetype space = at + n + body;
            if (body == 0 || body >= shape.minimumBody || space + 1 >= text.size() || text.at(space) != u' ')
                continue;
            const qsizetype rest = tokenRun(text, space + 1);
            const QStringView restText = QStringView(text).mid(space + 1, rest);
            const bool tokenish = std::any_of(restText.begin(), restText.end(),
                                              [](QChar c) { return c.isDigit() || c.isUpper(); });
            if (rest >= 4 && tokenish && body + rest >= shape.minimumBody)
                replace(text, boxes, space, 1, QString());
        }
    }
}

// Whether the "@" at `at` stands in a group of digits that follows another group ("1449 @690",
// "5091 54@5", "700147 994@4", "4943 @1"): a zero in an IBAN or a card number written in groups.
bool inDigitGroup(const QString& text, qsizetype at)
{
    auto inGroup = [](QChar c) { return c.isDigit() || c == u'@'; };
    qsizetype start = at;
    while (start > 0 && inGroup(text.at(start - 1)))
        --start;
    qsizetype end = at + 1;
    while (end < text.size() && inGroup(text.at(end)))
        ++end;
    const bool groupEnds = end == text.size() || QStringLiteral(" \"',;").contains(text.at(end));
    if (end - start < 2 || end - start > 6 || !groupEnds)
        return false;
    // A group of an IBAN (four letters and digits) or three to six with at least two digits.
    auto isGroup = [](QStringView group) {
        const auto digits = std::count_if(group.begin(), group.end(), [](QChar c) { return c.isDigit(); });
        return (group.size() == 4 &&
                std::all_of(group.begin(), group.end(),
                            [](QChar c) { return c.isDigit() || (c >= u'A' && c <= u'Z'); })) ||
               (group.size() >= 3 && group.size() <= 6 && digits >= 2);
    };
    auto opens = [&](qsizetype at) { return at == 0 || QStringLiteral(" =\"':").contains(text.at(at - 1)); };
    // The group before it...
    if (start >= 4 && text.at(start - 1) == u' ') {
        qsizetype previous = start - 1;
        while (previous > 0 && text.at(previous - 1).isLetterOrNumber())
            --previous;
        if (isGroup(QStringView(text).mid(previous, start - 1 - previous)) && opens(previous))
            return true;
    }
    // ...or, for the first group, the group after it and one more of digits.
    if (!opens(start) || end + 1 >= text.size() || text.at(end) != u' ')
        return false;
    qsizetype next = end + 1;
    while (next < text.size() && text.at(next).isDigit())
        ++next;
    return next - end - 1 >= 4 && next - end - 1 <= 6 && next + 1 < text.size() && text.at(next) == u' ' &&
           text.at(next + 1).isDigit();
}

// Whether the "@" at `at` stands in a number written with dots or dashes ("84.205.16@.13",
// "628-5@-3369"), next to one of its digits: no address is all digits.
bool inNumber(const QString& text, qsizetype at)
{
    auto inIt = [](QChar c) { return c.isDigit() || c == u'.' || c == u'-'; };
    qsizetype start = at;
    while (start > 0 && inIt(text.at(start - 1)))
        --start;
    qsizetype end = at + 1;
    while (end < text.size() && inIt(text.at(end)))
        ++end;
    const QStringView number = QStringView(text).mid(start, end - start);
    const auto digits = std::count_if(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
    const bool separated = number.contains(u'.') || number.contains(u'-');
    const bool nextToDigit =
        (at > start && text.at(at - 1).isDigit()) || (at + 1 < end && text.at(at + 1).isDigit());
    const bool wordEnds =
        (start == 0 || !text.at(start - 1).isLetter()) && (end == text.size() || !text.at(end).isLetter());
    return digits >= 6 && separated && nextToDigit && wordEnds;
}

void repairInsideTokens(QString& text, QList<QRectF>& boxes)
{
    // A zero read as "@". An address puts a host after its "@" (a name followed by a dot or a
    // port), a URL's credentials come after "://"; an "@" that ends a word or sits in a long token
    // is neither.
    for (qsizetype at = text.indexOf(u'@'); at > 0; at = text.indexOf(u'@', at + 1)) {
        // Base64 keys carry "+" and "/" among their letters.
        auto inKey = [](QChar c) { return isTokenChar(c) || c == u'+' || c == u'/'; };
        qsizetype before = 0;
        while (at - before - 1 >= 0 && inKey(text.at(at - before - 1)))
            ++before;
        // A second "@" further on belongs to the same token: an address has one.
        qsizetype end = at + 1;
        while (end < text.size() && (inKey(text.at(end)) || text.at(end) == u'@'))
            ++end;
        const qsizetype after = end - at - 1;
        // Host names are written in lower case: a part in mixed case with several capitals
        // ("FKZwBEg.vrfiMU") is a token's.
        const QStringView label = QStringView(text).mid(at + 1, after);
        const auto capitals = std::count_if(label.begin(), label.end(), [](QChar c) { return c.isUpper(); });
        const auto smalls = std::count_if(label.begin(), label.end(), [](QChar c) { return c.isLower(); });
        const bool mixedCase = label.size() >= 6 && capitals >= 3 && smalls >= 1;
        const bool hostFollows =
            after > 0 && end < text.size() && (text.at(end) == u'.' || text.at(end) == u':') && !mixedCase;
        qsizetype wordStart = at;
        while (wordStart > 0 && text.at(wordStart - 1) != u' ')
            --wordStart;
        const QString word = text.mid(wordStart, at - wordStart);
        // An "@" in a URL's path, among the letters of a long token ("/services/T1/B2/Fd@zG"),
        // is no address: those come before the host.
        const qsizetype scheme = word.indexOf(QStringLiteral("://"));
        const bool url = scheme >= 0;
        const bool inPath = url && word.indexOf(u'/', scheme + 3) > 0 && text.at(at - 1).isLetterOrNumber() &&
                            at + 1 < text.size() && text.at(at + 1).isLetterOrNumber() && before >= 2 &&
                            after >= 2 && before + after >= 16 && !hostFollows;
        const bool endsWord = after == 0 && (end == text.size() || text.at(end) != u'.');
        // A web token's parts are separated by dots, which make the rest look like a host; its
        // header always starts "eyJ" and no part holds an "@".
        static const QRegularExpression jwtStart(
            QStringLiteral(R"((?:^|[^A-Za-z0-9_-])eyJ[A-Za-z0-9_-]*\.)"));
        const bool afterDot = at - before - 1 >= 0 && text.at(at - before - 1) == u'.';
        const bool inJwt =
            (before >= 2 || (before == 1 && afterDot)) && after >= 2 && word.contains(jwtStart);
        // Among groups of digits (an IBAN or a card number written in fours), where an address
        // would have a host after it.
        const bool inDigits = inDigitGroup(text, at) || inNumber(text, at);
        // Right after a dot inside a token ("SG.x….@Ch24"): no address has a dot before its "@".
        const bool afterTokenDot =
            at >= 2 && text.at(at - 1) == u'.' && isTokenChar(text.at(at - 2)) && after >= 2;
        if (inPath || afterTokenDot ||
            (!url && (inJwt || (inDigits && !hostFollows) ||
                      (before >= 2 && !hostFollows && (endsWord || before >= 16 || after >= 16)))))
            replace(text, boxes, at, 1, QStringLiteral("0"));
    }

    static const QString stray = QStringLiteral("|)]}!");
    for (qsizetype at = 1; at + 1 < text.size(); ++at) {
        const QChar c = text.at(at);
        if (!stray.contains(c))
            continue;
        qsizetype before = 0;
        while (at - before - 1 >= 0 && isTokenChar(text.at(at - before - 1)))
            ++before;
        const qsizetype after = tokenRun(text, at + 1);
        if (before < 6 || after < 6 || before + after < 16)
            continue;
        if (c != u'|' && c != u'!') {
            // A bracket still open before it may be what this one closes.
            const QChar opener = c == u')' ? u'(' : c == u']' ? u'[' : u'{';
            const QString before = text.left(at);
            if (before.count(opener) > before.count(c))
                continue;
        }
        replace(text, boxes, at, 1, c == u'|' || c == u'!' ? QStringLiteral("l") : QStringLiteral("J"));
    }

    // The edge of an inline code box read into the token it holds, as an opening bracket or a
    // backslash after its first glyph ("q(L2EW…", "l\\dOu…"), or a dotted zero as "@" at its start
    // ("@CBS9k4g7…"). Only before a long run in mixed case, with digits or longer still, which no word
    // or call is.
    auto tokenLike = [&](qsizetype from) {
        const qsizetype length = tokenRun(text, from);
        const QStringView run = QStringView(text).mid(from, length);
        const bool digits = std::any_of(run.begin(), run.end(), [](QChar c) { return c.isDigit(); });
        return length >= (digits ? 20 : 28) &&
               std::any_of(run.begin(), run.end(), [](QChar c) { return c.isUpper(); }) &&
               std::any_of(run.begin(), run.end(), [](QChar c) { return c.isLower(); });
    };
    auto wordStart = [&](qsizetype at) {
        return at == 0 || QStringLiteral(" \"'=:").contains(text.at(at - 1));
    };
    static const QString openers = QStringLiteral("([{\\");
    for (qsizetype at = 1; at + 1 < text.size(); ++at) {
        if (!openers.contains(text.at(at)) || !isTokenChar(text.at(at - 1)) || !wordStart(at - 1) ||
            !tokenLike(at + 1))
            continue;
        const QChar closer = text.at(at) == u'(' ? u')' : text.at(at) == u'[' ? u']' : u'}';
        if (text.at(at) != u'\\' && text.indexOf(closer, at + 1) >= 0)
            continue;
        replace(text, boxes, at, 1, QString());
    }
    // (In a URL's path too, where a token follows a slash below the first level: "/@name" right
    // after the host is a handle.)
    auto deepInPath = [&](qsizetype at) {
        if (at == 0 || text.at(at - 1) != u'/')
            return false;
        qsizetype start = at;
        while (start > 0 && text.at(start - 1) != u' ')
            --start;
        const QStringView word = QStringView(text).mid(start, at - start);
        const qsizetype scheme = word.indexOf(QStringLiteral("://"));
        return scheme >= 0 && word.mid(scheme + 3).count(u'/') >= 2;
    };
    for (qsizetype at = text.indexOf(u'@'); at >= 0; at = text.indexOf(u'@', at + 1))
        if ((wordStart(at) || deepInPath(at)) && tokenLike(at + 1))
            replace(text, boxes, at, 1, QStringLiteral("0"));
    // A token that begins with "_" after "Bearer", its space lost beside the underscore.
    static const QRegularExpression bearer(QStringLiteral(R"(\bBearer_(?=[A-Za-z0-9_\-.~+/]{16,}))"));
    if (const QRegularExpressionMatch match = bearer.match(text); match.hasMatch())
        replace(text, boxes, match.capturedStart() + 6, 1, QStringLiteral(" _"));
}

// The key of a service-account file: "private_key_id", which the recognizer tends to break up or
// stutter on ("privat_ekey_id", "private_key_iid").
void repairServiceAccountKey(QString& text, QList<QRectF>& boxes)
{
    static const QString wanted = QStringLiteral("privatekeyid");
    for (qsizetype open = text.indexOf(u'"'); open >= 0 && open + 1 < text.size();
         open = text.indexOf(u'"', open + 1)) {
        const qsizetype close = text.indexOf(u'"', open + 1);
        if (close < 0)
            return;
        const QString inside = text.mid(open + 1, close - open - 1);
        if (inside.size() < 12 || inside.size() > 18 || inside == QStringLiteral("private_key_id"))
            continue;
        QString letters;
        for (QChar c : inside)
            if (c != u'_' && c != u' ')
                letters += c.toLower();

        // Followed by a colon: it is a key, not a value.
        qsizetype next = close + 1;
        while (next < text.size() && text.at(next) == u' ')
            ++next;
        if (editDistance(letters, wanted) > 2 || next >= text.size() || text.at(next) != u':')
            continue;
        replace(text, boxes, open + 1, close - open - 1, QStringLiteral("private_key_id"));
        return;
    }
}

// A long run of lower-case hexadecimal digits (key ids, hashes, API keys) with a few characters
// that only look like hex digits: O or Q for 0, l or I for 1, S for 5, T for f, h for b, an
// upper-case hex letter. The run may follow the fixed prefix of a token whose body is hex ("SK" and
// 32 digits): the prefix is kept as it stands and only the body is repaired.
void repairHexRuns(QString& text, QList<QRectF>& boxes, const QList<TokenShape>& shapes)
{
    // Characters that cut a run in two: an f whose bar and hook run together reads as "#", a dotted
    // zero as "@", a seven as "/" or "?". "#" is taken in any long run; the others, which also stand
    // between words and in paths, only where the whole run then has the length of a hash or an id
    // (32, 40 or 64 digits).
    auto isHexLike = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || c == u'O' || c == u'Q';
    };
    static const QString cutters = QStringLiteral("#@/?");
    for (qsizetype start = 0; start < text.size();) {
        // A dotted zero read as "@" may open the run too.
        const bool opensWithAt =
            text.at(start) == u'@' && start + 1 < text.size() && isHexLike(text.at(start + 1));
        if ((!isHexLike(text.at(start)) && !opensWithAt) || !startsRun(text, start)) {
            ++start;
            continue;
        }
        qsizetype end = start;
        std::vector<qsizetype> cuts;
        if (opensWithAt) {
            cuts.push_back(start);
            ++end;
        }
        while (end < text.size()) {
            const QChar c = text.at(end);
            if (isHexLike(c)) {
                ++end;
                continue;
            }
            if (cutters.contains(c) && end > start && end + 1 < text.size() && isHexLike(text.at(end + 1)) &&
                cuts.size() < 3) {
                cuts.push_back(end);
                ++end;
                continue;
            }
            break;
        }
        const qsizetype length = end - start;
        const bool bounded = end == text.size() || !isTokenChar(text.at(end));
        const bool idLength = length == 32 || length == 40 || length == 64;
        const bool onlyHashes =
            std::all_of(cuts.begin(), cuts.end(), [&](qsizetype at) { return text.at(at) == u'#'; });
        if (!cuts.empty() && bounded && length >= 30 && (idLength || onlyHashes)) {
            for (qsizetype at : cuts) {
                const QChar c = text.at(at);
                replace(text, boxes, at, 1,
                        c == u'#'   ? QStringLiteral("f")
                        : c == u'@' ? QStringLiteral("0")
                                    : QStringLiteral("7"));
            }
        }
        start = std::max(end, start + 1);
    }

    auto hexValue = [](QChar c) -> QChar {
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))
            return c;
        switch (c.unicode()) {
        case u'O':
        case u'o':
        case u'Q':
            return u'0';
        case u'I':
        case u'l':
        case u'i':
        case u'|':
            return u'1';
        case u'S':
            return u'5';
        case u'T':
            return u'f';
        case u'h':
            return u'b';
        case u'A':
        case u'B':
        case u'C':
        case u'D':
        case u'E':
        case u'F':
            return c.toLower();
        default:
            return QChar();
        }
    };
    for (qsizetype start = 0; start < text.size();) {
        if (!isTokenChar(text.at(start)) || !startsRun(text, start)) {
            ++start;
            continue;
        }
        const qsizetype runLength = tokenRun(text, start);
        // The body starts after a token prefix the run opens with, if any.
        qsizetype bodyStart = start;
        for (const TokenShape& shape : shapes) {
            if (!shape.prefix.isEmpty() && shape.prefix.size() < runLength &&
                QStringView(text).mid(start, shape.prefix.size()) == shape.prefix) {
                bodyStart = start + shape.prefix.size();
                break;
            }
        }
        const qsizetype length = runLength - (bodyStart - start);
        int exact = 0;
        int lookalike = 0;
        for (qsizetype i = bodyStart; i < bodyStart + length; ++i) {
            const QChar c = text.at(i);
            const QChar value = hexValue(c);
            if (value.isNull())
                break;
            (value == c ? exact : lookalike)++;
        }
        // Whole run hex-like, long, and nearly all real hex digits already.
        if (exact + lookalike == length && length >= 30 && lookalike > 0 && lookalike * 10 <= length) {
            QString fixed;
            for (qsizetype i = bodyStart; i < bodyStart + length; ++i)
                fixed += hexValue(text.at(i));
            replace(text, boxes, bodyStart, length, fixed);
        }
        start += std::max<qsizetype>(1, runLength);
    }
}

// The boundary lines of a PEM private key ("-----BEGIN RSA PRIVATE KEY-----" and its END line):
// a key block is found and closed by their exact words, and a misread letter there either loses
// the whole block or lets it run on over the lines below. The five dashes on either side come out
// in many ways: joined by the font into one line that is not read at all, as "_", "\" or a few
// signs ("+=07?"), or as one dash in a key inside a JSON string.
void repairPemBoundary(QString& text, QList<QRectF>& boxes)
{
    // The keyword, with a letter or two misread (BEGlN, HHEGIN, EMD), where no letter or digit
    // stands before it.
    static const QRegularExpression keywords(
        QStringLiteral(R"((?<![A-Za-z0-9])([A-Z]{0,2}EG[Il1|]N|E[A-Z]D|[A-Z]ND)(?=[ _]))"));
    static const QString suffix = QStringLiteral("PRIVATEKEY");
    // The key type in front, if any, is one of the usual ones; the rest must be close to
    // "PRIVATE KEY".
    static const QStringList types = {QStringLiteral("RSA"),       QStringLiteral("EC"),
                                      QStringLiteral("DSA"),       QStringLiteral("OPENSSH"),
                                      QStringLiteral("ENCRYPTED"), QString()};
    static const QString dashLike = QStringLiteral("-_=~+");
    QList<QRegularExpressionMatch> found;
    for (auto it = keywords.globalMatch(text); it.hasNext();)
        found << it.next();
    // From the last to the first, so that a repair leaves the places of the others as they are.
    for (auto match = found.crbegin(); match != found.crend(); ++match) {
        const qsizetype at = match->capturedStart(1);
        const qsizetype keywordEnd = match->capturedEnd(1);
        const QString seen = match->captured(1);
        const bool begins = seen.contains(QStringLiteral("EG"));
        const QString keyword = begins ? QStringLiteral("BEGIN") : QStringLiteral("END");

        // The words: capitals, spaces and "_" (a space of a compressed image), I read as l, 1 or |.
        qsizetype wordsEnd = keywordEnd;
        while (wordsEnd < text.size() &&
               (text.at(wordsEnd).isUpper() || QStringLiteral(" _1|l").contains(text.at(wordsEnd))))
            ++wordsEnd;
        while (wordsEnd > keywordEnd && (text.at(wordsEnd - 1) == u' ' || text.at(wordsEnd - 1) == u'_'))
            --wordsEnd;
        QString letters;
        for (qsizetype i = keywordEnd; i < wordsEnd; ++i)
            if (text.at(i) != u' ' && text.at(i) != u'_')
                letters += text.at(i).isUpper() ? text.at(i) : u'I';
        QString type;
        bool typed = false;
        for (const QString& candidate : types) {
            const QString rest = letters.mid(candidate.size());
            if (letters.startsWith(candidate) && rest.size() >= suffix.size() - 2 &&
                editDistance(rest, suffix) <= 2) {
                type = candidate;
                typed = true;
                break;
            }
        }
        if (!typed)
            continue;

        // What closes the line: dash-like signs (with spaces among them), then the line's end, an
        // escaped line break of a JSON string, or the string's end.
        qsizetype trailEnd = wordsEnd;
        while (trailEnd < text.size() && (dashLike.contains(text.at(trailEnd)) || text.at(trailEnd) == u' '))
            ++trailEnd;
        while (trailEnd > wordsEnd && text.at(trailEnd - 1) == u' ')
            --trailEnd;
        const QStringView after = QStringView(text).mid(trailEnd);
        const QStringView afterSpaces = after.trimmed();
        // The escaped line break of a JSON string, its backslash read once or twice.
        const bool lineBreak =
            after.startsWith(QStringLiteral("\\n")) || after.startsWith(QStringLiteral("\\\\n"));
        const bool closes = afterSpaces.isEmpty() || lineBreak || after.startsWith(u'"') ||
                            after.startsWith(u'\'') || after.startsWith(u',');
        if (!closes)
            continue;

        // What opens it: the signs the dashes were read as, back to a space, a quote or a letter.
        qsizetype leadStart = at;
        while (leadStart > 0 && !text.at(leadStart - 1).isLetter() &&
               !QStringLiteral(" \"'").contains(text.at(leadStart - 1)))
            --leadStart;
        const QStringView lead = QStringView(text).mid(leadStart, at - leadStart);
        // Alone on its line, or after an editor's line number.
        const QStringView before = QStringView(text).left(at).trimmed();
        const bool alone = std::all_of(before.begin(), before.end(), [](QChar c) { return c.isDigit(); }) &&
                           afterSpaces.isEmpty();
        if (alone)
            leadStart = before.isEmpty() ? 0 : at;
        const bool withSigns =
            !lead.isEmpty() && std::any_of(lead.begin(), lead.end(), [](QChar c) { return !c.isDigit(); });
        // The value of a JSON string whose dashes were all lost: right after its opening quote.
        const bool quoted = at > 0 && (text.at(at - 1) == u'"' || text.at(at - 1) == u'\'') && lineBreak;
        if (quoted)
            leadStart = at;
        if (!withSigns && !alone && !quoted)
            continue;
        // A keyword with misread letters only next to dashes: "AND PRIVATE KEY" is a phrase.
        const bool exact =
            seen == keyword || (begins && seen.size() == 5 && seen.startsWith(QStringLiteral("BEG")));
        if (!exact && !lead.contains(u'-') &&
            !QStringView(text).mid(wordsEnd, trailEnd - wordsEnd).contains(u'-'))
            continue;

        const QString dashes = QStringLiteral("-----");
        const QString words =
            QStringLiteral(" ") + (type.isEmpty() ? QString() : type + u' ') + QStringLiteral("PRIVATE KEY");
        if (text.mid(wordsEnd, trailEnd - wordsEnd) != dashes)
            replace(text, boxes, wordsEnd, trailEnd - wordsEnd, dashes);
        if (text.mid(keywordEnd, wordsEnd - keywordEnd) != words)
            replace(text, boxes, keywordEnd, wordsEnd - keywordEnd, words);
        if (seen != keyword)
            replace(text, boxes, at, keywordEnd - at, keyword);
        if (text.mid(leadStart, at - leadStart) != dashes)
            replace(text, boxes, leadStart, at - leadStart, dashes);
    }
}

// The label of an AWS secret access key, which its detector needs: "AWS", "secret" within twenty
// characters after it, then ":" or "=". In proportional type at small sizes the recognizer loses a
// letter of it ("CopytheAWSseretaccessky:") or the colon ("AWS secret access key zkx9…").
void repairSecretKeyLabel(QString& text, QList<QRectF>& boxes)
{
    const qsizetype aws = text.indexOf(QStringLiteral("aws"), 0, Qt::CaseInsensitive);
    if (aws < 0)
        return;
    const qsizetype from = aws + 3;
    qsizetype secret = text.indexOf(QStringLiteral("secret"), from, Qt::CaseInsensitive);
    if (secret < 0 || secret - from > 20) {
        secret = -1;
        for (qsizetype start = from; start <= from + 20 && secret < 0; ++start) {
            for (qsizetype length = 5; length <= 7 && start + length <= text.size(); ++length) {
                const QString word = text.mid(start, length);
                if (std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }) &&
                    word.front().toLower() == u's' &&
                    editDistance(word.toLower(), QStringLiteral("secret")) == 1) {
                    replace(text, boxes, start, length, QStringLiteral("secret"));
                    secret = start;
                    break;
                }
            }
        }
    }
    if (secret < 0)
        return;
    const qsizetype afterSecret = secret + 6;
    const QStringView label = QStringView(text).mid(afterSecret, 21);
    if (label.contains(u':') || label.contains(u'='))
        return;
    // The colon lost between "access key" and the key itself.
    static const QRegularExpression colonLost(
        QStringLiteral(R"(^( ?[A-Za-z]{2,8} ?[A-Za-z]{2,4})( +)[A-Za-z0-9/+]{30,48}(?![A-Za-z0-9/+=]))"));
    const QRegularExpressionMatch match = colonLost.match(QStringView(text).mid(afterSecret));
    if (!match.hasMatch())
        return;
    QString words = match.captured(1);
    words.remove(u' ');
    if (editDistance(words.toLower(), QStringLiteral("accesskey")) > 2)
        return;
    const qsizetype wordsEnd = afterSecret + match.capturedEnd(1);
    replace(text, boxes, wordsEnd - 1, 1, text.at(wordsEnd - 1) + QStringLiteral(":"));
}

// The keys of a connection string ("AccountName=x;AccountKey=y;..."): a detector looks for the
// exact key in front of the secret.
void repairConnectionKeys(QString& text, QList<QRectF>& boxes)
{
    static const QStringList keys = {QStringLiteral("AccountKey"), QStringLiteral("SharedAccessSignature"),
                                     QStringLiteral("Password")};
    for (qsizetype equals = text.indexOf(u'='); equals > 0; equals = text.indexOf(u'=', equals + 1)) {
        qsizetype start = equals;
        while (start > 0 && text.at(start - 1).isLetter())
            --start;
        // Only inside a connection string: the key follows a ";" (or starts it).
        const bool inString = start > 0 ? text.at(start - 1) == u';' : text.indexOf(u';', equals) > 0;
        const QString key = text.mid(start, equals - start);
        if (!inString || key.size() < 6)
            continue;
        for (const QString& wanted : keys) {
            if (key != wanted &&
                editDistance(key.toLower(), wanted.toLower()) <= (wanted.size() >= 10 ? 2 : 1)) {
                replace(text, boxes, start, key.size(), wanted);
                equals += wanted.size() - key.size();
                break;
            }
        }
    }
}

// Host names are written in lower case; a capital in one is a misread letter ("hooks.sLack.com"),
// and the detectors of webhook URLs look for the host exactly, so one misread letter in such a host
// ("nooks.slack.com") is put right too.
void repairUrlHosts(QString& text, QList<QRectF>& boxes)
{
    static const QStringList webhookHosts = {QStringLiteral("hooks.slack.com"), QStringLiteral("discord.com"),
                                             QStringLiteral("discordapp.com")};
    for (qsizetype scheme = text.indexOf(QStringLiteral("://")); scheme >= 0;
         scheme = text.indexOf(QStringLiteral("://"), scheme + 3)) {
        qsizetype start = scheme + 3;
        qsizetype end = start;
        while (end < text.size() && !QStringLiteral("/?# \"'").contains(text.at(end)))
            ++end;
        // Credentials before the host are left as they are, and so is a port after it.
        const qsizetype at = text.lastIndexOf(u'@', end - 1);
        if (at >= start)
            start = at + 1;
        const qsizetype port = text.indexOf(u':', start);
        if (port >= 0 && port < end)
            end = port;
        for (qsizetype i = start; i < end; ++i)
            if (text.at(i) >= u'A' && text.at(i) <= u'Z')
                text[i] = text.at(i).toLower();
        const QString host = text.mid(start, end - start);
        for (const QString& wanted : webhookHosts) {
            if (host != wanted && host.size() == wanted.size() && editDistance(host, wanted) == 1) {
                replace(text, boxes, start, host.size(), wanted);
                break;
            }
        }
    }
}

// The "@" between a URL's credentials and its host, read as a letter ("…s5agithub.com",
// "…Zpadmysql.prod.lan"): without it the credentials are not known for what they are. After
// "scheme://user:" comes either a port (digits) or a password and "@"; when neither follows but the
// rest ends in a host name, the character before that host was the "@".
void repairCredentialUrls(QString& text, QList<QRectF>& boxes)
{
    auto isHostChar = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'-' || c == u'.';
    };
    // A host: labels of letters, digits and "-" joined by dots, the last of two letters or more.
    auto isHost = [&](QStringView host) {
        if (host.size() < 4 || !host.contains(u'.') || host.startsWith(u'.') || host.endsWith(u'.') ||
            host.contains(QStringLiteral("..")) || host.startsWith(u'-'))
            return false;
        for (QChar c : host)
            if (!isHostChar(c))
                return false;
        const QStringView top = host.mid(host.lastIndexOf(u'.') + 1);
        return top.size() >= 2 && std::all_of(top.begin(), top.end(), [](QChar c) { return c.isLetter(); });
    };
    static const QString stops = QStringLiteral("/?#\"' ");
    for (qsizetype scheme = text.indexOf(QStringLiteral("://")); scheme > 0;
         scheme = text.indexOf(QStringLiteral("://"), scheme + 3)) {
        // An l in the scheme read as a bar ("mysq|://").
        for (qsizetype i = scheme - 1; i > 0 && (text.at(i).isLetter() || text.at(i) == u'|'); --i)
            if (text.at(i) == u'|' && text.at(i - 1).isLetter())
                text[i] = u'l';
        if (!text.at(scheme - 1).isLetter())
            continue;
        const qsizetype start = scheme + 3;
        auto stopAfter = [&](qsizetype from) {
            while (from < text.size() && !stops.contains(text.at(from)))
                ++from;
            return from;
        };
        qsizetype end = stopAfter(start);

        // Sevens of the password read as "/" or "?" end the authority before the "@": after "user:"
        // stands no port, and a piece after the slashes holds the "@" and a host.
        if (const qsizetype colon = QStringView(text).mid(start, end - start).indexOf(u':');
            colon >= 0 && !QStringView(text).mid(start, end - start).contains(u'@')) {
            // A password that is all digits is a port, unless a seven began it.
            const QStringView password = QStringView(text).mid(start + colon + 1, end - start - colon - 1);
            const bool port = !password.isEmpty() && std::all_of(password.begin(), password.end(),
                                                                 [](QChar c) { return c.isDigit(); });
            // The slashes up to the piece that holds the "@", three at most.
            QList<qsizetype> slashes;
            qsizetype piece = end;
            while (!port && slashes.size() < 3 && piece + 1 < text.size() &&
                   (text.at(piece) == u'/' || text.at(piece) == u'?')) {
                slashes << piece;
                const qsizetype next = stopAfter(piece + 1);
                const QStringView part = QStringView(text).mid(piece + 1, next - piece - 1);
                if (const qsizetype at = part.indexOf(u'@'); at >= 0) {
                    QStringView host = part.mid(at + 1);
                    if (const qsizetype hostPort = host.lastIndexOf(u':'); hostPort > 0)
                        host = host.left(hostPort);
                    if (isHost(host)) {
                        for (qsizetype slash : std::as_const(slashes))
                            text[slash] = u'7';
                        end = stopAfter(start);
                    }
                    break;
                }
                piece = next;
            }
        }
        const QStringView authority = QStringView(text).mid(start, end - start);
        const qsizetype colon = authority.indexOf(u':');
        if (colon < 0 || authority.contains(u'@'))
            continue;
        QStringView rest = authority.mid(colon + 1);
        // A port after the host stays where it is.
        const qsizetype port = rest.lastIndexOf(u':');
        const bool hasPort =
            port >= 0 && port + 1 < rest.size() &&
            std::all_of(rest.begin() + port + 1, rest.end(), [](QChar c) { return c.isDigit(); });
        if (hasPort)
            rest = rest.left(port);
        if (rest.isEmpty() || std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        // The last of the characters an "@" is read as that leaves a host after it (its first
        // label of two or more) and a password of four or more before it.
        // A character that cannot stand in a host name is the "@" itself or comes before it.
        static const QString readAsAt = QStringLiteral("agqdQG&");
        qsizetype notHost = -1;
        for (qsizetype i = 0; i < rest.size(); ++i)
            if (!isHostChar(rest.at(i)))
                notHost = i;
        auto restore = [&](qsizetype at) {
            replace(text, boxes, start + colon + 1 + at, 1, QStringLiteral("@"));
        };
        if (notHost >= 4 && readAsAt.contains(rest.at(notHost)) && isHost(rest.mid(notHost + 1))) {
            restore(notHost);
            continue;
        }
        bool restored = false;
        for (qsizetype at = rest.indexOf(u'.', notHost + 1) - 1; at >= 4 && at > notHost; --at) {
            if (readAsAt.contains(rest.at(at)) && at + 2 < rest.indexOf(u'.', at + 1) &&
                isHost(rest.mid(at + 1))) {
                restore(at);
                restored = true;
                break;
            }
        }
        // A host of one name ("pg-main") when a port follows it: the name is in lower case, so the
        // last of the characters that leaves three or more of them after it.
        auto isName = [](QStringView name) {
            return name.size() >= 3 && !name.startsWith(u'-') &&
                   std::all_of(
                       name.begin(), name.end(),
                       [](QChar c) { return (c >= u'a' && c <= u'z') || c.isDigit() || c == u'-'; }) &&
                   std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
        };
        if (!restored && hasPort && !rest.contains(u'.')) {
            for (qsizetype at = rest.size() - 4; at >= 4 && at > notHost; --at) {
                if (readAsAt.contains(rest.at(at)) && isName(rest.mid(at + 1))) {
                    restore(at);
                    break;
                }
            }
        }
    }
}

// The schemes that detectors need whole: a two-factor setup URI's ("otpaut://" for "otpauth://")
// and a web URL's in webhook URLs ("htps://", "htts://").
void repairSchemes(QString& text, QList<QRectF>& boxes)
{
    static const QString otp = QStringLiteral("otpauth");
    static const QString web = QStringLiteral("https");
    for (qsizetype at = text.indexOf(QStringLiteral("://")); at > 0;
         at = text.indexOf(QStringLiteral("://"), at + 3)) {
        qsizetype start = at;
        while (start > 0 && text.at(start - 1).isLetter())
            --start;
        const QString found = text.mid(start, at - start);
        QString wanted;
        if (found != otp && found.size() >= 6 && found.size() <= 8 && editDistance(found.toLower(), otp) <= 1)
            wanted = otp;
        else if (found.size() >= 4 && found.size() <= 6 && found != u"http" && found != web &&
                 found.startsWith(u'h') && editDistance(found.toLower(), web) == 1)
            wanted = web;
        if (wanted.isEmpty())
            continue;
        replace(text, boxes, start, found.size(), wanted);
        at += wanted.size() - found.size();
    }
}

} // namespace

namespace TokenRepair {

void repair(QString& text, QList<QRectF>& boxes, const QList<TokenShape>& shapes)
{
    repairInsideTokens(text, boxes);
    repairPrefixes(text, boxes, shapes);
    repairPrefixedBodies(text, boxes, shapes);
    joinSplitBodies(text, boxes, shapes);
    repairHexRuns(text, boxes, shapes);
    repairServiceAccountKey(text, boxes);
    repairPemBoundary(text, boxes);
    repairConnectionKeys(text, boxes);
    repairSecretKeyLabel(text, boxes);
    repairCredentialUrls(text, boxes);
    repairUrlHosts(text, boxes);
    repairSchemes(text, boxes);
}

} // namespace TokenRepair
