#!/usr/bin/env python3
"""Recognition benchmark: renders a screenshot corpus with planted secrets, redacts it with
kelvane-redact and reads the same images with the plain `tesseract` command, then prints

  - the share of planted secrets fully covered (every ink pixel of the secret under a cover),
  - the covers over text that holds no planted secret, and the decoys among them,
  - the median milliseconds per image of both, and the ratio of ours to tesseract's,
  - the dense 1920x1080 dark terminal on its own, and the peak memory of a 3840x2160 redaction,
  - per detector, what was planted and what was missed; per scale and per renderer or scene.

Two corpora: "own", drawn by our own painter (ocr-corpus-render), and "real", rendered by real
programs (real/render-real: Chromium, xterm, rxvt-unicode; run install-deps first). Each is
reported on its own.

Usage: run.py [--build DIR] [--work DIR] [--seed N] [--corpus own|real|both] [--skip-tesseract]
              [--explain]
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
    p.add_argument('--explain', action='store_true',
                   help='print the recognised text near every miss and under every cover over a non-secret')
    p.add_argument('--corpus', choices=['own', 'real', 'both'], default='own',
                   help='our own painted corpus, the one real programs render, or both')
    p.add_argument('--jobs', type=int, default=None, help='parallel renders for the real corpus')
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


def covered_share(rect, boxes):
    """The share of `rect`'s area under the union of `boxes`, row by row."""
    x, y, w, h = rect
    total = done = 0.0
    for k in range(max(1, int(h))):
        row = y + k + 0.5
        spans = sorted((max(b[0], x), min(b[2], x + w)) for b in boxes if b[1] <= row <= b[3])
        reach, covered = x, 0.0
        for a, b in spans:
            if b <= max(a, reach):
                continue
            covered += b - max(a, reach)
            reach = b
        total += w
        done += covered
    return done / total if total else 1.0


def overlaps(a, b, depth=1.0):
    """Whether boxes `a` and `b` overlap by more than `depth` pixels both ways: a cover whose margin
    merely grazes the next row's ink does not hide it."""
    return min(a[2], b[2]) - max(a[0], b[0]) > depth and min(a[3], b[3]) - max(a[1], b[1]) > depth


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


def scale_of(image):
    if 'scale' in image:
        return image['scale']
    # The painted corpus names its scale in the scene: "terminal dark 2x DejaVu Sans Mono 13px".
    return float(next((w[:-1] for w in image['scene'].split() if w.endswith('x') and w[:-1].replace('.', '').isdigit()),
                      1))


def group_of(image):
    if 'renderer' in image:
        return image['renderer'] + (' (JPEG)' if image.get('format') == 'jpeg' else '')
    return image['scene'].split()[0]


