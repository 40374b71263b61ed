#pragma once

// What the Journal window does with files the user hands it (dropped from a file manager or chosen
// in the file dialog): folders are opened one level deep, only the image types the engine redacts
// are kept, the application's own files are refused, and the rest go to the engine's import. The
// toasts that tell the user about it are worked out here too.

#include "engine/ImportResult.h"
#include "ui/journal/Toast.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class Journal;

class JournalImport
{
    Q_DECLARE_TR_FUNCTIONS(JournalImport)

public:
    // The files a URL stands for: itself when it is a file, the visible entries of a folder sorted
    // by name (sub-folders included; the type filter drops them), nothing when nothing is there or
    // the folder cannot be listed.
    static QStringList filesToImport(const QUrl& url);
    // Whether the file's name gives a type the engine can redact.
    static bool isSupportedImage(const QString& path);

    // The files of a drop or a choice, split: those to import, and whether any of the application's
    // own files came along.
    struct Plan
    {
        QStringList fresh;
        int internalCount = 0;
    };
    static Plan plan(const QList<QUrl>& urls, const Journal& journal);
    // The same in two steps: the supported image files the URLs stand for, which lists folders and
    // asks the MIME database and so runs off the GUI thread (it touches nothing else), then the
    // split of those files against the Journal's folders.
    static QStringList candidates(const QList<QUrl>& urls);
    static Plan plan(const QStringList& candidates, const Journal& journal);

    // The toast to show before importing: a refusal when nothing is left to import (then nothing
    // is imported), otherwise the progress message.
    static Toast startToast(const Plan& plan);
    // The one-line summary of a finished import.
    static Toast summary(const ImportResult& result);
};
