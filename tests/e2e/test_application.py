#!/usr/bin/python3
"""The built application on a desktop of the test's own: it registers with the accessibility
registry under its name, catches a secret in a dropped screenshot with real text recognition, tells
the desktop's notification server, undoes the catch from the notification's button, and ends
cleanly on SIGTERM with nothing of the test left running."""

import os
import subprocess
import unittest

import kelvane_e2e as e2e

desktop = None


def setUpModule():
    global desktop
    desktop = e2e.Desktop('application')
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


class Application(unittest.TestCase):
    def setUp(self):
        self.app = e2e.Kelvane(desktop)
        self.app.start()

    def tearDown(self):
        self.app.stop()

    def stop_cleanly(self):
        log = self.app.log()
        self.assertEqual(self.app.stop(), 0, log)

    def test_registers_with_the_accessibility_registry_and_leaves_it_when_it_ends(self):
        accessibility = desktop.accessibility
        app = accessibility.application(self.app.pid)
        self.assertEqual(app.name, e2e.APPLICATION_NAME)
        self.assertTrue(self.app.running(), self.app.log())
        desktop.screen.screenshot('started')

        pid = self.app.pid
        self.stop_cleanly()
        e2e.wait_for(lambda: pid not in [p for _, p in accessibility.registered_names()], 10,
                     what='the ended process to leave the accessibility registry')

    def test_catches_a_dropped_screenshot_tells_the_notification_server_and_undoes_from_its_button(self):
        shot, original = e2e.drop_secret_screenshot(self.app)

        posted = e2e.wait_for(desktop.notifications.notifications, 60,
                              what='the catch notification\n' + self.app.log())
        self.assertEqual(len(posted), 1, posted)
        notification = posted[0]
        self.assertEqual(notification['app_name'], 'Kelvane')
        self.assertEqual(notification['summary'], '1 secret blacked out')
        self.assertEqual(notification['body'],
                         'AWS access key ID. Clean copy is on your clipboard, ready to paste.')
        self.assertEqual(notification['actions'],
                         {'default': 'Review', 'restore': 'Undo', 'review': 'Review'})
        self.assertEqual(notification['hints'].get('desktop-entry'), 'com.quenby.Kelvane')
        self.assertNotIn(e2e.AWS_KEY, repr(notification))

        # What the notification says is so: the file is clean and the clipboard holds an image.
        def read_shot():
            with open(shot, 'rb') as image:
                return image.read()

        e2e.wait_for(lambda: read_shot() != original, 10, what='the screenshot to be replaced')
        # The file is written in one go; give a partial write no chance to be read.
        e2e.wait_for(lambda: subprocess.run(['/usr/bin/identify', shot], stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL).returncode == 0, 10,
                     what='the clean copy to be a whole image')
        source = os.path.join(self.app.profile, 'aws-notes.png')
        self.assertEqual(e2e.ink_left(source, shot, e2e.AWS_KEY_BOX), '', 'the key is not covered')
        targets = subprocess.run(['xclip', '-selection', 'clipboard', '-o', '-t', 'TARGETS'],
                                 capture_output=True, text=True, timeout=10, env=desktop.environment())
        self.assertIn('image/png', targets.stdout.split())

        # The notification's Undo button puts the original back.
        desktop.notifications.invoke_action(notification['id'], 'restore')
        e2e.wait_for(lambda: read_shot() == original, 10, what='Undo to restore the original')
        self.assertEqual(os.listdir(self.app.screenshots), [os.path.basename(shot)])

        self.stop_cleanly()


if __name__ == '__main__':
    unittest.main(verbosity=2)
