#!/usr/bin/env python3
"""Writes the SVG pictures of the race menus, the garage and the driver screen (this folder):
the garage button of the race menus, the distance-race menu's frame, the window frame of the
garage and driver screen (frame 0 its rim, frame 1 the opening that is cut out of the menu
background), the garage's BACK and START buttons, the change-driver button and the drivers'
heads drawn on it, and the two pictures the game loads behind the window frame: the garage
and the driver screen's stage (files, drawn for the widest view and never scaled).

Same look as the shared UI (../ui/generate.py): flat bright fills, one lighter highlight
band, a darker bottom edge and the thick ink outline. Run it after a change:
python3 generate.py
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.dirname(HERE)
DRIVERS = os.path.join(IMAGES, "drivers")



sys.path.insert(0, IMAGES)
from picture_folder import PictureFolder, load_generator  # noqa: E402  (beside this folder)

# The shared UI's palette and helpers, and the main menu's rounded outlines and skies.
ui = load_generator("ui_pictures", "ui")
menus = load_generator("menu_pictures", "menus")
INK, WHITE, YELLOW, GREEN, BLUE, GOLD = ui.INK, ui.WHITE, ui.YELLOW, ui.GREEN, ui.BLUE, ui.GOLD
f, svg, rect, circle, path = ui.f, ui.svg, ui.rect, ui.circle, ui.path
button_body, round_button = ui.button_body, ui.round_button
GREY = ("#9AA3B8", "#6D768C", "#CDD3E0")
ORANGE = ("#F7931E", "#C96A08", "#FFC27A")

# The window frame on the design view: the opening's inner edge and the rim round it. The game
# draws it as a nine-slice box (corners 80 x 130 at the top, 80 x 80 at the bottom), so the
# rims carry nothing but their even band.
OPEN = (20, 84, 1004, 555)
OPEN_R = 28
RIM = 14

# The drivers in the order of user_skin.
DRIVER_NAMES = ["skinny_guy", "panda_girl", "fat_guy", "goth_girl", "banana_guy", "hillbilly", "rocker"]


folder = PictureFolder()
put = folder.put


# ---- window frame ------------------------------------------------------------------------
def frame_garage_rim():
    x0, y0, x1, y1 = OPEN
    outer = menus.hole_path(x0 - RIM, y0 - RIM, x1 + RIM, y1 + RIM, OPEN_R + RIM)
    inner = menus.hole_path(x0, y0, x1, y1, OPEN_R)
    face, dark, light = ORANGE
    out = f'<path d="{outer} {inner}" fill="{dark}" fill-rule="evenodd"/>'
    out += (f'<path d="{menus.hole_path(x0 - RIM, y0 - RIM, x1 + RIM, y1 + RIM - 4, OPEN_R + RIM)} {inner}" '
            f'fill="{face}" fill-rule="evenodd"/>')
    # a light band along the top rim, even from end to end (it is stretched with the view)
    out += path(f"M{f(x0 + 4)} {f(y0 - RIM / 2 - 1)} H{f(x1 - 4)}", "none", light, 4, extra=' opacity="0.8"')
    # bolts in the corners only: the corners are never stretched
    for bx, by in ((x0 - 2, y0 - 2), (x1 + 2, y0 - 2), (x0 - 2, y1 + 2), (x1 + 2, y1 + 2)):
        out += circle(bx, by, 6, GOLD[0], INK, 2.5)
    out += path(outer, "none", INK, 4.5) + path(inner, "none", INK, 4)
    out += path(f"M{f(x0 + OPEN_R)} {f(y0 + 4)} H{f(x1 - OPEN_R)}", "none", INK, 6, extra=' opacity="0.2"')
    return svg(1024, 575, out)


def frame_garage_opening():
    x0, y0, x1, y1 = OPEN
    # a little under the rim all round, so no seam shows at its inner edge
    return svg(1024, 575, path(menus.hole_path(x0 - 5, y0 - 5, x1 + 5, y1 + 5, OPEN_R + 5), WHITE))


def frame_distance_race():
    """The panel behind the locations: a blue rim round a light, see-through sky panel."""
    x, y, w, h = 40, 96, 820, 466
    face, dark, light = BLUE
    out = rect(x, y, w, h, 34, dark) + rect(x, y, w, h - 8, 34, face)
    out += rect(x + w * 0.45, y + 6, w * 0.55 - 40, 8, 4, light, extra=' opacity="0.8"')
    out += rect(x, y, w, h, 34, "none", INK, 4)
    px, py, pw, ph = x + 16, y + 16, w - 32, h - 38
    out += rect(px, py, pw, ph, 22, "#E6F5FF", extra=' opacity="0.78"')
    out += rect(px, py, pw, ph, 22, "none", INK, 3)
    return svg(1024, 575, out)


# ---- buttons -----------------------------------------------------------------------------
def icon_garage(cx, cy, s):
    """A little garage: roof, walls and a striped roller door."""
    h = s / 2
    roof = (f"M{f(cx - h * 1.15)} {f(cy - h * 0.15)} L{f(cx)} {f(cy - h * 1.05)} "
            f"L{f(cx + h * 1.15)} {f(cy - h * 0.15)} Z")
    out = rect(cx - h * 0.95, cy - h * 0.35, h * 1.9, h * 1.3, 6, WHITE, INK, 3.5)
    out += path(roof, "#F0473C", INK, 3.5)
    dx0, dy0, dw, dh = cx - h * 0.62, cy - h * 0.05, h * 1.24, h * 1.0
    out += rect(dx0, dy0, dw, dh, 3, "#5E6A8C", INK, 3)
    for i in range(1, 4):
        yy = dy0 + dh * i / 4
        out += path(f"M{f(dx0 + 3)} {f(yy)} H{f(dx0 + dw - 3)}", "none", "#C8D0E4", 2.5)
    return out


def garage_button():
    return svg(104, 100, button_body(3, 3, 98, 94, GREEN, r=30, edge=9) + icon_garage(52, 50, 54))


def pill_button(colours):
    return svg(200, 76, button_body(3, 3, 194, 70, colours, r=30, edge=8))


def change_driver_button():
    """A round blue plate with a light well for the driver's head and a yellow swap badge."""
    out = round_button(56, 56, 50, BLUE, edge=7)
    out += circle(56, 53, 38, "#DDF1FF", INK, 3)
    bx, by, br = 92, 90, 16
    out += circle(bx, by, br, YELLOW[0], INK, 3)
    # two little arrows, one each way: "swap"
    for dy, sign in ((-4.5, 1), (4.5, -1)):
        y = by + dy
        tip = bx + 8 * sign
        out += path(f"M{f(bx - 8 * sign)} {f(y)} H{f(tip - 3 * sign)}", "none", WHITE, 3)
        out += path(f"M{f(tip)} {f(y)} L{f(tip - 5 * sign)} {f(y - 4)} L{f(tip - 5 * sign)} {f(y + 4)} Z", WHITE)
    return svg(112, 112, out)


