from lib import *
TW = 256   # road textures repeat every 256 px along the line
def wave(y, amp, n, w=TW):
    # a wavy band edge that repeats n times across the tile
    return " ".join(f"{f1(w*i/64)} {f1(y + amp*math.sin(2*math.pi*n*i/64))}" for i in range(65))
def band(y0, y1, fill, amp=0, n=4):
    return f'<path d="M0 {y0} L{wave(y0, amp, n)} L{TW} {y1} L0 {y1} Z" fill="{fill}"/>\n'
def dots(items, fill):
    return "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}"/>\n' for x, y, rx, ry in items)
def stones(items, fill, hl):
    s = ""
    for x, y, r in items:
        s += f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{f1(r*0.75)}" fill="{fill}" stroke="{O}" stroke-width="2"/>'
        s += f'<ellipse cx="{f1(x-r*0.25)}" cy="{f1(y-r*0.25)}" rx="{f1(r*0.35)}" ry="{f1(r*0.22)}" fill="{hl}"/>\n'
    return s
def tufts(y, fill, n=16, hgt=9):
    d = ""
    for i in range(n):
        x = TW * i / n
        d += f"M{f1(x)} {y} q{f1(TW/n*0.25)} {-hgt} {f1(TW/n*0.5)} 0 "
    return f'<path d="{d}" fill="{fill}"/>\n'

def village_road(h=192):
    b = band(0, h, "#004F00")
    b += band(14, 150, "#A0632E", 0)
    b += band(10, 40, "#7BC043")          # grass band on top
    b += tufts(11, "#7BC043", 16, 10)
    b += f'<path d="M{wave(24,2,4)}" fill="none" stroke="#A6DA6A" stroke-width="5"/>\n'
    b += band(40, 46, "#4C8F2A", 2, 4)
    b += band(46, 52, "#86552A")
    b += stones([(30, 84, 9), (120, 110, 6), (200, 78, 7), (170, 132, 10), (70, 138, 5)], "#C9B79C", "#E8DDCB")
    b += dots([(90, 70, 5, 3), (230, 118, 4, 3), (14, 120, 3, 2)], "#8A5426")
    b += band(150, 160, "#2E7A1E", 3, 2)
    b += band(160, h, "#0F5F0A", 3, 3)
    b += band(178, h, "#004F00")
    return h, b
def aquapark_road(h=192):
    b = band(0, h, "#C68340")
    b += band(8, 60, "#FFD25A")
    b += band(8, 16, "#FFE59A")
    b += f'<path d="M0 8 H{TW}" stroke="{O}" stroke-width="3"/>\n'
    b += band(56, 70, "#E8B448", 3, 3)
    b += band(70, 120, "#E2A24E")
    for x in (20, 84, 148, 212):
        b += f'<path d="M{x} 30 l6 -4 l6 4 l-2 6 h-8 z" fill="#FF6F61" opacity="0.9"/>\n'
    b += dots([(50, 44, 3, 2), (120, 40, 2, 2), (180, 48, 3, 2), (236, 36, 2, 2)], "#E8B448")
    b += dots([(40, 96, 6, 4), (150, 104, 5, 3), (220, 88, 4, 3)], "#C68340")
    b += band(120, 140, "#D4914A", 3, 2)
    return h, b
def snow_road(h=192):
    b = band(0, h, "#BFFBFE")
    b += band(6, 58, "#F4F9FF")
    b += f'<path d="M0 6 H{TW}" stroke="{O}" stroke-width="3"/>\n'
    b += band(10, 18, "#FFFFFF")
    b += band(50, 64, "#D6E9F8", 4, 4)
    b += band(64, 120, "#9ED8F0", 4, 3)
    b += band(84, 96, "#B8E4F5", 3, 5)
    b += dots([(40, 34, 10, 3), (150, 40, 14, 3), (220, 28, 8, 2)], "#E4EFFA")
    b += band(120, 150, "#AEEAF6", 3, 2)
    b += band(150, h, "#BFFBFE")
    return h, b
def ice_road(h=192):
    b = band(0, h, "#24BECE")
    b += band(6, 54, "#9ED8F0")
    b += f'<path d="M0 6 H{TW}" stroke="{O}" stroke-width="3"/>\n'
    b += band(9, 16, "#E8F7FF")
    for x in (30, 110, 190):
        b += f'<path d="M{x} 22 l30 26" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.8"/><path d="M{x+14} 22 l12 10" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.7"/>\n'
    b += band(54, 66, "#6CC8E4", 3, 4)
    b += band(66, 130, "#3FB2D4", 4, 3)
    b += f'<path d="M40 100 l20 -14 l16 20 M160 90 l14 18 l22 -10" fill="none" stroke="#8CDDF0" stroke-width="3" stroke-linecap="round"/>\n'
    b += band(130, 150, "#2FB8CC", 3, 2)
    return h, b
def desert_road(h=192):
    b = band(0, h, "#E78A4F")
    b += band(6, 50, "#F7C26B")
    b += f'<path d="M0 6 H{TW}" stroke="{O}" stroke-width="3"/>\n'
    b += band(9, 16, "#FFDC96")
    b += band(50, 62, "#EFA45A", 3, 3)
    b += band(62, 120, "#E0955A")
    b += band(80, 90, "#EAA46A", 3, 5)
    b += stones([(50, 104, 7), (190, 100, 9)], "#C87A48", "#E5A070")
    return h, b
