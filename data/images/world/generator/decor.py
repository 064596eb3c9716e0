from lib import *
from parallax import fir, palm, tree_round
S = {}
def put(path, w, h, body, comment):
    name = path[:-4].replace("/", "_")
    out("world", name, w, h, body, comment)
    S[name] = {"origin": [w / 2, h], "file": path}
def bush(w, h, c1, c2, flowers=None, seed=0):
    b = ""
    n = 3 + seed % 2
    # Each leaf ball keeps its outline inside the picture, or its side is cut off straight.
    balls = []
    for i in range(n):
        r = h * (0.38 + 0.09 * ((i + seed) % 2))
        x = min(max(w * (i + 0.5) / n + (6 if i % 2 else -6), r + 2), w - r - 2)
        balls.append((x, r))
    for x, r in balls:
        b += f'<circle cx="{f1(x)}" cy="{f1(h-r-2)}" r="{f1(r)}" fill="{c1}" stroke="{O}" stroke-width="3.5"/>\n'
    b += f'<rect x="{f1(w*0.12)}" y="{f1(h*0.55)}" width="{f1(w*0.76)}" height="{f1(h*0.45-2)}" rx="{f1(h*0.2)}" fill="{c1}"/>\n<path d="M{f1(w*0.08)} {h-2} H{f1(w*0.92)}" stroke="{O}" stroke-width="3.5" stroke-linecap="round"/>\n'
    for x, r in balls:
        b += f'<path d="M{f1(x-r*0.6)} {f1(h-r-2-r*0.2)} a{f1(r*0.62)} {f1(r*0.62)} 0 0 1 {f1(r*0.7)} {f1(-r*0.5)}" fill="none" stroke="{c2}" stroke-width="5" stroke-linecap="round"/>\n'
    if flowers:
        for i in range(4):
            x = w * (0.2 + 0.2 * i); y = h * (0.45 + 0.15 * (i % 2))
            b += f'<circle cx="{f1(x)}" cy="{f1(y)}" r="5" fill="{flowers[i%len(flowers)]}" stroke="{O}" stroke-width="2"/><circle cx="{f1(x)}" cy="{f1(y)}" r="1.8" fill="#F7931E"/>\n'
    return b
def rock(w, h, c1, c2, c3, seed=0):
    d = f"M4 {h-2} Q{f1(w*0.05)} {f1(h*0.35)} {f1(w*0.35)} {f1(h*0.12)} Q{f1(w*0.6)} 2 {f1(w*0.8)} {f1(h*0.3+seed*4)} Q{w-2} {f1(h*0.6)} {w-4} {h-2} Z"
    b = f'<path d="{d}" fill="{c1}" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>\n'
    b += f'<path d="M{f1(w*0.55)} {f1(h*0.2)} Q{f1(w*0.85)} {f1(h*0.45)} {f1(w*0.85)} {h-4} H{f1(w*0.6)} Q{f1(w*0.7)} {f1(h*0.55)} {f1(w*0.55)} {f1(h*0.2)} Z" fill="{c3}"/>\n'
    b += f'<path d="M{f1(w*0.2)} {f1(h*0.4)} Q{f1(w*0.3)} {f1(h*0.22)} {f1(w*0.45)} {f1(h*0.18)}" fill="none" stroke="{c2}" stroke-width="5" stroke-linecap="round"/>\n'
    return b
def ice_block(w, h):
    b = f'<rect x="3" y="3" width="{w-6}" height="{h-6}" rx="12" fill="#9ED8F0" stroke="{O}" stroke-width="3.5"/>\n'
    b += f'<path d="M{w-20} 12 V{h-14}" stroke="#6CC0E6" stroke-width="8" stroke-linecap="round"/><path d="M14 16 l18 -4 M14 28 l10 -2" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>\n'
    b += f'<path d="M6 12 Q{w/2} 0 {w-6} 12 Q{w/2} 22 6 12 Z" fill="#F4F9FF" stroke="{O}" stroke-width="2.5"/>\n'
    return b
