#!/usr/bin/env python3
"""Tests of the sound check and the generator: python3 tools/sounds/test_sounds.py

The check is exercised on a small fixture folder (one short effect for every sound name and a
pure-tone music loop) that passes, and then on copies of it with one fault each.
"""

import json
import math
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check  # noqa: E402
import effects  # noqa: E402
import synth  # noqa: E402

MUSIC_RATE = 22050


def _effect(n=2000, peak=0.708):
    # A decaying 1 kHz tone that starts and ends at zero.
    return [peak * math.sin(math.tau * 1000.0 * i / 44100.0) * math.sin(math.pi * i / n) for i in range(n)]


def _music(seconds=60.0):
    # 110.25 Hz has a period of exactly 200 samples, so a whole number of periods loops cleanly.
    n = int(MUSIC_RATE * seconds)
    return [0.05 * math.sin(math.tau * i / 200.0) for i in range(n)]


class CheckFixture(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="sounds-test-")
        self.addCleanup(shutil.rmtree, self.dir)
        manifest = {group: {name: ["fx.wav"] for name in names} for group, names in check.EXPECTED.items()}
        # The two sounds whose use fixes their length get clips of a fitting length.
        manifest["GameplayAudioLibrary"]["timer"] = ["timer.wav"]
        manifest["MenuAudioLibrary"]["themeSelectionSpin"] = ["spin.wav"]
        manifest["music"] = {k: "loop.wav" for k in ("menu", "match", "calm", "glam", "festive")}
        self.write_manifest(manifest)
        synth.write_wav(self.path("fx.wav"), 44100, _effect())
        synth.write_wav(self.path("timer.wav"), 44100, _effect(44100 * 7 // 2))
        synth.write_wav(self.path("spin.wav"), 44100, _effect(44100 * 2))
        synth.write_wav(self.path("loop.wav"), MUSIC_RATE, _music())

    def path(self, name):
        return os.path.join(self.dir, name)

    def write_manifest(self, manifest):
        with open(self.path("sounds.json"), "w") as f:
            json.dump(manifest, f)

    def problems(self):
        return check.check(self.dir, verbose=False)

    def assertProblem(self, fragment):
        found = self.problems()
        self.assertTrue(any(fragment in p for p in found), "no problem with %r among %r" % (fragment, found))

    def test_clean_fixture_passes(self):
        self.assertEqual(self.problems(), [])

    def test_manifest_faults_name_the_group_or_file(self):
        cases = [
            ("missing value", lambda m: m["AudioType"].pop("Shuffling"), "group 'AudioType' names"),
            ("wrong order", lambda m: m.__setitem__("MenuAudioLibrary", dict(reversed(list(m["MenuAudioLibrary"].items())))),
             "group 'MenuAudioLibrary' names"),
            ("empty pool", lambda m: m["GameplayAudioLibrary"].__setitem__("timer", []), "GameplayAudioLibrary.timer"),
            ("no music", lambda m: m.pop("music"), '"music" must name'),
            ("missing file", lambda m: m["GameplayAudioLibrary"].__setitem__("win", ["gone.wav"]), "gone.wav: listed"),
            ("path outside", lambda m: m["GameplayAudioLibrary"].__setitem__("win", ["../fx.wav"]), "plain file names"),
        ]
        for label, edit, fragment in cases:
            with self.subTest(label):
                with open(self.path("sounds.json")) as f:
                    manifest = json.load(f)
                edit(manifest)
                self.write_manifest(manifest)
                self.assertProblem(fragment)

    def test_unreadable_manifest(self):
        with open(self.path("sounds.json"), "w") as f:
            f.write("{ not json")
        self.assertProblem("sounds.json: not valid JSON at line 1")

    def test_corrupt_wav_is_reported_by_name(self):
        with open(self.path("fx.wav"), "wb") as f:
            f.write(b"RIFF\x10\x00\x00\x00garbage")
        self.assertProblem("fx.wav: not a readable WAV file")

    def test_sample_faults(self):
        loud = _effect()
        loud[500] = 1.0
        clicky = _effect()
        clicky[-1] = 0.3
        quiet = _effect(peak=0.2)
        cases = [
            ("full scale", "fx.wav", 44100, loud, "reaches full scale"),
            ("click at the end", "fx.wav", 44100, clicky, "will click"),
            ("peak far from -3 dB", "fx.wav", 44100, quiet, "expected about -3 dBFS"),
            ("effect at 22050 Hz", "fx.wav", 22050, _effect(), "unexpected sample rate 22050"),
            ("timer too short", "timer.wav", 44100, _effect(44100), "outside 3.0 to 4.5 s for timer"),
            ("music too short", "loop.wav", MUSIC_RATE, _music(5.0), "should last 60 to 90 s"),
            ("music seam", "loop.wav", MUSIC_RATE, _music()[50:] + [0.0] * 50, "jumps by"),
            ("music louder than effects", "loop.wav", MUSIC_RATE, [v * 18.0 for v in _music()], "is not below"),
        ]
        for label, name, rate, data, fragment in cases:
            with self.subTest(label):
                self.setUp()
                synth.write_wav(self.path(name), rate, data)
                self.assertProblem(fragment)

    def test_stray_and_case_colliding_files(self):
        synth.write_wav(self.path("Fx.wav"), 44100, _effect())
        self.assertProblem("Fx.wav: in the sounds folder but not listed")
        self.assertProblem("differs from Fx.wav only in case")


class Generator(unittest.TestCase):
    def test_noisy_clip_renders_identically_twice(self):
        # Noise-based recipes draw from seeded generators; a stray global random would differ here.
        first = synth.to_pcm16(synth.master_effect(effects.shuffling(), effects.RATE, False))
        second = synth.to_pcm16(synth.master_effect(effects.shuffling(), effects.RATE, False))
        self.assertEqual(first, second)

    def test_manifest_files_are_all_generated(self):
        generated = {name + ".wav" for name in synth.CLIPS}
        listed = {f for group in synth.MANIFEST.values() for files in group.values()
                  for f in (files if isinstance(files, list) else [files])}
        self.assertEqual(listed, generated)

    def test_mastered_effect_peaks_at_minus_3_db_and_ends_silent(self):
        x = synth.master_effect([0.0] * 10 + [0.9] * 400 + [0.0] * 10, effects.RATE, True)
        self.assertAlmostEqual(max(abs(v) for v in x), 10 ** (-3 / 20), places=6)
        self.assertEqual((x[0], x[-1]), (0.0, 0.0))


if __name__ == "__main__":
    unittest.main()
