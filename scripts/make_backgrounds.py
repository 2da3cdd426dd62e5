#!/usr/bin/env python3
"""Writes the background pictures: assets/sprites/backgrounds/<set>/<layer>.svg.

Every scrolling layer is one tile 12.8 world units wide that repeats seamlessly along x: ridges are sums
of sines with whole periods over the tile, and every object that crosses an edge is drawn again one tile
away. Colours are kept softer and less saturated than the play pieces drawn over them. Run it again after
changing a palette; the output is deterministic.
"""
import math
import os
import random

W = 1280  # tile width in hundredths of a world unit
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "backgrounds")

# Heights of the layers (hundredths of a unit). The sky is a narrow gradient the game stretches.
SKY_W, SKY_H = 128, 2100
FAR_H, CLOUD_H, NEAR_H, GROUND_H = 700, 900, 380, 280


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "</svg>\n")


def ridge_path(h, base, waves, colour, step=16, extra=""):
    """A filled band under a periodic ridge line: y = base + sum(a * sin(2 pi k x / W + p))."""
    pts = []
    for i in range(0, W + step, step):
        x = min(i, W)
        y = base + sum(a * math.sin(2 * math.pi * k * x / W + p) for k, a, p in waves)
        pts.append(f"{x:.0f},{y:.1f}")
    return f'<path d="M0,{h} L{" L".join(pts)} L{W},{h} Z" fill="{colour}"{extra}/>\n'


def spots(rnd, count, lo=0.15, hi=0.85):
    """Positions spread along the tile: one in each of `count` equal stretches, jittered within it."""
    return [(i + rnd.uniform(lo, hi)) * W / count for i in range(count)]


def wrapped(x, half, draw):
    """Draws an object at x and again one tile away when it crosses the tile's edge."""
    out = draw(x)
    if x - half < 0:
        out += draw(x + W)
    if x + half > W:
        out += draw(x - W)
    return out


def sky(top, mid, bottom):
    """A vertical gradient, uniform along x so the game can stretch it; lightest at the horizon."""
    body = (f'<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="0.55" stop-color="{mid}"/>'
            f'<stop offset="0.8" stop-color="{bottom}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient></defs>\n'
            f'<rect x="0" y="0" width="{SKY_W}" height="{SKY_H}" fill="url(#g)"/>\n')
    return svg(SKY_W, SKY_H, body)


def cloud(x, y, s, light, shade):
    """A puffy cloud: the light puffs over the same puffs in shade, shifted down and right (light
    comes from the top left). Opaque colours already mixed with the sky: the rasteriser applies
    opacity shape by shape, so see-through puffs would show their overlaps."""
    puffs = [(-0.9, 0.15, 0.55), (-0.35, -0.2, 0.75), (0.3, -0.1, 0.65), (0.85, 0.2, 0.5)]

    def shape(cx, cy, colour):
        body = "".join(f'<ellipse cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" rx="{r * s:.1f}" ry="{r * s * 0.8:.1f}"/>'
                       for dx, dy, r in puffs)
        body += (f'<rect x="{cx - 1.2 * s:.1f}" y="{cy:.1f}" width="{2.4 * s:.1f}" height="{0.45 * s:.1f}" '
                 f'rx="{0.22 * s:.1f}"/>')
        return f'<g fill="{colour}">{body}</g>'

    def draw(cx):
        return f'{shape(cx + 0.06 * s, y + 0.14 * s, shade)}{shape(cx, y, light)}\n'
    return wrapped(x, 1.4 * s, draw)


def clouds(seed, light, shade, rows, flat=1.0):
    rnd = random.Random(seed)
    body = ""
    for y0, count, smin, smax in rows:
        for i in range(count):
            x = (i + rnd.uniform(0.1, 0.9)) * W / count
            s = rnd.uniform(smin, smax)
            body += cloud(x, y0 + rnd.uniform(-30, 30), s, light, shade)
    if flat != 1.0:
        body = f'<g transform="scale(1,{flat})">{body}</g>\n'
    return svg(W, CLOUD_H, body)


def write(setname, layer, text):
    folder = os.path.join(OUT, setname)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, layer + ".svg"), "w") as f:
        f.write(text)


