from lib import *
from parallax import fir, palm, tree_round
S = {}
def put(name, w, h, body, origin=None, comment=None, frame=None, extra=None):
    out("world", name, w, h, body, comment, frame)
    if origin is not None or extra:
        e = S.setdefault(name, {})
        if origin is not None: e["origin"] = origin
        if extra: e.update(extra)

def star_path(cx, cy, r1, r2, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + pts(p) + " Z"

def sky():
    b = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#4FB3EC"/><stop offset="1" stop-color="#C4EAFB"/></linearGradient></defs>\n'
         '<rect width="32" height="320" fill="url(#g)"/>\n')
    put("spr_sky", 32, 320, b, comment="Stretched over the whole view behind every layer.")

def coins():
    # 1, 5, 10, 20 coins: bigger and richer with the value
    looks = [(19, "#FFC928", "#E89B00", 1), (22, "#FFC928", "#E89B00", 5), (25, "#FFD95A", "#E89B00", 10), (29, "#FFE066", "#D98300", 20)]
    for i, (r, c, rim, v) in enumerate(looks):
        cx = cy = 32
        b = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{rim}" stroke="{O}" stroke-width="3"/>\n'
        b += f'<circle cx="{cx}" cy="{cy-1.5}" r="{r-5}" fill="{c}"/>\n'
        b += f'<path d="M{cx-r*0.55} {cy-r*0.35} a{r*0.6} {r*0.6} 0 0 1 {r*0.6} {-r*0.35}" fill="none" stroke="#FFF4C2" stroke-width="4" stroke-linecap="round"/>\n'
        if v in (1, 20):
            big = 9 if v == 1 else 15
            b += f'<path d="{star_path(cx, cy, big, big*0.45)}" fill="{rim}" stroke="{O if v == 20 else rim}" stroke-width="{2 if v == 20 else 1}" stroke-linejoin="round"/>\n'
            if v == 20: b += f'<path d="{star_path(cx, cy, 8, 3.6)}" fill="#FFF4C2"/>\n'
        else:
            n = {5: 2, 10: 3}[v]
            for k in range(n):
                x = cx + (k - (n - 1) / 2) * 11
                b += f'<path d="{star_path(x, cy + (3 if k % 2 else 0) - (1.5 if n == 3 else 0), 7, 3)}" fill="{rim}"/>\n'
        if v == 20:
            b += f'<path d="M{cx-24} {cy-22} l3 7 l7 3 l-7 3 l-3 7 l-3 -7 l-7 -3 l7 -3 z" fill="#FFFFFF" stroke="{O}" stroke-width="1.5"/>\n'
        put("spr_car_up_coins", 64, 64, b, comment="Frames 0..3 are worth 1, 5, 10 and 20 coins.", frame=i)

def fuel_can():
    b = f'<path d="M22 8 h22 l10 10 v6 h-42 v-8 z" fill="#B0B8C8" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>\n'
    b += f'<rect x="8" y="18" width="50" height="58" rx="10" fill="#F0473C" stroke="{O}" stroke-width="3.5"/>\n'
    b += f'<rect x="12" y="22" width="8" height="48" rx="4" fill="#FF8A7A"/>\n<path d="M50 24 v44" stroke="#B8261E" stroke-width="6" stroke-linecap="round"/>\n'
    b += f'<path d="M20 8 h10" stroke="{O}" stroke-width="3"/><path d="M44 12 q6 -8 12 -2" fill="none" stroke="{O}" stroke-width="4" stroke-linecap="round"/>\n'
    b += f'<path d="M33 34 q-10 14 -4 22 q4 6 8 0 q6 -8 -4 -22 z" fill="#FFD25A" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    b += f'<path d="M18 62 h30" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.8"/>\n'
    put("spr_gas_fuel_canister", 66, 82, b, comment="A full fuel can: refuels the car.")

