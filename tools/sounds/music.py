"""The music loops: the main menu's, the match's and the match moods (calm, glam, festive).

Each loop is a whole number of bars rendered onto a circular buffer: a note that rings past the
end of the loop continues at its start, and the recursive effects (reverb, filters) run over the
loop twice so their state at the start is the one the end hands over. Played on repeat, the loop
has no seam.

Arrangement: a soft pad holds the chord of each bar, a plucked arpeggio moves in eighths, a round
bass plays the roots, a quiet kit keeps time, and a lead carries the tune.
"""

import math

from dsp import (add, env_adsr, env_perc, fm, highpass, loop_filter, lowpass, lowpass_sweep, midi,
                 mix_into, mul, noise, osc, biquad, reverb_loop, samples, scale, seeded)

RATE = 22050


class Loop:
    """A circular mix buffer per bus, addressed in beats."""

    def __init__(self, bpm, bars, buses):
        self.beat = 60.0 / bpm
        self.bars = bars
        self.length = samples(RATE, self.beat * 4 * bars)
        self.bus = {name: [0.0] * self.length for name in buses}

    def at(self, bar, beat):
        return samples(RATE, (bar * 4 + beat) * self.beat)

    def put(self, bus, bar, beat, x, gain=1.0):
        mix_into(self.bus[bus], x, self.at(bar, beat), gain, wrap=True)


# ---------------------------------------------------------------------------------------------
# Instruments (each returns one note's samples)


def pad_note(freq, seconds, cutoff):
    """Two detuned saws and a triangle, slow in and out, kept dark by a double low-pass."""
    n = samples(RATE, seconds)
    a = osc(RATE, n, freq * 1.0045, "saw")
    b = osc(RATE, n, freq * 0.9955, "saw", phase=0.31)
    c = osc(RATE, n, freq, "triangle", phase=0.6)
    body = lowpass(add(add(scale(a, 0.35), scale(b, 0.35)), c), RATE, cutoff, passes=2)
    return mul(body, env_adsr(RATE, n, 0.45, 0.6, 0.8, 0.7))


def pluck_note(freq, seconds=0.45, bright=3800.0, shape="saw"):
    """A harp-like pluck: a bright attack that the filter closes within a few tenths of a second."""
    n = samples(RATE, seconds)
    body = lowpass_sweep(osc(RATE, n, freq, shape), RATE, bright, 500.0, 0.25)
    return mul(body, env_perc(RATE, n, 0.002, 0.16, 0.05))


def epiano_note(freq, seconds):
    """A soft electric piano: harmonic FM whose brightness fades as the note rings."""
    n = samples(RATE, seconds)
    tine = fm(RATE, n, freq, ratio=1.0, index=1.3, index_tau=0.25)
    bell = fm(RATE, n, freq * 4.0, ratio=1.0, index=0.4, index_tau=0.05)
    return mul(add(tine, scale(bell, 0.06)), env_perc(RATE, n, 0.004, 0.7, 0.12))


def lead_note(freq, seconds):
    """A soft chip-style lead: a square through a low-pass, with a vibrato that arrives late."""
    n = samples(RATE, seconds + 0.08)
    body = osc(RATE, n, freq, "square", vib=0.18, vib_rate=5.5, vib_delay=0.22)
    body = lowpass(body, RATE, 2200.0, passes=2)
    return mul(body, env_adsr(RATE, n, 0.012, 0.12, 0.7, 0.08))


def bass_note(freq, seconds, shape="triangle", cutoff=900.0):
    n = samples(RATE, seconds)
    body = add(osc(RATE, n, freq, shape), scale(osc(RATE, n, freq), 0.6))
    body = lowpass(body, RATE, cutoff)
    return mul(body, env_adsr(RATE, n, 0.006, 0.12, 0.6, 0.06))


def kick(depth=1.0):
    """A round kick: a sine falling fast from 150 Hz to 48 Hz."""
    n = samples(RATE, 0.36)
    body = osc(RATE, n, 150.0, "sine", to=48.0, glide=0.07)
    return scale(mul(body, env_perc(RATE, n, 0.001, 0.11, 0.08)), depth)


def snare(rng):
    """A soft clap-snare: band-passed noise with a little tone underneath."""
    n = samples(RATE, 0.22)
    rattle = mul(biquad(noise(n, rng), RATE, "bandpass", 1900.0, 0.7), env_perc(RATE, n, 0.001, 0.055, 0.04))
    tone = mul(osc(RATE, n, 190.0, "sine", to=170.0, glide=0.04), env_perc(RATE, n, 0.001, 0.04, 0.04))
    return add(scale(rattle, 1.4), scale(tone, 0.4))


