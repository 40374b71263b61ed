#!/usr/bin/env python3
"""Memory benchmark: starts the built application as a user would (its own home and XDG folders, a
private session bus, an Xvfb display), drops rendered screenshots with planted secrets into its
screenshot folder one after another, waits for each catch, and samples the process's resident
memory throughout.

    cmake --build build --target kelvane ocr-corpus-render
    python3 bench/memory/run.py [--build build] [--app PATH] [--captures 500] [--burst 40]
                                [--idle 90] [--seed 7] [--work DIR] [--quick]

It prints the peak while a burst of screenshots is caught, the resident memory at the end of a quiet
spell after the burst, after every hundred captures of a long run and after a second quiet spell,
and the median time from writing a screenshot to the clean file replacing it.
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--build', default=os.path.join(ROOT, 'build'), help='build folder (default: build)')
    parser.add_argument('--app', help='the kelvane binary to measure (default: BUILD/src/app/kelvane)')
    parser.add_argument('--burst', type=int, default=40, help='screenshots caught one after another first')
    parser.add_argument('--captures', type=int, default=500, help='screenshots of the long run')
    parser.add_argument('--idle', type=float, default=90, help='seconds of each quiet spell')
    parser.add_argument('--seed', type=int, default=7, help='seed of the rendered corpus')
    parser.add_argument('--work', help='keep the corpus and the private folders here')
    parser.add_argument('--quick', action='store_true', help='10 + 30 captures and quiet spells of 60 s')
    parser.add_argument('--inner', action='store_true', help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.quick:
        args.burst, args.captures, args.idle = 10, 30, 60
    args.build = os.path.abspath(args.build)
    args.app = os.path.abspath(args.app or os.path.join(args.build, 'src', 'app', 'kelvane'))
    return args


def status_kb(pid, field):
    try:
        with open('/proc/%d/status' % pid) as status:
            for line in status:
                if line.startswith(field + ':'):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def mb(kb):
    return kb / 1024.0


class Sampler(threading.Thread):
    """Reads VmRSS every 50 ms; `peak()` is the highest reading since the last `reset()`."""

    def __init__(self, pid):
        super().__init__(daemon=True)
        self.pid = pid
        self.lock = threading.Lock()
        self.highest = 0
        self.stopped = threading.Event()

    def run(self):
        while not self.stopped.wait(0.05):
            rss = status_kb(self.pid, 'VmRSS')
            with self.lock:
                self.highest = max(self.highest, rss)

    def reset(self):
        with self.lock:
            self.highest = status_kb(self.pid, 'VmRSS')

    def peak(self):
        with self.lock:
            return max(self.highest, status_kb(self.pid, 'VmRSS'))


def watches_folder(pid, folder):
    """Whether the process holds an inotify watch on the folder (its fdinfo lists the inode in hex)."""
    inode = 'ino:%x ' % os.stat(folder).st_ino
    fdinfo = '/proc/%d/fdinfo' % pid
    try:
        names = os.listdir(fdinfo)
    except OSError:
        return False
    for name in names:
        try:
            with open(os.path.join(fdinfo, name)) as info:
                if inode in info.read():
                    return True
        except OSError:
            continue
    return False


def wait_until(predicate, timeout, step=0.01):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(step)
    return predicate()


class Journal:
    """Counts the entries of the Journal's index.json, parsing it only when the file changed."""

    def __init__(self, path):
        self.path = path
        self.seen = None
        self.entries = 0

    def count(self):
        try:
            st = os.stat(self.path)
        except OSError:
            return self.entries
        key = (st.st_ino, st.st_mtime_ns, st.st_size)
        if key != self.seen:
            try:
                with open(self.path, 'rb') as index:
                    self.entries = len(json.load(index))
                self.seen = key
            except (OSError, ValueError):
                pass  # caught between writes; read again on the next look
        return self.entries


def render_corpus(args, folder):
    render = os.path.join(args.build, 'bench', 'ocr-corpus', 'ocr-corpus-render')
    if not os.access(render, os.X_OK):
        sys.exit('missing %s: build the target ocr-corpus-render first' % render)
    subprocess.run([render, '--out', folder, '--seed', str(args.seed)], check=True, capture_output=True)
    with open(os.path.join(folder, 'manifest.json')) as manifest:
        images = json.load(manifest)['images']
    # Only screenshots with a planted secret are caught; the others would never be answered.
    names = sorted(image['file'] for image in images if image['secrets'])
    shots = []
    for name in names:
        with open(os.path.join(folder, name), 'rb') as image:
            shots.append(image.read())
    return shots


def main_outer(args):
    if not os.access(args.app, os.X_OK):
        sys.exit('missing %s: build the target kelvane first' % args.app)
    for command in ('xvfb-run', 'dbus-run-session'):
        if not shutil.which(command):
            sys.exit('needs %s' % command)
    work = args.work or tempfile.mkdtemp(prefix='kelvane-memory-')
    os.makedirs(work, exist_ok=True)
    inner = [os.path.join(ROOT, 'scripts', 'with-x'), os.path.join(ROOT, 'scripts', 'with-session-bus'),
             sys.executable, os.path.abspath(__file__), '--inner', '--work', work, '--build', args.build,
             '--app', args.app, '--burst', str(args.burst), '--captures', str(args.captures),
             '--idle', str(args.idle), '--seed', str(args.seed)]
    try:
        return subprocess.run(inner).returncode
    finally:
        if not args.work:
            shutil.rmtree(work, ignore_errors=True)


