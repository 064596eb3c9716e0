#!/usr/bin/env python3
"""Writes the readable track sources of the championship tracks and the distance templates.

Deterministic: each track's random generator is seeded from its location and number, and its
shape follows per-track parameters (length, hilliness, jump count) that grow with the
tournament the track belongs to, so the first tournament's tracks are gentle and later ones
harder. Run it from anywhere; it rewrites the JSON files beside it.
"""
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))

# Location of each of the 15 tournaments, first to last; each takes the next three tracks of
# its location.
TOURNAMENT_LOCATIONS = [0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0]
LOCATIONS = {
    0: {
        "name": "village",
        "road": "spr_village_road",
        "phy_height": 0,
        "ground": "spr_village_ground",
        "ground_blend": [150, 96, 52],
        "decor": ["race/village/bush_1.png", "race/village/bush_2.png", "race/village/bush_3.png"],
        "rocks": ["race/village/rock_1.png", "race/village/rock_2.png"],
    },
    1: {
        "name": "aquapark",
        "road": "spr_aquapark_road",
        "phy_height": 4,
        "ground": "spr_aquapark_ground",
        "ground_blend": [222, 178, 104],
        "decor": ["race/aquapark/bush_1.png", "race/aquapark/bush_2.png",
                  "race/aquapark/bush_3.png", "race/aquapark/bush_4.png",
                  "race/aquapark/palm_2.png", "race/aquapark/palm_3.png"],
        "rocks": ["race/aquapark/rock_1.png", "race/aquapark/rock_2.png", "race/aquapark/rock_3.png"],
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


def tournament_tracks():
    """(location, track number, tournament index, race) for every race slot."""
    taken = {0: 0, 1: 0}
    for t, loc in enumerate(TOURNAMENT_LOCATIONS):
        for race in range(3):
            yield loc, taken[loc], t, race
            taken[loc] += 1


def params(tournament, race):
    """Shape parameters for a difficulty 0 (first race) .. 1 (last race)."""
    d = min(1.0, (tournament * 3 + race) / 44.0)
    return {
        "difficulty": d,
        "length": 30000 + 14000 * d,  # first tournament ~45 s for a new car, gas held
        "hill": 30 + 150 * d,          # largest hill height, px
        "hill_width": (900 - 350 * d, 1500 - 500 * d),
        "jumps": 2 + round(6 * d),
        "jump_height": 40 + 70 * d,
        "coin_gap": 1100,
        "fuel_gap": 3600,
    }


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


def road_line(rng, p):
    """Control points of the road (relative to the road's position) and the finish x."""
    length = p["length"]
    finish = START_X + length
    pts = [[0, -320], [40, -40], [90, 0], [START_X + 500 - ROAD_X, 0]]
    x = pts[-1][0]
    y = 0.0
    end_x = finish - ROAD_X - 700  # the last stretch before the finish is flat
    jump_xs = sorted(rng.uniform(x + 1500, end_x - 1200) for _ in range(p["jumps"]))
    jump_i = 0
    while x < end_x:
        if jump_i < len(jump_xs) and x >= jump_xs[jump_i]:
            # A kicker: a ramp up, then the road falls away below its start, then a flat landing.
            h = p["jump_height"] * rng.uniform(0.8, 1.0)
            pts += [[x + 250, y], [x + 550, y - h], [x + 600, y - h], [x + 650, y + 40],
                    [x + 1150, y + 60], [x + 1450, y + 60]]
            x += 1450
            y += 60
            jump_i += 1
            continue
        w = rng.uniform(*p["hill_width"])
        h = p["hill"] * rng.uniform(0.3, 1.0)
        # Drift the base height a little, staying within a band around the start.
        base = max(-300, min(300, y + rng.uniform(-60, 60) * p["difficulty"]))
        pts += [[x + w / 2, base - h], [x + w, base]]
        x += w
        y = base
    pts += [[x + 300, y], [finish - ROAD_X + RUN_OUT, y]]
    pts += end_wall(finish - ROAD_X + RUN_OUT, y)
    return [[round(a), round(b)] for a, b in pts], finish


def championship_track(loc, number, tournament, race):
    rng = random.Random(1000 * loc + number + 77)
    p = params(tournament, race)
    info = LOCATIONS[loc]
    points, finish = road_line(rng, p)
    lowest = max(b for _, b in points)
    src = {
        "about": "%s championship track %d (tournament %d, race %d, difficulty %.2f)"
                 % (info["name"], number, tournament + 1, race + 1, p["difficulty"]),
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
    # Coins in groups of 3 to 6, 65 px apart; richer coins later in the championship.
    x = START_X + 700
    while x < finish - 500:
        count = rng.randint(3, 6)
        frame = 0 if rng.random() > 0.25 * p["difficulty"] + 0.1 else 1
        for i in range(count):
            src["objects"].append({"obj_index": "sp_coin", "x": round(x + 65 * i), "above": 60,
                                   "img_indx": frame, "depth": -45})
        x += p["coin_gap"] * rng.uniform(0.8, 1.3) + 65 * count
    x = START_X + 2500
    while x < finish - 800:
        src["objects"].append({"obj_index": "sp_gas_fuel", "x": round(x), "above": 55, "depth": -45})
        x += p["fuel_gap"] * rng.uniform(0.9, 1.2)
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


def main():
    for loc, number, tournament, race in tournament_tracks():
        write("%s/championship/%d.json" % (LOCATIONS[loc]["name"], number),
              championship_track(loc, number, tournament, race))
    write("village/distance_race/0.json", distance_template("village", "spr_village_road"))
    write("aquapark/distance_race/0.json", distance_template("aquapark", "spr_aquapark_road"))
    write("winter/distance_race/0.json", distance_template("winter", "spr_winter_road_snow"))


if __name__ == "__main__":
    main()
