#!/usr/bin/env python3
"""Writes the SVG pictures of the platform services (this folder): the old-save dialog with
its cloud icons and two-frame button, the saved-progress plaque, and the stand-in SDK's
placeholder adverts: the banner, the interstitial card, the video card and their close button.

Same look as the shared UI (../ui/generate.py): flat bright fills, one lighter highlight band,
a darker bottom edge and the thick ink outline. No words: the game draws the texts. Run it
after a change: python3 generate.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import PictureFolder, load_generator  # noqa: E402  (beside this folder)

ui = load_generator("ui_pictures", "ui")
INK, WHITE, YELLOW, GREEN, BLUE, RED, GOLD = ui.INK, ui.WHITE, ui.YELLOW, ui.GREEN, ui.BLUE, ui.RED, ui.GOLD
f, svg, rect, circle, path = ui.f, ui.svg, ui.rect, ui.circle, ui.path


def star(cx, cy, r_out, r_in, fill, stroke, sw):
    """A filled five-pointed star with an ink outline."""
    return path(ui.star(cx, cy, r_out, r_in, turn=90), fill, stroke, sw)

button_body = ui.button_body
ORANGE = ("#F7931E", "#C96A08", "#FFC27A")
PURPLE = ("#8C5BD8", "#6238A8", "#C3A2F5")
SKY = "#8FD8FF"


folder = PictureFolder()
put = folder.put


def cloud_shape(cx, cy, w, fill, sw=5):
    """A puffy cloud about w wide, centred on (cx, cy)."""
    r = w / 5
    d = (f"M{f(cx - w * 0.42)} {f(cy + r)} "
         f"A{f(r)} {f(r)} 0 0 1 {f(cx - w * 0.3)} {f(cy - r * 0.4)} "
         f"A{f(r * 1.3)} {f(r * 1.3)} 0 0 1 {f(cx + w * 0.05)} {f(cy - r * 1.1)} "
         f"A{f(r * 1.1)} {f(r * 1.1)} 0 0 1 {f(cx + w * 0.34)} {f(cy - r * 0.2)} "
         f"A{f(r)} {f(r)} 0 0 1 {f(cx + w * 0.42)} {f(cy + r)} Z")
    return path(d, fill, INK, sw)


def arrow(cx, cy, s, up, fill):
    h = s / 2
    sign = -1 if up else 1
    d = (f"M{f(cx)} {f(cy + sign * h)} L{f(cx + h * 0.8)} {f(cy + sign * h * 0.1)} "
         f"L{f(cx + h * 0.32)} {f(cy + sign * h * 0.1)} L{f(cx + h * 0.32)} {f(cy - sign * h)} "
         f"L{f(cx - h * 0.32)} {f(cy - sign * h)} L{f(cx - h * 0.32)} {f(cy + sign * h * 0.1)} "
         f"L{f(cx - h * 0.8)} {f(cy + sign * h * 0.1)} Z")
    return path(d, fill, INK, 4)


def cloud_icon(up):
    """Frame 0: this device's progress going up; frame 1: the cloud copy coming down."""
    w, h = 120, 96
    colour = ORANGE[0] if up else GREEN[0]
    body = cloud_shape(60, 48, 108, WHITE, 5) + arrow(60, 56, 38, up, colour)
    return svg(w, h, body)


def old_save_window():
    w, h = 580, 400
    # The title stands white on the wide blue band at the top.
    return svg(w, h, ui.window_frame(w, h, top_band=70))


def old_save_button(colours):
    w, h = 210, 74
    return svg(w, h, button_body(4, 4, w - 8, h - 8, colours, r=(h - 8) / 2, edge=8))


def save_plaque():
    w, h = 640, 72
    body = (rect(2, 2, w - 4, h - 4, 30, GREEN[1])
            + rect(2, 2, w - 4, h - 10, 30, GREEN[0])
            + rect(24, 9, w * 0.45, 9, 4, GREEN[2], extra=' opacity="0.8"')
            + rect(2, 2, w - 4, h - 4, 30, "none", INK, 4))
    return svg(w, h, body)


def close_button():
    s = 84
    c = s / 2
    r = c - 5
    cross = "".join(
        path(f"M{f(c - 13)} {f(c - 13)} L{f(c + 13)} {f(c + 13)} M{f(c + 13)} {f(c - 13)} L{f(c - 13)} {f(c + 13)}",
             "none", INK, 14) for _ in range(1))
    cross += path(f"M{f(c - 13)} {f(c - 13)} L{f(c + 13)} {f(c + 13)} M{f(c + 13)} {f(c - 13)} L{f(c - 13)} {f(c + 13)}",
                  "none", WHITE, 7)
    return svg(s, s, ui.round_button(c, c, r, RED) + cross)


