#!/usr/bin/env python3
"""Writes the start logo: its pictures (this folder) and its animation
(../../skeletons/spr_start_logo.json).

A little red car drives in over a bumpy green hill, wheels turning, squashes as it stops,
and the letters of the title pop up one after the other. The letters are drawn as thick
rounded strokes (ink first, colour on top), so no font is involved. The start screen draws
the figure at half scale around the view's centre; the root bone doubles it back, so the
numbers below are screen pixels. Run it after a change: python3 generate.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import number as f, svg_with_comment as svg, write_json, write_text  # noqa: E402  (beside this folder)

SKELETON = os.path.normpath(os.path.join(HERE, "..", "..", "skeletons", "spr_start_logo.json"))

INK = "#1F2440"
FPS = 30
LENGTH = 75            # 2.5 s; the start screen leaves when the clip ends
DRIVE_END = 42         # the car stops at the centre on this frame
LETTER_START = 24      # the first letter pops on this frame
LETTER_STEP = 4        # frames between two letters
WHEEL_R = 20
WHEEL_X = 44           # wheel centres left and right of the car's middle
HILL_LEFT, HILL_RIGHT, HILL_TOP, HILL_BOTTOM = -340, 340, 70, 225
ROAD_HALF = 10          # half the road band: the wheels stand on its top

TITLE = [("B", "#F0473C"), ("U", "#FFB000"), ("M", "#FFD23F"), ("P", "#5BC236"), ("Y", "#4DA3E8"),
         ("R", "#FF7A3D"), ("O", "#FFC928"), ("A", "#5BC236"), ("D", "#9B6BE8")]
LETTER_W, LETTER_H = 84, 104
# Letter centre lines in a LETTER_W x LETTER_H cell (strokes are drawn thick over them).
LETTER_STROKES = {
    "B": "M26 18 V86 M26 18 H46 Q64 18 64 35 Q64 51 46 51 H26 M26 51 H49 Q68 51 68 68 Q68 86 49 86 H26",
    "U": "M22 18 V60 Q22 86 42 86 Q62 86 62 60 V18",
    "M": "M16 86 V18 L42 56 L68 18 V86",
    "P": "M26 86 V18 H46 Q66 18 66 37 Q66 56 46 56 H26",
    "Y": "M18 18 L42 50 L66 18 M42 50 V86",
    "R": "M26 86 V18 H46 Q66 18 66 37 Q66 56 46 56 H26 M44 56 L66 86",
    "O": "M42 18 Q64 18 64 52 Q64 86 42 86 Q20 86 20 52 Q20 18 42 18 Z",
    "A": "M18 86 L42 18 L66 86 M28 62 H56",
    "D": "M26 18 V86 H40 Q66 86 66 52 Q66 18 40 18 Z",
}


def write(rel, text):
    write_text(os.path.join(HERE, rel), text)


# ---- the road over the hill -----------------------------------------------------------
def road_y(x):
    """Top of the road at x (screen pixels from the centre): a hill with small bumps."""
    # the bumps fade out at the centre, where the car comes to rest level
    bumps = 8 * math.sin(2 * math.pi * x / 150) * (1 - math.exp(-(x / 70) ** 2))
    return 128 - 34 * math.exp(-(x / 170) ** 2) + bumps


def road_slope(x):
    return (road_y(x + 0.5) - road_y(x - 0.5))


def hill():
    ox, oy = -HILL_LEFT, -HILL_TOP            # image pixel = screen pixel + (ox, oy)
    xs = [x for x in range(-300, 301, 10)]
    top = " L".join(f"{f(x + ox)} {f(road_y(x) + oy)}" for x in xs)
    left_end = f"M{f(-300 + ox)} {f(road_y(-300) + oy)}"
    body = (f"{left_end} L{top} C{f(330 + ox)} {f(road_y(300) + oy)} {f(338 + ox)} {f(200 + oy)} "
            f"{f(324 + ox)} {f(HILL_BOTTOM - 4 + oy)} H{f(-324 + ox)} C{f(-338 + ox)} {f(200 + oy)} "
            f"{f(-330 + ox)} {f(road_y(-300) + oy)} {f(-300 + ox)} {f(road_y(-300) + oy)} Z")
    road = f"{left_end} L{top}"
    dashes = "".join(
        f'<path d="M{f(x + ox)} {f(road_y(x) + oy + 1)} L{f(x + 14 + ox)} {f(road_y(x + 14) + oy + 1)}" '
        f'stroke="#FFF3C4" stroke-width="3" stroke-linecap="round"/>'
        for x in range(-290, 290, 40))
    flowers = ""
    for i, (x, dy, c) in enumerate([(-250, 40, "#FF9A90"), (-170, 62, "#FFFFFF"), (-90, 36, "#FFD23F"),
                                     (-20, 70, "#FF9A90"), (60, 44, "#FFFFFF"), (140, 66, "#FFD23F"),
                                     (220, 42, "#FF9A90"), (270, 70, "#FFFFFF")]):
        cx, cy = x + ox, road_y(x) + oy + dy
        flowers += "".join(f'<circle cx="{f(cx + 4 * math.cos(a))}" cy="{f(cy + 4 * math.sin(a))}" r="3.2" fill="{c}"/>'
                           for a in (k * math.pi * 2 / 5 for k in range(5)))
        flowers += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="2.4" fill="#FFB000"/>'
    w, h = HILL_RIGHT - HILL_LEFT, HILL_BOTTOM - HILL_TOP
    b = (f'<defs><clipPath id="hill"><path d="{body}"/></clipPath></defs>\n'
         f'<path d="{body}" fill="#7ED957"/>\n'
         f'<g clip-path="url(#hill)"><rect x="0" y="{f(h - 52)}" width="{w}" height="60" fill="#5BC236"/>'
         f'<ellipse cx="{f(w * 0.3)}" cy="{f(h - 40)}" rx="120" ry="24" fill="#9BE07A" opacity="0.6"/></g>\n'
         f'{flowers}\n'
         f'<path d="{road}" fill="none" stroke="{INK}" stroke-width="24" stroke-linejoin="round" stroke-linecap="round"/>\n'
         f'<path d="{road}" fill="none" stroke="#E8A25A" stroke-width="16" stroke-linejoin="round" stroke-linecap="round"/>\n'
         f'{dashes}\n'
         f'<path d="{body}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    write("spr_start_logo_hill.svg", svg(w, h, b, "The bumpy hill the logo's car drives over."))
    return {"origin": [ox, 0]}


# ---- the car ----------------------------------------------------------------------------
CAR_W, CAR_H, CAR_GROUND = 150, 100, 96


def car():
    lw, rw, wy = CAR_W / 2 - WHEEL_X, CAR_W / 2 + WHEEL_X, CAR_GROUND - WHEEL_R
    body = ("M12 74 Q8 52 30 49 L48 47 Q56 22 80 20 L100 20 Q118 22 124 47 L133 49 "
            "Q145 52 145 68 Q145 82 131 82 H22 Q12 82 12 74 Z")
    b = (f'<defs><clipPath id="car"><path d="{body}"/></clipPath></defs>\n'
         f'<path d="{body}" fill="#F0473C"/>\n'
         f'<g clip-path="url(#car)"><rect x="0" y="68" width="{CAR_W}" height="20" fill="#B8281F"/>'
         f'<rect x="30" y="52" width="100" height="7" rx="3.5" fill="#FFFFFF"/></g>\n'
         f'<circle cx="{f(lw)}" cy="{f(wy)}" r="{WHEEL_R + 5}" fill="{INK}"/>'
         f'<circle cx="{f(rw)}" cy="{f(wy)}" r="{WHEEL_R + 5}" fill="{INK}"/>\n'
         f'<path d="{body}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
         f'<path d="M57 46 Q62 29 80 27 L99 27 Q113 29 117 46 Z" fill="#9CD3FF" stroke="{INK}" '
         f'stroke-width="3.5" stroke-linejoin="round"/>\n'
         f'<path d="M88 27 V46" stroke="{INK}" stroke-width="3"/>'
         f'<path d="M64 41 Q68 32 78 31" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.8"/>\n'
         f'<ellipse cx="108" cy="40" rx="7" ry="6" fill="#FFD9B0" stroke="{INK}" stroke-width="2.5"/>'
         f'<path d="M100 37 Q108 28 116 37 Z" fill="#FFB000" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>\n'
         f'<circle cx="139" cy="60" r="5" fill="#FFE57F" stroke="{INK}" stroke-width="2.5"/>'
         f'<rect x="12" y="55" width="7" height="9" rx="3" fill="#FFD23F" stroke="{INK}" stroke-width="2.5"/>\n'
         f'<path d="M84 20 Q90 10 98 12" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
         f'<circle cx="99" cy="12" r="4" fill="#FFD23F" stroke="{INK}" stroke-width="2.5"/>')
    write("spr_start_logo_car.svg", svg(CAR_W, CAR_H, b, "The logo's car, its wheels left out: they turn on bones."))
    return {"origin": [CAR_W / 2, CAR_GROUND]}


def wheel():
    c = WHEEL_R + 2
    bolts = "".join(f'<circle cx="{f(c + 6 * math.cos(a))}" cy="{f(c + 6 * math.sin(a))}" r="1.8" fill="{INK}"/>'
                    for a in (k * math.pi * 2 / 5 for k in range(5)))
    b = (f'<circle cx="{c}" cy="{c}" r="{WHEEL_R}" fill="#2B3563" stroke="{INK}" stroke-width="3"/>\n'
         f'<path d="M{c - 14} {c - 10} A17 17 0 0 1 {c + 4} {c - 17}" fill="none" stroke="#5A6699" stroke-width="3" stroke-linecap="round"/>\n'
         f'<circle cx="{c}" cy="{c}" r="10.5" fill="#E6ECF5" stroke="{INK}" stroke-width="2.5"/>{bolts}\n'
         f'<circle cx="{c}" cy="{c}" r="2.5" fill="#FFB000"/>')
    write("spr_start_logo_wheel.svg", svg(2 * c, 2 * c, b, "A wheel of the logo's car."))


def puff():
    b = ('<circle cx="16" cy="22" r="10" fill="#FFFFFF" stroke="#C9D3E6" stroke-width="2.5"/>'
         '<circle cx="28" cy="16" r="12" fill="#FFFFFF" stroke="#C9D3E6" stroke-width="2.5"/>'
         '<circle cx="38" cy="24" r="8" fill="#FFFFFF" stroke="#C9D3E6" stroke-width="2.5"/>'
         '<path d="M12 24 Q28 30 42 24" fill="#FFFFFF"/>')
    write("spr_start_logo_puff.svg", svg(50, 36, b, "A dust puff behind the logo's car."))


def letters():
    for frame, (ch, colour) in enumerate(TITLE):
        d = LETTER_STROKES[ch]
        b = (f'<path d="{d}" transform="translate(0 4)" fill="none" stroke="{INK}" stroke-width="30" '
             f'stroke-linecap="round" stroke-linejoin="round" opacity="0.35"/>\n'
             f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="28" stroke-linecap="round" stroke-linejoin="round"/>\n'
             f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>\n'
             f'<path d="{d}" transform="translate(-2 -3)" fill="none" stroke="#FFFFFF" stroke-width="4" '
             f'stroke-linecap="round" stroke-linejoin="round" opacity="0.55"/>')
        write(os.path.join("spr_start_logo_letter", f"{frame}.svg"),
              svg(LETTER_W, LETTER_H, b, f"The title's letter {ch}."))


# ---- the animation ---------------------------------------------------------------------
def key(frame, value, ease="linear"):
    return {"frame": frame, "value": round(value, 2), "ease": ease}


def drive_x(frame):
    t = min(1.0, frame / DRIVE_END)
    return -300 + 300 * (1 - (1 - t) ** 2)


def car_tracks():
    xs, ys, rot, wheel_rot = [], [], [], []
    for frame in list(range(0, DRIVE_END, 2)) + [DRIVE_END]:
        x = drive_x(frame)
        hop = 16 * math.sin(math.pi * (frame - 14) / 10) if 14 <= frame <= 24 else 0
        xs.append(key(frame, x))
        ys.append(key(frame, road_y(x) - road_y(0) - hop))  # added to the rest height
        rot.append(key(frame, -math.degrees(math.atan(road_slope(x))) + (6 if hop > 0 else 0)))
        wheel_rot.append(key(frame, -math.degrees((x + 300) / WHEEL_R)))
    squash = DRIVE_END
    return {
        "car": {"x": xs, "y": ys, "rotation": rot,
                "scale_y": [key(squash, 1, "smooth"), key(squash + 4, 0.86, "smooth"), key(squash + 9, 1.08, "smooth"),
                            key(squash + 14, 1)],
                "scale_x": [key(squash, 1, "smooth"), key(squash + 4, 1.1, "smooth"), key(squash + 9, 0.95, "smooth"),
                            key(squash + 14, 1)]},
        "wheel_back": {"rotation": wheel_rot},
        "wheel_front": {"rotation": wheel_rot},
        "puff": {"alpha": [key(0, 0), key(4, 0.9), key(12, 0), key(16, 0.9), key(26, 0), key(30, 0.8), key(DRIVE_END, 0)],
                 "scale_x": [key(0, 0.6), key(12, 1.3), key(16, 0.6), key(26, 1.3), key(30, 0.6), key(DRIVE_END, 1.4)],
                 "scale_y": [key(0, 0.6), key(12, 1.3), key(16, 0.6), key(26, 1.3), key(30, 0.6), key(DRIVE_END, 1.4)]},
    }


def letter_layout():
    out = []
    for i in range(len(TITLE)):
        if i < 5:
            x, y = (i - 2) * 76, -165
        else:
            x, y = (i - 5 - 1.5) * 76, -62
        out.append((x, y))
    return out


def skeleton():
    bones = [{"name": "logo", "scale_x": 2, "scale_y": 2},
             {"name": "hill", "parent": "logo", "y": HILL_TOP, "order": 0, "part": {"image": "spr_start_logo_hill"}},
             {"name": "car", "parent": "logo", "x": 0, "y": road_y(0) - ROAD_HALF, "order": 3,
              "part": {"image": "spr_start_logo_car"}},
             {"name": "puff", "parent": "car", "x": -CAR_W / 2 - 6, "y": -24, "order": 2,
              "part": {"image": "spr_start_logo_puff"}},
             {"name": "wheel_back", "parent": "car", "x": -WHEEL_X, "y": -WHEEL_R, "order": 4,
              "part": {"image": "spr_start_logo_wheel"}},
             {"name": "wheel_front", "parent": "car", "x": WHEEL_X, "y": -WHEEL_R, "order": 4,
              "part": {"image": "spr_start_logo_wheel"}}]
    tracks = car_tracks()
    for i, (x, y) in enumerate(letter_layout()):
        name = f"letter_{i}"
        bones.append({"name": name, "parent": "logo", "x": round(x, 2), "y": y, "order": 10 + i,
                      "rotation": (-4 if i % 2 else 4),
                      "part": {"image": "spr_start_logo_letter", "frame": i}})
        start = LETTER_START + LETTER_STEP * i
        tracks[name] = {
            "scale_x": [key(start, 0, "smooth"), key(start + 5, 1.25, "smooth"), key(start + 9, 1)],
            "scale_y": [key(start, 0, "smooth"), key(start + 4, 1.35, "smooth"), key(start + 9, 1)],
            "y": [key(start, 30, "smooth"), key(start + 5, -8, "smooth"), key(start + 9, 0)],
            "alpha": [key(start, 0), key(start + 2, 1)],
        }
    for bone in bones:
        for k in ("x", "y"):
            if k in bone:
                bone[k] = round(bone[k], 2)
    data = {"bones": bones,
            "clips": {"logo": {"length": LENGTH, "fps": FPS, "loop": False, "tracks": tracks}}}
    write_json(SKELETON, data)


def main():
    settings = {"spr_start_logo_hill": hill(), "spr_start_logo_car": car()}
    wheel()
    puff()
    letters()
    write_json(os.path.join(HERE, "images.json"), settings, sort_keys=True)
    skeleton()


if __name__ == "__main__":
    main()
