#!/usr/bin/env python3
"""Writes the free mode's level and chapter assets: assets/freemode/levels/NN_levelN.json (twenty
levels) and assets/freemode/chapters/NN_chapterN.json (one chapter of accessories per level).

Run from anywhere: python3 tools/levels/make_free_levels.py [--assets DIR] [--check]

The output is deterministic. Levels 1-12 and chapters 1-6 are written exactly as they shipped:
stored lock layouts are keyed by item position, so their lists and counts never change. Levels
13-20 and chapters 7-20 are composed from the catalogue around two themes each, and the script
refuses to write two levels (or two chapters) with the same wardrobe. --check writes nothing and
fails when a file on disk differs from what would be written.
"""

import argparse
import json
import os
import sys

# Level lists in the order the level file keeps them, then its sixteen lock counts.
LISTS = ["shoeSprite", "bagsSprite", "fullDressTop", "fullDressMid", "fullDressBottom", "pantsTop", "pantsMid",
         "pantsBottom", "shirtTop"]
COUNTS = ["shoeLocked", "bagsLocked", "shirtTopLocked", "pantTopocked", "pantMidLocked", "pantBottomLocked",
          "fullTopLocked", "fullMidLocked", "fullBottomLocked", "shirtTopLocked2Ads", "pantTopLocked2Ads",
          "pantMidLocked2Ads", "pantBottomLocked2Ads", "fullTopLocked2Ads", "fullMidLocked2Ads",
          "fullBottomLocked2Ads"]
# The list each two-advert count belongs to, and the one-advert count it must stay within.
CLOTHES = [("shirtTop", "shirtTopLocked", "shirtTopLocked2Ads"), ("pantsTop", "pantTopocked", "pantTopLocked2Ads"),
           ("pantsMid", "pantMidLocked", "pantMidLocked2Ads"), ("pantsBottom", "pantBottomLocked", "pantBottomLocked2Ads"),
           ("fullDressTop", "fullTopLocked", "fullTopLocked2Ads"), ("fullDressMid", "fullMidLocked", "fullMidLocked2Ads"),
           ("fullDressBottom", "fullBottomLocked", "fullBottomLocked2Ads")]

