"""Recipes for the game's sound effects, one function per clip.

Every recipe returns raw float samples at ``RATE``; ``synth.py`` removes DC, fades the ends and
normalises the peak, so recipes only care about the shape of the sound. Levels inside a recipe
are relative. The palette is deliberately soft: sine and triangle bodies, noise only through
band-pass filters, and a small room on anything longer than a click.
"""

import math

from dsp import (add, bandpass_sweep, biquad, env_adsr, env_perc, env_swell, fm, lowpass,
                 lowpass_sweep, midi, mix_into, mul, noise, note, osc, reverb, samples, scale,
                 seeded, silence)

RATE = 44100


def _room(x, wet=0.18, room=0.72, damp=0.45, tail=0.5):
    """Dry signal plus a little room, with the tail the reflections need."""
    w = reverb(x, RATE, room=room, damp=damp, tail=tail)
    return add(x, scale(w, wet))


def _bell(freq, seconds, tau=0.35, ratio=3.5, index=1.6, gain=1.0):
    """A small glassy bell (inharmonic FM), for sparkles and chimes."""
    n = samples(RATE, seconds)
    body = fm(RATE, n, freq, ratio=ratio, index=index, index_tau=tau * 0.4)
    return scale(mul(body, env_perc(RATE, n, 0.001, tau, 0.02)), gain)


def _chime(freq, seconds, tau=0.5, gain=1.0):
    """A rounder, harmonic chime (FM at ratio 2 plus a soft sine an octave up)."""
    n = samples(RATE, seconds)
    body = add(fm(RATE, n, freq, ratio=2.0, index=1.2, index_tau=tau * 0.3),
               scale(osc(RATE, n, freq * 2.0), 0.18))
    return scale(mul(body, env_perc(RATE, n, 0.002, tau, 0.03)), gain)


def _woodblock(freq, seconds=0.06, tau=0.012):
    """A soft wooden tick: two damped modes, the upper one at a wood-like inharmonic ratio."""
    n = samples(RATE, seconds)
    env = env_perc(RATE, n, 0.0007, tau, 0.01)
    body = add(osc(RATE, n, freq), scale(osc(RATE, n, freq * 2.63), 0.25))
    return mul(body, env)


def _noise_burst(rng, seconds, centre, q=1.2, attack=0.0008, tau=0.01):
    n = samples(RATE, seconds)
    x = biquad(noise(n, rng), RATE, "bandpass", centre, q)
    return mul(x, env_perc(RATE, n, attack, tau, 0.004))


def _swish(rng, seconds, f0, f1, peak_at=0.6, q=1.4):
    """Air moving past: noise through a moving band-pass under a swelling envelope."""
    n = samples(RATE, seconds)
    x = bandpass_sweep(noise(n, rng), RATE, f0, f1, q)
    return mul(x, env_swell(RATE, n, peak_at, 1.6))


def _brass(freq, seconds, attack=0.03, vib=0.0, bright=3200.0):
    """A soft synth brass: two slightly detuned saws through a low-pass that opens on the attack."""
    n = samples(RATE, seconds)
    a = osc(RATE, n, freq * 1.003, "saw", vib=vib, vib_rate=5.2, vib_delay=0.25)
    b = osc(RATE, n, freq * 0.997, "saw", vib=vib, vib_rate=5.0, vib_delay=0.25, phase=0.37)
    body = lowpass_sweep(add(a, b), RATE, bright, bright * 0.45, 0.35)
    body = lowpass(body, RATE, bright * 1.4)
    return scale(mul(body, env_adsr(RATE, n, attack, 0.15, 0.75, 0.12)), 0.5)


def _place(total_seconds, parts):
    """Mix ``(start_seconds, samples, gain)`` parts into one buffer at least ``total_seconds``
    long; the buffer grows to hold every part whole, since a part cut short would click."""
    end = max([samples(RATE, total_seconds)] + [samples(RATE, t) + len(x) for t, x, _ in parts])
    buf = silence(end)
    for start, x, gain in parts:
        mix_into(buf, x, samples(RATE, start), gain)
    return buf


