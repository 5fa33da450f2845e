#!/usr/bin/env python3
"""Checks assets/sounds/ against sounds.json and prints the statistics of every clip.

    python3 tools/sounds/check.py [--dir FOLDER]

A problem is reported as "<file>: <reason>" and makes the exit status 1. Checked: the manifest
names every sound of the three sound sets in order and the five music loops (menu, match,
calm, glam, festive); every listed file exists
and is 16-bit mono PCM WAV at the expected rate; no sample reaches full scale; effects peak near
-3 dBFS and start and end silent; music loops are 60 to 90 seconds long, start near silence,
join without a jump at the loop point, and are quieter than the effects; no unlisted WAV lies in
the folder; no two names differ only in case; the folder stays under 20 MB.
"""

import argparse
import array
import json
import math
import os
import statistics
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DIR = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "sounds")

# The game's sound enumerations, values in order.
EXPECTED = {
    "GameplayAudioLibrary": ["ForwardClick", "BackwardClick", "win", "lose", "slider", "undo",
                             "variationsSound", "ItemClickSound", "timer"],
    "MenuAudioLibrary": ["ForwardButtonClick", "BackwardButtonCLick", "Slider", "VSPanel",
                         "LevelSelection", "themeSelectionSpin"],
    "AudioType": ["BackButtonClick", "ForwardButtonClick", "ChapterUnlock", "SliderSound",
                  "SelectedButton", "PremiumOfferBought", "Shuffling", "ShuffleCompleted",
                  "PlayButtonClick"],
}
MUSIC_KEYS = ("menu", "match", "calm", "glam", "festive")

EFFECT_RATE = 44100
MUSIC_RATES = (22050, 44100)
FULL_SCALE = 32767
MAX_TOTAL_BYTES = 20 * 1024 * 1024

# Length limits (seconds) for sounds whose use fixes their length.
DURATION = {
    "timer": (3.0, 4.5),
    "themeSelectionSpin": (1.5, 2.5),
    "ForwardClick": (0.0, 0.3), "BackwardClick": (0.0, 0.3), "ItemClickSound": (0.0, 0.3),
    "slider": (0.0, 0.1), "Slider": (0.0, 0.1), "SliderSound": (0.0, 0.1),
    "ForwardButtonClick": (0.0, 0.5), "BackwardButtonCLick": (0.0, 0.5),
    "BackButtonClick": (0.0, 0.3), "SelectedButton": (0.0, 0.3),
}


