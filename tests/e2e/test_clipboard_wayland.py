#!/usr/bin/python3
"""The clipboard guard in a Wayland session with no window of the application's on it.

CTest runs this under scripts/with-wayland: a headless sway, whose clipboard other programs use
through wl-clipboard. The application starts with its setup done, so it opens no window at all (its
tray and notifications are on the test's X desktop, which sway knows nothing of), and watches the
Wayland clipboard through the compositor's data-control protocol: an image copied with wl-copy
comes back clean as PNG and TIFF, a copy marked by a password manager is left alone, and its own
clean copies are not caught again."""

import configparser
import json
import os
import subprocess
import threading
import unittest

import kelvane_e2e as e2e

WAYLAND_DISPLAY = os.environ.get('WAYLAND_DISPLAY', '')
# Another Wayland program that offers several types in one copy, as a password manager does (wl-copy
# offers one); it prints "sent TYPE" whenever the clipboard's content is read from it.
PEER = os.path.join(e2e.BUILD, 'tests', 'platform', 'wayland-clipboard-peer',
                    'kelvane-wayland-clipboard-peer')
# Recognition and covering of a copied screenshot, on a machine shared with other tests.
CLEAN_TIMEOUT = 60

desktop = None


def setUpModule():
    global desktop
    if not WAYLAND_DISPLAY:
        raise AssertionError('no Wayland compositor: run this under scripts/with-wayland, as CTest does')
    desktop = e2e.Desktop('clipboard-wayland')
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


def wayland_environment():
    env = desktop.environment()
    env['WAYLAND_DISPLAY'] = WAYLAND_DISPLAY
    return env


def wl_paste(*options):
    return subprocess.run(['wl-paste', '--no-newline'] + list(options), capture_output=True, timeout=20,
                          env=wayland_environment()).stdout


def clipboard_types():
    return wl_paste('--list-types').decode().split()


def recognized_text(path):
    """The text Tesseract reads in an image file."""
    return subprocess.run(['tesseract', path, 'stdout'], capture_output=True, text=True, timeout=60,
                          env=dict(os.environ, OMP_THREAD_LIMIT='1')).stdout


def stats_days(kelvane):
    """The application's per-day counts, from its settings file."""
    settings = configparser.ConfigParser(interpolation=None)
    settings.read(os.path.join(kelvane.config, 'Kelvane', 'Kelvane.conf'), encoding='utf-8')
    value = settings.get('General', 'stats.days', fallback='')
    if value.startswith('"') and value.endswith('"'):
        value = value[1:-1].replace('\\"', '"').replace('\\\\', '\\')
    return json.loads(value) if value else {}


