#!/usr/bin/env python3
"""Capture benchmark: starts the built application as a user would (its own home and XDG folders, a
private session bus, an Xvfb display), hands it full-HD screenshots with planted secrets one after
another, first as files written into its screenshot folder, then as images copied to the clipboard,
and prints where the time from a screenshot's arrival to its clean copy goes.

    cmake --build build --target kelvane ocr-corpus-render
    python3 bench/capture/run.py [--build build] [--app PATH] [--rounds 3] [--seed 7] [--work DIR]

Arrival is the moment the screenshot file is closed, or the moment the copied image is on the
clipboard; the end is the moment the clean file has replaced it, or the clean image is on the
clipboard. The stages inside come from the application's timing log (QT_LOGGING_RULES
"kelvane.timing.*.debug=true"): decoding, the ink picture, the first reading and the second
readings of the bands, lines and repairs (summed over the bands, which run side by side, so they
add up to more than their wall time), scanning, covers and PNG encoding (of the clean image; a
copied image's original is encoded while it is being recognised). "elsewhere" is the time from
arrival to the end that none of them account for, and below it its parts as the application's own
timing lines tell them: before reading (from the watcher's or the clipboard's hand-over to the start
of reading: turns, and for a file not known to be whole its arrival record and settling), reading
the file, the digest of its pixels, the wait of a file read and decoded for its arrival record
(written meanwhile), the hand-over to recognition, the hand-over to storing, the entry's folder,
index.json, and the replacement or the clipboard write; "rest" is what none of those tell (the
file system's or the clipboard's notice of the arrival, work around the detection's stages).
Every capture is warm: the recognizer's engines are started by a first capture that is not counted.
"""

import argparse
import importlib.util
import os
import re
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# The memory benchmark starts the application the same way; its helpers are shared.
_spec = importlib.util.spec_from_file_location('memory_run', os.path.join(ROOT, 'bench', 'memory', 'run.py'))
memory = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(memory)

TIMING = re.compile(r'kelvane\.timing\.(\w+): (.*)$')
MS = re.compile(r'([a-z][a-z ]*?) ([0-9.]+) ms')


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--build', default=os.path.join(ROOT, 'build'), help='build folder (default: build)')
    parser.add_argument('--app', help='the kelvane binary to measure (default: BUILD/src/app/kelvane)')
    parser.add_argument('--rounds', type=int, default=3, help='times each screenshot is handed over per road')
    parser.add_argument('--seed', type=int, default=7, help='seed of the rendered corpus')
    parser.add_argument('--work', help='keep the corpus, the private folders and the log here')
    parser.add_argument('--inner', action='store_true', help=argparse.SUPPRESS)
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    args.app = os.path.abspath(args.app or os.path.join(args.build, 'src', 'app', 'kelvane'))
    return args


