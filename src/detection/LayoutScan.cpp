#include "detection/LayoutScan.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Whether the two boxes share some of their horizontal extent.
bool overlapsHorizontally(const QRectF& a, const QRectF& b)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > 0;
}

// Runs of whole-line hits of one rule on consecutive lines: the blocks the scanner found.
struct Block
{
    qsizetype firstHit = 0;
    qsizetype hitCount = 0;
};

QList<Block> blocksIn(const QList<LineHit>& hits)
{
    QList<Block> blocks;
    for (qsizetype i = 0; i < hits.size(); ++i) {
        if (hits.at(i).range)
            continue;
        const bool continues = !blocks.isEmpty() && blocks.last().firstHit + blocks.last().hitCount == i &&
                               hits.at(i - 1).ruleID == hits.at(i).ruleID &&
                               hits.at(i - 1).lineIndex + 1 == hits.at(i).lineIndex;
        if (continues)
            ++blocks.last().hitCount;
        else
            blocks << Block{i, 1};
    }
    return blocks;
}

// The hits of `scanner` over the lines `indices` of `lines` alone, with their line indices in `lines`.
QList<LineHit> scanOnly(const SecretScanner& scanner, const QList<OCRLine>& lines,
                        const QList<qsizetype>& indices)
{
    QStringList texts;
    for (qsizetype index : indices)
        texts << lines.at(index).text;
    QList<LineHit> hits = scanner.scan(texts);
    for (LineHit& hit : hits)
        hit.lineIndex = indices.at(hit.lineIndex);
    return hits;
}

// A block's lines are those in the column of its first line: a line of a window beside it shares
// none of that line's horizontal extent. The others lose their whole-line hit and are scanned on
// their own, since the block kept the scanner from looking at them.
QList<LineHit> keepBlocksInTheirColumn(const SecretScanner& scanner, const QList<OCRLine>& lines,
                                       const QList<LineHit>& hits)
{
    QList<bool> dropped(hits.size(), false);
    QList<qsizetype> neighbours;
    for (const Block& block : blocksIn(hits)) {
        const QRectF column = lines.at(hits.at(block.firstHit).lineIndex).box;
        for (qsizetype i = block.firstHit + 1; i < block.firstHit + block.hitCount; ++i) {
            const qsizetype line = hits.at(i).lineIndex;
            if (overlapsHorizontally(lines.at(line).box, column))
                continue;
            dropped[i] = true;
            neighbours << line;
        }
    }
    if (neighbours.isEmpty())
        return hits;
    QList<LineHit> kept;
    for (qsizetype i = 0; i < hits.size(); ++i)
        if (!dropped.at(i))
            kept << hits.at(i);
    kept << scanOnly(scanner, lines, neighbours);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const LineHit& a, const LineHit& b) { return a.lineIndex < b.lineIndex; });
    return kept;
}

// ---- Password fields ----

bool isPasswordLabel(QString word)
{
    while (!word.isEmpty() && (word.endsWith(u':') || word.endsWith(u'*')))
        word.chop(1);
    word = word.toLower();
    return word == u"password" || word == u"passwd" || word == u"pwd" || word == u"passphrase";
}

// What a field's frame adds to its text when the recognizer reads the border as a glyph.
bool isBorder(QChar c)
{
    return c == u'|' || c == u'[' || c == u']' || c == u'(' || c == u')';
}

struct Value
{
    qsizetype location = 0;
    QString text;
};

