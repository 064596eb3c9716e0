#!/usr/bin/env python3
"""Writes the SVG pictures of the garage's car carousel and upgrade cards (this folder).

They reuse the shared UI helpers of ../ui/generate.py (flat bright fills, one highlight band,
a darker bottom edge, the thick ink outline). Pictures carry no words: the game draws every
text over them. Sizes are design pixels of the 1024 x 575 view. Run: python3 generate.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import PictureFolder, load_generator  # noqa: E402  (beside this folder)

ui = load_generator("ui_art", "ui")

INK, WHITE = ui.INK, ui.WHITE
svg, rect, circle, path, star = ui.svg, ui.rect, ui.circle, ui.path, ui.star
f = ui.f

GREY = ("#AEB8C8", "#7D889C", "#D5DCE6")
ORANGE = ("#FF8A1E", "#D9630A", "#FFC07A")
NAVY = "#3A4780"


folder = PictureFolder()
put = folder.put


# --- the upgrade card ----------------------------------------------------------------------
CARD_W, CARD_H = 108, 150


def card():
    """A light card with a dark title band on top; the price plate hangs over its lower edge."""
    face, dark, light = ui.BLUE
    out = rect(2, 2, CARD_W - 4, CARD_H - 4, 20, dark)
    out += rect(2, 2, CARD_W - 4, CARD_H - 10, 20, face)
    out += rect(2, 2, CARD_W - 4, 40, 20, NAVY)
    out += rect(2, 24, CARD_W - 4, 18, 0, NAVY)
    out += rect(10, 46, CARD_W - 20, 82, 16, "#E8F4FF", INK, 3)
    out += rect(16, 50, CARD_W - 32, 10, 5, WHITE, extra=' opacity="0.9"')
    out += rect(2, 2, CARD_W - 4, CARD_H - 4, 20, "none", INK, 4)
    return svg(CARD_W, CARD_H, out)


put("spr_frame_upgrade", card())


def engine_icon(s):
    """A yellow lightning bolt on an orange gear: power."""
    k = s / 56
    out = ""
    for i in range(8):
        out += (f'<rect x="{f(28 * k - 5 * k)}" y="{f(2 * k)}" width="{f(10 * k)}" height="{f(12 * k)}" rx="{f(3 * k)}" '
                f'fill="{ORANGE[0]}" stroke="{INK}" stroke-width="{f(3 * k)}" transform="rotate({i * 45} '
                f'{f(28 * k)} {f(24 * k)})"/>')
    out += circle(28 * k, 24 * k, 17 * k, ORANGE[0], INK, 3 * k)
    out += circle(28 * k, 24 * k, 12 * k, ORANGE[2])
    bolt = (f"M{f(31 * k)} {f(9 * k)} L{f(19 * k)} {f(27 * k)} L{f(27 * k)} {f(27 * k)} L{f(24 * k)} {f(40 * k)} "
            f"L{f(37 * k)} {f(20 * k)} L{f(29 * k)} {f(20 * k)} Z")
    out += path(bolt, ui.GOLD[0], INK, 2.5 * k)
    return out


def wheel_icon(s):
    k = s / 56
    cx, cy = 28 * k, 24 * k
    out = circle(cx, cy, 21 * k, "#2B2F45", INK, 3 * k)
    for i in range(6):
        out += (f'<rect x="{f(cx - 2 * k)}" y="{f(cy - 20 * k)}" width="{f(4 * k)}" height="{f(6 * k)}" '
                f'fill="#555B78" transform="rotate({i * 60} {f(cx)} {f(cy)})"/>')
    out += circle(cx, cy, 12 * k, "#C9D3E3", INK, 2.5 * k)
    out += circle(cx, cy, 5 * k, ui.RED[0], INK, 2 * k)
    return out


def spring_icon(s):
    k = s / 56
    out = rect(14 * k, 3 * k, 28 * k, 7 * k, 3 * k, "#8C96AA", INK, 2.5 * k)
    out += rect(14 * k, 38 * k, 28 * k, 7 * k, 3 * k, "#8C96AA", INK, 2.5 * k)
    d = f"M{f(17 * k)} {f(11 * k)}"
    for i in range(6):
        y = 11 * k + (i + 0.5) * 4.5 * k
        d += f" L{f((39 if i % 2 == 0 else 17) * k)} {f(y)}"
    d += f" L{f(28 * k)} {f(37 * k)}"
    out += path(d, "none", INK, 7 * k)
    out += path(d, "none", ui.GREEN[0], 3.6 * k)
    return out


def nitro_icon(s):
    """A blue bottle with a flame out of its nozzle."""
    k = s / 56
    flame = (f"M{f(28 * k)} {f(47 * k)} Q{f(18 * k)} {f(38 * k)} {f(24 * k)} {f(30 * k)} "
             f"Q{f(28 * k)} {f(38 * k)} {f(32 * k)} {f(30 * k)} Q{f(38 * k)} {f(38 * k)} {f(28 * k)} {f(47 * k)} Z")
    out = path(flame, ORANGE[0], INK, 2.5 * k)
    out += rect(22 * k, 2 * k, 12 * k, 6 * k, 2 * k, "#8C96AA", INK, 2.5 * k)
    out += rect(16 * k, 7 * k, 24 * k, 26 * k, 9 * k, ui.BLUE[0], INK, 3 * k)
    out += rect(20 * k, 11 * k, 5 * k, 16 * k, 2.5 * k, ui.BLUE[2], extra=' opacity="0.9"')
    out += path(star(30.5 * k, 20 * k, 6 * k, 2.6 * k), WHITE, INK, 1.5 * k)
    return out


PART_ICONS = [engine_icon, wheel_icon, spring_icon, nitro_icon]
put("spr_upgrade_emblems", *[svg(56, 48, icon(56)) for icon in PART_ICONS])
put("spr_upgrade_emblems_big", *[svg(112, 96, icon(112)) for icon in PART_ICONS])


def plate(colours):
    return svg(96, 30, ui.button_body(2, 2, 92, 26, colours, r=12, edge=4, sw=3))


# Frame 0: the coins do not suffice (grey); frame 1: affordable or at the top level (green).
put("spr_upgrade_plate", plate(GREY), plate(ui.GREEN))


def small_coin(lit):
    if lit:
        return svg(24, 24, ui.coin(12, 12, 10, 2.5))
    return svg(24, 24, circle(12, 12, 10, GREY[1], INK, 2.5) + circle(12, 11.4, 7.8, GREY[0])
               + circle(12, 12, 10, "none", INK, 2.5))


put("spr_upgrade_coin", small_coin(False), small_coin(True))


RIBBON_W, RIBBON_H = 112, 34
RIBBON_ORIGIN = (48, RIBBON_H / 2)  # the card's "free" text stands right of the card's middle


def free_ribbon():
    """An orange ribbon across the plate, with a notch at each end; the game writes on it."""
    w, h = RIBBON_W, RIBBON_H
    d = (f"M2 4 L{w - 2} 4 L{w - 12} {h / 2} L{w - 2} {h - 4} L2 {h - 4} L12 {h / 2} Z")
    out = path(d, ORANGE[1])
    out += path(f"M2 4 L{w - 2} 4 L{w - 12} {h / 2 - 2} L12 {h / 2 - 2} Z", ORANGE[0])
    out += rect(18, 7, w - 36, 5, 2.5, ORANGE[2], extra=' opacity="0.85"')
    out += path(d, "none", INK, 3)
    return svg(w, h, out)


def small_ads_icon():
    """The video mark at the ribbon's left end: a little screen with a play mark."""
    out = rect(2, 2, 26, 20, 5, NAVY, INK, 2.5)
    out += path("M11 7 L20 12 L11 17 Z", WHITE, INK, 1.8)
    return svg(30, 24, out)