SHIPPED_LEVELS = [
    {  # level 1
        "shoeSprite": "shoes/00 shoes/01 shoes/02 shoes/03 shoes/04",
        "bagsSprite": "purse/01 purse/02 purse/03 purse/04",
        "fullDressTop": "dress/00 dress/01 dress/02",
        "fullDressMid": "dress/03 dress/04 dress/05",
        "fullDressBottom": "dress/06 dress/07",
        "pantsTop": "bottom/00 bottom/01",
        "pantsMid": "bottom/02 bottom/03",
        "pantsBottom": "bottom/04 bottom/05",
        "shirtTop": "top/00 top/01 top/02 top/03 top/04 top/05 top/t_beach top/t_musicFestival",
        "counts": [2, 1, 3, 0, 1, 1, 1, 1, 2, 1, 0, 0, 1, 0, 1, 1],
    },
    {  # level 2
        "shoeSprite": "shoes/01 shoes/02 shoes/03 shoes/04 shoes/05 shoes/t_beach",
        "bagsSprite": "purse/02 purse/03 purse/04 purse/05",
        "fullDressTop": "dress/02 dress/03 dress/04",
        "fullDressMid": "dress/05 dress/06 dress/07",
        "fullDressBottom": "dress/t_beach dress/t_indianGlam",
        "pantsTop": "bottom/01 bottom/02",
        "pantsMid": "bottom/03 bottom/04",
        "pantsBottom": "bottom/05 bottom/00",
        "shirtTop": "top/01 top/02 top/03 top/04 top/05 top/t_beach",
        "counts": [1, 1, 2, 0, 1, 1, 1, 1, 2, 1, 0, 0, 1, 0, 1, 1],
    },
    {  # level 3
        "shoeSprite": "shoes/02 shoes/03 shoes/04 shoes/05 shoes/t_beach",
        "bagsSprite": "purse/03 purse/04 purse/05 purse/00",
        "fullDressTop": "dress/04 dress/05 dress/06",
        "fullDressMid": "dress/07 dress/t_beach dress/t_indianGlam",
        "fullDressBottom": "dress/t_cruiseDinner dress/t_westernWedding",
        "pantsTop": "bottom/02 bottom/03",
        "pantsMid": "bottom/04 bottom/05",
        "pantsBottom": "bottom/00 bottom/01",
        "shirtTop": "",
        "counts": [1, 1, 0, 0, 1, 1, 1, 1, 2, 0, 0, 0, 1, 0, 1, 1],
    },
    {  # level 4
        "shoeSprite": "shoes/03 shoes/04 shoes/05 shoes/t_beach shoes/t_musicFestival shoes/00",
        "bagsSprite": "purse/04 purse/05 purse/00 purse/01",
        "fullDressTop": "dress/06 dress/07 dress/t_beach",
        "fullDressMid": "dress/t_indianGlam dress/t_cruiseDinner dress/t_westernWedding",
        "fullDressBottom": "dress/t_nightGlam dress/t_cityTour",
        "pantsTop": "bottom/03 bottom/04",
        "pantsMid": "bottom/05 bottom/00",
        "pantsBottom": "bottom/01 bottom/02",
        "shirtTop": "top/03 top/04 top/05 top/t_beach top/t_musicFestival top/00",
        "counts": [2, 1, 2, 0, 1, 1, 1, 1, 2, 1, 0, 0, 1, 0, 1, 1],
    },
    {  # level 5
        "shoeSprite": "shoes/04 shoes/05 shoes/t_beach shoes/t_musicFestival shoes/00",
        "bagsSprite": "purse/05 purse/00 purse/01 purse/02",
        "fullDressTop": "dress/t_beach dress/t_indianGlam dress/t_cruiseDinner",
        "fullDressMid": "dress/t_westernWedding dress/t_nightGlam dress/t_cityTour",
        "fullDressBottom": "dress/t_birthdayBash dress/t_musicFestival",
        "pantsTop": "",
        "pantsMid": "",
        "pantsBottom": "",
        "shirtTop": "top/04 top/05 top/t_beach top/t_musicFestival top/00 top/01",
        "counts": [1, 1, 2, 0, 0, 0, 1, 1, 2, 1, 0, 0, 0, 0, 1, 1],
    },
    {  # level 6
        "shoeSprite": "shoes/05 shoes/t_beach shoes/t_musicFestival shoes/00 shoes/01 shoes/02",
        "bagsSprite": "purse/00 purse/01 purse/02 purse/03",
        "fullDressTop": "dress/t_cruiseDinner dress/t_westernWedding dress/t_nightGlam",
        "fullDressMid": "dress/t_cityTour dress/t_birthdayBash dress/t_musicFestival",
        "fullDressBottom": "dress/t_summerPicnic dress/t_indianWedding",
        "pantsTop": "bottom/05 bottom/00",
        "pantsMid": "bottom/01 bottom/02",
        "pantsBottom": "bottom/03 bottom/04",
        "shirtTop": "top/05 top/t_beach top/t_musicFestival top/00 top/01 top/02",
        "counts": [1, 1, 2, 0, 1, 1, 1, 1, 2, 1, 0, 0, 1, 0, 1, 1],
    },
    {  # level 7
        "shoeSprite": "shoes/t_beach shoes/t_musicFestival shoes/00 shoes/01 shoes/02",
        "bagsSprite": "purse/01 purse/02 purse/03 purse/04",
        "fullDressTop": "dress/t_nightGlam dress/t_cityTour dress/t_birthdayBash",
        "fullDressMid": "dress/t_musicFestival dress/t_summerPicnic dress/t_indianWedding",
        "fullDressBottom": "dress/00 dress/01",
        "pantsTop": "bottom/00 bottom/01",
        "pantsMid": "bottom/02 bottom/03",
        "pantsBottom": "bottom/04 bottom/05",
        "shirtTop": "top/t_beach top/t_musicFestival top/00 top/01 top/02 top/03",
        "counts": [2, 1, 2, 0, 1, 1, 1, 1, 2, 1, 0, 0, 1, 0, 1, 1],
    },
    {  # level 8
        "shoeSprite": "shoes/t_musicFestival shoes/00 shoes/01 shoes/02 shoes/03 shoes/04",
        "bagsSprite": "purse/02 purse/03 purse/04 purse/05",
        "fullDressTop": "dress/t_birthdayBash dress/t_musicFestival dress/t_summerPicnic",
        "fullDressMid": "dress/t_indianWedding dress/00 dress/01",
        "fullDressBottom": "dress/02 dress/03",
        "pantsTop": "bottom/01 bottom/02",
        "pantsMid": "bottom/03 bottom/04",
        "pantsBottom": "bottom/05 bottom/00",
        "shirtTop": "top/t_musicFestival top/00 top/01 top/02 top/03 top/04",
        "counts": [1, 1, 2, 0, 1, 1, 1, 1, 2, 1, 0, 0, 1, 0, 1, 1],
    },
    {  # level 9
        "shoeSprite": "shoes/00 shoes/01 shoes/02 shoes/03 shoes/04",
        "bagsSprite": "purse/03 purse/04 purse/05 purse/00",
        "fullDressTop": "dress/t_summerPicnic dress/t_indianWedding dress/00",
        "fullDressMid": "dress/01 dress/02 dress/03",
        "fullDressBottom": "dress/04 dress/05",
        "pantsTop": "bottom/02 bottom/03",
        "pantsMid": "bottom/04 bottom/05",
        "pantsBottom": "bottom/00 bottom/01",
        "shirtTop": "top/00 top/01 top/02 top/03 top/04 top/05",
        "counts": [1, 1, 2, 0, 1, 1, 1, 1, 2, 1, 0, 0, 1, 0, 1, 1],
    },
    {  # level 10
        "shoeSprite": "shoes/01 shoes/02 shoes/03 shoes/04 shoes/05 shoes/t_beach",
        "bagsSprite": "purse/04 purse/05 purse/00 purse/01",
        "fullDressTop": "dress/00 dress/01 dress/02",
        "fullDressMid": "dress/03 dress/04 dress/05",
        "fullDressBottom": "dress/06 dress/07",
        "pantsTop": "bottom/03 bottom/04",
        "pantsMid": "bottom/05 bottom/00",
        "pantsBottom": "bottom/01 bottom/02",
        "shirtTop": "top/01 top/02 top/03 top/04 top/05 top/t_beach",
        "counts": [2, 1, 2, 0, 1, 1, 1, 1, 2, 1, 0, 0, 1, 0, 1, 1],
    },
    {  # level 11
        "shoeSprite": "shoes/02 shoes/03 shoes/04 shoes/05 shoes/t_beach",
        "bagsSprite": "purse/05 purse/00 purse/01 purse/02",
        "fullDressTop": "dress/02 dress/03 dress/04",
        "fullDressMid": "dress/05 dress/06 dress/07",
        "fullDressBottom": "dress/t_beach dress/t_indianGlam",
        "pantsTop": "bottom/04 bottom/05",
        "pantsMid": "bottom/00 bottom/01",
        "pantsBottom": "bottom/02 bottom/03",
        "shirtTop": "top/02 top/03 top/04 top/05 top/t_beach top/t_musicFestival",
        "counts": [1, 1, 2, 0, 1, 1, 1, 1, 2, 1, 0, 0, 1, 0, 1, 1],
    },
    {  # level 12
        "shoeSprite": "shoes/03 shoes/04 shoes/05 shoes/t_beach shoes/t_musicFestival shoes/00",
        "bagsSprite": "purse/00 purse/01 purse/02 purse/03",
        "fullDressTop": "dress/04 dress/05 dress/06",
        "fullDressMid": "dress/07 dress/t_beach dress/t_indianGlam",
        "fullDressBottom": "dress/t_cruiseDinner dress/t_westernWedding",
        "pantsTop": "bottom/05 bottom/00",
        "pantsMid": "bottom/01 bottom/02",
        "pantsBottom": "bottom/03 bottom/04",
        "shirtTop": "top/03 top/04 top/05 top/t_beach top/t_musicFestival top/00",
        "counts": [1, 1, 2, 0, 1, 1, 1, 1, 2, 1, 0, 0, 1, 0, 1, 1],
    },
]
SHIPPED_CHAPTERS = [
    {"necklaceSprite": "necklace/00 necklace/01 necklace/02 necklace/03 necklace/04", "necklaceLocked": 1,
     "earringSprite": "earrings/02 earrings/03 earrings/04 earrings/05 earrings/00", "earringLocked": 1},
    {"necklaceSprite": "necklace/01 necklace/02 necklace/03 necklace/04 necklace/05", "necklaceLocked": 2,
     "earringSprite": "earrings/03 earrings/04 earrings/05 earrings/00 earrings/01", "earringLocked": 1},
    {"necklaceSprite": "necklace/02 necklace/03 necklace/04 necklace/05 necklace/00", "necklaceLocked": 1,
     "earringSprite": "earrings/04 earrings/05 earrings/00 earrings/01 earrings/02", "earringLocked": 1},
    {"necklaceSprite": "necklace/03 necklace/04 necklace/05 necklace/00 necklace/01", "necklaceLocked": 2,
     "earringSprite": "earrings/05 earrings/00 earrings/01 earrings/02 earrings/03", "earringLocked": 1},
    {"necklaceSprite": "necklace/04 necklace/05 necklace/00 necklace/01 necklace/02", "necklaceLocked": 1,
     "earringSprite": "earrings/00 earrings/01 earrings/02 earrings/03 earrings/04", "earringLocked": 1},
    {"necklaceSprite": "necklace/05 necklace/00 necklace/01 necklace/02 necklace/03", "necklaceLocked": 2,
     "earringSprite": "earrings/01 earrings/02 earrings/03 earrings/04 earrings/05", "earringLocked": 1},
]

