"""Turns a track's score into mastered stereo samples: MIDI file, the General MIDI synthesiser,
then trimming, fades and a look-ahead limiter for the level the game plays music at."""

import os
import subprocess

import numpy as np

from kit import SR, loudness_db, n_of
from music.tracks import TRACKS

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
CACHE = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(
    __file__)))), "cache", "sound")

# The game plays music at 0.1 of the music volume; heard, it sits this loud (loudest 3 s).
PLAYED_GAIN = 0.1
TARGET_DB = -31.0
CEILING_DB = -1.5


def synthesise(name):
    os.makedirs(CACHE, exist_ok=True)
    song = TRACKS[name]()
    mid = os.path.join(CACHE, name + ".mid")
    wav = os.path.join(CACHE, name + ".wav")
    song.write(mid)
    subprocess.run(["fluidsynth", "-q", "-n", "-i", "-g", "0.5", "-r", str(SR), "-O", "float",
                    "-T", "wav", "-F", wav, SOUNDFONT, mid], check=True,
                   stdout=subprocess.DEVNULL)
    raw = subprocess.run(["sox", wav, "-t", "raw", "-e", "floating-point", "-b", "32", "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<f4").astype(np.float64).reshape(-1, 2)


def trim(x, floor_db=-66.0):
    level = np.max(np.abs(x), axis=1)
    loud = np.nonzero(level > 10 ** (floor_db / 20) * level.max())[0]
    return x[max(0, loud[0] - n_of(0.01)): loud[-1] + 1]


def fades(x, fade_in=0.01, fade_out=1.0):
    a, b = n_of(fade_in), n_of(fade_out)
    y = x.copy()
    y[:a] *= np.linspace(0, 1, a)[:, None] ** 2
    y[-b:] *= (0.5 + 0.5 * np.cos(np.linspace(0, np.pi, b)))[:, None]
    return y


def peak_limit(x, ceiling, block=256, release=0.2):
    """Gain riding on blocks: each block's gain is low enough for its own peak and the next
    block's (the look-ahead), recovering with the release time; interpolated per sample."""
    level = np.max(np.abs(x), axis=1)
    blocks = -(-len(level) // block)
    padded = np.concatenate([level, np.zeros(blocks * block - len(level))])
    peaks = padded.reshape(blocks, block).max(axis=1)
    need = np.maximum(peaks, np.concatenate([peaks[1:], [0.0]]))
    wanted = np.minimum(1.0, ceiling / np.maximum(need, 1e-9))
    recover = 1 - np.exp(-block / (release * SR))
    gain = np.empty(blocks)
    g = 1.0
    for i, w in enumerate(wanted):
        g = min(w, g + (1 - g) * recover)
        gain[i] = g
    centres = np.arange(blocks) * block + block / 2
    per_sample = np.interp(np.arange(len(level)), centres, gain)
    return x * per_sample[:, None]


def compress(x, threshold_db, ratio=2.0, block=512, attack=0.03, release=0.4):
    """Slow RMS compression above threshold_db: narrows the gap between the loud and quiet
    passages gently, so the limiter after it has little left to do."""
    power = np.mean(x ** 2, axis=1)
    blocks = -(-len(power) // block)
    padded = np.concatenate([power, np.zeros(blocks * block - len(power))])
    level_db = 10 * np.log10(padded.reshape(blocks, block).mean(axis=1) + 1e-12)
    over = np.maximum(0.0, level_db - threshold_db)
    wanted = -over * (1 - 1 / ratio)
    fall = 1 - np.exp(-block / (attack * SR))
    rise = 1 - np.exp(-block / (release * SR))
    gain = np.empty(blocks)
    g = 0.0
    for i, w in enumerate(wanted):
        g += (w - g) * (fall if w < g else rise)
        gain[i] = g
    centres = np.arange(blocks) * block + block / 2
    per_sample = 10 ** (np.interp(np.arange(len(power)), centres, gain) / 20)
    return x * per_sample[:, None]


def render(name):
    """Returns the track's stereo samples and the gain (dB) mastering applied."""
    x = fades(trim(synthesise(name)))
    x = x / np.max(np.abs(x))
    x = compress(x, -20.0)
    gain_db = TARGET_DB - 20 * np.log10(PLAYED_GAIN) - loudness_db(x.mean(axis=1), 3.0)
    x = x * 10 ** (gain_db / 20)
    ceiling = 10 ** (CEILING_DB / 20)
    x = peak_limit(x, ceiling)
    return np.clip(x, -ceiling, ceiling), gain_db
