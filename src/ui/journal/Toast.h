#pragma once

// A short message of the Journal window, shown at its bottom edge: what an import or the refresh
// wants the user to know. Every toast posted gets a fresh id; two toasts are the same toast only
// when their ids are, so posting the same words again counts as a new message.

#include <QString>
#include <QUuid>

struct Toast
{
    enum class Tone {
        // Work under way; stays until another toast replaces it.
        progress,
        // Something was blacked out.
        success,
        // Nothing to do, nothing wrong.
        clean,
        // Something was refused or failed.
        warning,
    };

    QUuid id;
    // Shown as given: whoever builds the toast has translated it.
    QString message;
    Tone tone = Tone::clean;

    // A new toast with a fresh id.
    static Toast make(const QString& message, Tone tone);

    // Every toast but a progress toast goes away by itself.
    bool dismissesItself() const { return tone != Tone::progress; }

    bool operator==(const Toast& other) const { return id == other.id; }
};
