from lib import *
W = 1000
def tree_round(x, y, r, c1, c2, trunk="#A0632E", sw=3, ol=O):
    # A tree on a high crest is made smaller rather than cut flat by the top of its picture.
    r = min(r, (y - 1 - sw / 2) / 2.7)
    s = f'<rect x="{f1(x-r*0.18)}" y="{f1(y-r*1.2)}" width="{f1(r*0.36)}" height="{f1(r*1.25)}" rx="3" fill="{trunk}"' + (f' stroke="{ol}" stroke-width="{sw}"' if ol else "") + '/>\n'
    s += f'<circle cx="{f1(x)}" cy="{f1(y-r*1.7)}" r="{f1(r)}" fill="{c1}"' + (f' stroke="{ol}" stroke-width="{sw}"' if ol else "") + '/>\n'
    s += f'<path d="M{f1(x-r*0.6)} {f1(y-r*1.9)} a{f1(r*0.6)} {f1(r*0.6)} 0 0 1 {f1(r*0.7)} {f1(-r*0.55)}" fill="none" stroke="{c2}" stroke-width="{f1(max(3,r*0.22))}" stroke-linecap="round"/>\n'
    return s
def fir(x, y, h, c1, c2, snow=None, sw=3, ol=O, trunk="#8A5A2B"):
    w = h * 0.62
    s = f'<rect x="{f1(x-h*0.06)}" y="{f1(y-h*0.2)}" width="{f1(h*0.12)}" height="{f1(h*0.22)}" fill="{trunk}"' + (f' stroke="{ol}" stroke-width="{sw}"' if ol else "") + '/>\n'
    for i, (t, b, ww) in enumerate([(0.0, 0.45, 0.55), (0.25, 0.7, 0.8), (0.45, 0.85, 1.0)]):
        top = y - h + t * h; bot = y - h + b * h; hw = w * ww / 2
        d = f"M{f1(x)} {f1(top)} L{f1(x+hw)} {f1(bot)} Q{f1(x)} {f1(bot+h*0.06)} {f1(x-hw)} {f1(bot)} Z"
        s += f'<path d="{d}" fill="{c1}"' + (f' stroke="{ol}" stroke-width="{sw}" stroke-linejoin="round"' if ol else "") + '/>\n'
        if snow:
            d2 = f"M{f1(x)} {f1(top+1)} L{f1(x+hw*0.45)} {f1(top+(bot-top)*0.45)} Q{f1(x+hw*0.2)} {f1(top+(bot-top)*0.35)} {f1(x)} {f1(top+(bot-top)*0.5)} Q{f1(x-hw*0.2)} {f1(top+(bot-top)*0.35)} {f1(x-hw*0.45)} {f1(top+(bot-top)*0.45)} Z"
            s += f'<path d="{d2}" fill="{snow}"/>\n'
        else:
            s += f'<path d="M{f1(x+hw*0.15)} {f1(top+(bot-top)*0.3)} L{f1(x+hw*0.55)} {f1(bot-2)}" stroke="{c2}" stroke-width="{f1(max(2,h*0.03))}" stroke-linecap="round"/>\n'
    return s
def house(x, y, w, h, wall, roof, sw=2.5, door="#A0632E", chimney=True):
    s = ""
    if chimney:
        s += f'<rect x="{f1(x+w*0.55)}" y="{f1(y-h-h*0.55)}" width="{f1(w*0.14)}" height="{f1(h*0.5)}" fill="#C9643B" stroke="{O}" stroke-width="{sw}"/>\n'
    s += f'<rect x="{f1(x)}" y="{f1(y-h)}" width="{f1(w)}" height="{f1(h)}" rx="4" fill="{wall}" stroke="{O}" stroke-width="{sw}"/>\n'
    s += f'<path d="M{f1(x-w*0.12)} {f1(y-h+2)} L{f1(x+w/2)} {f1(y-h-h*0.7)} L{f1(x+w*1.12)} {f1(y-h+2)} Z" fill="{roof}" stroke="{O}" stroke-width="{sw}" stroke-linejoin="round"/>\n'
    s += f'<rect x="{f1(x+w*0.14)}" y="{f1(y-h*0.72)}" width="{f1(w*0.26)}" height="{f1(h*0.3)}" rx="3" fill="#FFE9A8" stroke="{O}" stroke-width="{sw*0.8}"/>\n'
    s += f'<rect x="{f1(x+w*0.56)}" y="{f1(y-h*0.55)}" width="{f1(w*0.26)}" height="{f1(h*0.55)}" rx="{f1(w*0.1)}" fill="{door}" stroke="{O}" stroke-width="{sw*0.8}"/>\n'
    return s
