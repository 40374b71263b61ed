"""Kelvane installed as a package installs it: `cmake --install` into a temporary DESTDIR, then the
installed tree on its own. Its desktop entry validates and names an installed icon, the program and
its libraries are found through the tree itself (not the build folder), its debug symbols sit beside
it, and the installed program starts far enough to guard the screenshot folder.

Run by CTest on a private session bus (scripts/with-session-bus); KELVANE_BUILD_DIR names the build."""

import configparser
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BUILD = os.environ['KELVANE_BUILD_DIR']
PREFIX = '/usr'
LIBDIR = os.environ.get('KELVANE_INSTALL_LIBDIR', 'lib/kelvane')


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.05)
    raise AssertionError('timed out waiting for ' + what)


def watches_folder(pid, folder):
    """Whether the process holds an inotify watch on the folder (its fdinfo lists the inode in hex)."""
    inode = 'ino:%x ' % os.stat(folder).st_ino
    fdinfo = '/proc/%d/fdinfo' % pid
    for name in os.listdir(fdinfo):
        try:
            with open(os.path.join(fdinfo, name)) as f:
                if inode in f.read():
                    return True
        except OSError:
            pass
    return False


def sections(path):
    return subprocess.run(['readelf', '--section-headers', '--wide', path], check=True,
                          capture_output=True, text=True).stdout


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory(prefix='kelvane-install-')
        cls.stage = os.path.join(cls.temp.name, 'stage')
        environment = dict(os.environ, DESTDIR=cls.stage)
        result = subprocess.run(['cmake', '--install', BUILD, '--prefix', PREFIX], env=environment,
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise AssertionError('cmake --install failed:\n' + result.stdout + result.stderr)
        cls.root = cls.stage + PREFIX
        cls.program = os.path.join(cls.root, 'bin', 'kelvane')
        cls.libraries = os.path.join(cls.root, LIBDIR)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_the_desktop_entry_validates_and_names_the_installed_program_and_icon(self):
        entry = os.path.join(self.root, 'share', 'applications', 'com.quenby.Kelvane.desktop')
        result = subprocess.run(['desktop-file-validate', entry], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        # desktop-file-validate passes hints silently with status 0; errors and warnings are faults.
        self.assertNotRegex(result.stdout + result.stderr, r'(error|warning):')

        keys = configparser.RawConfigParser(interpolation=None)
        keys.optionxform = str
        keys.read(entry)
        group = keys['Desktop Entry']
        self.assertEqual(group['Name'], 'Kelvane')
        self.assertEqual(group['Icon'], 'com.quenby.Kelvane')
        self.assertTrue(os.path.isfile(os.path.join(
            self.root, 'share', 'icons', 'hicolor', 'scalable', 'apps', group['Icon'] + '.svg')))
        # Exec names the program as installed in the prefix's bin, which is on PATH.
        self.assertEqual(os.path.join(self.root, 'bin', group['Exec'].split()[0]), self.program)
        self.assertTrue(os.access(self.program, os.X_OK))

    def test_the_program_finds_its_libraries_in_the_installed_tree(self):
        installed = sorted(name for name in os.listdir(self.libraries) if name.endswith('.so'))
        self.assertIn('libkelvane_app.so', installed)
        self.assertIn('libkelvane_core.so', installed)
        dynamic = subprocess.run(['readelf', '--dynamic', '--wide', self.program], check=True,
                                 capture_output=True, text=True).stdout
        self.assertNotIn(BUILD, dynamic, 'the installed program still looks in the build folder')
        # Every library of ours resolves inside the installed tree, even moved away from the build.
        resolved = subprocess.run(['ldd', self.program], check=True, capture_output=True, text=True).stdout
        ours = dict(re.findall(r'^\s*(libkelvane_\w+\.so) => (\S+)', resolved, re.MULTILINE))
        self.assertEqual(sorted(ours), installed)
        for name, path in ours.items():
            self.assertEqual(os.path.realpath(path), os.path.realpath(os.path.join(self.libraries, name)))

    def test_debug_symbols_sit_beside_the_stripped_files(self):
        for path in [self.program, os.path.join(self.libraries, 'libkelvane_engine.so')]:
            with self.subTest(path=path):
                stripped = sections(path)
                self.assertIn('.gnu_debuglink', stripped)
                self.assertNotIn('.debug_info', stripped)
                symbols = os.path.join(os.path.dirname(path), '.debug', os.path.basename(path) + '.debug')
                self.assertIn('.debug_info', sections(symbols))

    def test_the_installed_program_guards_the_screenshot_folder(self):
        self.assertTrue(os.environ.get('DBUS_SESSION_BUS_ADDRESS'), 'needs a session bus')
        # The installed tree alone: a copy moved to a folder where the build's paths mean nothing.
        moved = os.path.join(self.temp.name, 'moved')
        shutil.copytree(self.root, moved, symlinks=True)
        home = os.path.join(self.temp.name, 'home')
        screenshots = os.path.join(home, 'Pictures', 'Screenshots')
        os.makedirs(screenshots)
        folders = {name: os.path.join(self.temp.name, name) for name in ('config', 'data', 'cache', 'runtime')}
        for folder in folders.values():
            os.makedirs(folder, mode=0o700)
        # German chosen in Kelvane: its translation has to be found in the installed tree.
        os.makedirs(os.path.join(folders['config'], 'Kelvane'))
        with open(os.path.join(folders['config'], 'Kelvane', 'Kelvane.conf'), 'w') as f:
            f.write('[General]\nAppleLanguages="[\\"de\\"]"\n')
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=folders['config'],
                           XDG_DATA_HOME=folders['data'], XDG_CACHE_HOME=folders['cache'],
                           XDG_RUNTIME_DIR=folders['runtime'], QT_QPA_PLATFORM='offscreen')
        for name in ('DISPLAY', 'WAYLAND_DISPLAY', 'XDG_CURRENT_DESKTOP', 'SESSION_MANAGER', 'LD_LIBRARY_PATH'):
            environment.pop(name, None)
        log = open(os.path.join(self.temp.name, 'kelvane.log'), 'w+')
        app = subprocess.Popen([os.path.join(moved, 'bin', 'kelvane')], env=environment,
                               stdout=log, stderr=subprocess.STDOUT)
        try:
            try:
                wait_for(lambda: app.poll() is not None or watches_folder(app.pid, screenshots), 30,
                         'the installed program to guard ' + screenshots)
            finally:
                log.seek(0)
                output = log.read()
            self.assertIsNone(app.poll(), 'the installed program ended:\n' + output)
            self.assertNotIn('No translation', output)
            with open('/proc/%d/maps' % app.pid) as f:
                mapped = set(re.findall(r'\s(/\S*libkelvane_\w+\.so)$', f.read(), re.MULTILINE))
            self.assertTrue(mapped)
            for path in mapped:
                self.assertTrue(path.startswith(moved + '/'), path + ' is not the installed library')
        finally:
            app.send_signal(signal.SIGTERM)
            try:
                app.wait(20)
            except subprocess.TimeoutExpired:
                app.kill()
                app.wait()
            log.close()


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0], '-v'])
