#!/usr/bin/env python3
"""Writes the SVG pictures of the driver grid and the shop's coin page (this folder): the
driver cells (one frame per driver, a quiet and a chosen look), the coming-soon cell and its
lock, the scrollbars and their pointers, the shop's panel and front frame, the coin tab, the
six coin-pack cards with coin piles that grow from pack to pack and a price plate, and the
invisible touch box of the page links.

Same look as the shared UI (../ui/generate.py): flat bright fills, one lighter highlight band,
a darker bottom edge and the thick ink outline. The drivers' heads come from the drivers'
own pictures (../drivers), so a cell always shows the figure the player gets. Sizes are
design pixels of the 1024 x 575 view. Run it after a change: python3 generate.py
"""
import os
import sys
import re

HERE = os.path.dirname(os.path.abspath(__file__))
DRIVERS = os.path.join(os.path.dirname(HERE), "drivers")

sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import PictureFolder, load_generator  # noqa: E402  (beside this folder)

ui = load_generator("ui_pictures", "ui")
INK, WHITE, YELLOW, GREEN, BLUE, GOLD = ui.INK, ui.WHITE, ui.YELLOW, ui.GREEN, ui.BLUE, ui.GOLD
f, svg, rect, circle, path = ui.f, ui.svg, ui.rect, ui.circle, ui.path
button_body = ui.button_body
PURPLE = ("#8C5BD8", "#6238A8", "#C3A2F5")
GREY = ("#A9B3C6", "#7D879C", "#D3DAE6")
PLATE = ("#2F4A78", "#1E3156")  # face, darker bottom edge

# The drivers in index order (the cells' frames).
DRIVER_NAMES = ["skinny_guy", "panda_girl", "fat_guy", "goth_girl", "banana_guy", "hillbilly", "rocker"]

CELL = 130            # a grid cell, square; the grid's pitch is 140
BAR_THICK = 18        # both scrollbars
V_BAR_LEN, V_POINTER = 260, 70
H_BAR_LEN, H_POINTER = 795, 140
PANEL = (880, 420)    # the shop panel on the design view (the game stretches it)
CARD = (190, 220)
TITLE_PLATE = (607, 44, 250, 54)  # centre x, centre y, width, height in the panel

folder = PictureFolder()
put = folder.put