def private_profile(work):
    """A new home with its XDG folders in work/user; returns the Journal folder, the screenshot
    folder and the environment that points the application at them."""
    root = os.path.join(work, 'user')
    shutil.rmtree(root, ignore_errors=True)
    screenshots = os.path.join(root, 'home', 'Pictures', 'Screenshots')
    for folder in (screenshots, os.path.join(root, 'config'), os.path.join(root, 'data'),
                   os.path.join(root, 'cache'), os.path.join(root, 'runtime')):
        os.makedirs(folder)
    os.chmod(os.path.join(root, 'runtime'), 0o700)
    env = dict(os.environ)
    env.update(HOME=os.path.join(root, 'home'), XDG_CONFIG_HOME=os.path.join(root, 'config'),
               XDG_DATA_HOME=os.path.join(root, 'data'), XDG_CACHE_HOME=os.path.join(root, 'cache'),
               XDG_RUNTIME_DIR=os.path.join(root, 'runtime'), LC_ALL='C.UTF-8')
    for name in ('WAYLAND_DISPLAY', 'XDG_CURRENT_DESKTOP', 'SESSION_MANAGER', 'OMP_THREAD_LIMIT'):
        env.pop(name, None)
    return os.path.join(root, 'data', 'Kelvane', 'Journal'), screenshots, env


def end_application(app):
    """Ends the application as the session does (SIGTERM), and kills it when it does not end."""
    if app.poll() is None:
        app.send_signal(signal.SIGTERM)
        try:
            app.wait(20)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()


def main_inner(args):
    work = args.work
    shots = render_corpus(args, os.path.join(work, 'corpus'))
    journal_folder, screenshots, env = private_profile(work)
    journal = Journal(os.path.join(journal_folder, 'index.json'))
    log = open(os.path.join(work, 'kelvane.log'), 'wb')
    app = subprocess.Popen([args.app], env=env, stdout=log, stderr=subprocess.STDOUT)
    sampler = Sampler(app.pid)
    try:
        if not wait_until(lambda: watches_folder(app.pid, screenshots), 30, 0.1):
            sys.exit('the application never watched %s (log: %s)' % (screenshots, log.name))
        time.sleep(2)
        print('idle after start: %.0f MB' % mb(status_kb(app.pid, 'VmRSS')), flush=True)
        sampler.start()

        times = []
        misses = [0]
        counter = [0]

        def capture():
            counter[0] += 1
            index = counter[0]
            data = shots[(index - 1) % len(shots)]
            path = os.path.join(screenshots, 'Screenshot from 2026-05-04 10-11-12 (%d).png' % index)
            before = journal.count()
            start = time.monotonic()
            # Written in place, as a screenshot tool or `cp` does.
            with open(path, 'wb') as shot:
                shot.write(data)
            inode = os.stat(path).st_ino

            def replaced():
                try:
                    return os.stat(path).st_ino != inode
                except OSError:
                    return False

            if wait_until(lambda: journal.count() > before and replaced(), 60):
                times.append(time.monotonic() - start)
            else:
                misses[0] += 1
            if app.poll() is not None:
                sys.exit('the application ended (log: %s)' % log.name)

        def quiet(seconds):
            marks = []
            start = time.monotonic()
            for mark in range(10, int(seconds) + 1, 10):
                time.sleep(max(0, start + mark - time.monotonic()))
                marks.append('%ds %.0f' % (mark, mb(status_kb(app.pid, 'VmRSS'))))
            time.sleep(max(0, start + seconds - time.monotonic()))
            return mb(status_kb(app.pid, 'VmRSS')), marks

        sampler.reset()
        for _ in range(args.burst):
            capture()
        print('burst of %d captures: peak %.0f MB (VmHWM %.0f MB), %.0f MB after the last'
              % (args.burst, mb(sampler.peak()), mb(status_kb(app.pid, 'VmHWM')),
                 mb(status_kb(app.pid, 'VmRSS'))), flush=True)
        rss, marks = quiet(args.idle)
        print('%.0f s after the last capture: %.0f MB  (MB at %s)' % (args.idle, rss, ', '.join(marks)), flush=True)

        sampler.reset()
        step = max(1, min(100, args.captures // 5))
        after = []
        for i in range(1, args.captures + 1):
            capture()
            if i % step == 0:
                after.append('%d: %.0f' % (i, mb(status_kb(app.pid, 'VmRSS'))))
                print('  after %d of %d captures: %.0f MB' % (i, args.captures, mb(status_kb(app.pid, 'VmRSS'))),
                      flush=True)
        print('long run of %d captures: peak %.0f MB; MB after %s' % (args.captures, mb(sampler.peak()),
                                                                    ', '.join(after)), flush=True)
        rss, marks = quiet(args.idle)
        print('%.0f s after the long run: %.0f MB  (MB at %s)' % (args.idle, rss, ', '.join(marks)), flush=True)

        if times:
            print('capture time: median %.0f ms, mean %.0f ms, over %d captures; %d not caught within 60 s'
                  % (statistics.median(times) * 1000, statistics.mean(times) * 1000, len(times), misses[0]))
        return 0 if misses[0] == 0 else 1
    finally:
        sampler.stopped.set()
        end_application(app)
        log.close()


def main():
    args = parse_args()
    return main_inner(args) if args.inner else main_outer(args)


if __name__ == '__main__':
    sys.exit(main())
