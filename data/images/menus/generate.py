#!/usr/bin/env python3
"""Writes the SVG pictures of the main menu (this folder): its background, the frame and sky
mask round the car picture, the picture itself (a file the game loads, drawn for the widest
view, 2340 x 1080), the menu buttons, the prize-chest button with its chest, rays, clock
plate and video button; the language screen's frame and its two-frame language button.

Same look as the shared UI (../ui/generate.py): flat bright fills, one lighter highlight
band, a darker bottom edge and the thick ink outline. Buttons carry no words: the game
draws their labels over them, on the right of their icon. Run it after a change:
python3 generate.py
"""
import math
import os
import sys
import re

HERE = os.path.dirname(os.path.abspath(__file__))
CARS = os.path.join(os.path.dirname(HERE), "cars")

# The shared UI's palette and drawing helpers, so the menu keeps its look.
sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import PictureFolder, load_generator  # noqa: E402  (beside this folder)

ui = load_generator("ui_pictures", "ui")
INK, WHITE, YELLOW, GREEN, BLUE, GOLD = ui.INK, ui.WHITE, ui.YELLOW, ui.GREEN, ui.BLUE, ui.GOLD
f, svg, rect, circle, path, polar, star = ui.f, ui.svg, ui.rect, ui.circle, ui.path, ui.polar, ui.star
button_body, round_button = ui.button_body, ui.round_button
ORANGE = ("#F7931E", "#C96A08", "#FFC27A")
PURPLE = ("#8C5BD8", "#6238A8", "#C3A2F5")

# The hole of the main menu's frame on the design view: the car picture shows through it.
HOLE = (96, 84, 928, 372)
HOLE_R = 34
RIM = 16


def well(cx, cy, r, colours):
    return circle(cx, cy, r, colours[1], extra=' opacity="0.35"')


# ---- icons (white with ink outlines, centred on cx, cy, about s tall) ----------------------
def icon_gear(cx, cy, s):
    r = s * 0.36
    teeth = "".join(rect(cx - s * 0.09, cy - s * 0.5, s * 0.18, s * 0.24, 3, WHITE, INK, 3.5,
                         extra=f' transform="rotate({i * 45} {f(cx)} {f(cy)})"') for i in range(8))
    return teeth + circle(cx, cy, r, WHITE, INK, 4) + circle(cx, cy, r * 0.42, YELLOW[1], INK, 3.5)


def icon_person(cx, cy, s):
    h = s / 2
    body = (f"M{f(cx - h * 0.8)} {f(cy + h)} Q{f(cx - h * 0.8)} {f(cy + h * 0.1)} {f(cx)} {f(cy + h * 0.1)} "
            f"Q{f(cx + h * 0.8)} {f(cy + h * 0.1)} {f(cx + h * 0.8)} {f(cy + h)} Z")
    return path(body, WHITE, INK, 4) + circle(cx, cy - h * 0.4, h * 0.42, WHITE, INK, 4)


def icon_cup(cx, cy, s):
    h = s / 2
    cup = (f"M{f(cx - h * 0.7)} {f(cy - h)} L{f(cx + h * 0.7)} {f(cy - h)} L{f(cx + h * 0.62)} {f(cy - h * 0.2)} "
           f"Q{f(cx + h * 0.5)} {f(cy + h * 0.35)} {f(cx)} {f(cy + h * 0.4)} "
           f"Q{f(cx - h * 0.5)} {f(cy + h * 0.35)} {f(cx - h * 0.62)} {f(cy - h * 0.2)} Z")
    out = ""
    for side in (-1, 1):
        d = (f"M{f(cx + side * h * 0.66)} {f(cy - h * 0.75)} Q{f(cx + side * h * 1.1)} {f(cy - h * 0.75)} "
             f"{f(cx + side * h * 1.02)} {f(cy - h * 0.35)} Q{f(cx + side * h * 0.95)} {f(cy - h * 0.05)} "
             f"{f(cx + side * h * 0.52)} {f(cy - h * 0.02)}")
        out += path(d, "none", INK, 10) + path(d, "none", GOLD[1], 4.5)
    out += rect(cx - h * 0.16, cy + h * 0.35, h * 0.32, h * 0.34, 2, GOLD[1], INK, 3.5)
    out += rect(cx - h * 0.55, cy + h * 0.62, h * 1.1, h * 0.36, 5, ORANGE[0], INK, 3.5)
    out += path(cup, GOLD[0], INK, 4)
    out += path(star(cx, cy - h * 0.35, h * 0.32, h * 0.14), GOLD[2], INK, 2)
    return out


