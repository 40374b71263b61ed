// Which clipboard a session allows, asked of a real (if tiny) Wayland compositor: one that offers a
// data-control protocol and a seat is watched through it; one without either is reported as not
// watchable; with no Wayland session at all, or none answering, the X clipboard is used.

#include "platform/DataControlProtocol.h"
#include "platform/WaylandSession.h"
#include "support/ScopedEnv.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <wayland-client.h>
#include <wayland-server.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using Access = WaylandSession::ClipboardAccess;

// A compositor that advertises the given globals on a socket of its own and serves nothing else,
// dispatching on a thread of its own until destroyed.
class FakeCompositor
{
public:
    explicit FakeCompositor(const std::vector<const wl_interface*>& globals) : m_display(wl_display_create())
    {
        if (const char* socket = wl_display_add_socket_auto(m_display))
            m_socket = socket;
        for (const wl_interface* interface : globals)
            wl_global_create(m_display, interface, interface->version, const_cast<wl_interface*>(interface),
                             &bind);
        m_thread = std::thread([this] {
            wl_event_loop* loop = wl_display_get_event_loop(m_display);
            while (!m_stop) {
                wl_event_loop_dispatch(loop, 20);
                wl_display_flush_clients(m_display);
            }
        });
    }
    ~FakeCompositor()
    {
        m_stop = true;
        m_thread.join();
        wl_display_destroy_clients(m_display);
        wl_display_destroy(m_display);
    }
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    const std::string& socket() const { return m_socket; }

private:
    static void bind(wl_client* client, void* interface, uint32_t version, uint32_t id)
    {
        wl_resource_create(client, static_cast<const wl_interface*>(interface), int(version), id);
    }

    wl_display* m_display;
    std::string m_socket;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

class WaylandSessionTest : public ::testing::Test
{
protected:
    QTemporaryDir m_runtime;
    ScopedEnv m_runtimeDir{"XDG_RUNTIME_DIR", m_runtime.path().toUtf8().constData()};
};

TEST_F(WaylandSessionTest, DataControlWithASeatIsWatchedAnythingLessIsNot)
{
    const wl_interface* ext = DataControlProtocol::ext().manager;
    const wl_interface* wlr = DataControlProtocol::wlr().manager;
    const struct
    {
        const char* name;
        std::vector<const wl_interface*> globals;
        Access expected;
    } cases[] = {
        {"standard protocol", {&wl_compositor_interface, &wl_seat_interface, ext}, Access::dataControl},
        {"wlroots protocol", {&wl_compositor_interface, &wl_seat_interface, wlr}, Access::dataControl},
        {"both protocols", {wlr, &wl_seat_interface, ext}, Access::dataControl},
        {"no data-control (GNOME)",
         {&wl_compositor_interface, &wl_seat_interface, &wl_data_device_manager_interface},
         Access::unwatchable},
        {"data-control but no seat", {&wl_compositor_interface, ext}, Access::unwatchable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCompositor compositor(c.globals);
        ASSERT_FALSE(compositor.socket().empty());
        ScopedEnv wayland("WAYLAND_DISPLAY", compositor.socket().c_str());

        const std::optional<QStringList> globals = WaylandSession::globals();
        ASSERT_TRUE(globals);
        for (const wl_interface* interface : c.globals)
            EXPECT_TRUE(globals->contains(QLatin1String(interface->name))) << interface->name;
        EXPECT_EQ(WaylandSession::clipboardAccess(globals), c.expected);
        EXPECT_EQ(WaylandSession::probeClipboardAccess(), c.expected);
    }
}

TEST_F(WaylandSessionTest, WithoutAWaylandCompositorTheXClipboardIsUsed)
{
    // No Wayland session: libwayland's own default socket ("wayland-0") is not tried, even when a
    // compositor listens there.
    FakeCompositor compositor({&wl_seat_interface, DataControlProtocol::ext().manager});
    ASSERT_EQ(compositor.socket(), "wayland-0");
    {
        ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        EXPECT_FALSE(WaylandSession::globals());
        EXPECT_EQ(WaylandSession::probeClipboardAccess(), Access::x11);
    }
    // A session variable left behind, with no compositor listening.
    {
        ScopedEnv wayland("WAYLAND_DISPLAY", "wayland-gone");
        EXPECT_FALSE(WaylandSession::globals());
        EXPECT_EQ(WaylandSession::probeClipboardAccess(), Access::x11);
    }
}

} // namespace
