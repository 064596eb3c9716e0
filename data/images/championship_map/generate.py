#!/usr/bin/env python3
"""Writes the SVG pictures of the championship map (this folder): the frame round the map
and its sky mask, the still clouds, the far hills, the road segment with its hills, the
tournament icons (locked, open, places 1 to 4) and the play button.

Same look as the shared UI (../ui/generate.py) and the race pictures: bright flat fills,
rounded shapes and the thick ink outline. The road segment and the far hills repeat every
PITCH pixels (the road image's width less the one pixel by which neighbours overlap), so
copies laid side by side join without a seam. Run it after a change: python3 generate.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import PictureFolder, load_generator  # noqa: E402  (beside this folder)

ui = load_generator("ui_pictures", "ui")
INK, WHITE, YELLOW, GREEN, BLUE, GOLD, RED = ui.INK, ui.WHITE, ui.YELLOW, ui.GREEN, ui.BLUE, ui.GOLD, ui.RED
f, svg, rect, circle, path = ui.f, ui.svg, ui.rect, ui.circle, ui.path
ORANGE = ("#F7931E", "#C96A08", "#FFC27A")
# The rounded hole of the main menu's frame, which this frame shares.
menus = load_generator("menus_pictures", "menus")
hole_path = menus.hole_path

# The design view, the hole of the frame through which the map shows, and the rim round it.
VIEW_W, VIEW_H = 1024, 575
HOLE = (18, 16, 1006, 559)
HOLE_R = 34
RIM = 12

# The road segment: 1024 wide, laid every PITCH pixels; its origin lies on the map's base line.
ROAD_W = 1024
PITCH = ROAD_W - 1
ROAD_ABOVE, ROAD_BELOW = 350, 60
# The icon places of one segment: x from its left edge, y from the base line (the game's).
PLACES = [(108, -276), (269, -153), (397, -224), (545, -130), (708, -314), (826, -202)]
# The road runs this far below each icon's centre, so the icon stands on it.
ROAD_UNDER_ICON = 50
ROAD_HALF = 13
# The far hills: as wide as the road segment, their origin on the base line too.
FAR_ABOVE, FAR_BELOW = 470, 60

GRASS = ("#6CCB3C", "#4FA82A", "#9BE07A")
ROAD = "#F5C15C"
ROAD_EDGE = "#D9962E"

folder = PictureFolder()
put = folder.put


def cloud(cx, cy, s, fill=WHITE, outline=True):
    parts = [(0, 0, 1), (-0.95, 0.25, 0.66), (0.95, 0.3, 0.6), (-0.4, -0.42, 0.7), (0.45, -0.32, 0.62)]
    body = "".join(circle(cx + dx * s, cy + dy * s, r * s, fill) for dx, dy, r in parts)
    if not outline:
        return body
    rim = "".join(circle(cx + dx * s, cy + dy * s, r * s + 3, INK) for dx, dy, r in parts)
    flat = rect(cx - s * 1.5, cy + s * 0.25, s * 3, s * 0.62, s * 0.3, fill)
    flat_rim = rect(cx - s * 1.5 - 3, cy + s * 0.25 - 3, s * 3 + 6, s * 0.62 + 6, s * 0.3 + 3, INK)
    shine = (f'<ellipse cx="{f(cx - s * 0.35)}" cy="{f(cy - s * 0.55)}" rx="{f(s * 0.35)}" ry="{f(s * 0.16)}" '
             f'fill="#FFFFFF" opacity="0.9"/>')
    shade = rect(cx - s * 1.3, cy + s * 0.55, s * 2.6, s * 0.22, s * 0.11, "#D6ECFA")
    return rim + flat_rim + body + flat + shade + shine


# ---- frame and sky ------------------------------------------------------------------------
def frame_chempionat():
    """The rim round the map; the rest is clear so the menu's background shows round it."""
    x0, y0, x1, y1 = HOLE
    outer = hole_path(x0 - RIM, y0 - RIM, x1 + RIM, y1 + RIM, HOLE_R + RIM)
    inner = hole_path(x0, y0, x1, y1, HOLE_R)
    face, dark, light = GREEN
    out = f'<path d="{outer} {inner}" fill="{dark}" fill-rule="evenodd"/>'
    out += (f'<path d="{hole_path(x0 - RIM, y0 - RIM, x1 + RIM, y1 + RIM - 4, HOLE_R + RIM)} {inner}" '
            f'fill="{face}" fill-rule="evenodd"/>')
    out += path(f"M{f(x0 + 60)} {f(y0 - RIM / 2)} H{f(x1 - 260)}", "none", light, 4, extra=' opacity="0.9"')
    out += path(outer, "none", INK, 4.5) + path(inner, "none", INK, 4)
    # a soft shade inside the top of the hole, so the map sits behind the rim
    out += path(f"M{f(x0 + HOLE_R)} {f(y0 + 4)} H{f(x1 - HOLE_R)}", "none", INK, 6, extra=' opacity="0.15"')
    return svg(VIEW_W, VIEW_H, out)


