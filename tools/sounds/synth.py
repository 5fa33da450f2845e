#!/usr/bin/env python3
"""Regenerates every sound of the game into assets/sounds/ and writes sounds.json.

    python3 tools/sounds/synth.py            # everything, then the check
    python3 tools/sounds/synth.py win timer  # only these clips (by file name without .wav)

Output is deterministic: the same sources give byte-identical files. Effects are 16-bit mono at
44100 Hz with their peak at -3 dBFS; the music loops are 16-bit mono at 22050 Hz (half the size),
levelled by loudness and kept well under the effects.
"""

import argparse
import array
import json
import math
import os
import sys
import wave
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import effects  # noqa: E402
import music  # noqa: E402
from dsp import highpass, loop_filter, peak, rms  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
OUT_DIR = os.path.join(REPO, "assets", "sounds")

EFFECT_PEAK_DB = -3.0
MUSIC_RMS_DB = -21.0
MUSIC_PEAK_DB = -6.0


def _loop(fn):
    return ("music", fn, {})


def _fx(fn, *args, trim=True):
    return ("effect", fn, {"args": args, "trim": trim})


# Every clip file (name without .wav) and how it is made. Names shared by two sound sets (the
# forward click of both menus; the "slider"/"Slider" pair, which would collide on a
# case-insensitive file system) are one file.
CLIPS = {
    "ForwardClick": _fx(effects.forward_click),
    "BackwardClick": _fx(effects.backward_click),
    "win": _fx(effects.win),
    "lose": _fx(effects.lose),
    "slider": _fx(effects.slider_tick),
    "undo": _fx(effects.undo),
    "variationsSound": _fx(effects.variations_sound),
    "ItemClickSound_1": _fx(effects.item_click, 0),
    "ItemClickSound_2": _fx(effects.item_click, 1),
    "ItemClickSound_3": _fx(effects.item_click, 2),
    "timer": _fx(effects.timer, trim=False),
    "ForwardButtonClick": _fx(effects.menu_forward),
    "BackwardButtonCLick": _fx(effects.menu_backward),
    "VSPanel": _fx(effects.vs_panel),
    "LevelSelection": _fx(effects.level_selection),
    "themeSelectionSpin": _fx(effects.theme_selection_spin, trim=False),
    "BackButtonClick": _fx(effects.back_button),
    "ChapterUnlock": _fx(effects.chapter_unlock),
    "SliderSound": _fx(effects.slider_sound),
    "SelectedButton_1": _fx(effects.selected_button, 0),
    "SelectedButton_2": _fx(effects.selected_button, 1),
    "SelectedButton_3": _fx(effects.selected_button, 2),
    "PremiumOfferBought": _fx(effects.premium_offer_bought),
    "Shuffling": _fx(effects.shuffling, trim=False),
    "ShuffleCompleted": _fx(effects.shuffle_completed),
    "PlayButtonClick": _fx(effects.play_button),
    "mysteryBox": _fx(effects.mystery_box),
    "previewWindow": _fx(effects.preview_window),
    "levelComplete": _fx(effects.level_complete),
    "makeupTool": _fx(effects.makeup_tool),
    "typingSound": _fx(effects.typing_sound, trim=False),
    "planeSound": _fx(effects.plane_sound, trim=False),
    **{"preview_%d" % k: _fx(effects.preview_clip, k) for k in range(7)},
    "coinsPaid": _fx(effects.coins_paid),
    "purchase": _fx(effects.purchase),
    "unlock": _fx(effects.unlock),
    "notEnoughCoins": _fx(effects.not_enough_coins),
    "savePhoto": _fx(effects.save_photo),
    "tallyTick": _fx(effects.tally_tick),
    "applause": _fx(effects.applause),
    "chestOpen": _fx(effects.chest_open),
    "energyRefill": _fx(effects.energy_refill),
    "panelOpen": _fx(effects.panel_open),
    "music_menu": _loop(music.menu_music),
    "music_match": _loop(music.match_music),
    "music_calm": _loop(music.calm_music),
    "music_glam": _loop(music.glam_music),
    "music_festive": _loop(music.festive_music),
}


