#!/usr/bin/python3
"""The built application killed (SIGKILL) in the middle of its captures, round after round: at the
moment a screenshot is replaced by its clean image, at the moment index.json lists its entry (before
the replacement), and at moments spread over the rest of the road (reading, recognising, storing).
After the last restart every screenshot that was dropped is clean, and the Journal lists exactly
one entry for it, with its original and the clean image the file now holds; nothing written on
the way is left in the screenshot folder."""

import json
import os
import re
import signal
import time
import unittest

import kelvane_e2e as e2e

desktop = None

# Kill delays after the drop, in seconds, for the rounds that do not wait for the replacement:
# before the file is read, during recognition, around storing.
SPREAD_DELAYS = (0.05, 0.3, 0.8, 1.4, 2.2)
# Rounds that kill at the replacement of the first screenshot of the round.
AT_REPLACEMENT_ROUNDS = 5
# Rounds that kill once index.json lists the first screenshot's entry, mostly before it is replaced.
AT_ENTRY_ROUNDS = 4
SHOTS_PER_ROUND = 2


def setUpModule():
    global desktop
    desktop = e2e.Desktop('capture-crash')
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


def read(path):
    with open(path, 'rb') as data:
        return data.read()


class CaptureCrash(unittest.TestCase):
    def setUp(self):
        self.app = e2e.Kelvane(desktop)
        self.source = os.path.join(self.app.profile, 'aws-notes.png')
        e2e.render_screenshot(self.source, ['$ cat ~/.aws/notes', 'key = ' + e2e.AWS_KEY, 'region = eu-west-1'])
        self.original = read(self.source)
        self.dropped = []

    def tearDown(self):
        # The last round ends the application as a session does, and must end it cleanly.
        self.app.stop()

    def kill(self):
        self.app.process.send_signal(signal.SIGKILL)
        self.app.process.wait()
        self.app.stop(expect=-signal.SIGKILL)

    def drop_round(self, number):
        self.app.start()
        e2e.wait_for(self.app.watches_screenshots, 30, what='the application to watch its folder')
        shots = []
        for index in range(SHOTS_PER_ROUND):
            name = 'Screenshot round %d-%d.png' % (number, index)
            path = e2e.drop_screenshot(self.app.screenshots, name, self.source)
            shots.append((path, os.stat(path).st_ino))
        self.dropped += [path for path, _ in shots]
        # A capture is accepted once its arrival is recorded; from then on it must survive the end
        # of the process. (Its record may already be gone again when its road was that quick.)
        e2e.wait_for(lambda: all(self.accepted(path, inode) for path, inode in shots), 30,
                     what='round %d: the arrivals to be recorded\n%s' % (number, self.app.log()))
        return shots

    def recorded_paths(self):
        arrivals = os.path.join(self.app.journal, '.arrivals')
        paths = set()
        try:
            names = os.listdir(arrivals)
        except OSError:
            return paths
        for name in names:
            # Only a record in its place counts: one still being written ("<id>.json.Ab12Cd") holds
            # the same text a moment before it is renamed, and is cleared at the next start when the
            # process ends before that.
            if not name.endswith('.json'):
                continue
            try:
                paths.add(json.loads(read(os.path.join(arrivals, name)))['path'])
            except (OSError, ValueError, KeyError):
                pass  # caught between writes
        return paths

    def accepted(self, path, inode):
        try:
            replaced = os.stat(path).st_ino != inode
        except OSError:
            replaced = False
        return replaced or path in self.recorded_paths()

    def entries(self):
        with open(os.path.join(self.app.journal, 'index.json'), 'rb') as index:
            return json.load(index)

    def listed(self, path):
        try:
            return any(entry.get('filePath') == path for entry in self.entries())
        except (OSError, ValueError):
            return False  # not written yet, or caught between writes

    def test_every_screenshot_ends_clean_with_its_original_in_the_journal(self):
        number = 0
        # Killed the moment the first screenshot of the round has been replaced.
        for _ in range(AT_REPLACEMENT_ROUNDS):
            number += 1
            (path, inode), _ = self.drop_round(number)

            def replaced():
                try:
                    return os.stat(path).st_ino != inode
                except OSError:
                    return False

            e2e.wait_for(replaced, 60, step=0.002, what='round %d: the replacement\n%s' % (number, self.app.log()))
            self.kill()
        # Killed the moment index.json lists the entry of the first screenshot of the round.
        for _ in range(AT_ENTRY_ROUNDS):
            number += 1
            (path, _), _ = self.drop_round(number)
            e2e.wait_for(lambda: self.listed(path), 60, step=0.002,
                         what='round %d: the entry in index.json\n%s' % (number, self.app.log()))
            self.kill()
        # Killed at moments spread over the road.
        for delay in SPREAD_DELAYS:
            number += 1
            self.drop_round(number)
            time.sleep(delay)
            self.kill()

        # The last start finishes what every round left.
        left = [path for path in self.dropped if read(path) == self.original]
        self.app.start()
        e2e.wait_for(self.app.watches_screenshots, 30, what='the application to start')

        def all_clean():
            return all(read(path) != self.original for path in self.dropped)

        e2e.wait_for(all_clean, 60, step=0.1,
                     what='every screenshot to be clean: %s\n%s' % (
                         [os.path.basename(p) for p in self.dropped if read(p) == self.original], self.app.log()))
        # The record of each arrival goes at the end of its road.
        arrivals = os.path.join(self.app.journal, '.arrivals')
        left_over = lambda: os.listdir(arrivals) if os.path.isdir(arrivals) else []
        e2e.wait_for(lambda: not left_over(), 20,
                     what='the arrival records to be gone: %s\n%s' % (left_over(), self.app.log()))
        # Nor is a clean screenshot left beside its screenshot, written but not yet renamed over it.
        unfinished = [name for name in os.listdir(self.app.screenshots) if re.search(r'\.[A-Za-z0-9]{6}$', name)]
        self.assertEqual(unfinished, [], 'clean screenshots left beside their screenshots')
        log = self.app.log()
        self.assertEqual(self.app.stop(), 0, log)

        entries = self.entries()
        print('%d of %d screenshots were left for the last start' % (len(left), len(self.dropped)))
        for path in self.dropped:
            with self.subTest(screenshot=os.path.basename(path)):
                clean = read(path)
                self.assertNotIn(e2e.AWS_KEY.encode(), clean)
                matching = []
                for entry in entries:
                    if entry.get('filePath') != path:
                        continue
                    folder = os.path.join(self.app.journal, entry['id'])
                    if read(os.path.join(folder, 'original.png')) != self.original:
                        continue
                    if read(os.path.join(folder, 'clean.png')) == clean:
                        matching.append(entry['id'])
                self.assertTrue(matching, 'no entry holds the original and the clean image the file holds')
                self.assertEqual(len([entry for entry in entries if entry.get('filePath') == path]), 1,
                                 'one entry for each screenshot')


if __name__ == '__main__':
    unittest.main(verbosity=2)