def evaluate(name, build, corpus, images, covered_dir, args):
    """Redacts the corpus's images and prints its figures."""
    results = run_redact(build, [os.path.join(corpus, i['file']) for i in images], covered_dir)

    per_detector = {}
    per_scale = {}
    per_group = {}
    planted = fully = 0
    false_covers = []
    misses = []
    decoys = 0
    decoys_hit = []
    for image in images:
        result = results.get(image['file'])
        findings = result['findings'] if result else []
        boxes = covers(findings)
        tallies = [per_scale.setdefault(scale_of(image), [0, 0, 0]), per_group.setdefault(group_of(image), [0, 0, 0])]
        for secret in image['secrets']:
            ok = all(rect_covered(r, boxes) for r in secret['rects'])
            planted += 1
            fully += ok
            stats = per_detector.setdefault(secret['detector'], [0, 0])
            stats[0] += 1
            stats[1] += ok
            for t in tallies:
                t[0] += 1
                t[1] += ok
            if not ok:
                share = sum(covered_share(r, boxes) * r[2] * r[3] for r in secret['rects']) / max(
                    1, sum(r[2] * r[3] for r in secret['rects']))
                misses.append((image, secret, share))
        secret_boxes = [(r[0], r[1], r[0] + r[2], r[1] + r[3]) for s in image['secrets'] for r in s['rects']]
        # Items the screen's edge cuts off count neither way.
        clipped_boxes = [(r[0], r[1], r[0] + r[2], r[1] + r[3]) for s in image.get('clipped', []) for r in s['rects']]
        for decoy in image.get('decoys', []):
            decoys += 1
            rects = [(r[0], r[1], r[0] + r[2], r[1] + r[3]) for r in decoy['rects']]
            hits = sorted({f['ruleID'] for f, box in zip(findings, boxes) if any(overlaps(box, r) for r in rects)})
            if hits:
                decoys_hit.append((image, decoy, hits))
        # The rows of each planted private-key block: a block hit covers whole lines in reading order,
        # so lines of a window beside the block that fall between its rows are covered with it.
        block_rows = [(min(r[1] for r in s['rects']), max(r[1] + r[3] for r in s['rects']))
                      for s in image['secrets'] if s['detector'] == 'tok.privatekey']
        for finding, box in zip(findings, boxes):
            if not any(intersects(box, s) for s in secret_boxes) and not any(intersects(box, c) for c in clipped_boxes):
                beside = finding['ruleID'] == 'tok.privatekey' and any(
                    top - 2 <= finding['rect'][1] + finding['rect'][3] / 2 <= bottom + 2 for top, bottom in block_rows)
                false_covers.append((image, finding, beside))
                for t in tallies:
                    t[2] += 1

    print('\n=== %s corpus ===' % name)
    print('Corpus: %d images (%s), %d planted secrets' % (
        len(images), ', '.join(sorted({group_of(i).split()[0] for i in images})), planted))
    print('Fully covered: %d/%d = %.1f%%' % (fully, planted, 100.0 * fully / max(1, planted)))
    beside = [c for c in false_covers if c[2]]
    print('Covers over non-secrets: %d (%d of them lines beside a private-key block, within its rows)' % (
        len(false_covers), len(beside)))
    if decoys:
        print('Decoys (SHAs, UUIDs, versions, masked and publishable keys, public URLs) touched by a cover: %d of %d'
              % (len(decoys_hit), decoys))
        for image, decoy, hits in decoys_hit:
            print('    %s  %s %s  by %s' % (image['file'], decoy['kind'], decoy['text'][:60], ', '.join(hits)))
    for image, finding, next_to_block in false_covers:
        if not next_to_block:
            print('    %s  %s  %s' % (image['file'], finding['ruleID'], [round(v) for v in finding['rect']]))

    ours = [results[i['file']]['ms'] for i in images if i['file'] in results]
    print('kelvane-redact: median %.0f ms per image (engines started, as in the application)' % statistics.median(ours))
    cpu = [results[i['file']]['cpuMs'] for i in images if 'cpuMs' in results.get(i['file'], {})]
    if cpu:
        print('kelvane-redact: processor time (all threads) median %.0f ms per image, %.0f ms in all' % (
            statistics.median(cpu), sum(cpu)))
    if not args.skip_tesseract:
        plain = [time_tesseract(os.path.join(corpus, i['file'])) for i in images]
        print('tesseract command: median %.0f ms per image; ratio ours/tesseract %.2f' % (
            statistics.median(plain), statistics.median(ours) / statistics.median(plain)))

    for title, table in (('scale', per_scale), ('renderer' if name == 'real' else 'scene', per_group)):
        print('\nPer %s (planted, fully covered, covers over non-secrets):' % title)
        for key in sorted(table, key=lambda k: (str(type(k)), k)):
            n, ok, bad = table[key]
            label = ('%gx' % key) if title == 'scale' else key
            print('    %-26s %3d %3d  %5.1f%%  %3d' % (label, n, ok, 100.0 * ok / max(1, n), bad))

    print('\nPer detector (planted, fully covered):')
    for detector in sorted(per_detector):
        n, ok = per_detector[detector]
        print('    %-26s %3d %3d%s' % (detector, n, ok, '' if ok == n else '   <- %d missed' % (n - ok)))

    if args.explain and (misses or false_covers):
        files = sorted({image['file'] for image, _, _ in misses} | {image['file'] for image, _, _ in false_covers})
        done = subprocess.run([tool(build, 'ocr-corpus', 'ocr-lines')] + [os.path.join(corpus, f) for f in files],
                              capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
        lines = {json.loads(l)['file']: json.loads(l)['lines'] for l in done.stdout.splitlines() if l.strip()}

        def near(file, r):
            cy = r[1] + r[3] / 2
            return [l for l in lines.get(file, [])
                    if l['rect'][1] <= cy <= l['rect'][1] + l['rect'][3]
                    and l['rect'][0] < r[0] + r[2] and r[0] < l['rect'][0] + l['rect'][2]]

        if misses:
            print('\nMisses, with the recognised line under each secret and the share of its ink covered:')
        for image, secret, share in misses:
            texts = []
            for r in secret['rects']:
                for l in near(image['file'], r):
                    if l['text'][:140] not in texts:
                        texts.append(l['text'][:140])
            print('  %s %s (%s)  covered %.0f%%\n      planted:    %s\n      recognised: %s' % (
                image['file'], secret['detector'], image['scene'], 100 * share, secret['text'][:110].replace('\n', '\\n'),
                ' | '.join(texts) or '(nothing)'))
        if false_covers:
            print('\nCovers over non-secrets, with the recognised line under each:')
        for image, finding, next_to_block in false_covers:
            print('  %s %s %s%s\n      recognised: %s' % (
                image['file'], finding['ruleID'], [round(v) for v in finding['rect']],
                '  (beside a key block)' if next_to_block else '',
                ' | '.join(l['text'][:140] for l in near(image['file'], finding['rect'])) or '(nothing)'))
    return results


def main():
    args = parse_args()
    build = os.path.abspath(args.build)
    covered_dir = os.path.join(args.work, 'covered')
    os.makedirs(covered_dir, exist_ok=True)

    if args.corpus in ('own', 'both'):
        corpus = os.path.join(args.work, 'corpus')
        subprocess.run([tool(build, 'ocr-corpus', 'ocr-corpus-render'), '--out', corpus, '--seed', str(args.seed),
                        '--large'], check=True, capture_output=True)
        manifest = json.load(open(os.path.join(corpus, 'manifest.json')))
        images = [i for i in manifest['images'] if not i['file'].startswith('large')]
        large = [i for i in manifest['images'] if i['file'].startswith('large')]
        results = evaluate('own', build, corpus, images, covered_dir, args)
        dense = next((i for i in images if i['file'].startswith('dense')), None)
        if dense and not args.skip_tesseract:
            path = os.path.join(corpus, dense['file'])
            ours_dense = results[dense['file']]['ms']
            t_plain = min(time_tesseract(path) for _ in range(2))
            t_limited = min(time_tesseract(path, dict(os.environ, OMP_THREAD_LIMIT='1')) for _ in range(2))
            print('\ndense 1920x1080 dark terminal: ours %.0f ms, tesseract %.0f ms (ratio %.2f), '
                  'tesseract with OMP_THREAD_LIMIT=1 %.0f ms (ratio %.2f)' % (
                      ours_dense, t_plain, ours_dense / t_plain, t_limited, ours_dense / t_limited))
        elif dense:
            print('\ndense 1920x1080 dark terminal: ours %.0f ms' % results[dense['file']]['ms'])
        if dense and 'cpuMs' in results[dense['file']]:
            print('dense 1920x1080 dark terminal: processor time %.0f ms' % results[dense['file']]['cpuMs'])
        for image in large:
            mb = peak_memory_mb(build, os.path.join(corpus, image['file']), covered_dir)
            print('%dx%d redaction: peak memory %.0f MB' % (image['width'], image['height'], mb))

    if args.corpus in ('real', 'both'):
        corpus = os.path.join(args.work, 'real-corpus')
        command = ['/usr/bin/python3', os.path.join(HERE, 'real', 'render-real'), '--build', build, '--out', corpus,
                   '--seed', str(args.seed)]
        if args.jobs:
            command += ['--jobs', str(args.jobs)]
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit('render-real failed (run bench/ocr-corpus/install-deps first?):\n' + done.stderr[-3000:])
        print('\n' + done.stdout.strip())
        manifest = json.load(open(os.path.join(corpus, 'manifest.json')))
        evaluate('real', build, corpus, manifest['images'], os.path.join(args.work, 'real-covered'), args)


if __name__ == '__main__':
    main()