# --- meadow: green hills on a fair day ------------------------------------------------------------

def meadow():
    write("meadow", "sky", sky("#6F9FCC", "#A9CBE3", "#D2E4EC"))
    far = ridge_path(FAR_H, 330, [(1, 60, 0.4), (3, 28, 1.7), (5, 12, 0.2)], "#A9C2C4")
    far += ridge_path(FAR_H, 430, [(2, 45, 2.1), (4, 20, 0.9), (7, 9, 0.3)], "#93B3A6")
    far += ridge_path(FAR_H, 530, [(1, 30, 2.8), (3, 25, 0.1), (6, 10, 1.2)], "#7FA38A")
    write("meadow", "far", svg(W, FAR_H, far))
    write("meadow", "clouds", clouds(1, "#EEF4F8", "#C9D9E6", [(200, 3, 60, 95), (520, 4, 40, 70), (780, 3, 30, 45)]))
    rnd = random.Random(2)
    near = ridge_path(NEAR_H, 250, [(2, 18, 0.5), (5, 8, 1.1)], "#6E9158")
    trees = ""
    for x in spots(rnd, 9, 0.15, 0.85):
        r = rnd.uniform(42, 62)
        yb = 262 + rnd.uniform(-8, 8)

        def tree(cx, r=r, yb=yb):
            return (f'<rect x="{cx - 8:.1f}" y="{yb - r:.1f}" width="16" height="{r:.1f}" fill="#6B5A48" stroke="#4E5A44" stroke-width="4"/>'
                    f'<circle cx="{cx:.1f}" cy="{yb - r * 1.5:.1f}" r="{r:.1f}" fill="#5F8A4E" stroke="#4E6E42" stroke-width="4"/>'
                    f'<circle cx="{cx - r * 0.3:.1f}" cy="{yb - r * 1.75:.1f}" r="{r * 0.45:.1f}" fill="#7FA565"/>')
        trees += wrapped(x, r + 6, tree)
    fence = "".join(f'<rect x="{x}" y="268" width="8" height="34" fill="#8E7F68"/>' for x in range(10, W, 64))
    fence += '<rect x="0" y="276" width="1280" height="6" fill="#8E7F68"/>'
    near += trees + fence + ridge_path(NEAR_H, 300, [(3, 6, 0.2), (8, 3, 1.0)], "#6A8A50")
    write("meadow", "near", svg(W, NEAR_H, near))
    write("meadow", "ground", ground("#6C8A4C", "#8E7C60", "#7A6A52", "#A3927A", seed=3))


def ground(edge, road, rut, light, seed, dashes=None, snow=None):
    rnd = random.Random(seed)
    body = f'<rect x="0" y="0" width="{W}" height="{GROUND_H}" fill="{road}"/>\n'
    body += ridge_path(GROUND_H, 40, [(4, 6, 0.3), (9, 3, 1.4)], edge).replace(f"M0,{GROUND_H}", "M0,0", 1) \
        .replace(f"L{W},{GROUND_H} Z", f"L{W},0 Z")
    body += f'<rect x="0" y="120" width="{W}" height="10" fill="{rut}" opacity="0.7"/>\n'
    body += f'<rect x="0" y="200" width="{W}" height="10" fill="{rut}" opacity="0.7"/>\n'
    if dashes:
        body += "".join(f'<rect x="{x}" y="160" width="70" height="8" rx="3" fill="{dashes}"/>' for x in range(20, W, 160))
    for _ in range(36):  # pebbles and tufts
        x, y = rnd.uniform(0, W), rnd.uniform(70, 260)
        r = rnd.uniform(4, 9)
        body += wrapped(x, r, lambda cx, y=y, r=r: f'<ellipse cx="{cx:.1f}" cy="{y:.1f}" rx="{r:.1f}" ry="{r * 0.6:.1f}" fill="{light}" opacity="0.6"/>')
    if snow:
        for _ in range(14):
            x, y = rnd.uniform(0, W), rnd.uniform(80, 250)
            r = rnd.uniform(20, 45)
            body += wrapped(x, r, lambda cx, y=y, r=r: f'<ellipse cx="{cx:.1f}" cy="{y:.1f}" rx="{r:.1f}" ry="{r * 0.25:.1f}" fill="{snow}" opacity="0.5"/>')
    return svg(W, GROUND_H, body)


