#pragma once

// The findings of one image summarised as a wrapping row of small capsules: one chip per distinct
// finding title, most frequent first, with " ×N" when a title occurs more than once and the
// category's symbol. With a limit, the chips past it fold into one "+N more" chip whose tooltip
// names them.

#include "core/RuleCategory.h"
#include "detection/Finding.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class FlowLayout;

// One distinct finding title: how many findings carry it, and the category of the first of them.
struct ChipGroup
{
    QString title;
    int count = 0;
    RuleCategory category = RuleCategory::custom;

    bool operator==(const ChipGroup&) const = default;
};

// One capsule: a finding title (or the count of folded titles) with an optional symbol. A screen
// reader reads it as text; the symbol is decoration.
class FindingChip : public QLabel
{
    Q_OBJECT

public:
    FindingChip(const QString& text, const QString& symbolName, bool secondary, QWidget* parent = nullptr);

    QString symbolName() const { return m_symbolName; }
    bool isSecondary() const { return m_secondary; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbolName;
    bool m_secondary;
};

class FindingChips : public QWidget
{
    Q_OBJECT

public:
    static constexpr int chipSpacing = 6;

    explicit FindingChips(QWidget* parent = nullptr);

    // Shows a chip per distinct title of `findings`, at most `limit` of them (none: all; a negative
    // limit counts as 0), then the more-chip for the rest.
    void setFindings(const QList<Finding>& findings, std::optional<int> limit = std::nullopt);

    // The chips as shown, the more-chip last when there is one.
    QList<FindingChip*> chips() const;
    FlowLayout* flowLayout() const { return m_layout; }

    // Titles compared as whole, case-sensitive texts; each list in the order of `findings`, with one
    // finding (the first) per secret, so a key block found line by line counts once.
    static QHash<QString, QList<Finding>> findingsByTitle(const QList<Finding>& findings);
    static QList<ChipGroup> chipGroups(const QHash<QString, QList<Finding>>& byTitle);
    // Highest count first; equal counts by title in plain character order (not the locale's).
    static void sortChipGroups(QList<ChipGroup>& groups);
    // "Title", or "Title ×3" for three findings.
    static QString chipText(const ChipGroup& group);

private:
    FlowLayout* m_layout;
};
