#!/usr/bin/env python3
"""Writes the SVG parts of the seven drivers into this folder and their skeleton files into
data/skeletons/.

Every driver is a head (three faces: 0 glad, 1 laughing, 2 scared), a torso, an arm and a
leg, drawn once in standing-figure pixels. The standing (profile) figure uses them at full
size; the figure in the car uses a smaller copy of head, torso and arm with the same outline
width, so both read cleanly. Run it after changing a driver: python3 generate.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import write_json, write_text as write  # noqa: E402  (beside this folder)
SKELETONS = os.path.normpath(os.path.join(HERE, "..", "..", "skeletons"))
INK = "#1F2440"
RACE = 0.3  # size of the in-car parts relative to the standing figure

DRIVERS = {
    "skinny_guy": dict(skin="#FFD3B0", shirt="#7BC043", pants="#3F6CB5", shoe="#F0473C", width=64,
                       hair="#8A4B22", lips="#C4524A"),
    "panda_girl": dict(skin="#FFE0C8", shirt="#FFFFFF", pants="#2E3350", shoe="#FF6F9F", width=90,
                       hair="#2E3350", lips="#E0506A"),
    "fat_guy": dict(skin="#F4C29A", shirt="#F0473C", pants="#3A5F9E", shoe="#6B3A1E", width=132,
                    hair="#5B3A1E", lips="#B5483E"),
    "goth_girl": dict(skin="#F3E6F0", shirt="#2E2440", pants="#4A2A66", shoe="#1F2440", width=84,
                      hair="#241B33", lips="#8E3BC4"),
    "banana_guy": dict(skin="#FFD9B3", shirt="#FFE14D", pants="#FFE14D", shoe="#7A4A1E", width=96,
                       hair="#FFE14D", lips="#C4524A"),
    "hillbilly": dict(skin="#F5BF94", shirt="#E0453A", pants="#4C7FD0", shoe="#7A4A1E", width=96,
                      hair="#C9722E", lips="#B5483E"),
    "rocker": dict(skin="#FFD0AE", shirt="#2E3350", pants="#3A3F5C", shoe="#1F2440", width=90,
                   hair="#F0473C", lips="#C4524A"),
}

HEAD_W, HEAD_H, HEAD_ORIGIN = 170, 190, (88, 172)     # origin: the neck
TORSO_H = 104
ARM_W, ARM_H, ARM_ORIGIN = 40, 100, (20, 14)          # origin: the shoulder
LEG_W, LEG_H, LEG_ORIGIN = 56, 108, (22, 8)           # origin: the hip joint


def svg(w, h, body, scale=1.0):
    sw, sh = round(w * scale, 1), round(h * scale, 1)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{sw:g}" height="{sh:g}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


def shape(tag, o, fill, **attrs):
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    stroke = f' stroke="{INK}" stroke-width="{o:g}" stroke-linejoin="round" stroke-linecap="round"' if o else ""
    return f'<{tag} {extra} fill="{fill}"{stroke}/>'


# ---------------------------------------------------------------- faces ------------------
def eyes(face, o, d):
    """Eyes and brows of the three faces; the figure looks a little to the right."""
    out = []
    for ex in (72, 110):
        if face == 0:
            out.append(shape("ellipse", d, "#FFFFFF", cx=ex, cy=104, rx=10, ry=13))
            out.append(shape("circle", 0, INK, cx=ex + 3, cy=106, r=6.5))
            out.append(shape("circle", 0, "#FFFFFF", cx=ex + 5, cy=103, r=2.2))
            out.append(f'<path d="M {ex - 9} 84 Q {ex} 79 {ex + 9} 84" fill="none" stroke="{INK}" stroke-width="{d:g}" stroke-linecap="round"/>')
        elif face == 1:
            out.append(f'<path d="M {ex - 10} 108 Q {ex} 94 {ex + 10} 108" fill="none" stroke="{INK}" stroke-width="{d * 1.6:g}" stroke-linecap="round"/>')
            out.append(f'<path d="M {ex - 9} 82 Q {ex} 76 {ex + 9} 82" fill="none" stroke="{INK}" stroke-width="{d:g}" stroke-linecap="round"/>')
        else:
            out.append(shape("circle", d, "#FFFFFF", cx=ex, cy=104, r=13))
            out.append(shape("circle", 0, INK, cx=ex + 1, cy=104, r=3.5))
            tilt = -5 if ex < 90 else 5
            out.append(f'<path d="M {ex - 10} {78 - tilt} L {ex + 10} {78 + tilt}" fill="none" stroke="{INK}" stroke-width="{d:g}" stroke-linecap="round"/>')
    return "".join(out)


def mouth(face, o, d, lips):
    if face == 0:
        return f'<path d="M 80 134 Q 96 148 114 132" fill="none" stroke="{INK}" stroke-width="{d * 1.3:g}" stroke-linecap="round"/>'
    if face == 1:
        return (f'<path d="M 76 128 Q 96 132 118 126 Q 114 158 94 156 Q 78 154 76 128 Z" fill="{lips}" stroke="{INK}" stroke-width="{d:g}" stroke-linejoin="round"/>'
                f'<path d="M 84 147 Q 94 140 106 148 Q 98 156 88 152 Z" fill="#FF9AA2"/>'
                f'<path d="M 80 130 Q 96 134 114 129 L 113 135 Q 96 139 81 136 Z" fill="#FFFFFF"/>')
    return shape("ellipse", d, lips, cx=98, cy=140, rx=8, ry=10)


def face_base(p, o, d):
    skin = p["skin"]
    return (shape("circle", o, skin, cx=36, cy=112, r=13) +
            shape("circle", 0, "#F2A08C", cx=37, cy=113, r=5) +
            shape("circle", o, skin, cx=88, cy=112, r=56) +
            shape("ellipse", 0, "#FF9AA2", cx=60, cy=126, rx=10, ry=6, opacity=0.6) +
            shape("ellipse", 0, "#FF9AA2", cx=126, cy=124, rx=8, ry=6, opacity=0.6) +
            f'<path d="M 124 110 Q 134 116 124 122" fill="none" stroke="{INK}" stroke-width="{d:g}" stroke-linecap="round"/>')


def hair_back(name, p, o, d):
    h = p["hair"]
    if name == "goth_girl":
        return (shape("path", o, h, d="M 28 100 Q 24 40 88 38 Q 152 40 148 100 L 152 168 Q 130 176 124 150 L 56 150 Q 48 178 24 168 Z") +
                shape("circle", o, h, cx=26, cy=70, r=20) + shape("circle", o, "#8E3BC4", cx=34, cy=56, r=8))
    if name == "panda_girl":
        return shape("circle", o, h, cx=44, cy=52, r=20) + shape("circle", o, h, cx=132, cy=52, r=20)
    if name == "rocker":
        return shape("path", o, h, d="M 30 110 Q 20 150 40 170 L 60 140 Z")
    return ""


def hair_front(name, p, o, d):
    h = p["hair"]
    if name == "skinny_guy":
        return shape("path", o, h, d="M 34 96 Q 30 52 70 46 L 64 28 L 86 42 L 92 22 L 104 44 L 124 34 L 122 54 Q 142 66 140 86 Q 112 70 84 76 Q 56 80 34 96 Z")
    if name == "panda_girl":
        return (shape("path", o, "#FFFFFF", d="M 30 104 Q 26 46 88 44 Q 150 46 146 104 Q 128 74 88 72 Q 50 74 30 104 Z") +
                shape("circle", 0, "#FF9AA2", cx=44, cy=52, r=8) + shape("circle", 0, "#FF9AA2", cx=132, cy=52, r=8))
    if name == "fat_guy":
        return (shape("path", o, h, d="M 36 90 Q 44 54 88 54 Q 132 54 140 88 Q 118 66 88 68 Q 60 68 36 90 Z") +
                shape("path", d, h, d="M 80 118 Q 96 110 114 116 Q 118 124 108 124 Q 96 120 84 124 Q 74 124 80 118 Z"))
    if name == "goth_girl":
        return shape("path", o, h, d="M 34 104 Q 30 48 90 46 Q 148 50 144 100 L 130 86 L 122 100 L 112 82 L 100 98 L 90 80 L 78 98 L 68 82 L 58 100 L 48 84 Z")
    if name == "banana_guy":
        return (shape("path", o, "#FFE14D", d="M 30 112 Q 20 40 70 12 Q 78 6 86 10 Q 150 40 146 112 Q 120 72 88 72 Q 56 72 30 112 Z") +
                shape("path", o, "#7A4A1E", d="M 66 16 L 70 0 L 84 2 L 84 12 Z") +
                f'<path d="M 56 40 Q 70 26 86 22" fill="none" stroke="#FFF4A8" stroke-width="{o * 1.5:g}" stroke-linecap="round"/>')
    if name == "hillbilly":
        return (shape("path", o, "#F6C36B", d="M 16 76 Q 88 56 160 76 Q 166 86 150 86 L 28 86 Q 10 86 16 76 Z") +
                shape("path", o, "#F6C36B", d="M 46 78 Q 44 30 88 28 Q 132 30 130 78 Z") +
                shape("rect", 0, "#E0453A", x=46, y=62, width=84, height=10) +
                f'<path d="M 118 140 L 150 126" stroke="#F6C36B" stroke-width="{d * 1.5:g}" stroke-linecap="round"/>')
    if name == "rocker":
        return (shape("path", o, h, d="M 36 94 Q 34 62 56 52 L 50 20 L 72 44 L 78 6 L 94 42 L 110 10 L 112 46 L 138 26 L 128 60 Q 144 74 140 92 Q 112 72 88 74 Q 58 76 36 94 Z") +
                shape("rect", d, INK, x=52, y=66, width=80, height=12, rx=6) +
                shape("rect", 0, "#6EC6F5", x=58, y=68, width=26, height=6, rx=3) +
                shape("rect", 0, "#6EC6F5", x=96, y=68, width=26, height=6, rx=3))
    return ""


def head(name, p, face, o, d):
    panda_patches = ""
    if name == "panda_girl":
        panda_patches = (shape("ellipse", 0, "#2E3350", cx=72, cy=106, rx=16, ry=19, opacity=0.35) +
                         shape("ellipse", 0, "#2E3350", cx=110, cy=106, rx=16, ry=19, opacity=0.35))
    lips = p["lips"]
    beard = ""
    if name == "hillbilly":
        beard = shape("path", o, p["hair"], d="M 40 118 Q 52 178 92 174 Q 138 170 142 118 Q 120 128 92 126 Q 62 128 40 118 Z")
    return (hair_back(name, p, o, d) + face_base(p, o, d) + panda_patches + beard + eyes(face, o, d) +
            mouth(face, o, d, lips) + hair_front(name, p, o, d))


# ---------------------------------------------------------------- body parts -------------
def torso(name, p, o, d):
    w = p["width"]
    pad = 8
    cw = w + 2 * pad
    x0, x1 = pad, pad + w
    shirt = p["shirt"]
    body = (f'M {x0 + 6} {TORSO_H} Q {x0 - 4} {TORSO_H * 0.5} {x0 + 10} 12 Q {cw / 2} -2 {x1 - 10} 12 '
            f'Q {x1 + 4} {TORSO_H * 0.5} {x1 - 6} {TORSO_H} Z')
    if name == "fat_guy":
        body = (f'M {x0 + 14} {TORSO_H} Q {x0 - 8} {TORSO_H * 0.6} {x0 + 16} 14 Q {cw / 2} -4 {x1 - 16} 14 '
                f'Q {x1 + 8} {TORSO_H * 0.6} {x1 - 14} {TORSO_H} Z')
    parts = [shape("path", o, shirt, d=body)]
    mid = cw / 2
    if name == "skinny_guy":
        parts.append(shape("rect", 0, "#FFFFFF", x=x0 + 4, y=44, width=w - 8, height=10))
    elif name == "panda_girl":
        parts.append(shape("ellipse", d, "#2E3350", cx=mid, cy=14, rx=w / 2 - 4, ry=12))
        parts.append(shape("path", d, "#FFC0D0", d=f"M {mid - 18} 50 Q {mid - 18} 40 {mid - 9} 40 Q {mid} 40 {mid} 49 Q {mid} 40 {mid + 9} 40 Q {mid + 18} 40 {mid + 18} 50 Q {mid + 14} 62 {mid} 72 Q {mid - 14} 62 {mid - 18} 50 Z"))
    elif name == "fat_guy":
        parts += [shape("circle", 0, "#FFFFFF", cx=mid, cy=y, r=4) for y in (36, 60, 84)]
        parts.append(f'<path d="M {mid} 12 L {mid} {TORSO_H}" stroke="{INK}" stroke-width="{d:g}"/>')
    elif name == "goth_girl":
        parts.append(shape("path", d, "#8E3BC4", d=f"M {mid - 12} 44 Q {mid - 12} 34 {mid - 6} 34 Q {mid} 34 {mid} 42 Q {mid} 34 {mid + 6} 34 Q {mid + 12} 34 {mid + 12} 44 Q {mid + 8} 54 {mid} 60 Q {mid - 8} 54 {mid - 12} 44 Z"))
        parts.append(shape("rect", 0, "#8E3BC4", x=x0 + 4, y=TORSO_H - 16, width=w - 8, height=6))
    elif name == "banana_guy":
        parts.append(f'<path d="M {x0 + 14} 30 Q {mid} 40 {x0 + 16} {TORSO_H - 10}" fill="none" stroke="#E0B400" stroke-width="{d * 2:g}" stroke-linecap="round"/>')
        parts += [shape("circle", 0, "#C8961E", cx=mid + dx, cy=y, r=3) for dx, y in ((10, 40), (-6, 64), (16, 80))]
    elif name == "hillbilly":
        parts.append(f'<path d="M {x0 + 8} 30 L {x1 - 8} 30 M {x0 + 6} 60 L {x1 - 6} 60" stroke="#A8302A" stroke-width="{d * 2:g}"/>')
        parts.append(shape("path", d, "#4C7FD0", d=f"M {x0 + 14} {TORSO_H} L {x0 + 18} 50 L {x1 - 18} 50 L {x1 - 14} {TORSO_H} Z"))
        parts.append(f'<path d="M {x0 + 22} 50 L {x0 + 16} 10 M {x1 - 22} 50 L {x1 - 16} 10" stroke="#4C7FD0" stroke-width="{d * 3:g}" stroke-linecap="round"/>')
        parts += [shape("circle", d, "#FFD25A", cx=cx, cy=54, r=4) for cx in (x0 + 22, x1 - 22)]
    elif name == "rocker":
        parts.append(f'<path d="M {mid} 10 L {mid} {TORSO_H}" stroke="#DCE3EE" stroke-width="{d:g}"/>')
        parts.append(shape("path", d, "#F0473C", d=f"M {mid} 4 L {mid - 14} 12 L {mid} 30 Z"))
        parts.append(shape("path", d, "#FFD23F", d=star_points(mid + 20, 50, 11)))
    parts.append(shape("ellipse", 0, "#FFFFFF", cx=x0 + w * 0.28, cy=24, rx=w * 0.12, ry=7, opacity=0.45))
    return cw, "".join(parts)


def star_points(cx, cy, r):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.48
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return "M " + " L ".join(pts) + " Z"


def arm(name, p, o, d):
    sleeve = p["shirt"]
    long_sleeve = name in ("panda_girl", "goth_girl", "rocker", "hillbilly", "banana_guy")
    end = 64 if long_sleeve else 40
    cx = ARM_ORIGIN[0]
    return (shape("rect", o, p["skin"], x=cx - 9, y=20, width=18, height=64, rx=9) +
            shape("rect", o, sleeve, x=cx - 13, y=2, width=26, height=end, rx=12) +
            shape("circle", o, p["skin"], cx=cx, cy=84, r=13) +
            shape("circle", 0, "#FFFFFF", cx=cx - 4, cy=80, r=3, opacity=0.6))


def leg(name, p, o, d):
    cx = LEG_ORIGIN[0]
    return (shape("rect", o, p["pants"], x=cx - 13, y=0, width=26, height=86, rx=12) +
            shape("path", o, p["shoe"], d=f"M {cx - 14} 86 Q {cx - 14} 74 {cx} 74 L {cx + 22} 78 Q {cx + 32} 82 {cx + 32} 92 L {cx + 32} 100 L {cx - 14} 100 Z") +
            shape("rect", 0, "#FFFFFF", x=cx - 12, y=94, width=42, height=4, rx=2, opacity=0.8))


# ---------------------------------------------------------------- skeletons --------------
def key(frame, value, ease="smooth"):
    return {"frame": frame, "value": value, "ease": ease}


def loop_track(length, values, ease="smooth"):
    """Keys spread evenly over the clip, joining up at its end."""
    n = len(values)
    keys = [key(round(i * length / n), v, ease) for i, v in enumerate(values)]
    keys.append(key(length, values[0], ease))
    return keys


def clips(k, legs):
    """The figure's clips; k scales the moves in pixels (smaller in the car)."""
    face = lambda f: {"frame": [key(0, f, "step")]}

    def with_face(f, tracks):
        tracks.setdefault("head", {}).update(face(f))
        return tracks

    out = {
        "idle": {"length": 60, "fps": 30, "tracks": with_face(0, {
            "hips": {"y": loop_track(60, [0, 2 * k])}, "torso": {"rotation": loop_track(60, [0, -2])},
            "head": {"rotation": loop_track(60, [-3, 3])},
            "arm_front": {"rotation": loop_track(60, [0, 4])},
            "arm_back": {"rotation": loop_track(60, [0, -4])}})},
        "action_rides": {"length": 24, "fps": 30, "loop": False, "tracks": with_face(1, {
            "hips": {"y": [key(0, 0), key(8, -10 * k), key(16, 0), key(24, 0)]}, "torso": {"rotation": [key(0, 0), key(8, 8), key(24, 0)]},
            "head": {"rotation": [key(0, 0), key(8, 12), key(16, -6), key(24, 0)]},
            "arm_front": {"rotation": [key(0, 0), key(6, 150), key(18, 150), key(24, 0)]},
            "arm_back": {"rotation": [key(0, 0), key(6, -150), key(18, -150), key(24, 0)]}})},
        "overtaking": {"length": 30, "fps": 30, "loop": False, "tracks": with_face(1, {
            "head": {"rotation": [key(0, 0), key(6, -10), key(24, -10), key(30, 0)]},
            "arm_front": {"rotation": [key(0, 0), key(6, 160), key(12, 130), key(18, 160), key(24, 130), key(30, 0)]},
            "torso": {"rotation": [key(0, 0), key(6, -6), key(24, -6), key(30, 0)]}})},
        "accident": {"length": 20, "fps": 30, "loop": False, "tracks": with_face(2, {
            "torso": {"rotation": [key(0, 0), key(4, 14), key(8, -12), key(12, 10), key(16, -6), key(20, 0)]},
            "head": {"rotation": [key(0, 0), key(5, -16), key(10, 14), key(20, 0)], "y": [key(0, 0), key(5, -8 * k), key(20, 0)]},
            "arm_front": {"rotation": [key(0, 0), key(5, 170), key(10, 120), key(15, 170), key(20, 140)]},
            "arm_back": {"rotation": [key(0, 0), key(5, -170), key(10, -120), key(15, -170), key(20, -140)]}})},
        "accident_idle": {"length": 40, "fps": 30, "tracks": with_face(2, {
            "head": {"rotation": loop_track(40, [-10, 10])},
            "torso": {"rotation": loop_track(40, [4, -4])},
            "arm_front": {"rotation": loop_track(40, [140, 160])},
            "arm_back": {"rotation": loop_track(40, [-140, -160])}})},
        "first_place": {"length": 40, "fps": 30, "tracks": with_face(1, {
            "hips": {"y": [key(0, 0), key(10, -24 * k), key(20, 0), key(30, -24 * k), key(40, 0)]},
            "head": {"rotation": loop_track(40, [-6, 6])},
            "arm_front": {"rotation": loop_track(40, [160, 140])},
            "arm_back": {"rotation": loop_track(40, [-160, -140])}})},
        "second_place": {"length": 40, "fps": 30, "tracks": with_face(1, {
            "hips": {"y": loop_track(40, [0, -8 * k])},
            "head": {"rotation": loop_track(40, [-4, 4])},
            "arm_front": {"rotation": loop_track(40, [150, 120])}})},
        "third_place": {"length": 40, "fps": 30, "tracks": with_face(0, {
            "hips": {"y": loop_track(40, [0, -4 * k])},
            "head": {"rotation": loop_track(40, [4, -4])},
            "arm_front": {"rotation": loop_track(40, [100, 80])}})},
    }
    if not legs:
        # Seated, the arms rest pointing forward: a raised front arm goes up and forward, clear
        # of the face; the back arm goes up behind the head.
        for clip in out.values():
            for bone, scale in (("arm_front", 0.45), ("arm_back", -0.77)):
                for k_ in clip["tracks"].get(bone, {}).get("rotation", []):
                    k_["value"] = round(abs(k_["value"]) * abs(scale) if scale < 0 else k_["value"] * scale, 1)
    if legs:
        out["first_place"]["tracks"]["leg_front"] = {"rotation": loop_track(20 * 2, [0, 10, 0, 10])}
        out["first_place"]["tracks"]["leg_back"] = {"rotation": loop_track(20 * 2, [0, -10, 0, -10])}
    return out