# --- desert: mesas under a dusty sky ---------------------------------------------------------------

def mesa(cx, top, w, h, base, lit, shade):
    x0, x1 = cx - w / 2, cx + w / 2
    cap = 0.12 * w
    return (f'<path d="M{x0 - cap:.1f},{top + h} L{x0:.1f},{top} L{x1:.1f},{top} L{x1 + cap:.1f},{top + h} Z" fill="{base}"/>'
            f'<path d="M{x0 - cap:.1f},{top + h} L{x0:.1f},{top} L{x0 + w * 0.18:.1f},{top} L{x0 + w * 0.05:.1f},{top + h} Z" fill="{lit}"/>'
            f'<rect x="{x0:.1f}" y="{top + h * 0.35:.1f}" width="{w:.1f}" height="{h * 0.06:.1f}" fill="{shade}" opacity="0.5"/>')


def desert():
    write("desert", "sky", sky("#86AFC8", "#C9D2CB", "#E6D8BE"))
    far = ridge_path(FAR_H, 520, [(1, 25, 0.7), (3, 12, 2.0)], "#D3BFA4")
    rnd = random.Random(4)
    for x in spots(rnd, 4, 0.2, 0.8):
        w, h = rnd.uniform(150, 260), rnd.uniform(110, 200)
        far += wrapped(x, w / 2 + 0.12 * w, lambda cx, w=w, h=h: mesa(cx, 520 - h, w, h + 60, "#C39A7C", "#D4B298", "#A98268"))
    far += ridge_path(FAR_H, 580, [(2, 18, 1.1), (5, 9, 0.4)], "#BF9F80")
    write("desert", "far", svg(W, FAR_H, far))
    write("desert", "clouds", clouds(5, "#EFE9DD", "#D6CAB6", [(260, 3, 55, 80), (620, 3, 35, 50)], flat=0.8))
    rnd = random.Random(6)
    near = ridge_path(NEAR_H, 270, [(2, 22, 1.3), (3, 10, 0.2)], "#B8916C")
    for x in spots(rnd, 6, 0.2, 0.8):
        hgt = rnd.uniform(70, 110)

        def cactus(cx, hgt=hgt):
            arm = hgt * 0.45
            return (f'<g fill="#7E8E62" stroke="#5F6E4E" stroke-width="4" stroke-linejoin="round">'
                    f'<rect x="{cx - 11:.1f}" y="{285 - hgt:.1f}" width="22" height="{hgt:.1f}" rx="11"/>'
                    f'<path d="M{cx - 11:.1f},{285 - hgt * 0.45:.1f} h-18 a8,8 0 0 1 -8,-8 v-{arm * 0.6:.1f} a8,8 0 0 1 16,0 v{arm * 0.3:.1f} h10 Z"/>'
                    f'<path d="M{cx + 11:.1f},{285 - hgt * 0.6:.1f} h16 a8,8 0 0 0 8,-8 v-{arm * 0.5:.1f} a8,8 0 0 0 -16,0 v{arm * 0.2:.1f} h-8 Z"/>'
                    f'</g><rect x="{cx - 6:.1f}" y="{290 - hgt:.1f}" width="5" height="{hgt - 12:.1f}" rx="2" fill="#98A77A"/>')
        near += wrapped(x, 50, cactus)
        rx = x + W / 12
        r = rnd.uniform(24, 40)
        near += wrapped(rx, r, lambda cx, r=r: f'<ellipse cx="{cx:.1f}" cy="292" rx="{r:.1f}" ry="{r * 0.6:.1f}" fill="#9E7E62" stroke="#82664F" stroke-width="4"/>'
                        f'<ellipse cx="{cx - r * 0.3:.1f}" cy="{292 - r * 0.25:.1f}" rx="{r * 0.4:.1f}" ry="{r * 0.2:.1f}" fill="#B8987A"/>')
    near += ridge_path(NEAR_H, 305, [(4, 5, 0.6), (7, 3, 2.0)], "#B48C66")
    write("desert", "near", svg(W, NEAR_H, near))
    write("desert", "ground", ground("#B48C66", "#B89E7C", "#A18768", "#CDB899", seed=7))


