#!/usr/bin/env python3
"""Writes the readable track sources of the championship tracks and the distance templates.

Every championship track has a character of its own: a name and a recipe of road features
(rolling hills, bunny hops, kickers, table tops, steps, deep dips, bridges over a ravine, log
piles to bump over). The tournament a track belongs to sets its boldness: the first
tournament's hills are gentle bumps, the last one's are big hills, jumps and bridges, and each
tournament is a little bolder than the one before. Two rules hold at every boldness, so a child
who only holds the gas always gets to the finish: no slope steeper than the boldness allows,
and no dip narrower than a car (a car's body never rests on both sides of a dip).

Deterministic: each track's random generator is seeded from its location and number. Run it
from anywhere; it rewrites the JSON files beside it. `--sheet FILE.svg` also draws every
track's profile, named, on one contact sheet.
"""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Location of each of the 15 tournaments, first to last; each takes the next three tracks of
# its location.
TOURNAMENT_LOCATIONS = [0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0]
LOCATIONS = {
    0: {
        "name": "village",
        "road": "spr_village_road",
        # A village road's chain lies 15 px below its drawn line in a championship race.
        "phy_height": 0, "phy_extra": 15,
        "ground": "spr_village_ground",
        "ground_blend": [150, 96, 52],
        "decor": ["race/village/bush_1.png", "race/village/bush_2.png", "race/village/bush_3.png"],
        "rocks": ["race/village/rock_1.png", "race/village/rock_2.png"],
        "bridge": "sp_metal_bridge",
    },
    1: {
        "name": "aquapark",
        "road": "spr_aquapark_road",
        "phy_height": 4, "phy_extra": 0,
        "ground": "spr_aquapark_ground",
        "ground_blend": [222, 178, 104],
        "decor": ["race/aquapark/bush_1.png", "race/aquapark/bush_2.png",
                  "race/aquapark/bush_3.png", "race/aquapark/bush_4.png",
                  "race/aquapark/palm_2.png", "race/aquapark/palm_3.png"],
        "rocks": ["race/aquapark/rock_1.png", "race/aquapark/rock_2.png", "race/aquapark/rock_3.png"],
        "bridge": "sp_metal_bridge",
    },
}
ROAD_X = -600      # the road begins left of the car spawn (512, 200)
ROAD_Y = 400       # road line height at the start
START_X = 700      # start arch
# After the finish arch the road stays flat past the furthest the finish fly-out can show
# (1700 px beyond the arch), then curves up into a tall wall: a car that keeps its gas on, or
# comes in fast, rides up the curve and falls back onto it instead of being thrown off the end.
RUN_OUT = 2000     # flat road after the finish arch, px
WALL_CURVE = 900   # radius of the curve from the flat road up to the wall, px
WALL_HEIGHT = 2600  # the wall's height above the curve's top, px
WALL_LIP = 250     # radius of the lip at the wall's top, px
BASE_BAND = 320    # the road's base height stays within this of the start, px

# No dip is narrower than this, px: a car's body is about 240 px long, so its lower corners can
# never rest on both slopes of a dip while its wheels hang.
MIN_DIP_WIDTH = 700
# Metal bridge pictures: two 64 px edges and 128 px middles.
BRIDGE_EDGE = 64
BRIDGE_MIDDLE = 128
# The log pile's outline stands 65 px above its foot; buried this deep, the car bumps over the
# rest of it.
LOG_BURY = 46


# --- the road features -------------------------------------------------------------------
# Each feature appends control points of the smooth road line, relative to the road's own
# position, from (x, y) on; y grows downward. Each returns the new (x, y) and may add objects.

