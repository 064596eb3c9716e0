#!/usr/bin/env python3
"""Writes the SVG pictures of the shared UI (this folder) and of the race HUD (../hud).

Every button, window and icon is built from the few helpers below, so they all share one
look: flat bright fills, one lighter highlight band, a darker bottom edge and the thick
ink outline. Sizes are design pixels of the 1024 x 575 view. Buttons carry no words: the
game draws their labels over them. Run it after changing a picture: python3 generate.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HUD = os.path.join(os.path.dirname(HERE), "hud")
sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import PictureFolder  # noqa: E402  (beside this folder)

INK = "#1F2440"
WHITE = "#FFFFFF"
# (face, bottom edge, highlight) of each button colour
YELLOW = ("#FFB000", "#E07B00", "#FFD36B")
GREEN = ("#5BC236", "#3A8F1E", "#9BE07A")
RED = ("#F0473C", "#B8281F", "#FF9A90")
BLUE = ("#4DA3E8", "#2F78C0", "#9CD3FF")
GOLD = ("#FFC928", "#E89B00", "#FFE57F")
FACE = "#2B3563"           # dark gauge face, so white ticks and yellow numbers read on it
FACE_LIGHT = "#3A4780"


def f(v):
    """A number as short SVG text."""
    return ("%.2f" % v).rstrip("0").rstrip(".")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" '
            f'viewBox="0 0 {f(w)} {f(h)}">\n{body}\n</svg>\n')


def rect(x, y, w, h, r, fill, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" '
            f'fill="{fill}"{s}{extra}/>')


def circle(cx, cy, r, fill, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{s}{extra}/>'


def path(d, fill, stroke=None, sw=0, extra=""):
    s = (f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" '
         f'stroke-linecap="round"') if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def polar(cx, cy, r, deg):
    """Point at a counter-clockwise screen angle (0 = +x, 90 = up)."""
    a = math.radians(deg)
    return cx + r * math.cos(a), cy - r * math.sin(a)


def arc_band(cx, cy, r_in, r_out, a0, a1):
    """Closed ring sector from angle a0 to a1 (counter-clockwise degrees, a0 > a1 allowed)."""
    lo, hi = min(a0, a1), max(a0, a1)
    large = 1 if hi - lo > 180 else 0
    x0, y0 = polar(cx, cy, r_out, hi)
    x1, y1 = polar(cx, cy, r_out, lo)
    x2, y2 = polar(cx, cy, r_in, lo)
    x3, y3 = polar(cx, cy, r_in, hi)
    return (f"M{f(x0)} {f(y0)} A{f(r_out)} {f(r_out)} 0 {large} 1 {f(x1)} {f(y1)} "
            f"L{f(x2)} {f(y2)} A{f(r_in)} {f(r_in)} 0 {large} 0 {f(x3)} {f(y3)} Z")


def star(cx, cy, r_out, r_in, points=5, turn=90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        pts.append(polar(cx, cy, r, turn + i * 180 / points))
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"


def burst(cx, cy, r_out, r_in, points):
    """A round-edged star burst outline (sticker shape)."""
    d = []
    n = points * 2
    for i in range(n):
        r = r_out if i % 2 == 0 else r_in
        d.append(polar(cx, cy, r, 90 + i * 360 / n))
    s = f"M{f(d[0][0])} {f(d[0][1])}"
    for i in range(1, n + 1):
        x, y = d[i % n]
        s += f" L{f(x)} {f(y)}"
    return s + " Z"


# ---------------------------------------------------------------------------------------
# Shared building blocks
# ---------------------------------------------------------------------------------------
def button_body(x, y, w, h, colours, r=None, edge=7, sw=4):
    """A pressable pill: face, lighter band on top, darker bottom edge, ink outline."""
    face, dark, light = colours
    r = min(h / 2, 22) if r is None else r
    out = [rect(x, y, w, h, r, dark)]
    out.append(rect(x, y, w, h - edge, r, face))
    out.append(rect(x + r * 0.55, y + 5, w - r * 1.1, (h - edge) * 0.32, (h - edge) * 0.16,
                    light, extra=' opacity="0.85"'))
    out.append(rect(x, y, w, h, r, "none", INK, sw))
    return "".join(out)


def round_button(cx, cy, r, colours, edge=6, sw=4):
    face, dark, light = colours
    return (circle(cx, cy, r, dark)
            + f'<ellipse cx="{f(cx)}" cy="{f(cy - edge / 2)}" rx="{f(r)}" ry="{f(r - edge / 2)}" '
              f'fill="{face}"/>'
            + f'<ellipse cx="{f(cx)}" cy="{f(cy - r * 0.5)}" rx="{f(r * 0.6)}" ry="{f(r * 0.25)}" '
              f'fill="{light}" opacity="0.85"/>'
            + circle(cx, cy, r, "none", INK, sw))


def window_frame(w, h, top_band=0):
    """The soft blue window frame around a white panel; top_band widens the upper rim."""
    face, dark, light = BLUE
    rim = 16
    out = [rect(2, 2, w - 4, h - 4, 34, dark)]
    out.append(rect(2, 2, w - 4, h - 12, 34, face))
    # highlight on the right of the upper rim: window titles sit on its left part
    out.append(rect(w * 0.5, 7, w * 0.5 - 40, 8, 4, light, extra=' opacity="0.8"'))
    out.append(rect(2, 2, w - 4, h - 4, 34, "none", INK, 4))
    px, py = rim + 2, rim + 2 + top_band
    pw, ph = w - 2 * px, h - py - rim - 6
    out.append(rect(px, py, pw, ph, 22, WHITE, INK, 3))
    out.append(rect(px + 3, py + ph - 16, pw - 6, 13, 10, "#E4F1FC"))
    out.append(rect(px, py, pw, ph, 22, "none", INK, 3))
    return "".join(out)


# Icons: white shapes with ink outlines, centred on (cx, cy), about s pixels tall.
def icon_play(cx, cy, s):
    h = s / 2
    d = f"M{f(cx - h * 0.7)} {f(cy - h)} L{f(cx + h * 0.95)} {f(cy)} L{f(cx - h * 0.7)} {f(cy + h)} Z"
    return path(d, WHITE, INK, 4)


def icon_house(cx, cy, s):
    h = s / 2
    roof = (f"M{f(cx - h * 1.05)} {f(cy - h * 0.05)} L{f(cx)} {f(cy - h)} "
            f"L{f(cx + h * 1.05)} {f(cy - h * 0.05)} Z")
    body = rect(cx - h * 0.72, cy - h * 0.3, h * 1.44, h * 1.3, 5, WHITE, INK, 4)
    door = rect(cx - h * 0.22, cy + h * 0.22, h * 0.44, h * 0.78, 4, "#F7931E", INK, 3)
    return body + path(roof, "#F0473C", INK, 4) + door


def icon_retry(cx, cy, s):
    """A round arrow running clockwise: go round again."""
    r = s * 0.34
    a0, a1 = 160, -110          # start and end angles; the arrow travels clockwise
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    arc = f"M{f(x0)} {f(y0)} A{f(r)} {f(r)} 0 1 1 {f(x1)} {f(y1)}"
    t = math.radians(a1)
    dx, dy = math.sin(t), math.cos(t)           # direction of travel at the end
    nx, ny = math.cos(t), -math.sin(t)          # outward radial direction
    ln, wd = s * 0.3, s * 0.24
    tip = (x1 + dx * ln, y1 + dy * ln)
    p1 = (x1 + nx * wd, y1 + ny * wd)
    p2 = (x1 - nx * wd, y1 - ny * wd)
    head = f"M{f(tip[0])} {f(tip[1])} L{f(p1[0])} {f(p1[1])} L{f(p2[0])} {f(p2[1])} Z"
    return (path(arc, "none", INK, s * 0.34) + path(arc, "none", WHITE, s * 0.18)
            + path(head, WHITE, INK, 3.5))


def icon_speaker(cx, cy, s):
    h = s / 2
    body = (f"M{f(cx - h * 0.95)} {f(cy - h * 0.32)} L{f(cx - h * 0.5)} {f(cy - h * 0.32)} "
            f"L{f(cx)} {f(cy - h * 0.8)} L{f(cx)} {f(cy + h * 0.8)} L{f(cx - h * 0.5)} "
            f"{f(cy + h * 0.32)} L{f(cx - h * 0.95)} {f(cy + h * 0.32)} Z")
    waves = ""
    for k, r in enumerate((h * 0.45, h * 0.85)):
        a = polar(cx + h * 0.1, cy, r, 45)
        b = polar(cx + h * 0.1, cy, r, -45)
        d = f"M{f(a[0])} {f(a[1])} A{f(r)} {f(r)} 0 0 1 {f(b[0])} {f(b[1])}"
        waves += path(d, "none", INK, 10) + path(d, "none", WHITE, 4.5)
    return path(body, WHITE, INK, 4) + waves


def icon_cross(cx, cy, s, colour=WHITE):
    h = s / 2
    d = f"M{f(cx - h)} {f(cy - h)} L{f(cx + h)} {f(cy + h)} M{f(cx + h)} {f(cy - h)} L{f(cx - h)} {f(cy + h)}"
    return path(d, "none", INK, s * 0.5) + path(d, "none", colour, s * 0.28)


def icon_plus(cx, cy, s):
    h = s / 2
    d = f"M{f(cx - h)} {f(cy)} L{f(cx + h)} {f(cy)} M{f(cx)} {f(cy - h)} L{f(cx)} {f(cy + h)}"
    return path(d, "none", INK, s * 0.5) + path(d, "none", WHITE, s * 0.28)


def icon_arrow_left(cx, cy, s):
    h = s / 2
    d = (f"M{f(cx - h)} {f(cy)} L{f(cx - h * 0.05)} {f(cy - h * 0.85)} L{f(cx - h * 0.05)} "
         f"{f(cy - h * 0.38)} L{f(cx + h)} {f(cy - h * 0.38)} L{f(cx + h)} {f(cy + h * 0.38)} "
         f"L{f(cx - h * 0.05)} {f(cy + h * 0.38)} L{f(cx - h * 0.05)} {f(cy + h * 0.85)} Z")
    return path(d, WHITE, INK, 4)


def jerrycan(cx, cy, w, h, sw=4):
    """A red fuel can with a yellow drop on it."""
    x, y = cx - w / 2, cy - h / 2
    handle = rect(x + w * 0.18, y, w * 0.42, h * 0.2, h * 0.08, "none", INK, sw * 2.6)
    handle_in = rect(x + w * 0.18, y, w * 0.42, h * 0.2, h * 0.08, "none", "#D8342A", sw * 1.2)
    spout = (f"M{f(x + w * 0.66)} {f(y + h * 0.14)} L{f(x + w * 0.86)} {f(y - h * 0.04)} "
             f"L{f(x + w * 1.0)} {f(y + h * 0.08)} L{f(x + w * 0.84)} {f(y + h * 0.26)} Z")
    body = rect(x, y + h * 0.12, w, h * 0.88, w * 0.16, "#F0473C", INK, sw)
    shade = rect(x + sw / 2, y + h * 0.78, w - sw, h * 0.2, w * 0.12, "#C8302A")
    band = rect(x + w * 0.12, y + h * 0.2, w * 0.14, h * 0.62, w * 0.07, "#FF8A80")
    drop = (f"M{f(cx + w * 0.06)} {f(cy - h * 0.16)} C{f(cx + w * 0.06)} {f(cy - h * 0.16)} "
            f"{f(cx + w * 0.3)} {f(cy + h * 0.12)} {f(cx + w * 0.3)} {f(cy + h * 0.22)} "
            f"A{f(w * 0.24)} {f(w * 0.24)} 0 0 1 {f(cx - w * 0.18)} {f(cy + h * 0.22)} "
            f"C{f(cx - w * 0.18)} {f(cy + h * 0.12)} {f(cx + w * 0.06)} {f(cy - h * 0.16)} "
            f"{f(cx + w * 0.06)} {f(cy - h * 0.16)} Z")
    return (handle + handle_in + path(spout, "#B8C2D6", INK, sw) + body + shade + band
            + rect(x, y + h * 0.12, w, h * 0.88, w * 0.16, "none", INK, sw)
            + path(drop, "#FFD25A", INK, sw * 0.75))


def coin(cx, cy, r, sw=3):
    face, rim, light = GOLD
    return (circle(cx, cy, r, rim, INK, sw)
            + circle(cx, cy - r * 0.06, r * 0.78, face)
            + f'<ellipse cx="{f(cx - r * 0.2)}" cy="{f(cy - r * 0.38)}" rx="{f(r * 0.34)}" '
              f'ry="{f(r * 0.16)}" fill="{light}" transform="rotate(-25 {f(cx - r * 0.2)} '
              f'{f(cy - r * 0.38)})"/>'
            + path(star(cx, cy, r * 0.46, r * 0.21), rim, INK, sw * 0.55)
            + circle(cx, cy, r, "none", INK, sw))


def diamond(cx, cy, s, sw=3):
    h = s / 2
    top = cy - h * 0.62
    mid = cy - h * 0.18
    outline = (f"M{f(cx - h * 0.55)} {f(top)} L{f(cx + h * 0.55)} {f(top)} L{f(cx + h)} {f(mid)} "
               f"L{f(cx)} {f(cy + h * 0.85)} L{f(cx - h)} {f(mid)} Z")
    crown = (f"M{f(cx - h * 0.55)} {f(top)} L{f(cx + h * 0.55)} {f(top)} L{f(cx + h)} {f(mid)} "
             f"L{f(cx - h)} {f(mid)} Z")
    facet = (f"M{f(cx - h * 0.3)} {f(mid)} L{f(cx)} {f(cy + h * 0.85)} L{f(cx + h * 0.3)} {f(mid)} Z")
    shine = (f"M{f(cx - h * 0.48)} {f(top + 3)} L{f(cx - h * 0.12)} {f(top + 3)} "
             f"L{f(cx - h * 0.38)} {f(mid - 1)} L{f(cx - h * 0.8)} {f(mid - 1)} Z")
    return (path(outline, "#29ABE2") + path(crown, "#7FD8FF") + path(facet, "#5CC6F2")
            + path(shine, WHITE, extra=' opacity="0.9"')
            + path(f"M{f(cx - h)} {f(mid)} L{f(cx + h)} {f(mid)}", "none", INK, sw * 0.6)
            + path(outline, "none", INK, sw))


# ---------------------------------------------------------------------------------------
# Pictures
# ---------------------------------------------------------------------------------------
folders = {"ui": PictureFolder(), "hud": PictureFolder()}


def put(folder, name, *frames, origin=None, mask=False):
    folders[folder].put(name, *frames, origin=origin, mask=mask)


# --- counters --------------------------------------------------------------------------
put("ui", "spr_coin_menu", svg(48, 48, coin(24, 24, 21)), mask=True)
put("ui", "spr_diamond_menu", svg(48, 48, diamond(24, 25, 42)))


def money_field(w, h):
    """A dark rounded well for a white number, with a thin light rim."""
    return svg(w, h, rect(2, 2, w - 4, h - 4, (h - 4) / 2, "#3A4780")
               + rect(2, 2, w - 4, (h - 4) * 0.45, (h - 4) * 0.22, "#2B3563")
               + rect(h * 0.6, h - 11, w - h * 1.2, 4, 2, "#5A68A6")
               + rect(2, 2, w - 4, h - 4, (h - 4) / 2, "none", INK, 3.5))


put("ui", "spr_funds_field", money_field(190, 44))
put("hud", "spr_stopwatch_field", money_field(190, 46))
put("ui", "spr_plus_btn", svg(46, 46, round_button(23, 23, 20, GREEN, edge=5, sw=3.5)
                               + icon_plus(23, 21.5, 20)))

# --- generic buttons -------------------------------------------------------------------
put("ui", "spr_back_btn", svg(104, 100, button_body(3, 3, 98, 94, YELLOW, r=30, edge=9)
                               + icon_arrow_left(52, 46, 52)))
put("ui", "spr_close_btn", svg(68, 68, round_button(34, 34, 30, RED)
                                + icon_cross(34, 32, 24)))
# the two-frame dialog button: frame 0 the quiet choice, frame 1 the going-on choice
put("ui", "spr_close_volume_settings",
    svg(170, 64, button_body(3, 3, 164, 58, YELLOW, r=22)),
    svg(170, 64, button_body(3, 3, 164, 58, GREEN, r=22)))

# --- small status icons ----------------------------------------------------------------
def network_not_exists():
    cx, cy = 50, 62
    arcs = ""
    for r in (18, 34, 50):
        a = polar(cx, cy, r, 135)
        b = polar(cx, cy, r, 45)
        d = f"M{f(a[0])} {f(a[1])} A{f(r)} {f(r)} 0 0 1 {f(b[0])} {f(b[1])}"
        arcs += path(d, "none", INK, 14) + path(d, "none", WHITE, 7)
    dot = circle(cx, cy + 6, 8, WHITE, INK, 3.5)
    slash = path("M18 18 L82 86", "none", INK, 17) + path("M18 18 L82 86", "none", "#F0473C", 9)
    return svg(100, 100, arcs + dot + slash)


put("ui", "spr_network_not_exists", network_not_exists())


def loading_dots():
    out = ""
    for i in range(10):
        # dot i trails the leading dot (angle 90) clockwise, so turning by -36 degree steps
        # makes the bright head run round clockwise
        ang = 90 + i * 36
        x, y = polar(50, 50, 38, ang)
        r = 10.5 - i * 0.65
        op = 1.0 - i * 0.055
        out += circle(x, y, r, WHITE, INK, 3, extra=f' opacity="{f(op)}"')
    return svg(100, 100, out)


put("ui", "spr_loading_dots", loading_dots())


def new_badge():
    cx, cy = 32, 32
    shape = burst(cx, cy, 29, 22, 12)
    return svg(64, 64, path(shape, "#F0473C", INK, 3.5)
               + circle(cx, cy, 17, "#FF6F61")
               + path(star(cx, cy + 1, 13, 5.5), "#FFD25A", INK, 2.5)
               + circle(cx - 9, cy - 11, 3, WHITE, extra=' opacity="0.9"'))


put("ui", "spr_new", new_badge())


def gear():
    cx, cy = 32, 32
    teeth = ""
    for i in range(8):
        teeth += rect(cx - 6, cy - 29, 12, 14, 3, "#9CA3B8", INK, 3,
                      extra=f' transform="rotate({i * 45} {cx} {cy})"')
    return svg(64, 64, teeth + circle(cx, cy, 20, "#B8BCC8", INK, 3.5)
               + circle(cx, cy - 3, 13, "#D0D4DE")
               + circle(cx, cy, 8, "#7A8196", INK, 3))


put("ui", "spr_gear", gear())

# --- league emblems --------------------------------------------------------------------
LEAGUES = {
    # face, shade, highlight, ribbon
    "wood": ("#B97A44", "#8A5428", "#DDA46E", "#7BC043"),
    "bronze": ("#D98A4E", "#A85E2A", "#F2B486", "#F7931E"),
    "silver": ("#C9D3E0", "#94A2B8", "#F2F6FB", "#4DA3E8"),
    "gold": ("#FFC928", "#E89B00", "#FFE98A", "#F0473C"),
    "platinum": ("#BDEBF5", "#7CC4DA", "#F2FDFF", "#8C5BD8"),
}


def emblem(kind, size, detail):
    face, dark, light, ribbon = LEAGUES[kind]
    s = size / 128
    sw = 4 if detail else 2.4 / s   # about 2.4 px once shrunk
    cx, cy = 64, 60
    out = []
    # ribbon tails under the medal
    for side in (-1, 1):
        d = (f"M{f(cx + side * 14)} {f(cy + 30)} L{f(cx + side * 34)} {f(cy + 64)} "
             f"L{f(cx + side * 22)} {f(cy + 60)} L{f(cx + side * 16)} {f(cy + 70)} "
             f"L{f(cx + side * 2)} {f(cy + 36)} Z")
        out.append(path(d, ribbon, INK, sw))
    n = {"wood": 0, "bronze": 8, "silver": 10, "gold": 12, "platinum": 14}[kind]
    if n:
        if detail:
            out.append(path(burst(cx, cy, 52, 44, n), dark, INK, sw))
        else:   # fewer, bigger points stay readable at the small size
            out.append(path(burst(cx, cy, 55, 42, n - 4), dark, INK, sw * 0.7))
    out.append(circle(cx, cy, 42, face, INK, sw))
    out.append(circle(cx, cy + 3, 32, dark))
    out.append(circle(cx, cy, 32, face))
    if kind == "wood" and detail:
        for dy, w in ((-14, 36), (0, 48), (14, 36)):
            out.append(path(f"M{f(cx - w / 2)} {f(cy + dy)} Q{f(cx)} {f(cy + dy - 6)} "
                            f"{f(cx + w / 2)} {f(cy + dy)}", "none", dark, 2.5))
    out.append(f'<ellipse cx="{f(cx - 12)}" cy="{f(cy - 24)}" rx="14" ry="6" fill="{light}" '
               f'transform="rotate(-25 {f(cx - 12)} {f(cy - 24)})"/>')
    out.append(path(star(cx, cy + 2, 22, 9.5), light if kind != "wood" else "#F4C890", INK, sw * 0.8))
    if kind == "platinum" and detail:
        out.append(path(star(cx - 30, cy - 34, 9, 3, 4), WHITE, INK, 2))
    body = "".join(out)
    return svg(size, size, f'<g transform="scale({f(s)})">{body}</g>')


for kind in LEAGUES:
    put("ui", f"spr_order_{kind}", emblem(kind, 128, True))
    put("ui", f"spr_order_{kind}_mini", emblem(kind, 44, False))

# --- pause window ----------------------------------------------------------------------
W_PAUSE, H_PAUSE = 410, 490
put("ui", "spr_standard_window", svg(W_PAUSE, H_PAUSE, window_frame(W_PAUSE, H_PAUSE, 38)))


def labelled_button(colours, icon):
    """A wide button with its icon on the left; the label is drawn by the game at +30."""
    w, h = 284, 78
    body = button_body(3, 3, w - 6, h - 6, colours, r=26)
    well = circle(48, 36, 26, colours[1], extra=' opacity="0.35"')
    return svg(w, h, body + well + icon(48, 35, 46))


put("ui", "spr_continue_btn", labelled_button(GREEN, icon_play))
put("ui", "spr_exit_btn", labelled_button(YELLOW, icon_house))
put("ui", "spr_retry_btn", labelled_button(YELLOW, icon_retry))
put("ui", "spr_volume_btn", labelled_button(YELLOW, icon_speaker))

# --- out-of-fuel window ----------------------------------------------------------------
W_FUEL, H_FUEL = 400, 320
put("ui", "spr_no_fuel_window", svg(W_FUEL, H_FUEL, window_frame(W_FUEL, H_FUEL, 26)))
put("ui", "spr_reward_btn", svg(170, 64, button_body(3, 3, 164, 58, GREEN, r=22)))


def ads_icon():
    """A little film screen with a play mark: 'watch a video'."""
    out = rect(3, 3, 46, 36, 9, "#3A4780", INK, 3.5)
    out += rect(8, 7, 36, 8, 4, "#5A68A6")
    out += path("M20 12 L35 21 L20 30 Z", WHITE, INK, 2.5)
    return svg(52, 42, out)


put("ui", "spr_ads_icon_L", ads_icon())


def skip_icon():
    out = path("M5 6 L21 19 L5 32 Z", WHITE, INK, 3.5)
    out += path("M20 6 L36 19 L20 32 Z", WHITE, INK, 3.5)
    out += rect(36, 5, 7, 28, 3, WHITE, INK, 3)
    return svg(46, 38, out)


put("ui", "spr_skip_icon", skip_icon())


def rays(size, colour, count):
    c = size / 2
    out = (f'<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">'
           f'<stop offset="0.25" stop-color="{colour}" stop-opacity="0.85"/>'
           f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>')
    d = ""
    for i in range(count):
        a0 = i * 360 / count
        p1 = polar(c, c, c, a0 - 360 / count / 4)
        p2 = polar(c, c, c, a0 + 360 / count / 4)
        d += f"M{f(c)} {f(c)} L{f(p1[0])} {f(p1[1])} L{f(p2[0])} {f(p2[1])} Z "
    out += path(d, "url(#g)")
    out += circle(c, c, c * 0.42, "url(#g)", extra=' opacity="0.7"')
    return svg(size, size, out)


put("ui", "spr_no_fuel_rays", rays(220, "#FFE066", 14))
put("ui", "spr_fuel_canister_L", svg(110, 130, jerrycan(55, 67, 96, 118)))


def timer_case():
    """A stopwatch: round case with a top button; the ring and the count go over it."""
    c = 54
    out = rect(c - 9, 2, 18, 14, 4, "#E07B00", INK, 3.5)
    out += rect(c - 14, 10, 28, 8, 3, "#FFB000", INK, 3)
    out += path(f"M{c + 34} 22 L{c + 42} 14", "none", INK, 8) + path(f"M{c + 34} 22 L{c + 42} 14", "none", "#FFB000", 3)
    out += circle(c, c + 8, 46, "#FFB000", INK, 4)
    out += path(arc_band(c, c + 8, 40, 46, 200, 340), "#E07B00")
    out += path(arc_band(c, c + 8, 40, 45, 40, 140), "#FFD36B")
    out += circle(c, c + 8, 46, "none", INK, 4)
    out += circle(c, c + 8, 39, FACE, INK, 3)
    return svg(108, 116, out)


put("ui", "spr_no_fuel_timer", timer_case(), origin=(54, 62))
# ring track and ring fill: the same square size, centred on the stopwatch face
def ring(cx, cy, r_in, r_out, fill, extra=""):
    d = (f"M{f(cx - r_out)} {f(cy)} A{f(r_out)} {f(r_out)} 0 1 0 {f(cx + r_out)} {f(cy)} "
         f"A{f(r_out)} {f(r_out)} 0 1 0 {f(cx - r_out)} {f(cy)} Z "
         f"M{f(cx - r_in)} {f(cy)} A{f(r_in)} {f(r_in)} 0 1 0 {f(cx + r_in)} {f(cy)} "
         f"A{f(r_in)} {f(r_in)} 0 1 0 {f(cx - r_in)} {f(cy)} Z")
    return path(d, fill, extra=' fill-rule="evenodd"' + extra)


put("ui", "spr_no_fuel_timer_bg", svg(80, 80, ring(40, 40, 26, 36, "#1A2148")))
put("ui", "spr_no_fuel_timer_fg", svg(80, 80, ring(40, 40, 27, 35, "#5BC236")
                                       + path(arc_band(40, 40, 31, 35, 20, 160), "#9BE07A")))


# --- race controls ---------------------------------------------------------------------
def pedal(w, h, colours, chevrons):
    face, dark, light = colours
    out = rect(4, 4, w - 8, h - 8, 26, dark)
    out += rect(4, 4, w - 8, h - 18, 26, face)
    out += rect(16, 10, w - 32, 12, 6, light, extra=' opacity="0.85"')
    ribs = ""
    n = 5
    top, bottom = 32, h - 34
    for i in range(n):
        y = top + (bottom - top) * i / (n - 1)
        ribs += rect(20, y - 5, w - 40, 10, 5, dark, extra=' opacity="0.55"')
    out += ribs
    out += rect(4, 4, w - 8, h - 8, 26, "none", INK, 4.5)
    # big arrow in a round badge, so a child sees which way the pedal drives
    cx, cy = w / 2, h / 2 - 4
    out += circle(cx, cy, 30, WHITE, INK, 4)
    sgn = 1 if chevrons == "right" else -1
    arrow = (f"M{f(cx - sgn * 14)} {f(cy - 16)} L{f(cx + sgn * 12)} {f(cy)} "
             f"L{f(cx - sgn * 14)} {f(cy + 16)}")
    out += path(arrow, "none", face, 9)
    out += path(arrow, "none", INK, 3, extra=' opacity="0"')
    return svg(w, h, out)


put("hud", "spr_acceleration_btn", pedal(128, 168, GREEN, "right"))
put("hud", "spr_brake_btn", pedal(128, 168, RED, "left"))
put("hud", "spr_pause_btn", svg(80, 80, round_button(40, 40, 35, YELLOW)
                                 + rect(25, 21, 11, 34, 4.5, WHITE, INK, 3.5)
                                 + rect(44, 21, 11, 34, 4.5, WHITE, INK, 3.5)))


# --- gauges ----------------------------------------------------------------------------
def ticks(cx, cy, r_out, a_from, a_to, n, long_every, sw=3, short=7, long=12, colour=WHITE):
    out = ""
    for i in range(n + 1):
        a = a_from + (a_to - a_from) * i / n
        ln = long if i % long_every == 0 else short
        x0, y0 = polar(cx, cy, r_out, a)
        x1, y1 = polar(cx, cy, r_out - ln, a)
        out += path(f"M{f(x0)} {f(y0)} L{f(x1)} {f(y1)}", "none", colour, sw if i % long_every else sw + 1)
    return out


def zones(cx, cy, r_in, r_out, a_from, a_to, colours):
    """Coloured bands along the sweep, split evenly among the colours."""
    out = ""
    n = len(colours)
    for i, c in enumerate(colours):
        a0 = a_from + (a_to - a_from) * i / n
        a1 = a_from + (a_to - a_from) * (i + 1) / n
        out += path(arc_band(cx, cy, r_in, r_out, a0, a1), c)
    return out


def bezel(cx, cy, r, colours):
    face, dark, light = colours
    return (circle(cx, cy, r, dark, INK, 4)
            + circle(cx, cy - 3, r - 4, face)
            + path(arc_band(cx, cy, r - 9, r - 4, 50, 130), light, extra=' opacity="0.9"')
            + circle(cx, cy, r, "none", INK, 4)
            + circle(cx, cy, r - 11, FACE, INK, 3)
            + path(arc_band(cx, cy, r - 14, r - 12, 200, 340), FACE_LIGHT))


def speedometer():
    S = 196
    c = S / 2
    out = bezel(c, c, c - 2, BLUE)
    out += zones(c, c, 62, 72, 207, -28, ("#5BC236", "#9BD92E", "#FFD25A", "#FFB000", "#F0473C"))
    out += ticks(c, c, 83, 207, -28, 20, 4)
    # a little flag in the bottom gap, out of the needle's sweep
    out += path(f"M{c - 6} {c + 62} L{c - 6} {c + 40}", "none", WHITE, 3)
    out += path(f"M{c - 6} {c + 41} L{c + 10} {c + 45} L{c - 6} {c + 51} Z", "#F0473C", WHITE, 2)
    return svg(S, S, out)


def small_gauge(kind):
    S = 132
    c = S / 2
    out = bezel(c, c, c - 2, BLUE)
    if kind == "fuel":
        out += zones(c, c, 38, 47, -52, 110, ("#F0473C", "#FFB000", "#FFD25A", "#9BD92E", "#5BC236"))
        out += ticks(c, c, 51, -52, 110, 8, 2, sw=2.5, short=5, long=9)
        # fuel drop in the part of the dial the needle never reaches
        dx, dy = polar(c, c, 28, 215)
        out += path(f"M{f(dx)} {f(dy - 11)} C{f(dx + 9)} {f(dy)} {f(dx + 8)} {f(dy + 8)} {f(dx)} {f(dy + 8)} "
                    f"C{f(dx - 8)} {f(dy + 8)} {f(dx - 9)} {f(dy)} {f(dx)} {f(dy - 11)} Z",
                    "#FFD25A", INK, 2)
    else:
        out += zones(c, c, 38, 47, 180, 0, ("#5BC236", "#9BD92E", "#FFD25A", "#FFB000", "#F0473C"))
        out += ticks(c, c, 51, 180, 0, 8, 2, sw=2.5, short=5, long=9)
        bolt = (f"M{f(c + 3)} {f(c - 36)} L{f(c - 9)} {f(c - 20)} L{f(c - 1)} {f(c - 20)} "
                f"L{f(c - 5)} {f(c - 6)} L{f(c + 8)} {f(c - 23)} L{f(c)} {f(c - 23)} Z")
        out += path(bolt, "#FFD25A", INK, 2, extra=' opacity="0.9"')
    return svg(S, S, out)


put("hud", "spr_speedometr", speedometer())
put("hud", "spr_fuel_indicator", small_gauge("fuel"))
put("hud", "spr_power_indicator", small_gauge("power"))


def needle(length, width, hub, pivot_x):
    """Points to +x; the pivot sits in the hub."""
    h = max(width, hub * 2) + 8
    cy = h / 2
    px = pivot_x
    tip = px + length
    d = (f"M{f(px - hub * 0.5)} {f(cy - width * 0.35)} L{f(tip - 4)} {f(cy - 2)} "
         f"Q{f(tip)} {f(cy)} {f(tip - 4)} {f(cy + 2)} L{f(px - hub * 0.5)} {f(cy + width * 0.35)} Z")
    out = path(d, "#F0473C", INK, 3)
    out += path(f"M{f(px)} {f(cy - width * 0.15)} L{f(tip - 10)} {f(cy - 1.2)}", "none", "#FF9A90", 2)
    out += circle(px, cy, hub, "#FFB000", INK, 3)
    out += circle(px - hub * 0.25, cy - hub * 0.3, hub * 0.35, "#FFD36B")
    return svg(tip + 3, h, out), (px, cy)


big, big_pivot = needle(80, 12, 11, 18)
put("hud", "spr_needle_big", big, origin=big_pivot)
small, small_pivot = needle(50, 9, 8, 13)
put("hud", "spr_needle", small, origin=small_pivot)


def cup_plate():
    """A dark plate for the distance lines with a trophy cup at its right end."""
    w, h = 220, 76
    out = rect(2, 8, w - 30, h - 16, 26, "#1F2440", extra=' opacity="0.45"')
    cx = w - 36
    cup = (f"M{cx - 20} 14 L{cx + 20} 14 L{cx + 18} 34 Q{cx + 14} 48 {cx} 50 "
           f"Q{cx - 14} 48 {cx - 18} 34 Z")
    for side in (-1, 1):
        d = (f"M{cx + side * 19} 20 Q{cx + side * 32} 20 {cx + side * 30} 31 "
             f"Q{cx + side * 28} 40 {cx + side * 16} 41")
        out += path(d, "none", INK, 8) + path(d, "none", GOLD[1], 3.5)
    out += rect(cx - 5, 48, 10, 10, 2, GOLD[1], INK, 3)
    out += rect(cx - 15, 56, 30, 10, 4, "#F7931E", INK, 3)
    out += path(cup, GOLD[0], INK, 3.5)
    out += path(f"M{cx - 11} 19 L{cx - 8} 36", "none", GOLD[2], 4)
    out += path(star(cx + 1, 30, 8, 3.5), GOLD[1])
    return svg(w, h, out)


# The record position is the view's right edge less this image's width, and the lines are
# drawn left-aligned from it: an origin near the left end puts them on the plate and the
# cup at the screen's right edge.
put("hud", "spr_ui_cup", cup_plate(), origin=(12, 38))


def write():
    folders["ui"].write(HERE)
    folders["hud"].write(HUD)


if __name__ == "__main__":
    write()
