// Choosing a platform whose clipboard can be watched: a Wayland session that also runs XWayland
// goes through X; everything else is left as it is.

#include "platform/QtClipboard.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

namespace {

TEST(QtClipboardTest, PrefersXWaylandOnlyWhenNothingWasChosen)
{
    const struct
    {
        const char* platform;
        const char* wayland;
        const char* display;
        const char* expected; // nullptr: left unset
    } cases[] = {
        {nullptr, "wayland-0", ":0", "xcb;wayland"}, {"wayland", "wayland-0", ":0", "wayland"},
        {nullptr, "wayland-0", nullptr, nullptr},    {nullptr, "wayland-0", "", nullptr},
        {nullptr, nullptr, ":0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform ? c.platform : "-") + " " + (c.wayland ? c.wayland : "-") + " " +
                     (c.display ? c.display : "-"));
        ScopedEnv platform("QT_QPA_PLATFORM", c.platform);
        ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
        ScopedEnv display("DISPLAY", c.display);
        QtClipboard::preferWatchablePlatform();
        if (c.expected)
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.expected));
        else
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
}

} // namespace