def rays(name, col, col2, n, size=160):
    c = size / 2
    b = ""
    for i in range(n):
        a0 = 360 / n * i; a1 = a0 + 360 / n * 0.5
        p = [(c, c)]
        for a in (a0, a1):
            r = math.radians(a); p.append((c + c * math.cos(r), c + c * math.sin(r)))
        b += f'<path d="M{pts(p)} Z" fill="{col if i % 2 == 0 else col2}"/>\n'
    b = (f'<defs><radialGradient id="f"><stop offset="0.2" stop-color="#FFFFFF" stop-opacity="1"/>'
         f'<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>'
         f'<mask id="m"><circle cx="{c}" cy="{c}" r="{c}" fill="url(#f)"/></mask></defs>\n'
         f'<g mask="url(#m)" opacity="0.85">\n{b}</g>\n')
    put(name, size, size, b, comment="A turning glow behind a medal.")

def medal(name, w, ribbon, face, rim, mark):
    c = w / 2; h = int(w * 1.3); r = w * 0.36; cy = h - r - 6
    b = f'<path d="M{f1(c-r*0.95)} 4 L{f1(c-r*0.2)} {f1(cy)} L{f1(c+r*0.2)} {f1(cy)} L{f1(c+r*0.95)} 4 Z" fill="{ribbon[0]}" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>\n'
    b += f'<path d="M{f1(c-r*0.3)} 4 L{f1(c)} {f1(cy-r*0.5)} L{f1(c+r*0.3)} 4 Z" fill="{ribbon[1]}"/>\n'
    b += f'<circle cx="{c}" cy="{f1(cy)}" r="{f1(r)}" fill="{rim}" stroke="{O}" stroke-width="3.5"/>\n'
    b += f'<circle cx="{c}" cy="{f1(cy-1.5)}" r="{f1(r*0.76)}" fill="{face}"/>\n'
    b += f'<path d="{star_path(c, cy, r*0.5, r*0.22)}" fill="{rim}" stroke="{O}" stroke-width="2" stroke-linejoin="round"/>\n'
    b += f'<path d="M{f1(c-r*0.55)} {f1(cy-r*0.3)} a{f1(r*0.6)} {f1(r*0.6)} 0 0 1 {f1(r*0.5)} {f1(-r*0.35)}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.85"/>\n'
    if mark:  # the finish medal carries a little chequered flag
        fx, fy = c + r * 0.55, cy + r * 0.25
        b += f'<path d="M{f1(fx)} {f1(fy)} v-22" stroke="{O}" stroke-width="3" stroke-linecap="round"/>\n'
        b += f'<rect x="{f1(fx)}" y="{f1(fy-22)}" width="16" height="11" fill="#FFFFFF" stroke="{O}" stroke-width="2"/><rect x="{f1(fx)}" y="{f1(fy-22)}" width="5.3" height="5.5" fill="{O}"/><rect x="{f1(fx+10.6)}" y="{f1(fy-22)}" width="5.4" height="5.5" fill="{O}"/><rect x="{f1(fx+5.3)}" y="{f1(fy-16.5)}" width="5.3" height="5.5" fill="{O}"/>\n'
    put(name, w, h, b, comment="A medal on its ribbon.")

