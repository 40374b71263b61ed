#pragma once

// The Preview window ("viewer"): one entry's clean image beside its original. There is one window
// per entry; a Preview opened without an entry has none and shows no image.

#include <QSize>
#include <QUuid>
#include <QWidget>

#include <optional>

class ShieldEngine;

class PreviewWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize defaultSize{1100, 720};
    static constexpr QSize minimumContentSize{480, 360};

    PreviewWindow(ShieldEngine& engine, const std::optional<QUuid>& entryID, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    ShieldEngine& engine() const { return m_engine; }
    std::optional<QUuid> entryID() const { return m_entryID; }

private:
    ShieldEngine& m_engine;
    const std::optional<QUuid> m_entryID;
};