def hat(rng, tau=0.025):
    n = samples(RATE, 0.08)
    x = biquad(noise(n, rng), RATE, "highpass", 6500.0, 0.8)
    return mul(x, env_perc(RATE, n, 0.0008, tau, 0.02))


def shaker(rng):
    n = samples(RATE, 0.1)
    x = biquad(noise(n, rng), RATE, "bandpass", 5200.0, 1.2)
    return mul(x, env_perc(RATE, n, 0.012, 0.03, 0.03))


# ---------------------------------------------------------------------------------------------
# Mixing


def _duck(loop, kick_beats, depth):
    """A gain curve that dips after every kick, so the pad breathes with the beat."""
    g = [1.0] * loop.length
    dip_n = samples(RATE, 0.3)
    for bar in range(loop.bars):
        for beat in kick_beats:
            start = loop.at(bar, beat)
            for i in range(dip_n):
                k = (start + i) % loop.length
                g[k] = min(g[k], 1.0 - depth * math.exp(-i / (dip_n * 0.35)))
    # Smooth the corners of each dip so the gain itself cannot click.
    return loop_filter(g, lambda x: lowpass(x, RATE, 40.0))


def _mixdown(loop, levels, sends, duck=None):
    out = [0.0] * loop.length
    send = [0.0] * loop.length
    for name, level in levels.items():
        bus = loop.bus[name]
        if duck is not None and name == "pad":
            bus = mul(bus, duck)
        for i, v in enumerate(bus):
            out[i] += v * level
            send[i] += v * level * sends.get(name, 0.0)
    wet = reverb_loop(send, RATE, room=0.84, damp=0.4)
    out = add(out, wet)
    # Remove sub-bass rumble and DC with the same seamless two-pass trick as the reverb.
    return loop_filter(out, lambda x: highpass(x, RATE, 32.0))


# ---------------------------------------------------------------------------------------------
# The menu loop: F major, 96 beats a minute, twelve bars (30 seconds)

MENU_CHORDS = [
    # (bass root, pad voicing)
    (41, (53, 57, 60, 64)),  # Fmaj7
    (45, (52, 55, 60, 64)),  # Am7
    (46, (53, 58, 62, 69)),  # Bbmaj7
    (48, (55, 60, 64, 67)),  # C
    (50, (53, 57, 62, 65)),  # Dm
    (45, (52, 57, 60, 64)),  # Am
    (46, (53, 58, 62, 65)),  # Bb
    (48, (55, 60, 65, 67)),  # Csus4
    (43, (53, 55, 58, 62)),  # Gm7
    (45, (52, 57, 60, 64)),  # Am
    (46, (53, 58, 62, 69)),  # Bbmaj7
    (48, (55, 58, 60, 64)),  # C7, leading back to F
]

MENU_TUNE = [
    [(0, 72, 1.5), (1.5, 69, 0.5), (2, 72, 1), (3, 74, 1)],
    [(0, 76, 2), (2, 72, 1), (3, 69, 1)],
    [(0, 74, 1.5), (1.5, 70, 0.5), (2, 74, 1), (3, 77, 1)],
    [(0, 76, 3), (3, 74, 1)],
    [(0, 77, 1.5), (1.5, 76, 0.5), (2, 74, 1), (3, 69, 1)],
    [(0, 72, 2), (2, 76, 2)],
    [(0, 74, 1.5), (1.5, 72, 0.5), (2, 70, 1), (3, 74, 1)],
    [(0, 72, 4)],
    [(0, 70, 1), (1, 74, 1), (2, 77, 1.5), (3.5, 76, 0.5)],
    [(0, 76, 1.5), (1.5, 72, 0.5), (2, 69, 2)],
    [(0, 74, 1), (1, 77, 1), (2, 81, 1.5), (3.5, 79, 0.5)],
    [(0, 79, 2), (2, 76, 1), (3, 74, 1)],
]


