#pragma once

// One watched folder in the Protection pane: its symbol, its name with the path below, and at the
// trailing edge either a switch that turns watching it on and off or a button that removes it from
// the list. A folder that is gone is shown in orange as not found; a folder that is only not made
// yet (the desktop makes its screenshot folder with the first screenshot) is shown as waiting, in
// the ordinary shade, since nothing is wrong.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class ElidedLabel;
class Preferences;
class ProtectionSwitch;
class QLabel;
class QToolButton;
class ToneLabel;

class FolderRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spacing = 10;
    static constexpr int symbolWidth = 20;
    static constexpr int symbolSize = 16;

    enum class Presence { present, waiting, missing };

    // The switch's value and its setter.
    struct Binding
    {
        std::function<bool()> get;
        std::function<void(bool)> set;
    };

    // `path` is shown as given (the caller abbreviates the home folder). With a binding the row has
    // a switch; without one, a remove button when `onRemove` is given; else no control.
    FolderRow(const QString& symbol, const QString& title, const QString& path, std::optional<Binding> isOn,
              Presence presence, std::function<void()> onRemove, QWidget* parent = nullptr);

    QString symbol() const { return m_symbol; }
    QString title() const { return m_title; }
    QString path() const { return m_path; }
    Presence presence() const { return m_presence; }
    // Shows the binding's value again (after a change made elsewhere).
    void refresh();

    ToneLabel* titleLabel() const { return m_titleLabel; }
    ElidedLabel* pathLabel() const { return m_pathLabel; }
    // None when the row has no switch.
    ProtectionSwitch* toggle() const { return m_toggle; }
    // None when the row has no remove button.
    QToolButton* removeButton() const { return m_remove; }

    // The line under the title for a path in that state.
    static QString pathText(const QString& path, Presence presence);

    // Appends the paths to the extra folders as they are (no filtering: the caller filters) and
    // writes the whole list, announcing the change even when `paths` is empty.
    static void addExtraFolders(Preferences& preferences, const QStringList& paths);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateToggleHelp();
    void paintRemoveIcon();

    QString m_symbol;
    QString m_title;
    QString m_path;
    Presence m_presence;
    std::optional<Binding> m_binding;
    std::function<void()> m_onRemove;
    ToneLabel* m_titleLabel;
    ElidedLabel* m_pathLabel;
    ProtectionSwitch* m_toggle = nullptr;
    QToolButton* m_remove = nullptr;
};