class Road:
    def __init__(self, rng, boldness, location):
        self.rng = rng
        self.b = boldness            # 0 (first tournament) .. 1 (last)
        self.loc = location
        self.pts = [[0, -320], [40, -40], [90, 0], [START_X + 500 - ROAD_X, 0]]
        self.objects = []            # (kind, x relative to the road, extra keys)
        self.x = self.pts[-1][0]
        self.y = 0.0

    # The steepest slope the boldness allows, as rise over run.
    def max_slope(self):
        return math.tan(math.radians(16 + 20 * self.b))

    def add(self, dx, dy):
        self.x += dx
        self.y += dy
        self.pts.append([self.x, self.y])

    def flat(self, length):
        self.add(length, 0)

    def clamp_base(self, y):
        return max(-BASE_BAND, min(BASE_BAND, y))

    def hill(self, width, height):
        """One smooth hump (negative height: a dip), no steeper than allowed."""
        width = max(width, MIN_DIP_WIDTH if height < 0 else 300)
        height = math.copysign(min(abs(height), self.max_slope() * width / 2 * 0.8), height)
        self.add(width / 2, -height)
        self.add(width / 2, height)

    def rolling(self, count):
        for _ in range(count):
            w = self.rng.uniform(900 - 250 * self.b, 1500 - 300 * self.b)
            h = (30 + 150 * self.b) * self.rng.uniform(0.5, 1.0)
            self.hill(w, h)

    def bunny_hops(self, count):
        """Small bumps close together: the car bounces along."""
        for _ in range(count):
            self.hill(self.rng.uniform(320, 420), (14 + 26 * self.b) * self.rng.uniform(0.8, 1.0))
        self.flat(200)

    def kicker(self):
        """A ramp up, the road falling away below its lip, and a long landing."""
        h = (40 + 70 * self.b) * self.rng.uniform(0.8, 1.0)
        drop = 30 + 50 * self.b
        self.flat(250)
        self.add(300, -h)
        self.add(50, 0)
        self.add(60, h + drop)
        self.add(500, 20)
        self.flat(300)

    def table_top(self):
        """Up a ramp, across a flat top, down the other side."""
        h = (50 + 110 * self.b) * self.rng.uniform(0.8, 1.0)
        run = h / self.max_slope() * 1.3
        self.flat(200)
        self.add(run, -h)
        self.flat(self.rng.uniform(350, 600))
        self.add(run, h)
        self.flat(250)

    def steps(self, count, up):
        """A staircase of short ramps and flat landings."""
        sign = -1 if up else 1
        for _ in range(count):
            rise = (25 + 55 * self.b) * self.rng.uniform(0.8, 1.0)
            if abs(self.clamp_base(self.y + sign * rise) - self.y) < rise * 0.5:
                break
            self.add(rise / self.max_slope() * 1.4, sign * rise)
            self.flat(self.rng.uniform(300, 450))

    def big_dip(self):
        """A wide valley: down fast, up the other side on the speed it gave."""
        depth = (60 + 200 * self.b) * self.rng.uniform(0.8, 1.0)
        width = max(MIN_DIP_WIDTH * 1.6, 2.2 * depth / self.max_slope())
        self.flat(150)
        self.add(width * 0.4, depth)
        self.add(width * 0.2, 0)
        self.add(width * 0.4, -depth)
        self.flat(150)

    def bridge(self):
        """A metal bridge over a ravine. The deck overlaps the road by 40 px at each end, and
        the road runs flat up to the deck, so the wheels roll on and off without a step."""
        size = 3 + round(3 * self.b * self.rng.uniform(0.7, 1.0))
        span = 2 * BRIDGE_EDGE + BRIDGE_MIDDLE * size
        depth = 120 + 120 * self.b
        self.flat(400)
        self.flat(200)
        x0 = self.x
        self.objects.append((LOCATIONS[self.loc]["bridge"], x0, {"size": size}))
        self.add(40, 0)
        inner = span - 80
        self.add(inner * 0.3, depth)
        self.add(inner * 0.4, 0)
        self.add(inner * 0.3, -depth)
        self.add(40, 0)
        self.flat(200)
        self.flat(300)

    def logs(self, count):
        """Log piles half sunk into the road, a little apart: bump, bump, bump."""
        self.flat(300)
        for _ in range(count):
            self.flat(150)
            self.objects.append(("sp_logs", self.x, {"angle": 0}))
            self.flat(self.rng.uniform(450, 650))
        self.flat(200)

    def finish(self, length):
        finish = START_X + length
        end_x = finish - ROAD_X
        self.add(max(300, end_x - self.x), 0)
        self.add(RUN_OUT, 0)
        self.pts += end_wall(self.x, self.y)
        return finish


