"""Signal building blocks for the sound generator.

Everything works on plain lists of floats in the range -1..1 at a given sample rate. Oscillators
read from band-limited wavetables (a table per shape and harmonic count), so high notes do not
alias and long music renders stay fast enough in pure Python. Nothing here uses the global
random generator: callers pass a seeded ``random.Random`` so every render is reproducible.
"""

import math
import random

TAU = 2.0 * math.pi
TABLE_SIZE = 2048

_tables = {}


def midi(note):
    """Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def samples(rate, seconds):
    """Whole number of samples in ``seconds`` at ``rate``."""
    return max(0, int(round(seconds * rate)))


def silence(n):
    return [0.0] * n


# ---------------------------------------------------------------------------------------------
# Wavetable oscillators


def _partials(shape, harmonics):
    if shape == "sine":
        return [(1, 1.0)]
    if shape == "soft":
        # A rounded tone: fundamental with two quiet overtones, like a muted flute or a sine lead.
        return [(k, a) for k, a in ((1, 1.0), (2, 0.28), (3, 0.1)) if k <= harmonics]
    if shape == "organ":
        return [(k, a) for k, a in ((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15), (6, 0.08)) if k <= harmonics]
    out = []
    for k in range(1, harmonics + 1):
        # Lanczos sigma smooths the truncated series so band-limited edges do not ring.
        sigma = 1.0 if k == 1 else math.sin(math.pi * k / (harmonics + 1)) / (math.pi * k / (harmonics + 1))
        if shape == "saw":
            out.append((k, sigma / k))
        elif shape == "square" and k % 2 == 1:
            out.append((k, sigma / k))
        elif shape == "triangle" and k % 2 == 1:
            sign = 1.0 if (k // 2) % 2 == 0 else -1.0
            out.append((k, sign * sigma / (k * k)))
    if not out:
        raise ValueError("unknown oscillator shape: %r" % shape)
    return out


def _table(shape, harmonics):
    key = (shape, harmonics)
    table = _tables.get(key)
    if table is None:
        table = [0.0] * (TABLE_SIZE + 1)
        for k, amp in _partials(shape, harmonics):
            step = TAU * k / TABLE_SIZE
            for i in range(TABLE_SIZE):
                table[i] += amp * math.sin(step * i)
        peak = max(abs(v) for v in table) or 1.0
        for i in range(TABLE_SIZE):
            table[i] /= peak
        # A guard entry equal to the first lets the interpolation read index + 1 without wrapping.
        table[TABLE_SIZE] = table[0]
        _tables[key] = table
    return table


def osc(rate, n, freq, shape="sine", to=None, glide=0.0, vib=0.0, vib_rate=5.5, vib_delay=0.0,
        phase=0.0):
    """``n`` samples of a band-limited oscillator.

    ``to``/``glide``: exponential pitch glide from ``freq`` to ``to`` over ``glide`` seconds.
    ``vib``: vibrato depth in semitones, faded in after ``vib_delay`` seconds.
    """
    top = max(freq, to or freq) * 2.0 ** (abs(vib) / 12.0)
    harmonics = max(1, min(40, int(rate * 0.45 / top)))
    table = _table(shape, harmonics)
    out = [0.0] * n
    pos = (phase % 1.0) * TABLE_SIZE
    size = TABLE_SIZE
    if not to and not vib:
        inc = freq * size / rate
        for i in range(n):
            j = int(pos)
            frac = pos - j
            a = table[j]
            out[i] = a + (table[j + 1] - a) * frac
            pos += inc
            if pos >= size:
                pos -= size
        return out
    f = freq
    glide_n = samples(rate, glide) if to else 0
    ratio = (to / freq) ** (1.0 / glide_n) if glide_n else 1.0
    vib_step = TAU * vib_rate / rate
    vib_start = samples(rate, vib_delay)
    vib_ramp = max(1, samples(rate, 0.25))
    for i in range(n):
        if i < glide_n:
            f *= ratio
        elif to:
            f = to
        cur = f
        if vib and i > vib_start:
            depth = vib * min(1.0, (i - vib_start) / vib_ramp)
            cur = f * 2.0 ** (depth * math.sin(vib_step * i) / 12.0)
        j = int(pos)
        frac = pos - j
        a = table[j]
        out[i] = a + (table[j + 1] - a) * frac
        pos += cur * size / rate
        while pos >= size:
            pos -= size
    return out


def fm(rate, n, freq, ratio=1.0, index=1.0, index_tau=0.3, feedback=0.0):
    """Two-operator FM: a sine carrier whose phase is bent by a sine modulator.

    The modulation index decays with time constant ``index_tau`` seconds, which is what makes a
    struck tone (bell, electric piano) bright at the hit and pure as it rings out.
    """
    out = [0.0] * n
    wc = TAU * freq / rate
    wm = wc * ratio
    decay = math.exp(-1.0 / (index_tau * rate)) if index_tau > 0 else 1.0
    idx = index
    sin = math.sin
    prev = 0.0
    for i in range(n):
        m = sin(wm * i + feedback * prev)
        prev = m
        out[i] = sin(wc * i + idx * m)
        idx *= decay
    return out


def noise(n, rng):
    u = rng.random
    return [2.0 * u() - 1.0 for _ in range(n)]


# ---------------------------------------------------------------------------------------------
# Envelopes (every envelope starts and ends at exactly zero)


def _fade_shape(k, total):
    return 0.5 - 0.5 * math.cos(math.pi * k / total)


def env_perc(rate, n, attack=0.002, tau=0.1, release=0.01):
    """Struck envelope: a smooth rise, exponential decay, and a fade to zero at the end."""
    out = [0.0] * n
    a_n = max(1, samples(rate, attack))
    r_n = max(1, min(n // 2, samples(rate, release)))
    k = math.exp(-1.0 / (tau * rate))
    level = 1.0
    for i in range(n):
        if i < a_n:
            g = _fade_shape(i, a_n)
        else:
            level *= k
            g = level
        if i >= n - r_n:
            g *= _fade_shape(n - 1 - i, r_n)
        out[i] = g
    return out


def env_adsr(rate, n, attack=0.01, decay=0.1, sustain=0.7, release=0.1):
    """Held envelope: rise, fall to ``sustain``, hold, and release to zero by sample ``n``."""
    out = [0.0] * n
    a_n = max(1, samples(rate, attack))
    d_n = max(1, samples(rate, decay))
    r_n = max(1, min(n - a_n if n > a_n else 1, samples(rate, release)))
    r_start = n - r_n
    for i in range(n):
        if i < a_n:
            g = _fade_shape(i, a_n)
        elif i < a_n + d_n:
            g = 1.0 - (1.0 - sustain) * _fade_shape(i - a_n, d_n)
        else:
            g = sustain
        if i >= r_start:
            g *= _fade_shape(n - 1 - i, r_n)
        out[i] = g
    return out


def env_swell(rate, n, peak_at=0.5, curve=2.0):
    """Rise to a peak at ``peak_at`` (fraction of the length) and fall back to zero."""
    out = [0.0] * n
    p = max(1, int(n * peak_at))
    for i in range(n):
        x = i / p if i < p else (n - 1 - i) / max(1, n - 1 - p)
        out[i] = max(0.0, x) ** curve
    return out


# ---------------------------------------------------------------------------------------------
# Arithmetic on buffers


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, g):
    return [x * g for x in a]


def add(a, b):
    """Sum of two buffers; the result is as long as the longer one."""
    if len(a) < len(b):
        a, b = b, a
    out = list(a)
    for i, v in enumerate(b):
        out[i] += v
    return out


def mix_into(buf, src, offset, gain=1.0, wrap=False):
    """Add ``src`` into ``buf`` at ``offset``; with ``wrap`` the overhang continues at the start,
    which is how a music loop's ringing tails reach its beginning."""
    n = len(buf)
    if wrap:
        for i, v in enumerate(src):
            buf[(offset + i) % n] += v * gain
        return
    end = min(n, offset + len(src))
    for i in range(max(0, offset), end):
        buf[i] += src[i - offset] * gain