def skeleton(name, p, standing):
    """Bone tree of the standing figure (origin: between the feet) or the seated one (origin:
    the hips)."""
    s = 1.0 if standing else RACE
    suffix = "" if standing else "_race"
    tw = p["width"]
    hip_y = -LEG_H + LEG_ORIGIN[1] + 14 if standing else 0
    shoulder_x = tw / 2 - 10
    bones = [{"name": "root"}]
    bones.append({"name": "hips", "parent": "root", "y": round(hip_y, 1)})
    if standing:
        bones.append({"name": "leg_back", "parent": "hips", "x": -tw * 0.2, "order": 0,
                      "part": {"image": f"spr_{name}_leg"}})
        bones.append({"name": "leg_front", "parent": "hips", "x": tw * 0.2, "order": 3,
                      "part": {"image": f"spr_{name}_leg"}})
    bones.append({"name": "torso", "parent": "hips", "order": 2, "part": {"image": f"spr_{name}_torso{suffix}"}})
    bones.append({"name": "head", "parent": "torso", "y": round(-(TORSO_H - 8) * s, 1), "order": 5,
                  "part": {"image": f"spr_{name}_head{suffix}"}})
    arm_rest = 0 if standing else 75
    bones.append({"name": "arm_back", "parent": "torso", "x": round(-shoulder_x * s * (1 if standing else 0.4), 1),
                  "y": round(-(TORSO_H - 18) * s, 1), "rotation": arm_rest, "order": 1,
                  "part": {"image": f"spr_{name}_arm{suffix}"}})
    bones.append({"name": "arm_front", "parent": "torso", "x": round(shoulder_x * s, 1),
                  "y": round(-(TORSO_H - 18) * s, 1), "rotation": arm_rest, "order": 6,
                  "part": {"image": f"spr_{name}_arm{suffix}"}})
    return {"bones": bones, "clips": clips(s, standing)}