# ---------------------------------------------------------------------------------------------
# Clicks and ticks


def forward_click():
    """A soft rising blip: forward through the match's panels."""
    n = samples(RATE, 0.12)
    body = osc(RATE, n, 620.0, "triangle", to=990.0, glide=0.04)
    body = mul(body, env_perc(RATE, n, 0.0015, 0.032, 0.02))
    body = lowpass(body, RATE, 4500.0)
    tick = _noise_burst(seeded("ForwardClick"), 0.01, 3200.0, tau=0.002)
    return add(body, scale(tick, 0.12))


def backward_click():
    """The mirror of the forward blip: a falling, slightly darker blip."""
    n = samples(RATE, 0.12)
    body = osc(RATE, n, 900.0, "triangle", to=560.0, glide=0.045)
    body = mul(body, env_perc(RATE, n, 0.0015, 0.034, 0.02))
    body = lowpass(body, RATE, 3500.0)
    tick = _noise_burst(seeded("BackwardClick"), 0.01, 2600.0, tau=0.002)
    return add(body, scale(tick, 0.12))


def item_click(variant):
    """A bubbly pop; the three variants differ in pitch so a run of taps does not drone."""
    base = (860.0, 980.0, 1100.0)[variant]
    n = samples(RATE, 0.085)
    body = osc(RATE, n, base, "sine", to=base * 1.45, glide=0.03)
    body = mul(body, env_perc(RATE, n, 0.0012, 0.02, 0.015))
    over = mul(osc(RATE, n, base * 2.0, "sine", to=base * 2.9, glide=0.03), env_perc(RATE, n, 0.001, 0.008, 0.01))
    return add(body, scale(over, 0.15))


def selected_button(variant):
    """A wooden selection tick with a faint bell on top; three pitches for quick runs of taps."""
    base = (1040.0, 1170.0, 1310.0)[variant]
    wood = _woodblock(base, 0.07, 0.014)
    ping = _bell(base * 2.0, 0.09, tau=0.03, gain=0.12)
    return add(wood, ping)


def slider_tick():
    """A tiny tick for a slider being dragged; short so it can repeat quickly."""
    n = samples(RATE, 0.035)
    body = mul(osc(RATE, n, 2100.0, "sine", to=1800.0, glide=0.01), env_perc(RATE, n, 0.0006, 0.006, 0.008))
    grit = _noise_burst(seeded("slider"), 0.012, 4200.0, q=2.0, tau=0.002)
    return add(body, scale(grit, 0.2))


def slider_sound():
    """The simpler menu's slider tick: lower and a touch woodier than the settings slider."""
    wood = _woodblock(1500.0, 0.04, 0.007)
    return lowpass(wood, RATE, 6000.0)


def menu_forward():
    """Two quick rising notes (G5, D6): a panel opens or a choice is confirmed."""
    a = note(RATE, 0.12, midi(79), "soft", 0.002, 0.04, 0.03)
    b = note(RATE, 0.16, midi(86), "soft", 0.002, 0.05, 0.04)
    dry = _place(0.24, [(0.0, a, 0.8), (0.055, b, 1.0)])
    return _room(lowpass(dry, RATE, 5000.0), wet=0.12, tail=0.25)


def menu_backward():
    """Two quick falling notes (D6, G5): a panel closes."""
    a = note(RATE, 0.12, midi(86), "soft", 0.002, 0.04, 0.03)
    b = note(RATE, 0.16, midi(79), "soft", 0.002, 0.05, 0.04)
    dry = _place(0.24, [(0.0, a, 0.75), (0.055, b, 1.0)])
    return _room(lowpass(dry, RATE, 4200.0), wet=0.12, tail=0.25)