class Clip:
    """One decoded WAV file and its statistics."""

    def __init__(self, path):
        self.path = path
        with wave.open(path, "rb") as w:
            self.channels = w.getnchannels()
            self.width = w.getsampwidth()
            self.rate = w.getframerate()
            self.comptype = w.getcomptype()
            raw = w.readframes(w.getnframes())
        self.size = os.path.getsize(path)
        self.samples = array.array("h")
        if self.width == 2:
            self.samples.frombytes(raw[: len(raw) - len(raw) % 2])
            if sys.byteorder != "little":
                self.samples.byteswap()

    @property
    def duration(self):
        return len(self.samples) / self.rate if self.rate else 0.0

    @property
    def peak(self):
        return max((abs(v) for v in self.samples), default=0)

    def rms(self, start=0, end=None):
        part = self.samples[start:end]
        return math.sqrt(sum(v * v for v in part) / len(part)) if part else 0.0

    def loudness(self, window=0.05):
        """The RMS of the loudest ``window`` seconds: how loud the clip sounds while it sounds."""
        step = max(1, int(self.rate * window))
        if len(self.samples) <= step:
            return self.rms()
        return max(self.rms(i, i + step) for i in range(0, len(self.samples) - step + 1, step // 2))

    def seam_jump(self):
        """The step from the last sample back to the first, over the loop's typical large step."""
        s = self.samples
        diffs = sorted(abs(s[i + 1] - s[i]) for i in range(len(s) - 1))
        typical = diffs[int(len(diffs) * 0.999)] or 1
        return abs(s[0] - s[-1]) / typical


def dbfs(v):
    return 20.0 * math.log10(v / FULL_SCALE) if v > 0 else float("-inf")


def _load_manifest(folder, problems):
    path = os.path.join(folder, "sounds.json")
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except OSError as e:
        problems.append("sounds.json: cannot be read (%s)" % e.strerror)
        return None
    except json.JSONDecodeError as e:
        problems.append("sounds.json: not valid JSON at line %d column %d (%s)" % (e.lineno, e.colno, e.msg))
        return None
    if not isinstance(data, dict):
        problems.append("sounds.json: the top level is not an object")
        return None
    return data


def _clip_lists(manifest, problems):
    """Every (group, name, [files]) of the manifest, checking its shape on the way."""
    out = []
    for group, names in EXPECTED.items():
        entries = manifest.get(group)
        if not isinstance(entries, dict):
            problems.append("sounds.json: group %r is missing or not an object" % group)
            continue
        if list(entries) != names:
            problems.append("sounds.json: group %r names %s, expected %s in this order"
                            % (group, list(entries), names))
    for group, entries in manifest.items():
        if group == "music" or not isinstance(entries, dict):
            continue
        for name, files in entries.items():
            if not isinstance(files, list) or not files or not all(isinstance(f, str) for f in files):
                problems.append("sounds.json: %s.%s is not a non-empty list of file names" % (group, name))
                continue
            out.append((group, name, files))
    return out


def check(folder, verbose=True):
    """Returns the list of problems found in ``folder`` (empty when all is well)."""
    problems = []
    manifest = _load_manifest(folder, problems)
    if manifest is None:
        return problems

    lists = _clip_lists(manifest, problems)
    music = manifest.get("music")
    music_files = []
    if not isinstance(music, dict) or any(not isinstance(music.get(k), str) for k in MUSIC_KEYS):
        problems.append("sounds.json: \"music\" must name the %s loops as file names" % " and ".join(MUSIC_KEYS))
    else:
        music_files = [music[k] for k in MUSIC_KEYS]

    uses = {}
    for group, name, files in lists:
        for f in files:
            uses.setdefault(f, set()).add(name)
    for f in music_files:
        uses.setdefault(f, set()).add("music")

    clips = {}
    for f in sorted(uses):
        path = os.path.join(folder, f)
        if os.path.basename(f) != f:
            problems.append("%s: clip names must be plain file names in the sounds folder" % f)
            continue
        if not os.path.isfile(path):
            problems.append("%s: listed in sounds.json (%s) but missing" % (f, ", ".join(sorted(uses[f]))))
            continue
        try:
            clip = Clip(path)
        except (wave.Error, EOFError) as e:
            problems.append("%s: not a readable WAV file (%s)" % (f, e))
            continue
        clips[f] = clip
        is_music = f in music_files
        if clip.comptype != "NONE" or clip.width != 2:
            problems.append("%s: expected 16-bit PCM, found %d-bit %s" % (f, clip.width * 8, clip.comptype))
            continue
        if clip.channels != 1:
            problems.append("%s: expected mono, found %d channels" % (f, clip.channels))
        if (clip.rate not in MUSIC_RATES) if is_music else (clip.rate != EFFECT_RATE):
            problems.append("%s: unexpected sample rate %d Hz" % (f, clip.rate))
        if not clip.samples:
            problems.append("%s: holds no samples" % f)
            continue
        if clip.peak >= FULL_SCALE:
            problems.append("%s: reaches full scale (peak %d)" % (f, clip.peak))
        mean = sum(clip.samples) / len(clip.samples)
        if abs(mean) > FULL_SCALE * 0.005:
            problems.append("%s: DC offset of %.2f%% of full scale" % (f, 100.0 * mean / FULL_SCALE))
        if is_music:
            if not 60.0 <= clip.duration <= 90.0:
                problems.append("%s: a music loop should last 60 to 90 s, not %.2f s" % (f, clip.duration))
            if clip.seam_jump() > 1.0:
                problems.append("%s: jumps by %d at the loop point" % (f, abs(clip.samples[0] - clip.samples[-1])))
            if abs(clip.samples[0]) > FULL_SCALE * 0.005:
                problems.append("%s: starts on sample %d: the first play will click" % (f, clip.samples[0]))
        else:
            if not -3.5 <= dbfs(clip.peak) <= -2.5:
                problems.append("%s: peak %.2f dBFS, expected about -3 dBFS" % (f, dbfs(clip.peak)))
            edge = FULL_SCALE * 0.002
            if abs(clip.samples[0]) > edge or abs(clip.samples[-1]) > edge:
                problems.append("%s: starts or ends on a non-zero sample (%d, %d): it will click"
                                % (f, clip.samples[0], clip.samples[-1]))
            for name in uses[f]:
                lo, hi = DURATION.get(name, (0.0, 10.0))
                if not lo <= clip.duration <= hi:
                    problems.append("%s: %.2f s is outside %.1f to %.1f s for %s" % (f, clip.duration, lo, hi, name))

    on_disk = sorted(f for f in os.listdir(folder) if f.lower().endswith(".wav"))
    for f in on_disk:
        if f not in uses:
            problems.append("%s: in the sounds folder but not listed in sounds.json" % f)
    seen = {}
    for f in on_disk:
        other = seen.setdefault(f.lower(), f)
        if other != f:
            problems.append("%s: differs from %s only in case" % (f, other))

    effect_loudness = [c.loudness() for f, c in clips.items() if f not in music_files]
    if effect_loudness:
        typical = statistics.median(effect_loudness)
        for f in music_files:
            if f in clips and clips[f].rms() >= typical:
                problems.append("%s: RMS %.1f dBFS is not below the effects' typical %.1f dBFS"
                                % (f, dbfs(clips[f].rms()), dbfs(typical)))

    total = sum(os.path.getsize(os.path.join(folder, f)) for f in os.listdir(folder)
                if os.path.isfile(os.path.join(folder, f)))
    if total > MAX_TOTAL_BYTES:
        problems.append("sounds folder: %.2f MB exceeds %.0f MB" % (total / 1048576.0, MAX_TOTAL_BYTES / 1048576.0))

    if verbose:
        print("%-24s %6s %8s %9s %9s %9s %8s" % ("file", "rate", "seconds", "peak dB", "rms dB", "loud dB", "KB"))
        for f, c in clips.items():
            print("%-24s %6d %8.3f %9.2f %9.2f %9.2f %8.1f" % (
                f, c.rate, c.duration, dbfs(c.peak), dbfs(c.rms()), dbfs(c.loudness()), c.size / 1024.0))
        print("%d clips, %.2f MB in the folder" % (len(clips), total / 1048576.0))
        if effect_loudness:
            print("effects: median loudness %.1f dBFS" % dbfs(statistics.median(effect_loudness)))
        for f in music_files:
            if f in clips:
                print("%s: seam step %.2f of the loop's 99.9th-percentile step" % (f, clips[f].seam_jump()))
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default=DEFAULT_DIR, help="sounds folder (default: assets/sounds)")
    parser.add_argument("-q", "--quiet", action="store_true", help="print problems only")
    args = parser.parse_args(argv)
    if not os.path.isdir(args.dir):
        print("%s: no such folder" % args.dir, file=sys.stderr)
        return 1
    problems = check(args.dir, verbose=not args.quiet)
    for p in problems:
        print("problem: " + p, file=sys.stderr)
    if not problems:
        print("sounds: all checks passed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
