#!/usr/bin/env python3
"""Writes the SVG pictures of the eight cars into this folder.

Each car is described once (body outline, windows, wheels, trim) in race-image pixels with
the car's origin at (0, 0); from that one description come the race body (frame 0 over the
wheels, frame 1 behind them), the wheel, the nitro booster, the garage picture, its greyed
look and its shadow. Run it after changing a car: python3 generate.py
"""
import colorsys
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import write_json, write_text as write  # noqa: E402  (beside this folder)
INK = "#1F2440"
W, H = 440, 264          # race body canvas; origin at its centre
GARAGE_SCALE = 1.2       # garage picture relative to the race body
RACE_SCALE = 0.6         # the scale the race draws bodies and wheels at


def shade(hex_colour, factor):
    """Lighter (factor > 0) or darker (factor < 0) version of a colour."""
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = min(1, l + (1 - l) * factor) if factor > 0 else max(0, l * (1 + factor))
    r, g, b = colorsys.hls_to_rgb(h, l, s)
    return "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))


def grey(svg):
    """The locked look: every colour turned to a light, flat grey of its brightness."""
    def to_grey(m):
        c = m.group(0)
        r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
        y = 0.3 * r + 0.59 * g + 0.11 * b
        v = round(120 + y * 0.45)
        return "#%02X%02X%02X" % (v, v, min(255, v + 8))
    return re.sub(r"#[0-9A-Fa-f]{6}", to_grey, svg)


# ---------------------------------------------------------------------------------------
# Car descriptions. Coordinates: race-image pixels, origin at the car's centre, y down.
#   body: outer outline; windows: glass openings (the driver sits behind the body and shows
#   through them); wheels: (x, y, r); seat: the driver's hip point; shade_y: where the
#   darker lower band starts; back/front: trim drawn behind / in front of the body paint;
#   booster: (x, y) of the nitro nozzle's mouth.
# ---------------------------------------------------------------------------------------
def headlight(x, y, r=11):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFF4A8" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.3:.1f}" r="{r * 0.35:.1f}" fill="#FFFFFF"/>')


def taillight(x, y, w=10, h=18):
    return (f'<rect x="{x - w / 2}" y="{y - h / 2}" width="{w}" height="{h}" rx="4" '
            f'fill="#FF5A4E" stroke="{INK}" stroke-width="3"/>')


def bumper(x, y, w, h=14):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{h / 2}" fill="#DCE3EE" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<rect x="{x + 4}" y="{y + 3}" width="{w - 8}" height="3" rx="1.5" fill="#FFFFFF"/>')


def line(d, w=2.5, colour=INK):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>'


def star(cx, cy, r, fill="#FFD23F"):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.48
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return (f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{INK}" stroke-width="2.5" '
            f'stroke-linejoin="round"/>')


