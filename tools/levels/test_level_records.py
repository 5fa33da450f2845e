#!/usr/bin/env python3
"""Tests of the level assets: python3 tools/levels/test_level_records.py

Stored ownership is keyed by category and list place, so a shipped record never changes its
place, price, points, lock or gates; only the picture it shows may. shipped_records.json holds
every shipped record without its picture fields, and the level files are held to it. The
wardrobe of every level opens on pictures of its own theme, and the writer reproduces the
committed files byte for byte.
"""

import copy
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SHIPPED = os.path.join(HERE, "shipped_records.json")

# The lists whose first places show the level's own theme, and the catalogue folder of each.
OPENING_LISTS = {"tops": "top", "bottoms": "bottom", "shoes": "shoes", "fullDress": "dress",
                 "neckLace": "necklace", "purse": "purse"}
OPENING_PLACES = 3


def is_picture(field):
    return field.endswith("Icon") or field.endswith("Item") or field == "texture"


def load_levels(folder):
    out = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                out[name] = json.load(f)
    return out


def record_faults(levels, shipped):
    """Every way the levels differ from the shipped records outside their pictures, one line
    each, naming the file, the list, the place and the field."""
    faults = []
    for name in sorted(set(shipped) | set(levels)):
        if name not in levels:
            faults.append("%s: missing (a shipped level)" % name)
            continue
        if name not in shipped:
            faults.append("%s: not a shipped level" % name)
            continue
        level, lists = levels[name], shipped[name]
        for list_name, records in lists.items():
            now = level.get(list_name)
            if not isinstance(now, list):
                faults.append("%s: %s: missing" % (name, list_name))
                continue
            if len(now) < len(records):
                faults.append("%s: %s: %d records, %d shipped" % (name, list_name, len(now), len(records)))
            for place, old in enumerate(records):
                if place >= len(now):
                    break
                new = {k: v for k, v in now[place].items() if not is_picture(k)}
                for field in sorted(set(old) | set(new)):
                    if old.get(field) != new.get(field):
                        faults.append("%s: %s[%d].%s: %r, shipped %r" % (name, list_name, place, field,
                                                                         new.get(field), old.get(field)))
    return faults


def theme_of(file_name):
    return os.path.splitext(file_name)[0].split("_", 1)[1]


