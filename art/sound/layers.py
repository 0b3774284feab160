"""Building blocks of the effects: each returns a mono signal with its own transient, body and
tail, shaped by a few physical-sounding parameters."""

import numpy as np

from kit import (SR, bandpass, colored, crackle, curve, delay, drive, env_exp, fit, harmonics,
                 highpass, lowpass, mix, n_of, noise, normalize, pulse_train, room, sine,
                 sweep_bandpass, sweep_lowpass, times)


def click(rng, seconds=0.004, lo=2000.0, hi=12000.0):
    """A sharp broadband tick: the first milliseconds of any impact."""
    return bandpass(noise(seconds, rng), lo, hi) * env_exp(seconds, seconds / 4, 0.0002)


def thump(f_start, f_end, seconds, decay):
    """A falling sine kick: the chest-felt part of a shot or a blast."""
    f = curve([(0, f_start), (seconds * 0.35, f_end), (seconds, f_end)], seconds, "exp")
    return sine(f) * env_exp(seconds, decay, 0.001)


def modal(rng, freqs, decays, amps, seconds, strike=0.002):
    """Struck metal or glass: inharmonic partials ringing down, excited by a short noise strike."""
    t = times(seconds)
    out = np.zeros(len(t))
    for f, d, a in zip(freqs, decays, amps):
        if f < SR * 0.45:
            out += a * np.sin(2 * np.pi * f * t + rng.uniform(0, 6.28)) * np.exp(-t / d)
    hit = fit(highpass(noise(strike, rng), 1500) * env_exp(strike, strike / 3, 0.0001), len(t))
    return out * np.clip(t / 0.0008, 0, 1) + 0.3 * hit


def metal_clank(rng, base=420.0, seconds=0.5, decay=0.12, bright=1.0):
    ratios = [1.0, 1.58, 2.31, 2.94, 3.7, 4.43, 5.87]
    jitter = rng.uniform(0.97, 1.03, len(ratios))
    freqs = [base * r * j for r, j in zip(ratios, jitter)]
    decays = [decay / (1 + 0.4 * i) for i in range(len(ratios))]
    amps = [bright ** i / (1 + 0.3 * i) for i in range(len(ratios))]
    body = modal(rng, freqs, decays, amps, seconds)
    knock = lowpass(noise(0.03, rng), 1800) * env_exp(0.03, 0.006)
    return mix(body * 0.6, knock)


def coin(rng, base=3200.0, seconds=0.35):
    ratios = [1.0, 1.47, 2.09, 2.56, 3.42]
    freqs = [base * r * rng.uniform(0.985, 1.015) for r in ratios]
    return modal(rng, freqs, [0.18, 0.12, 0.09, 0.06, 0.04], [1, 0.6, 0.5, 0.3, 0.2], seconds)


def gunshot(rng, crack_hz=3500.0, body_hz=900.0, low_hz=120.0, body_decay=0.03, tail=0.5,
            echo=0.0):
    """A small-arms round: supersonic crack, muzzle blast body, low thump, reflections."""
    crack = click(rng, 0.006, crack_hz * 0.5, 14000.0) * 1.2
    body = bandpass(noise(0.25, rng), body_hz * 0.4, body_hz * 2.5) * env_exp(0.25, body_decay)
    low = thump(low_hz * 1.6, low_hz, 0.2, body_decay * 1.6) * 0.8
    shot = mix(crack, (0.001, body), (0.0005, low))
    shot = room(shot, rng, tail, 0.35, 3500.0)
    if echo:
        shot = delay(shot, echo, 0.3, 3, 2500.0)
    return shot


def blast(rng, size=1.0, seconds=2.0, debris=1.0, brightness=1.0):
    """An explosion: crack, a roaring body of low noise, a sub-bass drop, a rumbling tail with
    debris. size scales weight and length; brightness the crack and the body's top."""
    crack = click(rng, 0.008, 800.0, 14000.0) * 1.5 * brightness
    body_len = 0.25 + 0.55 * size
    body = lowpass(colored(seconds, rng, -4.0), 900 * brightness + 300 / size, 2)
    body *= env_exp(seconds, body_len * 0.35, 0.004)
    body = sweep_lowpass(body, curve([(0, 6000 * brightness), (body_len, 500), (seconds, 200)],
                                     seconds, "exp"))
    sub = thump(110 / np.sqrt(size), 32, min(seconds, 1.4), 0.18 + 0.2 * size) * 1.4
    rumble = lowpass(colored(seconds, rng, -6.0), 220, 2) * env_exp(seconds, 0.35 * size + 0.3,
                                                                    0.08)
    bits = bandpass(crackle(seconds, rng, 60 * debris, 0.002), 1500, 8000) * \
        env_exp(seconds, 0.3 * size + 0.2, 0.05) * 0.35 * debris
    sig = mix(crack, (0.002, normalize(body) * 0.9), (0.001, sub), (0.01, normalize(rumble) * 0.6),
              (0.05, bits))
    return room(sig, rng, 1.2 * size + 0.4, 0.2, 2500.0)


def whoosh(rng, seconds, f_from, f_to, q=1.5, shape=None):
    """Air rushing past: band-pass noise whose centre slides from f_from to f_to."""
    centre = curve([(0, f_from), (seconds, f_to)], seconds, "exp")
    sig = sweep_bandpass(noise(seconds, rng), centre, q)
    env = shape if shape is not None else np.sin(np.pi * np.linspace(0, 1, len(sig))) ** 1.5
    return sig * env