def back_button():
    """A single falling pop with a hint of wood: back in the simpler menu."""
    n = samples(RATE, 0.15)
    body = mul(osc(RATE, n, 720.0, "triangle", to=440.0, glide=0.05), env_perc(RATE, n, 0.0015, 0.04, 0.03))
    wood = _woodblock(1300.0, 0.03, 0.005)
    return add(lowpass(body, RATE, 3500.0), scale(wood, 0.25))


def play_button():
    """A round pop that blooms into a short rising sparkle: the big play button."""
    n = samples(RATE, 0.22)
    pop = mul(osc(RATE, n, 330.0, "sine", to=660.0, glide=0.06), env_perc(RATE, n, 0.002, 0.07, 0.04))
    sparkle = [(0.05 + 0.045 * i, _bell(midi(84 + s), 0.45, tau=0.14, gain=0.35 - 0.05 * i), 1.0)
               for i, s in enumerate((0, 4, 7, 12))]
    dry = _place(0.7, [(0.0, pop, 1.0)] + sparkle)
    return _room(dry, wet=0.2, tail=0.4)


def undo():
    """A short rewind: a reversed swish into a downward glide."""
    rng = seeded("undo")
    n = samples(RATE, 0.22)
    glide = mul(osc(RATE, n, 1050.0, "triangle", to=480.0, glide=0.16), env_adsr(RATE, n, 0.02, 0.08, 0.5, 0.08))
    shadow = mul(osc(RATE, n, 2100.0, "sine", to=960.0, glide=0.16), env_perc(RATE, n, 0.015, 0.05, 0.05))
    swish = _swish(rng, 0.12, 6000.0, 1800.0, peak_at=0.85)
    dry = _place(0.34, [(0.0, swish, 0.35), (0.08, lowpass(glide, RATE, 3000.0), 0.8), (0.08, shadow, 0.12)])
    return _room(dry, wet=0.1, tail=0.2)


# ---------------------------------------------------------------------------------------------
# Longer cues


def variations_sound():
    """An item goes on: a light swish with a three-note twinkle (C6, E6, G6)."""
    rng = seeded("variationsSound")
    swish = _swish(rng, 0.18, 1400.0, 5200.0, peak_at=0.55)
    notes = [(0.06 + 0.05 * i, _bell(midi(84 + s), 0.4, tau=0.12, gain=0.55 - 0.08 * i), 1.0)
             for i, s in enumerate((0, 4, 7))]
    dry = _place(0.5, [(0.0, swish, 0.45)] + notes)
    return _room(dry, wet=0.2, tail=0.35)


def win():
    """A bright fanfare: a brass run up a C major arpeggio to a held chord with sparkles."""
    run = [(0.00, 67, 0.14), (0.13, 72, 0.14), (0.26, 76, 0.14), (0.39, 79, 0.28),
           (0.70, 76, 0.14), (0.83, 79, 1.35)]
    parts = []
    for start, m, dur in run:
        held = dur > 1
        parts.append((start, _brass(midi(m), dur, vib=0.12 if held else 0.0), 0.55 if held else 0.8))
    # The held chord under the last note, and a low C that gives the landing some weight.
    for m in (60, 64, 72):
        parts.append((0.83, _brass(midi(m), 1.35, attack=0.05, bright=2200.0), 0.2))
    n = samples(RATE, 1.2)
    boom = mul(osc(RATE, n, 130.0, "sine", to=65.0, glide=0.08), env_perc(RATE, n, 0.003, 0.25, 0.2))
    parts.append((0.83, boom, 0.15))
    for i, m in enumerate((96, 100, 103, 108, 103, 108)):
        parts.append((0.9 + 0.07 * i, _bell(midi(m), 0.6, tau=0.18, gain=0.16), 1.0))
    dry = _place(2.3, parts)
    return _room(lowpass(dry, RATE, 7000.0), wet=0.22, tail=0.8)