# Levels 13-20: the client's two themes (the theme pieces of the catalogue: dresses t_X, t_X_2,
# t_X_3; bottoms and tops t_X, t_X_2; shoes t_X).
NEW_LEVELS = [
    ("summerPicnic", "cruiseDinner"),    # 13 Tea Party Belle
    ("musicFestival", "nightGlam"),      # 14 Pop Idol
    ("beach", "birthdayBash"),           # 15 Garden Guest
    ("cityTour", "westernWedding"),      # 16 Movie Star
    ("cruiseDinner", "indianGlam"),      # 17 Ballet Dancer
    ("westernWedding", "cityTour"),      # 18 Ski Queen
    ("nightGlam", "indianWedding"),      # 19 Red Carpet
    ("indianWedding", "indianGlam"),     # 20 Grand Finale
]
NEW_LEVEL_COUNTS = [2, 1, 3, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 1]

THEMES = ["beach", "indianGlam", "cruiseDinner", "westernWedding", "nightGlam", "cityTour", "birthdayBash",
          "musicFestival", "summerPicnic", "indianWedding"]
GRID = 20
CORE = ["00", "01", "02", "03", "04", "05"]


def rotated(folder, start, count, core=CORE):
    return ["%s/%s" % (folder, core[(start + i) % len(core)]) for i in range(count)]