def sky_chempionat():
    """The map's sky in the hole's shape: the map is drawn only where it is opaque."""
    x0, y0, x1, y1 = HOLE
    grad = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#4FB4F5"/><stop offset="0.65" stop-color="#A8DCFF"/>'
            '<stop offset="1" stop-color="#E2F4FF"/></linearGradient></defs>')
    # a little under the rim all round, so no seam shows at the rim's inner edge
    return svg(VIEW_W, VIEW_H, grad + path(hole_path(x0 - 6, y0 - 6, x1 + 6, y1 + 6, HOLE_R + 6), "url(#sky)"))


def sun_cloud(w, h, s):
    return svg(w, h, cloud(w / 2, h / 2 + s * 0.1, s))


# ---- periodic curves ----------------------------------------------------------------------
def catmull(points, samples=10):
    """A Catmull-Rom curve through points (x ascending), as a list of points."""
    out = []
    for i in range(1, len(points) - 2):
        p0, p1, p2, p3 = points[i - 1], points[i], points[i + 1], points[i + 2]
        for k in range(samples):
            t = k / samples
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[c] + (-p0[c] + p2[c]) * t + (2 * p0[c] - 5 * p1[c] + 4 * p2[c] - p3[c]) * t2
                                    + (-p0[c] + 3 * p1[c] - 3 * p2[c] + p3[c]) * t3) for c in (0, 1)))
    out.append(points[-2])
    return out


def road_points():
    """The road's centre line (image coordinates) over three periods, so strokes run past both
    edges and copies join: on a hilltop under every icon, dipping into the valleys between."""
    base = []
    for j, (x, y) in enumerate(PLACES):
        base.append((x, y + ROAD_UNDER_ICON))
        nx, ny = PLACES[(j + 1) % len(PLACES)]
        if j == len(PLACES) - 1:
            nx += PITCH
        gap = nx - x
        low = max(y, ny) + ROAD_UNDER_ICON + min(36, gap * 0.22)
        if gap > 250:
            base.append((x + gap * 0.33, low))
            base.append((x + gap * 0.55, max(y, ny) + ROAD_UNDER_ICON + 10))
            base.append((x + gap * 0.78, low))
        else:
            base.append((x + gap / 2, low))
    pts = [(x + k * PITCH, y + ROAD_ABOVE) for k in (-1, 0, 1) for x, y in base]
    return catmull(pts)


def road_y_at(points, x):
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        if ax <= x <= bx:
            return ay + (by - ay) * (x - ax) / (bx - ax) if bx > ax else ay
    return points[-1][1]


def poly(points):
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)


def waves(w, base, terms, steps=96):
    """A periodic hill line over [−w/8, w·9/8]: base − Σ a·sin(2π·n·x/PITCH + φ)."""
    pts = []
    for i in range(steps + 1):
        x = -w / 8 + w * 1.25 * i / steps
        y = base - sum(a * math.sin(2 * math.pi * n * x / PITCH + ph) for a, n, ph in terms)
        pts.append((x, y))
    return pts


def rng(seed):
    state = [seed]

    def next_():
        state[0] = (state[0] * 1103515245 + 12345) % 2147483648
        return state[0] / 2147483648
    return next_