class ShippedRecords(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(SHIPPED, encoding="utf-8") as f:
            cls.shipped = json.load(f)
        cls.levels = load_levels(os.path.join(ASSETS, "levels"))

    def test_levels_keep_every_shipped_record(self):
        self.assertEqual(len(self.shipped), 10)
        self.assertEqual(record_faults(self.levels, self.shipped), [])

    def test_a_changed_record_is_named(self):
        cases = [
            ("price", lambda L: L["00_beach.json"]["tops"][5].update(priceInCoins=150),
             "00_beach.json: tops[5].priceInCoins: 150, shipped 300"),
            ("points", lambda L: L["03_westernWedding.json"]["shoes"][0].update(itemPoints=46),
             "03_westernWedding.json: shoes[0].itemPoints: 46, shipped 45"),
            ("lock", lambda L: L["09_indianWedding.json"]["fullDress"][2].update(locked=False),
             "09_indianWedding.json: fullDress[2].locked: False, shipped True"),
            ("gate", lambda L: L["05_cityTour.json"]["bottoms"][5].update(levelsPlayedAmountForReward=5),
             "05_cityTour.json: bottoms[5].levelsPlayedAmountForReward: 5, shipped 10"),
            ("adverts", lambda L: L["07_musicFestival.json"]["purse"][2].update(adCount=1),
             "07_musicFestival.json: purse[2].adCount: 1, shipped 2"),
            ("place", lambda L: L["01_indianGlam.json"]["neckLace"].insert(0, dict(
                L["01_indianGlam.json"]["neckLace"][3])),
             "01_indianGlam.json: neckLace[0].index: 3, shipped 0"),
            ("record dropped", lambda L: L["02_cruiseDinner.json"]["tops"].pop(),
             "02_cruiseDinner.json: tops: 7 records, 8 shipped"),
            ("daily pack", lambda L: L["06_birthdayBash.json"]["fullDress"][5]["dailyPack"].update(Pack1=False),
             "06_birthdayBash.json: fullDress[5].dailyPack: {'Pack1': False, 'Pack2': False}, "
             "shipped {'Pack1': True, 'Pack2': False}"),
            ("level missing", lambda L: L.pop("04_nightGlam.json"), "04_nightGlam.json: missing (a shipped level)"),
        ]
        for label, change, expected in cases:
            with self.subTest(label):
                levels = copy.deepcopy(self.levels)
                change(levels)
                self.assertIn(expected, record_faults(levels, self.shipped))

    def test_a_new_picture_in_a_record_is_no_fault(self):
        levels = copy.deepcopy(self.levels)
        levels["00_beach.json"]["tops"][0].update(topsIcon="icons/top/05", topsItem="items/top/05")
        self.assertEqual(record_faults(levels, self.shipped), [])


class ThemedOpenings(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(ASSETS, "art", "catalogue.json"), encoding="utf-8") as f:
            catalogue = json.load(f)
        cls.tags = {e["id"]: e.get("tags", []) for rows in catalogue.values() for e in rows}
        cls.levels = load_levels(os.path.join(ASSETS, "levels"))

    def test_every_level_opens_on_its_own_theme(self):
        seen = set()
        for name, level in self.levels.items():
            theme = theme_of(name)
            for list_name, folder in OPENING_LISTS.items():
                for place in range(OPENING_PLACES):
                    with self.subTest("%s %s %d" % (name, list_name, place)):
                        record = level[list_name][place]
                        item = next(v for k, v in record.items() if k.endswith("Item"))
                        icon = next(v for k, v in record.items() if k.endswith("Icon"))
                        self.assertTrue(item.startswith("items/%s/" % folder), item)
                        self.assertIn("opening:%s:%d" % (theme, place), self.tags.get(item, []))
                        self.assertEqual(icon, item.replace("items/", "icons/", 1))
                        for sprite in (item, icon):
                            self.assertTrue(os.path.isfile(os.path.join(ASSETS, "art", sprite + ".svg")), sprite)
                        seen.add(item)
        self.assertEqual(len(seen), 10 * len(OPENING_LISTS) * OPENING_PLACES)


class Writer(unittest.TestCase):
    def test_the_writer_reproduces_the_committed_levels(self):
        tmp = tempfile.mkdtemp(prefix="velmora_levels_")
        try:
            os.makedirs(os.path.join(tmp, "art"))
            shutil.copy(os.path.join(ASSETS, "art", "catalogue.json"), os.path.join(tmp, "art"))
            subprocess.run([sys.executable, os.path.join(HERE, "make_levels.py"), "--assets", tmp], check=True,
                           stdout=subprocess.DEVNULL)
            committed = sorted(n for n in os.listdir(os.path.join(ASSETS, "levels")) if n.endswith(".json"))
            self.assertEqual(sorted(os.listdir(os.path.join(tmp, "levels"))), committed)
            for name in committed:
                with open(os.path.join(tmp, "levels", name), "rb") as a, \
                        open(os.path.join(ASSETS, "levels", name), "rb") as b:
                    self.assertEqual(a.read(), b.read(), name)
        finally:
            shutil.rmtree(tmp)

    def test_a_bad_opening_tag_is_refused_by_name(self):
        tmp = tempfile.mkdtemp(prefix="velmora_levels_")
        try:
            os.makedirs(os.path.join(tmp, "art"))
            with open(os.path.join(ASSETS, "art", "catalogue.json"), encoding="utf-8") as f:
                catalogue = json.load(f)
            row = next(e for e in catalogue["top"] if any(t.startswith("opening:") for t in e["tags"]))
            row["tags"] = ["opening:beach:first"]
            with open(os.path.join(tmp, "art", "catalogue.json"), "w", encoding="utf-8") as f:
                json.dump(catalogue, f)
            run = subprocess.run([sys.executable, os.path.join(HERE, "make_levels.py"), "--assets", tmp],
                                 capture_output=True, text=True)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn("top: %s has a bad opening tag 'opening:beach:first'" % row["id"], run.stderr)
            self.assertFalse(os.path.exists(os.path.join(tmp, "levels")))
        finally:
            shutil.rmtree(tmp)


if __name__ == "__main__":
    unittest.main()
