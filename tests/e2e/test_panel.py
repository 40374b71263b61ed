#!/usr/bin/python3
"""The tray item and its panel as a desktop and a person use them: the built application registers
its StatusNotifierItem with the test's watcher and tells its icon, status and tooltip over the bus,
also to a watcher that starts after it; its menu works through dbusmenu; the item's Activate opens
the panel, which a screen reader finds by its texts; a screenshot dropped into the watched folder
shows in the panel as the latest catch; and the pause switch, pressed through AT-SPI, pauses
protection. The X screen is kept as PNG in the light and the dark appearance."""

import configparser
import os
import unittest

from gi.repository import Gio, GLib

import kelvane_e2e as e2e

PANEL = 'Kelvane'
SETTINGS = 'Kelvane Settings'

desktop = None


def setUpModule():
    global desktop
    desktop = e2e.Desktop('panel')
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


def item_property(item, name):
    reply = desktop.client().call_sync(
        item['bus_name'], item['path'], 'org.freedesktop.DBus.Properties', 'Get',
        GLib.Variant('(ss)', (e2e.ITEM_INTERFACE, name)), None, Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


def activate(item):
    desktop.client().call_sync(item['bus_name'], item['path'], e2e.ITEM_INTERFACE, 'Activate',
                               GLib.Variant('(ii)', (0, 0)), None, Gio.DBusCallFlags.NONE, 5000, None)


def paused_in(kelvane):
    settings = configparser.ConfigParser()
    settings.read(os.path.join(kelvane.config, 'Kelvane', 'Kelvane.conf'))
    return settings.get('General', 'paused', fallback='false') == 'true'


class Panel(unittest.TestCase):
    def setUp(self):
        self.kelvane = None
        self.accessibility = desktop.accessibility
        self.screen = desktop.screen

    def tearDown(self):
        if self.kelvane:
            self.kelvane.stop()
        if desktop.watcher._registration is None:
            desktop.watcher.start()

    def launch(self, appearance=None):
        self.kelvane = e2e.Kelvane(desktop, profile=e2e.finished_setup_profile(desktop, appearance))
        self.kelvane.start()
        self.app = self.accessibility.application(self.kelvane.pid)

    def our_item(self):
        def find():
            return next((item for item in desktop.watcher.registered()
                         if desktop.process_of(item['sender']) == self.kelvane.pid), None)
        return e2e.wait_for(find, 15, what='the tray item to register\n' + self.kelvane.log())

    def test_the_item_tells_its_icon_status_and_tooltip_and_its_menu_works(self):
        self.launch()
        item = self.our_item()
        self.assertEqual(item_property(item, 'Status'), 'Active')
        self.assertEqual(item_property(item, 'Id'), 'com.quenby.Kelvane')
        pixmaps = item_property(item, 'IconPixmap')
        self.assertTrue(pixmaps, 'no icon pictures')
        for width, height, data in pixmaps:
            self.assertEqual(len(data), width * height * 4)
            self.assertTrue(any(data), 'an empty icon picture')
        _, _, title, text = item_property(item, 'ToolTip')
        self.assertEqual((title, text), ('Kelvane', 'Protected'))

        menu = desktop.tray_menu(item)
        self.assertEqual(menu.labels(), ['Show Kelvane', 'Check for Updates...', 'Settings...', 'Quit Kelvane'])
        menu.click('Settings...')
        self.accessibility.frame(self.app, SETTINGS)
        menu.click('Show Kelvane')
        panel = self.accessibility.frame(self.app, PANEL)
        self.accessibility.find(panel, 'Protected')

        # Quit from the menu ends the process, where Ctrl+Q in a window only closes windows.
        pid = self.kelvane.pid
        menu.click('Quit Kelvane')
        e2e.wait_for(lambda: not self.kelvane.running(), 15, what='kelvane %d to quit' % pid)
        self.assertEqual(self.kelvane.process.returncode, 0, self.kelvane.log())

    def test_a_watcher_started_after_kelvane_still_receives_the_item(self):
        desktop.watcher.stop()
        self.launch()
        self.assertFalse(desktop.watcher.registered())
        desktop.watcher.start()
        item = self.our_item()
        self.assertEqual(item_property(item, 'Status'), 'Active')

    def test_activate_opens_the_panel_which_shows_the_latest_catch_and_pauses(self):
        self.launch()
        activate(self.our_item())
        panel = self.accessibility.frame(self.app, PANEL)
        self.accessibility.find(panel, 'Protected')
        self.accessibility.find(panel, 'All capture paths guarded')
        self.accessibility.find(panel, 'Nothing caught yet')
        self.screen.screenshot('panel-no-catch-light')

        e2e.drop_secret_screenshot(self.kelvane)
        self.accessibility.find(panel, 'Screenshot file', timeout=60)
        self.accessibility.find(panel, 'Copy Clean', 'push button')
        self.accessibility.find(panel, 'Undo', 'push button')
        self.accessibility.find(panel, 'AWS access key ID')
        self.screen.screenshot('panel-latest-catch-light')

        switch = self.accessibility.find(panel, 'Protection', 'check box')
        self.assertIn('checked', self.accessibility.states(switch))
        self.accessibility.press(switch)
        self.accessibility.find(panel, 'Paused')
        self.accessibility.find(panel, "Screenshots aren't checked")
        e2e.wait_for(lambda: paused_in(self.kelvane), 10, what='the pause to be stored')
        self.screen.screenshot('panel-paused-light')

    def test_the_panel_in_the_dark_appearance(self):
        self.launch(appearance='dark')
        activate(self.our_item())
        panel = self.accessibility.frame(self.app, PANEL)
        e2e.drop_secret_screenshot(self.kelvane)
        self.accessibility.find(panel, 'Copy Clean', 'push button', timeout=60)
        self.screen.screenshot('panel-latest-catch-dark')


if __name__ == '__main__':
    unittest.main(verbosity=2)
