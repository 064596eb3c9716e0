#!/usr/bin/env python3
"""Writes the prize chest: its pictures (this folder) and its animation
(../../skeletons/spr_chest_anim.json).

"open": the closed chest shakes, its lid pops up and tilts back, light and a heap of coins
rise out of it and sparkles burst; it stops there. "idle_open" loops the open chest: the
light turns and breathes, the lid bobs, the sparkles twinkle. The figure's origin is the
chest's middle. Same look as the shared UI: flat fills, one highlight, the ink outline.
Run it after a change: python3 generate.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import number as f, svg_with_comment as svg, write_json, write_text  # noqa: E402  (beside this folder)

SKELETON = os.path.normpath(os.path.join(HERE, "..", "..", "skeletons", "spr_chest_anim.json"))

INK = "#1F2440"
WOOD, WOOD_DARK, WOOD_LIGHT, WOOD_INSIDE = "#D9903F", "#A8652A", "#F2B56B", "#7A4A22"
GOLD, GOLD_DARK, GOLD_LIGHT = "#FFC928", "#E89B00", "#FFE57F"
RAYS = 12                 # the light turns by one ray pitch per idle loop, so it joins up
IDLE_LENGTH = 60
OPEN_LENGTH = 36
POP = 16                  # frame of "open" on which the lid pops
HINGE_Y = -8              # the lid's lower edge, from the chest's middle


def write(rel, text):
    write_text(os.path.join(HERE, rel), text)


def band(x, y, w, h, r=3):
    """A gold strap with its darker lower half and a light streak."""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{r}" fill="{GOLD_DARK}"/>'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w * 0.62)}" height="{f(h)}" rx="{r}" fill="{GOLD}"/>'
            f'<rect x="{f(x + w * 0.18)}" y="{f(y + 4)}" width="{f(max(2, w * 0.16))}" height="{f(h - 8)}" rx="1.5" '
            f'fill="{GOLD_LIGHT}"/>'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{r}" fill="none" stroke="{INK}" stroke-width="3"/>')


BASE_W, BASE_H = 214, 100


def base():
    x0, x1, y0, y1 = 7, BASE_W - 7, 6, BASE_H - 4
    box = f"M{x0} {y0} H{x1} V{y1 - 12} Q{x1} {y1} {x1 - 12} {y1} H{x0 + 12} Q{x0} {y1} {x0} {y1 - 12} Z"
    planks = "".join(f'<path d="M{x0} {y} H{x1}" stroke="{WOOD_DARK}" stroke-width="3"/>' for y in (36, 66))
    grain = "".join(f'<path d="M{x} {y} h{w}" stroke="{WOOD_LIGHT}" stroke-width="3" stroke-linecap="round"/>'
                    for x, y, w in ((44, 20, 30), (120, 50, 40), (60, 80, 26), (140, 82, 22)))
    lock = (f'<rect x="{BASE_W / 2 - 19}" y="0" width="38" height="44" rx="9" fill="{GOLD}" stroke="{INK}" stroke-width="3.5"/>'
            f'<rect x="{BASE_W / 2 - 13}" y="5" width="9" height="30" rx="4" fill="{GOLD_LIGHT}"/>'
            f'<circle cx="{BASE_W / 2}" cy="18" r="5.5" fill="{INK}"/>'
            f'<path d="M{BASE_W / 2} 20 L{BASE_W / 2 - 4} 33 H{BASE_W / 2 + 4} Z" fill="{INK}"/>')
    b = (f'<path d="{box}" fill="{WOOD}"/>\n{planks}{grain}\n'
         f'<rect x="{x0}" y="{y1 - 16}" width="{x1 - x0}" height="12" fill="{WOOD_DARK}" opacity="0.55"/>\n'
         f'{band(x0, y0, 24, y1 - y0)}{band(x1 - 24, y0, 24, y1 - y0)}\n'
         f'<path d="{box}" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>\n{lock}')
    write("spr_chest_base.svg", svg(BASE_W, BASE_H, b, "The chest's box, its lid left out."))
    return {"origin": [BASE_W / 2, 6]}


LID_W, LID_H = 226, 80


def lid():
    cx = LID_W / 2
    # closed: a rounded dome resting on the box
    dome = f"M8 74 V40 Q8 8 44 8 H{LID_W - 44} Q{LID_W - 8} 8 {LID_W - 8} 40 V74 Z"
    closed = (f'<path d="{dome}" fill="{WOOD}"/>'
              f'<path d="M30 22 Q{cx} 10 {LID_W - 30} 22" fill="none" stroke="{WOOD_LIGHT}" stroke-width="6" stroke-linecap="round"/>'
              f'<path d="M8 56 H{LID_W - 8}" stroke="{WOOD_DARK}" stroke-width="3"/>\n'
              f'{band(8, 62, LID_W - 16, 12, 4)}{band(12, 18, 24, 56)}{band(LID_W - 36, 18, 24, 56)}\n'
              f'<path d="{dome}" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>')
    write("spr_chest_lid/0.svg", svg(LID_W, LID_H, closed, "The chest's lid, closed."))
    # open: tilted back, its dark inside facing us, the rim on top
    inside = f"M16 74 L30 22 H{LID_W - 30} L{LID_W - 16} 74 Z"
    rim = f"M30 22 Q{cx} 0 {LID_W - 30} 22 Z"
    opened = (f'<path d="{rim}" fill="{WOOD}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
              f'<path d="{inside}" fill="{WOOD_INSIDE}"/>'
              f'<path d="M24 50 H{LID_W - 24}" stroke="#5E3717" stroke-width="3"/>\n'
              f'<path d="M16 74 L30 22" stroke="{GOLD}" stroke-width="9" stroke-linecap="round"/>'
              f'<path d="M{LID_W - 16} 74 L{LID_W - 30} 22" stroke="{GOLD}" stroke-width="9" stroke-linecap="round"/>\n'
              f'<path d="{inside}" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>')
    write("spr_chest_lid/1.svg", svg(LID_W, LID_H, opened, "The chest's lid, open and tilted back."))
    return {"origin": [cx, 74]}


def glow():
    size = 300
    c = size / 2
    rays = ""
    for k in range(RAYS):
        a0 = math.radians(k * 360 / RAYS - 7)
        a1 = math.radians(k * 360 / RAYS + 7)
        rays += (f'<path d="M{c} {c} L{f(c + c * math.cos(a0))} {f(c + c * math.sin(a0))} '
                 f'L{f(c + c * math.cos(a1))} {f(c + c * math.sin(a1))} Z" fill="url(#ray)"/>')
    b = (f'<defs><radialGradient id="ray" cx="{c}" cy="{c}" r="{c}" gradientUnits="userSpaceOnUse">'
         f'<stop offset="0.1" stop-color="#FFF6B0" stop-opacity="0.95"/><stop offset="1" stop-color="#FFE066" stop-opacity="0"/>'
         f'</radialGradient><radialGradient id="core"><stop offset="0" stop-color="#FFFFFF"/>'
         f'<stop offset="0.5" stop-color="#FFF3A0" stop-opacity="0.8"/><stop offset="1" stop-color="#FFE066" stop-opacity="0"/>'
         f'</radialGradient></defs>\n{rays}\n<circle cx="{c}" cy="{c}" r="{c * 0.55}" fill="url(#core)"/>')
    write("spr_chest_glow.svg", svg(size, size, b, "Light rising out of the open chest."))


def coins():
    w, h = 176, 56
    pile = f"M10 54 Q30 18 60 20 Q88 4 116 18 Q150 16 166 54 Z"
    b = f'<path d="{pile}" fill="{GOLD_DARK}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
    for x, y, r in ((40, 38, 13), (66, 28, 14), (94, 20, 15), (122, 30, 14), (146, 42, 12), (80, 44, 13), (112, 46, 12)):
        b += (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
              f'<circle cx="{x}" cy="{y}" r="{r - 5}" fill="none" stroke="{GOLD_DARK}" stroke-width="2.5"/>'
              f'<path d="M{x - r * 0.45} {y - r * 0.3} q3 -4 7 -4" stroke="#FFFFFF" stroke-width="2.5" fill="none" '
              f'stroke-linecap="round" opacity="0.85"/>')
    b += (f'<path d="M52 12 L64 6 L70 18 L58 24 Z" fill="#7FE3FF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
          f'<path d="M132 8 L144 14 L138 26 L126 20 Z" fill="#B58CFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    write("spr_chest_coins.svg", svg(w, h, b, "Coins and gems heaped in the open chest."))
    return {"origin": [w / 2, h]}


def sparkle():
    c = 20
    d = (f"M{c} 1 Q{c + 3} {c - 3} {2 * c - 1} {c} Q{c + 3} {c + 3} {c} {2 * c - 1} "
         f"Q{c - 3} {c + 3} 1 {c} Q{c - 3} {c - 3} {c} 1 Z")
    b = (f'<path d="{d}" fill="#FFFFFF" stroke="{GOLD}" stroke-width="2.5" stroke-linejoin="round"/>'
         f'<circle cx="{c}" cy="{c}" r="3" fill="{GOLD_LIGHT}"/>')
    write("spr_chest_sparkle.svg", svg(2 * c, 2 * c, b, "A twinkle around the open chest."))


# ---- the animation ---------------------------------------------------------------------
SPARKLES = [(-118, -40), (116, -52), (-70, -112), (78, -120), (0, -150)]
LID_OPEN = {"x": -4, "y": -30, "rotation": 6}


def key(frame, value, ease="linear"):
    return {"frame": frame, "value": round(value, 2), "ease": ease}


def open_clip():
    shake = [key(0, 0, "smooth"), key(3, -4, "smooth"), key(6, 4, "smooth"), key(9, -5, "smooth"),
             key(12, 4, "smooth"), key(POP, 0)]
    tracks = {
        "chest": {"rotation": shake,
                  "scale_y": [key(0, 1), key(POP - 3, 0.9, "smooth"), key(POP + 2, 1.08, "smooth"), key(POP + 7, 1)],
                  "scale_x": [key(0, 1), key(POP - 3, 1.08, "smooth"), key(POP + 2, 0.95, "smooth"), key(POP + 7, 1)]},
        "lid": {"frame": [key(0, 0, "step"), key(POP, 1, "step")],
                "y": [key(POP, 0, "smooth"), key(POP + 5, LID_OPEN["y"] - 14, "smooth"), key(POP + 10, LID_OPEN["y"])],
                "x": [key(POP, 0, "smooth"), key(POP + 6, LID_OPEN["x"])],
                "rotation": [key(POP, 0, "smooth"), key(POP + 5, 14, "smooth"), key(POP + 10, LID_OPEN["rotation"])]},
        "glow": {"alpha": [key(POP, 0), key(POP + 6, 1)],
                 "scale_x": [key(POP, 0.2, "smooth"), key(POP + 8, 1.15, "smooth"), key(OPEN_LENGTH, 1)],
                 "scale_y": [key(POP, 0.2, "smooth"), key(POP + 8, 1.15, "smooth"), key(OPEN_LENGTH, 1)]},
        "coins": {"alpha": [key(POP, 0), key(POP + 2, 1)],
                  "y": [key(POP, 34, "smooth"), key(POP + 6, -8, "smooth"), key(POP + 11, 0)]},
    }
    for i, _ in enumerate(SPARKLES):
        start = POP + 2 + i
        tracks[f"sparkle_{i}"] = {"alpha": [key(start, 0), key(start + 3, 1), key(OPEN_LENGTH, 0.8)],
                                  "scale_x": [key(start, 0, "smooth"), key(start + 6, 1.3, "smooth"), key(start + 12, 0.8)],
                                  "scale_y": [key(start, 0, "smooth"), key(start + 6, 1.3, "smooth"), key(start + 12, 0.8)],
                                  "y": [key(start, 40, "smooth"), key(start + 8, 0)]}
    return {"length": OPEN_LENGTH, "fps": 30, "loop": False, "tracks": tracks}


def idle_open_clip():
    n = IDLE_LENGTH
    tracks = {
        "lid": {"frame": [key(0, 1, "step")],
                "x": [key(0, LID_OPEN["x"])],
                "y": [key(0, LID_OPEN["y"], "smooth"), key(n / 2, LID_OPEN["y"] - 5, "smooth"), key(n, LID_OPEN["y"])],
                "rotation": [key(0, LID_OPEN["rotation"], "smooth"), key(n / 2, LID_OPEN["rotation"] + 2, "smooth"),
                             key(n, LID_OPEN["rotation"])]},
        "glow": {"alpha": [key(0, 1)],
                 "rotation": [key(0, 0), key(n, -360 / RAYS)],
                 "scale_x": [key(0, 1, "smooth"), key(n / 2, 1.08, "smooth"), key(n, 1)],
                 "scale_y": [key(0, 1, "smooth"), key(n / 2, 1.08, "smooth"), key(n, 1)]},
        "coins": {"alpha": [key(0, 1)]},
    }
    for i in range(len(SPARKLES)):
        # each twinkles once a loop, 10 frames after the one before; at rest between
        t0 = 4 + 10 * i
        def twinkle(low, high):
            return [key(0, 0.8), key(t0, 0.8, "smooth"), key(t0 + 5, low, "smooth"), key(t0 + 10, high, "smooth"),
                    key(t0 + 15, 0.8), key(n, 0.8)]
        tracks[f"sparkle_{i}"] = {"alpha": twinkle(0.25, 1), "scale_x": twinkle(0.5, 1.15), "scale_y": twinkle(0.5, 1.15)}
    return {"length": n, "fps": 30, "loop": True, "tracks": tracks}


def skeleton():
    bones = [{"name": "chest", "order": 0},
             {"name": "glow", "parent": "chest", "y": HINGE_Y - 10, "order": 1, "part": {"image": "spr_chest_glow"}},
             {"name": "coins", "parent": "chest", "y": HINGE_Y + 20, "order": 2, "part": {"image": "spr_chest_coins"}},
             {"name": "base", "parent": "chest", "y": HINGE_Y, "order": 3, "part": {"image": "spr_chest_base"}},
             {"name": "lid", "parent": "chest", "y": HINGE_Y + 4, "order": 4, "part": {"image": "spr_chest_lid"}}]
    for i, (x, y) in enumerate(SPARKLES):
        bones.append({"name": f"sparkle_{i}", "parent": "chest", "x": x, "y": y, "order": 5,
                      "part": {"image": "spr_chest_sparkle"}})
    data = {"bones": bones, "clips": {"open": open_clip(), "idle_open": idle_open_clip()}}
    write_json(SKELETON, data)


def main():
    settings = {"spr_chest_base": base(), "spr_chest_lid": lid(), "spr_chest_coins": coins()}
    glow()
    sparkle()
    write_json(os.path.join(HERE, "images.json"), settings, sort_keys=True)
    skeleton()


if __name__ == "__main__":
    main()
