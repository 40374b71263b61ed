#!/usr/bin/python3
"""The Journal as a person uses it: a catch notification's "Review" opens the Journal on that entry
(selected, found by its name), typing in the search field narrows the grid to what matches, and
Delete takes the entry away until Ctrl+Z brings it back."""

import unittest

import kelvane_e2e as e2e

SETUP = 'Welcome to Kelvane'
JOURNAL = 'Journal'
FIRST = 'Screenshot from 2026-05-04 10-11-12.png'
SECOND = 'Screenshot from 2026-05-04 16-40-03.png'

desktop = None


def setUpModule():
    global desktop
    desktop = e2e.Desktop('journal')
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


class Journal(unittest.TestCase):
    def setUp(self):
        self.kelvane = e2e.Kelvane(desktop)
        self.kelvane.start()
        self.accessibility = desktop.accessibility
        self.screen = desktop.screen
        self.app = self.accessibility.application(self.kelvane.pid)

    def tearDown(self):
        self.kelvane.stop()

    def cards(self, journal):
        # The grid's own items: the inspector beside it has lists of its own (a drop-down's choices).
        grid = self.accessibility.find(journal, name='Screenshots', role='list')
        return [card.name for card in self.accessibility.find_all(grid, role='list item')]

    def catch(self, name):
        """Drops a screenshot with a secret under that name; its catch notification."""
        before = len(desktop.notifications.notifications())
        e2e.drop_secret_screenshot(self.kelvane, name)
        return e2e.wait_for(lambda: desktop.notifications.notifications()[before:], 60,
                            what='the catch notification of %s\n%s' % (name, self.kelvane.log()))[-1]

    def test_review_opens_the_entry_search_narrows_and_delete_undoes(self):
        self.accessibility.wait_for_frames(self.app, [SETUP])
        self.catch(FIRST)
        notification = self.catch(SECOND)

        desktop.notifications.invoke_action(notification['id'], 'review')
        journal = self.accessibility.frame(self.app, JOURNAL)
        card = self.accessibility.find(journal, name=SECOND, role='list item')
        e2e.wait_for(lambda: 'selected' in self.accessibility.states(card), 5,
                     what='the reviewed entry to be selected')
        first = self.accessibility.find(journal, name=FIRST, role='list item')
        self.assertNotIn('selected', self.accessibility.states(first))
        self.screen.screenshot('journal-review')

        # Typing narrows the grid to the matching entry.
        window = self.screen.window(JOURNAL, pid=self.kelvane.pid)
        search = self.accessibility.find(journal, name='Search', role='text')
        self.screen.click_center(self.accessibility.extents(search))
        self.screen.type('16-40')
        e2e.wait_for(lambda: self.cards(journal) == [SECOND], 5,
                     what='the grid to show only %s (shows %s)' % (SECOND, self.cards(journal)))
        self.screen.screenshot('journal-search')
        self.screen.key('ctrl+a', window=window)
        self.screen.key('BackSpace')
        e2e.wait_for(lambda: sorted(self.cards(journal)) == sorted([FIRST, SECOND]), 5,
                     what='both cards once the search is cleared')

        # Delete in the grid takes the selected entry away; Ctrl+Z brings it back.
        card = self.accessibility.find(journal, name=SECOND, role='list item')
        self.screen.click_center(self.accessibility.extents(card))
        e2e.wait_for(lambda: 'selected' in self.accessibility.states(card), 5, what='the card selected')
        self.screen.key('Delete')
        e2e.wait_for(lambda: self.cards(journal) == [FIRST], 5,
                     what='the deleted card to go (shows %s)' % self.cards(journal))
        self.screen.key('ctrl+z')
        e2e.wait_for(lambda: sorted(self.cards(journal)) == sorted([FIRST, SECOND]), 5,
                     what='the card back after Ctrl+Z (shows %s)' % self.cards(journal))
        self.screen.screenshot('journal-undo')

        log = self.kelvane.log()
        self.assertEqual(self.kelvane.stop(), 0, log)


if __name__ == '__main__':
    unittest.main(verbosity=2)
