#pragma once

#include <QFuture>
#include <QUrl>

// The desktop's screenshot tool as far as protection depends on it: the folder it saves into and
// its floating thumbnail (a preview that can be dragged elsewhere before the file is written).
class ScreenshotService
{
public:
    virtual ~ScreenshotService() = default;

    // The folder the screenshot tool saves into, as a local file URL. It may not exist yet.
    virtual QUrl screenshotFolder() const = 0;
    // Whether the tool has a floating thumbnail at all; when it has none the switch below is not
    // applicable and reads as off.
    virtual bool hasFloatingThumbnail() const = 0;
    virtual bool showsFloatingThumbnail() const = 0;
    // Switches the thumbnail; completes when the change has been made (or has failed). Callers read
    // showsFloatingThumbnail() again afterwards to learn what really holds.
    virtual QFuture<void> setShowsFloatingThumbnail(bool show) = 0;
};
