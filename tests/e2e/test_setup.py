#!/usr/bin/python3
"""The first start as a person meets it: with an empty home the Setup window greets them and shows
what protection depends on (the screenshot folder, not made yet, is fine: it comes with the first
screenshot); they take the test shot on the fake terminal, which the real text recognition reads,
and see the four made-up keys caught, named one by one; they press Done, and the application
started again with the same home opens no Setup."""

import os
import shutil
import unittest

import kelvane_e2e as e2e

SETUP = 'Welcome to Kelvane'
CAUGHT = ('Stripe secret key', 'Anthropic API key', 'GitHub token', 'Database credentials')

desktop = None


def setUpModule():
    global desktop
    desktop = e2e.Desktop('setup')
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


class Setup(unittest.TestCase):
    def setUp(self):
        self.accessibility = desktop.accessibility
        self.kelvane = e2e.Kelvane(desktop)
        # Nothing in the home at all: no Pictures folder, no screenshot folder in it.
        shutil.rmtree(os.path.join(self.kelvane.home, 'Pictures'))
        self.assertEqual(os.listdir(self.kelvane.home), [])
        self.later = None

    def tearDown(self):
        for kelvane in (self.kelvane, self.later):
            if kelvane:
                kelvane.stop()

    def label_starting_with(self, root, start):
        labels = self.accessibility.find_all(root, role='label')
        return next((label for label in labels if (label.name or '').startswith(start)), None)

    def test_first_start_test_shot_and_done_then_no_setup_at_the_next_start(self):
        self.kelvane.start()
        app = self.accessibility.application(self.kelvane.pid)
        self.accessibility.wait_for_frames(app, [SETUP], timeout=20)
        setup = self.accessibility.frame(app, SETUP)

        # The checklist reads the desktop as it is: the folder to come counts as done.
        self.accessibility.find(setup, 'Screenshot folder', 'label')
        self.accessibility.find(setup, '~/Pictures/Screenshots (made with the first screenshot)', 'label')
        self.accessibility.find(setup, 'These keys are made up. Nothing leaves your computer.', 'label')
        desktop.screen.screenshot('setup-first-start')

        self.accessibility.press(self.accessibility.find(setup, 'Take Test Shot', 'push button'))
        for title in CAUGHT:
            self.accessibility.find(setup, title, 'label', timeout=60)
        self.accessibility.find(setup, 'Run Again', 'push button')
        counted = e2e.wait_for(lambda: self.label_starting_with(setup, '4 secrets blacked out in '), 10,
                               what='the count of secrets blacked out')
        self.assertTrue(counted.name.endswith(' ms. This is exactly what your clipboard gets.'), counted.name)
        desktop.screen.screenshot('setup-after-test-shot')
        # The test shot is in the Journal, and only there.
        e2e.wait_for(lambda: os.path.isdir(self.kelvane.journal) and any(
            os.path.isdir(os.path.join(self.kelvane.journal, name)) for name in os.listdir(self.kelvane.journal)),
            10, what='the test shot in the Journal')
        self.assertEqual(desktop.notifications.notifications(), [])

        self.accessibility.press(self.accessibility.find(setup, 'Done', 'push button'))
        self.accessibility.wait_for_frames(app, [])
        self.assertTrue(self.kelvane.running(), self.kelvane.log())
        log = self.kelvane.log()
        self.assertEqual(self.kelvane.stop(), 0, log)

        self.later = e2e.Kelvane(desktop, profile=self.kelvane.profile)
        self.later.start()
        again = self.accessibility.application(self.later.pid)
        # Registered and running: give a Setup window every chance to appear; none does.
        self.assertFalse(e2e.wait_for(lambda: self.accessibility.frame_names(again), 5))
        self.assertTrue(self.later.running(), self.later.log())
        desktop.screen.screenshot('second-start')


if __name__ == '__main__':
    unittest.main()