def icon_flag(cx, cy, s):
    """A chequered flag on a pole: the race to drive as far as you can."""
    h = s / 2
    pole = rect(cx - h * 0.75, cy - h, h * 0.16, h * 2, 3, "#B8C2D6", INK, 3.5)
    x0, y0, w, hh = cx - h * 0.6, cy - h * 0.92, h * 1.4, h * 0.95
    cells = ""
    n, m = 4, 3
    for i in range(n):
        for j in range(m):
            cells += rect(x0 + i * w / n, y0 + j * hh / m, w / n, hh / m, 0, INK if (i + j) % 2 else WHITE)
    return pole + cells + rect(x0, y0, w, hh, 3, "none", INK, 4)


def icon_cart(cx, cy, s):
    h = s / 2
    basket = (f"M{f(cx - h)} {f(cy - h * 0.75)} L{f(cx - h * 0.7)} {f(cy - h * 0.75)} L{f(cx - h * 0.45)} "
              f"{f(cy + h * 0.35)} L{f(cx + h * 0.75)} {f(cy + h * 0.35)} L{f(cx + h * 0.95)} {f(cy - h * 0.45)} "
              f"L{f(cx - h * 0.62)} {f(cy - h * 0.45)}")
    fill = (f"M{f(cx - h * 0.6)} {f(cy - h * 0.45)} L{f(cx + h * 0.95)} {f(cy - h * 0.45)} "
            f"L{f(cx + h * 0.75)} {f(cy + h * 0.35)} L{f(cx - h * 0.45)} {f(cy + h * 0.35)} Z")
    return (path(fill, WHITE) + path(basket, "none", INK, 10) + path(basket, "none", WHITE, 4.5)
            + circle(cx - h * 0.3, cy + h * 0.72, h * 0.2, WHITE, INK, 3.5)
            + circle(cx + h * 0.6, cy + h * 0.72, h * 0.2, WHITE, INK, 3.5)
            + circle(cx + h * 0.15, cy - h * 0.05, h * 0.17, GOLD[0], INK, 2.5))


def icon_film_play(cx, cy, s):
    h = s / 2
    return (rect(cx - h * 1.1, cy - h * 0.8, h * 2.2, h * 1.6, 8, "#3A4780", INK, 3.5)
            + path(f"M{f(cx - h * 0.3)} {f(cy - h * 0.45)} L{f(cx + h * 0.5)} {f(cy)} L{f(cx - h * 0.3)} {f(cy + h * 0.45)} Z",
                   WHITE, INK, 2.5))


# ---- pictures ----------------------------------------------------------------------------

folder = PictureFolder()
put = folder.put


def hills(w, h, base, colour, bumps, amp, phase=0):
    d = f"M0 {f(h)} L0 {f(base)}"
    steps = 48
    for i in range(steps + 1):
        x = w * i / steps
        y = base - amp * (0.5 + 0.5 * math.sin(2 * math.pi * bumps * i / steps + phase))
        d += f" L{f(x)} {f(y)}"
    return path(d + f" L{f(w)} {f(h)} Z", colour)


def cloud(cx, cy, s, opacity=1):
    parts = [(0, 0, 1), (-0.9, 0.2, 0.7), (0.9, 0.25, 0.65), (-0.35, -0.45, 0.7), (0.45, -0.35, 0.6)]
    body = "".join(circle(cx + dx * s, cy + dy * s, r * s, WHITE) for dx, dy, r in parts)
    return f'<g opacity="{f(opacity)}">{body}</g>'


def sky_gradient(w, h, top="#5DB8F5", bottom="#CDEBFF"):
    return (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            + rect(0, 0, w, h, 0, "url(#sky)"))


