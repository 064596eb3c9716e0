from lib import *
from objects import star_path
S = {}
def shapes():
    g = ('<defs><radialGradient id="g"><stop offset="0" stop-color="#FFFFFF"/>'
         '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>\n')
    d = {
      "pixel": '<rect x="30" y="30" width="4" height="4" fill="#FFFFFF"/>',
      "disk": '<circle cx="32" cy="32" r="30" fill="#FFFFFF"/>',
      "square": '<rect x="4" y="4" width="56" height="56" rx="6" fill="#FFFFFF"/>',
      "line": '<rect x="2" y="28" width="60" height="8" rx="4" fill="#FFFFFF"/>',
      "star": f'<path d="{star_path(32, 33, 30, 13)}" fill="#FFFFFF" stroke-linejoin="round"/>',
      "circle": '<circle cx="32" cy="32" r="27" fill="none" stroke="#FFFFFF" stroke-width="6"/>',
      "ring": '<circle cx="32" cy="32" r="24" fill="none" stroke="#FFFFFF" stroke-width="10"/>',
      "sphere": g + '<circle cx="32" cy="32" r="32" fill="url(#g)"/>',
      "flare": g + '<circle cx="32" cy="32" r="32" fill="url(#g)" opacity="0.7"/><path d="M32 0 L35 29 L64 32 L35 35 L32 64 L29 35 L0 32 L29 29 Z" fill="#FFFFFF"/>',
      "spark": '<path d="M32 2 L37 27 L62 32 L37 37 L32 62 L27 37 L2 32 L27 27 Z" fill="#FFFFFF"/>',
      "explosion": g + '<path d="M32 6 Q42 2 46 12 Q58 12 56 24 Q64 32 56 40 Q58 52 46 52 Q42 62 32 58 Q22 62 18 52 Q6 52 8 40 Q0 32 8 24 Q6 12 18 12 Q22 2 32 6 Z" fill="url(#g)"/>',
      "cloud": '<path d="M10 44 a12 12 0 0 1 8 -20 a14 14 0 0 1 26 -4 a12 12 0 0 1 12 24 Z" fill="#FFFFFF"/>',
      "smoke": g + '<circle cx="24" cy="36" r="20" fill="url(#g)"/><circle cx="40" cy="28" r="22" fill="url(#g)"/>',
      "snow": '<circle cx="32" cy="32" r="14" fill="#FFFFFF"/><path d="M32 6 V58 M9.5 19 L54.5 45 M9.5 45 L54.5 19" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>',
    }
    for k, body in d.items():
        out("world", f"pt_shape_{k}", 64, 64, body + "\n", "White particle shape, tinted by its particle type.")
def ground(name, base, spots, hl, tile=256):
    # repeats both ways: every spot near an edge is drawn again on the opposite edge
    b = f'<rect width="{tile}" height="{tile}" fill="{base}"/>\n'
    for x, y, r, c in spots:
        for dx in (-tile, 0, tile):
            for dy in (-tile, 0, tile):
                X, Y = x + dx, y + dy
                if -r <= X <= tile + r and -r <= Y <= tile + r:
                    b += f'<ellipse cx="{X}" cy="{Y}" rx="{r}" ry="{f1(r*0.7)}" fill="{c}"/>'
        b += "\n"
    out("world", name, tile, tile, b, "Ground fill: repeats across and down.")
    S[name] = {"texture": True}
def main():
    shapes()
    ground("spr_village_ground", "#8A5426", [(30, 40, 14, "#9C6432"), (140, 20, 9, "#7A4A20"), (200, 120, 18, "#9C6432"), (80, 170, 8, "#C9B79C"), (240, 230, 12, "#7A4A20"), (120, 240, 16, "#9C6432"), (10, 120, 6, "#C9B79C"), (170, 200, 5, "#C9B79C")], None)
    ground("spr_aquapark_ground", "#E2A24E", [(30, 40, 14, "#EBB463"), (140, 20, 6, "#C68340"), (200, 120, 18, "#EBB463"), (80, 170, 5, "#FF9F8F"), (240, 230, 12, "#C68340"), (120, 240, 16, "#EBB463"), (10, 120, 6, "#FFFFFF")], None)
    ground("spr_winter_ground", "#BFE4F4", [(30, 40, 16, "#D6EEF9"), (140, 20, 8, "#A8D8EE"), (200, 120, 20, "#D6EEF9"), (80, 170, 6, "#FFFFFF"), (240, 230, 14, "#A8D8EE"), (120, 240, 18, "#D6EEF9")], None)
    return S