def rocket_motor(rng, seconds, roar_hz=700.0, fall=0.6, crackle_rate=200.0):
    """A solid motor receding: ignition pop, hissing roar darkening and falling in pitch."""
    pop = mix(click(rng, 0.01, 500, 9000), thump(180, 60, 0.3, 0.06))
    hiss = colored(seconds, rng, -2.0)
    centre = curve([(0, roar_hz * 3), (0.15, roar_hz * 2), (seconds, roar_hz * fall)], seconds,
                   "exp")
    roar = sweep_bandpass(hiss, centre, 0.7)
    crk = bandpass(crackle(seconds, rng, crackle_rate, 0.001), 800, 6000) * 0.4
    env = curve([(0, 0), (0.03, 1), (seconds * 0.5, 0.6), (seconds, 0)], seconds)
    body = normalize(roar + crk * np.std(roar) * 3) * env
    return room(mix(pop * 0.8, (0.01, body)), rng, 0.9, 0.25)


def flame_roar(rng, seconds, low=140.0, high=1100.0, flutter=9.0):
    """Burning gas under pressure: low rumbling noise that flutters, with crackles of fuel."""
    base = bandpass(colored(seconds, rng, -4.5), low, high, 2)
    t = times(seconds)
    flick = 1 + 0.35 * np.sin(2 * np.pi * flutter * t + rng.uniform(0, 6)) * \
        lowpass(noise(seconds, rng), 8) * 8
    crk = bandpass(crackle(seconds, rng, 90, 0.0015), 1200, 7000) * 0.6
    return normalize(base) * np.clip(flick, 0.2, 2) + crk


def zap(rng, seconds, buzz_hz=95.0, spark_rate=400.0):
    """An electric discharge: mains-like buzz with a snapping noise of sparks."""
    t = times(seconds)
    buzz = harmonics(buzz_hz * (1 + 0.02 * np.sin(2 * np.pi * 7 * t)), [1, 0.7, 0.6, 0.5, 0.45,
                                                                        0.4, 0.35, 0.3, 0.3, 0.25])
    gate = (lowpass(noise(seconds, rng), 40) > -0.01).astype(float)
    sparks = highpass(crackle(seconds, rng, spark_rate, 0.0006), 2500) * 1.4
    hiss = bandpass(noise(seconds, rng), 3000, 12000) * 0.15
    return drive(normalize(buzz) * 0.6 * (0.5 + 0.5 * gate) + normalize(sparks) + hiss, 2.0)


def motor_whine(freq_curve, amps=(1, 0.5, 0.3, 0.2)):
    """An electric motor or turbine: a harmonic tone following freq_curve."""
    return harmonics(freq_curve, list(amps))


def hiss(rng, seconds, lo=2000.0, hi=9000.0):
    return bandpass(noise(seconds, rng), lo, hi)


def tone(freq, seconds, amps=(1, 0.4, 0.2), decay=None, attack=0.004, vibrato=0.0):
    """A musical note for jingles; `decay` None holds it until the release fade."""
    t = times(seconds)
    f = freq * (1 + vibrato * np.sin(2 * np.pi * 5.5 * t) * np.clip(t / 0.15, 0, 1))
    sig = harmonics(f, list(amps))
    env = np.clip(t / attack, 0, 1)
    env *= np.exp(-t / decay) if decay else np.clip((seconds - t) / 0.05, 0, 1)
    return sig * env


def arpeggio(freqs, step, note_len, amps=(1, 0.4, 0.2), decay=0.25, vibrato=0.0):
    return mix(*[(i * step, tone(f, note_len, amps, decay, vibrato=vibrato))
                 for i, f in enumerate(freqs)])


def formant_voice(rng, f0_curve, vowels, seconds, breath=0.2):
    """A short vocal grunt: a glottal pulse train through vowel formants that move from
    vowels[0] to vowels[1] (each a list of three formant frequencies)."""
    f0 = np.asarray(f0_curve)
    src = harmonics(f0, [1.0 / k for k in range(1, 40)])
    src += breath * noise(seconds, rng)
    out = np.zeros(len(src))
    for i in range(3):
        fc = curve([(0, vowels[0][i]), (seconds, vowels[1][i])], seconds, "exp")
        out += sweep_bandpass(src, fc, 6.0 + 2 * i) / (1 + i)
    return out


def footsteps(rng, seconds, rate=2.2, weight=1.0, gravel=1.0):
    """Boots on a dirt road: a dull heel thud and a crunch of gravel, at a marching rate."""
    n = n_of(seconds)
    idx = pulse_train(np.full(n, rate), rng, 0.02)
    out = np.zeros(n)
    for k in idx:
        heel = lowpass(noise(0.06, rng), 400 * weight, 2) * env_exp(0.06, 0.012)
        crunch = bandpass(crackle(0.12, rng, 900 * gravel, 0.0008), 1500, 7000) * \
            env_exp(0.12, 0.035) * 0.5
        step = mix(heel * 1.2, (0.008, crunch)) * rng.uniform(0.7, 1.0)
        end = min(n, k + len(step))
        out[k:end] += step[: end - k]
    return out
