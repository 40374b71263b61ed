#pragma once

// The Setup window ("setup"): the first-run checklist and the test shot. It opens by itself at
// launch until setup has been finished once. Its size follows its content and the user cannot
// resize it; it does not remember where it was.

#include <QWidget>

class ShieldEngine;

class SetupWindow : public QWidget
{
    Q_OBJECT
public:
    // The content is this wide and at least this high.
    static constexpr int contentWidth = 820;
    static constexpr int minimumContentHeight = 540;

    explicit SetupWindow(ShieldEngine& engine, QWidget* parent = nullptr);
    ~SetupWindow() override;

    ShieldEngine& engine() const { return m_engine; }

private:
    ShieldEngine& m_engine;
};