def countdown():
    # frames 0..3 show GO, 1, 2, 3 as drawn shapes on a round badge
    digits = {
        1: "M70 46 L86 34 H98 V104 H80 V58 L70 64 Z",
        2: "M62 56 Q62 30 88 30 Q114 30 114 54 Q114 70 94 84 L86 90 H116 V106 H60 V94 L90 70 Q96 64 96 56 Q96 46 88 46 Q80 46 80 58 Z",
        3: "M62 50 Q66 30 88 30 Q114 30 114 52 Q114 62 104 68 Q116 74 116 86 Q116 108 88 108 Q64 108 60 88 L78 84 Q80 94 88 94 Q98 94 98 85 Q98 75 84 75 V62 Q96 62 96 53 Q96 44 88 44 Q80 44 78 54 Z"}
    cols = {0: ("#5BC236", "#3A8F1E"), 1: ("#FFB000", "#E07B00"), 2: ("#FF9A3C", "#E07B00"), 3: ("#F0473C", "#B8261E")}
    for f in range(4):
        c1, c2 = cols[f]
        b = f'<circle cx="88" cy="72" r="62" fill="{c2}" stroke="{O}" stroke-width="5"/>\n<circle cx="88" cy="67" r="53" fill="{c1}"/>\n'
        b += f'<path d="M48 52 a44 44 0 0 1 40 -30" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.7"/>\n'
        if f > 0:
            d = digits[f]
            b += f'<path d="{d}" fill="{O}" transform="translate(0 4)"/><path d="{d}" fill="#FFFFFF" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>\n'
        else:
            g = "M66 44 Q44 44 44 70 Q44 96 66 96 Q82 96 86 82 V68 H66 V80 H72 Q70 84 66 84 Q58 84 58 70 Q58 56 66 56 Q72 56 74 62 L86 58 Q82 44 66 44 Z"
            o = "M110 44 Q88 44 88 70 Q88 96 110 96 Q132 96 132 70 Q132 44 110 44 Z M110 57 Q120 57 120 70 Q120 83 110 83 Q100 83 100 70 Q100 57 110 57 Z"
            for d in (g, o):
                b += f'<path d="{d}" fill="{O}" transform="translate(0 4)" fill-rule="evenodd"/><path d="{d}" fill="#FFFFFF" stroke="{O}" stroke-width="4" stroke-linejoin="round" fill-rule="evenodd"/>\n'
            b += f'<path d="{star_path(30, 26, 12, 5)}" fill="#FFD25A" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/><path d="{star_path(148, 116, 10, 4)}" fill="#FFD25A" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>\n'
        b = f'<g transform="translate(80 60) scale(0.82) translate(-88 -72)">\n{b}</g>\n'
        out("race", "spr_countdown", 160, 120, b, "Frame k shows k; frame 0 is the start signal.", f)

def snowflakes():
    for f in range(3):
        b = ""
        n = 6
        for i in range(n):
            a = 360 / n * i
            arm = f'<path d="M16 16 V3" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
            if f != 1: arm += f'<path d="M16 8 l-4 -4 M16 8 l4 -4" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>'
            b += f'<g transform="rotate({a} 16 16)">{arm}</g>'
        if f == 2:
            b = '<circle cx="16" cy="16" r="9" fill="#FFFFFF"/><circle cx="13" cy="13" r="3" fill="#E6F3FF"/>'
        b = f'<g opacity="0.95">{b}</g><circle cx="16" cy="16" r="3" fill="#E1F1FF"/>\n'
        put("spr_snowflakes", 32, 32, b, comment="Falling snow: a random frame per flake.", frame=f)

def firework():
    cols = ["#FFD25A", "#FF6F61", "#3CD3C1", "#FFFFFF"]
    for f, c in enumerate(cols):
        b = (f'<defs><radialGradient id="g"><stop offset="0" stop-color="{c}"/><stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient></defs>\n'
             f'<circle cx="64" cy="64" r="64" fill="url(#g)"/>\n<path d="{star_path(64, 64, 52, 12, 4, -90 + f * 22)}" fill="{c}"/>\n<circle cx="64" cy="64" r="12" fill="#FFFFFF"/>\n')
        put("spr_firework_part", 128, 128, b, comment="A sparkle, drawn small and added to the screen.", frame=f)

def upgrade_particles():
    # white, so the particle colours tint them; a pale rim keeps the shape when drawn tiny
    rim = "#D8E2F2"
    plus = "M52 16 H76 Q84 16 84 24 V44 H104 Q112 44 112 52 V76 Q112 84 104 84 H84 V104 Q84 112 76 112 H52 Q44 112 44 104 V84 H24 Q16 84 16 76 V52 Q16 44 24 44 H44 V24 Q44 16 52 16 Z"
    put("spr_upgrade_plus_particels", 128, 128, f'<path d="{plus}" fill="#FFFFFF" stroke="{rim}" stroke-width="6" stroke-linejoin="round"/>\n',
        comment="A plus sign rising from an upgraded part.")
    arrow = "M64 10 L114 62 Q118 70 110 72 H84 V110 Q84 118 76 118 H52 Q44 118 44 110 V72 H18 Q10 70 14 62 Z"
    put("spr_upgrade_arrow_particles", 128, 128, f'<path d="{arrow}" fill="#FFFFFF" stroke="{rim}" stroke-width="6" stroke-linejoin="round"/>\n',
        comment="An arrow pointing up, rising from an upgraded part.")