// The one word of a field's text, without the field's border; none when the text is not one word.
std::optional<Value> fieldValue(const QString& text, qsizetype from = 0)
{
    qsizetype start = from;
    qsizetype end = text.size();
    auto trim = [&] {
        while (start < end && (text.at(start).isSpace() || isBorder(text.at(start))))
            ++start;
        while (end > start && (text.at(end - 1).isSpace() || isBorder(text.at(end - 1))))
            --end;
    };
    trim();
    if (start >= end)
        return std::nullopt;
    const QString value = text.mid(start, end - start);
    if (std::any_of(value.begin(), value.end(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;
    return Value{start, value};
}

// The words a password field shows when nothing is typed in it, or beside what is typed.
bool isFieldHint(const QString& value)
{
    static const QStringList hints = {
        QStringLiteral("required"),  QStringLiteral("optional"),   QStringLiteral("password"),
        QStringLiteral("passwort"),  QStringLiteral("passphrase"), QStringLiteral("hidden"),
        QStringLiteral("secret"),    QStringLiteral("none"),       QStringLiteral("empty"),
        QStringLiteral("show"),      QStringLiteral("hide"),       QStringLiteral("forgot"),
        QStringLiteral("enter"),     QStringLiteral("change"),     QStringLiteral("reset"),
        QStringLiteral("unchanged"), QStringLiteral("masked"),
    };
    return hints.contains(value.toLower());
}

// Whether a field's word can be a password someone typed rather than a hint or a masked value: some
// variety of characters, and not a row of one repeated mask glyph. A password of one kind of
// character ("letmein") is as common as any; it needs six characters, four of them different (mask
// dots read as letters repeat two or three), and must not be one of the field's hints.
bool looksTyped(const QString& value)
{
    if (value.size() < 4 || value.size() > 64)
        return false;
    if (std::all_of(value.begin(), value.end(), [&](QChar c) { return c == value.front(); }))
        return false;
    int lower = 0, upper = 0, digit = 0, other = 0;
    for (QChar c : value) {
        if (c.isLower())
            lower = 1;
        else if (c.isUpper())
            upper = 1;
        else if (c.isDigit())
            digit = 1;
        else
            other = 1;
    }
    if (lower + upper + digit + other >= 2)
        return true;
    const QSet<QChar> distinct(value.begin(), value.end());
    return value.size() >= 6 && distinct.size() >= 4 && !isFieldHint(value);
}

struct Field
{
    qsizetype line;
    Value value;
};

// The label's own line, when it is only a password label (perhaps "New password:"); its field is the
// nearest line beside it to the right, else the nearest one under it starting near its left edge.
std::optional<Field> fieldOfLabelLine(const QList<OCRLine>& lines, qsizetype labelIndex)
{
    const OCRLine& label = lines.at(labelIndex);
    QStringList words = label.text.split(u' ', Qt::SkipEmptyParts);
    words.removeIf([](const QString& word) { return std::all_of(word.begin(), word.end(), isBorder); });
    if (words.isEmpty() || words.size() > 3 || !isPasswordLabel(words.last()))
        return std::nullopt;
    const QRectF box = label.box;
    const double h = std::max(1.0, box.height());
    std::optional<qsizetype> beside, under;
    double besideGap = 0, underGap = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A corner of the field's frame read as a glyph or two is no field text.
        const QString& text = lines.at(i).text;
        const auto visible = std::count_if(text.begin(), text.end(),
                                           [](QChar c) { return !c.isSpace() && !isBorder(c) && c != u'_'; });
        if (i == labelIndex || visible < 3)
            continue;
        const QRectF other = lines.at(i).box;
        const bool sameRow = std::abs(other.center().y() - box.center().y()) <
                             0.5 * std::min(h, std::max(1.0, other.height()));
        if (sameRow && other.left() >= box.right() - 1) {
            const double gap = other.left() - box.right();
            if (gap <= 20 * h && (!beside || gap < besideGap)) {
                beside = i;
                besideGap = gap;
            }
        } else if (other.top() >= box.bottom() - h * 0.25 && std::abs(other.left() - box.left()) <= 2 * h) {
            const double gap = other.top() - box.bottom();
            if (gap <= 3 * h && (!under || gap < underGap)) {
                under = i;
                underGap = gap;
            }
        }
    }
    const std::optional<qsizetype> field = beside ? beside : under;
    if (!field)
        return std::nullopt;
    const std::optional<Value> value = fieldValue(lines.at(*field).text);
    if (!value)
        return std::nullopt;
    return Field{*field, *value};
}

// A label and its field read as one line: "Password | hunter22", the field's border between them.
std::optional<Field> fieldOnLabelLine(const QList<OCRLine>& lines, qsizetype index)
{
    const QString& text = lines.at(index).text;
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    // The label is one of the first words, and the field's word follows it.
    for (qsizetype w = 0; w < std::min<qsizetype>(3, words.size()); ++w) {
        if (!isPasswordLabel(words.at(w)))
            continue;
        qsizetype after = 0;
        for (qsizetype k = 0; k <= w; ++k)
            after = text.indexOf(words.at(k), after) + words.at(k).size();
        // Only a label with its field after it, not a sentence or "password: value", which the
        // scanner reads by itself.
        if (words.at(w).endsWith(u':'))
            return std::nullopt;
        const std::optional<Value> value = fieldValue(text, after);
        if (!value)
            return std::nullopt;
        return Field{index, *value};
    }
    return std::nullopt;
}

// The hits in password fields beside or under their labels, as the scanner finds them when the value
// is written after its label.
QList<LineHit> passwordFields(const SecretScanner& scanner, const QList<OCRLine>& lines,
                              const QList<LineHit>& found)
{
    QList<LineHit> hits;
    const QString label = QStringLiteral("password: ");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        std::optional<Field> field = fieldOfLabelLine(lines, i);
        if (!field)
            field = fieldOnLabelLine(lines, i);
        if (!field || !looksTyped(field->value.text))
            continue;
        const TextRange valueRange{field->value.location, field->value.text.size()};
        const bool alreadyFound = std::any_of(found.begin(), found.end(), [&](const LineHit& hit) {
            return hit.lineIndex == field->line && (!hit.range || hit.range->overlaps(valueRange));
        });
        if (alreadyFound)
            continue;
        for (const LineHit& hit : scanner.scan({label + field->value.text})) {
            if (!hit.range || hit.range->location < label.size())
                continue;
            LineHit placed = hit;
            placed.lineIndex = field->line;
            placed.range =
                TextRange{field->value.location + hit.range->location - label.size(), hit.range->length};
            const bool twice = std::any_of(hits.begin(), hits.end(), [&](const LineHit& other) {
                return other.lineIndex == placed.lineIndex && other.range->overlaps(*placed.range);
            });
            if (!twice)
                hits << placed;
        }
    }
    return hits;
}

// ---- Values under their labels ----

// A key shown under the label that names it ("Copy the AWS secret access key:" and the key on the
// next row, as web consoles show a new key): the detectors that need the label see the two as one
// line. Only a value that looks like a credential by itself counts: one word of 16 characters or more
// with letters and digits; a sentence or a link under a heading is no value.
bool looksLikeCredential(const QString& value)
{
    if (value.size() < 16 || value.contains(QStringLiteral("://")))
        return false;
    const bool letters = std::any_of(value.begin(), value.end(), [](QChar c) { return c.isLetter(); });
    const bool digits = std::any_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
    return letters && digits;
}

QList<LineHit> valuesUnderLabels(const SecretScanner& scanner, const QList<OCRLine>& lines,
                                 const QList<LineHit>& found)
{
    QList<LineHit> hits;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString label = lines.at(i).text.trimmed();
        if (!label.endsWith(u':') || label.size() < 4 || label.count(u' ') > 7)
            continue;
        // The nearest line under the label, starting near its left edge.
        const QRectF box = lines.at(i).box;
        const double h = std::max(1.0, box.height());
        std::optional<qsizetype> under;
        double underGap = 0;
        for (qsizetype j = 0; j < lines.size(); ++j) {
            const QRectF other = lines.at(j).box;
            if (j == i || other.top() < box.bottom() - h * 0.25 ||
                std::abs(other.left() - box.left()) > 2 * h)
                continue;
            const double gap = other.top() - box.bottom();
            if (gap <= 2 * h && (!under || gap < underGap)) {
                under = j;
                underGap = gap;
            }
        }
        if (!under)
            continue;
        const std::optional<Value> value = fieldValue(lines.at(*under).text);
        if (!value || !looksLikeCredential(value->text))
            continue;
        const TextRange valueRange{value->location, value->text.size()};
        const bool alreadyFound = std::any_of(found.begin(), found.end(), [&](const LineHit& hit) {
            return hit.lineIndex == *under && (!hit.range || hit.range->overlaps(valueRange));
        });
        if (alreadyFound)
            continue;
        const QString joined = label + u' ';
        for (const LineHit& hit : scanner.scan({joined + value->text})) {
            if (!hit.range || hit.range->location < joined.size())
                continue;
            LineHit placed = hit;
            placed.lineIndex = *under;
            placed.range =
                TextRange{value->location + hit.range->location - joined.size(), hit.range->length};
            hits << placed;
        }
    }
    return hits;
}

} // namespace

namespace LayoutScan {

QList<LineHit> scan(const SecretScanner& scanner, const QList<OCRLine>& lines)
{
    QStringList texts;
    texts.reserve(lines.size());
    for (const OCRLine& line : lines)
        texts << line.text;
    QList<LineHit> hits = keepBlocksInTheirColumn(scanner, lines, scanner.scan(texts));
    QList<LineHit> fields = passwordFields(scanner, lines, hits);
    fields << valuesUnderLabels(scanner, lines, hits + fields);
    if (!fields.isEmpty()) {
        hits << fields;
        std::stable_sort(hits.begin(), hits.end(),
                         [](const LineHit& a, const LineHit& b) { return a.lineIndex < b.lineIndex; });
    }
    return hits;
}

} // namespace LayoutScan
