#!/usr/bin/python3
"""The Journal's inspector as a person uses it: with a caught screenshot selected in the Journal, the
"Black out" switch of its secret, found by the secret's name, turns off (the screenshot file is
written again and shows the secret) and on again (the file is written again and covers it)."""

import os
import subprocess
import unittest

import kelvane_e2e as e2e

SETUP = 'Welcome to Kelvane'
JOURNAL = 'Journal'
NAME = 'Screenshot from 2026-05-04 10-11-12.png'
SECRET = 'AWS access key ID'
# The band of the rendered screenshot that holds the line with the key (see e2e.render_screenshot).
KEY_LINE = '1400x70+0+125'

desktop = None


def setUpModule():
    global desktop
    desktop = e2e.Desktop('inspector')
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


def read(path):
    with open(path, 'rb') as file:
        return file.read()


def differing_pixels(first, second, geometry):
    """How many pixels of the band differ between two images (ImageMagick's absolute error)."""
    crops = []
    for index, image in enumerate((first, second)):
        crop = os.path.join(desktop.output, 'inspector-band-%d.png' % index)
        subprocess.run(['/usr/bin/convert', image, '-crop', geometry, '+repage', 'png:' + crop], check=True,
                       timeout=30, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        crops.append(crop)
    result = subprocess.run(['/usr/bin/compare', '-metric', 'AE'] + crops + ['null:'], timeout=30,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    return int(float(result.stderr.decode().split()[0]))


class Inspector(unittest.TestCase):
    def setUp(self):
        self.kelvane = e2e.Kelvane(desktop)
        self.kelvane.start()
        self.accessibility = desktop.accessibility
        self.screen = desktop.screen
        self.app = self.accessibility.application(self.kelvane.pid)

    def tearDown(self):
        self.kelvane.stop()

    def test_a_finding_switch_shows_and_covers_the_secret_in_the_file(self):
        self.accessibility.wait_for_frames(self.app, [SETUP])
        before = len(desktop.notifications.notifications())
        shot, _ = e2e.drop_secret_screenshot(self.kelvane, NAME)
        notification = e2e.wait_for(lambda: desktop.notifications.notifications()[before:], 60,
                                    what='the catch notification\n%s' % self.kelvane.log())[-1]
        original = os.path.join(self.kelvane.profile, 'aws-notes.png')
        # The catch has replaced the screenshot with its clean copy.
        e2e.wait_for(lambda: read(shot) != read(original), 20, what='the screenshot replaced by its clean copy')
        self.assertGreater(differing_pixels(shot, original, KEY_LINE), 0)

        # Open the Journal and select the entry.
        desktop.notifications.invoke_action(notification['id'], 'review')
        journal = self.accessibility.frame(self.app, JOURNAL)
        card = self.accessibility.find(journal, name=NAME, role='list item')
        self.screen.click_center(self.accessibility.extents(card))
        e2e.wait_for(lambda: 'selected' in self.accessibility.states(card), 5, what='the entry selected')

        switch = self.accessibility.find(journal, name=SECRET, role='check box')
        self.assertIn('checked', self.accessibility.states(switch))
        self.screen.screenshot('inspector-covered')

        # Off: the file is written again and shows the secret as the original does.
        covered = read(shot)
        self.accessibility.press(switch)
        e2e.wait_for(lambda: read(shot) != covered, 20, what='the screenshot file written again')
        e2e.wait_for(lambda: differing_pixels(shot, original, KEY_LINE) == 0, 10,
                     what='the secret shown in the file')
        e2e.wait_for(lambda: 'checked' not in self.accessibility.states(switch), 5, what='the switch off')
        self.screen.screenshot('inspector-visible')

        # On again: written once more, the secret covered.
        shown = read(shot)
        self.accessibility.press(switch)
        e2e.wait_for(lambda: read(shot) != shown, 20, what='the screenshot file written once more')
        e2e.wait_for(lambda: differing_pixels(shot, original, KEY_LINE) > 0, 10, what='the secret covered again')
        e2e.wait_for(lambda: 'checked' in self.accessibility.states(switch), 5, what='the switch on')
        self.screen.screenshot('inspector-covered-again')

        log = self.kelvane.log()
        self.assertEqual(self.kelvane.stop(), 0, log)


if __name__ == '__main__':
    unittest.main(verbosity=2)