def clouds(xs, ys, rs, fill="#FFFFFF", op=0.9):
    s = ""
    for x, y, r in zip(xs, ys, rs):
        s += f'<path d="M{f1(x-r*1.6)} {f1(y)} a{f1(r*0.6)} {f1(r*0.6)} 0 0 1 {f1(r*0.7)} {f1(-r*0.6)} a{f1(r*0.8)} {f1(r*0.8)} 0 0 1 {f1(r*1.5)} {f1(-r*0.3)} a{f1(r*0.7)} {f1(r*0.7)} 0 0 1 {f1(r*1.1)} {f1(r*0.9)} Z" fill="{fill}" opacity="{op}"/>\n'
    return s

# ---------------- village ----------------
def v4(seed):
    h = 280
    ps = ridge(W, h - 40, [(150, 2, 0.5 + seed), (60, 5, 1.3 + seed), (25, 9, 0)])
    ps2 = ridge(W, h - 10, [(70, 3, 2 + seed), (30, 7, 0.7)])
    b = clouds([180 + seed * 300, 620 - seed * 200, 880], [70, 40 + seed * 30, 95], [38, 30, 26])
    b += ridge_fill(W, h, ps, "#B9DFC6")
    b += ridge_line([(x, y + 14) for x, y in ps], "#CDEBD6", 6)
    b += ridge_fill(W, h, ps2, "#A3D4A8")
    return h, b
def v3(seed):
    h = 340
    ps = ridge(W, 200, [(80, 2, 1 + seed), (30, 4, 2.1 + seed), (12, 11, 0)])
    b = ridge_fill(W, h, ps, "#8CCB5E")
    b += ridge_line([(x, y + 16) for x, y in ps], "#A6DA7C", 8)
    for i, x in enumerate(range(60 + seed * 40, W - 40, 170)):
        y = yat(ps, x) + 6
        b += tree_round(x, y, 20 + (i % 3) * 3, "#5FA83A", "#82C45A", trunk="#8E6440", sw=2, ol="#4C6B52")
    # field stripes on the slope
    b += ridge_line([(x, y + 70) for x, y in ps], "#7DBE50", 10)
    b += ridge_line([(x, y + 120) for x, y in ps], "#7DBE50", 10)
    return h, b