def note(rate, seconds, freq, shape="sine", attack=0.002, tau=0.1, release=0.01, gain=1.0, **kw):
    """A struck note: oscillator times percussive envelope."""
    n = samples(rate, seconds)
    return scale(mul(osc(rate, n, freq, shape, **kw), env_perc(rate, n, attack, tau, release)), gain)


def peak(a):
    return max((abs(v) for v in a), default=0.0)


def rms(a):
    return math.sqrt(sum(v * v for v in a) / len(a)) if a else 0.0


# ---------------------------------------------------------------------------------------------
# Filters


def _coef(rate, fc):
    return 1.0 - math.exp(-TAU * min(fc, rate * 0.49) / rate)


def lowpass(x, rate, fc, passes=1):
    """One-pole low-pass (6 dB per octave per pass)."""
    a = _coef(rate, fc)
    for _ in range(passes):
        y = 0.0
        out = [0.0] * len(x)
        for i, v in enumerate(x):
            y += a * (v - y)
            out[i] = y
        x = out
    return x


def highpass(x, rate, fc):
    a = _coef(rate, fc)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = v - y
    return out


def lowpass_sweep(x, rate, fc0, fc1, seconds):
    """One-pole low-pass whose cutoff moves exponentially from ``fc0`` to ``fc1``.

    Closing the filter after the attack is what turns a plain oscillator into a pluck.
    """
    n = len(x)
    sweep_n = max(1, samples(rate, seconds))
    ratio = (fc1 / fc0) ** (1.0 / sweep_n)
    fc = fc0
    y = 0.0
    out = [0.0] * n
    a = _coef(rate, fc)
    for i, v in enumerate(x):
        if i < sweep_n and i % 16 == 0:
            a = _coef(rate, fc)
        if i < sweep_n:
            fc *= ratio
        y += a * (v - y)
        out[i] = y
    return out