def end_wall(x, y):
    """Points of the curve up from (x, y) and the vertical wall above it."""
    pts = []
    for step in range(1, 7):
        a = math.radians(15 * step)
        pts.append([x + WALL_CURVE * math.sin(a), y - WALL_CURVE * (1 - math.cos(a))])
    top = y - WALL_CURVE - WALL_HEIGHT
    pts.append([x + WALL_CURVE, top])
    # A lip curling back over the road: a car that rides up the whole wall is turned back, never
    # over the top.
    for step in range(1, 4):
        a = math.radians(45 * step)
        pts.append([x + WALL_CURVE - WALL_LIP * (1 - math.cos(a)), top - WALL_LIP * math.sin(a)])
    return pts


# --- the tracks' characters -----------------------------------------------------------------
# name -> (the earliest tournament it appears in, the features it repeats). A feature is a
# method of Road with its arguments; "drift" moves the base height a little.
CHARACTERS = {
    "Meadow Rollers":   (0, [("rolling", 3), ("drift",)]),
    "Bunny Hops":       (0, [("bunny_hops", 4), ("rolling", 1)]),
    "Little Steps":     (0, [("steps", 2, True), ("rolling", 1), ("steps", 2, False)]),
    "Kicker Alley":     (1, [("kicker",), ("rolling", 2)]),
    "Log Bumps":        (1, [("logs", 2), ("rolling", 2)]),
    "Table Tops":       (2, [("table_top",), ("rolling", 1)]),
    "Bridge Crossing":  (3, [("bridge",), ("rolling", 2), ("drift",)]),
    "Big Dipper":       (4, [("big_dip",), ("rolling", 1)]),
    "Camel Humps":      (5, [("rolling", 2), ("bunny_hops", 3)]),
    "Staircase":        (6, [("steps", 3, True), ("kicker",), ("steps", 3, False)]),
    "Jump Park":        (7, [("kicker",), ("table_top",), ("kicker",)]),
    "Log Jam":          (8, [("logs", 3), ("big_dip",)]),
    "Roller Coaster":   (9, [("big_dip",), ("table_top",), ("rolling", 1)]),
    "Two Bridges":      (10, [("bridge",), ("kicker",), ("bridge",), ("rolling", 1)]),
    "Grand Tour":       (12, [("bridge",), ("big_dip",), ("logs", 2), ("kicker",), ("steps", 2, True)]),
}


def characters_of(tournament):
    """The three characters of a tournament's races: the newest one it may have, then two of
    the few before it (the gentlest tracks stay in the first tournaments), never the same
    twice in a tournament."""
    open_now = [n for n, (first, _) in CHARACTERS.items() if first <= tournament]
    newest = [n for n in open_now if CHARACTERS[n][0] == max(CHARACTERS[m][0] for m in open_now)]
    rng = random.Random(500 + tournament)
    picks = [rng.choice(newest)]
    recent = sorted((n for n in open_now if n not in picks), key=lambda n: -CHARACTERS[n][0])[:5]
    rng.shuffle(recent)
    picks += recent[:2]
    while len(picks) < 3:
        picks.append(rng.choice(open_now))
    order = rng.sample(range(3), 3)
    return [picks[i] for i in order]


def tournament_tracks():
    """(location, track number, tournament index, race) for every race slot."""
    taken = {0: 0, 1: 0}
    for t, loc in enumerate(TOURNAMENT_LOCATIONS):
        for race in range(3):
            yield loc, taken[loc], t, race
            taken[loc] += 1


