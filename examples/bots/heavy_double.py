#!/usr/bin/env python3
"""A small dominoes player for the game's outside-player protocol.

The game starts it once per seat and speaks JSON lines over its standard
input and output: at each decision it writes a "decide" object and waits for
one answer line, {"tile": "6-4", "end": 0}. Lines of other types need no
answer. Standard library only.

Its play: a double when it has one that fits, else the heaviest tile, and
between equal tiles the end that leaves a number it still holds.

    dominoes arena --matches 20 --threads 2 \
        --team-a "exec:python3 examples/bots/heavy_double.py" --team-b random
"""
import json
import sys


def numbers(tile):
    a, b = tile.split("-")
    return int(a), int(b)


def score(move, hand, ends):
    a, b = numbers(move["tile"])
    weight = a + b + (20 if a == b else 0)
    if ends:
        shown = ends[move["end"]]
        left = b if a == shown else a
        # Keep a number we can follow with later.
        if any(left in numbers(t) for t in hand if t != move["tile"]):
            weight += 5
    return weight


def decide(message):
    legal = message["legal"]
    best = max(legal, key=lambda m: score(m, message["hand"], message["ends"]))
    return {"tile": best["tile"], "end": best["end"]}


def main():
    for line in sys.stdin:
        try:
            message = json.loads(line)
        except ValueError:
            continue
        if message.get("type") != "decide":
            continue  # round_end, match_end and anything newer: no answer
        print(json.dumps(decide(message)), flush=True)


if __name__ == "__main__":
    main()
