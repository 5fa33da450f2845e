"""Writes the scene art, avatars, rewards, effects, UI kit and house advert creatives.

    python3 tools/art_scenes/build.py [--only PREFIX]

Every file is written under assets/art/, and assets/art/ui_manifest.json lists each id with its
size and purpose. Each file is checked against the rasterizer's subset before it is written.
"""

import json
import os
import sys
import xml.etree.ElementTree as ET

# the generators run from the source tree; leave no bytecode caches beside them
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import ALLOWED_TAGS  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
OWNED = ("scenes", "avatars", "rewards", "fx", "ui", "ads")
MAX_BYTES = 60 * 1024

FORBIDDEN_ATTRS = {"style", "class", "filter", "mask", "clip-path", "href", "{http://www.w3.org/1999/xlink}href"}


class Collector:
    def __init__(self):
        self.items = []
        self.ids = set()

    def __call__(self, sid, svg, purpose):
        if sid in self.ids:
            raise SystemExit("duplicate id %s" % sid)
        self.ids.add(sid)
        self.items.append((sid, svg, purpose))


def check(sid, text):
    """Problems that would make the file fall outside what the game can rasterize."""
    problems = []
    if len(text.encode()) > MAX_BYTES:
        problems.append("%d bytes, over %d" % (len(text.encode()), MAX_BYTES))
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return ["not well-formed XML: %s" % e]
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in ALLOWED_TAGS:
            problems.append("element <%s>" % tag)
        for a, v in el.attrib.items():
            if a in FORBIDDEN_ATTRS:
                problems.append("attribute %s on <%s>" % (a, tag))
            if tag.endswith("Gradient") and a in ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy") and not v.endswith("%"):
                problems.append("gradient coordinate %s=%s is not a percentage" % (a, v))
            if tag.endswith("Gradient") and a == "gradientUnits" and v != "objectBoundingBox":
                problems.append("gradientUnits %s" % v)
    for a in ("width", "height", "viewBox"):
        if a not in root.attrib:
            problems.append("root lacks %s" % a)
    return problems


def main(argv):
    only = None
    if len(argv) > 2 and argv[1] == "--only":
        only = argv[2]
    import ui, fx, rewards, avatars, scenes, ads  # noqa: E401
    out = Collector()
    for mod in (ui, fx, rewards, avatars, scenes, ads):
        mod.build(out)
    bad = 0
    written = 0
    for sid, svg, _ in out.items:
        if only and not sid.startswith(only):
            continue
        text = svg.render()
        problems = check(sid, text)
        if problems:
            bad += 1
            for p in problems:
                print("%s: %s" % (sid, p), file=sys.stderr)
            continue
        path = os.path.join(ART, sid + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        written += 1
    if bad:
        print("%d files failed the checks" % bad, file=sys.stderr)
        return 1
    if not only:
        # drop files of ours that the generators no longer make, so the folders mirror the manifest
        for folder in OWNED:
            base = os.path.join(ART, folder)
            for dirpath, _, files in os.walk(base):
                for fn in files:
                    rel = os.path.relpath(os.path.join(dirpath, fn), ART)
                    if fn.endswith(".svg") and rel[:-4].replace(os.sep, "/") not in out.ids:
                        os.remove(os.path.join(dirpath, fn))
        # one entry per line keeps the manifest easy to read and to diff
        lines = [json.dumps({"id": sid, "size": [svg.w, svg.h], "purpose": purpose}, ensure_ascii=False)
                 for sid, svg, purpose in out.items]
        with open(os.path.join(ART, "ui_manifest.json"), "w", encoding="utf-8", newline="\n") as f:
            f.write("[\n " + ",\n ".join(lines) + "\n]\n")
    print("wrote %d files" % written)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
