// Which clipboard a session allows, asked of a real (if tiny) Wayland compositor: one that offers a
// data-control protocol and a seat is watched through it; one without either is reported as not
// watchable; with no Wayland session at all, or none answering, the X clipboard is used.

#include "platform/DataControlClipboard.h"
#include "platform/DataControlProtocol.h"
#include "platform/WaylandSession.h"
#include "support/FakeCompositor.h"
#include "support/ScopedEnv.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <wayland-client.h>

#include <string>
#include <vector>

namespace {

using Access = WaylandSession::ClipboardAccess;

// Gives each test an empty runtime folder, so its compositors and lookups stay apart from the
// session the tests run in.
class WaylandSessionTest : public ::testing::Test
{
protected:
    // Must come before m_runtimeDir, whose initializer uses its path. Destruction runs the other
    // way, so the variable is restored before the folder is removed.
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
        // An empty name would mean that no socket was made, and the checks below would then not be
        // asking this compositor.
        ASSERT_FALSE(compositor.socket().empty());
        // Declared after the compositor, so the variable is restored before the compositor goes
        // away at the end of each turn.
        ScopedEnv wayland("WAYLAND_DISPLAY", compositor.socket().c_str());

        const std::optional<QStringList> globals = WaylandSession::globals();
        // Has to be an ASSERT, because the next lines dereference the result.
        ASSERT_TRUE(globals);
        for (const wl_interface* interface : c.globals)
            EXPECT_TRUE(globals->contains(QLatin1String(interface->name))) << interface->name;
        // Checks the decision on the list just fetched, then the call that takes no list; both
        // must agree. With a seat but only wl_data_device_manager, for example, both give
        // unwatchable.
        EXPECT_EQ(WaylandSession::clipboardAccess(globals), c.expected);
        EXPECT_EQ(WaylandSession::probeClipboardAccess(), c.expected);
    }
}

TEST_F(WaylandSessionTest, TheClipboardIsOpenedThroughDataControlUnlessTheCompositorEndsIt)
{
    // The first two cases differ only in the protocol, the first and third only in the
    // compositor's answer, so a failure points to one of the two.
    const struct
    {
        const char* name;
        const wl_interface* manager;
        FakeCompositor::DeviceAnswer answer;
        bool opens;
    } cases[] = {
        {"standard protocol", DataControlProtocol::ext().manager,
         FakeCompositor::DeviceAnswer::emptySelection, true},
        {"wlroots protocol", DataControlProtocol::wlr().manager, FakeCompositor::DeviceAnswer::emptySelection,
         true},
        {"access ended at once", DataControlProtocol::ext().manager, FakeCompositor::DeviceAnswer::finished,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCompositor compositor({&wl_seat_interface, c.manager}, c.answer);
        // The socket is passed by name, so this test leaves WAYLAND_DISPLAY alone.
        const std::unique_ptr<DataControlClipboard> clipboard =
            DataControlClipboard::open(QByteArray::fromStdString(compositor.socket()));
        EXPECT_EQ(bool(clipboard), c.opens);
        // The case whose device is ended at once expects null, so there is nothing more to ask of
        // it.
        if (clipboard) {
            EXPECT_TRUE(clipboard->canWatch());
            // The compositor announced a null selection, which must read as no types rather than
            // as a failure to open.
            EXPECT_TRUE(clipboard->types().isEmpty());
        }
    }
}

TEST_F(WaylandSessionTest, WithoutAWaylandCompositorTheXClipboardIsUsed)
{
    // No Wayland session: libwayland's own default socket ("wayland-0") is not tried, even when a
    // compositor listens there.
    FakeCompositor compositor({&wl_seat_interface, DataControlProtocol::ext().manager});
    // The name is certain only because the fixture's folder starts out empty. It makes the checks
    // below meaningful: a fallback to the default socket would find a compositor with data control
    // and not give x11.
    ASSERT_EQ(compositor.socket(), "wayland-0");
    {
        // Null removes the variable rather than emptying it. The inner scope restores it before
        // the next part sets its own value.
        ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        EXPECT_FALSE(WaylandSession::globals());
        EXPECT_EQ(WaylandSession::probeClipboardAccess(), Access::x11);
    }
    // A session variable left behind, with no compositor listening.
    {
        // The compositor on "wayland-0" is still running here, so x11 also shows that a failed
        // connection to the named socket does not lead to another one being tried.
        ScopedEnv wayland("WAYLAND_DISPLAY", "wayland-gone");
        EXPECT_FALSE(WaylandSession::globals());
        EXPECT_EQ(WaylandSession::probeClipboardAccess(), Access::x11);
    }
}

} // namespace