def boldness(tournament, race):
    """0 for the first race of the first tournament .. 1 for the last race of the last."""
    return min(1.0, (tournament * 3 + race) / 44.0)


def track_length(b):
    # Later cars are faster: longer tracks keep every race at about 40 to 60 seconds.
    return 30000 + 32000 * b


def road_line(rng, character, b, loc):
    road = Road(rng, b, loc)
    length = track_length(b)
    end_x = START_X + length - ROAD_X - 900  # the last stretch before the finish is flat
    features = CHARACTERS[character][1]
    i = 0
    while road.x < end_x - 1500:
        feature = features[i % len(features)]
        i += 1
        if feature[0] == "drift":
            # A long gentle ramp to a new base height.
            rise = road.clamp_base(road.y + rng.uniform(-90, 90) * (0.3 + b)) - road.y
            if abs(rise) > 10:
                road.add(abs(rise) / road.max_slope() * 2.5, rise)
                road.flat(200)
            continue
        getattr(road, feature[0])(*feature[1:])
        road.flat(rng.uniform(150, 400))
        # A breather between the character's features, so no track is one trick repeated.
        if rng.random() < 0.5:
            road.rolling(rng.randint(1, 2))
            road.flat(rng.uniform(150, 300))
    finish = road.finish(length)
    return road, finish


def coin_frame(rng, b):
    """A coin's frame: mostly 5s early on, more 10s and 20s later in the championship."""
    r = rng.random()
    if r < 0.15:
        return 0
    if r < 0.75 - 0.3 * b:
        return 1
    if r < 0.95 - 0.1 * b:
        return 2
    return 3


def championship_track(loc, number, tournament, race, character):
    rng = random.Random(1000 * loc + number + 77)
    b = boldness(tournament, race)
    info = LOCATIONS[loc]
    road, finish = road_line(rng, character, b, loc)
    points = [[round(a), round(c)] for a, c in road.pts]
    lowest = max(c for _, c in points)
    phy = info["phy_height"] + info["phy_extra"]
    src = {
        "about": "%s: %s championship track %d (tournament %d, race %d, boldness %.2f)"
                 % (character, info["name"], number, tournament + 1, race + 1, b),
        "name": character,
        "roads": [{"texture": info["road"], "x": ROAD_X, "y": ROAD_Y,
                   "phy_height": info["phy_height"], "depth": 0, "points": points}],
        "grounds": [{"texture": info["ground"], "blend": info["ground_blend"], "depth": 20,
                     "road": 0, "top": 40, "bottom": ROAD_Y + lowest + 1500, "tile": 256}],
        "sprites": [],
        "objects": [
            {"obj_index": "sp_start", "x": START_X, "above": 0, "depth": -40},
            {"obj_index": "sp_finish", "x": round(finish), "above": 0, "depth": -40},
        ],
    }
    busy = []  # x ranges of bridges and logs, kept clear of coins and fuel cans
    for kind, rx, keys in road.objects:
        x = round(ROAD_X + rx)
        if kind == "sp_logs":
            # The foot sinks below the road's chain; the pile stands in front of the road.
            src["objects"].append(dict({"obj_index": kind, "x": x, "above": -(phy + LOG_BURY),
                                        "depth": -20}, **keys))
            busy.append((x - 150, x + 150))
        else:
            # The deck's top is the road's chain, so the wheels roll straight on.
            src["objects"].append(dict({"obj_index": kind, "x": x, "above": -phy, "depth": -10},
                                       **keys))
            busy.append((x - 100, x + 2 * BRIDGE_EDGE + BRIDGE_MIDDLE * keys["size"] + 100))

    def free(x):
        return all(not (a <= x <= c) for a, c in busy)

    # Coins in groups of 3 to 6, 65 px apart, floating over the road.
    x = START_X + 700
    while x < finish - 500:
        count = rng.randint(3, 6)
        frame = coin_frame(rng, b)
        for i in range(count):
            cx = round(x + 65 * i)
            if free(cx):
                src["objects"].append({"obj_index": "sp_coin", "x": cx, "above": 60,
                                       "img_indx": frame, "depth": -45})
        x += 1000 * rng.uniform(0.8, 1.3) + 65 * count
    x = START_X + 2500
    while x < finish - 800:
        if free(x):
            src["objects"].append({"obj_index": "sp_gas_fuel", "x": round(x), "above": 55,
                                   "depth": -45})
        x += 3600 * rng.uniform(0.9, 1.2)
    # Roadside bushes and rocks behind the road.
    x = ROAD_X + 200
    while x < finish + RUN_OUT - 300:
        pool = info["rocks"] if rng.random() < 0.25 else info["decor"]
        path = rng.choice(pool)
        name = "spr_" + path.replace("race/", "").replace("/", "_").replace(".png", "")
        src["sprites"].append({"path": path, "global_name": name, "x": round(x), "above": 30,
                               "depth": 40, "scale": round(rng.uniform(0.8, 1.1), 2)})
        x += rng.uniform(400, 1100)
    return src


