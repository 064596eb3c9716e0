#!/usr/bin/env python3
"""Writes the SVG pictures of the distance-race locations (this folder): the three location
previews (a sunny village road, a water park with slides and pools, a snowy winter hill) and
their locked look, the frame round a preview and the name plate below it, the play button and
the lock, the arrows, the progress bar with its back, fill and overlay, the four rank marks and
the glow of a reached one, and the diamond of a price.

Same look as the shared UI (../ui/generate.py): flat bright fills, one lighter highlight band,
a darker bottom edge and the thick ink outline. Run it after a change: python3 generate.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import PictureFolder, load_generator  # noqa: E402  (beside this folder)

ui = load_generator("ui_pictures", "ui")
INK, WHITE, YELLOW, GREEN, BLUE, GOLD, RED = ui.INK, ui.WHITE, ui.YELLOW, ui.GREEN, ui.BLUE, ui.GOLD, ui.RED
f, svg, rect, circle, path, star = ui.f, ui.svg, ui.rect, ui.circle, ui.path, ui.star
button_body, round_button = ui.button_body, ui.round_button
ORANGE = ("#F7931E", "#C96A08", "#FFC27A")
PURPLE = ("#8C5BD8", "#6238A8", "#C3A2F5")
ICE = ("#7FD8FF", "#3AA6E0", "#D4F3FF")

folder = PictureFolder()
put = folder.put


# ---- previews ------------------------------------------------------------------------------
# A preview fills the hole of its frame; the carousel's play button or lock sits on its middle.
PW, PH, PR = 500, 280, 24


def gradient(id_, top, bottom):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def wave_line(x0, x1, y, amp, bumps):
    d = f"M{f(x0)} {f(y)}"
    steps = bumps * 8
    for i in range(1, steps + 1):
        x = x0 + (x1 - x0) * i / steps
        d += f" L{f(x)} {f(y - amp * math.sin(2 * math.pi * bumps * i / steps))}"
    return d


def hill(y_base, amp, bumps, phase, fill, stroke=INK, sw=4):
    d = f"M-10 {PH + 10} L-10 {f(y_base)}"
    steps = 60
    for i in range(steps + 1):
        x = -10 + (PW + 20) * i / steps
        d += f" L{f(x)} {f(y_base - amp * (0.5 + 0.5 * math.sin(2 * math.pi * bumps * i / steps + phase)))}"
    d += f" L{PW + 10} {PH + 10} Z"
    return path(d, fill, stroke, sw)


def cloud(cx, cy, s):
    return (circle(cx - 22 * s, cy + 4 * s, 16 * s, WHITE, INK, 3) + circle(cx + 20 * s, cy + 5 * s, 15 * s, WHITE, INK, 3)
            + circle(cx, cy - 6 * s, 22 * s, WHITE, INK, 3)
            + rect(cx - 30 * s, cy + 2 * s, 60 * s, 18 * s, 9 * s, WHITE)
            + path(f"M{f(cx - 36 * s)} {f(cy + 19 * s)} H{f(cx + 34 * s)}", "none", INK, 3))


def sun(cx, cy, r):
    rays = "".join(path(f"M{f(cx + (r + 6) * math.cos(a))} {f(cy + (r + 6) * math.sin(a))} "
                        f"L{f(cx + (r + 18) * math.cos(a))} {f(cy + (r + 18) * math.sin(a))}", "none", "#FFB000", 6)
                   for a in [i * math.pi / 5 for i in range(10)])
    return rays + circle(cx, cy, r, "#FFD836", INK, 4) + circle(cx - r * 0.3, cy - r * 0.3, r * 0.3, "#FFF3A0")


def tree(x, y, s):
    return (rect(x - 5 * s, y - 26 * s, 10 * s, 28 * s, 3, "#A8652A", INK, 3)
            + circle(x, y - 40 * s, 22 * s, "#4CAF32", INK, 3.5) + circle(x - 7 * s, y - 47 * s, 7 * s, "#8EDB5E"))


def house(x, y, w, h, wall, roof):
    out = rect(x, y - h, w, h, 4, wall, INK, 3.5)
    out += path(f"M{f(x - 10)} {f(y - h + 2)} L{f(x + w / 2)} {f(y - h - w * 0.55)} L{f(x + w + 10)} {f(y - h + 2)} Z",
                roof, INK, 3.5)
    out += rect(x + w * 0.38, y - h * 0.55, w * 0.26, h * 0.55, 3, "#A8652A", INK, 3)
    out += rect(x + w * 0.1, y - h * 0.8, w * 0.2, w * 0.2, 2, "#9CD3FF", INK, 2.5)
    out += rect(x + w * 0.7, y - h * 0.8, w * 0.2, w * 0.2, 2, "#9CD3FF", INK, 2.5)
    return out


def road(y, fill, edge, dash, tilt=0):
    """A road band across the picture from left to right, rising by tilt."""
    top = f"M-10 {f(y)} Q{f(PW / 2)} {f(y - 30 - tilt)} {PW + 10} {f(y - tilt)}"
    out = path(f"{top} L{PW + 10} {f(y - tilt + 46)} Q{f(PW / 2)} {f(y + 16 - tilt)} -10 {f(y + 46)} Z", fill, INK, 4)
    out += path(f"M-10 {f(y + 4)} Q{f(PW / 2)} {f(y - 26 - tilt)} {PW + 10} {f(y - tilt + 4)}", "none", edge, 4)
    out += path(f"M-10 {f(y + 23)} Q{f(PW / 2)} {f(y - 7 - tilt)} {PW + 10} {f(y - tilt + 23)}", "none", dash, 4,
                extra=' stroke-dasharray="22 18"')
    return out


def village():
    out = gradient("sky_v", "#5DB8F5", "#CDEBFF") + rect(0, 0, PW, PH, 0, "url(#sky_v)")
    out += sun(420, 58, 28) + cloud(110, 52, 1) + cloud(285, 38, 0.75)
    out += hill(150, 40, 2, 0.6, "#9BE07A", INK, 3)
    out += house(60, 170, 58, 42, "#FFE8B0", "#F0473C") + house(330, 160, 52, 38, "#FFFFFF", "#F7931E")
    out += tree(160, 172, 1) + tree(290, 166, 0.8) + tree(455, 168, 1.1)
    out += hill(205, 16, 1, 2.2, "#5BC236", INK, 4)
    # a fence along the road
    for i in range(13):
        x = 12 + i * 40
        out += rect(x, 196 - 6 * math.sin(i / 2), 7, 26, 2, "#F2B56B", INK, 2.5)
    out += road(222, "#8D7B68", "#F2E6D0", "#FFFFFF", 10)
    out += path(f"M-10 {PH + 10} L-10 266 Q250 250 {PW + 10} 262 L{PW + 10} {PH + 10} Z", "#4CAF32", INK, 4)
    for x, c in ((40, "#F0473C"), (120, "#FFD836"), (380, "#FFFFFF"), (450, "#F0473C")):
        out += circle(x, 268, 5, c, INK, 2)
    return out


def slide(points, colour):
    d = "M" + " ".join(f"{f(x)} {f(y)}" for x, y in points)
    return path(d, "none", INK, 22) + path(d, "none", colour, 14) + path(d, "none", WHITE, 3, extra=' opacity="0.6"')


def aquapark():
    out = gradient("sky_a", "#4DB6F0", "#D6F2FF") + rect(0, 0, PW, PH, 0, "url(#sky_a)")
    out += sun(70, 52, 26) + cloud(230, 40, 0.8) + cloud(420, 60, 0.7)
    # the slide tower and its slides
    out += rect(300, 70, 60, 140, 6, "#FFD836", INK, 4) + rect(292, 60, 76, 18, 6, "#F0473C", INK, 4)
    out += path("M296 60 L330 30 L364 60 Z", "#F0473C", INK, 4)
    for y in (100, 135, 170):
        out += rect(310, y, 40, 10, 3, "#E07B00")
    out += slide([(300, 80), (250, 90), (230, 130), (200, 160), (150, 170), (130, 200)], "#F0473C")
    out += slide([(360, 95), (410, 105), (440, 140), (420, 175), (380, 195)], "#4DA3E8")
    out += slide([(320, 120), (280, 150), (300, 185), (260, 205)], "#5BC236")
    # a palm tree
    out += path("M470 215 Q462 160 478 120", "none", INK, 14) + path("M470 215 Q462 160 478 120", "none", "#C98A4B", 8)
    for a in (-150, -100, -40, 10, 60):
        r = math.radians(a)
        tip = (478 + 46 * math.cos(r), 120 + 30 * math.sin(r) + 12)
        out += path(f"M478 120 Q{f(478 + 24 * math.cos(r))} {f(100 + 22 * math.sin(r))} {f(tip[0])} {f(tip[1])}",
                    "none", INK, 13) + path(f"M478 120 Q{f(478 + 24 * math.cos(r))} {f(100 + 22 * math.sin(r))} "
                                            f"{f(tip[0])} {f(tip[1])}", "none", "#4CAF32", 8)
    # deck and pools
    out += path(f"M-10 196 Q250 186 {PW + 10} 200 L{PW + 10} {PH + 10} L-10 {PH + 10} Z", "#FFE8B0", INK, 4)
    out += rect(20, 208, 230, 60, 26, "#2F9FE8", INK, 4) + rect(280, 214, 200, 54, 24, "#2F9FE8", INK, 4)
    for x0, x1, y in ((40, 230, 226), (50, 220, 248), (300, 460, 234), (310, 450, 254)):
        out += path(wave_line(x0, x1, y, 3, 4), "none", "#9CD3FF", 4)
    # a swimming ring and a beach ball
    out += circle(120, 236, 15, "none", INK, 13) + circle(120, 236, 15, "none", "#F0473C", 8)
    out += path("M108 228 L113 233 M132 228 L127 233 M108 244 L113 239 M132 244 L127 239", "none", WHITE, 4)
    out += circle(380, 236, 12, "#FFD836", INK, 3) + path("M368 236 Q380 222 392 236 Q380 250 368 236", "#F0473C")
    out += circle(380, 236, 12, "none", INK, 3)
    return out


def pine(x, y, s):
    out = rect(x - 5 * s, y - 14 * s, 10 * s, 16 * s, 3, "#A8652A", INK, 3)
    for i, w in enumerate((30, 24, 17)):
        top = y - 14 * s - (i + 1) * 20 * s
        out += path(f"M{f(x - w * s)} {f(top + 26 * s)} L{f(x)} {f(top - 6 * s)} L{f(x + w * s)} {f(top + 26 * s)} Z",
                    "#2E8B57", INK, 3.5)
        out += path(f"M{f(x - w * 0.45 * s)} {f(top + 6 * s)} L{f(x)} {f(top - 6 * s)} L{f(x + w * 0.45 * s)} "
                    f"{f(top + 6 * s)} Q{f(x)} {f(top + 11 * s)} {f(x - w * 0.45 * s)} {f(top + 6 * s)} Z", WHITE)
    return out


def snowman(x, y):
    return (circle(x, y - 20, 22, WHITE, INK, 3.5) + circle(x, y - 54, 15, WHITE, INK, 3.5)
            + path(f"M{f(x)} {f(y - 54)} L{f(x + 16)} {f(y - 51)} L{f(x)} {f(y - 49)} Z", "#F7931E", INK, 2)
            + circle(x - 5, y - 59, 2.5, INK) + circle(x + 5, y - 59, 2.5, INK)
            + rect(x - 14, y - 74, 28, 6, 2, "#3A4780", INK, 2.5) + rect(x - 9, y - 90, 18, 18, 3, "#3A4780", INK, 2.5)
            + path(f"M{f(x - 15)} {f(y - 42)} Q{f(x)} {f(y - 36)} {f(x + 15)} {f(y - 42)}", "none", "#F0473C", 6))


def winter():
    out = gradient("sky_w", "#8FC8F2", "#E8F6FF") + rect(0, 0, PW, PH, 0, "url(#sky_w)")
    out += path("M-10 170 L70 70 L120 120 L190 40 L270 150 L330 90 L410 160 L470 80 L520 170 Z", "#B9D7EE", INK, 3.5)
    out += path("M50 94 L70 70 L88 92 L78 88 L70 96 Z M170 64 L190 40 L210 66 L198 62 L190 70 Z "
                "M452 102 L470 80 L488 104 L476 98 L470 106 Z", WHITE, INK, 2.5)
    out += cloud(320, 40, 0.7)
    out += hill(190, 46, 1, 1.2, "#F4FBFF", INK, 4)
    out += pine(60, 196, 1) + pine(120, 186, 0.8) + pine(400, 176, 1.1) + pine(455, 190, 0.85)
    out += snowman(300, 196)
    out += road(226, "#C9D6E3", "#FFFFFF", "#9FB4C8", -6)
    out += path(f"M-10 {PH + 10} L-10 264 Q250 252 {PW + 10} 266 L{PW + 10} {PH + 10} Z", "#FFFFFF", INK, 4)
    flakes = ((30, 30), (150, 22), (240, 70), (380, 26), (440, 130), (100, 140), (210, 120), (350, 120), (480, 40))
    for x, y in flakes:
        out += circle(x, y, 4, WHITE, "#7FA8C8", 1.5)
    return out


def preview(body, locked):
    clip = f'<clipPath id="c"><rect x="0" y="0" width="{PW}" height="{PH}" rx="{PR}"/></clipPath>'
    defs = '<filter id="grey"><feColorMatrix type="saturate" values="0.3"/></filter>' if locked else ""
    inner = f'<g filter="url(#grey)">{body}</g>' if locked else body
    out = f"<defs>{clip}{defs}</defs><g clip-path=\"url(#c)\">{inner}"
    if locked:
        out += rect(0, 0, PW, PH, 0, "#1F2440", extra=' opacity="0.45"')
    out += "</g>"
    return svg(PW, PH, out)


SCENES = (village, aquapark, winter)
put("spr_track_preview_disrance_race", *[preview(s(), False) for s in SCENES])
put("spr_track_preview_disrance_race_lock", *[preview(s(), True) for s in SCENES])


# ---- frame, name plate, buttons ------------------------------------------------------------
def frame_track():
    rim = 18
    w, h = PW + 2 * rim, PH + 2 * rim
    outer = f"M{rim + 4} 2 H{w - rim - 4} Q{w - 2} 2 {w - 2} {rim + 4} V{h - rim - 4} Q{w - 2} {h - 2} {w - rim - 4} {h - 2} " \
            f"H{rim + 4} Q2 {h - 2} 2 {h - rim - 4} V{rim + 4} Q2 2 {rim + 4} 2 Z"
    r = PR
    inner = (f"M{rim + r} {rim} H{w - rim - r} A{r} {r} 0 0 1 {w - rim} {rim + r} V{h - rim - r} "
             f"A{r} {r} 0 0 1 {w - rim - r} {h - rim} H{rim + r} A{r} {r} 0 0 1 {rim} {h - rim - r} V{rim + r} "
             f"A{r} {r} 0 0 1 {rim + r} {rim} Z")
    face, dark, light = BLUE
    out = path(outer + " " + inner, face, extra=' fill-rule="evenodd"')
    out += path(f"M{rim + 30} 8 H{w - rim - 30}", "none", light, 5, extra=' opacity="0.9"')
    out += path(f"M{rim + 20} {h - 8} H{w - rim - 20}", "none", dark, 6)
    out += path(outer, "none", INK, 4) + path(inner, "none", INK, 4)
    for x, y in ((rim / 2 + 1, rim / 2 + 1), (w - rim / 2 - 1, rim / 2 + 1), (rim / 2 + 1, h - rim / 2 - 1),
                 (w - rim / 2 - 1, h - rim / 2 - 1)):
        out += circle(x, y, 5, GOLD[0], INK, 2.5)
    return svg(w, h, out)


def name_line():
    w, h = 300, 62
    face, dark, light = ORANGE
    out = path(f"M4 14 L26 14 L26 54 L4 54 L14 34 Z", dark, INK, 3.5)
    out += path(f"M{w - 4} 14 L{w - 26} 14 L{w - 26} 54 L{w - 4} 54 L{w - 14} 34 Z", dark, INK, 3.5)
    out += button_body(18, 4, w - 36, h - 8, ORANGE, r=18, edge=7)
    return svg(w, h, out)


def play_button():
    s = 150
    c = s / 2
    tri = f"M{f(c - 18)} {f(c - 30)} L{f(c + 32)} {f(c - 3)} L{f(c - 18)} {f(c + 24)} Z"
    return svg(s, s, round_button(c, c, 68, GREEN, edge=9, sw=5) + path(tri, WHITE, INK, 5))


def lock():
    w, h = 180, 200
    out = path("M48 86 V58 A42 42 0 0 1 132 58 V86", "none", INK, 26)
    out += path("M48 86 V58 A42 42 0 0 1 132 58 V86", "none", "#C9D6E3", 16)
    out += path("M56 80 V58 A34 34 0 0 1 90 24", "none", WHITE, 4, extra=' opacity="0.8"')
    face, dark, light = YELLOW
    out += rect(8, 66, w - 16, h - 72, 26, dark)
    out += rect(8, 66, w - 16, h - 80, 26, face)
    out += rect(26, 72, w - 52, 14, 7, light, extra=' opacity="0.85"')
    out += rect(8, 66, w - 16, h - 72, 26, "none", INK, 5)
    out += circle(90, 176, 7, INK) + rect(87, 176, 6, 12, 2, INK)
    return svg(w, h, out)


def arrow():
    s = 90
    c = s / 2
    shape = (f"M{f(c - 22)} {f(c)} L{f(c + 2)} {f(c - 22)} L{f(c + 2)} {f(c - 10)} L{f(c + 22)} {f(c - 10)} "
             f"L{f(c + 22)} {f(c + 10)} L{f(c + 2)} {f(c + 10)} L{f(c + 2)} {f(c + 22)} Z")
    return svg(s, s, round_button(c, c, 40, YELLOW, edge=7, sw=4.5) + path(shape, WHITE, INK, 4))


def diamond_icon(w=38, h=34):
    top = 11
    body = f"M{f(w * 0.22)} 3 H{f(w * 0.78)} L{w - 3} {top} L{f(w / 2)} {h - 3} L3 {top} Z"
    facets = (f"M3 {top} H{w - 3} M{f(w * 0.22)} 3 L{f(w * 0.36)} {top} L{f(w / 2)} {h - 3} "
              f"M{f(w * 0.78)} 3 L{f(w * 0.64)} {top} L{f(w / 2)} {h - 3} M{f(w * 0.36)} {top} L{f(w / 2)} 3 "
              f"L{f(w * 0.64)} {top}")
    return svg(w, h, path(body, ICE[0], INK, 3.5) + path(f"M{f(w * 0.22)} 3 L{f(w * 0.36)} {top} L3 {top} Z", ICE[2])
               + path(facets, "none", INK, 2))


put("spr_frame_track_disrance_race", frame_track())
put("spr_name_line_disrance_race", name_line())
put("spr_play_btn_disrance_race", play_button())
put("spr_distance_race_lock", lock())
put("spr_arrow_disrance_race", arrow())
put("spr_unlock_level_diamond_icon", diamond_icon())


# ---- progress bar and rank marks -------------------------------------------------------------
BAR_W, BAR_H = 580, 36
FILL_W, FILL_H = BAR_W - 20, BAR_H - 14


def progress_back():
    return svg(BAR_W, BAR_H, rect(2, 2, BAR_W - 4, BAR_H - 4, (BAR_H - 4) / 2, "#2B3563"))


def progress_fill():
    out = rect(0, 0, FILL_W, FILL_H, 6, "#5BC236")
    out += rect(0, FILL_H - 6, FILL_W, 6, 3, "#3A8F1E")
    out += rect(4, 3, FILL_W - 8, 6, 3, "#9BE07A")
    return svg(FILL_W, FILL_H, out)


def progress_overlay():
    out = rect(14, 7, BAR_W - 28, 5, 2.5, WHITE, extra=' opacity="0.35"')
    out += rect(2, 2, BAR_W - 4, BAR_H - 4, (BAR_H - 4) / 2, "none", INK, 4)
    return svg(BAR_W, BAR_H, out)


def rank(colours, stars=0, crown=False):
    s = 56
    c = s / 2
    out = round_button(c, c, 24, colours, edge=5, sw=4)
    if crown:
        out += path(f"M{c - 14} {c + 9} L{c - 16} {c - 9} L{c - 7} {c - 1} L{c} {c - 13} L{c + 7} {c - 1} L{c + 16} {c - 9} "
                    f"L{c + 14} {c + 9} Z", WHITE, INK, 3)
    else:
        spots = {1: [(c, c - 1)], 2: [(c - 8, c - 1), (c + 8, c - 1)], 3: [(c - 11, c + 3), (c, c - 7), (c + 11, c + 3)]}
        size = {1: 14, 2: 10, 3: 8.5}[stars]
        for x, y in spots[stars]:
            out += path(star(x, y, size, size * 0.45), WHITE, INK, 2.5)
    return svg(s, s, out)


def rank_glow():
    size, c, n = 120, 60, 12
    out = (f'<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">'
           f'<stop offset="0.25" stop-color="#FFF3A0" stop-opacity="1"/>'
           f'<stop offset="1" stop-color="#FFD836" stop-opacity="0"/></radialGradient></defs>')
    d = ""
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1, a2 = a0 - math.pi / n / 2, a0 + math.pi / n / 2
        d += (f"M{c} {c} L{f(c + c * math.cos(a1))} {f(c + c * math.sin(a1))} "
              f"L{f(c + c * math.cos(a2))} {f(c + c * math.sin(a2))} Z ")
    return svg(size, size, out + path(d, "url(#g)") + circle(c, c, 30, "url(#g)"))


put("spr_progress_0_disrance_race", progress_back())
put("spr_progress_1_disrance_race", progress_fill(), origin=(0, FILL_H / 2))
put("spr_progress_2_disrance_race", progress_overlay())
put("spr_ranks_beginning_disrance_race", rank(GREEN, stars=1))
put("spr_ranks_amateur_disrance_race", rank(BLUE, stars=2))
put("spr_ranks_pro_disrance_race", rank(PURPLE, stars=3))
put("spr_ranks_record_disrance_race", rank(GOLD, crown=True))
put("spr_rank_completed_disrance_race", rank_glow())


def write():
    folder.write(HERE)


if __name__ == "__main__":
    write()