put("spr_for_free_icon", free_ribbon(), origin=RIBBON_ORIGIN)
put("spr_ads_icon_card", small_ads_icon())

# --- the free-upgrade dialog ------------------------------------------------------------------
put("spr_for_free_window", svg(380, 290, ui.window_frame(380, 290, top_band=24)))
put("spr_upgrade_coin_btn", svg(150, 64, ui.button_body(3, 3, 144, 58, ui.YELLOW, r=22)))
put("spr_free_video_btn", svg(150, 64, ui.button_body(3, 3, 144, 58, ui.GREEN, r=22)))

# --- the carousel -----------------------------------------------------------------------------


def padlock(opened):
    """A round padlock: frame 0 closed (gold), frame 1 opened (green, the shackle lifted)."""
    w, h = 56, 64
    body = ui.GREEN if opened else ui.GOLD
    lift = 9 if opened else 0
    shackle = (f"M{f(17)} {f(32 - lift)} L{f(17)} {f(20 - lift)} A11 11 0 0 1 {f(39)} {f(20 - lift)} "
               f"L{f(39)} {f(26 - lift if opened else 32)}")
    out = path(shackle, "none", INK, 10)
    out += path(shackle, "none", "#C9D3E3", 5)
    out += rect(5, 28, 46, 33, 12, body[1])
    out += rect(5, 28, 46, 28, 12, body[0])
    out += rect(11, 31, 34, 7, 3.5, body[2], extra=' opacity="0.9"')
    out += rect(5, 28, 46, 33, 12, "none", INK, 3.5)
    out += circle(28, 43, 5, INK) + rect(25.5, 44, 5, 10, 2.5, INK)
    return svg(w, h, out)


put("spr_car_lock", padlock(False), padlock(True))


def arrow():
    """A round yellow button with a white arrow pointing right (mirrored for the left one)."""
    out = ui.round_button(38, 38, 34, ui.YELLOW)
    d = "M22 31 L38 31 L38 20 L56 38 L38 56 L38 45 L22 45 Z"
    out += path(d, WHITE, INK, 4)
    return svg(76, 76, out)


put("spr_garage_arrow", arrow())


def write():
    folder.write(HERE)


if __name__ == "__main__":
    write()