def nested(text, x, y, w, prefix):
    """An SVG file's picture placed with its top-left at (x, y), w wide; ids kept apart."""
    m = re.search(r'width="([\d.]+)" height="([\d.]+)" viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
    vw, vh = float(m.group(3)), float(m.group(4))
    h = w * vh / vw
    inner = re.sub(r"^<svg[^>]*>", "", text.strip()).rsplit("</svg>", 1)[0]
    inner = re.sub(r'id="([^"]+)"', lambda g: f'id="{prefix}{g.group(1)}"', inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda g: f'url(#{prefix}{g.group(1)})', inner)
    return f'<svg x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" viewBox="0 0 {f(vw)} {f(vh)}">{inner}</svg>'


def driver_head(index):
    with open(os.path.join(DRIVERS, f"spr_{DRIVER_NAMES[index]}_head", "0.svg")) as src:
        return src.read()


# ---- driver cells ---------------------------------------------------------------------------
def cell_back(colours, chosen):
    out = button_body(5, 5, CELL - 10, CELL - 10, colours, r=26, edge=9)
    # a soft spotlight behind the head
    out += circle(CELL / 2, CELL / 2 - 2, 42, WHITE, extra=' opacity="0.35"')
    if chosen:
        out += rect(1.5, 1.5, CELL - 3, CELL - 3, 30, "none", GOLD[0], 5)
        out += rect(1.5, 1.5, CELL - 3, CELL - 3, 30, "none", INK, 1.5)
    return out


def tick(cx, cy, r):
    return (circle(cx, cy, r, GREEN[1], INK, 3)
            + path(f"M{f(cx - r * 0.5)} {f(cy)} L{f(cx - r * 0.1)} {f(cy + r * 0.42)} L{f(cx + r * 0.55)} {f(cy - r * 0.4)}",
                   "none", WHITE, 4))


def driver_cell(index, chosen):
    out = cell_back(GREEN if chosen else BLUE, chosen)
    out += nested(driver_head(index), 20, 12, 90, f"d{index}{int(chosen)}")
    if chosen:
        out += tick(CELL - 26, CELL - 28, 15)
    return svg(CELL, CELL, out)


def coming_soon_cell():
    out = cell_back(GREY, False)
    # a driver's outline still hidden in the dark
    out += circle(CELL / 2, 56, 30, "#5B6478", INK, 3)
    out += path(f"M{CELL / 2 - 40} 112 Q{CELL / 2 - 38} 84 {CELL / 2} 84 Q{CELL / 2 + 38} 84 {CELL / 2 + 40} 112 Z",
                "#5B6478", INK, 3)
    return svg(CELL, CELL, out)


def padlock():
    w, h = 64, 74
    shackle = "M18 34 V24 Q18 8 32 8 Q46 8 46 24 V34"
    out = path(shackle, "none", INK, 12) + path(shackle, "none", "#C9D1E0", 6)
    out += rect(8, 32, 48, 38, 10, GOLD[1], INK, 4) + rect(12, 35, 40, 14, 6, GOLD[0])
    out += circle(32, 49, 6, INK) + rect(29.5, 50, 5, 12, 2, INK)
    return svg(w, h, out)


# ---- scrollbars -----------------------------------------------------------------------------
def bar(w, h):
    r = min(w, h) / 2
    return svg(w, h, rect(2, 2, w - 4, h - 4, r - 2, "#2F4A78", INK, 3) + rect(5, 5, w - 10, h - 10, r - 5, "#3E5D92"))


def pointer(w, h):
    r = min(w, h) / 2
    return svg(w, h, rect(1.5, 1.5, w - 3, h - 3, r - 1.5, GOLD[0], INK, 3)
               + rect(5, 4, w - 10, (h - 8) * 0.35, min(w, h) * 0.15, GOLD[2], extra=' opacity="0.9"'))


# ---- shop panel -----------------------------------------------------------------------------
def rounded_ring(w, h, rim, r):
    outer = (f"M{r} 2 H{w - r} Q{w - 2} 2 {w - 2} {r} V{h - r} Q{w - 2} {h - 2} {w - r} {h - 2} H{r} "
             f"Q2 {h - 2} 2 {h - r} V{r} Q2 2 {r} 2 Z")
    ri = r - rim / 2
    x0, y0, x1, y1 = rim, rim + 44, w - rim, h - rim
    inner = (f"M{x0 + ri} {y0} H{x1 - ri} Q{x1} {y0} {x1} {y0 + ri} V{y1 - ri} Q{x1} {y1} {x1 - ri} {y1} "
             f"H{x0 + ri} Q{x0} {y1} {x0} {y1 - ri} V{y0 + ri} Q{x0} {y0} {x0 + ri} {y0} Z")
    return outer, inner


def shop_back():
    """Frame 0: the panel behind the cards, a deep friendly blue with soft stripes."""
    w, h = PANEL
    out = rect(6, 6, w - 12, h - 12, 34, "#3B6FB8")
    for i in range(0, w, 70):
        out += path(f"M{i} 6 L{i + 40} 6 L{i - 60} {h - 6} L{i - 100} {h - 6} Z", "#4A80C8", extra=' opacity="0.55"')
    # clip the stripes to the panel's rounded shape
    out = (f'<defs><clipPath id="panel"><rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="34"/></clipPath></defs>'
           f'<g clip-path="url(#panel)">{out}</g>')
    return svg(w, h, out)


def shop_front():
    """Frame 1: the rim over the row's ends and the caption's plate; the middle stays clear."""
    w, h = PANEL
    face, dark, light = BLUE
    outer, inner = rounded_ring(w, h, 18, 36)
    out = f'<path d="{outer} {inner}" fill="{dark}" fill-rule="evenodd"/>'
    out += f'<path d="{outer} {inner}" fill="{face}" fill-rule="evenodd" transform="translate(0 -4)"/>'
    out += rect(60, 8, w - 400, 8, 4, light, extra=' opacity="0.8"')
    out += path(outer, "none", INK, 4) + path(inner, "none", INK, 4)
    cx, cy, pw, ph = TITLE_PLATE
    out += rect(cx - pw / 2, cy - ph / 2 + 4, pw, ph, ph / 2, YELLOW[1], INK, 4)
    out += rect(cx - pw / 2, cy - ph / 2, pw, ph - 4, ph / 2, YELLOW[0])
    out += rect(cx - pw / 2 + 20, cy - ph / 2 + 5, pw - 40, 10, 5, YELLOW[2], extra=' opacity="0.8"')
    out += rect(cx - pw / 2, cy - ph / 2, pw, ph, ph / 2, "none", INK, 4)
    return svg(w, h, out)


def coin_tab(selected):
    w, h = 96, 110
    colours = YELLOW if selected else GREY
    out = button_body(4, 4, w - 8, h - 8, colours, r=24, edge=9)
    out += ui.coin(w / 2 - 10, h / 2 + 8, 20) + ui.coin(w / 2 + 10, h / 2 - 2, 20) + ui.coin(w / 2, h / 2 - 14, 20)
    return svg(w, h, out)


# ---- coin-pack cards ------------------------------------------------------------------------
# Coins in each pack's pile, from a handful to a mountain with a sack.
PILE_SIZES = [3, 5, 8, 11, 15, 20]


def pile(cx, base, count, r):
    """Coins stacked in rows, widest at the bottom, centred on cx, the bottom row on base."""
    out, left, row = "", count, 0
    width = 1
    while width * (width + 1) // 2 < count:
        width += 1
    rows = []
    while left > 0:
        n = min(width - row, left)
        rows.append(n)
        left -= n
        row += 1
    for j, n in enumerate(rows):
        y = base - j * r * 1.15
        for i in range(n):
            x = cx + (i - (n - 1) / 2) * r * 1.7
            out += ui.coin(x, y, r, sw=2.5)
    return out


def sack(cx, cy):
    body = (f"M{cx - 30} {cy + 34} Q{cx - 40} {cy} {cx - 16} {cy - 18} L{cx - 10} {cy - 28} "
            f"L{cx + 10} {cy - 28} L{cx + 16} {cy - 18} Q{cx + 40} {cy} {cx + 30} {cy + 34} Z")
    return (path(body, "#C98B4A", INK, 4) + path(f"M{cx - 14} {cy - 20} H{cx + 14}", "none", INK, 5)
            + circle(cx, cy + 10, 13, GOLD[0], INK, 3)
            + path(f"M{cx} {cy + 3} V{cy + 17} M{cx - 5} {cy + 6} H{cx + 4} M{cx - 4} {cy + 13} H{cx + 5}", "none", INK, 2.5))


def shop_card(index):
    w, h = CARD
    out = button_body(4, 4, w - 8, h - 8, ("#FFFFFF", "#C9D6EA", "#FFFFFF"), r=26, edge=10)
    # the coins band at the top, where the game writes how many coins the pack gives
    out += rect(16, 12, w - 32, 32, 16, "#2F4A78", INK, 3)
    # glow behind the pile grows with the pack
    out += circle(w / 2, 118, 44 + index * 5, GOLD[2], extra=' opacity="0.55"')
    if index >= 4:
        out += sack(w / 2 + 38, 112)
    out += pile(w / 2 - (12 if index >= 4 else 0), 150, PILE_SIZES[index], 11 + index)
    # the price plate at the bottom, where the game writes the price in diamonds: dark like the
    # coins band, so both the white price and the red one of a pack the player cannot afford
    # stand out by lightness, not by hue alone
    out += rect(22, h - 46, w - 44, 34, 17, PLATE[1], INK, 3)
    out += rect(22, h - 46, w - 44, 29, 15, PLATE[0])
    out += rect(22, h - 46, w - 44, 34, 17, "none", INK, 3)
    return svg(w, h, out)


def link_box():
    # Never drawn: the touch area of a page link. Barely-there ink keeps its box whole.
    return svg(100, 20, rect(0, 0, 100, 20, 0, WHITE, extra=' opacity="0.05"'))


put("spr_skin_btn", *[driver_cell(i, False) for i in range(7)])
put("spr_skin_btn_selected", *[driver_cell(i, True) for i in range(7)])
put("spr_new_char_btn", coming_soon_cell())
put("spr_coming_soon_lock", padlock())
put("spr_scrollbar_vertical", bar(BAR_THICK, V_BAR_LEN), origin=(0, 0))
put("spr_scroll_pointer_vertical", pointer(BAR_THICK, V_POINTER), origin=(0, 0))
put("spr_scrollbar_horizontal", bar(H_BAR_LEN, BAR_THICK), origin=(0, 0))
put("spr_scroll_pointer_horizontal", pointer(H_POINTER, BAR_THICK), origin=(0, 0))
# a screen-wide picture: at 2x it would not fit an atlas page
put("spr_shop_frame", shop_back(), shop_front(), origin=(0, 0), scale=1)
put("spr_shop_coin_tab", coin_tab(False), coin_tab(True))
put("spr_shop_item", *[shop_card(i) for i in range(6)])
put("spr_link_box", link_box())


def write():
    folder.write(HERE)


if __name__ == "__main__":
    write()
