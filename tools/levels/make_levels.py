#!/usr/bin/env python3
"""Writes the ten level assets assets/levels/NN_<theme>.json from assets/art/catalogue.json.

Run from anywhere: python3 tools/levels/make_levels.py [--assets DIR]

The output is deterministic. Ownership of an item is kept per category and list position, so
every level lists a category's core catalogue in catalogue order (all of it, or the first few
items), and a level's own theme items come only after the complete core catalogue. A position
therefore means the same item, with the same price and lock, in every level; theme items share
one "theme slot" economy per category and position. A catalogue item tagged
"opening:<theme>:<n>" is the picture a level of that theme shows at place n of its list, in the
core record of that place: the level opens on its theme while prices, locks and gates stay.
"""

import argparse
import json
import os
import sys

THEMES = [
    # file name form, objective text
    ("beach", "Beach"),
    ("indianGlam", "Indian Glam"),
    ("cruiseDinner", "Cruise Dinner"),
    ("westernWedding", "Western Wedding"),
    ("nightGlam", "Night Glam"),
    ("cityTour", "City Tour"),
    ("birthdayBash", "Birthday Bash"),
    ("musicFestival", "Music Festival"),
    ("summerPicnic", "Summer Picnic"),
    ("indianWedding", "Indian Wedding"),
]

# Level list field, catalogue folder, record type prefix of the icon/item fields, points the
# wardrobe gives an item of the category, whether the record has a daily pack, where its texture
# field sits ("after_item", "before_adcount" or None).
CATEGORIES = [
    ("fullDress", "dress", "dress", 50, True, None),
    ("tops", "top", "tops", 25, False, None),
    ("bottoms", "bottom", "bottoms", 25, False, None),
    ("shoes", "shoes", "shoes", 45, True, None),
    ("purse", "purse", "purse", 45, False, None),
    ("bracelets", "bracelet", "bracelet", 29, False, None),
    ("headAccessories", "headAccessory", "headAccessory", 28, False, None),
    ("scarves", "scarf", "scarf", 5, False, None),
    ("lipStick", "lipstick", "lipstick", 30, True, "before_adcount"),
    ("blush", "blush", "blush", 40, False, None),
    ("earrings", "earrings", "earrings", 37, False, None),
    ("eyebrows", "eyebrows", "eyebrows", 39, False, None),
    ("eyelashes", "eyelashes", "eyeLashes", 34, False, "before_adcount"),
    ("eyeShadow", "eyeShadow", "eyeshadow", 31, False, "after_item"),
    ("hair", "hair", "hair", 35, False, None),
    ("neckLace", "necklace", "necklace", 36, True, None),
    ("nosePins", "nosePins", "nosePins", 38, False, None),
    ("lens", "lens", "lens", 32, False, None),
]
FOLDER_OF = {c[0]: c[1] for c in CATEGORIES}

# Economy of the core catalogue by position, per category folder. Codes:
#   F        free: unlocked from the start
#   C<p>/<a> locked; buy for p coins (24-hour use after a adverts)
#   A<a>     locked; advert-only, owned for good after a adverts
#   R<n>     a reward: offered from the n-th finished match on (dresses, tops, bottoms only,
#            the categories whose reward gate counts finished matches)
#   P1 P2 PB a daily-pack item (pack 1, pack 2, both); free once offered
# Positions past the end of a pattern alternate C and A.
ECONOMY = {
    "dress": "F F C350/1 A2 R10 P1 C500/2 R30",
    "top": "F F C200/1 A2 R20 C300/2",
    "bottom": "F F A2 C200/1 C250/2 R10",
    "shoes": "F F C250/1 A2 C350/2 P2",
    "purse": "F F A2 C300/1 C400/2 A3",
    "bracelet": "F F C150/1 A2",
    "headAccessory": "F C200/1 F A3",
    "scarf": "F F A1 C150/2",
    "lipstick": "F F C150/1 A2 F C200/2 P1 PB",
    "necklace": "F F C250/1 A2 C400/3 P2",
    "eyebrows": "F F C150/1 A2",
    "lens": "F F C200/1 A2 C250/2 A3",
    "eyeShadow": "F F C150/1 A2 F C200/2 A3 C250/2",
    "blush": "F F C150/1 A2 C200/2",
    "nosePins": "F F A2 C250/2",
    "hair": "F F C200/1 A2 F C300/2 A3 C350/3",
    "earrings": "F F C200/1 A2 C300/2 A3",
    "eyelashes": "F F C150/1 A2 C200/2",
}
# Economy of theme items by their position after the core catalogue (the same slot in every level).
THEME_ECONOMY = {
    # the later theme dresses open with progress, after 20 and 30 finished matches
    "dress": "C600/3 R20 R30",
    "top": "A2",
    "shoes": "C400/2",
}
DEFAULT_THEME_ECONOMY = "A2"

