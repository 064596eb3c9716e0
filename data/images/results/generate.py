#!/usr/bin/env python3
"""Writes the SVG pictures of the results windows (this folder).

They reuse the shared UI helpers of ../ui/generate.py (flat bright fills, one highlight
band, a darker bottom edge, the thick ink outline), so the results windows look like the
pause and out-of-fuel windows. Pictures carry no words: the game draws every text over
them. Sizes are design pixels of the 1024 x 575 view. Run: python3 generate.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import PictureFolder, load_generator  # noqa: E402  (beside this folder)

ui = load_generator("ui_art", "ui")

INK, WHITE = ui.INK, ui.WHITE
svg, rect, circle, path, star, burst = ui.svg, ui.rect, ui.circle, ui.path, ui.star, ui.burst
f = ui.f

# The tournament window is placed at (view centre + 312, view centre - 100); its origin
# undoes that offset so the picture stands centred.
TOUR_W, TOUR_H = 800, 480
TOUR_ORIGIN = (TOUR_W / 2 + 312, TOUR_H / 2 - 100)


folder = PictureFolder()
put = folder.put


# --- windows -----------------------------------------------------------------------------
put("spr_final_window", svg(640, 400, ui.window_frame(640, 400, top_band=10)))
put("spr_final_tour_window_2", svg(TOUR_W, TOUR_H, ui.window_frame(TOUR_W, TOUR_H, top_band=10)),
    origin=TOUR_ORIGIN)


def plaque(w, h):
    """A dark rounded plate for white coin lines."""
    return svg(w, h, rect(2, 2, w - 4, h - 4, h / 2 - 2, "#3A4780")
               + rect(10, 6, w - 20, (h - 12) * 0.4, (h - 12) * 0.2, "#4B5A99", extra=' opacity="0.8"')
               + rect(2, 2, w - 4, h - 4, h / 2 - 2, "none", INK, 3.5))


put("spr_result_plashka", plaque(460, 64))


def finish_table(w, h, rows=4, head=34):
    """The standings board: a dark header band for the column heads, four light rows."""
    out = rect(2, 2, w - 4, h - 4, 22, "#2F78C0")
    out += rect(2, 2, w - 4, head, 18, "#1F5A99")
    row_h = (h - head - 14) / rows
    for i in range(rows):
        y = head + 6 + i * row_h
        fill = "#4DA3E8" if i % 2 == 0 else "#3F93D8"
        out += rect(10, y, w - 20, row_h - 4, 12, fill)
    out += rect(2, 2, w - 4, h - 4, 22, "none", INK, 4)
    return svg(w, h, out)


put("spr_finsh_table", finish_table(720, 250))

# --- buttons -----------------------------------------------------------------------------
ORANGE = ("#FF8A1F", "#D05E00", "#FFC27A")
PURPLE = ("#A45BE8", "#7333B8", "#D2A8FF")


def play_icon(cx, cy, s):
    return path(f"M{f(cx - s * 0.35)} {f(cy - s / 2)} L{f(cx + s * 0.5)} {f(cy)} "
                f"L{f(cx - s * 0.35)} {f(cy + s / 2)} Z", WHITE, INK, 3.5)


put("spr_next_race_btn", svg(280, 78, ui.button_body(3, 3, 274, 72, ui.GREEN, r=26)))


def multiplier_button(colours, times):
    """A video-bonus button: a play mark on the left, 2 or 3 coin stacks for the multiple."""
    out = ui.button_body(3, 3, 174, 70, colours, r=26)
    out += ui.round_button(36, 34, 22, ui.BLUE, edge=4, sw=3) + play_icon(38, 32, 20)
    for i in range(times):
        out += ui.coin(78 + i * 13, 22 + (i % 2) * 4, 10, sw=2.5)
    return svg(180, 76, out)


put("spr_x2_btn", multiplier_button(ORANGE, 2))
put("spr_x3_btn", multiplier_button(PURPLE, 3))
put("spr_x2_coin", svg(40, 40, ui.coin(20, 20, 17)))

# --- flags, marks and stars ----------------------------------------------------------------


def chequered_flag(mirror):
    w, h = 64, 60
    cells = ""
    cw, ch = 9, 8
    for r in range(4):
        for c in range(4):
            colour = INK if (r + c) % 2 == 0 else WHITE
            x = 14 + c * cw
            y = 8 + r * ch + (c * 1.5)
            cells += rect(x, y, cw, ch, 0, colour)
    body = (rect(8, 4, 6, 54, 3, "#8B5A2B", INK, 2.5)
            + cells
            + path("M14 8 L50 14 L50 46 L14 40 Z", "none", INK, 3))
    if mirror:
        body = f'<g transform="translate({w} 0) scale(-1 1)">{body}</g>'
    return svg(w, h, body)


put("spr_flag_1", chequered_flag(False))
put("spr_flag_2", chequered_flag(True))


def mark(on, number=None):
    s = 40
    colours = ui.GREEN if on else ("#B8BCC8", "#8A8FA0", "#DADDE6")
    out = ui.round_button(s / 2, s / 2, s / 2 - 3, colours, edge=4, sw=3)
    if number is None and on:
        out += path("M11 20 L17 27 L29 13", "none", WHITE, 5.5)
    elif number is not None:
        # pips for the race number: no digits in pictures
        for i in range(number):
            cx = s / 2 + (i - (number - 1) / 2) * 9
            out += circle(cx, s / 2 - 1, 3.5, WHITE, INK, 1.5)
    return svg(s, s, out)


put("spr_mark_on", mark(True))
put("spr_mark_off", mark(False))
put("spr_mark_2_on", mark(True, 2))
put("spr_mark_3_on", mark(True, 3))
put("spr_mark_3_off", mark(False, 3))


def big_star(tilt):
    body = path(star(30, 31, 26, 11), ui.GOLD[0], INK, 3.5) + path(star(27, 27, 9, 4), ui.GOLD[2])
    return svg(60, 60, f'<g transform="rotate({tilt} 30 31)">{body}</g>')


put("spr_stars_1_big", big_star(-14))
put("spr_stars_2_big", big_star(14))
put("spr_super", svg(110, 110, path(burst(55, 55, 52, 40, 14), "#F0473C", INK, 4)
                     + path(star(55, 55, 30, 13), ui.GOLD[0], INK, 3.5)))

# --- progress road of a tournament -------------------------------------------------------------


def road(w, h):
    out = rect(2, 4, w - 4, h - 8, (h - 8) / 2, "#6B6F80", INK, 3)
    for x in range(30, w - 30, 44):
        out += rect(x, h / 2 - 2, 22, 4, 2, WHITE)
    return svg(w, h, out)


put("spr_final_window_road", road(600, 26))


def post(w, h):
    return svg(w, h, rect(w / 2 - 4, 2, 8, h - 4, 4, WHITE, INK, 2.5)
               + rect(w / 2 - 4, h * 0.25, 8, h * 0.16, 0, "#F0473C")
               + rect(w / 2 - 4, h * 0.6, 8, h * 0.16, 0, "#F0473C"))


put("spr_start_finish_1", post(16, 66))


def sign(colours, chequered):
    out = rect(19, 24, 6, 30, 3, "#8B5A2B", INK, 2.5)
    out += rect(3, 3, 38, 26, 8, colours[0], INK, 3)
    if chequered:
        for r in range(2):
            for c in range(4):
                if (r + c) % 2 == 0:
                    out += rect(8 + c * 7, 9 + r * 7, 7, 7, 0, INK)
    else:
        out += play_icon(23, 16, 14)
    return svg(44, 56, out)


put("spr_start_0", sign(ui.GREEN, False), origin=(22, 54))
put("spr_finish_0", sign(("#FFFFFF", "", ""), True), origin=(22, 54))

CAR_COLOURS = ["#F0473C", "#4DA3E8", "#5BC236", "#FFB000", "#A45BE8", "#FF8A1F", "#29ABE2", "#E84D8A"]


def cup_car(colour):
    body = ("M6 26 L8 17 Q10 13 16 13 L22 6 Q24 4 28 4 L40 4 Q44 4 46 8 L50 14 Q56 15 58 20 L58 26 Z")
    out = path(body, colour, INK, 3)
    out += path("M24 8 L29 8 L29 13 L20 13 Z M33 8 L40 8 L44 13 L33 13 Z", "#CDEBFF", INK, 1.5)
    for cx in (17, 47):
        out += circle(cx, 27, 7, "#2B2B33", INK, 2.5) + circle(cx, 27, 2.5, "#B8BCC8")
    return svg(64, 36, out)


put("spr_cup_car", *[cup_car(c) for c in CAR_COLOURS], origin=(32, 34))

# --- podium ----------------------------------------------------------------------------


def pedestal():
    w, h = 330, 150
    out = ""
    # third place on the left, first in the middle, second on the right
    steps = [(0, 90, "#E0A070", "#B86F3A", 3), (110, 30, ui.GOLD[0], ui.GOLD[1], 1),
             (220, 70, "#B8BCC8", "#8A8FA0", 2)]
    for x, top, face, dark, place in steps:
        out += rect(x + 3, top, 104, h - top - 3, 10, dark)
        out += rect(x + 3, top, 104, 22, 10, face)
        out += rect(x + 3, top, 104, h - top - 3, 10, "none", INK, 3.5)
        cy = top + (h - top) / 2 + 8
        for i in range(place):
            out += path(star(x + 55 + (i - (place - 1) / 2) * 22, cy, 10, 4.5), WHITE, INK, 2)
    return svg(w, h, out)


put("spr_pedestal", pedestal())


def distance_icon():
    """A road sign with an arrow: the metres driven."""
    out = rect(21, 30, 6, 22, 3, "#8B5A2B", INK, 2.5)
    out += rect(3, 4, 42, 30, 8, ui.GREEN[0], INK, 3)
    out += path("M10 19 L32 19 M25 12 L33 19 L25 26", "none", WHITE, 4.5)
    return svg(48, 54, out)


put("spr_results_distance", distance_icon())
put("spr_results_cup", svg(48, 54, path("M8 6 L40 6 L38 24 Q34 36 24 38 Q14 36 10 24 Z", ui.GOLD[0], INK, 3)
                           + rect(19, 37, 10, 8, 2, ui.GOLD[1], INK, 2.5)
                           + rect(12, 44, 24, 8, 3, "#F7931E", INK, 2.5)
                           + path(star(24, 20, 8, 3.5), ui.GOLD[1])))


def write():
    folder.write(HERE)


if __name__ == "__main__":
    write()