def biquad(x, rate, kind, f0, q=0.707):
    """Second-order filter ("lowpass", "highpass" or "bandpass", constant peak gain)."""
    w = TAU * min(f0, rate * 0.45) / rate
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "lowpass":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "highpass":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "bandpass":
        b0, b1, b2 = alpha, 0.0, -alpha
    else:
        raise ValueError("unknown filter kind: %r" % kind)
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def bandpass_sweep(x, rate, fc0, fc1, q=1.5):
    """State-variable band-pass whose centre moves exponentially from ``fc0`` to ``fc1`` over the
    whole buffer: the sound of air rushing past (whooshes, swishes, brushes)."""
    n = len(x)
    ratio = (fc1 / fc0) ** (1.0 / max(1, n))
    fc = fc0
    damp = 1.0 / q
    low = band = 0.0
    out = [0.0] * n
    limit = rate / 6.0
    for i, v in enumerate(x):
        f = 2.0 * math.sin(math.pi * min(fc, limit) / rate)
        low += f * band
        high = v - low - damp * band
        band += f * high
        out[i] = band
        fc *= ratio
    return out


# ---------------------------------------------------------------------------------------------
# Reverb


def _comb(x, delay, feedback, damp):
    buf = [0.0] * delay
    idx = 0
    store = 0.0
    out = [0.0] * len(x)
    d1 = 1.0 - damp
    for i, v in enumerate(x):
        o = buf[idx]
        store = o * d1 + store * damp
        buf[idx] = v + store * feedback
        out[i] = o
        idx += 1
        if idx == delay:
            idx = 0
    return out


def _allpass(x, delay, g=0.5):
    buf = [0.0] * delay
    idx = 0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        b = buf[idx]
        out[i] = b - v
        buf[idx] = v + b * g
        idx += 1
        if idx == delay:
            idx = 0
    return out


_COMBS = (1116, 1188, 1277, 1356, 1422, 1491)
_ALLPASSES = (556, 441, 341)


def reverb(x, rate, room=0.8, damp=0.35, tail=1.0):
    """Wet signal of a small mono room (parallel damped combs into series all-passes).

    The result is ``tail`` seconds longer than the input so the reflections can die away.
    """
    k = rate / 44100.0
    src = list(x) + [0.0] * samples(rate, tail)
    wet = [0.0] * len(src)
    for d in _COMBS:
        for i, v in enumerate(_comb(src, max(1, int(d * k)), room, damp)):
            wet[i] += v
    for d in _ALLPASSES:
        wet = _allpass(wet, max(1, int(d * k)))
    return scale(wet, 1.0 / len(_COMBS))


def reverb_loop(x, rate, room=0.8, damp=0.35):
    """Wet signal of ``x`` played as an endless loop: the input runs twice and the second pass is
    kept, so the reflections at the loop's start are the ones its end leaves behind."""
    n = len(x)
    wet = reverb(list(x) + list(x), rate, room, damp, tail=0.0)
    return wet[n:]


def loop_filter(x, fn):
    """Apply a recursive filter to a loop so that its state at the start equals the state the end
    hands over (the same two-pass trick as ``reverb_loop``)."""
    n = len(x)
    return fn(list(x) + list(x))[n:]


def seeded(name):
    """A generator seeded from a clip's name, stable across runs and interpreters."""
    seed = 0
    for ch in name.encode("utf-8"):
        seed = (seed * 131 + ch) % 2147483647
    return random.Random(seed)