def driver_head(name):
    """The glad head of a driver (the drivers' own part), fitted to the button's well."""
    with open(os.path.join(DRIVERS, f"spr_{name}_head", "0.svg")) as src:
        text = src.read()
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', text)
    w, h = float(m.group(1)), float(m.group(2))
    inner = re.sub(r"^<svg[^>]*>", "", text.strip()).rsplit("</svg>", 1)[0]
    s = 76 / max(w, h)
    tx, ty = 45 - w * s / 2, 46 - h * s / 2
    return svg(90, 90, f'<g transform="translate({f(tx)} {f(ty)}) scale({f(s)})">{inner}</g>')


# ---- pictures behind the window frame ----------------------------------------------------
def sparkle(cx, cy, r_out, r_in, points, fill, stroke=None, sw=0):
    corners = [ui.polar(cx, cy, r_out if k % 2 == 0 else r_in, 90 + 180 / points * k) for k in range(2 * points)]
    d = " ".join(f"{'M' if k == 0 else 'L'}{f(x)} {f(y)}" for k, (x, y) in enumerate(corners)) + " Z"
    return path(d, fill, stroke, sw)


def wrench(cx, cy, s, turn):
    h = s / 2
    body = (rect(cx - h * 0.14, cy - h * 0.7, h * 0.28, h * 1.5, h * 0.12, "#B8BCC8", INK, 3)
            + circle(cx, cy - h * 0.78, h * 0.3, "#B8BCC8", INK, 3)
            + circle(cx, cy - h * 0.9, h * 0.13, "#6F7A99"))
    return f'<g transform="rotate({f(turn)} {f(cx)} {f(cy)})">{body}</g>'