# ---- decorations --------------------------------------------------------------------------
def tree(x, y, s):
    """A round cartoon tree standing on (x, y)."""
    trunk = rect(x - s * 0.12, y - s * 0.55, s * 0.24, s * 0.6, s * 0.08, "#A0622D", INK, 3)
    crown = (circle(x, y - s * 0.95, s * 0.5, INK) + circle(x - s * 0.28, y - s * 0.72, s * 0.36, INK)
             + circle(x + s * 0.3, y - s * 0.74, s * 0.34, INK))
    crown_fill = (circle(x, y - s * 0.95, s * 0.5 - 3, "#3FA535") + circle(x - s * 0.28, y - s * 0.72, s * 0.36 - 3, "#3FA535")
                  + circle(x + s * 0.3, y - s * 0.74, s * 0.34 - 3, "#3FA535")
                  + circle(x - s * 0.12, y - s * 1.08, s * 0.2, "#7FD45A"))
    apples = "".join(circle(x + dx * s, y + dy * s, s * 0.07, RED[0]) for dx, dy in ((0.2, -1.0), (-0.3, -0.78), (0.1, -0.7)))
    return trunk + crown + crown_fill + apples


def bush(x, y, s):
    parts = ((0, -0.35, 0.42), (-0.4, -0.2, 0.3), (0.42, -0.22, 0.3))
    rim = "".join(circle(x + dx * s, y + dy * s, r * s + 2.5, INK) for dx, dy, r in parts)
    body = "".join(circle(x + dx * s, y + dy * s, r * s, "#49B238") for dx, dy, r in parts)
    return rim + body + circle(x - s * 0.1, y - s * 0.5, s * 0.13, "#8EE070")


def flower(x, y, colour):
    petals = "".join(circle(x + 4.5 * math.cos(a), y + 4.5 * math.sin(a), 3.6, colour, INK, 1.2)
                     for a in (i * 2 * math.pi / 5 for i in range(5)))
    return path(f"M{f(x)} {f(y + 4)} L{f(x)} {f(y + 11)}", "none", "#2E7D1E", 2) + petals + circle(x, y, 2.6, GOLD[0])


def house(x, y):
    """A little farmhouse standing on (x, y)."""
    w, h = 58, 40
    wall = rect(x - w / 2, y - h, w, h, 4, "#FFF1D6", INK, 3.5)
    roof = path(f"M{f(x - w / 2 - 8)} {f(y - h + 2)} L{f(x)} {f(y - h - 30)} L{f(x + w / 2 + 8)} {f(y - h + 2)} Z",
                RED[0], INK, 3.5)
    door = rect(x - 8, y - 22, 16, 22, 5, "#A0622D", INK, 2.5)
    window = rect(x + 12, y - 30, 12, 12, 3, BLUE[2], INK, 2.5)
    return wall + roof + door + window


# ---- the road segment and the far hills ---------------------------------------------------
def road_segment():
    centre = road_points()
    h = ROAD_ABOVE + ROAD_BELOW
    top = [(x, y - ROAD_HALF - 9) for x, y in centre]
    ground = poly(top) + f" L{f(top[-1][0])} {f(h + 20)} L{f(top[0][0])} {f(h + 20)} Z"
    out = path(ground, GRASS[0], INK, 4)
    # darker hills in front at the bottom, and a light rim of grass along the road
    front = waves(ROAD_W, ROAD_ABOVE + 28, [(14, 3, 0.4), (8, 7, 1.3)])
    out += path(poly(front) + f" L{f(front[-1][0])} {f(h + 20)} L{f(front[0][0])} {f(h + 20)} Z", GRASS[1], INK, 3)
    out += path(poly([(x, y + 5) for x, y in top]), "none", GRASS[2], 5, extra=' opacity="0.9"')

    rnd = rng(7)
    deco = ""
    # flowers and bushes on the slopes under the road, clear of the segment's edges
    for _ in range(46):
        x = 24 + rnd() * (PITCH - 48)
        ry = road_y_at(centre, x) + ROAD_HALF + 16
        if ry > h - 16:
            continue
        y = ry + rnd() * (h - 12 - ry)
        deco += flower(x, y, (WHITE, "#FF7FB0", GOLD[0], "#B48CFF")[int(rnd() * 4)])
    for x in (60, 470, 760, 960):
        ry = road_y_at(centre, x) + ROAD_HALF + 34
        if ry < h - 6:
            deco += bush(x, min(h - 4, ry + 26), 30)
    deco += house(330, road_y_at(centre, 330) + ROAD_HALF + 70)
    out += deco

    # trees on the hillsides between the icons, never over an icon
    for x, s in ((188, 44), (626, 50), (930, 56), (988, 44)):
        out += tree(x, road_y_at(centre, x) + 2, s)
    # the road: ink edges, sandy surface, a light band in the middle
    line = poly(centre)
    out += path(line, "none", INK, ROAD_HALF * 2 + 7)
    out += path(line, "none", ROAD_EDGE, ROAD_HALF * 2)
    out += path(line, "none", ROAD, ROAD_HALF * 2 - 7)
    out += path(line, "none", "#FFE6A8", 4, extra=' opacity="0.9"')

    return svg(ROAD_W, h, out)


