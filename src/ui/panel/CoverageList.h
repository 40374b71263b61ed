#pragma once

// The tray panel's capture paths, one row each: screenshot files in the watched folders, and
// images copied to the clipboard. Each row follows the preferences and the engine as they change.
//
// Linux desktops have no floating screenshot thumbnail that could carry a capture past the check,
// so there is no row for one. The clipboard row says what is true of this session: where copies
// cannot be seen at all (a Wayland session without XWayland), it asks for attention rather than
// claiming protection.

#include "ui/panel/CoverageRow.h"

#include <QString>
#include <QWidget>

class ShieldEngine;

class CoverageList : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowSpacing = 2;

    struct Row
    {
        QString detail;
        CoverageState state;
    };

    explicit CoverageList(ShieldEngine& engine, QWidget* parent = nullptr);

    CoverageRow* screenshotFilesRow() const { return m_files; }
    CoverageRow* clipboardRow() const { return m_clipboard; }

    // The path alone, or the path and how many more folders are watched besides it.
    static QString folderSummary(const QString& abbreviatedPath, int moreFolders);
    static Row screenshotFiles(bool paused, bool guarded, const QString& folderSummary);
    static Row copiedScreenshots(bool paused, bool guarded, bool canWatch);

private:
    void refresh();

    ShieldEngine& m_engine;
    CoverageRow* m_files;
    CoverageRow* m_clipboard;
};
