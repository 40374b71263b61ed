#pragma once

// The Journal's import panel: a window-modal file dialog over the window that asks for image files,
// or for a folder (a file dialog cannot offer both at once), and hands back what the user chose.
// Opened, not executed, so the window's event loop keeps running while it is up.

#include <QCoreApplication>
#include <QList>
#include <QUrl>

#include <functional>

class QWidget;

class JournalImportPanel
{
    Q_DECLARE_TR_FUNCTIONS(JournalImportPanel)

public:
    // What the user picks to import: image files, or a folder (whose images are imported).
    enum class Choice {
        images,
        folder,
    };
    using Chosen = std::function<void(const QList<QUrl>& urls)>;

    // Opens the dialog over `parent`; `chosen` gets the choice, or is never called when the user
    // cancels.
    static void open(QWidget* parent, Choice choice, Chosen chosen);
};