def lose():
    """A gentle descending phrase (E4, D4, C4, A3) over a soft A minor pad; sad but never harsh."""
    parts = []
    for start, m, dur in ((0.0, 64, 0.42), (0.38, 62, 0.42), (0.76, 60, 0.5), (1.2, 57, 1.3)):
        n = samples(RATE, dur)
        body = osc(RATE, n, midi(m), "soft", vib=0.1 if dur > 1 else 0.0, vib_rate=4.5, vib_delay=0.3)
        held = dur > 1
        env = env_adsr(RATE, n, 0.04, 0.8 if held else 0.2, 0.4 if held else 0.65, 0.4 if held else 0.12)
        parts.append((start, mul(body, env), 0.7))
    n = samples(RATE, 1.5)
    for m in (45, 52, 57, 60):
        pad = mul(osc(RATE, n, midi(m), "triangle"), env_adsr(RATE, n, 0.35, 0.5, 0.6, 0.7))
        parts.append((1.15, pad, 0.14))
    dry = _place(2.7, parts)
    return _room(lowpass(dry, RATE, 2600.0), wet=0.25, tail=0.8)


def timer():
    """A countdown clock: tick on every second, a softer tock on each half, four seconds long."""
    parts = []
    for i in range(8):
        strong = i % 2 == 0
        x = _woodblock(1480.0 if strong else 1120.0, 0.07, 0.016 if strong else 0.012)
        parts.append((0.02 + 0.5 * i, lowpass(x, RATE, 5000.0), (0.8 if strong else 0.5) + 0.025 * i))
    return _place(4.0, parts)


def theme_selection_spin():
    """A prize-wheel whirr: steady ratchet ticks over a rotating airy hum, two seconds.

    The ticks sit on a fixed grid that divides the clip, so the clip can also be looped.
    """
    rng = seeded("themeSelectionSpin")
    total = 2.0
    n = samples(RATE, total)
    parts = []
    count = 28
    for i in range(count):
        pitch = 1900.0 if i % 2 == 0 else 1700.0
        parts.append(((i + 0.5) * total / count, _woodblock(pitch, 0.03, 0.004), 0.5))
    buf = _place(total, parts)
    hum = lowpass(bandpass_sweep(noise(n, rng), RATE, 900.0, 900.0, q=2.5), RATE, 2500.0)
    wobble = [0.55 + 0.45 * (0.5 - 0.5 * math.cos(math.tau * 7.0 * i / n)) for i in range(n)]
    hum = mul(hum, wobble)
    return add(lowpass(buf, RATE, 6000.0), scale(hum, 0.35))


def vs_panel():
    """The versus panel: a rising whoosh into a soft low hit and a bright chord stab."""
    rng = seeded("VSPanel")
    whoosh = _swish(rng, 0.55, 500.0, 5000.0, peak_at=0.9)
    n = samples(RATE, 1.2)
    # The hit stays above 70 Hz and carries an octave, so small speakers still let it through.
    hit = add(osc(RATE, n, 160.0, "sine", to=72.0, glide=0.1),
              scale(osc(RATE, n, 320.0, "sine", to=144.0, glide=0.1), 0.3))
    hit = mul(hit, env_perc(RATE, n, 0.003, 0.22, 0.25))
    thump = _noise_burst(rng, 0.08, 900.0, q=0.8, tau=0.025)
    stab = []
    for m in (72, 76, 79, 84):
        stab.append((0.55, _brass(midi(m), 0.5, attack=0.01, bright=3600.0), 0.25))
    shimmer = [(0.6 + 0.06 * i, _bell(midi(m), 0.7, tau=0.2, gain=0.14), 1.0)
               for i, m in enumerate((96, 100, 103, 108))]
    dry = _place(1.5, [(0.0, whoosh, 0.5), (0.55, hit, 0.6), (0.55, thump, 0.35)] + stab + shimmer)
    return _room(dry, wet=0.22, tail=0.8)


def level_selection():
    """The shuffle lands: two chimes a major third apart (E6 then G#6 over E5)."""
    a = _chime(midi(88), 0.7, tau=0.25)
    b = _chime(midi(92), 0.9, tau=0.35)
    low = _chime(midi(76), 0.9, tau=0.3, gain=0.35)
    dry = _place(1.0, [(0.0, a, 0.7), (0.1, b, 0.8), (0.1, low, 1.0)])
    return _room(dry, wet=0.2, tail=0.5)