def v2(kind):
    h = 320
    ps = ridge(W, 100, [(40, 2, 0.4 + kind), (20, 5, 1.5)])
    b = ridge_fill(W, h, ps, "#7BC043", O, 2.5)
    b += ridge_line([(x, y + 12) for x, y in ps], "#95D35F", 7)
    if kind == 0:
        y = yat(ps, 300); b += house(250, y + 8, 110, 80, "#FFF3D6", "#F7931E")
        y = yat(ps, 620); b += house(590, y + 8, 80, 62, "#FFE1B0", "#E8532C", chimney=False)
        for x in (110, 470, 800, 930): b += tree_round(x, yat(ps, x) + 8, 30, "#4FA534", "#7CCB50", sw=2.5)
    elif kind == 1:
        for x in (90, 260, 520, 700, 880): b += tree_round(x, yat(ps, x) + 8, 26 + (x % 3) * 5, "#4FA534", "#7CCB50", sw=2.5)
        # wooden fence along the hill
        for x in range(330, 480, 24):
            y = yat(ps, x) + 6
            b += f'<rect x="{x}" y="{f1(y-38)}" width="10" height="40" rx="3" fill="#D9944A" stroke="{O}" stroke-width="2"/>\n'
        y1, y2 = yat(ps, 325) - 22, yat(ps, 480) - 22
        b += f'<path d="M325 {f1(y1)} L480 {f1(y2)}" stroke="{O}" stroke-width="9" stroke-linecap="round"/><path d="M325 {f1(y1)} L480 {f1(y2)}" stroke="#E6A45C" stroke-width="5" stroke-linecap="round"/>\n'
    else:
        # windmill with a barn
        x = 560; y = yat(ps, x) + 8
        b += f'<path d="M{x-40} {f1(y)} L{x-24} {f1(y-150)} L{x+24} {f1(y-150)} L{x+40} {f1(y)} Z" fill="#FFF3D6" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>\n'
        b += f'<path d="M{x-32} {f1(y-148)} Q{x} {f1(y-196)} {x+32} {f1(y-148)} Z" fill="#E8532C" stroke="{O}" stroke-width="2.5"/>\n'
        b += f'<rect x="{x-12}" y="{f1(y-40)}" width="24" height="40" rx="10" fill="#A0632E" stroke="{O}" stroke-width="2"/>\n'
        cy = y - 150
        for a in (20, 110, 200, 290):
            r = math.radians(a)
            b += f'<g transform="translate({x} {f1(cy)}) rotate({a})"><rect x="6" y="-9" width="78" height="18" rx="5" fill="#FFFFFF" stroke="{O}" stroke-width="2.5"/><path d="M20 -9 V9 M40 -9 V9 M60 -9 V9" stroke="#F7931E" stroke-width="2"/></g>\n'
        b += f'<circle cx="{x}" cy="{f1(cy)}" r="9" fill="#F7931E" stroke="{O}" stroke-width="2.5"/>\n'
        y2 = yat(ps, 230); b += house(180, y2 + 8, 120, 70, "#E8532C", "#A0632E", door="#FFF3D6", chimney=False)
        for x in (80, 380, 780, 920): b += tree_round(x, yat(ps, x) + 8, 28, "#4FA534", "#7CCB50", sw=2.5)
    return h, b