def _files(*names):
    return [n + ".wav" for n in names]


# The manifest: each sound set's names in their declared order, with the clips of each pool.
MANIFEST = {
    "GameplayAudioLibrary": {
        "ForwardClick": _files("ForwardClick"),
        "BackwardClick": _files("BackwardClick"),
        "win": _files("win"),
        "lose": _files("lose"),
        "slider": _files("slider"),
        "undo": _files("undo"),
        "variationsSound": _files("variationsSound"),
        "ItemClickSound": _files("ItemClickSound_1", "ItemClickSound_2", "ItemClickSound_3"),
        "timer": _files("timer"),
    },
    "MenuAudioLibrary": {
        "ForwardButtonClick": _files("ForwardButtonClick"),
        "BackwardButtonCLick": _files("BackwardButtonCLick"),
        "Slider": _files("slider"),
        "VSPanel": _files("VSPanel"),
        "LevelSelection": _files("LevelSelection"),
        "themeSelectionSpin": _files("themeSelectionSpin"),
    },
    "AudioType": {
        "BackButtonClick": _files("BackButtonClick"),
        "ForwardButtonClick": _files("ForwardButtonClick"),
        "ChapterUnlock": _files("ChapterUnlock"),
        "SliderSound": _files("SliderSound"),
        "SelectedButton": _files("SelectedButton_1", "SelectedButton_2", "SelectedButton_3"),
        "PremiumOfferBought": _files("PremiumOfferBought"),
        "Shuffling": _files("Shuffling"),
        "ShuffleCompleted": _files("ShuffleCompleted"),
        "PlayButtonClick": _files("PlayButtonClick"),
    },
    # The free mode's sound manager sources, by field name; most reuse the clips above.
    "freeMode": {
        "mysteryBox": _files("mysteryBox"),
        "mainMenuMusic": _files("music_menu"),
        "backButtonClick": _files("BackButtonClick"),
        "forwardButtonClick": _files("ForwardButtonClick"),
        "previewWindow": _files("previewWindow"),
        "selectButtonClick": _files("SelectedButton_1", "SelectedButton_2", "SelectedButton_3"),
        "itemClick": _files("ItemClickSound_1", "ItemClickSound_2", "ItemClickSound_3"),
        "chapterUnlock": _files("ChapterUnlock"),
        "levelComplete": _files("levelComplete"),
        "makeupTool": _files("makeupTool"),
        "gamePlayMusic": _files("music_match"),
        "sliderSound": _files("SliderSound"),
        "typingSound": _files("typingSound"),
        "planeSound": _files("planeSound"),
        "previewClips": _files(*("preview_%d" % k for k in range(7))),
    },
    # The moments of a match and the menus that have a sound of their own.
    "moments": {
        "coinsPaid": _files("coinsPaid"),
        "purchase": _files("purchase"),
        "unlock": _files("unlock"),
        "notEnoughCoins": _files("notEnoughCoins"),
        "savePhoto": _files("savePhoto"),
        "tallyTick": _files("tallyTick"),
        "applause": _files("applause"),
        "chestOpen": _files("chestOpen"),
        "energyRefill": _files("energyRefill"),
        "panelOpen": _files("panelOpen"),
    },
    # The loops by mood: "menu" and "match" as before, and the moods a level can ask for.
    "music": {"menu": "music_menu.wav", "match": "music_match.wav", "calm": "music_calm.wav",
              "glam": "music_glam.wav", "festive": "music_festive.wav"},
}


def _db(x):
    return 10.0 ** (x / 20.0)


