#!/usr/bin/python3
"""The windows as a person meets them: with fresh preferences the Setup window greets them at launch,
Ctrl+, opens the Settings from it, a catch notification's "Review" opens the Journal, and each window
closes again (the window manager's close button) until none is left, while the application stays
running with its tray item."""

import unittest

import kelvane_e2e as e2e

SETUP = 'Welcome to Kelvane'
SETTINGS = 'Kelvane Settings'
JOURNAL = 'Journal'

desktop = None


def setUpModule():
    global desktop
    desktop = e2e.Desktop('windows')
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


class Windows(unittest.TestCase):
    def setUp(self):
        self.kelvane = e2e.Kelvane(desktop)
        self.kelvane.start()
        self.accessibility = desktop.accessibility
        self.screen = desktop.screen
        self.app = self.accessibility.application(self.kelvane.pid)

    def tearDown(self):
        self.kelvane.stop()

    def bring_forward_with(self, title, action):
        """Puts Setup on top, does `action`, and checks that it brought the one window titled
        `title` forward (a second such window would be on top as well, and counted)."""
        self.screen.raise_window(self.x_window(SETUP))
        e2e.wait_for(lambda: self.screen.topmost(self.kelvane.pid) == SETUP, 5, what='Setup on top')
        action()
        e2e.wait_for(lambda: self.screen.topmost(self.kelvane.pid) == title, 5,
                     what='%s to come forward' % title)
        self.assertEqual(len(self.screen.windows(self.kelvane.pid, title)), 1)

    def x_window(self, title):
        return self.screen.window(title, pid=self.kelvane.pid)

    def test_setup_at_launch_settings_from_the_keyboard_and_each_closes_again(self):
        self.accessibility.wait_for_frames(self.app, [SETUP])
        self.screen.screenshot('setup-at-launch')

        self.screen.key('ctrl+comma', window=self.x_window(SETUP))
        self.accessibility.wait_for_frames(self.app, [SETUP, SETTINGS])
        self.screen.screenshot('settings-over-setup')

        # Ctrl+, again brings the open Settings forward instead of opening a second one.
        self.bring_forward_with(SETTINGS, lambda: self.screen.key('ctrl+comma', window=self.x_window(SETUP)))

        self.screen.close(self.x_window(SETTINGS))
        self.accessibility.wait_for_frames(self.app, [SETUP])

        self.screen.close(self.x_window(SETUP))
        self.accessibility.wait_for_frames(self.app, [])
        self.screen.screenshot('no-window')

        # Closed means gone, not hidden: no window object is left behind, none is mapped.
        e2e.wait_for(lambda: not self.accessibility.frames(self.app, showing=False), 5,
                     what='the closed windows to be deleted (left: %s)'
                     % self.accessibility.frame_names(self.app, showing=False))
        self.assertEqual(self.screen.windows(pid=self.kelvane.pid), [])
        self.assertTrue(self.kelvane.running(), self.kelvane.log())

        log = self.kelvane.log()
        self.assertEqual(self.kelvane.stop(), 0, log)

    def test_a_catch_notifications_review_opens_the_journal_once_and_it_closes_again(self):
        self.accessibility.wait_for_frames(self.app, [SETUP])
        e2e.drop_secret_screenshot(self.kelvane)
        notification = e2e.wait_for(desktop.notifications.notifications, 60,
                                    what='the catch notification\n' + self.kelvane.log())[-1]

        desktop.notifications.invoke_action(notification['id'], 'review')
        self.accessibility.wait_for_frames(self.app, [JOURNAL, SETUP])
        self.screen.screenshot('journal-from-review')
        # A second "Review" (a click on the notification itself) brings the open Journal forward
        # rather than opening another.
        self.bring_forward_with(JOURNAL,
                                lambda: desktop.notifications.invoke_action(notification['id'], 'default'))
        self.assertEqual(self.accessibility.frame_names(self.app), [JOURNAL, SETUP])

        self.screen.close(self.x_window(JOURNAL))
        self.accessibility.wait_for_frames(self.app, [SETUP])
        self.screen.close(self.x_window(SETUP))
        self.accessibility.wait_for_frames(self.app, [])
        e2e.wait_for(lambda: not self.accessibility.frames(self.app, showing=False), 5,
                     what='the closed windows to be deleted')
        self.assertTrue(self.kelvane.running(), self.kelvane.log())

        log = self.kelvane.log()
        self.assertEqual(self.kelvane.stop(), 0, log)

    # A screen reader says that a window opened only when the window is announced as one.
    def test_each_window_is_announced_as_a_window(self):
        self.screen.key('ctrl+comma', window=self.x_window(SETUP))
        self.accessibility.wait_for_frames(self.app, [SETUP, SETTINGS])
        roles = {window.name: window.getRoleName() for window in self.accessibility.frames(self.app)}
        self.assertTrue(all(self.accessibility.is_window_role(window)
                            for window in self.accessibility.frames(self.app)), roles)

    def test_stays_in_the_tray_with_no_window_open(self):
        items = e2e.wait_for(desktop.watcher.registered, 10, what='the tray item to register')
        self.assertEqual([desktop.process_of(item['sender']) for item in items], [self.kelvane.pid])
        self.screen.close(self.x_window(SETUP))
        self.accessibility.wait_for_frames(self.app, [])
        self.assertTrue(self.kelvane.running(), self.kelvane.log())
        self.assertEqual(len(desktop.watcher.registered()), 1)


if __name__ == '__main__':
    unittest.main(verbosity=2)
