#!/usr/bin/env python3
"""The championship's economy as a child meets it, tournament by tournament.

A child who only plays the championship: it picks up most of each track's coins, wins some
races and comes second in the others, watches no videos, buys the cheapest upgrade of the car
it drives whenever its coins allow, and drives each car the garage unlocks by cup score from
the moment it unlocks (the unlock show selects it). Printed per tournament: the coins earned,
the cup score, the car and its part levels, and the car's acceleration against the car it had
before. The race tests take their table of cars and levels from this script's last column.

    tools/economy/simulate.py [--pickup 0.7] [--wins 1] [--chests 0.5]
"""
import argparse
import csv
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DATA = os.path.join(ROOT, "data")

TOURNAMENT_LOCATIONS = [0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0]
LOCATION_NAMES = {0: "village", 1: "aquapark"}
COIN_VALUES = [1, 5, 10, 20]
POINTS = {1: 60, 2: 40, 3: 20, 4: 0}             # championship points by place
CUP_UNLOCKS = {1: 240, 2: 600, 3: 840, 4: 1200, 5: 1440}  # car -> cup score
CHEST_COINS = (500 + 1000 + 1500 + 2000) / 4     # a chest's coins on average
MAX_LEVEL = 20


def track_coins(location, number):
    path = os.path.join(DATA, "tracks", LOCATION_NAMES[location], "championship", "%d.json" % number)
    with open(path) as f:
        src = json.load(f)
    return sum(COIN_VALUES[o.get("img_indx", 0)] for o in src["objects"] if o["obj_index"] == "sp_coin"), \
        src.get("name", "")


def prices():
    with open(os.path.join(DATA, "price_details.csv")) as f:
        rows = list(csv.reader(f))
    header = rows[0]
    return {int(car): [float(r[i]) for r in rows[1:]] for i, car in enumerate(header)}


def tuning_rows():
    with open(os.path.join(DATA, "upgrade_details.csv")) as f:
        return list(csv.DictReader(f))


def acceleration(tuning, car, level):
    r = tuning[car]
    return float(r["accelerate_start"]) + float(r["accelerate_upgrade_step"]) * (level - 1)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--pickup", type=float, default=0.7, help="share of a track's coins picked up")
    ap.add_argument("--wins", type=int, default=1, help="races won per tournament (else second)")
    ap.add_argument("--chests", type=float, default=0.0, help="chests opened per tournament")
    args = ap.parse_args()
    price = prices()
    tuning = tuning_rows()
    coins, cup = 0.0, 0
    car = 0
    levels = {c: [1, 1, 1, 1] for c in price}
    taken = {0: 0, 1: 0}
    print("tournament | track coins (3 races) | earned | cup score | car | part levels | acceleration")
    table = []
    for t, loc in enumerate(TOURNAMENT_LOCATIONS):
        # The car and levels the child starts this tournament with.
        table.append((car, round(sum(levels[car]) / 4)))
        names, on_tracks = [], 0
        for race in range(3):
            n, name = track_coins(loc, taken[loc])
            taken[loc] += 1
            on_tracks += n
            names.append(name)
        earned = on_tracks * args.pickup + CHEST_COINS * args.chests
        coins += earned
        cup += POINTS[1] * args.wins + POINTS[2] * (3 - args.wins)
        before = acceleration(tuning, car, round(sum(levels[car]) / 4))
        for c, need in sorted(CUP_UNLOCKS.items()):
            if cup >= need and c > car:
                car = c
        # Spend on the car in hand, cheapest part first.
        while True:
            part = min(range(4), key=lambda p: levels[car][p])
            lv = levels[car][part]
            if lv >= MAX_LEVEL or price[car][lv] > coins:
                break
            coins -= price[car][lv]
            levels[car][part] += 1
        after = acceleration(tuning, car, round(sum(levels[car]) / 4))
        print("%2d | %5d | %5d | %4d | %d | %s | %.0f -> %.0f" %
              (t + 1, on_tracks, earned, cup, car, levels[car], before, after))
    print("race tests' table (car, level at each tournament's start):")
    print(", ".join("{%d, %d}" % cl for cl in table))


if __name__ == "__main__":
    main()