# How many core items of a category a level lists (absent: all). A category holding theme items
# of the level always lists all of its core items.
PREFIX = {
    "beach": {"scarf": 3, "nosePins": 3, "eyebrows": 3},
    "indianGlam": {"top": 4, "bottom": 4, "purse": 5, "lens": 4, "blush": 4},
    "cruiseDinner": {"top": 2, "bottom": 1, "shoes": 5, "bracelet": 3, "scarf": 3, "lipstick": 6,
                     "hair": 6, "eyelashes": 4},
    "westernWedding": {"top": 3, "bottom": 3, "shoes": 5, "purse": 5, "scarf": 3, "eyeShadow": 6,
                       "lens": 5},
    "nightGlam": {"bottom": 5, "shoes": 4, "purse": 5, "headAccessory": 3, "blush": 4},
    "cityTour": {"headAccessory": 3, "lipstick": 6, "eyeShadow": 6, "nosePins": 3},
    "birthdayBash": {"top": 5, "bottom": 5, "scarf": 2, "lens": 4, "eyebrows": 3},
    "musicFestival": {"scarf": 2, "lipstick": 6, "eyelashes": 4},
    "summerPicnic": {"top": 5, "bottom": 4, "shoes": 5, "purse": 4, "headAccessory": 3,
                     "eyeShadow": 7, "hair": 7},
    "indianWedding": {"top": 3, "bottom": 3, "shoes": 5, "scarf": 3, "lens": 5},
}

# Opponent pools per theme: core positions (or "t" for the level's theme items) of items that
# suit the theme, drawn from the level's own lists. Pools named in no entry stay empty.
POOL_FIELDS = ["dress", "top", "bottom", "shoes", "purse", "lipstick", "eyebrows", "eyeshadow",
               "nosepins", "necklace", "lens", "hair", "blush", "earrings", "eyelashes", "hats",
               "bracelets", "headAccessories", "scarves"]
POOL_LIST = {  # pool field -> level list field it draws from
    "dress": "fullDress", "top": "tops", "bottom": "bottoms", "shoes": "shoes", "purse": "purse",
    "lipstick": "lipStick", "eyebrows": "eyebrows", "eyeshadow": "eyeShadow",
    "nosepins": "nosePins", "necklace": "neckLace", "lens": "lens", "hair": "hair",
    "blush": "blush", "earrings": "earrings", "eyelashes": "eyelashes",
    "bracelets": "bracelets", "headAccessories": "headAccessories", "scarves": "scarves",
}
PLAN_POOLS = ["dress", "top", "bottom", "shoes", "purse", "lipstick", "eyeshadow", "necklace",
              "earrings", "nosepins"]
