#pragma once

#include "platform/ScreenshotService.h"

#include <QList>

// A ScreenshotService whose answers tests set; it records every switch of the thumbnail.
class FakeScreenshotService final : public ScreenshotService
{
public:
    QUrl screenshotFolder() const override { return m_folder; }
    bool hasFloatingThumbnail() const override { return m_hasThumbnail; }
    bool showsFloatingThumbnail() const override { return m_hasThumbnail && m_showsThumbnail; }
    // Completes at once; the new value holds unless setSwitchFails(true).
    QFuture<void> setShowsFloatingThumbnail(bool show) override;

    void setScreenshotFolder(const QUrl& folder) { m_folder = folder; }
    void setHasFloatingThumbnail(bool has) { m_hasThumbnail = has; }
    void setShowsFloatingThumbnailValue(bool shows) { m_showsThumbnail = shows; }
    void setSwitchFails(bool fails) { m_switchFails = fails; }
    QList<bool> switchCalls() const { return m_switchCalls; }

private:
    QUrl m_folder;
    bool m_hasThumbnail = false;
    bool m_showsThumbnail = false;
    bool m_switchFails = false;
    QList<bool> m_switchCalls;
};
