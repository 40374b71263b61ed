#!/usr/bin/env python3
"""Recognition benchmark: renders a screenshot corpus with planted secrets, redacts it with
kelvane-redact and reads the same images with the plain `tesseract` command, then prints

  - the share of planted secrets fully covered (every ink pixel of the secret under a cover),
  - the covers over text that holds no planted secret,
  - the median milliseconds per image of both, and the ratio of ours to tesseract's,
  - the dense 1920x1080 dark terminal on its own, and the peak memory of a 3840x2160 redaction,
  - per detector, what was planted and what was missed.

Usage: run.py [--build DIR] [--work DIR] [--seed N] [--skip-tesseract] [--explain]
"""

import argparse
import json
import os
import resource
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument('--build', default=os.path.join(HERE, '..', '..', 'build'), help='CMake build folder')
    p.add_argument('--work', default='/tmp/kelvane-ocr-bench', help='folder for the corpus and covered images')
    p.add_argument('--seed', type=int, default=7)
    p.add_argument('--skip-tesseract', action='store_true', help='do not time the tesseract command')
    p.add_argument('--explain', action='store_true', help='print the recognised text near every miss')
    return p.parse_args()


def tool(build, *parts):
    path = os.path.join(build, 'bench', *parts)
    if not os.access(path, os.X_OK):
        sys.exit('missing %s: build the targets kelvane-redact, ocr-corpus-render and ocr-lines first' % path)
    return path


def margins(height):
    # The default style's cover reaches this far beyond a finding's rectangle (padding 0.14).
    dx = max(2.0, 0.14 * height)
    dy = min(dx, max(2.0, 0.16 * height))
    return dx, dy


def covers(findings):
    out = []
    for f in findings:
        x, y, w, h = f['rect']
        dx, dy = margins(h)
        out.append((x - dx, y - dy, x + w + dx, y + h + dy))
    return out


def rect_covered(rect, boxes, slack=0.5):
    """Whether every row of `rect` is covered by the union of `boxes` across its whole width."""
    x, y, w, h = rect
    left, right = x + slack, x + w - slack
    top, bottom = y + slack, y + h - slack
    if right <= left or bottom <= top:
        return True
    rows = [top + k for k in range(int(bottom - top) + 1)] + [bottom]
    for row in rows:
        spans = sorted((b[0], b[2]) for b in boxes if b[1] <= row <= b[3])
        reach = left
        for a, b in spans:
            if a > reach:
                break
            reach = max(reach, b)
        if reach < right:
            return False
    return True


