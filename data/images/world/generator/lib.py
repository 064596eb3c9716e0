import math, os, json
O = "#1F2440"
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
written = []
def svg(w, h, body, comment=None):
    c = f"  <!-- {comment} -->\n" if comment else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + c + body.rstrip() + "\n</svg>\n")
def out(group, name, w, h, body, comment=None, frame=None):
    d = os.path.join(ROOT, group)
    if frame is not None:
        d = os.path.join(d, name); path = os.path.join(d, f"{frame}.svg")
    else:
        path = os.path.join(d, name + ".svg")
    os.makedirs(d, exist_ok=True)
    with open(path, "w") as f: f.write(svg(w, h, body, comment))
    written.append(path)
def f1(v): 
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s
def pts(points): return " ".join(f"{f1(x)} {f1(y)}" for x, y in points)
def ridge(w, base, terms, step=10):
    """Points of a skyline y(x) that has the same height and zero slope at x=0 and x=w,
    so copies placed side by side join without a seam. terms: (amplitude, waves, phase)."""
    ps = []
    n = int(w // step)
    for i in range(n + 1):
        x = w * i / n
        y = base
        for a, k, ph in terms:
            y -= a * (1 - math.cos(2 * math.pi * k * x / w)) / 2 * (0.6 + 0.4 * math.cos(2*math.pi*x/w*1 + ph) if ph else 1)
        ps.append((x, y))
    return ps
def ridge_fill(w, h, ps, fill, stroke=None, sw=3, extra=""):
    """The area under a skyline; with a stroke, the skyline alone is outlined. The closed
    shape's left and right sides are left bare: copies stand side by side, and an outline
    there would show as a dark seam where they meet."""
    d = f"M0 {h+4} L" + pts(ps) + f" L{w} {h+4} Z"
    s = f'<path d="{d}" fill="{fill}"{extra}/>\n'
    if stroke:
        s += f'<path d="M{pts(ps)}" fill="none" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>\n'
    return s
def ridge_line(ps, stroke, sw):
    return f'<path d="M{pts(ps)}" fill="none" stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"/>\n'
def yat(ps, x):
    for (x0, y0), (x1, y1) in zip(ps, ps[1:]):
        if x0 <= x <= x1:
            t = (x - x0) / (x1 - x0) if x1 > x0 else 0
            return y0 + t * (y1 - y0)
    return ps[-1][1]