def compose_level(n, a, b):
    """Level n (13-20) around themes a and b."""
    k = n % 6
    dress = ["dress/%02d" % i for i in range(8)]
    return {
        "shoeSprite": " ".join(rotated("shoes", k, 4) + ["shoes/t_" + a, "shoes/t_" + b]),
        "bagsSprite": " ".join(rotated("purse", k + 1, 4 + n % 2)),
        "fullDressTop": " ".join([dress[k], "dress/t_%s_2" % a, "dress/t_%s_3" % a]),
        "fullDressMid": " ".join([dress[(k + 1) % 8], "dress/t_%s_2" % b, "dress/t_%s_3" % b]),
        "fullDressBottom": " ".join([dress[(k + 2) % 8], "dress/t_" + a]),
        "pantsTop": " ".join(rotated("bottom", k, 1) + ["bottom/t_" + a]),
        "pantsMid": " ".join(rotated("bottom", k + 1, 1) + ["bottom/t_%s_2" % a]),
        "pantsBottom": " ".join(["bottom/t_" + b, "bottom/t_%s_2" % b]),
        "shirtTop": " ".join(rotated("top", k, 4) + ["top/t_" + a, "top/t_%s_2" % a, "top/t_%s_2" % b]),
        "counts": NEW_LEVEL_COUNTS,
    }


def compose_chapter(n):
    """Chapter n (7-20): a theme necklace and a theme earring after core pieces."""
    i = n - 7
    return {"necklaceSprite": " ".join(rotated("necklace", i, 4) + ["necklace/t_" + THEMES[i % 10]]),
            "necklaceLocked": 1 + i % 2,
            "earringSprite": " ".join(rotated("earrings", i + 2, 4) + ["earrings/t_" + THEMES[(3 * i + 1) % 10]]),
            "earringLocked": 1 + (i + 1) % 2}