def far_hills():
    h = FAR_ABOVE + FAR_BELOW
    base = FAR_ABOVE
    back = waves(ROAD_W, base - 250, [(50, 2, 0.3), (26, 5, 1.1), (10, 9, 2.0)])
    mid = waves(ROAD_W, base - 170, [(34, 3, 2.2), (18, 7, 0.6)])
    out = cloud(220, base - 400, 30, "#FFFFFF", outline=False) + cloud(700, base - 430, 24, "#FFFFFF", outline=False)
    out += cloud(930, base - 370, 20, "#FFFFFF", outline=False)
    out += path(poly(back) + f" L{f(back[-1][0])} {f(h)} L{f(back[0][0])} {f(h)} Z", "#8FCFE8")
    out += path(poly(mid) + f" L{f(mid[-1][0])} {f(h)} L{f(mid[0][0])} {f(h)} Z", "#9EDB7E")
    # small far trees dotted on the green hills
    rnd = rng(3)
    for _ in range(16):
        x = 30 + rnd() * (PITCH - 60)
        y = road_y_at(mid, x) + 10 + rnd() * 40
        out += circle(x, y - 10, 9, "#6DBE55") + rect(x - 1.5, y - 3, 3, 8, 1, "#7E8F5C")
    return svg(ROAD_W, h, out)


# ---- icons --------------------------------------------------------------------------------
ICON = 84


def badge(colours, inner, size=ICON):
    c = size / 2
    r = c - 4
    return svg(size, size, ui.round_button(c, c, r, colours, edge=6, sw=4) + inner(c, c - 3, r))


def padlock(cx, cy, r):
    w, h = r * 0.9, r * 0.7
    shackle = (f"M{f(cx - w * 0.3)} {f(cy - h * 0.1)} V{f(cy - h * 0.55)} "
               f"A{f(w * 0.3)} {f(w * 0.3)} 0 0 1 {f(cx + w * 0.3)} {f(cy - h * 0.55)} V{f(cy - h * 0.1)}")
    return (path(shackle, "none", INK, 11) + path(shackle, "none", "#D5DCEA", 5)
            + rect(cx - w / 2, cy - h * 0.15, w, h, 7, GOLD[0], INK, 3.5)
            + rect(cx - w / 2 + 5, cy - h * 0.15 + 4, w - 10, h * 0.22, 4, GOLD[2], extra=' opacity="0.8"')
            + circle(cx, cy + h * 0.22, 4.5, INK) + rect(cx - 2, cy + h * 0.22, 4, h * 0.26, 2, INK))


def flag(cx, cy, r):
    """A waving chequered flag: this race is the one to drive."""
    pole = rect(cx - r * 0.5, cy - r * 0.62, r * 0.12, r * 1.3, 2, WHITE, INK, 3)
    x0, y0, w, h = cx - r * 0.38, cy - r * 0.6, r * 0.95, r * 0.66
    cells = ""
    n, m = 4, 3
    for i in range(n):
        for j in range(m):
            wave = 4 * math.sin(i * 1.4)
            cells += rect(x0 + i * w / n, y0 + j * h / m + wave, w / n + 0.5, h / m + 0.5, 0, INK if (i + j) % 2 else WHITE)
    outline = rect(x0, y0, w, h + 3, 3, "none", INK, 3.5)
    return pole + cells + outline