def chapter_unlock():
    """A lock clicks open and a harp-like run climbs to a shimmering chord."""
    rng = seeded("ChapterUnlock")
    clack = add(_noise_burst(rng, 0.03, 2500.0, q=3.0, tau=0.006), scale(_woodblock(1800.0, 0.04, 0.006), 0.6))
    clack2 = add(_noise_burst(rng, 0.03, 3400.0, q=3.0, tau=0.005), scale(_woodblock(2300.0, 0.04, 0.005), 0.5))
    parts = [(0.0, clack, 0.7), (0.07, clack2, 0.6)]
    run = (72, 74, 76, 79, 81, 84, 86, 88, 91)
    for i, m in enumerate(run):
        n = samples(RATE, 0.9)
        pl = lowpass_sweep(osc(RATE, n, midi(m), "triangle"), RATE, 6000.0, 1200.0, 0.3)
        parts.append((0.18 + 0.055 * i, mul(pl, env_perc(RATE, n, 0.001, 0.3, 0.05)), 0.32))
    for m in (84, 88, 91, 96):
        parts.append((0.7, _chime(midi(m), 1.1, tau=0.45, gain=0.18), 1.0))
    dry = _place(1.9, parts)
    return _room(dry, wet=0.25, tail=0.9)


def premium_offer_bought():
    """Coins cascade into a warm major chord: a purchase went through."""
    parts = []
    for i in range(6):
        t = 0.09 * i
        ping_a = _bell(1975.5 + 60 * (i % 3), 0.18, tau=0.05, ratio=2.4, index=1.0, gain=0.5)
        ping_b = _bell(2637.0 + 80 * (i % 2), 0.35, tau=0.12, ratio=2.4, index=1.0, gain=0.5)
        parts.append((t, ping_a, 1.0))
        parts.append((t + 0.045, ping_b, 1.0))
    n = samples(RATE, 1.3)
    for m in (60, 64, 67, 72, 76):
        swell = mul(add(osc(RATE, n, midi(m), "triangle"), scale(osc(RATE, n, midi(m) * 2.0), 0.2)),
                    env_adsr(RATE, n, 0.08, 0.3, 0.6, 0.6))
        parts.append((0.5, swell, 0.14))
    for i, m in enumerate((91, 96, 100, 103)):
        parts.append((0.55 + 0.06 * i, _chime(midi(m), 0.8, tau=0.3, gain=0.16), 1.0))
    dry = _place(2.0, parts)
    return _room(dry, wet=0.22, tail=0.8)


def shuffling():
    """Cards riffling: a run of soft paper flicks that speeds up and slows down, two seconds."""
    rng = seeded("Shuffling")
    total = 2.0
    parts = []
    t = 0.03
    i = 0
    while t < total - 0.08:
        # Flicks come fastest in the middle of the riffle, about 30 per second.
        mid = 1.0 - abs(t / total - 0.5) * 2.0
        gap = 0.06 - 0.028 * mid
        flick = _noise_burst(rng, 0.03, 2200.0 + 700.0 * ((i * 7) % 5) / 4.0, q=1.1, attack=0.001, tau=0.007)
        parts.append((t, flick, 0.5 + 0.5 * mid))
        t += gap
        i += 1
    n = samples(RATE, total)
    bed = mul(bandpass_sweep(noise(n, rng), RATE, 1500.0, 2500.0, q=0.9), env_swell(RATE, n, 0.5, 1.2))
    return add(_place(total, parts), scale(bed, 0.06))


def shuffle_completed():
    """The shuffle is done: "ta-da", a quick G5 to a ringing C6-E6 chord."""
    a = _chime(midi(79), 0.3, tau=0.12)
    chord = [(0.12, _chime(midi(m), 1.0, tau=0.4, gain=g), 1.0) for m, g in ((84, 0.6), (88, 0.5), (72, 0.35))]
    dry = _place(1.1, [(0.0, a, 0.6)] + chord)
    return _room(dry, wet=0.2, tail=0.6)