def background_menu():
    """Behind every menu: a soft sky over rolling hills, drawn for 1440 x 800 and centred."""
    w, h = 1440, 800
    out = sky_gradient(w, h, "#4FAEF0", "#D6F0FF")
    out += circle(1180, 150, 70, "#FFE27A", extra=' opacity="0.9"') + circle(1180, 150, 100, "#FFF3B8", extra=' opacity="0.35"')
    for cx, cy, s in ((220, 150, 46), (640, 90, 38), (980, 210, 34), (1320, 330, 30), (80, 360, 28)):
        out += cloud(cx, cy, s, 0.85)
    out += hills(w, h, 560, "#9BD772", 2.5, 90, 0.6)
    out += hills(w, h, 640, "#6CBF45", 3.5, 70, 2.1)
    out += hills(w, h, 730, "#4FA532", 2, 50, 4.0)
    for x in range(60, w, 170):
        y = 700 - 30 * math.sin(x / 120)
        out += rect(x - 5, y - 10, 10, 30, 3, "#8A5428") + circle(x, y - 22, 24, "#3E9A2B")
    return svg(w, h, out)


def hole_path(x0, y0, x1, y1, r):
    return (f"M{f(x0 + r)} {f(y0)} H{f(x1 - r)} Q{f(x1)} {f(y0)} {f(x1)} {f(y0 + r)} V{f(y1 - r)} "
            f"Q{f(x1)} {f(y1)} {f(x1 - r)} {f(y1)} H{f(x0 + r)} Q{f(x0)} {f(y1)} {f(x0)} {f(y1 - r)} "
            f"V{f(y0 + r)} Q{f(x0)} {f(y0)} {f(x0 + r)} {f(y0)} Z")


def frame_main_menu():
    """The rim round the car picture; everything else is left clear for the background."""
    x0, y0, x1, y1 = HOLE
    outer = hole_path(x0 - RIM, y0 - RIM, x1 + RIM, y1 + RIM, HOLE_R + RIM)
    inner = hole_path(x0, y0, x1, y1, HOLE_R)
    face, dark, light = ORANGE
    out = f'<path d="{outer} {inner}" fill="{dark}" fill-rule="evenodd"/>'
    out += (f'<path d="{hole_path(x0 - RIM, y0 - RIM, x1 + RIM, y1 + RIM - 5, HOLE_R + RIM)} {inner}" '
            f'fill="{face}" fill-rule="evenodd"/>')
    out += path(f"M{f(x0 + 40)} {f(y0 - RIM / 2)} H{f(x1 - 200)}", "none", light, 5, extra=' opacity="0.9"')
    for bx, by in ((x0 - RIM / 2 + 18, y0 - RIM / 2 + 18), (x1 + RIM / 2 - 18, y0 - RIM / 2 + 18),
                   (x0 - RIM / 2 + 18, y1 + RIM / 2 - 18), (x1 + RIM / 2 - 18, y1 + RIM / 2 - 18)):
        out += circle(bx, by, 5, GOLD[0], INK, 2.5)
    out += path(outer, "none", INK, 4.5) + path(inner, "none", INK, 4)
    # a soft shade inside the top of the hole, so the picture sits behind the rim
    out += path(f"M{f(x0 + HOLE_R)} {f(y0 + 4)} H{f(x1 - HOLE_R)}", "none", INK, 6, extra=' opacity="0.18"')
    return svg(1024, 575, out)


def sky_mask():
    x0, y0, x1, y1 = HOLE
    # a little under the rim all round, so no seam shows at the rim's inner edge
    return svg(1024, 575, path(hole_path(x0 - 6, y0 - 6, x1 + 6, y1 + 6, HOLE_R + 6), WHITE))


def car_svg(index, x, y, w):
    """A shipped garage car picture placed with its top-left at (x, y), w wide."""
    with open(os.path.join(CARS, f"spr_car_garage_{index}.svg")) as src:
        text = src.read()
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', text)
    cw, ch = float(m.group(1)), float(m.group(2))
    h = w * ch / cw
    inner = re.sub(r"^<svg[^>]*>", "", text.strip()).rsplit("</svg>", 1)[0]
    inner = re.sub(r'id="([^"]+)"', lambda g: f'id="m{index}{g.group(1)}"', inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda g: f'url(#m{index}{g.group(1)})', inner)
    return (f'<svg x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" viewBox="0 0 {f(cw)} {f(ch)}">'
            f'{inner}</svg>'), h