def garage_background():
    """A bright workshop: planked wall, shelves with tyres and cans, lamps, a tool board, a
    striped roller door far back and a shiny floor where the cars stand (scene y about 420)."""
    w, h = 1440, 800
    floor = 532
    out = menus.sky_gradient(w, h, "#9FD3F2", "#D8EEF9")
    for y in range(40, floor, 46):
        out += path(f"M0 {y} H{w}", "none", "#8CC2E4", 3, extra=' opacity="0.6"')
    # the roller door behind the cars
    dx0, dx1, dy0 = 470, 970, 250
    out += rect(dx0 - 18, dy0 - 22, dx1 - dx0 + 36, floor - dy0 + 22, 14, "#F7931E", INK, 4)
    out += rect(dx0, dy0, dx1 - dx0, floor - dy0, 6, "#E8EDF5", INK, 3.5)
    for y in range(dy0 + 28, floor, 28):
        out += path(f"M{dx0 + 6} {y} H{dx1 - 6}", "none", "#B6C0D4", 3)
    # shelves left and right with tyres and paint cans
    for sx in (215, 1000):
        for sy in (300, 420):
            out += rect(sx, sy, 240, 14, 5, "#B86B2C", INK, 3)
            out += rect(sx + 14, sy + 14, 10, 30, 3, "#8A5428") + rect(sx + 216, sy + 14, 10, 30, 3, "#8A5428")
        for i, colour in enumerate(("#F0473C", "#5BC236", "#4DA3E8")):
            cx = sx + 40 + i * 62
            out += rect(cx - 20, 252, 40, 48, 6, colour, INK, 3) + rect(cx - 20, 252, 40, 10, 4, "#FFFFFF",
                                                                      extra=' opacity="0.6"')
        for i in range(3):
            cx = sx + 50 + i * 70
            out += circle(cx, 385, 33, "#2E3350", INK, 3.5) + circle(cx, 385, 14, "#9AA3B8", INK, 3)
    # the tool board with wrenches
    out += rect(60, 150, 130, 170, 12, "#F5D9A8", INK, 3.5)
    for i, turn in enumerate((-18, 0, 18)):
        out += wrench(92 + i * 33, 240, 60, turn)
    out += rect(1250, 150, 130, 170, 12, "#F5D9A8", INK, 3.5)
    out += sparkle(1315, 235, 46, 20, 5, "#FFC928", INK, 3.5)
    # hanging lamps
    for lx in (300, 720, 1140):
        out += path(f"M{lx} 0 V60", "none", INK, 3)
        out += path(f"M{lx - 44} 96 Q{lx} 40 {lx + 44} 96 Z", "#5BC236", INK, 3.5)
        out += f'<ellipse cx="{lx}" cy="100" rx="30" ry="9" fill="#FFF3B8" stroke="{INK}" stroke-width="3"/>'
    # the floor
    out += rect(0, floor, w, h - floor, 0, "#8E98B0")
    out += rect(0, floor, w, 16, 0, "#6D768C")
    for i in range(-8, 9):
        out += path(f"M{720 + i * 60} {floor + 16} L{720 + i * 180} {h}", "none", "#A4ADC2", 3, extra=' opacity="0.7"')
    out += f'<ellipse cx="720" cy="{floor + 120}" rx="430" ry="46" fill="#FFFFFF" opacity="0.16"/>'
    out += path(f"M0 {floor} H{w}", "none", INK, 4)
    return svg(w, h, out)


def change_skin_background():
    """The drivers' stage: a deep violet curtain wall, soft light beams, sparkles and a round
    spot of light on the stage floor."""
    w, h = 1440, 800
    floor = 560
    out = menus.sky_gradient(w, h, "#6A4BC4", "#B28CF0")
    for i in range(12):
        x = 60 + i * 120
        out += path(f"M{x} 0 Q{x + 30} {floor / 2} {x} {floor}", "none", "#5A3BB0", 10, extra=' opacity="0.45"')
    for bx in (380, 1060):
        out += path(f"M{bx - 40} 0 L{bx + 40} 0 L{bx + 190} {floor} L{bx - 190} {floor} Z", "#FFF3B8",
                    extra=' opacity="0.16"')
    for sx, sy, r in ((150, 120, 16), (520, 80, 12), (900, 150, 14), (1300, 100, 18),
                                     (250, 380, 10), (1200, 330, 12), (700, 260, 9)):
        out += sparkle(sx, sy, r, r * 0.38, 4, "#FFE57F")
    out += rect(0, floor, w, h - floor, 0, "#F2A03D")
    out += rect(0, floor, w, 14, 0, "#C96A08")
    for x in range(0, w, 90):
        out += path(f"M{x} {floor + 14} V{h}", "none", "#D9862A", 3, extra=' opacity="0.7"')
    for cx in (420, 1000):
        out += f'<ellipse cx="{cx}" cy="{floor + 40}" rx="210" ry="40" fill="#FFF3B8" opacity="0.45"/>'
    out += path(f"M0 {floor} H{w}", "none", INK, 4)
    return svg(w, h, out)


put("spr_garage_btn", garage_button())
put("spr_frame_main_disrance_race", frame_distance_race(), origin=(0, 0), scale=1)
# frame 0 the rim, frame 1 the opening: screen-wide, so at scale 1 to fit an atlas page
put("spr_frame_garage", frame_garage_rim(), frame_garage_opening(), origin=(0, 0), scale=1)
put("spr_back_gray_btn_garage", pill_button(GREY))
put("spr_next_green_btn_garage", pill_button(GREEN))
put("spr_mage_change_btn", change_driver_button())
put("spr_change_skin_logo", *[driver_head(name) for name in DRIVER_NAMES])
put("spr_garage_background", garage_background(), scale=1, file="sprites/spr_garage_background.zrgba")
put("spr_change_skin_bg", change_skin_background(), scale=1, file="sprites/spr_change_skin_bg.zrgba")


def write():
    folder.write(HERE)


if __name__ == "__main__":
    write()
