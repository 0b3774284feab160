"""Small synthesis kit: oscillators, noise, zero-phase and time-varying filters, envelopes,
room tails and mastering. Everything works on mono float64 arrays at SR samples a second."""

import numpy as np

SR = 44100


def n_of(seconds):
    return max(1, int(round(seconds * SR)))


def times(seconds):
    return np.arange(n_of(seconds)) / SR


def silence(seconds):
    return np.zeros(n_of(seconds))


def fit(x, n):
    """Cuts or zero-pads x to n samples."""
    if len(x) >= n:
        return x[:n]
    return np.concatenate([x, np.zeros(n - len(x))])


def mix(*parts):
    """Sums (offset_seconds, signal) pairs or bare signals into one signal."""
    placed = [(0.0, p) if isinstance(p, np.ndarray) else p for p in parts]
    total = max(n_of(off) + len(sig) for off, sig in placed)
    out = np.zeros(total)
    for off, sig in placed:
        start = n_of(off) if off > 0 else 0
        out[start:start + len(sig)] += sig
    return out


def curve(points, seconds, shape="lin"):
    """A control curve through (time, value) points, sampled over `seconds`.
    shape "exp" interpolates in the log domain (for frequencies)."""
    t = times(seconds)
    xs = np.array([p[0] for p in points], dtype=float)
    ys = np.array([p[1] for p in points], dtype=float)
    if shape == "exp":
        return np.exp(np.interp(t, xs, np.log(ys)))
    return np.interp(t, xs, ys)


# Oscillators -------------------------------------------------------------------------------


def phase_of(freq, seconds=None):
    f = np.full(n_of(seconds), float(freq)) if np.isscalar(freq) else np.asarray(freq, float)
    return 2 * np.pi * np.cumsum(f) / SR


def sine(freq, seconds=None, phase0=0.0):
    return np.sin(phase_of(freq, seconds) + phase0)


def harmonics(freq, amps, seconds=None, phase0=0.0):
    """Additive tone: amps[k] is the level of harmonic k+1; partials above Nyquist are dropped."""
    ph = phase_of(freq, seconds) + phase0
    f = np.full(len(ph), float(freq)) if np.isscalar(freq) else np.asarray(freq, float)
    out = np.zeros(len(ph))
    for k, a in enumerate(amps, start=1):
        if a == 0:
            continue
        alive = (f * k) < SR * 0.45
        out += a * np.sin(k * ph) * alive
    return out


def saw(freq, seconds=None, brightness=1.0, max_harm=60):
    amps = [(1.0 / k) * brightness ** (k - 1) for k in range(1, max_harm + 1)]
    return harmonics(freq, amps, seconds)


def square(freq, seconds=None, max_harm=40):
    amps = [(1.0 / k if k % 2 else 0.0) for k in range(1, max_harm + 1)]
    return harmonics(freq, amps, seconds)


def fm(carrier, ratio, index, seconds=None):
    """Two-operator FM; index may be a curve."""
    mod = np.sin(phase_of(np.asarray(carrier) * ratio, seconds))
    ph = phase_of(carrier, seconds)
    return np.sin(ph + np.asarray(index) * mod)


# Noise --------------------------------------------------------------------------------------


def noise(seconds, rng):
    return rng.standard_normal(n_of(seconds))


def colored(seconds, rng, slope_db_per_oct=-3.0):
    """Noise whose spectrum falls by slope dB each octave (-3 pink, -6 brown)."""
    x = noise(seconds, rng)
    return fft_shape(x, lambda f: (np.maximum(f, 20.0) / 1000.0) ** (slope_db_per_oct / 6.02))


def crackle(seconds, rng, rate, decay=0.0015):
    """Sparse random clicks, `rate` per second on average, each a tiny decaying burst."""
    n = n_of(seconds)
    imp = np.zeros(n)
    hits = rng.random(n) < rate / SR
    imp[hits] = rng.uniform(0.3, 1.0, hits.sum()) * rng.choice([-1, 1], hits.sum())
    k = np.exp(-np.arange(n_of(decay * 6)) / (decay * SR)) * rng.standard_normal(n_of(decay * 6))
    return convolve(imp, k)[:n]