def main_menu_car_picture():
    """The car on a sunny hilltop road, centred at (1170, 540) of the widest view; the middle
    832 x 288 (the frame's hole on the design view, around y 482) holds the car whole."""
    w, h = 2340, 1080
    out = sky_gradient(w, h, "#3FA6F0", "#BFE6FF")
    out += circle(1560, 400, 60, "#FFE27A") + circle(1560, 400, 92, "#FFF3B8", extra=' opacity="0.4"')
    for cx, cy, s in ((800, 380, 34), (1010, 420, 26), (1380, 360, 30), (1800, 450, 28), (400, 300, 40), (2000, 330, 36)):
        out += cloud(cx, cy, s)
    out += hills(w, h, 560, "#A8DD7E", 5, 70, 1.0)
    out += hills(w, h, 600, "#7CC850", 7, 40, 2.4)
    # the road over the hill and the grass in front of it
    road = f"M0 640 Q600 560 1170 575 Q1740 560 2340 640 L2340 1080 L0 1080 Z"
    out += path(road, "#8A6A4A")
    out += path("M0 660 Q600 580 1170 595 Q1740 580 2340 660", "none", "#B08A60", 10)
    out += path("M0 690 Q600 610 1170 625 Q1740 610 2340 690 L2340 1080 L0 1080 Z", "#5BB83A")
    out += path("M0 690 Q600 610 1170 625 Q1740 610 2340 690", "none", INK, 4, extra=' opacity="0.5"')
    for x in range(860, 1500, 80):
        out += path(f"M{x} 640 l-8 -18 M{x} 640 l0 -22 M{x} 640 l8 -18", "none", "#3E9A2B", 4)
    for fx in (900, 1000, 1350, 1450):
        out += circle(fx, 650, 7, "#FF6F91") + circle(fx, 650, 3, "#FFE27A")
    car, car_h = car_svg(0, 1170 - 180, 598 - 204, 360)
    out += car
    return svg(w, h, out)


def corner_button(colours, icon):
    return svg(88, 88, round_button(44, 44, 39, colours) + icon(44, 42, 40))


def wide_button(w, h, colours, icon, icon_size):
    body = button_body(3, 3, w - 6, h - 6, colours, r=30, edge=10)
    cx = 18 + icon_size * 0.75
    return svg(w, h, body + well(cx, h / 2 - 3, icon_size * 0.72, colours) + icon(cx, h / 2 - 4, icon_size))


def chest_plate():
    """The round plate the chest stands on."""
    face, dark, light = PURPLE
    return svg(150, 140, circle(75, 68, 62, dark, INK, 4) + circle(75, 64, 58, face)
               + f'<ellipse cx="75" cy="30" rx="36" ry="12" fill="{light}" opacity="0.7"/>'
               + circle(75, 68, 62, "none", INK, 4))


WOOD, WOOD_DARK, WOOD_LIGHT = "#D9903F", "#A8652A", "#F2B56B"


def chest(open_):
    w, h = 112, 96
    out = rect(10, 44, 92, 46, 10, WOOD, INK, 4)
    out += rect(14, 72, 84, 14, 6, WOOD_DARK, extra=' opacity="0.55"')
    out += rect(20, 44, 12, 46, 3, GOLD[0], INK, 3) + rect(80, 44, 12, 46, 3, GOLD[0], INK, 3)
    if open_:
        out += path("M14 46 L24 14 H88 L98 46 Z", "#7A4A22", INK, 4)
        for x, y, r in ((36, 40, 9), (52, 34, 10), (70, 36, 9), (84, 42, 8), (60, 44, 8)):
            out += circle(x, y, r, GOLD[0], INK, 2.5)
        out += path("M44 22 L52 16 L58 24 L50 30 Z", "#7FD8FF", INK, 2.5)
    else:
        out += path("M10 48 V30 Q10 10 34 10 H78 Q102 10 102 30 V48 Z", WOOD, INK, 4)
        out += path("M22 22 Q56 12 90 22", "none", WOOD_LIGHT, 5)
        out += rect(20, 12, 12, 36, 3, GOLD[0], INK, 3) + rect(80, 12, 12, 36, 3, GOLD[0], INK, 3)
    out += rect(46, 38, 20, 24, 5, GOLD[0], INK, 3) + circle(56, 48, 3.5, INK)
    return svg(w, h, out)