def logs():
    # matches the log pile's shape: x -43..41 around the centre, 65 px tall, resting on the origin
    b = ""
    for cx, cy, r in ((26, 46, 18), (62, 46, 18), (44, 20, 17)):
        b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#C98A4B" stroke="{O}" stroke-width="3"/>\n'
        b += f'<circle cx="{cx}" cy="{cy}" r="{r-6}" fill="#F2C98A"/><circle cx="{cx}" cy="{cy}" r="{r-11}" fill="none" stroke="#C98A4B" stroke-width="2"/><circle cx="{cx}" cy="{cy}" r="2" fill="#A0632E"/>\n'
    put("spr_logs", 88, 66, b, [45, 66], "A pile of three logs.")

def stone_bridge():
    # one pier with half an arch on each side: where two segments meet, a whole arch opens
    # under the deck, and the icicles and snow caps of the joints hang there
    w, h = 256, 320
    st = "#C9B79C"; dk = "#A8957A"; lt = "#E2D4BE"
    body = (f"M0 0 H{w} V87 Q{w-40} 90 {w-60} 130 Q{w-76} 160 {w-78} 200 V{h} H78 V200 "
            f"Q76 160 60 130 Q40 90 0 87 Z")
    b = f'<path d="{body}" fill="{st}" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>\n'
    b += f'<rect x="0" y="0" width="{w}" height="46" fill="#B5A386"/><rect x="0" y="4" width="{w}" height="8" fill="{lt}"/>\n'
    b += f'<path d="M0 46 H{w}" stroke="{O}" stroke-width="3"/><path d="M0 2 H{w}" stroke="{O}" stroke-width="4"/>\n'
    for x in (32, 96, 160, 224):
        b += f'<path d="M{x} 12 V46" stroke="{O}" stroke-width="2.5"/>\n'
    b += f'<path d="M0 87 Q40 90 60 130 Q76 160 78 200" fill="none" stroke="{dk}" stroke-width="9"/><path d="M{w} 87 Q{w-40} 90 {w-60} 130 Q{w-76} 160 {w-78} 200" fill="none" stroke="{dk}" stroke-width="9"/>\n'
    b += f'<path d="M0 87 Q40 90 60 130 Q76 160 78 200" fill="none" stroke="{O}" stroke-width="3.5"/><path d="M{w} 87 Q{w-40} 90 {w-60} 130 Q{w-76} 160 {w-78} 200" fill="none" stroke="{O}" stroke-width="3.5"/>\n'
    for (x, y) in ((110, 70), (150, 60), (96, 120), (136, 150), (104, 200), (146, 230), (116, 262), (100, 56)):
        b += f'<rect x="{x}" y="{y}" width="26" height="14" rx="5" fill="{dk}"/>\n'
    b += f'<rect x="96" y="140" width="10" height="60" rx="5" fill="{lt}"/>\n'
    b += f'<path d="M70 {h-51} H{w-70} V{h-2} H70 Z" fill="#8A7A64" stroke="{O}" stroke-width="4" stroke-linejoin="round"/><path d="M74 {h-40} H{w-74}" stroke="{dk}" stroke-width="5"/>\n'
    put("spr_stone_bridge", w, h, b, [0, 0], "One pier of a stone bridge: the band between 252 px from the top and 51 px from the bottom repeats downward.")
    for f in range(2):
        b = ""
        for i, (x, L) in enumerate(((14, 44 + f * 10), (28, 60 - f * 14), (42, 36 + f * 16), (56, 52))):
            b += f'<path d="M{x-7} 2 Q{x} {L+6} {x+0.5} {L} Q{x+1} {L+6} {x+7} 2 Z" fill="#CDEFFB" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/><path d="M{x-2} 6 V{f1(L*0.6)}" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round"/>\n'
        b = f'<rect x="0" y="0" width="70" height="8" rx="4" fill="#E9F7FF" stroke="{O}" stroke-width="2.5"/>\n' + b
        put("spr_stone_bridge_icicle", 70, 72, b, [35, 0], "Icicles hanging where two arches meet.", frame=f)
    for f in range(2):
        b = f'<path d="M4 40 Q4 {14 - f*6} 30 {12 - f*4} Q46 {2+f*3} 64 12 Q{90 - f*6} 10 {92 - f*4} 40 Q48 48 4 40 Z" fill="#F4F9FF" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>\n'
        b += f'<path d="M16 28 Q30 18 44 20" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/><path d="M12 40 Q48 46 86 40" fill="none" stroke="#C6DDF2" stroke-width="5" stroke-linecap="round"/>\n'
        put("spr_stone_bridge_snow", 96, 48, b, [48, 40], "A snow cap where two arches meet.", frame=f)

