#!/usr/bin/python3
"""The Settings window as a person uses it: a catch notification's "Review" opens the Journal, Ctrl+,
opens the Settings from there, the screenshot file handling is switched to keeping both through the
accessibility registry, and the next screenshot dropped into the watched folder gets its clean copy
" (clean).png" beside it while the original stays as it was."""

import configparser
import os
import unittest

import kelvane_e2e as e2e

SETTINGS = 'Kelvane Settings'
JOURNAL = 'Journal'
KEEP_BOTH = 'Save clean copy next to it'

desktop = None


def setUpModule():
    global desktop
    desktop = e2e.Desktop('settings')
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


def stored_file_handling(kelvane):
    settings = configparser.ConfigParser()
    settings.read(os.path.join(kelvane.config, 'Kelvane', 'Kelvane.conf'))
    return settings.get('General', 'fileHandling', fallback='replace')


class Settings(unittest.TestCase):
    def setUp(self):
        self.kelvane = e2e.Kelvane(desktop, profile=e2e.finished_setup_profile(desktop))
        self.kelvane.start()
        self.accessibility = desktop.accessibility
        self.screen = desktop.screen
        self.app = self.accessibility.application(self.kelvane.pid)

    def tearDown(self):
        self.kelvane.stop()

    def test_keep_both_from_the_settings_writes_a_clean_copy_beside_the_screenshot(self):
        e2e.drop_secret_screenshot(self.kelvane, name='Screenshot from 2026-05-04 09-00-00.png')
        notification = e2e.wait_for(desktop.notifications.notifications, 60,
                                    what='the catch notification\n' + self.kelvane.log())[-1]
        desktop.notifications.invoke_action(notification['id'], 'review')
        self.accessibility.wait_for_frames(self.app, [JOURNAL])

        self.screen.key('ctrl+comma', window=self.screen.window(JOURNAL, pid=self.kelvane.pid))
        settings = self.accessibility.frame(self.app, SETTINGS)
        self.accessibility.find(settings, 'Protection', 'label')
        # A drop-down reads as its current choice; its label "Screenshot file" stands before it.
        self.accessibility.find(settings, 'Screenshot file', 'label')
        picker = self.accessibility.find(settings, 'Replace with clean copy', 'combo box')
        self.screen.screenshot('settings-protection')

        # The drop-down opens through its accessible action, as a screen reader opens it; the open
        # list has the keyboard, and the next option is chosen with the arrow and Return.
        action = picker.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        action.doAction(names.index('ShowMenu'))
        self.accessibility.find(settings, KEEP_BOTH, 'list item')
        self.screen.key('Down')
        self.screen.key('Return')
        e2e.wait_for(lambda: stored_file_handling(self.kelvane) == 'keepBoth', 10,
                     what='keep-both to be stored\n' + self.kelvane.log())
        self.accessibility.find(settings, KEEP_BOTH, 'combo box')
        self.screen.screenshot('settings-keep-both')

        name = 'Screenshot from 2026-05-04 10-11-12.png'
        path, original = e2e.drop_secret_screenshot(self.kelvane, name=name)
        clean = os.path.join(self.kelvane.screenshots, 'Screenshot from 2026-05-04 10-11-12 (clean).png')
        e2e.wait_for(lambda: os.path.exists(clean), 60, what='the clean copy beside the screenshot\n'
                     + self.kelvane.log())
        with open(path, 'rb') as kept:
            self.assertEqual(kept.read(), original)
        with open(clean, 'rb') as copy:
            self.assertEqual(copy.read(8), b'\x89PNG\r\n\x1a\n')
            self.assertNotEqual(copy.read(), original[8:])

        log = self.kelvane.log()
        self.assertEqual(self.kelvane.stop(), 0, log)


if __name__ == '__main__':
    unittest.main(verbosity=2)