class TimingLog:
    """Reads the timing lines the application wrote since the last look."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def take(self):
        with open(self.path, 'rb') as log:
            log.seek(self.offset)
            text = log.read()
        # Only whole lines; a line being written is read next time.
        end = text.rfind(b'\n') + 1
        self.offset += end
        stages = {}
        for line in text[:end].decode('utf-8', 'replace').splitlines():
            match = TIMING.search(line)
            if not match:
                continue
            prefix, _, rest = match.group(2).partition(':')
            if prefix.startswith('decode'):
                # "decode 1920x1080: 12.3 ms"
                stages['decode'] = stages.get('decode', 0.0) + float(rest.split()[0])
                continue
            if prefix.startswith('png encode'):
                # "png encode 1920x1080: 45.6 ms, 123456 bytes". The last one is the clean image's;
                # a copied image's original is encoded before it, while it is being recognised.
                stages['png encode'] = float(rest.split()[0])
                continue
            for name, value in MS.findall(rest):
                name = name.strip()
                if name.startswith('bands in'):
                    continue
                stages[name] = stages.get(name, 0.0) + float(value)
            wall = re.search(r'(\d+) bands in ([0-9.]+) ms', rest)
            if wall:
                stages['bands (wall)'] = stages.get('bands (wall)', 0.0) + float(wall.group(2))
        return stages


# Stages that lie one after another on the road; the band sums run side by side inside "bands".
SEQUENTIAL = ('decode', 'ink picture', 'bands (wall)', 'scan', 'covers', 'png encode')
# The parts of "elsewhere" the engine's timing line tells, one after another on the road.
ELSEWHERE = ('before reading', 'file read', 'pixel digest', 'arrival record', 'to recognition', 'to storing',
             'entry folder', 'index', 'replacement', 'clipboard')
ORDER = ('decode', 'ink picture', 'bands (wall)', 'band pictures', 'first reading', 'second readings',
         'lines and repairs', 'scan', 'covers', 'png encode')


def report(road, runs):
    if not runs:
        print('%s: nothing caught' % road)
        return
    totals = [total for total, _ in runs]
    print('%s, %d captures: arrival to clean copy median %.0f ms, mean %.0f ms, worst %.0f ms'
          % (road, len(runs), statistics.median(totals), statistics.mean(totals), max(totals)))
    names = [name for name in ORDER if any(name in stages for _, stages in runs)]
    for name in names:
        values = [stages.get(name, 0.0) for _, stages in runs]
        inner = name in ('band pictures', 'first reading', 'second readings', 'lines and repairs')
        print('  %-22s median %6.1f ms%s' % (('  ' if inner else '') + name, statistics.median(values),
                                            '  (summed over the bands)' if inner else ''))
    elsewhere = [total - sum(stages.get(name, 0.0) for name in SEQUENTIAL) for total, stages in runs]
    print('  %-22s median %6.1f ms' % ('elsewhere', statistics.median(elsewhere)))
    parts = [name for name in ELSEWHERE if any(name in stages for _, stages in runs)]
    for name in parts:
        print('    %-20s median %6.1f ms' % (name, statistics.median(stages.get(name, 0.0) for _, stages in runs)))
    if parts:
        rest = [other - sum(stages.get(name, 0.0) for name in parts) for other, (_, stages) in zip(elsewhere, runs)]
        print('    %-20s median %6.1f ms' % ('rest', statistics.median(rest)))


def main_inner(args):
    work = args.work
    shots = memory.render_corpus(args, os.path.join(work, 'corpus'),
                                 lambda image: (image['width'], image['height']) == (1920, 1080))
    if not shots:
        sys.exit('the corpus holds no full-HD screenshot with a secret')
    screenshots, journal, env = memory.private_user(work)
    env['QT_LOGGING_RULES'] = 'kelvane.timing.*.debug=true'
    log_path = os.path.join(work, 'kelvane.log')
    log = open(log_path, 'wb')
    app = subprocess.Popen([args.app], env=env, stdout=log, stderr=subprocess.STDOUT)
    timing = TimingLog(log_path)
    counter = [0]
    try:
        if not memory.wait_until(lambda: memory.watches_folder(app.pid, screenshots), 30, 0.1):
            sys.exit('the application never watched %s (log: %s)' % (screenshots, log_path))
        time.sleep(2)

        def by_file(data):
            counter[0] += 1
            path = os.path.join(screenshots, 'Screenshot from 2026-05-04 10-11-12 (%d).png' % counter[0])
            before = journal.count()
            timing.take()
            # Written in place and closed, as a screenshot tool or `cp` does.
            with open(path, 'wb') as shot:
                shot.write(data)
            start = time.monotonic()
            inode = os.stat(path).st_ino

            def replaced():
                try:
                    return os.stat(path).st_ino != inode
                except OSError:
                    return False

            if not memory.wait_until(replaced, 60, 0.001):
                return None
            total = (time.monotonic() - start) * 1000
            memory.wait_until(lambda: journal.count() > before, 30)
            time.sleep(0.3)
            return total, timing.take()

        def by_clipboard(data):
            before = journal.count()
            timing.take()
            # xclip stays behind to serve the copy until another owner takes the clipboard.
            owner = subprocess.Popen(['xclip', '-quiet', '-selection', 'clipboard', '-t', 'image/png', '-i'], env=env,
                                     stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            owner.stdin.write(data)
            owner.stdin.close()
            start = time.monotonic()
            # xclip owns the clipboard once it has read its input; the clean copy replaces it.
            caught = memory.wait_until(lambda: owner.poll() is not None or journal.count() > before, 60, 0.002)
            total = (time.monotonic() - start) * 1000
            try:
                owner.wait(5)
            except subprocess.TimeoutExpired:
                owner.kill()
                owner.wait()
            if not caught or journal.count() <= before:
                return None
            time.sleep(0.3)
            return total, timing.take()

        # A first capture, not counted, starts the recognizer's engines.
        by_file(shots[0])
        for road, capture in (('folder screenshot', by_file), ('clipboard image', by_clipboard)):
            runs = []
            misses = 0
            for _ in range(args.rounds):
                for data in shots:
                    result = capture(data)
                    if result:
                        runs.append(result)
                    else:
                        misses += 1
                    if app.poll() is not None:
                        sys.exit('the application ended (log: %s)' % log_path)
            report(road, runs)
            if misses:
                print('  %d not caught within 60 s' % misses)
        return 0
    finally:
        memory.stop(app)
        log.close()


def main_outer(args):
    return memory.run_in_session(args, __file__, 'kelvane-capture-', ['--rounds', str(args.rounds)], ('xclip',))


def main():
    args = parse_args()
    return main_inner(args) if args.inner else main_outer(args)


if __name__ == '__main__':
    sys.exit(main())