def snowdrift(w, h, tint="#F4F9FF"):
    d = f"M2 {h-2} Q{f1(w*0.12)} {f1(h*0.2)} {f1(w*0.35)} {f1(h*0.3)} Q{f1(w*0.55)} 2 {f1(w*0.75)} {f1(h*0.35)} Q{w-2} {f1(h*0.5)} {w-2} {h-2} Z"
    b = f'<path d="{d}" fill="{tint}" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>\n'
    b += f'<path d="M{f1(w*0.1)} {h-8} Q{w/2} {h-16} {f1(w*0.9)} {h-8}" fill="none" stroke="#C6DDF2" stroke-width="6" stroke-linecap="round"/><path d="M{f1(w*0.4)} {f1(h*0.3)} Q{f1(w*0.55)} {f1(h*0.12)} {f1(w*0.68)} {f1(h*0.3)}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>\n'
    return b
def snowman(w, h):
    b = f'<circle cx="{w/2}" cy="{h-34}" r="32" fill="#FFFFFF" stroke="{O}" stroke-width="3.5"/>\n<circle cx="{w/2}" cy="{h-86}" r="24" fill="#FFFFFF" stroke="{O}" stroke-width="3.5"/>\n'
    b += f'<path d="M{w/2-30} {h-28} a30 30 0 0 0 56 10" fill="none" stroke="#C6DDF2" stroke-width="6" stroke-linecap="round"/>\n'
    b += f'<path d="M{w/2-22} {h-70} Q{w/2} {h-60} {w/2+22} {h-70} L{w/2+24} {h-62} Q{w/2} {h-52} {w/2-24} {h-62} Z" fill="#F0473C" stroke="{O}" stroke-width="2.5"/><path d="M{w/2+10} {h-62} l6 22 h-10 z" fill="#F0473C" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    b += f'<rect x="{w/2-18}" y="{h-128}" width="36" height="26" rx="4" fill="#3F6CB5" stroke="{O}" stroke-width="3"/><rect x="{w/2-26}" y="{h-106}" width="52" height="8" rx="4" fill="#3F6CB5" stroke="{O}" stroke-width="3"/>\n'
    b += f'<circle cx="{w/2-8}" cy="{h-90}" r="3.2" fill="{O}"/><circle cx="{w/2+8}" cy="{h-90}" r="3.2" fill="{O}"/><path d="M{w/2} {h-84} l16 4 l-16 3 z" fill="#F7931E" stroke="{O}" stroke-width="2" stroke-linejoin="round"/><path d="M{w/2-8} {h-77} q8 5 16 0" fill="none" stroke="{O}" stroke-width="2.5" stroke-linecap="round"/>\n'
    for y in (h - 48, h - 30): b += f'<circle cx="{w/2}" cy="{y}" r="3.5" fill="{O}"/>\n'
    b += f'<path d="M{w/2-26} {h-82} l-18 -18 M{w/2+26} {h-82} l18 -16" stroke="#8A5A2B" stroke-width="4" stroke-linecap="round"/>\n'
    return b
def icicle(w, h, n):
    b = f'<path d="M0 3 H{w}" stroke="{O}" stroke-width="6" stroke-linecap="round"/><path d="M0 3 H{w}" stroke="#E9F7FF" stroke-width="3" stroke-linecap="round"/>\n'
    for i in range(n):
        x = w * (i + 0.5) / n; L = h * (0.5 + 0.5 * ((i * 7 + n) % 3) / 2) - 4; hw = w / n * 0.42
        b += f'<path d="M{f1(x-hw)} 4 Q{f1(x-hw*0.3)} {f1(L*0.7)} {f1(x)} {f1(L)} Q{f1(x+hw*0.3)} {f1(L*0.7)} {f1(x+hw)} 4 Z" fill="#BDE8F8" stroke="{O}" stroke-width="3" stroke-linejoin="round"/><path d="M{f1(x-hw*0.4)} 10 V{f1(L*0.55)}" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>\n'
    return b
def gem(w, h, c1, c2, n=3):
    b = ""
    for i in range(n):
        x = w * (i + 0.5) / n; hh = h * (0.6 + 0.4 * (i % 2)); hw = w / n * 0.4
        b += f'<path d="M{f1(x-hw)} {h-2} L{f1(x-hw)} {f1(h-hh*0.75)} L{f1(x)} {f1(h-hh)} L{f1(x+hw)} {f1(h-hh*0.75)} L{f1(x+hw)} {h-2} Z" fill="{c1}" stroke="{O}" stroke-width="3" stroke-linejoin="round"/><path d="M{f1(x-hw*0.4)} {f1(h-hh*0.7)} V{h-8}" stroke="{c2}" stroke-width="4" stroke-linecap="round"/>\n'
    return b