def sprites(text):
    return ["items/" + s for s in text.split()] if text else []


def level_json(number, spec):
    out = {"levelNbr": "%02d" % number}
    for name in LISTS:
        items = sprites(spec[name])
        out[name] = items
        if name in ("shoeSprite", "bagsSprite"):
            out[name.replace("Sprite", "Icons")] = [s.replace("items/", "icons/", 1) for s in items]
            out[name.replace("Sprite", "Locked")] = spec["counts"][LISTS.index(name)]
    for name, value in zip(COUNTS[2:], spec["counts"][2:]):
        out[name] = value
    # The file keeps the order the game's loader documents: each list's icons and lock count after it.
    order = ["levelNbr", "shoeSprite", "shoeIcons", "shoeLocked", "bagsSprite", "bagsIcons", "bagsLocked"] + \
        LISTS[2:] + COUNTS[2:]
    return {key: out[key] for key in order}


def chapter_json(number, spec):
    neck, ear = sprites(spec["necklaceSprite"]), sprites(spec["earringSprite"])
    icons = lambda items: [s.replace("items/", "icons/", 1) for s in items]
    return {"chpNbr": "c%d" % number, "necklaceSprite": neck, "necklaceIcon": icons(neck),
            "necklaceLocked": spec["necklaceLocked"], "earringSprite": ear, "earringIcon": icons(ear),
            "earringLocked": spec["earringLocked"]}


def check_level(number, data, art):
    for name in LISTS:
        for s in data[name]:
            if not any(os.path.exists(os.path.join(art, s + ext)) for ext in (".svg", ".png")):
                sys.exit("level %d: %s names %s, which has no picture" % (number, name, s))
    for lst, locked, two in CLOTHES:
        if not 0 <= data[two] <= data[locked] <= len(data[lst]):
            sys.exit("level %d: %s/%s do not fit %s" % (number, locked, two, lst))


def build():
    levels = [level_json(i + 1, spec) for i, spec in enumerate(SHIPPED_LEVELS)]
    levels += [level_json(13 + i, compose_level(13 + i, a, b)) for i, (a, b) in enumerate(NEW_LEVELS)]
    chapters = [chapter_json(i + 1, spec) for i, spec in enumerate(SHIPPED_CHAPTERS)]
    chapters += [chapter_json(n, compose_chapter(n)) for n in range(7, GRID + 1)]
    return levels, chapters


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    args = parser.parse_args()
    art = os.path.join(args.assets, "art")
    levels, chapters = build()
    if len(levels) != GRID or len(chapters) != GRID:
        sys.exit("expected %d levels and chapters, made %d and %d" % (GRID, len(levels), len(chapters)))
    wardrobes = {}
    for data in levels:
        number = int(data["levelNbr"])
        check_level(number, data, art)
        key = json.dumps({k: v for k, v in data.items() if k != "levelNbr"}, sort_keys=True)
        if key in wardrobes:
            sys.exit("level %d has the same wardrobe as level %d" % (number, wardrobes[key]))
        wardrobes[key] = number
    seen = {}
    for data in chapters:
        key = json.dumps({k: v for k, v in data.items() if k != "chpNbr"}, sort_keys=True)
        if key in seen:
            sys.exit("chapter %s has the same accessories as chapter %s" % (data["chpNbr"], seen[key]))
        seen[key] = data["chpNbr"]
    files = [(os.path.join(args.assets, "freemode", "levels", "%02d_level%d.json" % (i, i + 1)), d)
             for i, d in enumerate(levels)]
    files += [(os.path.join(args.assets, "freemode", "chapters", "%02d_chapter%d.json" % (i, i + 1)), d)
              for i, d in enumerate(chapters)]
    stale = []
    for path, data in files:
        text = json.dumps(data, indent=1) + "\n"
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(path)
            except OSError:
                stale.append(path)
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if stale:
        sys.exit("out of date (run tools/levels/make_free_levels.py): " + " ".join(stale))
    print("%s %d levels and %d chapters" % ("checked" if args.check else "wrote", len(levels), len(chapters)))


if __name__ == "__main__":
    main()