class Peer:
    """The peer program holding the clipboard, with what it has printed so far."""

    def __init__(self, arguments):
        self.lines = []
        self.process = subprocess.Popen([PEER] + arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, env=wayland_environment())
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.strip())

    def wait_for(self, line, what):
        e2e.wait_for(lambda: line in self.lines or self.process.poll() is not None, 20, what=what)
        if line not in self.lines:
            raise e2e.HarnessError('the peer ended without printing %r: %s' % (line, self.lines))

    def stop(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(10)
        self._reader.join(10)


class ClipboardWayland(unittest.TestCase):
    def setUp(self):
        self.copiers = []
        self.peers = []
        # The notification server is the desktop's, shared by the tests of this module.
        self.earlier_notifications = len(desktop.notifications.notifications())
        self.app = e2e.Kelvane(desktop, profile=e2e.finished_setup_profile(desktop),
                               environment={'WAYLAND_DISPLAY': WAYLAND_DISPLAY})
        self.app.start()
        # The clipboard guard starts with the folder watcher.
        e2e.wait_for(self.app.watches_screenshots, 30,
                     what='the application to start guarding\n' + self.app.log())
        self.assertIn('Watching the Wayland clipboard through', self.app.log())

    def tearDown(self):
        for copier in self.copiers:
            if copier.poll() is None:
                copier.terminate()
                copier.wait(10)
        for peer in self.peers:
            peer.stop()
        if self.app.running():
            self.app.stop()

    def notifications(self):
        """The notifications posted during this test."""
        return desktop.notifications.notifications()[self.earlier_notifications:]

    def settle(self):
        """Copies something the guard must look at (it reads the password manager's hint) but never
        catches, waits until it has been looked at, so that the guard has polled past everything
        before it, and then until no image is being checked (the tray item's tooltip tells): what
        the guard caught up to now has been checked and counted."""
        marker = self.peer(['--bytes', 'text/plain', 'marker',
                            '--bytes', 'x-kde-passwordManagerHint', 'secret'])
        marker.wait_for('sent x-kde-passwordManagerHint', 'the application to look at the marker')
        e2e.wait_for(lambda: desktop.tray_item_property('ToolTip')[3] != 'Checking an image', CLEAN_TIMEOUT,
                     what='the application to finish checking images')

    def secret_screenshot(self, name, lines):
        path = os.path.join(self.app.profile, name)
        e2e.render_screenshot(path, lines)
        with open(path, 'rb') as image:
            return path, image.read()

    def wl_copy(self, path, mime_type='image/png'):
        """Copies a file's bytes as `mime_type` with wl-copy, which serves them until replaced."""
        with open(path, 'rb') as source:
            copier = subprocess.Popen(['wl-copy', '--foreground', '--type', mime_type], stdin=source,
                                      env=wayland_environment())
        self.copiers.append(copier)
        return copier

    def peer(self, arguments):
        peer = Peer(arguments)
        self.peers.append(peer)
        peer.wait_for('ready', 'the peer to take the clipboard')
        return peer

    def wait_for_clean_copy(self, original):
        """Waits until the clipboard holds the application's copy (PNG and TIFF) of something other
        than `original`, and returns its PNG."""
        e2e.wait_for(lambda: 'image/tiff' in clipboard_types(), CLEAN_TIMEOUT,
                     what='the clean copy on the clipboard\n' + self.app.log())
        self.assertEqual(clipboard_types(), ['image/png', 'image/tiff'])
        png = wl_paste('--type', 'image/png')
        self.assertNotEqual(png, original)
        return png

    def test_an_image_copied_with_no_window_open_comes_back_clean_as_png_and_tiff(self):
        shot, original = self.secret_screenshot(
            'copied.png', ['$ cat ~/.aws/notes', 'key = ' + e2e.AWS_KEY, 'region = eu-west-1'])
        # What the checks below read, they can read: the key shows in the copied picture.
        self.assertIn(e2e.AWS_KEY, recognized_text(shot))
        app = desktop.accessibility.application(self.app.pid)
        self.assertEqual(desktop.accessibility.frame_names(app), [])

        copier = self.wl_copy(shot)
        png = self.wait_for_clean_copy(original)
        tiff = wl_paste('--type', 'image/tiff')
        self.assertIn(tiff[:4], (b'II*\x00', b'MM\x00*'))
        for name, data in (('clean.png', png), ('clean.tiff', tiff)):
            path = os.path.join(desktop.output, name)
            with open(path, 'wb') as image:
                image.write(data)
            text = recognized_text(path)
            self.assertIn('region', text, name)
            self.assertNotIn(e2e.AWS_KEY, text, name)

        posted = e2e.wait_for(self.notifications, 20, what='the catch notification')
        self.assertEqual([n['summary'] for n in posted], ['1 secret blacked out'])
        # wl-copy ends once its copy has been replaced.
        e2e.wait_for(lambda: copier.poll() is not None, 10, what='wl-copy to end')
        # Still no window: the guard needed none.
        self.assertEqual(desktop.accessibility.frame_names(app), [])
        self.assertEqual(self.app.stop(), 0, self.app.log())

    def test_a_copy_marked_by_a_password_manager_is_left_alone(self):
        shot, _ = self.secret_screenshot(
            'vault.png', ['vault export', 'key = ' + e2e.AWS_KEY, 'owner = ops'])
        peer = self.peer(['--file', 'image/png', shot, '--bytes', 'x-kde-passwordManagerHint', 'secret'])
        # The guard reads the hint, and so passes the copy over.
        peer.wait_for('sent x-kde-passwordManagerHint', 'the application to look at the marked copy')
        self.assertEqual(clipboard_types(), ['image/png', 'x-kde-passwordManagerHint'])

        # A plain copy after it is caught: the guard went on watching, past the marked one.
        plain, original = self.secret_screenshot(
            'plain.png', ['$ cat ~/.aws/notes', 'key = ' + e2e.AWS_KEY, 'region = us-east-2'])
        self.wl_copy(plain)
        self.wait_for_clean_copy(original)
        peer.wait_for('cancelled', 'the marked copy to be replaced by the plain one')

        self.assertNotIn('sent image/png', peer.lines)
        # The catch is announced once, and only the plain copy's: the notification is posted after
        # the clean copy went to the clipboard.
        e2e.wait_for(self.notifications, 20, what='the catch notification')
        self.assertEqual(len(self.notifications()), 1)
        self.assertEqual(self.app.stop(), 0, self.app.log())

    def test_its_own_copies_are_not_caught_again(self):
        first, first_original = self.secret_screenshot(
            'first.png', ['$ cat ~/.aws/notes', 'key = ' + e2e.AWS_KEY, 'region = eu-west-1'])
        self.wl_copy(first)
        self.wait_for_clean_copy(first_original)
        self.settle()

        second, second_original = self.secret_screenshot(
            'second.png', ['deploy notes', 'key = ' + e2e.AWS_KEY, 'region = ap-south-1'])
        self.wl_copy(second)
        self.wait_for_clean_copy(second_original)
        self.settle()
        self.assertEqual(self.app.stop(), 0, self.app.log())

        # Two images were copied: two checked, two caught. A clean copy caught again would be
        # checked a third time.
        days = stats_days(self.app)
        self.assertEqual(sum(day['scanned'] for day in days.values()), 2, days)
        self.assertEqual(sum(day['caught'] for day in days.values()), 2, days)
        self.assertEqual(len(self.notifications()), 2)


if __name__ == '__main__':
    unittest.main(verbosity=2)