def _menu_like(seed, bpm, passes, calm=False):
    """The menu's progression played `passes` times round; from the second pass on the tune is
    answered an octave up by the plucks and the arpeggio opens out, so a long loop still moves.
    calm: no kick or snare, a slower shaker and a softer arpeggio."""
    rng = seeded(seed)
    bars = len(MENU_CHORDS) * passes
    loop = Loop(bpm, bars, ("pad", "pluck", "keys", "bass", "drums"))
    bar_s = loop.beat * 4
    k, sn, sh = kick(), snare(rng), shaker(rng)
    arps = [(0, 1, 2, 3, 2, 1, 3, 2), (0, 2, 3, 1, 3, 2, 1, 3)]
    for bar in range(bars):
        root, chord = MENU_CHORDS[bar % len(MENU_CHORDS)]
        second = bar >= len(MENU_CHORDS)
        arp = arps[1 if second else 0]
        for m in chord:
            loop.put("pad", bar, 0, pad_note(midi(m), bar_s + 0.6, 1100.0 if calm else 1300.0), 1.0)
        for step, idx in enumerate(arp):
            if calm and step % 2:
                continue
            accent = 1.0 if step % 2 == 0 else 0.7
            loop.put("pluck", bar, step * 0.5, pluck_note(midi(chord[idx] + 12), 0.5, 2400.0 if calm else 3000.0,
                                                          "triangle"), accent * (0.7 if calm else 1.0))
        for beat, m, dur in ((0, root, 1.2), (1.5, root, 0.4), (2, root + 7, 0.9), (3.5, root, 0.4)):
            if calm and beat in (1.5, 3.5):
                continue
            loop.put("bass", bar, beat, bass_note(midi(m), dur * loop.beat, "triangle", 700.0), 1.0)
        if not calm:
            for beat in (0, 2):
                loop.put("drums", bar, beat, k, 0.9)
            loop.put("drums", bar, 3, sn, 0.25)
        for step in range(8):
            if calm and step % 2:
                continue
            loop.put("drums", bar, step * 0.5, sh, 0.22 if step % 2 else 0.12)
        for beat, m, dur in MENU_TUNE[bar % len(MENU_TUNE)]:
            loop.put("keys", bar, beat, epiano_note(midi(m), dur * loop.beat + 0.9), 1.0)
            if second:
                loop.put("pluck", bar, beat + 0.5, pluck_note(midi(m + 12), 0.4, 3400.0, "triangle"), 0.35)
    duck = _duck(loop, (0, 2), 0.1 if calm else 0.25)
    return _mixdown(loop,
                    {"pad": 0.06 if calm else 0.05, "pluck": 0.2, "keys": 0.2, "bass": 0.15 if calm else 0.17,
                     "drums": 0.3 if calm else 0.45},
                    {"pad": 0.5, "pluck": 0.45, "keys": 0.45 if calm else 0.4, "drums": 0.08},
                    duck)


def menu_music():
    """The menu: F major, 96 beats a minute, the twelve bars twice round (60 seconds)."""
    return _menu_like("music_menu", 96, 2)


def calm_music():
    """Calm levels: the menu's progression at 80 beats a minute without the kit's kick and
    snare, twice round (72 seconds)."""
    return _menu_like("music_calm", 80, 2, calm=True)


# ---------------------------------------------------------------------------------------------
# The match loop: C major, 120 beats a minute, sixteen bars (32 seconds)

MATCH_CHORDS = [
    (48, (55, 60, 64, 67)),  # C
    (40, (55, 59, 64, 67)),  # Em
    (45, (57, 60, 64, 69)),  # Am
    (41, (57, 60, 65, 69)),  # F
    (48, (55, 60, 64, 67)),  # C
    (40, (55, 59, 64, 67)),  # Em
    (41, (57, 60, 65, 69)),  # F
    (43, (55, 59, 62, 67)),  # G
    (45, (57, 60, 64, 69)),  # Am
    (41, (57, 60, 65, 69)),  # F
    (48, (55, 60, 64, 67)),  # C
    (43, (55, 59, 62, 67)),  # G
    (50, (57, 62, 65, 69)),  # Dm
    (43, (55, 59, 62, 67)),  # G
    (41, (57, 60, 65, 69)),  # F
    (43, (55, 59, 62, 65)),  # G7, leading back to C
]