def _fade(x, rate, fade_in=0.001, fade_out=0.008):
    n = len(x)
    a = max(1, min(n // 4, int(rate * fade_in)))
    b = max(1, min(n // 4, int(rate * fade_out)))
    for i in range(a):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(b):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return x


def _trim(x, rate, floor_db=-62.0):
    """Drop the inaudible end of a reverb tail (below ``floor_db`` of the peak), keeping 20 ms."""
    limit = peak(x) * _db(floor_db)
    last = len(x) - 1
    while last > 0 and abs(x[last]) < limit:
        last -= 1
    return x[:min(len(x), last + int(rate * 0.02))]


def master_effect(x, rate, trim):
    # The DC blocker goes first: an offset left in would turn the end fades into thumps.
    x = highpass(x, rate, 20.0)
    if trim:
        x = _trim(x, rate)
    x = _fade(x, rate)
    p = peak(x)
    return [v * _db(EFFECT_PEAK_DB) / p for v in x] if p > 0 else x


def master_music(x):
    # No fades: the loop is seamless as rendered. Level by loudness, then cap the peak.
    x = loop_filter(x, lambda y: highpass(y, music.RATE, 20.0))
    g = min(_db(MUSIC_RMS_DB) / rms(x), _db(MUSIC_PEAK_DB) / peak(x))
    x = [v * g for v in x]
    # The first play starts cold, so begin the file on the quietest zero crossing of the few
    # milliseconds before the downbeat; rotating a loop leaves it seamless.
    n = len(x)
    start, best = 0, abs(x[0]) + abs(x[-1])
    for i in range(n - int(music.RATE * 0.012), n):
        a, b = x[i], x[(i + 1) % n]
        if (a <= 0.0 <= b or a >= 0.0 >= b) and abs(a) + abs(b) < best:
            start, best = (i + 1) % n, abs(a) + abs(b)
    return x[start:] + x[:start]


def to_pcm16(x):
    data = array.array("h", (max(-32767, min(32767, int(round(v * 32767.0)))) for v in x))
    if sys.byteorder != "little":
        data.byteswap()
    return data.tobytes()


def write_wav(path, rate, x):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(to_pcm16(x))


def render(name):
    kind, fn, opts = CLIPS[name]
    if kind == "music":
        rate, x = music.RATE, master_music(fn())
    else:
        rate, x = effects.RATE, master_effect(fn(*opts["args"]), effects.RATE, opts["trim"])
    path = os.path.join(OUT_DIR, name + ".wav")
    write_wav(path, rate, x)
    return name, len(x) / rate


def write_manifest():
    path = os.path.join(OUT_DIR, "sounds.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(MANIFEST, f, indent=2)
        f.write("\n")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="clip names to render (default: all)")
    parser.add_argument("-j", "--jobs", type=int, default=4, help="parallel renders (default 4)")
    parser.add_argument("--no-check", action="store_true", help="skip the check afterwards")
    args = parser.parse_args(argv)

    unknown = [n for n in args.names if n not in CLIPS]
    if unknown:
        parser.error("unknown clip name(s): %s (known: %s)" % (", ".join(unknown), ", ".join(CLIPS)))
    names = args.names or list(CLIPS)
    os.makedirs(OUT_DIR, exist_ok=True)

    if not args.names:
        # A full run owns the folder: clips that are no longer generated are removed.
        for f in sorted(os.listdir(OUT_DIR)):
            if f.endswith(".wav") and f[:-4] not in CLIPS:
                os.remove(os.path.join(OUT_DIR, f))
                print("removed stale %s" % f)

    # The music loops take longest; start them first so they overlap the effects.
    names.sort(key=lambda n: CLIPS[n][0] != "music")
    with ProcessPoolExecutor(max_workers=max(1, min(args.jobs, 8))) as pool:
        for name, seconds in pool.map(render, names):
            print("wrote %-22s %6.2f s" % (name + ".wav", seconds))
    write_manifest()

    if args.no_check:
        return 0
    import check
    return check.main([])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