# ---------------------------------------------------------------- files ------------------
def main():
    settings = {}
    for name, p in DRIVERS.items():
        for suffix, scale in (("", 1.0), ("_race", RACE)):
            o, d = 4 / scale if scale < 1 else 4.5, 2.5 / scale if scale < 1 else 2.5
            if scale < 1:
                o, d = 3 / scale, 2 / scale
            for face in range(3):
                write(f"{HERE}/spr_{name}_head{suffix}/{face}.svg",
                      svg(HEAD_W, HEAD_H, head(name, p, face, o, d), scale))
            settings[f"spr_{name}_head{suffix}"] = {"origin": [HEAD_ORIGIN[0] * scale, HEAD_ORIGIN[1] * scale]}
            cw, body = torso(name, p, o, d)
            write(f"{HERE}/spr_{name}_torso{suffix}.svg", svg(cw, TORSO_H + 4, body, scale))
            settings[f"spr_{name}_torso{suffix}"] = {"origin": [cw / 2 * scale, TORSO_H * scale]}
            write(f"{HERE}/spr_{name}_arm{suffix}.svg", svg(ARM_W, ARM_H, arm(name, p, o, d), scale))
            settings[f"spr_{name}_arm{suffix}"] = {"origin": [ARM_ORIGIN[0] * scale, ARM_ORIGIN[1] * scale]}
        write(f"{HERE}/spr_{name}_leg.svg", svg(LEG_W, LEG_H, leg(name, p, 4.5, 2.5)))
        settings[f"spr_{name}_leg"] = {"origin": list(LEG_ORIGIN)}
        write_json(f"{SKELETONS}/spr_{name}_profile_anim.json", skeleton(name, p, True))
        write_json(f"{SKELETONS}/spr_{name}_emotion_anim.json", skeleton(name, p, False))
    write(f"{HERE}/spr_character_shadow.svg",
          svg(150, 30, '<ellipse cx="75" cy="15" rx="72" ry="13" fill="#1F2440" opacity="0.28"/>'))
    write_json(f"{HERE}/images.json", settings)


if __name__ == "__main__":
    main()
