#!/usr/bin/python3
"""Importing a folder as a person does: the Journal opened from the panel, Ctrl+Shift+O, the folder
typed into the file dialog and confirmed with its "Redact" button; the summary toast names what
could not be read, the new entries show in the grid, and the chosen files stay as they were.

The folder is chosen through the application's own file dialog (Qt's, as on a desktop without a
platform theme), driven through the accessibility registry: its path field is filled through the
editable-text interface, as a screen reader's user types it, and "Redact" is pressed."""

import hashlib
import os
import subprocess
import unittest

import kelvane_e2e as e2e

SETUP = 'Welcome to Kelvane'
PANEL = 'Kelvane'
JOURNAL = 'Journal'
DIALOG = "Choose images or folders to redact. The originals won't be changed."

desktop = None


def setUpModule():
    global desktop
    desktop = e2e.Desktop('import')
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


def digest(path):
    with open(path, 'rb') as file:
        return hashlib.sha256(file.read()).hexdigest(), os.stat(path).st_mtime_ns


class Import(unittest.TestCase):
    def setUp(self):
        self.kelvane = e2e.Kelvane(desktop)
        self.kelvane.start()
        self.accessibility = desktop.accessibility
        self.screen = desktop.screen
        self.app = self.accessibility.application(self.kelvane.pid)

    def tearDown(self):
        self.kelvane.stop()

    def make_folder(self):
        """A folder with a screenshot showing a key as PNG and as JPEG, a text file named as a PNG
        and a PNG cut short."""
        folder = os.path.join(self.kelvane.profile, 'to import')
        os.makedirs(folder)
        shot = os.path.join(folder, 'a-notes.png')
        e2e.render_screenshot(shot, ['$ cat ~/.aws/notes', 'key = ' + e2e.AWS_KEY, 'region = eu-west-1'])
        subprocess.run(['/usr/bin/convert', shot, '-quality', '95', 'jpeg:' + os.path.join(folder, 'b-notes.jpg')],
                       check=True, timeout=30)
        with open(os.path.join(folder, 'c-words.png'), 'w') as words:
            words.write('only words in here\n')
        with open(shot, 'rb') as source, open(os.path.join(folder, 'd-cut.png'), 'wb') as cut:
            data = source.read()
            cut.write(data[:len(data) // 3])
        return folder

    def toast(self, journal, prefix):
        for control in self.accessibility.find_all(journal):
            name = control.name or ''
            if name.startswith(prefix):
                return name
        return None

    def cards(self, journal):
        # The grid's own items: the entry details beside it have lists of their own (a drop-down's
        # choices).
        grid = self.accessibility.find(journal, name='Screenshots', role='list')
        return sorted(card.name for card in self.accessibility.find_all(grid, role='list item'))

    def test_a_folder_chosen_in_the_dialog_is_imported_with_a_summary(self):
        self.accessibility.wait_for_frames(self.app, [SETUP])
        folder = self.make_folder()
        before = {name: digest(os.path.join(folder, name)) for name in os.listdir(folder)}

        # The panel's Journal button opens the Journal, empty.
        desktop.tray_menu().click('Show Kelvane')
        panel = self.accessibility.frame(self.app, PANEL)
        self.accessibility.press(self.accessibility.find(panel, JOURNAL, 'push button'))
        journal = self.accessibility.frame(self.app, JOURNAL)
        self.accessibility.find(journal, 'Import Folder...', 'push button')

        window = self.screen.window(JOURNAL, pid=self.kelvane.pid)
        self.screen.key('ctrl+shift+o', window=window)
        dialog = self.accessibility.frame(self.app, DIALOG)
        fields = self.accessibility.find_all(dialog, role='text')
        field = next((f for f in fields if 'focused' in self.accessibility.states(f)), fields[0] if fields else None)
        self.assertIsNotNone(field, 'no path field in the file dialog')
        field.queryEditableText().setTextContents(folder)
        self.screen.screenshot('import-dialog')
        self.accessibility.press(self.accessibility.find(dialog, 'Redact', 'push button'))
        e2e.wait_for(lambda: DIALOG not in self.accessibility.frame_names(self.app), 10,
                     what='the file dialog to close')

        summary = e2e.wait_for(lambda: self.toast(journal, 'Blacked out'), 90,
                               what='the summary toast\n' + self.kelvane.log())
        self.screen.screenshot('import-summary')
        self.assertIn('in 2 images', summary)
        self.assertTrue(summary.endswith("couldn't read 2 files: c-words.png, d-cut.png"), summary)
        e2e.wait_for(lambda: self.cards(journal) == ['a-notes.png', 'b-notes.jpg'], 10,
                     what='both imported entries in the grid (shows %s)' % self.cards(journal))
        grid = self.accessibility.find(journal, name='Screenshots', role='list')
        for card in self.accessibility.find_all(grid, role='list item'):
            self.assertIn('selected', self.accessibility.states(card))

        after = {name: digest(os.path.join(folder, name)) for name in os.listdir(folder)}
        self.assertEqual(after, before)

        log = self.kelvane.log()
        self.assertEqual(self.kelvane.stop(), 0, log)


if __name__ == '__main__':
    unittest.main(verbosity=2)