def intersects(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def run_redact(build, images, out_dir):
    cmd = [tool(build, 'kelvane-redact', 'kelvane-redact'), '--out', out_dir] + images
    done = subprocess.run(cmd, capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
    if done.returncode not in (0, 1):
        sys.exit('kelvane-redact failed:\n' + done.stderr)
    return {json.loads(line)['file']: json.loads(line) for line in done.stdout.splitlines() if line.strip()}


def time_tesseract(image, env=None):
    start = time.monotonic()
    subprocess.run(['tesseract', image, 'stdout'], capture_output=True, env=env)
    return (time.monotonic() - start) * 1000


def peak_memory_mb(build, image, out_dir):
    # A fresh interpreter so that the peak is that of this one redaction process alone.
    code = ('import resource, subprocess, sys;'
            'subprocess.run(sys.argv[1:], capture_output=True);'
            'print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)')
    done = subprocess.run([sys.executable, '-c', code, tool(build, 'kelvane-redact', 'kelvane-redact'),
                           '--out', out_dir, image], capture_output=True, text=True,
                          env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
    return int(done.stdout.strip() or 0) / 1024


def main():
    args = parse_args()
    build = os.path.abspath(args.build)
    corpus = os.path.join(args.work, 'corpus')
    covered_dir = os.path.join(args.work, 'covered')
    os.makedirs(covered_dir, exist_ok=True)
    subprocess.run([tool(build, 'ocr-corpus', 'ocr-corpus-render'), '--out', corpus, '--seed', str(args.seed),
                    '--large'], check=True, capture_output=True)
    manifest = json.load(open(os.path.join(corpus, 'manifest.json')))
    images = [i for i in manifest['images'] if not i['file'].startswith('large')]
    large = [i for i in manifest['images'] if i['file'].startswith('large')]

    results = run_redact(build, [os.path.join(corpus, i['file']) for i in images], covered_dir)

    per_detector = {}
    planted = fully = 0
    false_covers = []
    misses = []
    for image in images:
        result = results.get(image['file'])
        findings = result['findings'] if result else []
        boxes = covers(findings)
        for secret in image['secrets']:
            ok = all(rect_covered(r, boxes) for r in secret['rects'])
            planted += 1
            fully += ok
            stats = per_detector.setdefault(secret['detector'], [0, 0])
            stats[0] += 1
            stats[1] += ok
            if not ok:
                misses.append((image, secret))
        secret_boxes = [(r[0], r[1], r[0] + r[2], r[1] + r[3]) for s in image['secrets'] for r in s['rects']]
        # The rows of each planted private-key block: a block hit covers whole lines in reading order,
        # so lines of a window beside the block that fall between its rows are covered with it.
        block_rows = [(min(r[1] for r in s['rects']), max(r[1] + r[3] for r in s['rects']))
                      for s in image['secrets'] if s['detector'] == 'tok.privatekey']
        for finding, box in zip(findings, boxes):
            if not any(intersects(box, s) for s in secret_boxes):
                beside = finding['ruleID'] == 'tok.privatekey' and any(
                    top - 2 <= finding['rect'][1] + finding['rect'][3] / 2 <= bottom + 2 for top, bottom in block_rows)
                false_covers.append((image['file'], finding, beside))

    print('Corpus: %d images (%s), %d planted secrets' % (
        len(images), ', '.join(sorted({i['scene'].split()[0] for i in images})), planted))
    print('Fully covered: %d/%d = %.1f%%' % (fully, planted, 100.0 * fully / max(1, planted)))
    beside = [c for c in false_covers if c[2]]
    print('Covers over non-secrets: %d (%d of them lines beside a private-key block, within its rows)' % (
        len(false_covers), len(beside)))
    for file, finding, next_to_block in false_covers:
        if not next_to_block:
            print('    %s  %s  %s' % (file, finding['ruleID'], [round(v) for v in finding['rect']]))

    ours = [results[i['file']]['ms'] for i in images if i['file'] in results]
    print('kelvane-redact: median %.0f ms per image (engines started, as in the application)' % statistics.median(ours))
    dense = next((i for i in images if i['file'].startswith('dense')), None)
    if not args.skip_tesseract:
        plain = [time_tesseract(os.path.join(corpus, i['file'])) for i in images]
        print('tesseract command: median %.0f ms per image; ratio ours/tesseract %.2f' % (
            statistics.median(plain), statistics.median(ours) / statistics.median(plain)))
        if dense:
            path = os.path.join(corpus, dense['file'])
            ours_dense = results[dense['file']]['ms']
            t_plain = min(time_tesseract(path) for _ in range(2))
            t_limited = min(time_tesseract(path, dict(os.environ, OMP_THREAD_LIMIT='1')) for _ in range(2))
            print('dense 1920x1080 dark terminal: ours %.0f ms, tesseract %.0f ms (ratio %.2f), '
                  'tesseract with OMP_THREAD_LIMIT=1 %.0f ms (ratio %.2f)' % (
                      ours_dense, t_plain, ours_dense / t_plain, t_limited, ours_dense / t_limited))
    elif dense:
        print('dense 1920x1080 dark terminal: ours %.0f ms' % results[dense['file']]['ms'])
    for image in large:
        mb = peak_memory_mb(build, os.path.join(corpus, image['file']), covered_dir)
        print('%dx%d redaction: peak memory %.0f MB' % (image['width'], image['height'], mb))

    print('\nPer detector (planted, fully covered):')
    for detector in sorted(per_detector):
        n, ok = per_detector[detector]
        print('    %-26s %3d %3d%s' % (detector, n, ok, '' if ok == n else '   <- %d missed' % (n - ok)))

    if args.explain and misses:
        files = sorted({image['file'] for image, _ in misses})
        done = subprocess.run([tool(build, 'ocr-corpus', 'ocr-lines')] + [os.path.join(corpus, f) for f in files],
                              capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
        lines = {json.loads(l)['file']: json.loads(l)['lines'] for l in done.stdout.splitlines() if l.strip()}
        print('\nMisses, with the recognised line under each secret:')
        for image, secret in misses:
            r = secret['rects'][0]
            cy = r[1] + r[3] / 2
            near = [l for l in lines.get(image['file'], [])
                    if l['rect'][1] <= cy <= l['rect'][1] + l['rect'][3]
                    and l['rect'][0] < r[0] + r[2] and r[0] < l['rect'][0] + l['rect'][2]]
            print('  %s %s\n      planted:    %s\n      recognised: %s' % (
                image['file'], secret['detector'], secret['text'][:110],
                ' | '.join(l['text'][:140] for l in near) or '(nothing)'))


if __name__ == '__main__':
    main()
