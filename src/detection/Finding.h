#pragma once

// One secret found in an image: which rule found it and the area to cover, in pixels of the decoded
// image (top-left origin). Stored inside journal entries as JSON.

#include "core/RuleCategory.h"
#include "detection/covers/RedactionMark.h"

#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <optional>

struct Finding
{
    QUuid id;
    QString ruleID;
    QString title;
    RuleCategory category = RuleCategory::custom;
    QRectF rect;

    // What the renderer covers for this finding: its rectangle, title and category.
    RedactionMark mark() const { return {rect, title, category}; }

    // A finding with a fresh random id.
    static Finding make(QString ruleID, QString title, RuleCategory category, QRectF rect);

    // {"id", "ruleID", "title", "category", "rect": [[x, y], [width, height]]}.
    QJsonObject toJson() const;
    // Every key is required; a wrong type, an unknown category or a number that is not finite fails
    // the whole finding. Other keys are ignored. The title is read in the current language (see
    // currentTitle).
    static std::optional<Finding> fromJson(const QJsonObject& object);

    // The findings grouped into the secrets they show, each group in the order given, the groups in
    // the order of their first finding. A rule that covers whole blocks (a private key) leaves one
    // finding per line of its block; those lines are one secret. Every count of secrets shown to the
    // user is the number of these groups, whatever the stored findings are.
    static QList<QList<Finding>> secrets(const QList<Finding>& findings);
    static qsizetype secretCount(const QList<Finding>& findings);

    // The title a finding stored as `storedTitle` shows now: a built-in detector's title in the
    // current language, whatever language it was caught in; a custom rule's untranslated fallback
    // title translated; any other title as stored.
    static QString currentTitle(const QString& ruleID, const QString& storedTitle);

    // All five fields; rectangles by exact position and size.
    bool operator==(const Finding& other) const;
};

size_t qHash(const Finding& finding, size_t seed = 0) noexcept;
