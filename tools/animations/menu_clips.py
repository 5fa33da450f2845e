#!/usr/bin/env python3
"""Writes the main menu's animation controllers to assets/animations/menus/ (output committed)."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "animations", "menus")

COLUMNS, CELL_X, CELL_Y, CARDS = 5, 180, 300, 10


def home(i):
    rows = (CARDS + COLUMNS - 1) // COLUMNS
    return [(i % COLUMNS - (COLUMNS - 1) / 2) * CELL_X, (i // COLUMNS - (rows - 1) / 2) * CELL_Y]


def key(t, v, ease=None):
    k = {"t": t, "v": v}
    if ease:
        k["ease"] = ease
    return k


def panel_entry():
    return {"default": "PanelEntry", "states": {"PanelEntry": {"length": 0.35, "tracks": [
        {"path": "", "property": "scale", "keys": [key(0, 0.85), key(0.35, 1.0, "outBack")]},
        {"path": "", "property": "alpha", "keys": [key(0, 0.0), key(0.2, 1.0, "outQuad")]},
    ]}}}


def level_selection():
    return {"default": "LevelSelectionEntry", "states": {"LevelSelectionEntry": {"length": 0.5, "tracks": [
        {"path": "", "property": "scale", "keys": [key(0, 0.9), key(0.5, 1.0, "outBack")]},
        {"path": "", "property": "alpha", "keys": [key(0, 0.0), key(0.3, 1.0, "outQuad")]},
        {"path": "Header", "property": "position", "keys": [key(0, [0, -200]), key(0.5, [0, -40], "outBack")]},
    ]}}}


def card_shuffle():
    tracks = []
    for i in range(CARDS):
        p = "Card%d" % i
        other = home((i + 3) % CARDS)
        tracks.append({"path": p, "property": "position", "keys": [
            key(0, home(i)), key(0.3, [0, 0], "inOutCubic"), key(0.6, other, "outCubic"),
            key(0.9, [0, 0], "inOutCubic"), key(1.2, home(i), "outCubic")]})
        tracks.append({"path": p, "property": "rotation", "keys": [
            key(0, 0), key(0.3, (i - 4.5) * 3, "inOutQuad"), key(0.6, 0), key(0.9, (4.5 - i) * 3), key(1.2, 0)]})
        tracks.append({"path": p, "property": "scale", "keys": [
            key(0, 1.0), key(0.3, 0.8), key(0.6, 1.0), key(0.9, 0.8), key(1.2, 1.0)]})
    return {"default": "CardShuffle", "states": {"CardShuffle": {"length": 1.2, "loop": True, "tracks": tracks}}}


def vs_panel():
    return {"default": "VSPanel", "states": {"VSPanel": {"length": 1.0, "tracks": [
        {"path": "Player", "property": "position", "keys": [key(0, [-1000, -390]), key(0.5, [0, -390], "outBack")]},
        {"path": "Opponent", "property": "position", "keys": [key(0, [1000, 490]), key(0.5, [0, 490], "outBack")]},
        {"path": "Player", "property": "scale", "keys": [key(0, 1.0), key(0.6, 1.0), key(0.8, 1.06), key(1.0, 1.0)]},
        {"path": "Opponent", "property": "scale", "keys": [key(0, 1.0), key(0.6, 1.0), key(0.8, 1.06), key(1.0, 1.0)]},
    ]}}}


def coming_soon():
    return {"states": {"BottomComingSoon": {"length": 1.0, "tracks": [
        {"path": "ComingSoon", "property": "active", "keys": [key(0, True)]},
        {"path": "ComingSoon", "property": "scale", "keys": [key(0, 0.3), key(0.25, 1.0, "outBack")]},
        {"path": "ComingSoon", "property": "position",
         "keys": [key(0, [0, -90]), key(0.25, [0, -120], "outQuad"), key(1.0, [0, -130])]},
        {"path": "", "property": "scale", "keys": [key(0, 1.0), key(0.12, 1.12, "outQuad"), key(0.3, 1.0, "inOutQuad")]},
    ]}}}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, fn in [("PanelEntry", panel_entry), ("LevelSelection", level_selection), ("CardShuffle", card_shuffle),
                     ("VSPanel", vs_panel), ("ComingSoon", coming_soon)]:
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(fn(), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
