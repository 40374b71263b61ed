// The clipboard the application gets in each kind of session, with Qt on a real X server as it runs
// in a Wayland session through XWayland: outside Wayland the X clipboard is watched; a Wayland
// compositor without a data-control protocol leaves it unwatched, since XWayland passes the Wayland
// clipboard on only as the compositor allows (sway: while an X window has the focus). The session
// with data control is tested on sway (engine_clipboard_guard_wayland_test).

#include "platform/Clipboard.h"
#include "platform/DataControlClipboard.h"
#include "support/FakeCompositor.h"
#include "support/ScopedEnv.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <wayland-client.h>

namespace {

TEST(ClipboardSessionXTest, OnlyAnXSessionOrDataControlCountsAsWatchable)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QTemporaryDir runtime;
    ScopedEnv runtimeDir("XDG_RUNTIME_DIR", runtime.path().toUtf8().constData());

    {
        ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        const std::shared_ptr<Clipboard> clipboard = Clipboard::forSession();
        EXPECT_EQ(dynamic_cast<DataControlClipboard*>(clipboard.get()), nullptr);
        EXPECT_TRUE(clipboard->canWatch());
    }
    {
        FakeCompositor mutterLike(
            {&wl_compositor_interface, &wl_seat_interface, &wl_data_device_manager_interface});
        ScopedEnv wayland("WAYLAND_DISPLAY", mutterLike.socket().c_str());
        const std::shared_ptr<Clipboard> clipboard = Clipboard::forSession();
        EXPECT_EQ(dynamic_cast<DataControlClipboard*>(clipboard.get()), nullptr);
        EXPECT_FALSE(clipboard->canWatch());
        // Our own copies still reach the X clipboard.
        clipboard->write({{QStringLiteral("text/plain"), QByteArrayLiteral("copied")}});
        EXPECT_EQ(clipboard->data(QStringLiteral("text/plain")), QByteArrayLiteral("copied"));
    }
}

} // namespace
