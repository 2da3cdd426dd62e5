#!/usr/bin/env python3
"""How well the threats stand out for colour-blind eyes, measured on the game's own screenshots.

Each screenshot is seen as a red-blind (protanopia), green-blind (deuteranopia) and blue-blind
(tritanopia) eye would see it, with the simulation matrices of Machado, Oliveira and Fernandes (2009)
at full severity, applied in linear RGB. In it the script finds the enemy projectiles by their fill
colour (the threat colour of the palette the screenshot was taken with, inside the ink outline and the
white rim every threat wears), and for each one compares its fill with the ring of screen around it
(just outside its rim): CIE76 colour difference (dE*ab, in CIELAB) and luminance contrast ratio (the
WCAG ratio, 1 to 21). It also gives the smallest colour difference between the fill and any colour an
enemy or boss sprite is painted with (the fills of their SVG files), so that a threat never looks like
an enemy.

  threat_contrast.py measure PALETTE SHOT.png...   figures for the shots taken with PALETTE
  threat_contrast.py choose SHOT.png...             the threat colour each deficiency tells apart best
  threat_contrast.py check PALETTE DE ENEMY_DE SHOT.png...
                                                    fails (exit 1) unless threats are found and, for the
                                                    eye PALETTE is for, their median dE to the screen is
                                                    at least DE and their dE to the nearest enemy colour
                                                    at least ENEMY_DE

PALETTE is off, protanopia, deuteranopia or tritanopia (the game's colour-blind setting). Plain Python:
no module beyond the standard library.
"""

import glob
import math
import os
import re
import struct
import sys
import zlib

# The main threat fill of each palette (src/fx/ThreatPalette.cpp).
PALETTES = {
    "off": (0xB8, 0x4D, 0xF0),
    "protanopia": (0x00, 0x00, 0xFF),
    "deuteranopia": (0x11, 0x22, 0xFF),
    "tritanopia": (0xAA, 0x00, 0xBB),
}

# Machado et al. 2009, severity 1.0, linear RGB.
MATRICES = {
    "normal": ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602), (0.004733, 0.691367, 0.303900)),
}

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def read_png(path):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit RGB or RGBA PNG without interlacing."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(path + ": only 8-bit RGB or RGBA PNGs without interlacing are read")
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def to_linear(v):
    v /= 255.0
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def simulate(rgb, vision):
    """Linear RGB of `rgb` (0..255 sRGB) as `vision` sees it."""
    lin = [to_linear(c) for c in rgb]
    m = MATRICES[vision]
    return tuple(min(1.0, max(0.0, sum(m[r][k] * lin[k] for k in range(3)))) for r in range(3))