CARS = [
    # 0: little red hatchback, the first car
    dict(colour="#EE4B3E", rim="#FFD23F",
         body="M -175 72 Q -196 72 -196 50 L -194 -8 Q -192 -40 -168 -74 Q -152 -94 -122 -96 "
              "L 6 -96 Q 32 -96 50 -72 L 86 -20 L 172 -12 Q 198 -8 198 22 L 198 50 Q 198 72 176 72 Z",
         windows=["M -158 -22 Q -150 -58 -130 -78 Q -122 -82 -110 -82 L -30 -82 L -30 -22 Z",
                  "M -16 -82 L 4 -82 Q 22 -82 34 -68 L 64 -22 L -16 -22 Z"],
         wheels=[(-118, 64, 44), (124, 64, 44)], seat=(18, 14), shade_y=40,
         back="", front=lambda c: (headlight(184, 8) + taillight(-192, 0) + bumper(150, 56, 54) +
                                   bumper(-202, 56, 48) + line("M -22 -18 L -22 50") +
                                   '<rect x="-6" y="0" width="20" height="6" rx="3" fill="#1F2440"/>'),
         booster=(-200, 30)),
    # 1: blue pickup with a crate in the back
    dict(colour="#3F8FE0", rim="#F4F9FF",
         body="M -200 -8 L -200 52 Q -200 72 -180 72 L 182 72 Q 202 72 202 52 L 202 12 "
              "Q 200 -10 176 -12 L 112 -18 L 84 -80 Q 78 -94 60 -94 L -18 -94 Q -38 -94 -38 -74 "
              "L -40 -24 L -190 -24 Q -200 -24 -200 -8 Z",
         windows=["M -24 -80 L 56 -80 Q 66 -80 70 -70 L 92 -26 L -24 -26 Z"],
         wheels=[(-124, 64, 44), (128, 64, 44)], seat=(30, 20), shade_y=40,
         back='<rect x="-170" y="-74" width="64" height="56" rx="5" fill="#E0A060" stroke="#1F2440" stroke-width="3"/>'
              '<path d="M -170 -46 L -106 -46 M -138 -74 L -138 -18" stroke="#A0632E" stroke-width="4"/>'
              '<rect x="-166" y="-70" width="56" height="5" rx="2" fill="#F6C48A"/>',
         front=lambda c: (headlight(190, 12) + taillight(-196, -4) + bumper(156, 56, 54) +
                          bumper(-206, 56, 50) + line("M -40 -18 L -40 52") +
                          '<rect x="-4" y="2" width="20" height="6" rx="3" fill="#1F2440"/>' +
                          line("M -190 -14 L -48 -14", 3, shade(c, 0.5))),
         booster=(-206, 26)),
    # 2: sunny beach buggy, open top with a roll bar
    dict(colour="#FFC83D", rim="#FF6F61",
         body="M -188 40 L -190 6 Q -190 -18 -162 -22 L -78 -24 Q -52 -24 -40 -4 L 56 -4 "
              "L 146 -26 Q 186 -32 194 2 L 198 34 Q 200 62 176 62 L -166 62 Q -188 62 -188 40 Z",
         windows=[],
         wheels=[(-112, 60, 48), (136, 60, 48)], seat=(-8, 4), shade_y=30,
         back=line("M -96 -22 L -84 -104 Q -82 -114 -70 -114 L -46 -114 Q -36 -114 -36 -104 L -30 -6", 12) +
              line("M -96 -22 L -84 -104 Q -82 -114 -70 -114 L -46 -114 Q -36 -114 -36 -104 L -30 -6", 6, "#FF6F61") +
              line("M 70 -8 L 96 -66", 8) + line("M 70 -8 L 96 -66", 3, "#DCE3EE"),
         front=lambda c: (headlight(188, 4, 10) + taillight(-186, 14, 10, 16) +
                          line("M -150 20 L 160 20", 5, "#FF6F61") + line("M -150 30 L 160 30", 3, "#FFFFFF") +
                          star(118, -2, 12, "#FFFFFF")),
         booster=(-206, 4)),
    # 3: green jeep, open top, spare wheel on the back
    dict(colour="#5BC236", rim="#FFD25A",
         body="M -192 -22 L -192 54 Q -192 72 -174 72 L 182 72 Q 198 72 198 54 L 198 -4 "
              "Q 198 -22 180 -24 L 78 -32 L -20 -32 L -34 -10 L -100 -10 L -112 -32 L -182 -32 Q -192 -32 -192 -22 Z",
         windows=[],
         wheels=[(-120, 64, 46), (126, 64, 46)], seat=(-6, 6), shade_y=42,
         back='<circle cx="-186" cy="-6" r="27" fill="#2E3350" stroke="#1F2440" stroke-width="3.5"/>'
              '<circle cx="-186" cy="-6" r="13" fill="#FFD25A" stroke="#1F2440" stroke-width="2.5"/>' +
              line("M 64 -30 L 90 -98", 10) + line("M 64 -30 L 90 -98", 5, "#3A8F1E") +
              '<path d="M 66 -36 L 86 -90 L 100 -86 L 84 -34 Z" fill="#CFEFFF" fill-opacity="0.5" stroke="#1F2440" stroke-width="2.5"/>',
         front=lambda c: (headlight(186, -4, 12) + taillight(-188, 10) + bumper(156, 56, 52) +
                          line("M 150 2 L 150 36 M 162 2 L 162 36 M 174 2 L 174 36", 3) +
                          line("M -176 -22 L -124 -22 M 92 -22 L 176 -16", 3, shade(c, 0.45)) +
                          '<circle cx="24" cy="20" r="4" fill="#1F2440"/><circle cx="-60" cy="20" r="4" fill="#1F2440"/>'),
         booster=(-210, 30)),
    # 4: orange racer, low and long with a spoiler
    dict(colour="#F7931E", rim="#F4F9FF",
         body="M -196 58 L -198 -2 Q -198 -10 -188 -10 "
              "L -64 -10 Q -46 -40 -14 -42 Q 20 -42 38 -14 L 150 -4 Q 202 4 206 44 Q 206 72 182 72 "
              "L -178 72 Q -196 72 -196 58 Z",
         windows=[],
         wheels=[(-128, 68, 42), (136, 68, 42)], seat=(-18, 4), shade_y=44,
         back='<path d="M -176 -8 L -166 -46 L -154 -46 L -160 -8 Z" fill="#3A3F5C" stroke="#1F2440" stroke-width="3" stroke-linejoin="round"/>'
              '<rect x="-206" y="-58" width="70" height="16" rx="8" fill="#F7931E" stroke="#1F2440" stroke-width="3.5"/>'
              '<rect x="-198" y="-55" width="52" height="4" rx="2" fill="#FFD9A8"/>',
         front=lambda c: ('<path d="M -54 -12 Q -38 -32 -14 -34 Q 12 -34 26 -14 Z" fill="#CFEFFF" fill-opacity="0.45" stroke="#1F2440" stroke-width="3"/>' +
                          line("M -186 26 L 190 26", 7, "#FFFFFF") + line("M -186 38 L 190 38", 4, "#FFFFFF") +
                          '<circle cx="60" cy="10" r="17" fill="#FFFFFF" stroke="#1F2440" stroke-width="3"/>' +
                          star(60, 10, 11, "#F0473C") + headlight(192, 30, 8) + taillight(-194, 8, 8, 16)),
         booster=(-206, 30)),
    # 5: purple monster truck; its wheels are drawn over the body
    dict(colour="#9B59D0", rim="#7BE05A",
         body="M -186 -18 Q -186 -38 -166 -38 L -62 -38 L -46 -96 Q -42 -108 -28 -108 L 40 -108 "
              "Q 54 -108 60 -96 L 86 -44 L 170 -38 Q 192 -36 192 -14 L 192 4 Q 192 20 174 20 L -170 20 "
              "Q -186 20 -186 4 Z",
         windows=["M -32 -94 L 38 -94 Q 46 -94 50 -86 L 70 -46 L -44 -46 Z"],
         wheels=[(-124, 60, 60), (128, 60, 60)], seat=(14, -2), shade_y=0, wheels_in_front=True,
         back=line("M -150 16 L -124 60 M -98 16 L -124 60 M 100 16 L 128 60 M 154 16 L 128 60", 9) +
              line("M -150 16 L -124 60 M -98 16 L -124 60 M 100 16 L 128 60 M 154 16 L 128 60", 4, "#FFB000") +
              '<rect x="-140" y="16" width="270" height="16" rx="8" fill="#3A3F5C" stroke="#1F2440" stroke-width="3"/>',
         front=lambda c: (headlight(182, -22, 10) + taillight(-182, -26, 9, 16) +
                          '<path d="M -150 -10 Q -120 -30 -90 -8 Q -70 -28 -40 -6 L -40 8 L -150 8 Z" fill="#FFB000" stroke="#1F2440" stroke-width="2.5"/>' +
                          '<path d="M -138 -4 Q -118 -16 -98 -2 Z" fill="#F0473C"/>' +
                          line("M -44 -38 L -44 16") + '<rect x="-4" y="-30" width="20" height="6" rx="3" fill="#1F2440"/>'),
         booster=(-196, -4)),
    # 6: police-style patrol car with a light bar
    dict(colour="#F4F9FF", rim="#3F6CB5",
         body="M -196 50 L -196 10 Q -196 -10 -176 -14 L -112 -20 L -82 -82 Q -74 -94 -56 -94 "
              "L 34 -94 Q 52 -94 62 -82 L 100 -22 L 176 -14 Q 200 -10 200 16 L 200 52 Q 200 72 180 72 "
              "L -176 72 Q -196 72 -196 50 Z",
         windows=["M -100 -24 L -74 -80 L -22 -80 L -22 -24 Z",
                  "M -8 -80 L 32 -80 Q 44 -80 50 -72 L 84 -24 L -8 -24 Z"],
         wheels=[(-120, 64, 44), (126, 64, 44)], seat=(24, 14), shade_y=46, band=("#3F6CB5", 4, 46),
         back='<rect x="-46" y="-110" width="26" height="18" rx="6" fill="#F0473C" stroke="#1F2440" stroke-width="3"/>'
              '<rect x="-20" y="-110" width="26" height="18" rx="6" fill="#29ABE2" stroke="#1F2440" stroke-width="3"/>'
              '<rect x="-40" y="-106" width="10" height="4" rx="2" fill="#FFFFFF"/><rect x="-14" y="-106" width="10" height="4" rx="2" fill="#FFFFFF"/>',
         front=lambda c: (headlight(188, 10) + taillight(-192, 4) + bumper(154, 56, 54) +
                          bumper(-204, 56, 50) + line("M -14 -20 L -14 50") + star(-70, 22, 17) +
                          '<rect x="4" y="2" width="20" height="6" rx="3" fill="#1F2440"/>'),
         booster=(-206, 26)),
    # 7: pink ice-cream van with a cone on the roof
    dict(colour="#FF7FB5", rim="#3CD3C1",
         body="M -192 58 L -192 -80 Q -192 -100 -172 -100 L 56 -100 Q 76 -100 86 -82 L 124 -26 "
              "L 180 -20 Q 202 -16 202 8 L 202 56 Q 202 74 182 74 L -174 74 Q -192 74 -192 58 Z",
         windows=["M -168 -74 L -60 -74 L -60 -30 L -168 -30 Z",
                  "M -2 -86 L 54 -86 Q 66 -86 72 -76 L 104 -28 L -2 -28 Z"],
         wheels=[(-116, 66, 42), (132, 66, 42)], seat=(40, 16), shade_y=46,
         back='<path d="M -109 -114 L -85 -114 L -97 -98 Z" fill="#F6B26B" stroke="#1F2440" stroke-width="3" stroke-linejoin="round"/>'
              '<circle cx="-97" cy="-118" r="11" fill="#FFFFFF" stroke="#1F2440" stroke-width="3"/>'
              '<circle cx="-94" cy="-126" r="4.5" fill="#F0473C" stroke="#1F2440" stroke-width="2"/>',
         front=lambda c: ('<path d="M -176 -74 L -52 -74 L -52 -66 Q -57 -58 -62 -66 Q -67 -58 -72 -66 Q -77 -58 -82 -66 '
                          'Q -87 -58 -92 -66 Q -97 -58 -102 -66 Q -107 -58 -112 -66 Q -117 -58 -122 -66 Q -127 -58 -132 -66 '
                          'Q -137 -58 -142 -66 Q -147 -58 -152 -66 Q -157 -58 -162 -66 Q -167 -58 -172 -66 Q -176 -62 -176 -66 Z" '
                          'fill="#3CD3C1" stroke="#1F2440" stroke-width="2.5" stroke-linejoin="round"/>' +
                          '<rect x="-172" y="-30" width="116" height="8" rx="3" fill="#FFFFFF" stroke="#1F2440" stroke-width="2.5"/>' +
                          line("M -186 24 L 196 24", 8, "#3CD3C1") + headlight(190, 12) + taillight(-188, 8) +
                          bumper(158, 58, 50) + bumper(-198, 58, 46) + line("M -10 -24 L -10 52") +
                          '<circle cx="-110" cy="44" r="5" fill="#FFFFFF"/><circle cx="-60" cy="38" r="4" fill="#FFD25A"/>'
                          '<circle cx="30" cy="44" r="4" fill="#FFFFFF"/><circle cx="80" cy="40" r="5" fill="#FFD25A"/>'),
         booster=(-200, 30)),
]


