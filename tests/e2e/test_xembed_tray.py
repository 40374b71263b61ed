#!/usr/bin/python3
"""A plain X11 desktop without a StatusNotifierWatcher: the icon embeds in an XEmbed tray (trayer),
a click on it opens the panel next to it, which a screen reader finds by its texts, and a second
click closes it again. A second launch of kelvane shows the panel as an ordinary window."""

import subprocess
import unittest

import kelvane_e2e as e2e

PANEL = 'Kelvane'

desktop = None


def setUpModule():
    global desktop
    desktop = e2e.Desktop('xembed-tray', watcher=False)
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


class XEmbedTray(unittest.TestCase):
    def setUp(self):
        self.kelvane = e2e.Kelvane(desktop, profile=e2e.finished_setup_profile(desktop))
        self.accessibility = desktop.accessibility
        self.screen = desktop.screen

    def tearDown(self):
        self.kelvane.stop()

    def test_a_click_on_the_embedded_icon_toggles_the_panel(self):
        tray = desktop.start_xembed_tray()
        self.kelvane.start()
        app = self.accessibility.application(self.kelvane.pid)

        # trayer's window grows to the icons it holds; ours is the only one.
        def tray_window():
            windows = self.screen.windows(pid=tray.pid)
            return windows[0][0] if windows else None

        window = e2e.wait_for(tray_window, 15, what='the tray to show')
        e2e.wait_for(lambda: self.screen.embedded_windows(window, self.kelvane.pid), 15,
                     what='the icon to embed in the tray\n' + self.kelvane.log())
        # Read once the icon is in: the tray has grown to hold it.
        geometry = subprocess.run(['xdotool', 'getwindowgeometry', '--shell', str(window)], capture_output=True,
                                  text=True, check=True, timeout=10, env=desktop.environment()).stdout
        box = dict(line.split('=') for line in geometry.split())
        x, y, width, height = (int(box[key]) for key in ('X', 'Y', 'WIDTH', 'HEIGHT'))
        self.screen.screenshot('tray-with-icon')

        def click_icon():
            self.screen.click(x + width - height // 2, y + height // 2)

        panel = None
        for _ in range(20):
            # The icon embeds a moment after the application starts.
            click_icon()
            panel = e2e.wait_for(lambda: next((f for f in self.accessibility.frames(app) if f.name == PANEL),
                                              None), 1.5)
            if panel:
                break
        self.assertTrue(panel, 'a click on the tray icon did not open the panel\n' + self.kelvane.log())
        self.accessibility.find(panel, 'Protected')
        self.accessibility.find(panel, 'Protection', 'check box')
        # Placed by the icon: under the tray at the top of the screen.
        _, top, _, _ = self.accessibility.extents(panel)
        self.assertGreaterEqual(top, y + height)
        self.screen.screenshot('panel-from-xembed-tray')

        click_icon()
        e2e.wait_for(lambda: PANEL not in self.accessibility.frame_names(app), 10,
                     what='a second click to close the panel')

    def test_a_second_launch_shows_the_panel_as_a_window(self):
        self.kelvane.start()
        app = self.accessibility.application(self.kelvane.pid)
        second = e2e.Kelvane(desktop, profile=self.kelvane.profile)
        second.start()
        self.assertEqual(second.process.wait(20), 0, second.log())
        panel = self.accessibility.frame(app, PANEL, timeout=15)
        self.assertTrue(self.accessibility.is_window_role(panel))
        self.accessibility.find(panel, 'Protected')
        self.assertTrue(self.screen.windows(pid=self.kelvane.pid, title=PANEL))
        self.screen.screenshot('panel-as-window')


if __name__ == '__main__':
    unittest.main(verbosity=2)