POOLS = {
    "beach": {
        "dress": ["t", 0, 5, 7], "top": ["t", 2, 0], "bottom": [3, 2], "shoes": ["t", 1, 4],
        "purse": [1, 3], "lipstick": [2, 6, 1], "eyeshadow": [2, 6, 4], "necklace": [5, 1],
        "earrings": [0, 5], "nosepins": [2, 0], "eyebrows": [0], "lens": [0, 2], "hair": [0, 4],
        "blush": [0, 4], "eyelashes": [0], "bracelets": [3, 0], "headAccessories": [2, 1],
        "scarves": [0],
    },
    "indianGlam": {
        "dress": ["t", 2, 6], "top": [1, 3], "bottom": [1, 2], "shoes": [2, 0], "purse": [4, 2],
        "lipstick": [0, 4, 5], "eyeshadow": [4, 0, 5], "necklace": [3, 4], "earrings": [4, 1],
        "nosepins": [1, 3], "eyebrows": [1], "lens": [2], "hair": [4, 0], "blush": [3],
        "eyelashes": [1, 2], "bracelets": [0], "headAccessories": [3], "scarves": [2],
    },
    "cruiseDinner": {
        "dress": ["t", 1, 4, 6], "top": [1], "bottom": [0], "shoes": [2, 0], "purse": [4, 0],
        "lipstick": [0, 4], "eyeshadow": [7, 1, 0], "necklace": [0, 2], "earrings": [1, 2],
        "nosepins": [2], "eyebrows": [2], "lens": [0, 4], "hair": [1, 4], "blush": [1],
        "eyelashes": [1, 2], "bracelets": [1], "headAccessories": [3], "scarves": [2],
    },
    "westernWedding": {
        "dress": ["t", 6, 3], "top": [1], "bottom": [2], "shoes": [2, 4], "purse": [4, 2],
        "lipstick": [1, 6, 3], "eyeshadow": [0, 3], "necklace": [0, 1], "earrings": [1, 2],
        "nosepins": [2, 0], "eyebrows": [0], "lens": [0, 1], "hair": [0, 4], "blush": [1, 0],
        "eyelashes": [3, 0], "bracelets": [1], "headAccessories": [3, 1], "scarves": [2],
    },
    "nightGlam": {
        "dress": ["t", 4, 6], "top": [5, 1], "bottom": [4, 0], "shoes": [0, 3], "purse": [4, 0],
        "lipstick": [0, 7, 4], "eyeshadow": [1, 7, 3], "necklace": [2, 3], "earrings": [2, 5],
        "nosepins": [0], "eyebrows": [1], "lens": [3, 4], "hair": [1, 3], "blush": [3],
        "eyelashes": [2, 1], "bracelets": [2], "headAccessories": [0], "scarves": [3],
    },
    "cityTour": {
        "dress": ["t", 1, 2], "top": [0, 3, 4], "bottom": [0, 2, 5], "shoes": [1, 3, 5],
        "purse": [3, 0], "lipstick": [3, 1], "eyeshadow": [4, 1], "necklace": [1, 4],
        "earrings": [2, 0], "nosepins": [0], "eyebrows": [0, 1], "lens": [2, 4], "hair": [1, 2],
        "blush": [0], "eyelashes": [0], "bracelets": [2], "headAccessories": [0],
        "scarves": [1, 3],
    },
    "birthdayBash": {
        "dress": ["t", 7, 5], "top": [2, 1], "bottom": [1, 3], "shoes": [4, 0], "purse": [5, 2],
        "lipstick": [5, 1, 6], "eyeshadow": [3, 0, 6], "necklace": [1, 0], "earrings": [3, 5],
        "nosepins": [2], "eyebrows": [0], "lens": [3], "hair": [7, 2], "blush": [1, 4],
        "eyelashes": [3], "bracelets": [3], "headAccessories": [0, 3], "scarves": [0],
    },
    "musicFestival": {
        "dress": ["t", 3, 7], "top": ["t", 2, 5], "bottom": [3, 5], "shoes": ["t", 3, 1],
        "purse": [3, 1], "lipstick": [4, 2], "eyeshadow": [4, 5, 2], "necklace": [5, 4],
        "earrings": [5, 0], "nosepins": [1, 0], "eyebrows": [3], "lens": [1, 5], "hair": [4, 3],
        "blush": [2], "eyelashes": [2], "bracelets": [3, 0], "headAccessories": [1],
        "scarves": [1],
    },
    "summerPicnic": {
        "dress": ["t", 5, 0, 7], "top": [2, 0], "bottom": [3, 1], "shoes": [4, 1], "purse": [1, 2],
        "lipstick": [6, 2, 1], "eyeshadow": [6, 0, 2], "necklace": [1, 5], "earrings": [5, 3],
        "nosepins": [2], "eyebrows": [0], "lens": [2, 0], "hair": [2, 4], "blush": [0, 4],
        "eyelashes": [0, 3], "bracelets": [3], "headAccessories": [2, 1], "scarves": [0],
    },
    "indianWedding": {
        "dress": ["t", 6, 2], "top": [1], "bottom": [1], "shoes": [2, 0], "purse": [4, 2],
        "lipstick": [0, 4, 7], "eyeshadow": [4, 5, 0], "necklace": [3, 4, 0], "earrings": [4, 1],
        "nosepins": [3, 1], "eyebrows": [1], "lens": [2, 1], "hair": [4, 5], "blush": [3, 1],
        "eyelashes": [1], "bracelets": [0, 1], "headAccessories": [3], "scarves": [2],
    },
}


