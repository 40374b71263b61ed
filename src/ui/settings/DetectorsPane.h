#pragma once

// The Detectors pane of the Settings window: every built-in detector in one group per category,
// each a DetectorRow with its switch and, on demand, its patterns; above them a "Try it" box that
// shows at once what the current settings would black out in a pasted line, and the "Show and
// edit patterns" switch (kept in the settings file, so it survives the pane).
//
// A search field, placed by the window in its title bar, narrows the list 0.15 s after the last
// keystroke; rows it leaves out are only hidden, so an open editor keeps its state. The window's
// subtitle counts the detectors that are on and can match, and names how many are on but match
// nothing. A detector asked for through the engine's
// detectorToReveal is scrolled to the middle, opened and flashed.

#include "detection/rules/DetectorPattern.h"
#include "detection/rules/SecretRule.h"
#include "ui/shared/SearchField.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class DetectorRow;
class GroupedSection;
class GrowingTextEdit;
class ProtectionSwitch;
class QScrollArea;
class QSequentialAnimationGroup;
class QTimer;
class QVBoxLayout;
class ShieldEngine;
class SpringAnimation;
class TesterResult;
class ToneLabel;

class DetectorsPane : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maximumContentWidth = 704;
    static constexpr int minimumSideInset = 20;
    static constexpr int searchDelayMs = 150;
    static constexpr int revealDelayMs = 150;
    // The settings-file key of "Show and edit patterns".
    static const QString showsPatternsKey;

    struct Column
    {
        int contentWidth = 0;
        int sideInset = 0;
        bool operator==(const Column&) const = default;
    };
    // The centred column for a pane `width` wide: at most 704, at least 20 free at each side.
    static Column column(int width);

    explicit DetectorsPane(ShieldEngine& engine, QWidget* parent = nullptr);
    ~DetectorsPane() override;

    // The search field; the window puts it into its title bar (it is the pane's, and goes with it).
    SearchField* searchField() const { return m_search; }
    // "%1 of %2 on": the detectors that are on and can match, of all built-in ones; followed by how
    // many are switched on but match nothing, when any are.
    QString subtitle() const;
    int enabledCount() const;
    int enabledMatchingNothingCount() const;

    bool showsPatterns() const { return m_showsPatterns; }
    void setShowsPatterns(bool on);
    // The text the list is filtered by now (the search text as the debounce last applied it).
    QString query() const { return m_query; }
    // The detectors that match the query, in catalogue order.
    QList<SecretRule> filteredRules() const;
    static QList<SecretRule> filteredRules(const QString& query,
                                           const QMap<QString, QList<DetectorPattern>>& overrides);

    QString sample() const;
    // Takes the engine's detectorToReveal, if any (see above).
    void reveal();
    std::optional<QString> highlightedID() const { return m_highlightedID; }

    // The pieces, for tests and for finding them by name.
    QScrollArea* scrollArea() const { return m_scroll; }
    GrowingTextEdit* sampleField() const { return m_sampleField; }
    // None while the sample is empty.
    TesterResult* testerResult() const { return m_tester; }
    ProtectionSwitch* patternsSwitch() const { return m_patternsSwitch; }
    GroupedSection* tryItSection() const { return m_tryIt; }
    GroupedSection* categorySection(RuleCategory category) const { return m_sections.value(category); }
    DetectorRow* row(const QString& detectorID) const;
    // The row's line: the row with its padding and the highlight behind it.
    QWidget* line(const QString& detectorID) const;
    QWidget* noResultsView() const { return m_noResults; }
    ToneLabel* noResultsLabel() const { return m_noResultsTitle; }

Q_SIGNALS:
    void subtitleChanged(const QString& subtitle);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Line;

    void buildTryIt();
    void buildGroups();
    void buildNoResults();
    void setSample(const QString& sample);
    void searchEdited(const QString& text);
    void applyQuery(const QString& query);
    void updateSubtitle();
    void scrollAndFlash(const QString& detectorID);

    ShieldEngine& m_engine;
    bool m_showsPatterns = false;
    QString m_query;
    QString m_subtitle;
    bool m_shownOnce = false;
    std::optional<QString> m_highlightedID;

    QPointer<SearchField> m_search;
    QTimer* m_searchDelay;
    QScrollArea* m_scroll;
    QVBoxLayout* m_stack;
    GroupedSection* m_tryIt = nullptr;
    GrowingTextEdit* m_sampleField = nullptr;
    QWidget* m_resultBox = nullptr;
    TesterResult* m_tester = nullptr;
    ProtectionSwitch* m_patternsSwitch = nullptr;
    QMap<RuleCategory, GroupedSection*> m_sections;
    QHash<QString, Line*> m_lines;
    QWidget* m_noResults = nullptr;
    ToneLabel* m_noResultsTitle = nullptr;
    SpringAnimation* m_scrollSpring;
    QPointer<QWidget> m_scrollTarget;
    int m_scrollStart = 0;
    QPointer<QSequentialAnimationGroup> m_flash;
};