def mine_road(h=192):
    b = band(0, h, "#441F18")
    b += band(6, 48, "#8A5A3C")
    b += f'<path d="M0 6 H{TW}" stroke="{O}" stroke-width="3"/>\n'
    b += band(8, 15, "#A9744E")
    b += band(48, 120, "#5E3424", 3, 3)
    b += stones([(40, 80, 10), (140, 96, 8), (220, 74, 7)], "#7A4A34", "#93604A")
    b += f'<path d="M96 70 l8 -10 l8 10 l-8 8 z" fill="#7FE3F0" stroke="{O}" stroke-width="2"/>\n'
    return h, b
def mine_ceiling(h=192):
    # drawn upside down under a cave's roof line: the top row meets the line
    b = band(0, h, "#613123")
    b += band(6, 44, "#7A4A34")
    b += f'<path d="M0 6 H{TW}" stroke="{O}" stroke-width="3"/>\n'
    b += stones([(50, 30, 9), (170, 24, 7)], "#93604A", "#AD7A5E")
    b += band(44, 110, "#6B3A28", 3, 3)
    return h, b
def cave_snow(h=192):
    b = band(0, h, "#85C6E4")
    b += band(6, 52, "#F4F9FF")
    b += f'<path d="M0 6 H{TW}" stroke="{O}" stroke-width="3"/>\n'
    b += band(10, 18, "#FFFFFF")
    b += band(46, 70, "#C9E6F6", 4, 4)
    b += band(70, 120, "#9ED8F0", 3, 3)
    return h, b
def cave_ice(h=256):
    # the back wall of an ice cave: a tall repeating ice block pattern
    b = f'<rect width="{TW}" height="{h}" fill="#5FA8D8"/>\n'
    for row in range(0, h, 64):
        off = 0 if (row // 64) % 2 == 0 else 64
        for x in range(-128, TW + 128, 128):
            X = x + off
            b += f'<rect x="{X+4}" y="{row+4}" width="120" height="56" rx="14" fill="#7CC0E6"/><rect x="{X+14}" y="{row+10}" width="50" height="8" rx="4" fill="#A9DCF5"/>\n'
    return h, b
def cave_ice_end(h=256):
    b = f'<rect width="{TW}" height="{h}" fill="#9ED8F0"/>\n'
    for x in range(0, TW, 64):
        b += f'<path d="M{x} 0 l32 {h} l32 {-h}" fill="#B9E5F6"/>\n'
    return h, b
def mine_wall(h=256):
    b = f'<rect width="{TW}" height="{h}" fill="#5A3022"/>\n'
    for row in range(0, h, 64):
        off = 0 if (row // 64) % 2 == 0 else 64
        for x in range(-128, TW + 128, 128):
            X = x + off
            b += f'<rect x="{X+6}" y="{row+6}" width="116" height="52" rx="18" fill="#6E3C2A"/><rect x="{X+18}" y="{row+12}" width="40" height="8" rx="4" fill="#804A34"/>\n'
    return h, b

def tile_use(tile_id, start, width):
    """Copies of a tile so that the piece's column x shows the tile's column (x - start) mod TW."""
    s = ""
    x = start % TW - TW
    while x < width:
        s += f'<use href="#{tile_id}" x="{f1(x)}"/>\n'
        x += TW
    return s
def cap_piece(name_tile, fn, width, left):
    h, tb = fn()
    # the piece continues the repeating tile on one side and ends in a rounded bluff on the other
    start = width if left else 0
    clip = (f"M40 0 H{width} V{h} H0 V110 Q0 30 40 0 Z" if left else
            f"M0 0 H{width-70} Q{width-30} 30 {width-30} 110 V{h} H0 Z")
    edge = (f"M0 110 Q0 30 40 0" if left else f"M{width-70} 0 Q{width-30} 30 {width-30} 110 V{h}")
    body = f'<defs><g id="t">{tb}</g><clipPath id="c"><path d="{clip}"/></clipPath></defs>\n'
    body += f'<g clip-path="url(#c)">\n{tile_use("t", start, width)}</g>\n'
    body += f'<path d="{edge}" fill="none" stroke="{O}" stroke-width="4" stroke-linecap="round"/>\n'
    return h, body

def main():
    tex = {"spr_village_road": village_road, "spr_aquapark_road": aquapark_road,
           "spr_winter_road_snow": snow_road, "spr_winter_road_ice": ice_road,
           "spr_desert_road": desert_road, "spr_mine_road": mine_road, "spr_mine_ceiling": mine_ceiling,
           "spr_cave_snow": cave_snow, "spr_cave_ice": cave_ice, "spr_cave_ice_end": cave_ice_end,
           "spr_mine_wall": mine_wall}
    settings = {}
    for name, fn in tex.items():
        h, b = fn()
        out("roads", name, TW, h, b, "Repeats along the road: the right edge continues the left edge.")
        settings[name] = {"texture": True}
    caps = {"spr_road_snow_start": (snow_road, 300, True), "spr_road_snow_end": (snow_road, 200, False),
            "spr_cave_snow_start": (cave_snow, 300, True), "spr_cave_snow_end": (cave_snow, 200, False),
            "spr_desert_road_start": (desert_road, 300, True), "spr_desert_road_end": (desert_road, 200, False),
            "spr_mine_ceiling_start": (mine_ceiling, 300, True), "spr_mine_ceiling_end": (mine_ceiling, 200, False)}
    for name, (fn, w, left) in caps.items():
        h, b = cap_piece(name, fn, w, left)
        out("roads", name, w, h, b, "Ends a road: one side continues the road's repeating picture.")
        settings[name] = {"texture": True}
    return settings