def fail(message):
    print("make_levels: " + message, file=sys.stderr)
    sys.exit(1)


def parse_code(code, where):
    """One economy code -> the record fields it decides."""
    e = {"priceInCoins": 0, "locked": False, "isDailyReward": False, "levelCompletionReward": False,
         "levelsPlayedAmountForReward": 0, "adCount": 1, "dailyPack": (False, False)}
    if code == "F":
        pass
    elif code[0] == "C":
        price, ads = code[1:].split("/")
        e.update(priceInCoins=int(price), locked=True, adCount=int(ads))
    elif code[0] == "A":
        e.update(locked=True, adCount=int(code[1:]))
    elif code[0] == "R":
        e.update(levelCompletionReward=True, levelsPlayedAmountForReward=int(code[1:]))
    elif code in ("P1", "P2", "PB"):
        e.update(isDailyReward=True, dailyPack=(code in ("P1", "PB"), code in ("P2", "PB")))
    else:
        fail("bad economy code %r (%s)" % (code, where))
    if not 1 <= e["adCount"] <= 3:
        fail("adCount of %r must be 1 to 3 (%s)" % (code, where))
    return e


def core_economy(folder, position):
    codes = ECONOMY[folder].split()
    if position < len(codes):
        return parse_code(codes[position], "%s core %d" % (folder, position))
    # Catalogue grew past the pattern: alternate a coin item and an advert item.
    extra = position - len(codes)
    code = "C%d/2" % (200 + 50 * extra) if extra % 2 == 0 else "A2"
    return parse_code(code, "%s core %d" % (folder, position))


def theme_economy(folder, slot):
    codes = THEME_ECONOMY.get(folder, DEFAULT_THEME_ECONOMY).split()
    return parse_code(codes[min(slot, len(codes) - 1)], "%s theme slot %d" % (folder, slot))


def make_record(category, position, entry, economy):
    list_field, folder, prefix, points, has_pack, texture_at = category
    r = {"index": position,
         prefix + "Icon": entry["icon"],
         prefix + "Item": entry["id"]}
    if texture_at == "after_item":
        r["texture"] = entry["id"]
    r["priceInCoins"] = economy["priceInCoins"]
    r["itemPoints"] = points
    r["locked"] = economy["locked"]
    r["lockedAfter7DaysIfPremiumBought"] = False
    r["isDailyReward"] = economy["isDailyReward"]
    r["levelCompletionReward"] = economy["levelCompletionReward"]
    r["levelsPlayedAmountForReward"] = economy["levelsPlayedAmountForReward"]
    if texture_at == "before_adcount":
        r["texture"] = entry["id"]
    r["adCount"] = economy["adCount"]
    if has_pack:
        r["dailyPack"] = {"Pack1": economy["dailyPack"][0], "Pack2": economy["dailyPack"][1]}
    return r


def split_catalogue(catalogue, folder):
    entries = catalogue.get(folder)
    if not isinstance(entries, list) or not entries:
        fail("catalogue has no items for category %r" % folder)
    core, themed, opening = [], {}, {}
    for e in entries:
        tags = e.get("tags", [])
        theme_tags = [t[len("theme:"):] for t in tags if t.startswith("theme:")]
        opening_tags = [t.split(":") for t in tags if t.startswith("opening:")]
        if opening_tags:
            parts = opening_tags[0]
            if len(parts) != 3 or not parts[2].isdigit():
                fail("%s: %s has a bad opening tag %r" % (folder, e["id"], ":".join(parts)))
            opening.setdefault(parts[1], {})[int(parts[2])] = e
        elif theme_tags:
            themed.setdefault(theme_tags[0], []).append(e)
        else:
            if themed:
                fail("%s: core item %s comes after theme items" % (folder, e["id"]))
            core.append(e)
    return core, themed, opening


