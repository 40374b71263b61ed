"""Where the planted text landed in a screenshot that another program rendered.

Every planted secret and decoy is drawn as one or more pieces (a line of a key block, the part of a
wrapped token on one row). The renderer draws the same screen again for the mask: the background
black, every other text invisible, and each piece in a colour that spells its number. A mask colour
is a digit in base 8, one bit per channel, so one mask tells 7 pieces apart and n masks 8^n - 1.
Glyphs are drawn with grey-scale antialiasing, but the renderer tunes a glyph's coverage to the
brightness of its colour, so a faint edge pixel can be lit in one mask and not in the next and
would spell another piece's number. A piece is therefore found from its core, the pixels whose
every channel in every mask is clearly lit or clearly dark; its core, split into bands of rows,
gives its rectangles, which then take in the fainter pixels of the same number at their edges and
are trimmed to the ink of the normal render.
"""

import numpy as np
from PIL import Image

LIT = 48      # a channel above this is lit (antialiasing coverage about 20% and up)
STRONG = 110  # a channel above this is lit beyond doubt
DARK = 25     # a channel below this is dark beyond doubt


class Doc:
    """The planted items of one screenshot and the pieces they are drawn in."""

    def __init__(self):
        self.items = []   # {'kind': 'secret'|'decoy', 'what': detector or decoy kind, 'text'}
        self.pieces = []  # piece number - 1 -> (item index, text)

    def item(self, kind, what, text):
        self.items.append({'kind': kind, 'what': what, 'text': text})
        return len(self.items) - 1

    def piece(self, item, text):
        self.pieces.append((item, text))
        return len(self.pieces)

    def masks_needed(self):
        return max(1, (len(self.pieces).bit_length() + 2) // 3)


def digit(piece, mask):
    """The colour digit (0-7) of `piece` in mask number `mask`; 0 draws it invisible."""
    return (piece >> (3 * mask)) & 7


def digit_rgb(d):
    return (255 if d & 1 else 0, 255 if d & 2 else 0, 255 if d & 4 else 0)


def load(path):
    return np.asarray(Image.open(path).convert('RGB'), dtype=np.int16)


def group(code, mask):
    """{number: (ys, xs)} of the pixels where `mask` holds."""
    flat = np.flatnonzero(mask)
    codes = code.ravel()[flat]
    order = np.argsort(codes, kind='stable')
    flat, codes = flat[order], codes[order]
    width = code.shape[1]
    out = {}
    bounds = np.flatnonzero(np.diff(codes)) + 1
    for chunk_flat, chunk_codes in zip(np.split(flat, bounds), np.split(codes, bounds)):
        if len(chunk_flat):
            out[int(chunk_codes[0])] = (chunk_flat // width, chunk_flat % width)
    return out


def piece_codes(masks):
    """Each pixel's piece number as the masks spell it, and whether the pixel is core."""
    code = np.zeros(masks[0].shape[:2], dtype=np.int32)
    core = np.ones(masks[0].shape[:2], dtype=bool)
    for n, m in enumerate(masks):
        lit = m > LIT
        d = lit[..., 0].astype(np.int32) | (lit[..., 1].astype(np.int32) << 1) | (lit[..., 2].astype(np.int32) << 2)
        code |= d << (3 * n)
        core &= ((m > STRONG) | (m < DARK)).all(axis=2)
    return code, core & (code > 0)


def bands(ys, xs):
    """Rectangles [x, y, w, h] of a piece's pixels, one per band of rows: a band ends at an empty
    row; a band much lower than the tallest (the bars of an '=') joins its nearest neighbour."""
    rows = np.unique(ys)
    splits = np.flatnonzero(np.diff(rows) > 1) + 1
    groups = [list(g) for g in np.split(rows, splits)]
    tallest = max(g[-1] - g[0] + 1 for g in groups)
    merged = True
    while merged and len(groups) > 1:
        merged = False
        for i, g in enumerate(groups):
            if (g[-1] - g[0] + 1) * 4 < tallest:
                gaps = []
                if i > 0:
                    gaps.append((g[0] - groups[i - 1][-1], i - 1))
                if i + 1 < len(groups):
                    gaps.append((groups[i + 1][0] - g[-1], i + 1))
                _, j = min(gaps)
                a, b = sorted((i, j))
                groups[a:b + 1] = [groups[a] + groups[b]]
                merged = True
                break
    rects = []
    for g in groups:
        top, bottom = g[0], g[-1]
        sel = (ys >= top) & (ys <= bottom)
        rects.append([int(xs[sel].min()), int(top), int(xs[sel].max() - xs[sel].min() + 1), int(bottom - top + 1)])
    return rects


def trim_to_ink(normal, rect):
    """`rect` shrunk to the ink of the normal render inside it: pixels that differ from the colour
    around the rectangle by more than a quarter of the strongest difference in it."""
    x, y, w, h = rect
    H, W = normal.shape[:2]
    x0, y0, x1, y1 = max(0, x - 2), max(0, y - 2), min(W, x + w + 2), min(H, y + h + 2)
    region = normal[y0:y1, x0:x1]
    ring = np.concatenate([region[0], region[-1], region[:, 0], region[:, -1]])
    background = np.median(ring, axis=0)
    inner = normal[y:y + h, x:x + w]
    diff = np.abs(inner - background).sum(axis=2)
    if diff.max() < 40:
        return rect
    ink = diff * 4 > diff.max()
    rows = np.flatnonzero(ink.any(axis=1))
    cols = np.flatnonzero(ink.any(axis=0))
    return [x + int(cols[0]), y + int(rows[0]), int(cols[-1] - cols[0] + 1), int(rows[-1] - rows[0] + 1)]


def locate(doc, normal_path, mask_paths):
    """Fills each item of `doc` with 'rects'; an item that touches the image's edge is marked
    'clipped' (partly outside the screen or window), one with no pixels 'hidden'."""
    normal = load(normal_path)
    masks = [load(p) for p in mask_paths]
    if any(m.shape != normal.shape for m in masks):
        raise RuntimeError('mask renders differ in size from %s' % normal_path)
    code, core = piece_codes(masks)
    pixels = group(code, core)
    H, W = normal.shape[:2]
    missing = set()
    for item in doc.items:
        item['rects'] = []
    for number, (item_index, text) in enumerate(doc.pieces, start=1):
        if number not in pixels:
            if text.strip():
                missing.add(item_index)
            continue
        ys, xs = pixels[number]
        for x, y, w, h in bands(ys, xs):
            # The faint edge pixels of the same number just around the core.
            x0, y0, x1, y1 = max(0, x - 2), max(0, y - 2), min(W, x + w + 2), min(H, y + h + 2)
            near_y, near_x = np.nonzero(code[y0:y1, x0:x1] == number)
            rect = [x0 + int(near_x.min()), y0 + int(near_y.min()), int(near_x.max() - near_x.min() + 1),
                    int(near_y.max() - near_y.min() + 1)]
            doc.items[item_index]['rects'].append(trim_to_ink(normal, rect))
    for index, item in enumerate(doc.items):
        if not item['rects']:
            item['state'] = 'hidden'
        elif index in missing or any(r[0] <= 0 or r[1] <= 0 or r[0] + r[2] >= W or r[1] + r[3] >= H
                                     for r in item['rects']):
            item['state'] = 'clipped'
        else:
            item['state'] = 'shown'
    return W, H