MATCH_TUNE = [
    [(0, 76, .5), (.5, 79, .5), (1, 76, .5), (1.5, 72, .5), (2, 74, 1), (3, 76, 1)],
    [(0, 79, 1.5), (1.5, 76, .5), (2, 71, 1), (3, 74, 1)],
    [(0, 72, .5), (.5, 76, .5), (1, 81, 1), (2, 79, .5), (2.5, 76, .5), (3, 72, 1)],
    [(0, 77, 1.5), (1.5, 76, .5), (2, 74, 2)],
    [(0, 76, .5), (.5, 79, .5), (1, 76, .5), (1.5, 72, .5), (2, 74, 1), (3, 76, 1)],
    [(0, 79, 1), (1, 83, 1), (2, 79, 1), (3, 76, 1)],
    [(0, 81, 1.5), (1.5, 79, .5), (2, 77, .5), (2.5, 76, .5), (3, 74, 1)],
    [(0, 71, .5), (.5, 74, .5), (1, 79, 2)],
    [(0, 76, 1), (1, 72, .5), (1.5, 76, .5), (2, 81, 1), (3, 79, 1)],
    [(0, 77, 1), (1, 72, 1), (2, 69, 2)],
    [(0, 72, .5), (.5, 76, .5), (1, 79, .5), (1.5, 84, 1.5), (3, 79, 1)],
    [(0, 83, 2), (2, 79, 1), (3, 74, 1)],
    [(0, 77, 1), (1, 74, .5), (1.5, 77, .5), (2, 81, 1.5), (3.5, 79, .5)],
    [(0, 79, 1), (1, 74, 1), (2, 71, 2)],
    [(0, 72, .5), (.5, 77, .5), (1, 81, .5), (1.5, 84, 1), (2.5, 81, .5), (3, 77, 1)],
    [(0, 79, 1.5), (1.5, 77, .5), (2, 74, 1), (3, 71, 1)],
]


def _match_like(seed, bpm, passes, glam=False, festive=False):
    """The match's progression `passes` times round. glam: four on the floor, an open hat on
    the off-beats and a darker, bigger pad; festive: claps on two and four, a brighter square
    lead an octave up on the second pass and a busier bass."""
    rng = seeded(seed)
    bars = len(MATCH_CHORDS) * passes
    loop = Loop(bpm, bars, ("pad", "pluck", "lead", "bass", "drums"))
    bar_s = loop.beat * 4
    k, sn = kick(), snare(rng)
    hats = [hat(rng, 0.02), hat(rng, 0.03), hat(rng, 0.09)]
    arp = (0, 2, 1, 3, 2, 1, 3, 2)
    for bar in range(bars):
        root, chord = MATCH_CHORDS[bar % len(MATCH_CHORDS)]
        second = bar >= len(MATCH_CHORDS)
        for m in (chord if glam else chord[1:]):
            loop.put("pad", bar, 0, pad_note(midi(m), bar_s + 0.5, 1200.0 if glam else 1600.0), 1.0)
        for step, idx in enumerate(arp):
            accent = 1.0 if step % 2 == 0 else 0.65
            loop.put("pluck", bar, step * 0.5, pluck_note(midi(chord[idx] + 12), 0.35, 4200.0, "square"), accent)
        # Chip-style bass: eighth notes bouncing between the root and its octave.
        for step in range(8):
            m = root + (12 if step in ((1, 2, 5, 6) if festive else (2, 6)) else 0)
            loop.put("bass", bar, step * 0.5, bass_note(midi(m), 0.42 * loop.beat, "square", 650.0),
                     1.0 if step % 2 == 0 else 0.75)
        for beat in ((0, 1, 2, 3) if glam else (0, 2, 2.5)):
            loop.put("drums", bar, beat, k, 0.85 if beat != 2.5 else 0.5)
        for beat in (1, 3):
            loop.put("drums", bar, beat, sn, 0.4 if festive else 0.3)
            if festive:
                loop.put("drums", bar, beat + 0.02, sn, 0.22)
        for step in range(8):
            h = hats[2] if glam and step % 2 else hats[step % 2]
            loop.put("drums", bar, step * 0.5, h, 0.14 if step % 2 else 0.08)
        for beat, m, dur in MATCH_TUNE[bar % len(MATCH_TUNE)]:
            up = 12 if festive and second else 0
            loop.put("lead", bar, beat, lead_note(midi(m + up), dur * loop.beat * 0.92), 1.0)
            loop.put("pluck", bar, beat, epiano_note(midi(m + 12), 0.5), 0.18)
    duck = _duck(loop, (0, 1, 2, 3) if glam else (0, 2), 0.3)
    return _mixdown(loop,
                    {"pad": 0.05 if glam else 0.045, "pluck": 0.13, "lead": 0.15, "bass": 0.12, "drums": 0.45},
                    {"pad": 0.55 if glam else 0.5, "pluck": 0.4, "lead": 0.35, "drums": 0.06},
                    duck)


def match_music():
    """The match: C major, 120 beats a minute, the sixteen bars twice round (64 seconds)."""
    return _match_like("music_match", 120, 2)


def glam_music():
    """Glam levels: the match's progression at 112 beats a minute on a four-on-the-floor kit
    (about 69 seconds)."""
    return _match_like("music_glam", 112, 2, glam=True)


def festive_music():
    """Festive levels: the match's progression at 128 beats a minute with claps and a lead that
    climbs an octave on the second round (60 seconds)."""
    return _match_like("music_festive", 128, 2, festive=True)