def v1():
    h = 400
    ps = ridge(W, 90, [(50, 4, 0.8), (30, 9, 2.0), (14, 17, 0)])
    # round bushes forming a hedge
    b = ridge_fill(W, h, ps, "#5BAA35", O, 3.5)
    b += ridge_line([(x, y + 14) for x, y in ps], "#7BC043", 9)
    for x in range(40, W, 95):
        y = yat(ps, x) + 30
        col = ["#FF6F61", "#FFD25A", "#FFFFFF"][(x // 95) % 3]
        b += f'<g transform="translate({x} {f1(y)})"><circle r="8" cx="0" cy="-9" fill="{col}" stroke="{O}" stroke-width="2"/><circle r="8" cx="9" cy="0" fill="{col}" stroke="{O}" stroke-width="2"/><circle r="8" cx="0" cy="9" fill="{col}" stroke="{O}" stroke-width="2"/><circle r="8" cx="-9" cy="0" fill="{col}" stroke="{O}" stroke-width="2"/><circle r="6" fill="#F7931E" stroke="{O}" stroke-width="2"/></g>\n'
    b += ridge_line([(x, y + 90) for x, y in ps], "#4C9A2C", 14)
    return h, b

# ---------------- aquapark ----------------
def palm(x, y, h, lean=1, sw=3):
    s = f'<path d="M{x} {y} Q{f1(x+lean*h*0.25)} {f1(y-h*0.5)} {f1(x+lean*h*0.12)} {f1(y-h)}" fill="none" stroke="{O}" stroke-width="{f1(h*0.09+sw*2)}" stroke-linecap="round"/>\n'
    s += f'<path d="M{x} {y} Q{f1(x+lean*h*0.25)} {f1(y-h*0.5)} {f1(x+lean*h*0.12)} {f1(y-h)}" fill="none" stroke="#C98A4B" stroke-width="{f1(h*0.09)}" stroke-linecap="round"/>\n'
    tx, ty = x + lean * h * 0.12, y - h
    for a in (-160, -120, -60, -20, 200):
        r = math.radians(a); L = h * 0.5
        ex, ey = tx + math.cos(r) * L, ty + math.sin(r) * L * 0.6 + L * 0.35
        mx, my = tx + math.cos(r) * L * 0.5, ty - L * 0.25
        s += f'<path d="M{f1(tx)} {f1(ty)} Q{f1(mx)} {f1(my-8)} {f1(ex)} {f1(ey)} Q{f1(mx)} {f1(my+10)} {f1(tx)} {f1(ty)} Z" fill="#3FB64A" stroke="{O}" stroke-width="{sw}" stroke-linejoin="round"/>\n'
    s += f'<circle cx="{f1(tx-4)}" cy="{f1(ty+6)}" r="{f1(h*0.045)}" fill="#8A5A2B" stroke="{O}" stroke-width="2"/><circle cx="{f1(tx+6)}" cy="{f1(ty+8)}" r="{f1(h*0.045)}" fill="#8A5A2B" stroke="{O}" stroke-width="2"/>\n'
    return s
def umbrella(x, y, h, c1, c2, sw=2.5):
    r = h * 0.45
    s = f'<path d="M{x} {y} L{x} {f1(y-h)}" stroke="{O}" stroke-width="{sw+3}" stroke-linecap="round"/><path d="M{x} {y} L{x} {f1(y-h)}" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>\n'
    s += f'<path d="M{f1(x-r)} {f1(y-h+r*0.35)} Q{x} {f1(y-h-r*0.9)} {f1(x+r)} {f1(y-h+r*0.35)} Z" fill="{c1}" stroke="{O}" stroke-width="{sw}" stroke-linejoin="round"/>\n'
    s += f'<path d="M{f1(x-r*0.33)} {f1(y-h+r*0.2)} Q{x} {f1(y-h-r*0.8)} {f1(x+r*0.33)} {f1(y-h+r*0.2)} Z" fill="{c2}"/>\n'
    return s
def slide(x, y):
    # a curly water slide tower
    s = f'<rect x="{x}" y="{y-170}" width="16" height="170" fill="#FFD25A" stroke="{O}" stroke-width="2.5"/><rect x="{x+60}" y="{y-170}" width="16" height="170" fill="#FFD25A" stroke="{O}" stroke-width="2.5"/>\n'
    s += f'<rect x="{x-8}" y="{y-186}" width="92" height="18" rx="6" fill="#FF6F61" stroke="{O}" stroke-width="2.5"/>\n'
    d = f"M{x+80} {y-176} C{x+200} {y-170} {x+200} {y-110} {x+110} {y-100} S{x+40} {y-40} {x+160} {y-8}"
    s += f'<path d="{d}" fill="none" stroke="{O}" stroke-width="24" stroke-linecap="round"/><path d="{d}" fill="none" stroke="#29ABE2" stroke-width="17" stroke-linecap="round"/><path d="{d}" fill="none" stroke="#8FE0F7" stroke-width="5" stroke-linecap="round" transform="translate(0 -4)"/>\n'
    return s
def b_mount(seed):
    h = 330
    ps = ridge(W, h, [(230, 1, 0.8 + seed), (80, 3, 1.9 + seed), (30, 7, 0.4)], step=10)
    b = ridge_fill(W, h, ps, "#8BC9C9")
    b += ridge_line([(x, y + 18) for x, y in ps], "#A8DAD6", 8)
    ps2 = ridge(W, h, [(120, 2, 2.5 + seed), (40, 5, 0.2)], step=10)
    b += ridge_fill(W, h, ps2, "#74BDB5")
    b += clouds([200 + seed * 400, 700 - seed * 150], [60, 100], [34, 28])
    return h, b
def b_sea1():
    h = 90
    b = f'<rect x="0" y="10" width="{W}" height="{h-10}" fill="#29ABE2"/>\n'
    b += f'<rect x="0" y="10" width="{W}" height="10" fill="#5CC4EE"/>\n'
    for x in range(20, W, 80):
        y = 34 + (x * 7) % 30
        b += f'<path d="M{x} {y} q8 -6 16 0 t16 0" fill="none" stroke="#BDEBFB" stroke-width="3" stroke-linecap="round"/>\n'
    return h, b
def b_bushes():
    h = 130
    ps = ridge(W, 80, [(30, 5, 0.5), (18, 13, 1.7), (10, 23, 0)])
    b = ridge_fill(W, h, ps, "#3CD3C1", O, 2)
    b += ridge_line([(x, y + 10) for x, y in ps], "#7FE6D8", 6)
    b += f'<rect x="0" y="{h-26}" width="{W}" height="26" fill="#FFD25A"/>\n<path d="M0 {h-26} H{W}" stroke="{O}" stroke-width="2"/>\n'
    for x in (150, 480, 820):
        b += palm(x, h - 24, 90, 1 if x != 480 else -1, sw=2)
    return h, b
def b_beach(kind):
    h = 260
    ps = ridge(W, 200, [(26, 2, 0.6 + kind), (10, 6, 1.1)])
    b = ridge_fill(W, h, ps, "#FFD25A", O, 2.5)
    b += ridge_line([(x, y + 10) for x, y in ps], "#FFE59A", 6)
    if kind == 0:
        b += slide(300, yat(ps, 380) + 4)
        b += umbrella(120, yat(ps, 120) + 6, 90, "#FF6F61", "#FFFFFF")
        b += umbrella(700, yat(ps, 700) + 6, 80, "#29ABE2", "#FFFFFF")
        b += palm(880, yat(ps, 880) + 6, 160, -1)
    else:
        b += palm(140, yat(ps, 140) + 6, 170, 1)
        b += umbrella(400, yat(ps, 400) + 6, 86, "#3CD3C1", "#FFFFFF")
        # a striped beach ball and a round pool float
        x, y = 520, yat(ps, 520) - 14
        b += f'<circle cx="{x}" cy="{f1(y)}" r="18" fill="#FFFFFF" stroke="{O}" stroke-width="2.5"/><path d="M{x} {f1(y-18)} Q{x-14} {f1(y)} {x} {f1(y+18)} Q{x+14} {f1(y)} {x} {f1(y-18)}" fill="#FF6F61"/><circle cx="{x}" cy="{f1(y)}" r="18" fill="none" stroke="{O}" stroke-width="2.5"/>\n'
        b += umbrella(760, yat(ps, 760) + 6, 96, "#FF6F61", "#FFD25A")
        x, y = 640, yat(ps, 640) - 10
        b += f'<ellipse cx="{x}" cy="{f1(y)}" rx="30" ry="12" fill="#FF6F61" stroke="{O}" stroke-width="2.5"/><ellipse cx="{x}" cy="{f1(y-2)}" rx="13" ry="4" fill="#FFD25A" stroke="{O}" stroke-width="2"/>\n'
    return h, b
def b_sea2():
    h = 300
    ps = ridge(W, 60, [(14, 8, 0.3), (8, 16, 0)])
    b = ridge_fill(W, h, ps, "#29ABE2", O, 3)
    b += ridge_line([(x, y + 10) for x, y in ps], "#6FCDF2", 8)
    for i, x in enumerate(range(30, W, 110)):
        y = 110 + (i * 37) % 120
        b += f'<path d="M{x} {y} q12 -9 24 0 t24 0" fill="none" stroke="#BDEBFB" stroke-width="4" stroke-linecap="round"/>\n'
    # a duck ring floating
    b += f'<ellipse cx="620" cy="{f1(yat(ps,620)+6)}" rx="34" ry="12" fill="#FFD25A" stroke="{O}" stroke-width="3"/><circle cx="646" cy="{f1(yat(ps,620)-18)}" r="12" fill="#FFD25A" stroke="{O}" stroke-width="3"/><path d="M656 {f1(yat(ps,620)-18)} l10 3 l-10 3 z" fill="#F7931E" stroke="{O}" stroke-width="2"/><circle cx="648" cy="{f1(yat(ps,620)-21)}" r="2" fill="{O}"/>\n'
    return h, b

# ---------------- winter ----------------
SNOW, ICE, DEEP = "#F4F9FF", "#9ED8F0", "#3F6CB5"
def w_far(seed, h, col, col2, peaks=2):
    ps = ridge(W, h, [(h * 0.7, peaks, 0.8 + seed), (h * 0.2, peaks * 3, 1.7), (h * 0.06, 13, 0)], step=8)
    b = ridge_fill(W, h, ps, col)
    # snow caps along the top
    caps = [(x, y + min(28, (h - y) * 0.25)) for x, y in ps]
    d = "M" + pts(ps) + " L" + pts(list(reversed(caps))) + " Z"
    b += f'<path d="{d}" fill="{col2}"/>\n'
    return b, ps
def w_layer(name):
    if name == "4_1":
        h = 320; b, _ = w_far(0.3, h, "#C3DAF0", "#EEF6FF", 2)
        b += clouds([250, 760], [70, 40], [34, 26])
    elif name == "4_2":
        h = 300; b, _ = w_far(1.6, h, "#A9C8EA", "#E6F1FF", 3)
    elif name == "1_1":
        h = 220; b, ps = w_far(2.4, h, "#8FB7E3", "#F4F9FF", 3)
    elif name == "1_2":
        h = 200; ps = ridge(W, h - 30, [(90, 2, 1.1), (30, 5, 0.4)])
        b = ridge_fill(W, h, ps, "#DCEBFA"); b += ridge_line([(x, y + 12) for x, y in ps], "#FFFFFF", 7)
        for x in range(40, W, 75): b += fir(x, yat(ps, x) + 8, 56 + (x % 4) * 6, "#6F9BC9", "#8DB2DA", snow="#EAF3FF", ol=None)
    elif name == "1_3":
        h = 230; ps = ridge(W, h - 50, [(70, 3, 0.5), (25, 7, 2.2)])
        b = ridge_fill(W, h, ps, "#E8F2FC", "#8FA9CF", 2); b += ridge_line([(x, y + 12) for x, y in ps], "#FFFFFF", 7)
        for x in range(70, W, 130): b += fir(x, yat(ps, x) + 10, 80, "#4F86B8", "#6FA0CC", snow=SNOW, sw=2, ol="#3A4F7A")
    elif name in ("3", "3_1"):
        h = 330; ps = ridge(W, h - 70, [(60, 2, 0.9 if name == "3" else 2.2), (22, 5, 0.3)])
        b = ridge_fill(W, h, ps, SNOW, O, 2.5); b += ridge_line([(x, y + 14) for x, y in ps], "#DCEAF8", 8)
        if name == "3":
            y = yat(ps, 420); b += house(360, y + 8, 130, 85, "#C9643B", "#F4F9FF", door="#7A4521")
            b += f'<path d="M380 {f1(y-85)} L425 {f1(y-130)}" stroke="{ICE}" stroke-width="0"/>\n'
            for x in (150, 700, 880): b += fir(x, yat(ps, x) + 8, 120, "#2F7F6F", "#3F9A86", snow=SNOW, sw=2.5)
        else:
            for x in (120, 300, 560, 820): b += fir(x, yat(ps, x) + 8, 110 + (x % 3) * 15, "#2F7F6F", "#3F9A86", snow=SNOW, sw=2.5)
            x = 690; y = yat(ps, x) + 4
            b += f'<circle cx="{x}" cy="{f1(y-22)}" r="24" fill="#FFFFFF" stroke="{O}" stroke-width="2.5"/><circle cx="{x}" cy="{f1(y-60)}" r="16" fill="#FFFFFF" stroke="{O}" stroke-width="2.5"/><path d="M{x} {f1(y-60)} l14 3 l-14 3 z" fill="#F7931E" stroke="{O}" stroke-width="1.5"/><circle cx="{x-5}" cy="{f1(y-64)}" r="2.2" fill="{O}"/><circle cx="{x+4}" cy="{f1(y-65)}" r="2.2" fill="{O}"/>\n'
    else:  # nearest: 2_1, 2_1_1, 2_2, 2_2_1
        h = 330
        ph = {"2_1": 0.4, "2_1_1": 1.4, "2_2": 2.3, "2_2_1": 3.1}[name]
        ps = ridge(W, 140, [(60, 2, ph), (25, 5, ph * 2), (10, 11, 0)])
        b = ridge_fill(W, h, ps, SNOW, O, 3.5)
        b += ridge_line([(x, y + 22) for x, y in ps], "#D6E6F7", 16)
        b += ridge_line([(x, y + 90) for x, y in ps], "#C8DCF2", 10)
        xs = {"2_1": (120, 560, 840), "2_1_1": (260, 700), "2_2": (90, 400, 930), "2_2_1": (520, 800)}[name]
        for i, x in enumerate(xs): b += fir(x, yat(ps, x) + 14, 170 + i * 20, "#2E8A6E", "#3FA585", snow=SNOW, sw=3.5)
        if name == "2_2_1":
            b += f'<path d="M150 {f1(yat(ps,150)+10)} q30 -40 60 0 q30 -30 60 0 z" fill="{ICE}" stroke="{O}" stroke-width="3"/>\n'
    return h, b

def main():
    layers = {}
    for i, nm in enumerate(["4_1", "4_2"]): layers[f"spr_village_paralax_{nm}"] = v4(i)
    for i, nm in enumerate(["3_1", "3_2"]): layers[f"spr_village_paralax_{nm}"] = v3(i)
    for i, nm in enumerate(["2_1", "2_2", "2_3"]): layers[f"spr_village_paralax_{nm}"] = v2(i)
    layers["spr_village_paralax_1"] = v1()
    layers["spr_beach_paralax_mountains_1"] = b_mount(0)
    layers["spr_beach_paralax_mountains_2"] = b_mount(1)
    layers["spr_beach_paralax_sea_1"] = b_sea1()
    layers["spr_beach_paralax_bushes"] = b_bushes()
    layers["spr_beach_paralax_1"] = b_beach(0)
    layers["spr_beach_paralax_2"] = b_beach(1)
    layers["spr_beach_paralax_sea_2"] = b_sea2()
    for nm in ["2_1", "2_1_1", "2_2", "2_2_1", "1_3", "3", "3_1", "1_2", "1_1", "4_2", "4_1"]:
        layers[f"spr_winter_parallax_{nm}"] = w_layer(nm)
    # Room above the layers whose windmill, roofs and crest trees reach past the skyline's picture
    # (measured from their drawings, plus a margin): the picture grows upwards, its foot stays put.
    headroom = {"spr_village_paralax_2_1": 50, "spr_village_paralax_2_3": 140, "spr_village_paralax_4_1": 6,
                "spr_winter_parallax_2_1": 116, "spr_winter_parallax_2_1_1": 122,
                "spr_winter_parallax_2_2": 80, "spr_winter_parallax_2_2_1": 72}
    settings = {}
    for name, (h, body) in layers.items():
        if name in headroom:
            body = f'<g transform="translate(0 {headroom[name]})">\n{body}</g>\n'
            h += headroom[name]
        out("world", name, W, h, body, "Background layer: copies stand side by side, so both edges meet at the same height.")
        oy = h
        if "mountains" in name: oy = h - 80   # their foot hides behind the far sea
        # Soft, screen-wide layers: rasterised at 1x they look the same and take a quarter of the atlas.
        settings[name] = {"origin": [0, oy], "scale": 1}
    return settings
