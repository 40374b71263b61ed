// Window accounting: the open-window count and the two steps deferred after the last window
// closes, driven by a scheduler whose time the test moves.

#include "ui/shell/AppWindowTracker.h"
#include "ui/shell/WindowAccounting.h"

#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Runs deferred tasks when the test moves time; a 0 ms task runs at the next turn().
class FakeScheduler
{
public:
    WindowAccounting::Defer defer()
    {
        // The function keeps a pointer to this scheduler, so the scheduler must outlive whoever
        // defers through it. Tasks due at the same moment run in the order they were deferred, by
        // their sequence number.
        return [this](int delayMs, std::function<void()> task) {
            m_tasks.push_back({m_now + delayMs, m_sequence++, std::move(task)});
        };
    }

    void turn() { advance(0); }

    void advance(qint64 ms)
    {
        // Time jumps to the end before any task runs. A task deferred from within another is
        // therefore dated from the new time: during advance(2000) from zero, a further 2000 ms
        // task falls due at 4000.
        m_now += ms;
        for (;;) {
            auto due = std::min_element(m_tasks.begin(), m_tasks.end(), [](const Task& a, const Task& b) {
                return std::tie(a.due, a.sequence) < std::tie(b.due, b.sequence);
            });
            if (due == m_tasks.end() || due->due > m_now)
                return;
            // Taken out of the list before it runs, because a task may defer another, and growing
            // the vector would invalidate the iterator.
            auto task = std::move(due->task);
            m_tasks.erase(due);
            task();
        }
    }

private:
    struct Task
    {
        qint64 due;
        int sequence;
        std::function<void()> task;
    };
    std::vector<Task> m_tasks;
    qint64 m_now = 0;
    int m_sequence = 0;
};

class WindowAccountingTest : public ::testing::Test
{
protected:
    // The order of these members matters: the accounting is built from the scheduler and the
    // counter, and the spy from the accounting. They are destroyed in reverse.
    FakeScheduler m_scheduler;
    int m_memoryReleases = 0;
    WindowAccounting m_accounting{m_scheduler.defer(), [this] { ++m_memoryReleases; }};
    QSignalSpy m_allClosed{&m_accounting, &WindowAccounting::allAppWindowsClosed};
};

TEST_F(WindowAccountingTest, ClosingTheOnlyWindowEmptiesCachesNextTurnAndReturnsMemoryTwoSecondsLater)
{
    m_accounting.appWindowDidOpen();
    EXPECT_EQ(m_accounting.openAppWindowCount(), 1);

    m_accounting.appWindowDidClose();
    EXPECT_EQ(m_accounting.openAppWindowCount(), 0);
    // The count drops at once, but the signal waits for the next turn.
    EXPECT_EQ(m_allClosed.count(), 0);

    m_scheduler.turn();
    EXPECT_EQ(m_allClosed.count(), 1);
    EXPECT_EQ(m_memoryReleases, 0);

    // turn() moved no time, so 1999 ms stops just short of the two seconds and 1 ms more reaches
    // them.
    m_scheduler.advance(1999);
    EXPECT_EQ(m_memoryReleases, 0);
    m_scheduler.advance(1);
    EXPECT_EQ(m_memoryReleases, 1);
}

TEST_F(WindowAccountingTest, AWindowReplacingAnotherInTheSameTurnKeepsEverything)
{
    m_accounting.appWindowDidOpen();
    m_accounting.appWindowDidClose();
    m_accounting.appWindowDidOpen();

    // Long enough for both deferred steps to have come due; each finds a window open and does
    // nothing.
    m_scheduler.advance(5000);
    EXPECT_EQ(m_accounting.openAppWindowCount(), 1);
    EXPECT_EQ(m_allClosed.count(), 0);
    EXPECT_EQ(m_memoryReleases, 0);
}

TEST_F(WindowAccountingTest, AWindowOpenedOneSecondAfterTheCloseSkipsOnlyTheMemoryStep)
{
    m_accounting.appWindowDidOpen();
    m_accounting.appWindowDidClose();
    m_scheduler.turn();
    EXPECT_EQ(m_allClosed.count(), 1);

    m_scheduler.advance(1000);
    m_accounting.appWindowDidOpen();
    m_scheduler.advance(5000);
    EXPECT_EQ(m_memoryReleases, 0);
}

TEST_F(WindowAccountingTest, ACloseAtZeroStaysAtZeroAndSchedulesTheStepsAgain)
{
    m_accounting.appWindowDidClose();
    m_accounting.appWindowDidClose();
    EXPECT_EQ(m_accounting.openAppWindowCount(), 0);
    m_scheduler.advance(2000);
    // Each close schedules its own pair of steps, and a later pair does not replace an earlier
    // one.
    EXPECT_EQ(m_allClosed.count(), 2);
    EXPECT_EQ(m_memoryReleases, 2);

    // And the count starts from zero, not below it.
    m_accounting.appWindowDidOpen();
    EXPECT_EQ(m_accounting.openAppWindowCount(), 1);
}

TEST_F(WindowAccountingTest, TrackedWindowsCountWhileShown)
{
    QWindow journal;
    auto settings = std::make_unique<QWindow>();
    AppWindowTracker::track(&journal, m_accounting);
    AppWindowTracker::track(settings.get(), m_accounting);
    EXPECT_EQ(m_accounting.openAppWindowCount(), 0);

    journal.show();
    // Showing a window that is already visible must not count it twice.
    journal.show();
    settings->show();
    EXPECT_EQ(m_accounting.openAppWindowCount(), 2);

    journal.hide();
    EXPECT_EQ(m_accounting.openAppWindowCount(), 1);

    // A window deleted while it is shown counts as closed.
    settings.reset();
    EXPECT_EQ(m_accounting.openAppWindowCount(), 0);
    m_scheduler.turn();
    EXPECT_EQ(m_allClosed.count(), 1);

    journal.show();
    EXPECT_EQ(m_accounting.openAppWindowCount(), 1);
}

TEST_F(WindowAccountingTest, AWindowAlreadyShownWhenTrackedCountsAsOpen)
{
    QWindow preview;
    // Shown before tracking starts, so the tracker has to take the window's present state into
    // account and cannot rely on a later show.
    preview.show();
    AppWindowTracker::track(&preview, m_accounting);
    EXPECT_EQ(m_accounting.openAppWindowCount(), 1);
    preview.close();
    EXPECT_EQ(m_accounting.openAppWindowCount(), 0);
}

} // namespace
