#!/usr/bin/env python3
"""Writes the SVG pictures of the older UI pieces (this folder): the generic dialogs' panel,
buttons and pictures (a cloud that lost its signal, five rating stars), the tutorial hand
(open and pressing) and the parts of the end splash (sun rays, a ribbon banner, a trophy
cup, confetti stars) that its animation "UI/win_end/zastavka.json" moves.

Same look as the shared UI (../ui/generate.py): flat bright fills, one lighter highlight
band, a darker bottom edge and the thick ink outline. Buttons carry no words: the game
draws their labels over them. Run it after a change: python3 generate.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import PictureFolder, load_generator  # noqa: E402  (beside this folder)

ui = load_generator("ui_pictures", "ui")
INK, WHITE, YELLOW, GREEN, BLUE, GOLD, RED = ui.INK, ui.WHITE, ui.YELLOW, ui.GREEN, ui.BLUE, ui.GOLD, ui.RED
f, svg, rect, circle, path, polar, star = ui.f, ui.svg, ui.rect, ui.circle, ui.path, ui.polar, ui.star
button_body = ui.button_body
ORANGE = ("#F7931E", "#C96A08", "#FFC27A")
SKIN = ("#FFD2A8", "#E8A878")


folder = PictureFolder()
put = folder.put


# ---- generic dialogs ----------------------------------------------------------------------
def dialog_panel(w, h):
    """A big rounded window: a sunny orange rim round a warm cream panel."""
    face, dark, light = ORANGE
    out = [rect(3, 3, w - 6, h - 6, 44, dark)]
    out.append(rect(3, 3, w - 6, h - 16, 44, face))
    out.append(rect(60, 9, w - 120, 12, 6, light, extra=' opacity="0.8"'))
    out.append(rect(3, 3, w - 6, h - 6, 44, "none", INK, 5))
    rim = 22
    out.append(rect(rim, rim, w - 2 * rim, h - 2 * rim - 8, 30, "#FFF6E0", INK, 4))
    out.append(rect(rim + 4, h - rim - 34, w - 2 * rim - 8, 22, 14, "#FBE6BE"))
    out.append(rect(rim, rim, w - 2 * rim, h - 2 * rim - 8, 30, "none", INK, 4))
    # little bolts in the corners, like a toy's screws
    for cx, cy in ((40, 40), (w - 40, 40), (40, h - 46), (w - 40, h - 46)):
        out.append(circle(cx, cy, 7, YELLOW[0], INK, 3))
    return svg(w, h, "".join(out))


def dialog_button(w, h, colours):
    return svg(w, h, button_body(3, 3, w - 6, h - 6, colours, r=(h - 6) / 2, edge=9, sw=5))


def no_signal_cloud():
    w, h = 200, 150
    cloud = (f"M40 118 Q8 118 10 92 Q12 66 42 66 Q46 30 86 28 Q122 26 134 56 Q148 44 166 54 "
             f"Q190 66 184 92 Q196 118 160 118 Z")
    out = path(cloud, "#EAF4FF", INK, 5)
    out += path("M52 106 Q100 96 150 106", "none", "#C7DEF5", 6)
    # signal arcs
    cx, cy = 100, 98
    for r in (18, 34, 50):
        a = ui.arc_band(cx, cy, r - 4, r + 4, 50, 130)
        out += path(a, BLUE[0], INK, 3)
    out += circle(cx, cy, 7, BLUE[0], INK, 3)
    # the red "no" badge
    out += circle(160, 36, 26, RED[0], INK, 4)
    out += path("M146 22 L174 50 M174 22 L146 50", "none", WHITE, 7)
    return svg(w, h, out)


def rating_stars():
    w, h = 390, 110
    out = ""
    for i, (r, dy) in enumerate(((30, 14), (36, 6), (44, 0), (36, 6), (30, 14))):
        cx = 50 + i * 72
        cy = 58 + dy
        out += path(star(cx, cy + 4, r, r * 0.5), GOLD[1])
        out += path(star(cx, cy, r, r * 0.5), GOLD[0], INK, 4)
        out += path(star(cx - r * 0.15, cy - r * 0.2, r * 0.45, r * 0.22), GOLD[2], extra=' opacity="0.9"')
    return svg(w, h, out)


# ---- tutorial hand: frame 0 open, frame 1 pressing (the finger tip is the origin) ----------
def hand(pressing):
    """A pointing hand: the index finger up on the left, three folded fingers as knuckles on
    the right, the thumb across the front and a blue sleeve cuff."""
    w, h = 100, 130
    face, dark = SKIN
    tip_y = 8 if not pressing else 14
    out = ""
    # index finger from its tip (30, tip_y) into the fist
    out += rect(18, tip_y, 26, 74, 13, face, INK, 4)
    out += rect(24, tip_y + 6, 8, 18, 4, WHITE, extra=' opacity="0.7"')
    # the fist with three folded fingers, each a knuckle a little lower than the last
    out += rect(16, 52, 72, 56, 20, face, INK, 4)
    for i in range(3):
        out += rect(44 + i * 14, 48 + i * 4, 18, 30, 9, face, INK, 3.5)
    # the thumb across the front of the fist
    out += path("M20 86 Q44 70 66 80 Q72 86 64 92 Q44 90 26 98 Z", face, INK, 4)
    out += rect(22, 100, 60, 8, 4, dark, extra=' opacity="0.6"')
    # the sleeve cuff
    out += rect(20, 106, 64, 22, 8, BLUE[0], INK, 4)
    out += rect(26, 110, 52, 6, 3, BLUE[2], extra=' opacity="0.8"')
    if pressing:
        out += path("M4 10 L12 18 M56 10 L48 18 M30 0 L30 5", "none", YELLOW[0], 5)
    return svg(w, h, out)


# ---- end splash parts ----------------------------------------------------------------------
def sun_rays(size):
    c = size / 2
    d = ""
    count = 16
    for i in range(count):
        a0 = i * 360 / count
        p1 = polar(c, c, c, a0 - 360 / count / 4)
        p2 = polar(c, c, c, a0 + 360 / count / 4)
        d += f"M{f(c)} {f(c)} L{f(p1[0])} {f(p1[1])} L{f(p2[0])} {f(p2[1])} Z "
    out = (f'<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">'
           f'<stop offset="0.2" stop-color="#FFF3A0" stop-opacity="1"/>'
           f'<stop offset="1" stop-color="#FFD23F" stop-opacity="0"/></radialGradient></defs>')
    out += path(d, "url(#g)")
    out += circle(c, c, c * 0.36, "url(#g)")
    return svg(size, size, out)


def banner():
    w, h = 560, 150
    out = ""
    # ribbon tails
    for side in (-1, 1):
        x = w / 2 + side * 250
        tail = (f"M{f(x - side * 40)} 56 L{f(x + side * 28)} 56 L{f(x + side * 8)} 86 "
                f"L{f(x + side * 28)} 116 L{f(x - side * 40)} 116 Z")
        out += path(tail, RED[1], INK, 5)
    out += path(f"M50 30 Q280 -4 510 30 L510 106 Q280 72 50 106 Z", RED[0], INK, 5)
    out += path(f"M70 40 Q280 10 490 40", "none", RED[2], 8, extra=' opacity="0.8"')
    for x in (110, 180, 380, 450):
        out += path(star(x, 66 - (8 if x in (180, 380) else 0), 14, 7), GOLD[0], INK, 3)
    out += path(star(280, 52, 22, 11), GOLD[0], INK, 3)
    return svg(w, h, out)


def trophy():
    w, h = 190, 220
    face, dark, light = GOLD
    out = ""
    out += path("M42 40 Q4 40 10 78 Q16 108 56 112", "none", INK, 16)
    out += path("M42 40 Q4 40 10 78 Q16 108 56 112", "none", face, 8)
    out += path("M148 40 Q186 40 180 78 Q174 108 134 112", "none", INK, 16)
    out += path("M148 40 Q186 40 180 78 Q174 108 134 112", "none", face, 8)
    cup = "M36 24 L154 24 L146 92 Q138 138 95 142 Q52 138 44 92 Z"
    out += path(cup, face, INK, 5)
    out += path("M58 34 L70 34 L66 96 Q64 112 74 124 Q56 116 54 96 Z", light, extra=' opacity="0.85"')
    out += rect(80, 140, 30, 30, 6, dark, INK, 4)
    out += rect(46, 166, 98, 44, 12, BLUE[0], INK, 5)
    out += rect(54, 172, 82, 10, 5, BLUE[2], extra=' opacity="0.8"')
    out += path(star(95, 80, 26, 12), WHITE, INK, 3)
    return svg(w, h, out)


def confetti_star(colours):
    face, dark, light = colours
    out = path(star(40, 42, 34, 16), dark)
    out += path(star(40, 38, 34, 16), face, INK, 4)
    out += path(star(34, 32, 12, 6), light, extra=' opacity="0.9"')
    return svg(80, 80, out)


put("spr_dlg_panel", dialog_panel(830, 470))
put("spr_dlg_button", dialog_button(210, 78, GREEN))
put("spr_btn_long", dialog_button(300, 78, ORANGE), file="UI/dlg/btn_l_size.png")
put("no_inet", no_signal_cloud(), file="UI/dlg/spr_dlg5_6.png")
put("spr_dlg_pic", rating_stars(), file="UI/dlg/spr_pic_dlg7_7.png")
put("spr_helper_hand", hand(False), hand(True), origin=(31, 10))
put("spr_win_end_rays", sun_rays(760), scale=1)
put("spr_win_end_banner", banner())
put("spr_win_end_cup", trophy())
put("spr_win_end_star_gold", confetti_star(GOLD))
put("spr_win_end_star_blue", confetti_star(BLUE))
put("spr_win_end_star_green", confetti_star(GREEN))


def write():
    folder.write(HERE)


if __name__ == "__main__":
    write()