def main():
    vf = ["#FF6F61", "#FFFFFF", "#FFD25A"]
    put("race/village/bush_1.png", 130, 72, bush(130, 72, "#5BAA35", "#8BD05A", vf, 0), "Roadside bush.")
    put("race/village/bush_2.png", 100, 60, bush(100, 60, "#4FA534", "#7CCB50", None, 1), "Roadside bush.")
    put("race/village/bush_3.png", 150, 80, bush(150, 80, "#67B83C", "#98DA66", ["#FF6F61", "#F7931E"], 2), "Roadside bush.")
    put("race/village/rock_1.png", 110, 70, rock(110, 70, "#B8A68C", "#DCD0BA", "#9C8A72", 0), "Roadside rock.")
    put("race/village/rock_2.png", 160, 90, rock(160, 90, "#A8A08E", "#D2CCBE", "#8A8272", 1) + '<path d="M20 88 q10 -14 20 0 q6 -10 14 0" fill="#7BC043" stroke="#1F2440" stroke-width="2.5"/>\n', "Roadside rock with grass.")
    for i, (c1, c2) in enumerate([("#3CD3C1", "#8BEADF"), ("#4FBF6A", "#8BE09E"), ("#2FB5A6", "#6FDCCF"), ("#58C85A", "#9AE28F")]):
        put(f"race/aquapark/bush_{i+1}.png", 110 + i * 10, 64 + (i % 2) * 10, bush(110 + i * 10, 64 + (i % 2) * 10, c1, c2, ["#FF6F61", "#FFD25A"] if i % 2 == 0 else None, i), "Tropical bush.")
    for i, h in ((2, 320), (3, 380)):
        b = palm(90, h - 4, h - 60, 1 if i == 2 else -1) 
        b += f'<ellipse cx="90" cy="{h-6}" rx="40" ry="6" fill="#FFD25A" stroke="{O}" stroke-width="2.5"/>\n'
        put(f"race/aquapark/palm_{i}.png", 200, h, f'<g transform="translate(10 0)">{b}</g>', "Palm tree on a little sand mound.")
    for i, (c1, c2, c3) in enumerate([("#FFB08A", "#FFD8C0", "#E8906A"), ("#D9C3A0", "#F0E2C8", "#BCA582"), ("#FF8C7A", "#FFC2B8", "#E06A5A")]):
        put(f"race/aquapark/rock_{i+1}.png", 110 + i * 20, 70 + i * 8, rock(110 + i * 20, 70 + i * 8, c1, c2, c3, i), "Beach rock.")
    put("race/winter/tree.png", 150, 240, fir(75, 236, 230, "#2E8A6E", "#3FA585", snow="#F4F9FF", sw=3.5), "Snowy fir tree.")
    put("race/winter/ice_block_1.png", 90, 80, ice_block(90, 80), "Block of ice.")
    put("race/winter/ice_block_2.png", 120, 70, ice_block(120, 70), "Block of ice.")
    put("race/winter/snowman.png", 120, 160, snowman(120, 160), "Snowman with a scarf and hat.")
    put("race/winter/snowdrifts_1.png", 220, 60, snowdrift(220, 60), "Snowdrift.")
    put("race/winter/snowdrifts_2.png", 300, 76, snowdrift(300, 76), "Snowdrift.")
    put("race/winter/cave_snowdrifts_1.png", 200, 56, snowdrift(200, 56, "#E4F2FC"), "Snowdrift inside an ice cave.")
    put("race/winter/cave_snowdrifts_2.png", 260, 64, snowdrift(260, 64, "#E4F2FC"), "Snowdrift inside an ice cave.")
    put("race/winter/cave_icicle_1.png", 90, 120, icicle(90, 120, 3), "Icicles hanging from a cave roof.")
    put("race/winter/cave_icicle_2.png", 130, 150, icicle(130, 150, 4), "Icicles hanging from a cave roof.")
    # icicles hang from the line they are aligned to
    S["race_winter_cave_icicle_1"]["origin"] = [45, 0]
    S["race_winter_cave_icicle_2"]["origin"] = [65, 0]
    return S
