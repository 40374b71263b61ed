// What an ordinary quit request and the ending signals do while termination is not allowed. (Once
// allowed, the permission lasts for the process; that side is in power_off_bus_test.)

#include "app/AppDelegate.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

QDBusConnection noBus()
{
    return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/kelvane-test-bus"),
                                         QStringLiteral("no-bus"));
}

class Termination : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(terminationAllowed()); }

    // A quit request that does not come from the session manager: what QCoreApplication::quit(),
    // a Quit menu item or Ctrl+Q amount to.
    void sendOrdinaryQuit()
    {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    }

    int m_terminations = 0;
    AppDelegate m_delegate{noBus(), [this] { ++m_terminations; }};
};

TEST_F(Termination, OrdinaryQuitClosesOnlyVisibleTitledWindowsAndKeepsRunning)
{
    const struct
    {
        const char* name;
        Qt::WindowFlags flags;
        bool shown;
        bool closed;
    } cases[] = {
        {"plain window", Qt::Window, true, true},
        {"dialog", Qt::Dialog, true, true},
        {"frameless window (the tray panel)", Qt::Window | Qt::FramelessWindowHint, true, false},
        {"popup", Qt::Popup, true, false},
        {"tool window", Qt::Tool, true, false},
        {"hidden window", Qt::Window, false, false},
    };
    std::vector<std::unique_ptr<QWindow>> windows;
    for (const auto& c : cases) {
        auto window = std::make_unique<QWindow>();
        window->setFlags(c.flags);
        window->resize(100, 80);
        if (c.shown)
            window->show();
        windows.push_back(std::move(window));
    }

    sendOrdinaryQuit();

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(windows[i]->isVisible(), cases[i].shown && !cases[i].closed);
    }
    EXPECT_EQ(m_terminations, 0);
}

TEST_F(Termination, OrdinaryQuitWithNoWindowDoesNothing)
{
    sendOrdinaryQuit();
    EXPECT_EQ(m_delegate.shouldTerminate(), AppDelegate::TerminateReply::terminateCancel);
    EXPECT_EQ(m_terminations, 0);
}

// Log-out and shut-down end the session's processes with SIGTERM (SIGHUP when a terminal goes,
// SIGINT for Ctrl+C in one): each ends the process at once, whatever windows are open.
TEST_F(Termination, EndingSignalsTerminateAtOnce)
{
    QWindow window;
    window.show();
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        const int before = m_terminations;
        ::raise(number);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_terminations == before + 1; }, 2000));
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(terminationAllowed());
}

} // namespace