# --- tundra: snowy peaks and pines -----------------------------------------------------------------

def peaks(base, seed, count, hmin, hmax, rock, lit, snow):
    rnd = random.Random(seed)
    out = ""
    for i in range(count):
        x = (i + rnd.uniform(0.1, 0.9)) * W / count
        h, w = rnd.uniform(hmin, hmax), rnd.uniform(260, 380)

        def peak(cx, h=h, w=w):
            top = base - h
            return (f'<path d="M{cx - w / 2:.1f},{base + 80} L{cx:.1f},{top:.1f} L{cx + w / 2:.1f},{base + 80} Z" fill="{rock}"/>'
                    f'<path d="M{cx - w / 2:.1f},{base + 80} L{cx:.1f},{top:.1f} L{cx - w * 0.08:.1f},{base + 80} Z" fill="{lit}"/>'
                    f'<path d="M{cx - w * 0.16:.1f},{top + h * 0.32:.1f} L{cx:.1f},{top:.1f} L{cx + w * 0.16:.1f},{top + h * 0.32:.1f} '
                    f'L{cx + w * 0.06:.1f},{top + h * 0.26:.1f} L{cx - w * 0.03:.1f},{top + h * 0.36:.1f} Z" fill="{snow}"/>')
        out += wrapped(x, w / 2, peak)
    return out


def tundra():
    write("tundra", "sky", sky("#7895B6", "#B5C8DA", "#DCE5EC"))
    far = peaks(430, 8, 5, 220, 330, "#A7B4C6", "#BAC6D5", "#E9EFF5")
    far += peaks(520, 9, 6, 120, 200, "#93A2B6", "#A7B5C7", "#E2E9F0")
    far += ridge_path(FAR_H, 590, [(2, 14, 0.6), (5, 6, 1.8)], "#C2CEDA")
    write("tundra", "far", svg(W, FAR_H, far))
    write("tundra", "clouds", clouds(10, "#E4EAF0", "#C2CDD9", [(220, 4, 50, 80), (560, 4, 35, 55)]))
    rnd = random.Random(11)
    near = ridge_path(NEAR_H, 280, [(2, 15, 0.9), (4, 7, 2.2)], "#C8D3DE")
    for x in spots(rnd, 11, 0.15, 0.85):
        h = rnd.uniform(90, 150)

        def pine(cx, h=h):
            out = f'<rect x="{cx - 6:.1f}" y="{292 - h * 0.2:.1f}" width="12" height="{h * 0.2:.1f}" fill="#6A5E58"/>'
            for k in range(3):
                w = h * (0.55 - k * 0.12)
                y0 = 292 - h * 0.15 - k * h * 0.27
                out += (f'<path d="M{cx - w / 2:.1f},{y0:.1f} L{cx:.1f},{y0 - h * 0.42:.1f} L{cx + w / 2:.1f},{y0:.1f} Z" '
                        f'fill="#4F716C" stroke="#3F5B58" stroke-width="4" stroke-linejoin="round"/>'
                        f'<path d="M{cx - w * 0.3:.1f},{y0 - h * 0.12:.1f} L{cx:.1f},{y0 - h * 0.42:.1f} L{cx + w * 0.1:.1f},{y0 - h * 0.2:.1f} Z" fill="#E4EBF1"/>')
            return out
        near += wrapped(x, h * 0.3, pine)
    near += ridge_path(NEAR_H, 300, [(3, 5, 0.1), (6, 3, 1.7)], "#CDD7E1")
    write("tundra", "near", svg(W, NEAR_H, near))
    write("tundra", "ground", ground("#CDD7E1", "#A2AAB6", "#8C95A3", "#C4CCD6", seed=12, snow="#D9E1E9"))


# --- ruins: a broken city at dusk -----------------------------------------------------------------