# ---------------------------------------------------------------------------------------------
# Free-mode extras


def mystery_box():
    """A box opens on a surprise: a shaky rising shimmer that resolves on a bright chime."""
    rng = seeded("mysteryBox")
    parts = [(0.0, _swish(rng, 0.6, 800.0, 6000.0, peak_at=0.9), 0.35)]
    for i in range(10):
        m = 72 + (0, 4, 7, 11, 12, 16, 19, 23, 24, 28)[i]
        parts.append((0.05 * i, _bell(midi(m), 0.3, tau=0.08, gain=0.22), 1.0))
    for m, g in ((96, 0.5), (100, 0.35), (84, 0.3)):
        parts.append((0.55, _chime(midi(m), 1.0, tau=0.4, gain=g), 1.0))
    dry = _place(1.6, parts)
    return _room(dry, wet=0.25, tail=0.8)


def preview_window():
    """A panel slides in: a quick airy swish with a soft landing."""
    rng = seeded("previewWindow")
    swish = _swish(rng, 0.35, 2500.0, 900.0, peak_at=0.4)
    n = samples(RATE, 0.2)
    land = mul(osc(RATE, n, 420.0, "sine", to=300.0, glide=0.05), env_perc(RATE, n, 0.002, 0.05, 0.05))
    return _place(0.5, [(0.0, swish, 0.6), (0.28, land, 0.4)])


def level_complete():
    """A short bouncy jingle (C5 E5 G5 C6 with a ringing top) for a finished free-mode level."""
    parts = []
    for i, m in enumerate((72, 76, 79, 84)):
        dur = 0.18 if i < 3 else 1.1
        n = samples(RATE, dur)
        body = add(osc(RATE, n, midi(m), "square"), scale(osc(RATE, n, midi(m) * 2.0), 0.2))
        body = lowpass(body, RATE, 2400.0, passes=2)
        parts.append((0.14 * i, mul(body, env_adsr(RATE, n, 0.005, 0.08, 0.6, 0.06 if i < 3 else 0.5)), 0.45))
    for i, m in enumerate((96, 100, 103)):
        parts.append((0.45 + 0.05 * i, _bell(midi(m), 0.6, tau=0.2, gain=0.18), 1.0))
    dry = _place(1.7, parts)
    return _room(dry, wet=0.2, tail=0.6)


def makeup_tool():
    """A soft brush stroke: two gentle swishes, forth and back."""
    rng = seeded("makeupTool")
    a = _swish(rng, 0.28, 2200.0, 3800.0, peak_at=0.45, q=0.9)
    b = _swish(rng, 0.3, 3600.0, 2000.0, peak_at=0.5, q=0.9)
    return lowpass(_place(0.62, [(0.0, a, 0.6), (0.3, b, 0.5)]), RATE, 7000.0)


def typing_sound():
    """Soft keystrokes at a steady typing pace, two seconds (the cut-scene loops it)."""
    rng = seeded("typingSound")
    parts = []
    pattern = (0.0, 0.09, 0.2, 0.27, 0.4, 0.5, 0.58, 0.71, 0.8, 0.93)
    for k in range(2):
        for j, t in enumerate(pattern):
            pitch = 2600.0 + 500.0 * ((j * 3) % 4) / 3.0
            key = add(_noise_burst(rng, 0.03, pitch, q=2.0, tau=0.005), scale(_woodblock(pitch * 0.55, 0.03, 0.004), 0.4))
            parts.append((k * 1.0 + t + 0.02, key, 0.5 + 0.1 * ((j * 5) % 3)))
    return _place(2.0, parts)