def distance_template(loc_name, texture):
    # The road's points are replaced when it initialises; these only keep the file valid.
    return {
        "about": "%s distance-race template: one road 601 px left of the origin" % loc_name,
        "roads": [{"texture": texture, "x": -601, "y": 400, "phy_height": 0, "depth": 0,
                   "points": [[0, 0], [1200, 0], [2600, 0]]}],
    }


def write(path, data):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def contact_sheet(tracks, path):
    """Every track's profile, named, one row a track, in tournament order."""
    row_h, width, scale = 70, 1400, 1400 / track_length(1.0) / 1.15
    rows = []
    for i, (t, race, loc, number, src) in enumerate(tracks):
        pts = src["roads"][0]["points"]
        y0 = 40 + i * row_h
        end = next(o["x"] for o in src["objects"] if o["obj_index"] == "sp_finish") - ROAD_X + RUN_OUT
        line = " ".join("%.1f,%.1f" % (150 + p[0] * scale, y0 + 20 + p[1] * 0.12)
                        for p in pts if p[0] <= end)
        rows.append('<text x="4" y="%d" font-size="11">T%d.%d %s %d: %s</text>'
                    % (y0 + 22, t + 1, race + 1, LOCATIONS[loc]["name"][:4], number, src["name"]))
        rows.append('<polyline fill="none" stroke="#2a7" stroke-width="1.5" points="%s"/>' % line)
        for o in src["objects"]:
            if o["obj_index"] in ("sp_logs", "sp_metal_bridge", "sp_hanging_bridge"):
                ox = 150 + (o["x"] - ROAD_X) * scale
                rows.append('<circle cx="%.1f" cy="%d" r="3" fill="%s"/>'
                            % (ox, y0 + 8, "#a52" if o["obj_index"] == "sp_logs" else "#36c"))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
           '<rect width="100%%" height="100%%" fill="white"/>%s</svg>'
           % (width + 200, 60 + len(tracks) * row_h, "".join(rows)))
    with open(path, "w") as f:
        f.write(svg)


def main():
    tracks = []
    for loc, number, tournament, race in tournament_tracks():
        character = characters_of(tournament)[race]
        src = championship_track(loc, number, tournament, race, character)
        write("%s/championship/%d.json" % (LOCATIONS[loc]["name"], number), src)
        tracks.append((tournament, race, loc, number, src))
    write("village/distance_race/0.json", distance_template("village", "spr_village_road"))
    write("aquapark/distance_race/0.json", distance_template("aquapark", "spr_aquapark_road"))
    write("winter/distance_race/0.json", distance_template("winter", "spr_winter_road_snow"))
    if "--sheet" in sys.argv:
        contact_sheet(tracks, sys.argv[sys.argv.index("--sheet") + 1])


if __name__ == "__main__":
    main()
