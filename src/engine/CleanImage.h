#pragma once

// A clean image in the forms its places keep it, so that every file's bytes match its name: PNG
// for the Journal's clean.png, the clean copy beside a screenshot, export copies and the
// clipboard; the screenshot's own format for the screenshot file itself.

#include <QByteArray>

struct CleanImage
{
    QByteArray png;
    // For writing over the screenshot file: the original's own bytes when nothing is covered,
    // otherwise the covered image in the format the file's name gives. Empty when it was not asked
    // for, or that format cannot be written here.
    QByteArray screenshotBytes;
};