def luminance(lin):
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def lab(lin):
    x = (0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047
    y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    z = (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883
    f = lambda t: t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def delta_e(a, b):
    return math.dist(lab(a), lab(b))


def contrast_ratio(a, b):
    la, lb = luminance(a) + 0.05, luminance(b) + 0.05
    return max(la, lb) / min(la, lb)


def mean(colours):
    n = len(colours)
    return tuple(sum(c[k] for c in colours) / n for k in range(3))


def enemy_colours():
    """Every fill colour of the enemy and boss sprites (not their projectiles, ink or white)."""
    files = [f for f in glob.glob(os.path.join(ROOT, "assets/sprites/enemies/*.svg"))]
    files += [f for f in glob.glob(os.path.join(ROOT, "assets/sprites/bosses/*.svg"))
              if not re.search(r"(bullet|bomb|meteor|missile|bolt|shell|warning|laser)", f)]
    found = set()
    for f in files:
        for hexa in re.findall(r'fill="#([0-9A-Fa-f]{6})"', open(f).read()):
            rgb = tuple(int(hexa[i:i + 2], 16) for i in (0, 2, 4))
            if rgb not in ((0x1E, 0x1B, 0x2E), (0xFF, 0xFF, 0xFF)):
                found.add(rgb)
    return sorted(found)


def find_threats(width, height, rows, fill):
    """Pixel lists of the projectiles drawn with `fill`: small patches of that colour with the white rim
    and the ink outline close around them, away from the HUD."""
    near = lambda c: sum((c[k] - fill[k]) ** 2 for k in range(3)) < 45 ** 2
    seen, found = set(), []
    for y in range(int(height * 0.12), int(height * 0.92)):
        for x in range(width):
            if (x, y) in seen or not near(rows[y][x]):
                continue
            patch, todo = [], [(x, y)]
            seen.add((x, y))
            while todo:
                px, py = todo.pop()
                patch.append((px, py))
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen and near(rows[ny][nx]):
                        seen.add((nx, ny))
                        todo.append((nx, ny))
            found.append(patch)
    # A shade or highlight can split one fill in two: patches a few pixels apart are one threat.
    merged = []
    for patch in found:
        box = box_of(patch)
        for other in merged:
            if boxes_touch(box, box_of(other), 3):
                other.extend(patch)
                break
        else:
            merged.append(list(patch))
    threats = []
    for patch in merged:
        if not 3 <= len(patch) <= 300:
            continue
        ring = around(patch, 1, 4, width, height)
        white = sum(1 for px, py in ring if min(rows[py][px]) > 225)
        ink = sum(1 for px, py in ring if max(rows[py][px]) < 90)
        if white >= 2 and ink >= 1:
            threats.append(patch)
    return threats


def box_of(patch):
    xs, ys = [x for x, _ in patch], [y for _, y in patch]
    return min(xs), min(ys), max(xs), max(ys)


def boxes_touch(a, b, gap):
    return a[0] - gap <= b[2] and b[0] - gap <= a[2] and a[1] - gap <= b[3] and b[1] - gap <= a[3]


def around(patch, inner, outer, width, height):
    """The pixels at a distance inner..outer (square) from the patch, not in it."""
    inside = set(patch)
    near_set = set()
    for px, py in patch:
        for dy in range(-outer, outer + 1):
            for dx in range(-outer, outer + 1):
                q = (px + dx, py + dy)
                if q not in inside and 0 <= q[0] < width and 0 <= q[1] < height:
                    near_set.add((q, max(abs(dx), abs(dy))))
    best = {}
    for q, d in near_set:
        best[q] = min(d, best.get(q, d))
    return [q for q, d in best.items() if inner <= d <= outer]


def measure(palette, shots, check=None):
    fill = PALETTES[palette]
    enemies = enemy_colours()
    visions = ["normal", "protanopia", "deuteranopia", "tritanopia"]
    figures = {v: {"dE": [], "ratio": []} for v in visions}
    count = 0
    for shot in shots:
        width, height, rows = read_png(shot)
        for patch in find_threats(width, height, rows, fill):
            count += 1
            body = [rows[y][x] for x, y in patch]
            # Outside the ink and the rim: the screen the threat flies over.
            ring = [rows[y][x] for x, y in around(patch, 7, 11, width, height)]
            for v in visions:
                a = mean([simulate(c, v) for c in body])
                b = mean([simulate(c, v) for c in ring])
                figures[v]["dE"].append(delta_e(a, b))
                figures[v]["ratio"].append(contrast_ratio(a, b))
    print("palette %s: %d threats in %d shots" % (palette, count, len(shots)))
    ok = count > 0
    for v in visions:
        d, r = sorted(figures[v]["dE"]), sorted(figures[v]["ratio"])
        nearest = min(delta_e(simulate(fill, v), simulate(e, v)) for e in enemies)
        if d:
            print("  %-13s surroundings dE min %5.1f median %5.1f | ratio min %4.2f median %4.2f | nearest enemy colour dE %5.1f"
                  % (v, d[0], d[len(d) // 2], r[0], r[len(r) // 2], nearest))
        else:
            print("  %-13s no threat found | nearest enemy colour dE %5.1f" % (v, nearest))
        if check and v == palette and d and (d[len(d) // 2] < check[0] or nearest < check[1]):
            print("  %s: below dE %.1f to the screen or %.1f to the enemies" % (v, check[0], check[1]))
            ok = False
    return ok


def choose(shots):
    """For each deficiency, the mid-tone sRGB colour (in steps of 17, lightness 40..85 as that eye sees
    it) whose smallest dE to the screens' common colours, to the enemies' colours and to the threat's
    ink and rim, as that eye sees them, is largest."""
    common = {}
    for shot in shots:
        width, height, rows = read_png(shot)
        for y in range(int(height * 0.12), height, 3):
            for x in range(0, width, 3):
                c = tuple(v // 32 * 32 + 16 for v in rows[y][x])
                common[c] = common.get(c, 0) + 1
    total = sum(common.values())
    # The threat's own ink outline and white rim too: the fill must read apart from both.
    references = [c for c, n in common.items() if n > total * 0.004] + enemy_colours()
    references += [(0x1E, 0x1B, 0x2E), (0xFF, 0xFF, 0xFF)]
    for vision in ("protanopia", "deuteranopia", "tritanopia"):
        seen_refs = [simulate(r, vision) for r in references]
        best = None
        for r in range(0, 256, 17):
            for g in range(0, 256, 17):
                for b in range(0, 256, 17):
                    s = simulate((r, g, b), vision)
                    # A mid-tone, so that the fill reads apart from its ink outline and its rim.
                    if not 40 <= lab(s)[0] <= 85:
                        continue
                    worst = min(delta_e(s, q) for q in seen_refs)
                    if best is None or worst > best[0]:
                        best = (worst, (r, g, b))
        print("%-13s #%02X%02X%02X  smallest dE to the screens and enemies %.1f" % ((vision,) + best[1] + (best[0],)))


def main(argv):
    if len(argv) >= 3 and argv[1] == "measure" and argv[2] in PALETTES:
        return 0 if measure(argv[2], argv[3:]) else 1
    if len(argv) >= 6 and argv[1] == "check" and argv[2] in PALETTES and argv[2] != "off":
        return 0 if measure(argv[2], argv[5:], (float(argv[3]), float(argv[4]))) else 1
    if len(argv) >= 3 and argv[1] == "choose":
        choose(argv[2:])
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
