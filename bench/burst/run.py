#!/usr/bin/env python3
"""Burst benchmark: starts the built application as a user would (its own home and XDG folders, a
private session bus, an Xvfb display), drops many rendered screenshots with planted secrets into its
screenshot folder at once, and measures until every one of them has been replaced by its clean
image.

    cmake --build build --target kelvane ocr-corpus-render
    python3 bench/burst/run.py [--build build] [--app PATH] [--count 200] [--seed 7] [--work DIR]

It prints the time from the first write until all screenshots are clean, how many were caught, the
peak resident memory while they were handled, and the longest stall of the GUI thread, measured as
the longest round trip of a D-Bus call to the application's own object (answered on its GUI thread)
made every 50 ms throughout, beside the longest round trip of a call the bus answers itself (what
the machine's load alone costs).
"""

import argparse
import importlib.util
import json
import os
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# The memory benchmark's helpers: sampling VmRSS, the watch test and the rendered corpus.
_spec = importlib.util.spec_from_file_location('memory_run', os.path.join(ROOT, 'bench', 'memory', 'run.py'))
memory = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(memory)

SERVICE = 'com.quenby.Kelvane'
OBJECT_PATH = '/com/quenby/Kelvane'


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--build', default=os.path.join(ROOT, 'build'), help='build folder (default: build)')
    parser.add_argument('--app', help='the kelvane binary to measure (default: BUILD/src/app/kelvane)')
    parser.add_argument('--count', type=int, default=200, help='screenshots dropped at once')
    parser.add_argument('--seed', type=int, default=7, help='seed of the rendered corpus')
    parser.add_argument('--timeout', type=float, default=900, help='seconds to wait for all to be clean')
    parser.add_argument('--work', help='keep the corpus and the private folders here')
    parser.add_argument('--inner', action='store_true', help=argparse.SUPPRESS)
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    args.app = os.path.abspath(args.app or os.path.join(args.build, 'src', 'app', 'kelvane'))
    # The outer part hands these to the inner one under the same names.
    args.burst, args.captures, args.idle = 0, 0, 0
    return args


class StallProbe(threading.Thread):
    """Calls Properties.GetAll on the application's object every 50 ms; the reply comes from its GUI
    thread, so the longest round trip is the longest the GUI thread (or the bus) kept it waiting."""

    def __init__(self):
        super().__init__(daemon=True)
        import gi
        gi.require_version('Gio', '2.0')
        from gi.repository import Gio, GLib
        self.Gio, self.GLib = Gio, GLib
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self.stopped = threading.Event()
        self.longest = 0.0
        # When the longest began, on the monotonic clock.
        self.longest_at = 0.0
        # The same for a call the bus itself answers: what the machine's load alone costs.
        self.longest_bus = 0.0
        self.calls = 0
        self.failures = 0

    def call(self):
        start = time.monotonic()
        try:
            self.bus.call_sync(SERVICE, OBJECT_PATH, 'org.freedesktop.DBus.Properties', 'GetAll',
                               self.GLib.Variant('(s)', ('org.freedesktop.Application',)), None,
                               self.Gio.DBusCallFlags.NONE, 25000, None)
        except self.GLib.Error:
            self.failures += 1
        return time.monotonic() - start

    def call_bus(self):
        start = time.monotonic()
        try:
            self.bus.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                               'GetId', None, None, self.Gio.DBusCallFlags.NONE, 25000, None)
        except self.GLib.Error:
            pass
        return time.monotonic() - start

    def run(self):
        while not self.stopped.wait(0.05):
            started = time.monotonic()
            took = self.call()
            self.calls += 1
            if took > self.longest:
                self.longest, self.longest_at = took, started
            self.longest_bus = max(self.longest_bus, self.call_bus())


def main_inner(args):
    work = args.work
    shots = memory.render_corpus(args, os.path.join(work, 'corpus'))
    screenshots, journal, env = memory.private_user(work)
    index = journal.path
    log = open(os.path.join(work, 'kelvane.log'), 'wb')
    app = subprocess.Popen([args.app], env=env, stdout=log, stderr=subprocess.STDOUT)
    sampler = memory.Sampler(app.pid)
    probe = StallProbe()
    try:
        if not memory.wait_until(lambda: memory.watches_folder(app.pid, screenshots), 30, 0.1):
            sys.exit('the application never watched %s (log: %s)' % (screenshots, log.name))
        time.sleep(2)
        idle = memory.status_kb(app.pid, 'VmRSS')
        probe.call()
        baseline = min(probe.call() for _ in range(10))
        sampler.start()
        sampler.reset()
        probe.start()

        paths = []
        start = time.monotonic()
        for i in range(args.count):
            path = os.path.join(screenshots, 'Screenshot from 2026-05-04 10-11-12 (%d).png' % (i + 1))
            # Written in place, as a screenshot tool or `cp` does.
            with open(path, 'wb') as shot:
                shot.write(shots[i % len(shots)])
            paths.append((path, os.stat(path).st_ino))
        dropped = time.monotonic() - start

        def clean_count():
            count = 0
            for path, inode in paths:
                try:
                    count += os.stat(path).st_ino != inode
                except OSError:
                    pass
            return count

        deadline = time.monotonic() + args.timeout
        while clean_count() < len(paths) and time.monotonic() < deadline and app.poll() is None:
            time.sleep(0.05)
        took = time.monotonic() - start
        caught = clean_count()
        try:
            with open(index, 'rb') as data:
                entries = len(json.load(data))
        except (OSError, ValueError):
            entries = -1
        probe.stopped.set()
        probe.join(30)

        print('burst of %d screenshots written in %.2f s; %d of %d clean after %.1f s; %d Journal entries'
              % (args.count, dropped, caught, len(paths), took, entries))
        print('resident memory: %.0f MB idle before, peak %.0f MB (VmHWM %.0f MB), %.0f MB after'
              % (memory.mb(idle), memory.mb(sampler.peak()), memory.mb(memory.status_kb(app.pid, 'VmHWM')),
                 memory.mb(memory.status_kb(app.pid, 'VmRSS'))))
        print('longest D-Bus round trip to the GUI thread: %.0f ms (idle %.1f ms) over %d calls, %d failed; '
              'it began %.1f s after the first screenshot was written; longest to the bus itself meanwhile: %.0f ms'
              % (probe.longest * 1000, baseline * 1000, probe.calls, probe.failures, probe.longest_at - start,
                 probe.longest_bus * 1000),
              flush=True)
        return 0 if caught == len(paths) else 1
    finally:
        sampler.stopped.set()
        probe.stopped.set()
        memory.stop(app)
        log.close()


def main_outer(args):
    if not os.access(args.app, os.X_OK):
        sys.exit('missing %s: build the target kelvane first' % args.app)
    work = args.work or os.path.join('/tmp', 'kelvane-burst-%d' % os.getpid())
    os.makedirs(work, exist_ok=True)
    # Debian's python, which has the D-Bus bindings (gi).
    inner = [os.path.join(ROOT, 'scripts', 'with-x'), os.path.join(ROOT, 'scripts', 'with-session-bus'),
             '/usr/bin/python3', os.path.abspath(__file__), '--inner', '--work', work, '--build', args.build,
             '--app', args.app, '--count', str(args.count), '--seed', str(args.seed),
             '--timeout', str(args.timeout)]
    try:
        return subprocess.run(inner).returncode
    finally:
        if not args.work:
            subprocess.run(['rm', '-rf', work])


def main():
    args = parse_args()
    return main_inner(args) if args.inner else main_outer(args)


if __name__ == '__main__':
    sys.exit(main())