def metal_bridge():
    h = 80; red = "#F0473C"; dk = "#B8261E"
    def truss(w, left=None):
        b = f'<rect x="0" y="0" width="{w}" height="18" fill="#8A94A8" stroke="{O}" stroke-width="3"/><rect x="0" y="3" width="{w}" height="5" fill="#B7C0D0"/>\n'
        b += f'<rect x="0" y="{h-14}" width="{w}" height="12" fill="{red}" stroke="{O}" stroke-width="3"/>\n'
        return b
    # middle: a repeating X truss under the deck
    w = 128
    b = truss(w)
    b += f'<path d="M0 18 L64 {h-14} L128 18 M0 {h-14} L64 18 L128 {h-14}" fill="none" stroke="{O}" stroke-width="9" stroke-linejoin="round"/><path d="M0 18 L64 {h-14} L128 18 M0 {h-14} L64 18 L128 {h-14}" fill="none" stroke="{red}" stroke-width="5" stroke-linejoin="round"/>\n'
    for x in (6, 64, 122):
        b += f'<circle cx="{x}" cy="{h-8}" r="3" fill="#FFD25A" stroke="{O}" stroke-width="1.5"/>\n'
    put("spr_metal_bridge_middle", w, h, b, [0, 0], "Repeating middle part of a steel bridge.")
    for name, flip in (("spr_metal_bridge_left_edge", False), ("spr_metal_bridge_right_edge", True)):
        w = 64
        b = truss(w)
        b += f'<path d="M0 18 Q0 {h-14} 64 {h-14}" fill="none" stroke="{O}" stroke-width="9"/><path d="M0 18 Q0 {h-14} 64 {h-14}" fill="none" stroke="{red}" stroke-width="5"/>\n'
        b += f'<rect x="0" y="0" width="16" height="{h}" rx="4" fill="#8A94A8" stroke="{O}" stroke-width="3"/><circle cx="8" cy="30" r="3" fill="#FFD25A" stroke="{O}" stroke-width="1.5"/><circle cx="8" cy="56" r="3" fill="#FFD25A" stroke="{O}" stroke-width="1.5"/>\n'
        if flip: b = f'<g transform="translate(64 0) scale(-1 1)">{b}</g>'
        put(name, w, h, b, [0, 0], "End of a steel bridge.")

def hanging_bridge():
    cols = ["#C98A4B", "#B97A3D", "#D9A060"]
    for i, c in enumerate(cols):
        w = 40
        b = f'<rect x="1.5" y="1.5" width="{w-3}" height="17" rx="4" fill="{c}" stroke="{O}" stroke-width="3"/><path d="M6 7 H{w-10}" stroke="#E8B97E" stroke-width="3" stroke-linecap="round"/>\n'
        b += f'<circle cx="7" cy="13" r="1.8" fill="{O}"/><circle cx="{w-7}" cy="13" r="1.8" fill="{O}"/>\n'
        if i == 1: b += f'<path d="M14 12 q6 3 12 0" fill="none" stroke="#8A5A2B" stroke-width="2"/>\n'
        put(f"spr_hanging_bridge_planks_{i}", w, 20, b, [0, 10], "A plank of a rope bridge.")
    b = f'<rect x="0" y="1" width="64" height="10" fill="#D9A060"/><path d="M0 1 H64 M0 11 H64" stroke="{O}" stroke-width="2"/>\n'
    for x in range(0, 64, 16): b += f'<path d="M{x} 10 l10 -8" stroke="#A0632E" stroke-width="2.5"/>\n'
    put("spr_hanging_bridge_rope", 64, 12, b, comment="Rope: stretched along each span.", extra={"texture": True})
    b = f'<path d="M5 0 V50" stroke="{O}" stroke-width="6" stroke-linecap="round"/><path d="M5 0 V50" stroke="#D9A060" stroke-width="3" stroke-linecap="round"/>\n'
    put("spr_hanging_bridge_rope_vertical", 10, 52, b, [5, 2], "A hanger from the rope down to a plank.")
    for name in ("spr_hanging_bridge", "spr_hanging_bridge_end"):
        b = f'<rect x="10" y="4" width="20" height="110" rx="6" fill="#A0632E" stroke="{O}" stroke-width="3.5"/><rect x="14" y="10" width="5" height="96" rx="2.5" fill="#C98A4B"/>\n<rect x="6" y="0" width="28" height="12" rx="5" fill="#8A5A2B" stroke="{O}" stroke-width="3"/>\n<path d="M8 20 h24 M8 26 h24" stroke="#D9A060" stroke-width="3"/>\n'
        put(name, 40, 116, b, [20, 80], "A post holding an end of the rope bridge.")