def build_level(number, theme, objective, catalogue):
    level = {
        "LevelNumber": number + 1,
        "levelCoinsReward": 100,
        "levelDiamondReward": 5,
        "objectiveText": objective,
        "levelBackground": "scenes/bg_" + theme,
        "categoriesToLock": {"blushCategoryLocked": True, "eyebrowsCategoryLocked": True,
                             "nosepinsCategoryLocked": True},
    }
    chosen = {}  # list field -> [(key, entry)] with key a core position or "t"
    for category in CATEGORIES:
        list_field, folder = category[0], category[1]
        core, themed, opening = split_catalogue(catalogue, folder)
        own_theme = themed.get(theme, [])
        own_opening = opening.get(theme, {})
        count = len(core) if own_theme else min(PREFIX[theme].get(folder, len(core)), len(core))
        records, keys = [], []
        for i in range(count):
            # an opening piece of the theme shows in place of the core piece: the record (its
            # price, lock and gates) is the core record of that place, only the picture differs
            shown = own_opening.get(i, core[i])
            records.append(make_record(category, i, shown, core_economy(folder, i)))
            keys.append((i, shown))
        for slot, entry in enumerate(own_theme):
            records.append(make_record(category, count + slot, entry, theme_economy(folder, slot)))
            keys.append(("t", entry))
        level[list_field] = records
        chosen[list_field] = keys

    pools = {}
    for field in POOL_FIELDS:
        wanted = POOLS[theme].get(field, [])
        source = chosen.get(POOL_LIST.get(field, ""), [])
        pool = []
        for key in wanted:
            matches = [e["id"] for k, e in source if k == key]
            if not matches:
                fail("%s: pool %s wants %r, which the level does not list" % (theme, field, key))
            for m in matches:
                if m not in pool:
                    pool.append(m)
        if field in PLAN_POOLS and not pool:
            fail("%s: pool %s is empty, but the opponent's plans draw from it" % (theme, field))
        pools[field] = pool
    level["AiItemsassign"] = pools
    return level


def dump_level(level):
    """JSON with one record or pool per line, so diffs of the data stay readable."""
    def compact(value):
        return json.dumps(value, separators=(", ", ": "))

    lines = ["{"]
    keys = list(level.keys())
    for n, key in enumerate(keys):
        value = level[key]
        comma = "," if n + 1 < len(keys) else ""
        if isinstance(value, list):
            if not value:
                lines.append("  %s: []%s" % (json.dumps(key), comma))
            else:
                lines.append("  %s: [" % json.dumps(key))
                for i, item in enumerate(value):
                    lines.append("    " + compact(item) + ("," if i + 1 < len(value) else ""))
                lines.append("  ]" + comma)
        elif isinstance(value, dict) and key == "AiItemsassign":
            lines.append("  %s: {" % json.dumps(key))
            pool_keys = list(value.keys())
            for i, pk in enumerate(pool_keys):
                lines.append("    %s: %s%s" % (json.dumps(pk), compact(value[pk]),
                                               "," if i + 1 < len(pool_keys) else ""))
            lines.append("  }" + comma)
        else:
            lines.append("  %s: %s%s" % (json.dumps(key), compact(value), comma))
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    args = parser.parse_args()

    catalogue_path = os.path.join(args.assets, "art", "catalogue.json")
    try:
        with open(catalogue_path, encoding="utf-8") as f:
            catalogue = json.load(f)
    except (OSError, ValueError) as e:
        fail("%s: %s" % (catalogue_path, e))

    # Build every level before touching the folder, so a fault leaves the old files in place.
    levels = [build_level(number, theme, objective, catalogue)
              for number, (theme, objective) in enumerate(THEMES)]

    out_dir = os.path.join(args.assets, "levels")
    os.makedirs(out_dir, exist_ok=True)
    # Remove stale level files so the folder holds exactly the levels written now.
    for name in os.listdir(out_dir):
        if name.endswith(".json"):
            os.remove(os.path.join(out_dir, name))
    for number, ((theme, _), level) in enumerate(zip(THEMES, levels)):
        path = os.path.join(out_dir, "%02d_%s.json" % (number, theme))
        with open(path, "w", encoding="utf-8") as f:
            f.write(dump_level(level))
        counts = " ".join("%s=%d" % (FOLDER_OF[k], len(level[k])) for k, *_ in CATEGORIES)
        print("%s: %s" % (os.path.relpath(path, args.assets), counts))


if __name__ == "__main__":
    main()