def banner():
    w, h = 320, 50
    stripes = "".join(rect(x, 0, 20, h, 0, YELLOW[0] if (x // 20) % 2 else ORANGE[0],
                           extra=f' transform="skewX(-20)"') for x in range(0, w + 80, 20))
    body = (f'<clipPath id="b"><rect x="0" y="0" width="{w}" height="{h}" rx="6"/></clipPath>'
            f'<g clip-path="url(#b)">{stripes}</g>'
            + rect(12, 8, 70, 34, 17, WHITE, INK, 3)
            + star(47, 25, 13, 6, GOLD[0], INK, 2)
            + rect(96, 14, 150, 8, 4, WHITE, extra=' opacity="0.9"')
            + rect(96, 28, 100, 8, 4, WHITE, extra=' opacity="0.9"')
            + circle(290, 25, 14, GREEN[0], INK, 3)
            + rect(1, 1, w - 2, h - 2, 6, "none", INK, 2))
    return svg(w, h, body)


def hills(w, h, colours):
    out = []
    for i, (base, colour) in enumerate(zip((0.72, 0.8), colours)):
        y0 = h * base
        d = f"M0 {f(h)} L0 {f(y0)} "
        for k in range(9):
            x = w * k / 8
            d += f"Q{f(x + w / 16)} {f(y0 - 40 - 25 * ((k + i) % 2))} {f(x + w / 8)} {f(y0)} "
        d += f"L{f(w)} {f(h)} Z"
        out.append(path(d, colour, INK, 4))
    return "".join(out)


def interstitial():
    """A sunny poster: sky, hills, a sun and a big star badge in a rounded frame."""
    w, h = 1024, 575
    rays = "".join(path(f"M{f(240 + 70 * math.cos(a))} {f(170 + 70 * math.sin(a))} "
                        f"L{f(240 + 105 * math.cos(a))} {f(170 + 105 * math.sin(a))}", "none", GOLD[1], 10)
                   for a in (i * math.pi / 6 for i in range(12)))
    body = (rect(0, 0, w, h, 0, SKY)
            + rays + circle(240, 170, 58, YELLOW[0], INK, 5)
            + hills(w, h, (GREEN[2], GREEN[0]))
            + rect(312, 118, 400, 300, 44, PURPLE[1])
            + rect(312, 118, 400, 290, 44, PURPLE[0])
            + rect(340, 128, 200, 14, 7, PURPLE[2], extra=' opacity="0.8"')
            + rect(312, 118, 400, 300, 44, "none", INK, 6)
            + star(512, 262, 96, 44, GOLD[0], INK, 6)
            + circle(512, 262, 22, WHITE, INK, 4))
    return svg(w, h, body)


def video():
    """A film screen: dark blue stage, film-strip edges and a big play button."""
    w, h = 1024, 575
    holes = "".join(rect(x, y, 34, 22, 6, "#0E1430") for x in range(20, w, 64) for y in (14, h - 36))
    body = (rect(0, 0, w, h, 0, "#27306A")
            + rect(0, 0, w, 50, 0, "#151B40") + rect(0, h - 50, w, 50, 0, "#151B40") + holes
            + rect(150, 90, 724, 395, 36, BLUE[1])
            + rect(150, 90, 724, 385, 36, BLUE[0])
            + rect(180, 100, 360, 14, 7, BLUE[2], extra=' opacity="0.8"')
            + rect(150, 90, 724, 395, 36, "none", INK, 6)
            + circle(512, 288, 112, GREEN[1], INK, 6)
            + circle(512, 280, 104, GREEN[0])
            + path("M478 224 L592 284 L478 344 Z", WHITE, INK, 6)
            + star(230, 160, 26, 11, GOLD[0], INK, 3) + star(800, 420, 22, 9, GOLD[0], INK, 3))
    return svg(w, h, body)


put("spr_old_save_window", old_save_window())
put("spr_cloud_icon", cloud_icon(True), cloud_icon(False))
put("spr_old_save_button", old_save_button(ORANGE), old_save_button(GREEN))
put("spr_cloud_save_plaque", save_plaque(), origin=(0, 36))
put("spr_placeholder_close", close_button())
put("spr_placeholder_banner", banner(), origin=(0, 0))
# screen-wide pictures: at 2x they would not fit an atlas page
put("spr_placeholder_interstitial", interstitial(), origin=(0, 0), scale=1)
put("spr_placeholder_video", video(), origin=(0, 0), scale=1)


def write():
    folder.write(HERE)


if __name__ == "__main__":
    write()