def digit(cx, cy, n, s):
    """A thick white digit with an ink outline, about s tall."""
    h = s / 2
    shapes = {
        1: f"M{f(cx - h * 0.3)} {f(cy - h * 0.55)} L{f(cx + h * 0.08)} {f(cy - h)} L{f(cx + h * 0.08)} {f(cy + h)}",
        2: (f"M{f(cx - h * 0.45)} {f(cy - h * 0.5)} Q{f(cx - h * 0.4)} {f(cy - h)} {f(cx + h * 0.05)} {f(cy - h)} "
            f"Q{f(cx + h * 0.5)} {f(cy - h)} {f(cx + h * 0.5)} {f(cy - h * 0.45)} Q{f(cx + h * 0.5)} {f(cy - h * 0.05)} "
            f"{f(cx - h * 0.5)} {f(cy + h)} L{f(cx + h * 0.55)} {f(cy + h)}"),
        3: (f"M{f(cx - h * 0.45)} {f(cy - h * 0.75)} Q{f(cx)} {f(cy - h * 1.15)} {f(cx + h * 0.4)} {f(cy - h * 0.65)} "
            f"Q{f(cx + h * 0.5)} {f(cy - h * 0.1)} {f(cx - h * 0.1)} {f(cy - h * 0.05)} "
            f"Q{f(cx + h * 0.6)} {f(cy)} {f(cx + h * 0.45)} {f(cy + h * 0.6)} Q{f(cx + h * 0.2)} {f(cy + h * 1.15)} "
            f"{f(cx - h * 0.5)} {f(cy + h * 0.75)}"),
        4: (f"M{f(cx + h * 0.25)} {f(cy + h)} L{f(cx + h * 0.25)} {f(cy - h)} L{f(cx - h * 0.55)} {f(cy + h * 0.35)} "
            f"L{f(cx + h * 0.6)} {f(cy + h * 0.35)}"),
    }
    d = shapes[n]
    return path(d, "none", INK, s * 0.34) + path(d, "none", WHITE, s * 0.18)


MEDALS = {1: GOLD, 2: ("#D8DEE8", "#9AA6B8", "#F4F7FB"), 3: ("#E39A5B", "#B0662C", "#F6C79C"), 4: BLUE}


def place_badge(n):
    def inner(cx, cy, r):
        ring = circle(cx, cy, r * 0.68, "none", WHITE, 3, extra=' opacity="0.7"')
        return ring + digit(cx, cy + 1, n, r * 0.95)
    return badge(MEDALS[n], inner)


def play_button():
    w, h = 116, 60
    body = ui.button_body(2, 2, w - 4, h - 4, ORANGE, r=(h - 4) / 2, edge=7)
    cx, cy, s = w / 2, h / 2 - 3, 30
    tri = f"M{f(cx - s * 0.35)} {f(cy - s * 0.5)} L{f(cx + s * 0.5)} {f(cy)} L{f(cx - s * 0.35)} {f(cy + s * 0.5)} Z"
    return svg(w, h, body + path(tri, WHITE, INK, 3.5))


put("spr_frame_chempionat", frame_chempionat(), origin=(0, 0), scale=1)
put("spr_sky_chempionat", sky_chempionat(), origin=(0, 0), scale=1)
put("spr_road_chempionat_levels", road_segment(), origin=(0, ROAD_ABOVE), scale=1)
put("spr_cloud_0_chempionat", far_hills(), origin=(0, FAR_ABOVE), scale=1)
put("spr_cloud_1_chempionat", sun_cloud(230, 120, 40))
put("spr_cloud_2_chempionat", sun_cloud(180, 96, 31))
put("spr_block_chempionat", badge(("#8C9BB8", "#66758F", "#B9C4DA"), padlock, size=76))
put("spr_open_green_chempionat", badge(GREEN, flag, size=90))
put("spr_place_chempionat_icon", *[place_badge(n) for n in (1, 2, 3, 4)])
put("spr_play_btn_chempionat", play_button())


def write():
    folder.write(HERE)


if __name__ == "__main__":
    write()
