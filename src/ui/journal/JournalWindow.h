#pragma once

// The Journal window ("journal"): every caught image, with its inspector. One at most is open; it is
// made when it opens and deleted when it closes, so each opening starts with fresh view state.

#include <QSize>
#include <QWidget>

class ShieldEngine;

class JournalWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize defaultSize{900, 580};
    // The list area (260 × 420) beside the inspector column (at least 300 wide).
    static constexpr QSize minimumContentSize{560, 420};

    explicit JournalWindow(ShieldEngine& engine, QWidget* parent = nullptr);
    ~JournalWindow() override;

    ShieldEngine& engine() const { return m_engine; }

private:
    ShieldEngine& m_engine;
};
