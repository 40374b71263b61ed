#include "detection/Finding.h"

#include "core/Json.h"
#include "detection/rules/SecretRule.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// A pair of finite numbers, or nothing.
std::optional<std::pair<double, double>> readPair(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray pair = value.toArray();
    if (pair.size() != 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble())
        return std::nullopt;
    const double first = pair.at(0).toDouble();
    const double second = pair.at(1).toDouble();
    if (!std::isfinite(first) || !std::isfinite(second))
        return std::nullopt;
    return std::make_pair(first, second);
}

// Whether the rule with this id covers whole blocks of lines. Custom rules never do.
bool coversBlocks(const QString& ruleID)
{
    static const QSet<QString> ids = [] {
        QSet<QString> blockRules;
        for (const SecretRule& rule : SecretRule::builtIn()) {
            if (rule.scope.kind() == RuleScope::Kind::block)
                blockRules.insert(rule.id);
        }
        return blockRules;
    }();
    return ids.contains(ruleID);
}

// Whether `next` is the line right under `above` in one block: it starts lower, leaves less than
// a line's height free between the two, and shares some of their width. The stored findings keep
// no line numbers, so the block is told by where its lines stand.
bool continuesBlock(const QRectF& above, const QRectF& next)
{
    const QRectF a = above.normalized();
    const QRectF b = next.normalized();
    const double gap = b.top() - a.bottom();
    const double lineHeight = std::max(a.height(), b.height());
    const bool sharesWidth = std::min(a.right(), b.right()) > std::max(a.left(), b.left());
    return b.top() > a.top() && gap < lineHeight && sharesWidth;
}

} // namespace

QList<QList<Finding>> Finding::secrets(const QList<Finding>& findings)
{
    QList<QList<Finding>> groups;
    for (const Finding& finding : findings) {
        QList<Finding>* block = nullptr;
        if (coversBlocks(finding.ruleID)) {
            for (QList<Finding>& group : groups) {
                if (group.last().ruleID == finding.ruleID &&
                    continuesBlock(group.last().rect, finding.rect)) {
                    block = &group;
                    break;
                }
            }
        }
        if (block)
            block->append(finding);
        else
            groups.append({finding});
    }
    return groups;
}

qsizetype Finding::secretCount(const QList<Finding>& findings)
{
    return secrets(findings).size();
}

QString Finding::currentTitle(const QString& ruleID, const QString& storedTitle)
{
    // The catalogue's titles are in the language the process started with.
    static const QHash<QString, QString> builtInTitles = [] {
        QHash<QString, QString> titles;
        for (const SecretRule& rule : SecretRule::builtIn())
            titles.insert(rule.id, rule.title);
        return titles;
    }();
    if (const auto title = builtInTitles.constFind(ruleID); title != builtInTitles.cend())
        return *title;
    // A custom rule without a name of its own was stored under the untranslated title.
    if (ruleID.startsWith(QStringLiteral("custom.")))
        return QCoreApplication::translate("CustomRule", storedTitle.toUtf8().constData());
    return storedTitle;
}

Finding Finding::make(QString ruleID, QString title, RuleCategory category, QRectF rect)
{
    return Finding{QUuid::createUuid(), std::move(ruleID), std::move(title), category, rect};
}

QJsonObject Finding::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), Json::uuidString(id)},
        {QStringLiteral("ruleID"), ruleID},
        {QStringLiteral("title"), title},
        {QStringLiteral("category"), rawValue(category)},
        {QStringLiteral("rect"),
         QJsonArray{QJsonArray{rect.x(), rect.y()}, QJsonArray{rect.width(), rect.height()}}},
    };
}

std::optional<Finding> Finding::fromJson(const QJsonObject& object)
{
    Json::ObjectReader reader(object);
    Finding finding;
    finding.id = reader.uuid(QStringLiteral("id"), Json::ObjectReader::Required);
    finding.ruleID = reader.string(QStringLiteral("ruleID"), Json::ObjectReader::Required);
    finding.title = reader.string(QStringLiteral("title"), Json::ObjectReader::Required);
    finding.title = currentTitle(finding.ruleID, finding.title);
    const auto category =
        ruleCategoryFromRawValue(reader.string(QStringLiteral("category"), Json::ObjectReader::Required));
    const QJsonArray rect = reader.array(QStringLiteral("rect"), Json::ObjectReader::Required);
    if (!reader.ok() || !category || rect.size() != 2)
        return std::nullopt;
    const auto origin = readPair(rect.at(0));
    const auto size = readPair(rect.at(1));
    if (!origin || !size)
        return std::nullopt;
    finding.category = *category;
    finding.rect = QRectF(origin->first, origin->second, size->first, size->second);
    return finding;
}

bool Finding::operator==(const Finding& other) const
{
    // QRectF's own == is fuzzy; findings compare their rectangles exactly.
    return id == other.id && ruleID == other.ruleID && title == other.title && category == other.category &&
           rect.x() == other.rect.x() && rect.y() == other.rect.y() && rect.width() == other.rect.width() &&
           rect.height() == other.rect.height();
}

size_t qHash(const Finding& finding, size_t seed) noexcept
{
    return qHashMulti(seed, finding.id, finding.ruleID, finding.title, finding.category,
                      finding.rect.x() + 0.0, finding.rect.y() + 0.0, finding.rect.width() + 0.0,
                      finding.rect.height() + 0.0);
}
