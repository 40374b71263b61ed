#pragma once

// The record of one caught image in the Journal: which image, where from, what was found, which
// findings the user left visible, how often the clean image was rewritten and in which style.
// A plain value; the Journal keeps the list and changes fields only through its operations.

#include "detection/Finding.h"
#include "detection/covers/RedactionStyle.h"
#include "stores/CaptureSource.h"
#include "stores/RedactionState.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <optional>

struct JournalEntry
{
    QUuid id;
    QDateTime date;
    CaptureSource source = CaptureSource::file;
    // The file's name with its extension, or a label given when the entry was made ("Clipboard
    // image", "Test shot") in the language in force then; never translated again.
    QString displayName;
    std::optional<QString> filePath;
    std::optional<QString> cleanCopyPath;
    QList<Finding> findings;
    qint64 pixelWidth = 0;
    qint64 pixelHeight = 0;
    // Findings the user chose to leave visible. Absent and empty mean the same to every derived
    // value; they differ only for equality and in the JSON.
    std::optional<QSet<QUuid>> disabledFindingIDs;
    // How often clean.png was rewritten; absent counts as 0.
    std::optional<qint64> revision;
    // Absent means RedactionStyle::defaultStyle().
    std::optional<RedactionStyle> style;

    // The findings still covered, in order.
    QList<Finding> activeFindings() const;
    RedactionState redactionState() const;
    // One line naming the distinct finding titles, localized.
    QString summary() const;
    qsizetype findingCount() const { return findings.size(); }
    // The secrets the findings show (a key block found line by line is one), and those of them
    // still covered on every line: what every count shown to the user counts.
    qsizetype secretCount() const { return Finding::secretCount(findings); }
    qsizetype coveredSecretCount() const;
    qint64 revisionValue() const { return revision.value_or(0); }
    // The style the clean image is drawn in.
    const RedactionStyle& effectiveStyle() const;

    // The element of index.json; absent optionals are left out.
    QJsonObject toJson() const;
    // Nothing when a required key is missing or null, a value has the wrong type, the source is
    // not one of the four raw values, an id is not a UUID, or a finding or the style fails.
    static std::optional<JournalEntry> fromJson(const QJsonObject& object);

    bool operator==(const JournalEntry& other) const;
};

size_t qHash(const JournalEntry& entry, size_t seed = 0) noexcept;