# Filters ------------------------------------------------------------------------------------


def fft_shape(x, response):
    """Zero-phase filtering by a magnitude response(f) (f in Hz)."""
    n = len(x)
    size = 1 << int(np.ceil(np.log2(n + 1)))
    spec = np.fft.rfft(x, size)
    f = np.fft.rfftfreq(size, 1.0 / SR)
    return np.fft.irfft(spec * response(f), size)[:n]


def _lp(f, fc, order):
    return 1.0 / np.sqrt(1.0 + (f / fc) ** (2 * order))


def _hp(f, fc, order):
    ratio = np.maximum(f, 1e-6) / fc
    return 1.0 / np.sqrt(1.0 + ratio ** (-2 * order))


def lowpass(x, fc, order=2):
    return fft_shape(x, lambda f: _lp(f, fc, order))


def highpass(x, fc, order=2):
    return fft_shape(x, lambda f: _hp(f, fc, order))


def bandpass(x, lo, hi, order=2):
    return fft_shape(x, lambda f: _hp(f, lo, order) * _lp(f, hi, order))


def resonances(x, peaks):
    """Adds resonant bumps: peaks is a list of (freq, width_hz, gain)."""
    def response(f):
        r = np.ones_like(f)
        for fc, width, gain in peaks:
            r += gain / (1.0 + ((f - fc) / (width / 2)) ** 2)
        return r
    return fft_shape(x, response)


def tv_filter(x, response_at, hop=256):
    """Time-varying zero-phase filter: response_at(f, t) is applied block by block
    (sqrt-Hann windows, half overlap, so blocks sum back to the input when the response is 1)."""
    size = hop * 2
    window = np.sqrt(np.hanning(size + 1)[:size])
    padded = np.concatenate([np.zeros(size), x, np.zeros(size)])
    out = np.zeros(len(padded))
    f = np.fft.rfftfreq(size, 1.0 / SR)
    for start in range(0, len(padded) - size, hop):
        centre_t = (start + hop - size) / SR
        block = np.fft.rfft(padded[start:start + size] * window)
        out[start:start + size] += np.fft.irfft(block * response_at(f, centre_t), size) * window
    return out[size:size + len(x)]


def sweep_lowpass(x, fc_curve, order=2):
    def response(f, t):
        i = min(len(fc_curve) - 1, max(0, int(t * SR)))
        return _lp(f, fc_curve[i], order)
    return tv_filter(x, response)


def sweep_bandpass(x, centre_curve, q=2.0):
    def response(f, t):
        i = min(len(centre_curve) - 1, max(0, int(t * SR)))
        fc = centre_curve[i]
        return 1.0 / (1.0 + (q * (f / fc - fc / np.maximum(f, 1e-3))) ** 2)
    return tv_filter(x, response)


def convolve(x, k):
    size = 1 << int(np.ceil(np.log2(len(x) + len(k))))
    return np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(k, size), size)[:len(x) + len(k) - 1]


def delay(x, seconds, feedback=0.4, taps=4, damp=4000.0):
    """Echoes: each repeat lower by `feedback` and darker."""
    out = x.copy()
    echo = x
    for i in range(1, taps + 1):
        echo = lowpass(echo, damp, 1) * feedback
        out = mix(out, (seconds * i, echo))
    return out


def room(x, rng, seconds=0.8, wet=0.25, damp=5000.0, predelay=0.01):
    """A room tail: convolution with decaying, darkening noise."""
    n = n_of(seconds)
    t = np.arange(n) / SR
    ir = rng.standard_normal(n) * np.exp(-6.9 * t / seconds)
    ir = sweep_lowpass(ir, np.linspace(damp, damp * 0.25, n), 1)
    ir[: n_of(predelay)] = 0
    ir /= np.sqrt(np.sum(ir ** 2)) + 1e-12
    return mix(x, wet * convolve(x, ir))


# Envelopes and shaping ----------------------------------------------------------------------