def chest_rays():
    size, c, n = 280, 140, 14
    out = (f'<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">'
           f'<stop offset="0.2" stop-color="#FFF3A0" stop-opacity="0.95"/>'
           f'<stop offset="1" stop-color="#FFE066" stop-opacity="0"/></radialGradient></defs>')
    d = ""
    for i in range(n):
        a0 = i * 360 / n
        p1, p2 = polar(c, c, c, a0 - 360 / n / 4), polar(c, c, c, a0 + 360 / n / 4)
        d += f"M{c} {c} L{f(p1[0])} {f(p1[1])} L{f(p2[0])} {f(p2[1])} Z "
    return svg(size, size, out + path(d, "url(#g)") + circle(c, c, 56, "url(#g)"))


def clock_plate():
    """The dark plate under the chest; the time is drawn 17 right of its centre, the clock
    face sits on its left end."""
    w, h = 150, 38
    out = rect(16, 3, w - 19, h - 6, (h - 6) / 2, "#3A4780", INK, 3.5)
    out += rect(28, 6, w - 44, 8, 4, "#5A68A6")
    out += circle(20, h / 2, 16, WHITE, INK, 3.5)
    out += path(f"M20 {f(h / 2)} L20 {f(h / 2 - 9)} M20 {f(h / 2)} L27 {f(h / 2 + 3)}", "none", INK, 3)
    return svg(w, h, out)


def open_now_button():
    return svg(86, 60, button_body(3, 3, 80, 54, GREEN, r=20, edge=7) + icon_film_play(43, 27, 30))


# ---- language screen ------------------------------------------------------------------------
# The grid's 3 x 4 buttons stand 25 px apart round the view's centre (30 px lower, clear of the
# back button); the frame's panel holds them with a rim's room to spare on the design view.
LANG_PANEL = (103, 98, 818, 440)
LANG_BUTTON = (236, 76)
LANG_INSET = 4


def frame_select_language():
    x, y, w, h = LANG_PANEL
    return svg(1024, 575, f'<g transform="translate({x} {y})">' + ui.window_frame(w, h) + "</g>")


def button_select_language(current):
    """Frame 0 a quiet blue pill; frame 1, the language in use, green in a golden halo."""
    w, h = LANG_BUTTON
    i = LANG_INSET
    halo = rect(1, 1, w - 2, h - 2, (h - 2) / 2, "none", GOLD[0], 4) if current else ""
    body = button_body(i, i, w - 2 * i, h - 2 * i, GREEN if current else BLUE, r=(h - 2 * i) / 2, edge=8)
    return svg(w, h, body + halo)


put("spr_background_menu", background_menu(), scale=1)
# a screen-wide picture: at 2x it would not fit an atlas page
put("spr_frame_main_menu_frame", frame_main_menu(), scale=1)
put("spr_sky_menu_mask", sky_mask(), scale=1)
put("spr_main_menu_car_frame", main_menu_car_picture(), file="sprites/spr_main_menu_car_frame.zrgba")
put("spr_setting_btn", corner_button(YELLOW, icon_gear))
put("spr_account_btn", corner_button(BLUE, icon_person))
put("spr_championship_btn", wide_button(300, 118, GREEN, icon_cup, 60))
put("spr_distance_race_btn", wide_button(270, 104, BLUE, icon_flag, 52))
put("spr_shop_btn", wide_button(150, 104, ORANGE, icon_cart, 56))
put("spr_main_menu_chest_button", chest_plate())
put("spr_main_menu_chest", chest(False), chest(True))
put("spr_chest_rays", chest_rays())
put("spr_clock_chest", clock_plate())
put("spr_open_now_btn", open_now_button())
put("spr_frame_select_language", frame_select_language(), origin=(0, 0), scale=1)
put("spr_button_select_language", button_select_language(False), button_select_language(True))


def write():
    folder.write(HERE)


if __name__ == "__main__":
    write()