def plane_sound():
    """A small propeller plane passing at a distance: a buzzing drone with a slow pitch drift."""
    rng = seeded("planeSound")
    n = samples(RATE, 3.0)
    buzz = osc(RATE, n, 92.0, "saw", to=84.0, glide=3.0)
    buzz = lowpass(buzz, RATE, 700.0, passes=2)
    flutter = [0.75 + 0.25 * (0.5 - 0.5 * math.cos(math.tau * 23.0 * i / RATE)) for i in range(n)]
    air = bandpass_sweep(noise(n, rng), RATE, 700.0, 500.0, q=0.7)
    body = add(mul(buzz, flutter), scale(air, 0.25))
    return mul(body, env_swell(RATE, n, 0.45, 1.3))


def preview_clip(k):
    """Seven little preview flourishes: each a different three- or four-note sparkle."""
    shapes = ((0, 4, 7, 12), (7, 4, 12), (0, 7, 12, 16), (4, 7, 11, 14), (12, 7, 4, 12), (0, 5, 9, 12), (5, 9, 12, 16))
    root = 76 + (0, 2, -3, 0, 5, 0, -2)[k]
    parts = []
    steps = shapes[k]
    for i, s in enumerate(steps):
        last = i == len(steps) - 1
        parts.append((0.08 * i, _chime(midi(root + s), 0.9 if last else 0.4, tau=0.35 if last else 0.12,
                                       gain=0.5 if last else 0.4), 1.0))
    dry = _place(1.0, parts)
    return _room(dry, wet=0.2, tail=0.5)



# ---------------------------------------------------------------------------------------------
# The moments: coins, purchases, unlocks, the tally, applause, the chest, energy, panels


def _coin(t_freq=1975.5, gain=1.0):
    """One coin: a bright bell ping with a second, higher ring a moment later."""
    a = _bell(t_freq, 0.2, tau=0.05, ratio=2.4, index=1.0, gain=0.5 * gain)
    b = _bell(t_freq * 1.335, 0.4, tau=0.12, ratio=2.4, index=1.0, gain=0.5 * gain)
    return _place(0.4, [(0.0, a, 1.0), (0.04, b, 1.0)])


def coins_paid():
    """Coins leave the purse: three pings stepping down."""
    parts = [(0.075 * i, _coin(2349.3 - 180 * i, 1.0 - 0.15 * i), 1.0) for i in range(3)]
    return _room(_place(0.6, parts), wet=0.16, tail=0.5)


def purchase():
    """A purchase: a coin, a soft register bell and a bright major third."""
    parts = [(0.0, _coin(2093.0), 1.0), (0.12, _chime(midi(84), 0.7, tau=0.3, gain=0.35), 1.0),
             (0.2, _chime(midi(88), 0.7, tau=0.3, gain=0.3), 1.0)]
    return _room(_place(0.9, parts), wet=0.2, tail=0.7)


def unlock():
    """Something opens: a latch clicks, then a quick rising chime pair."""
    rng = seeded("unlock")
    clack = add(_noise_burst(rng, 0.03, 2800.0, q=3.0, tau=0.006), scale(_woodblock(2000.0, 0.04, 0.006), 0.6))
    parts = [(0.0, clack, 0.7), (0.1, _chime(midi(79), 0.8, tau=0.35, gain=0.3), 1.0),
             (0.18, _chime(midi(86), 0.9, tau=0.4, gain=0.3), 1.0)]
    return _room(_place(1.0, parts), wet=0.22, tail=0.8)


def not_enough_coins():
    """Not enough coins: two soft, low woodblock knocks falling a tone, never a harsh buzz."""
    n = samples(RATE, 0.28)
    parts = []
    for i, m in enumerate((62, 58)):
        body = mul(osc(RATE, n, midi(m), "triangle"), env_perc(RATE, n, 0.003, 0.08, 0.04))
        parts.append((0.16 * i, add(body, scale(_woodblock(midi(m + 24), 0.05, 0.01), 0.3)), 0.8))
    return _room(lowpass(_place(0.5, parts), RATE, 2400.0), wet=0.12, tail=0.4)


