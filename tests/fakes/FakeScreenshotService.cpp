#include "fakes/FakeScreenshotService.h"

#include <QFuture>

QFuture<void> FakeScreenshotService::setShowsFloatingThumbnail(bool show)
{
    m_switchCalls.append(show);
    if (!m_failing)
        m_showsThumbnail = show;
    return QtFuture::makeReadyFuture();
}
