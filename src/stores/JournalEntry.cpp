/*
 * Turns a journal entry's stored fields into what callers ask of it: which findings are covered,
 * how far the image is redacted and a one-line summary. It also converts the entry to and from
 * JSON and compares and hashes it. The covering answers start from the full findings list and
 * subtract the disabled ids, so switching a finding off never loses it. The JSON, equality and
 * hash code keep an absent optional apart from one that is present but empty. A new stored field
 * therefore has to be added to writing, reading, comparing and hashing together.
 */
#include "stores/JournalEntry.h"

#include "core/Json.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QJsonArray>

#include <algorithm>

// Keeps the order of the findings. A disabled id that matches no finding has no effect.
QList<Finding> JournalEntry::activeFindings() const
{
    if (!disabledFindingIDs || disabledFindingIDs->isEmpty())
        return findings;
    QList<Finding> active;
    for (const Finding& finding : findings) {
        if (!disabledFindingIDs->contains(finding.id))
            active.append(finding);
    }
    return active;
}

// Counts secrets, not findings: one secret may span several findings, and it counts only when none
// of them is disabled. With one secret of three lines and one of a single line, disabling the
// second line of the first leaves a count of 1, although three findings are still active.
qsizetype JournalEntry::coveredSecretCount() const
{
    const QList<QList<Finding>> secrets = Finding::secrets(findings);
    if (!disabledFindingIDs || disabledFindingIDs->isEmpty())
        return secrets.size();
    return std::count_if(secrets.begin(), secrets.end(), [this](const QList<Finding>& secret) {
        return std::none_of(secret.begin(), secret.end(),
                            [this](const Finding& line) { return disabledFindingIDs->contains(line.id); });
    });
}

// The comparison with the full count comes first, so an entry without findings (0 of 0) is full
// rather than none. With five findings, disabling two leaves three active and gives partial.
RedactionState JournalEntry::redactionState() const
{
    const qsizetype active = activeFindings().size();
    if (active == findings.size())
        return RedactionState::full;
    if (active == 0)
        return RedactionState::none;
    return RedactionState::partial;
}

// Names distinct titles in order of first appearance, disabled findings included. Four titles A,
// B, C, D give "A · B · +2 more".
QString JournalEntry::summary() const
{
    QStringList titles;
    for (const Finding& finding : findings) {
        if (!titles.contains(finding.title))
            titles.append(finding.title);
    }
    if (titles.isEmpty())
        return QCoreApplication::translate("JournalEntry", "Nothing found");
    if (titles.size() <= 2)
        return titles.join(QStringLiteral(" \u00B7 "));
    // One arg call with three strings substitutes them in a single pass, so a title that itself
    // contains "%2" is left as it is.
    return QCoreApplication::translate("JournalEntry", "%1 · %2 · +%3 more")
        .arg(titles.at(0), titles.at(1), QString::number(titles.size() - 2));
}

// When the entry has its own style, the reference points into the entry and must not outlive it or
// a change of its style.
const RedactionStyle& JournalEntry::effectiveStyle() const
{
    return style ? *style : RedactionStyle::defaultStyle();
}

// Absent optionals get no key at all.
QJsonObject JournalEntry::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), Json::uuidString(id));
    object.insert(QStringLiteral("date"), Json::dateValue(date));
    object.insert(QStringLiteral("source"), rawValue(source));
    object.insert(QStringLiteral("displayName"), displayName);
    if (filePath)
        object.insert(QStringLiteral("filePath"), *filePath);
    if (cleanCopyPath)
        object.insert(QStringLiteral("cleanCopyPath"), *cleanCopyPath);
    QJsonArray findingArray;
    for (const Finding& finding : findings)
        findingArray.append(finding.toJson());
    object.insert(QStringLiteral("findings"), findingArray);
    object.insert(QStringLiteral("pixelWidth"), QJsonValue(pixelWidth));
    object.insert(QStringLiteral("pixelHeight"), QJsonValue(pixelHeight));
    // An empty set is still written, as [], so that reading gives back an empty set and not an
    // absent one.
    if (disabledFindingIDs) {
        QJsonArray ids;
        for (const QUuid& findingID : *disabledFindingIDs)
            ids.append(Json::uuidString(findingID));
        object.insert(QStringLiteral("disabledFindingIDs"), ids);
    }
    if (revision)
        object.insert(QStringLiteral("revision"), QJsonValue(*revision));
    if (style)
        object.insert(QStringLiteral("style"), style->toJson());
    return object;
}