def save_photo():
    """A camera shutter: two quick mechanical clicks and a breath of air between them."""
    rng = seeded("savePhoto")
    a = add(_noise_burst(rng, 0.025, 4200.0, q=2.0, tau=0.004), scale(_woodblock(3000.0, 0.03, 0.004), 0.5))
    b = add(_noise_burst(rng, 0.03, 3000.0, q=2.0, tau=0.006), scale(_woodblock(2200.0, 0.04, 0.006), 0.5))
    air = scale(_swish(rng, 0.09, 2000.0, 5000.0, 0.5), 0.25)
    return _room(_place(0.25, [(0.0, a, 1.0), (0.02, air, 1.0), (0.09, b, 0.8)]), wet=0.1, tail=0.3)


def tally_tick():
    """One step of the score counting up: a tiny bright tick with a touch of bell."""
    return add(_woodblock(2600.0, 0.05, 0.006), scale(_bell(3520.0, 0.08, tau=0.02, gain=0.5), 0.4))


def applause():
    """Applause: many short band-passed claps, dense in the middle, thinning out, two seconds."""
    rng = seeded("applause")
    total = 2.2
    parts = []
    t = 0.0
    while t < total - 0.1:
        # the crowd's density swells in and dies away
        u = t / total
        density = 0.25 + 3.2 * math.sin(math.pi * min(1.0, u * 1.3)) ** 2
        centre = 1400.0 + 1600.0 * rng.random()
        parts.append((t, _noise_burst(rng, 0.035, centre, q=1.5, attack=0.0006, tau=0.008), 0.5 + 0.5 * rng.random()))
        t += 0.012 / density + 0.004 * rng.random()
    return _room(_place(total, parts), wet=0.3, tail=0.7)


def chest_open():
    """A milestone chest: a wooden lid creaks up, a low thump, then a shower of coins and a chord."""
    rng = seeded("chestOpen")
    n = samples(RATE, 0.3)
    creak = mul(osc(RATE, n, 180.0, "triangle", to=320.0, glide=0.25), env_swell(RATE, n, 0.7, 1.4))
    n2 = samples(RATE, 0.4)
    thump = mul(osc(RATE, n2, 110.0, "sine", to=60.0, glide=0.06), env_perc(RATE, n2, 0.002, 0.1, 0.05))
    parts = [(0.0, scale(creak, 0.25), 1.0), (0.28, thump, 0.6)]
    for i in range(7):
        parts.append((0.32 + 0.06 * i + 0.01 * rng.random(), _coin(1975.5 + 110 * (i % 4)), 0.6))
    for m in (72, 76, 79, 84):
        parts.append((0.4, _chime(midi(m), 1.1, tau=0.45, gain=0.14), 1.0))
    return _room(_place(1.6, parts), wet=0.24, tail=0.8)


def energy_refill():
    """Energy refills: a soft tone sweeping up an octave into a bright little sparkle."""
    n = samples(RATE, 0.55)
    rise = mul(osc(RATE, n, midi(64), "triangle", to=midi(76), glide=0.45), env_adsr(RATE, n, 0.02, 0.1, 0.8, 0.12))
    parts = [(0.0, scale(rise, 0.6), 1.0)]
    for i, m in enumerate((88, 91, 96)):
        parts.append((0.45 + 0.05 * i, _bell(midi(m), 0.5, tau=0.15, gain=0.2), 1.0))
    return _room(_place(1.0, parts), wet=0.22, tail=0.6)


def panel_open():
    """A panel opens: a short soft whoosh up with a gentle pluck where it lands."""
    rng = seeded("panelOpen")
    whoosh = scale(_swish(rng, 0.16, 700.0, 2600.0, 0.75), 0.5)
    n = samples(RATE, 0.25)
    pluck = mul(lowpass_sweep(osc(RATE, n, midi(79), "triangle"), RATE, 5000.0, 1500.0, 0.15),
                env_perc(RATE, n, 0.002, 0.08, 0.03))
    return _room(_place(0.4, [(0.0, whoosh, 1.0), (0.13, pluck, 0.5)]), wet=0.16, tail=0.4)