def env_exp(seconds, decay, attack=0.002):
    """Fast attack, exponential decay with time constant `decay` (s)."""
    t = times(seconds)
    a = np.clip(t / max(attack, 1e-5), 0, 1)
    return a * np.exp(-t / decay)


def env_adsr(seconds, a, d, s, r):
    """Attack, exponential decay to sustain level s, linear release over the last r seconds."""
    t = times(seconds)
    e = np.where(t < a, t / max(a, 1e-5), s + (1 - s) * np.exp(-(t - a) / max(d, 1e-5)))
    return e * np.clip((seconds - t) / max(r, 1e-5), 0, 1)


def fade(x, fade_in=0.003, fade_out=0.02):
    """Raised-cosine fades at both ends so that no clip starts or stops with a step."""
    y = x.copy()
    a, b = n_of(fade_in), n_of(fade_out)
    y[:a] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, a))
    y[len(y) - b:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, b))
    return y


def drive(x, amount):
    """Soft saturation, normalised so a unit peak stays a unit peak."""
    return np.tanh(amount * x) / np.tanh(amount)


def normalize(x, peak=1.0):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


def trim_tail(x, floor_db=-70.0, keep=0.05):
    """Cuts trailing near-silence, keeping `keep` seconds after the last audible sample."""
    level = 10 ** (floor_db / 20) * np.max(np.abs(x))
    loud = np.nonzero(np.abs(x) > level)[0]
    if len(loud) == 0:
        return x
    return x[: min(len(x), loud[-1] + n_of(keep))]


def pulse_train(rate_curve, rng, jitter=0.0):
    """Sample indices of events whose rate (per second) follows rate_curve; each event is moved
    by up to `jitter` of its period, at random."""
    rate = np.asarray(rate_curve, float)
    ph = np.cumsum(rate) / SR
    idx = np.nonzero(np.diff(np.floor(ph)) > 0)[0] + 1
    if jitter and len(idx):
        shift = rng.uniform(-jitter, jitter, len(idx)) * SR / np.maximum(rate[idx], 1e-3)
        idx = np.clip(idx + np.round(shift).astype(int), 0, len(rate) - 1)
    return np.sort(idx)


def place(indices, grain, n, amps=None):
    """Sums copies of `grain` starting at each index (amps scales each copy)."""
    imp = np.zeros(n)
    for i, k in enumerate(indices):
        if k < n:
            imp[k] += 1.0 if amps is None else amps[i]
    return convolve(imp, grain)[:n]


# Loudness -------------------------------------------------------------------------------------


def loudness_db(x, window=0.3):
    """The loudest `window`-second RMS of x in dBFS: how loud the clip's main event is."""
    w = n_of(min(window, len(x) / SR))
    sums = np.concatenate([[0.0], np.cumsum(x ** 2)])
    power = (sums[w:] - sums[:-w]) / w
    return 10 * np.log10(max(np.max(power), 1e-20))


def limit(x, ceiling=0.89, knee=0.6):
    """Soft knee limiter on samples: transparent below knee*ceiling, never above ceiling."""
    c = ceiling
    k = knee * c
    a = np.abs(x)
    over = a > k
    y = x.copy()
    span = c - k
    y[over] = np.sign(x[over]) * (k + span * np.tanh((a[over] - k) / span))
    return y


def master(x, target_db, played_gain=1.0, ceiling_db=-1.0, max_squash_db=6.0):
    """Scales x so that, once the game scales it by `played_gain`, its loudest moment sits at
    target_db; a soft limiter keeps the file's peaks under ceiling_db. The gain is held back so
    that no peak is squashed by more than max_squash_db. Returns the signal and the gain used."""
    ceiling = 10 ** (ceiling_db / 20)
    gain_db = target_db - 20 * np.log10(played_gain) - loudness_db(x)
    peak_db = 20 * np.log10(np.max(np.abs(x)) + 1e-20)
    gain_db = min(gain_db, ceiling_db + max_squash_db - peak_db)
    y = x * 10 ** (gain_db / 20)
    return limit(y, ceiling), gain_db