def arches():
    def arch(kind):
        # side view: the far post on the left, the near post on the right, a banner between
        w, h = 260, 300
        col = {"start": ("#5BC236", "#3A8F1E"), "finish": ("#F0473C", "#B8261E")}[kind]
        far = f'<rect x="46" y="50" width="30" height="236" rx="12" fill="{col[1]}" stroke="{O}" stroke-width="4"/>\n'
        banner = f'<path d="M50 54 Q130 0 214 40 L214 96 Q130 58 50 108 Z" fill="#FFFFFF" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>\n'
        if kind == "finish":
            cells = ""
            for i in range(8):
                for j in range(2):
                    if (i + j) % 2 == 0:
                        x0 = 52 + i * 20.2
                        t0 = i / 8; t1 = (i + 1) / 8
                        def top(t): return (1 - t) ** 2 * 54 + 2 * (1 - t) * t * 0 + t * t * 40
                        def bot(t): return (1 - t) ** 2 * 108 + 2 * (1 - t) * t * 58 + t * t * 96
                        ya0 = top(t0) + (bot(t0) - top(t0)) * j / 2; ya1 = top(t1) + (bot(t1) - top(t1)) * j / 2
                        yb0 = top(t0) + (bot(t0) - top(t0)) * (j + 1) / 2; yb1 = top(t1) + (bot(t1) - top(t1)) * (j + 1) / 2
                        x1 = 50 + (214 - 50) * t1; x0 = 50 + (214 - 50) * t0
                        cells += f'<path d="M{f1(x0)} {f1(ya0)} L{f1(x1)} {f1(ya1)} L{f1(x1)} {f1(yb1)} L{f1(x0)} {f1(yb0)} Z" fill="{O}"/>'
            banner += f'<g>{cells}</g>\n<path d="M50 54 Q130 0 214 40 L214 96 Q130 58 50 108 Z" fill="none" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>\n'
        else:
            banner += f'<path d="M70 72 Q130 34 196 60" fill="none" stroke="{col[0]}" stroke-width="14" stroke-linecap="round"/>\n'
            for x, y in ((92, 62), (130, 52), (168, 54)):
                banner += f'<path d="{star_path(x, y, 9, 4)}" fill="#FFD25A" stroke="{O}" stroke-width="2" stroke-linejoin="round"/>\n'
        return w, h, far + banner
    def near(kind):
        col = {"start": ("#5BC236", "#3A8F1E"), "finish": ("#F0473C", "#B8261E")}[kind]
        b = f'<rect x="196" y="30" width="36" height="266" rx="14" fill="{col[0]}" stroke="{O}" stroke-width="4"/><rect x="203" y="40" width="8" height="244" rx="4" fill="#FFFFFF" opacity="0.45"/>\n'
        b += f'<rect x="188" y="282" width="52" height="16" rx="6" fill="#8A94A8" stroke="{O}" stroke-width="3.5"/>\n'
        b += f'<circle cx="214" cy="30" r="16" fill="#FFD25A" stroke="{O}" stroke-width="4"/>\n'
        return b
    for kind, name in (("start", "spr_start_arch"), ("finish", "spr_finish_arch")):
        w, h, b = arch(kind)
        b = b + f'<rect x="40" y="276" width="42" height="14" rx="6" fill="#8A94A8" stroke="{O}" stroke-width="3"/>\n'
        put(name, w, h, b, [130, 300], "The arch's far post and banner; its near post is drawn over the cars.")
    # the near post is shared by both arches, so it is neutral in colour
    b = f'<rect x="196" y="30" width="36" height="266" rx="14" fill="#FFB000" stroke="{O}" stroke-width="4"/><rect x="203" y="40" width="8" height="244" rx="4" fill="#FFFFFF" opacity="0.5"/>\n'
    for y in (70, 130, 190, 250): b += f'<path d="M198 {y} h32" stroke="#E07B00" stroke-width="6"/>\n'
    b += f'<rect x="188" y="282" width="52" height="16" rx="6" fill="#8A94A8" stroke="{O}" stroke-width="3.5"/>\n<circle cx="214" cy="28" r="16" fill="#F4F9FF" stroke="{O}" stroke-width="4"/><circle cx="209" cy="23" r="5" fill="#FFFFFF"/>\n'
    put("spr_launch_arch", 260, 300, b, [130, 300], "Near post of the start and finish arches, drawn after the cars.")