// All or nothing: a failed read, an unknown source or one bad finding, disabled id or style
// rejects the whole entry. Reader failures are checked once, after the last field has been asked
// for.
std::optional<JournalEntry> JournalEntry::fromJson(const QJsonObject& object)
{
    Json::ObjectReader reader(object);
    JournalEntry entry;
    entry.id = reader.uuid(QStringLiteral("id"), Json::ObjectReader::Required);
    entry.date = reader.date(QStringLiteral("date"), Json::ObjectReader::Required);
    const QString source = reader.string(QStringLiteral("source"), Json::ObjectReader::Required);
    entry.displayName = reader.string(QStringLiteral("displayName"), Json::ObjectReader::Required);
    entry.filePath = reader.optionalString(QStringLiteral("filePath"));
    entry.cleanCopyPath = reader.optionalString(QStringLiteral("cleanCopyPath"));
    const QJsonArray findingArray = reader.array(QStringLiteral("findings"), Json::ObjectReader::Required);
    entry.pixelWidth = reader.integer(QStringLiteral("pixelWidth"), Json::ObjectReader::Required);
    entry.pixelHeight = reader.integer(QStringLiteral("pixelHeight"), Json::ObjectReader::Required);
    // The array alone could not tell a missing key from [], so presence is asked separately.
    const bool hasDisabled = reader.has(QStringLiteral("disabledFindingIDs"));
    const QJsonArray disabled = reader.array(QStringLiteral("disabledFindingIDs"));
    entry.revision = reader.optionalInteger(QStringLiteral("revision"));
    const bool hasStyle = reader.has(QStringLiteral("style"));
    const QJsonObject style = reader.object(QStringLiteral("style"));
    if (!reader.ok())
        return std::nullopt;

    const auto sourceCase = captureSourceFromRawValue(source);
    if (!sourceCase)
        return std::nullopt;
    entry.source = *sourceCase;

    for (const QJsonValue& element : findingArray) {
        if (!element.isObject())
            return std::nullopt;
        auto finding = Finding::fromJson(element.toObject());
        if (!finding)
            return std::nullopt;
        entry.findings.append(std::move(*finding));
    }
    if (hasDisabled) {
        QSet<QUuid> ids;
        for (const QJsonValue& element : disabled) {
            const auto findingID = element.isString() ? Json::parseUuid(element.toString()) : std::nullopt;
            if (!findingID)
                return std::nullopt;
            ids.insert(*findingID);
        }
        entry.disabledFindingIDs = std::move(ids);
    }
    if (hasStyle) {
        entry.style = RedactionStyle::fromJson(style);
        if (!entry.style)
            return std::nullopt;
    }
    return entry;
}

// An absent disabled set and an empty one compare as different, although both leave every finding
// active.
bool JournalEntry::operator==(const JournalEntry& other) const
{
    return id == other.id && date == other.date && source == other.source &&
           displayName == other.displayName && filePath == other.filePath &&
           cleanCopyPath == other.cleanCopyPath && findings == other.findings &&
           pixelWidth == other.pixelWidth && pixelHeight == other.pixelHeight &&
           disabledFindingIDs == other.disabledFindingIDs && revision == other.revision &&
           style == other.style;
}

namespace {

// The XOR keeps a present value whose hash happens to equal the seed from looking like an absent
// one.
template <typename T> size_t hashOptional(const std::optional<T>& value, size_t seed)
{
    return value ? qHash(*value, seed) ^ 0x5bd1e995u : seed;
}

} // namespace

// Covers the same fields as operator==, so that equal entries hash alike. A field hashed here but
// not compared there would break lookups in hash containers.
size_t qHash(const JournalEntry& entry, size_t seed) noexcept
{
    QtPrivate::QHashCombine combine;
    size_t hash = seed;
    hash = combine(hash, entry.id);
    hash = combine(hash, entry.date);
    hash = combine(hash, entry.source);
    hash = combine(hash, entry.displayName);
    hash = combine(hash, hashOptional(entry.filePath, seed));
    hash = combine(hash, hashOptional(entry.cleanCopyPath, seed));
    hash = combine(hash, qHashRange(entry.findings.begin(), entry.findings.end(), seed));
    hash = combine(hash, entry.pixelWidth);
    hash = combine(hash, entry.pixelHeight);
    // A sum does not depend on the order in which the set hands out its members.
    size_t disabled = entry.disabledFindingIDs ? 0x9e3779b9u : 0;
    // The sum starts from a nonzero value for a present set, which keeps an empty set apart from
    // an absent one here too.
    if (entry.disabledFindingIDs) {
        for (const QUuid& findingID : *entry.disabledFindingIDs)
            disabled += qHash(findingID, seed);
    }
    hash = combine(hash, disabled);
    hash = combine(hash, hashOptional(entry.revision, seed));
    hash = combine(hash, hashOptional(entry.style, seed));
    return hash;
}