# ---------------------------------------------------------------------------------------
def body_paint(i, car):
    """The car's painted body with windows, shading, trim and arch cut-outs (race frame 0)."""
    c = car["colour"]
    dark, light = shade(c, -0.22), shade(c, 0.45)
    windows = " ".join(car["windows"])
    uid = f"c{i}"
    arch = "" if car.get("wheels_in_front") else "".join(
        f'<circle cx="{x}" cy="{y}" r="{r + 6}" fill="#000"/>' for x, y, r in car["wheels"])
    band = ""
    if "band" in car:
        colour, top, bottom = car["band"]
        band = f'<rect x="-230" y="{top}" width="460" height="{bottom - top}" fill="{colour}"/>'
    sy = car["shade_y"]
    parts = [
        f'<defs><clipPath id="{uid}b"><path d="{car["body"]}"/></clipPath>'
        f'<mask id="{uid}m" maskUnits="userSpaceOnUse" x="-230" y="-140" width="460" height="280">'
        f'<rect x="-230" y="-140" width="460" height="280" fill="#fff"/>{arch}</mask></defs>',
        car["back"],
        f'<g mask="url(#{uid}m)">',
        f'<path d="{car["body"]} {windows}" fill="{c}" fill-rule="evenodd"/>',
        f'<g clip-path="url(#{uid}b)">{band}'
        f'<rect x="-230" y="{sy}" width="460" height="120" fill="{dark}"/>'
        f'<path d="{car["body"]}" fill="none" stroke="{light}" stroke-width="10" transform="translate(0 7)" opacity="0.9"/>'
        f'<path d="{car["body"]}" fill="none" stroke="{c}" stroke-width="10" transform="translate(0 12)"/>'
        f'</g>',
    ]
    if car["windows"]:
        parts.append(f'<path d="{windows}" fill="#CFEFFF" fill-opacity="0.22"/>')
        for w in car["windows"]:
            parts.append(f'<path d="{w}" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-opacity="0.5" '
                         f'transform="translate(4 4) scale(0.97)"/>')
        parts.append(f'<path d="{windows}" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    parts.append(car["front"](c))
    parts.append(f'<path d="{car["body"]}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    parts.append('</g>')
    if not car.get("wheels_in_front"):
        parts.append(f'<g clip-path="url(#{uid}b)">' + "".join(
            f'<circle cx="{x}" cy="{y}" r="{r + 6}" fill="none" stroke="{INK}" stroke-width="5"/>'
            for x, y, r in car["wheels"]) + '</g>')
    return "".join(parts)


def body_back(i, car):
    """What lies behind the wheels: dark wheel wells and the underside (race frame 1)."""
    uid = f"c{i}"
    if car.get("wheels_in_front"):
        return ""
    wells = "".join(f'<circle cx="{x}" cy="{y}" r="{r + 6}" fill="#2A2F4A"/>' for x, y, r in car["wheels"])
    return (f'<defs><clipPath id="{uid}u"><path d="{car["body"]}"/></clipPath></defs>'
            f'<g clip-path="url(#{uid}u)">{wells}</g>')


def wheel(car, r):
    """A tyre with a coloured rim; the spokes make its spin visible."""
    rim = car["rim"]
    spokes = "".join(
        f'<rect x="{-r * 0.09:.1f}" y="{-r * 0.52:.1f}" width="{r * 0.18:.1f}" height="{r * 0.5:.1f}" rx="{r * 0.08:.1f}" '
        f'fill="{shade(rim, -0.25)}" transform="rotate({a})"/>' for a in range(0, 360, 72))
    return (f'<circle r="{r - 2}" fill="#2E3350" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M {-r * 0.62:.1f} {-r * 0.5:.1f} A {r * 0.8:.1f} {r * 0.8:.1f} 0 0 1 {r * 0.2:.1f} {-r * 0.78:.1f}" '
            f'fill="none" stroke="#5A6285" stroke-width="{r * 0.1:.1f}" stroke-linecap="round"/>'
            f'<circle r="{r * 0.58:.1f}" fill="{rim}" stroke="{INK}" stroke-width="3"/>'
            f'{spokes}'
            f'<circle r="{r * 0.2:.1f}" fill="{shade(rim, 0.5)}" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="{-r * 0.2:.1f}" cy="{-r * 0.3:.1f}" r="{r * 0.08:.1f}" fill="#FFFFFF" opacity="0.8"/>')


def booster(car):
    """The nitro booster bolted to the car's tail: a little rocket with a red nose cone."""
    bx, by = car["booster"]
    return (f'<g transform="translate({bx} {by})">'
            f'<rect x="4" y="-13" width="54" height="26" rx="12" fill="#DCE3EE" stroke="{INK}" stroke-width="3.5"/>'
            f'<rect x="12" y="-9" width="38" height="5" rx="2.5" fill="#FFFFFF"/>'
            f'<rect x="22" y="-13" width="10" height="26" fill="#F0473C" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M 6 -10 L -6 -15 L -6 15 L 6 10 Z" fill="#6D7590" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'</g>')


def svg(w, h, content, view=None):
    vb = view or f"0 0 {w} {h}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">\n'
            f'{content}\n</svg>\n')


def centred(content):
    return f'<g transform="translate({W / 2} {H / 2})">{content}</g>'


def garage_picture(i, car):
    """Body, wheels and booster in one picture, larger, standing on its bottom edge."""
    parts = [body_back(i, car)]
    wheels = "".join(f'<g transform="translate({x} {y})">{wheel(car, r)}</g>' for x, y, r in car["wheels"])
    if car.get("wheels_in_front"):
        parts += [booster(car), body_paint(i, car), wheels]
    else:
        parts += [wheels, booster(car), body_paint(i, car)]
    ground = max(y + r for x, y, r in car["wheels"])
    gw, gh = round(W * GARAGE_SCALE), round((ground + 142) * GARAGE_SCALE)
    inner = f'<g transform="translate({gw / 2} {gh - 4}) scale({GARAGE_SCALE}) translate(0 {-ground})">{"".join(parts)}</g>'
    return gw, gh, inner


def hull8(path):
    """A convex outline of at most eight points around a body path (for the physics shape)."""
    nums = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", path)]
    pts = sorted(set(zip(nums[0::2], nums[1::2])))

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    hull = lower[:-1] + upper[:-1]
    while len(hull) > 8:  # drop the point whose removal loses the least area
        areas = [abs(cross(hull[k - 1], hull[k], hull[(k + 1) % len(hull)])) for k in range(len(hull))]
        hull.pop(areas.index(min(areas)))
    return hull


def main():
    settings = {}
    geometry = {}
    for i, car in enumerate(CARS):
        write(f"{HERE}/spr_car_race_{i}/0.svg", svg(W, H, centred(body_paint(i, car))))
        write(f"{HERE}/spr_car_race_{i}/1.svg", svg(W, H, centred(body_back(i, car))))
        # The race draws the body at 0.6, so a 1x raster still has more pixels than the screen.
        settings[f"spr_car_race_{i}"] = {"scale": 1}
        r = max(r for _, _, r in car["wheels"])
        write(f"{HERE}/spr_car_race_wheel_{i}.svg", svg(2 * r, 2 * r, f'<g transform="translate({r} {r})">{wheel(car, r)}</g>'))
        # The booster picture is small; its origin is the car's centre so it lands on the tail.
        bx, by = car["booster"]
        write(f"{HERE}/spr_car_garage_{i}_nitro.svg",
              svg(70, 40, f'<g transform="translate(6 20)">{booster(dict(car, booster=(0, 0)))}</g>'))
        settings[f"spr_car_garage_{i}_nitro"] = {"origin": [6 - bx, 20 - by]}
        gw, gh, inner = garage_picture(i, car)
        picture = svg(gw, gh, inner)
        write(f"{HERE}/spr_car_garage_{i}.svg", picture)
        write(f"{HERE}/spr_car_no_active_garage_{i}.svg", grey(picture))
        settings[f"spr_car_garage_{i}"] = {"origin": [gw / 2, gh]}
        settings[f"spr_car_no_active_garage_{i}"] = {"origin": [gw / 2, gh]}
        sw = round(W * GARAGE_SCALE * 1.05)
        write(f"{HERE}/spr_car_garage_shadow_{i}.svg",
              svg(sw, 44, f'<ellipse cx="{sw / 2}" cy="22" rx="{sw / 2 - 2}" ry="20" fill="#1F2440" opacity="0.28"/>'))
        settings[f"spr_car_garage_shadow_{i}"] = {"origin": [sw / 2, 28], "scale": 1}  # soft: 1x is enough
        sx, sy = car["seat"]
        import math
        geometry[i] = {
            "shape": [[round(x * RACE_SCALE, 1), round(y * RACE_SCALE, 1)] for x, y in hull8(car["body"])],
            "wheels": [{"pos": [round(x * RACE_SCALE, 1), round(y * RACE_SCALE, 1)], "radius": round((r - 2) * RACE_SCALE, 1)}
                       for x, y, r in car["wheels"]],
            "seat": {"len": round(math.hypot(sx, sy) * RACE_SCALE, 1),
                     "dir": round(math.degrees(math.atan2(-sy, sx)), 1)},
        }
    write_json(f"{HERE}/images.json", settings)
    write_json(f"{HERE}/geometry.json", geometry)


if __name__ == "__main__":
    main()