def cave_ufo():
    b = f'<ellipse cx="90" cy="70" rx="86" ry="56" fill="#CDEFFB" opacity="0.6" stroke="#7CC0E6" stroke-width="3"/>\n'
    b += f'<ellipse cx="90" cy="58" rx="30" ry="24" fill="#B8F0E0" stroke="{O}" stroke-width="3"/><circle cx="82" cy="56" r="6" fill="#7BC043" stroke="{O}" stroke-width="2"/><circle cx="98" cy="56" r="6" fill="#7BC043" stroke="{O}" stroke-width="2"/><circle cx="82" cy="56" r="2.5" fill="{O}"/><circle cx="98" cy="56" r="2.5" fill="{O}"/>\n'
    b += f'<ellipse cx="90" cy="76" rx="62" ry="18" fill="#B7C0D0" stroke="{O}" stroke-width="3.5"/><ellipse cx="90" cy="72" rx="50" ry="8" fill="#DCE2EC"/>\n'
    for x in (50, 76, 104, 130): b += f'<circle cx="{x}" cy="82" r="5" fill="#FFD25A" stroke="{O}" stroke-width="2"/>\n'
    b += f'<path d="M30 40 l40 -20 M120 110 l30 -14" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.8"/>\n'
    put("spr_cave_ufo", 180, 140, b, comment="A little flying saucer frozen in the ice wall.")

def mine_props():
    b = f'<rect x="10" y="0" width="18" height="140" fill="#A0632E" stroke="{O}" stroke-width="3"/><rect x="10" y="0" width="90" height="18" fill="#8A5A2B" stroke="{O}" stroke-width="3"/><path d="M28 40 L70 18" stroke="{O}" stroke-width="8"/><path d="M28 40 L70 18" stroke="#C98A4B" stroke-width="4"/>\n'
    put("spr_mine_prop_edge", 100, 140, b, [19, 140], "Timber post at the mouth of a mine.")
    b = f'<rect x="6" y="0" width="18" height="140" fill="#A0632E" stroke="{O}" stroke-width="3"/><rect x="96" y="0" width="18" height="140" fill="#A0632E" stroke="{O}" stroke-width="3"/><rect x="0" y="0" width="120" height="18" fill="#8A5A2B" stroke="{O}" stroke-width="3"/><circle cx="60" cy="30" r="8" fill="#FFD25A" stroke="{O}" stroke-width="2.5"/><path d="M60 18 v4" stroke="{O}" stroke-width="3"/>\n'
    put("spr_mine_prop_middle", 120, 140, b, [60, 140], "Timber frame holding up a mine.")

def main():
    sky(); coins(); fuel_can()
    rays("spr_medal_distance_rays", "#FFE066", "#FFF4B0", 16)
    rays("spr_medal_finish_rays", "#FFD25A", "#FFFFFF", 20, 200)
    medal("spr_medal_distance", 64, ("#29ABE2", "#8FD8F7"), "#FFE066", "#E89B00", False)
    medal("spr_medal_finish", 80, ("#F0473C", "#FFB0A8"), "#FFE066", "#E89B00", True)
    countdown(); snowflakes(); firework(); upgrade_particles(); logs(); stone_bridge(); metal_bridge(); hanging_bridge()
    arches(); cave_ufo(); mine_props()
    return S