def skyline(base, seed, count, hmin, hmax, wall, window, broken):
    rnd = random.Random(seed)
    out = ""
    x = 0.0
    while x < W - 10:
        w = rnd.uniform(W / count * 0.6, W / count * 1.3)
        w = min(w, W - x)
        h = rnd.uniform(hmin, hmax)
        cut = rnd.random() < broken
        top = base - h
        if cut:  # a jagged, broken roof
            out += (f'<path d="M{x:.1f},{base + 100} L{x:.1f},{top:.1f} L{x + w * 0.35:.1f},{top + 18:.1f} '
                    f'L{x + w * 0.55:.1f},{top - 10:.1f} L{x + w * 0.8:.1f},{top + 30:.1f} L{x + w:.1f},{top + 12:.1f} '
                    f'L{x + w:.1f},{base + 100} Z" fill="{wall}"/>')
        else:
            out += f'<rect x="{x:.1f}" y="{top:.1f}" width="{w:.1f}" height="{h + 100:.1f}" fill="{wall}"/>'
        for wy in range(int(top + 40), int(base - 10), 36):
            for wx in range(int(x + 12), int(x + w - 16), 26):
                if rnd.random() < 0.35:
                    out += f'<rect x="{wx}" y="{wy}" width="10" height="14" fill="{window}"/>'
        x += w + rnd.uniform(4, 16)
    return out


def ruins():
    write("ruins", "sky", sky("#4C5378", "#8A86A2", "#B4A4AE"))
    far = skyline(560, 13, 8, 140, 300, "#6E6E8C", "#8F8CA6", 0.3)
    far += skyline(600, 14, 10, 60, 160, "#5F607C", "#7F7C98", 0.5)
    far += ridge_path(FAR_H, 630, [(3, 8, 0.4), (7, 4, 1.1)], "#585973")
    write("ruins", "far", svg(W, FAR_H, far))
    write("ruins", "clouds", clouds(15, "#8C88A3", "#726E8A", [(240, 3, 60, 90), (600, 3, 40, 60)], flat=0.85))
    rnd = random.Random(16)
    near = ""
    for x in spots(rnd, 5, 0.2, 0.8):
        w, h = rnd.uniform(110, 170), rnd.uniform(120, 220)

        def wall(cx, w=w, h=h):
            top = 300 - h
            return (f'<path d="M{cx - w / 2:.1f},310 L{cx - w / 2:.1f},{top:.1f} L{cx - w * 0.1:.1f},{top + 25:.1f} '
                    f'L{cx + w * 0.15:.1f},{top + 5:.1f} L{cx + w / 2:.1f},{top + 60:.1f} L{cx + w / 2:.1f},310 Z" '
                    f'fill="#504F66" stroke="#3F3E52" stroke-width="4" stroke-linejoin="round"/>'
                    f'<rect x="{cx - w * 0.3:.1f}" y="{top + 55:.1f}" width="{w * 0.18:.1f}" height="30" fill="#3A394C"/>'
                    f'<rect x="{cx + w * 0.08:.1f}" y="{top + 80:.1f}" width="{w * 0.18:.1f}" height="30" fill="#3A394C"/>'
                    f'<rect x="{cx - w / 2 + 4:.1f}" y="{top + 4:.1f}" width="8" height="{h - 10:.1f}" fill="#625F78"/>')
        near += wrapped(x, w / 2 + 4, wall)
        px = x + W / 10

        def pylon(cx):
            return (f'<g stroke="#47465A" stroke-width="6" stroke-linecap="round"><path d="M{cx:.1f},300 L{cx:.1f},120"/>'
                    f'<path d="M{cx - 28:.1f},140 L{cx + 28:.1f},140"/><path d="M{cx - 20:.1f},170 L{cx + 20:.1f},170"/></g>')
        near += wrapped(px, 30, pylon)
    near += ridge_path(NEAR_H, 300, [(4, 6, 0.4), (9, 3, 1.9)], "#4A495E")
    write("ruins", "near", svg(W, NEAR_H, near))
    write("ruins", "ground", ground("#4A495E", "#5C5B70", "#4B4A5D", "#72718A", seed=17, dashes="#85839A"))


if __name__ == "__main__":
    meadow()
    desert()
    tundra()
    ruins()
