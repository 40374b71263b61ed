#pragma once

// What the tray panel shows before anything was caught: an invitation to try Kelvane with a test
// shot, which runs in the Setup window.

#include "ui/shared/PanelHandle.h"
#include "ui/shared/PanelWindowButton.h"

#include <QWidget>

#include <memory>

class NoCatchYet : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spacing = 8;
    static constexpr int symbolPointSize = 26;
    static constexpr int verticalPadding = 8;

    NoCatchYet(PanelWindowButton::OpenWindow openWindow, std::shared_ptr<PanelHandle> panel,
               QWidget* parent = nullptr);

    PanelWindowButton* testShotButton() const { return m_testShot; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanelWindowButton* m_testShot;
};
