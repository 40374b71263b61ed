#!/usr/bin/python3
"""The Preview window as a person uses it: opened from the Journal with Space on the selected entry,
it shows the redacted image; the "Original" segment and Tab switch versions; in the original, a
double-click on the key selects its recognised text, and "Never Black Out This" from the context menu
allows it, so that the rescan leaves the key uncovered and the window says so."""

import unittest

import kelvane_e2e as e2e

SETUP = 'Welcome to Kelvane'
JOURNAL = 'Journal'
SHOT = 'Screenshot from 2026-05-04 10-11-12.png'
BANNER = 'Original. Every secret is visible.'

desktop = None


def setUpModule():
    global desktop
    desktop = e2e.Desktop('preview')
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


class Preview(unittest.TestCase):
    def setUp(self):
        self.kelvane = e2e.Kelvane(desktop)
        self.kelvane.start()
        self.accessibility = desktop.accessibility
        self.screen = desktop.screen
        self.app = self.accessibility.application(self.kelvane.pid)

    def tearDown(self):
        self.kelvane.stop()

    def subtitle(self, preview):
        names = [label.name for label in self.accessibility.find_all(preview, role='label')]
        return next((name for name in names if name.endswith('secrets blacked out')
                     or name in ('Original', 'Nothing blacked out')), None)

    def test_versions_switch_and_never_black_out_uncovers_the_key(self):
        self.accessibility.wait_for_frames(self.app, [SETUP])
        e2e.drop_secret_screenshot(self.kelvane, SHOT)
        notification = e2e.wait_for(lambda: desktop.notifications.notifications(), 60,
                                    what='the catch notification\n%s' % self.kelvane.log())[-1]

        # The Journal opens on the entry; Space opens its Preview.
        desktop.notifications.invoke_action(notification['id'], 'review')
        journal = self.accessibility.frame(self.app, JOURNAL)
        card = self.accessibility.find(journal, name=SHOT, role='list item')
        e2e.wait_for(lambda: 'selected' in self.accessibility.states(card), 5, what='the entry selected')
        self.screen.key('space', window=self.screen.window(JOURNAL, pid=self.kelvane.pid))
        preview = self.accessibility.frame(self.app, SHOT)
        e2e.wait_for(lambda: self.subtitle(preview) == '1 of 1 secrets blacked out', 10,
                     what='the redacted version (subtitle %r)' % self.subtitle(preview))
        window = self.screen.window(SHOT, pid=self.kelvane.pid)

        # The segment and Tab switch between the versions.
        self.accessibility.press(self.accessibility.find(preview, name='Original'))
        e2e.wait_for(lambda: self.subtitle(preview) == 'Original', 5, what='the original shown')
        self.accessibility.find(preview, name=BANNER)
        self.screen.screenshot('preview-original')
        self.screen.key('Tab', window=window)
        e2e.wait_for(lambda: self.subtitle(preview) == '1 of 1 secrets blacked out', 5,
                     what='Tab back to the redacted version (subtitle %r)' % self.subtitle(preview))
        e2e.wait_for(lambda: not self.accessibility.find_all(preview, name=BANNER), 5, what='the banner gone')

        # The recognised text lies over the image shown; in the original, a double-click on the key
        # selects it.
        self.screen.key('Tab', window=window)
        e2e.wait_for(lambda: self.subtitle(preview) == 'Original', 5, what='Tab to the original')
        text = self.accessibility.find(preview, name='Text in the image')
        reading = e2e.wait_for(lambda: e2e.AWS_KEY in self.accessibility.text(text)
                               and self.accessibility.text(text), 60,
                               what='the key among the recognised text (%r)' % self.accessibility.text(text))
        characters = text.queryText()
        middle = reading.index(e2e.AWS_KEY) + len(e2e.AWS_KEY) // 2
        box = characters.getCharacterExtents(middle, self.accessibility.pyatspi.DESKTOP_COORDS)
        x, y = box[0] + box[2] // 2, box[1] + box[3] // 2
        self.screen.double_click(x, y)

        def selected():
            if characters.getNSelections() < 1:
                return None
            start, end = characters.getSelection(0)
            return reading[start:end]

        e2e.wait_for(lambda: selected() == e2e.AWS_KEY, 5, what='the key selected (selected %r)' % selected())
        self.screen.screenshot('preview-selection')

        # "Never Black Out This" allows it; the rescan leaves nothing to cover.
        # The context menu is a pop-up that the accessibility tree does not list; it is driven as a
        # keyboard user does: the second item is "Never Black Out This".
        self.screen.click(x, y, button=3)
        e2e.wait_for(lambda: self.screen.topmost(pid=self.kelvane.pid) != SHOT, 5, what='the context menu')
        self.screen.screenshot('preview-menu')
        self.screen.key('Down')
        self.screen.key('Down')
        self.screen.key('Return')
        self.accessibility.find(preview, name='“%s” won\'t be blacked out' % e2e.AWS_KEY)
        self.screen.key('Tab', window=window)
        e2e.wait_for(lambda: self.subtitle(preview) == '0 of 0 secrets blacked out', 60,
                     what='the finding gone after the rescan (subtitle %r)' % self.subtitle(preview))
        self.screen.screenshot('preview-allowed')

        log = self.kelvane.log()
        self.assertNotIn(e2e.AWS_KEY, log)
        self.assertEqual(self.kelvane.stop(), 0, log)


if __name__ == '__main__':
    unittest.main(verbosity=2)
