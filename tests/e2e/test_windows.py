#!/usr/bin/python3
"""The windows as a person meets them: with fresh preferences the Setup window greets them at launch,
Ctrl+, opens the Settings from it, and each window closes again (Ctrl+W, or the window manager's
close button) until none is left, while the application stays running with its tray item."""

import unittest

import kelvane_e2e as e2e

SETUP = 'Welcome to Kelvane'
SETTINGS = 'Kelvane Settings'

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
        if self.kelvane.running():
            self.kelvane.stop()

    def x_window(self, title):
        return self.screen.window(title, pid=self.kelvane.pid)

    def test_setup_at_launch_settings_from_the_keyboard_and_each_closes_again(self):
        self.accessibility.wait_for_frames(self.app, [SETUP])
        self.screen.screenshot('setup-at-launch')

        self.screen.key('ctrl+comma', window=self.x_window(SETUP))
        self.accessibility.wait_for_frames(self.app, [SETUP, SETTINGS])
        self.screen.screenshot('settings-over-setup')

        # Ctrl+, again brings the open Settings forward instead of opening a second one.
        self.screen.key('ctrl+comma', window=self.x_window(SETUP))
        self.accessibility.wait_for_frames(self.app, [SETUP, SETTINGS])

        self.screen.key('ctrl+w', window=self.x_window(SETTINGS))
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

    @unittest.skip('the tray icon comes with a later change')
    def test_stays_in_the_tray_with_no_window_open(self):
        items = e2e.wait_for(desktop.watcher.registered, 10, what='the tray item to register')
        self.assertEqual([desktop.process_of(item['sender']) for item in items], [self.kelvane.pid])
        self.screen.close(self.x_window(SETUP))
        self.accessibility.wait_for_frames(self.app, [])
        self.assertTrue(self.kelvane.running(), self.kelvane.log())
        self.assertEqual(len(desktop.watcher.registered()), 1)


if __name__ == '__main__':
    unittest.main(verbosity=2)
