"""A small vocabulary for writing tunes as notes: keys and chords, parts on General MIDI
instruments, and the figures a part plays over a chord progression (melodies, bass lines,
block chords, arpeggios, drum grids). A song is a list of parts; times are in beats."""

import random

from music import midi

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]

QUALITIES = {"M": [0, 4, 7], "m": [0, 3, 7], "dim": [0, 3, 6], "sus4": [0, 5, 7],
             "sus2": [0, 2, 7], "5": [0, 7], "M7": [0, 4, 7, 11], "m7": [0, 3, 7, 10],
             "7": [0, 4, 7, 10], "add9": [0, 4, 7, 14]}

# General MIDI drum keys.
KICK, SNARE, SIDE, CLAP, HAT, OPEN_HAT, PEDAL_HAT, CRASH, RIDE, SPLASH = (36, 38, 37, 39, 42,
                                                                         46, 44, 49, 51, 55)
TOM_LO, TOM_MID, TOM_HI, TAMBOURINE, SHAKER, TIMBALE, TRIANGLE = 45, 47, 50, 54, 70, 65, 81

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_of(name):
    """MIDI number of a name such as "D3", "F#4", "Bb2" (C4 = 60)."""
    n = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + n


class Key:
    def __init__(self, tonic, mode):
        self.tonic = pitch_of(tonic)
        self.mode = mode

    def pitch(self, degree, octave=0):
        """Degree 0 is the tonic; degrees past 6 or below 0 climb or fall an octave. A
        fractional .5 raises the note a semitone (a leading note in minor, for instance)."""
        sharp = 1 if isinstance(degree, float) and degree % 1 else 0
        d = int(degree // 1)
        return self.tonic + 12 * (octave + d // 7) + self.mode[d % 7] + sharp

    def chord(self, spec, around):
        """Pitches of a chord voiced close to `around`. spec is a degree (a diatonic triad) or
        "degree:quality" such as "4:M" or "0:sus4"."""
        if isinstance(spec, str):
            degree, quality = spec.split(":")
            root = self.pitch(int(degree))
            intervals = QUALITIES[quality]
        else:
            root = self.pitch(spec)
            intervals = [self.pitch(spec + 2 * i) - root for i in range(3)]
        notes = []
        for iv in intervals:
            p = root + iv
            while p < around - 6:
                p += 12
            while p > around + 6:
                p -= 12
            notes.append(p)
        return sorted(notes)

    def root(self, spec, octave):
        degree = int(spec.split(":")[0]) if isinstance(spec, str) else spec
        return self.pitch(degree, octave)


class Part:
    def __init__(self, name, program, channel, volume=100, pan=64, reverb=40, chorus=0):
        self.name, self.program, self.channel = name, program, channel
        self.volume, self.pan, self.reverb, self.chorus = volume, pan, reverb, chorus
        self.notes = []

    def add(self, start, length, pitch, velocity):
        self.notes.append((start, length, pitch, int(velocity)))


class Song:
    def __init__(self, bpm, seed, beats_per_bar=4):
        self.bpm = bpm
        self.bar_beats = beats_per_bar
        self.parts = []
        self.rng = random.Random(seed)
        self._next_channel = 0

    def part(self, name, program, **mix):
        if self._next_channel == 9:
            self._next_channel += 1
        part = Part(name, program, self._next_channel, **mix)
        self._next_channel += 1
        self.parts.append(part)
        return part

    def drums(self, **mix):
        part = Part("drums", 0, 9, **mix)
        self.parts.append(part)
        return part

    def at(self, bar, beat=0.0):
        return bar * self.bar_beats + beat

    def humanize(self, velocity, spread=6):
        return velocity + self.rng.randint(-spread, spread)

    def end_beat(self):
        return max(s + l for p in self.parts for s, l, _, _ in p.notes)

    def seconds(self):
        return self.end_beat() * 60.0 / self.bpm

    def write(self, path, tail_seconds=4.0):
        midi.write(path, self.bpm, self.parts, self.end_beat() + tail_seconds * self.bpm / 60)


# Figures ----------------------------------------------------------------------------------


def melody(song, part, key, bar, phrase, octave=1, velocity=96, legato=0.92):
    """phrase: (degree or None for a rest, beats[, accent]) in sequence from `bar`."""
    t = song.at(bar)
    for item in phrase:
        degree, beats = item[0], item[1]
        accent = item[2] if len(item) > 2 else 0
        if degree is not None:
            part.add(t, beats * legato, key.pitch(degree, octave),
                     song.humanize(velocity + accent, 4))
        t += beats


def bass(song, part, key, bar, chords, pattern, octave=-2, velocity=92):
    """One chord a bar; pattern: (beat, length, step) with step "r" root, "5" fifth, "8" the
    octave above, "3" the chord's third, or an int for a scale step above the root."""
    for i, spec in enumerate(chords):
        root = key.root(spec, octave)
        tones = key.chord(spec, root + 6)
        fifth = next((p for p in tones if (p - root) % 12 == 7), root + 7)
        third = next((p for p in tones if (p - root) % 12 in (3, 4)), root + 4)
        for beat, length, step in pattern:
            if step == "r":
                p = root
            elif step == "5":
                p = root + (fifth - root) % 12
            elif step == "8":
                p = root + 12
            elif step == "3":
                p = root + (third - root) % 12
            else:
                degree = (int(spec.split(":")[0]) if isinstance(spec, str) else spec) + step
                p = key.pitch(degree, octave)
            part.add(song.at(bar + i, beat), length, p, song.humanize(velocity))


def block(song, part, key, bar, chords, rhythm, around=60, velocity=78, bars_each=1):
    """Chords struck on the beats of `rhythm` (beat, length) in every bar."""
    for i, spec in enumerate(chords):
        for b in range(bars_each):
            for beat, length in rhythm:
                for p in key.chord(spec, around):
                    part.add(song.at(bar + i * bars_each + b, beat), length, p,
                             song.humanize(velocity, 4))


def pad(song, part, key, bar, chords, around=60, velocity=70, bars_each=1, extra_octave=False):
    """Chords held for their whole length."""
    for i, spec in enumerate(chords):
        start = song.at(bar + i * bars_each)
        length = song.bar_beats * bars_each
        tones = key.chord(spec, around)
        if extra_octave:
            tones = tones + [tones[0] - 12]
        for p in tones:
            part.add(start, length * 0.98, p, song.humanize(velocity, 3))


def arpeggio(song, part, key, bar, chords, order, step, around=64, velocity=72, octaves=2):
    """Broken chords: `order` indexes the chord's tones over `octaves`, one every `step` beats."""
    for i, spec in enumerate(chords):
        base = key.chord(spec, around)
        tones = [p + 12 * o for o in range(octaves) for p in base]
        t = 0.0
        k = 0
        while t < song.bar_beats - 1e-6:
            part.add(song.at(bar + i, t), step * 0.9, tones[order[k % len(order)] % len(tones)],
                     song.humanize(velocity, 5))
            t += step
            k += 1


def drum_grid(song, part, bar, bars, grid, velocity=100, steps=16):
    """grid: {key: pattern} with one character a step of the bar: "x" hit, "X" accent,
    "o" ghost, "." rest. A pattern of several bars' length is cycled."""
    step_beats = song.bar_beats / steps
    for b in range(bars):
        for key, pattern in grid.items():
            cells = pattern.replace(" ", "")
            offset = (b * steps) % len(cells)
            for s in range(steps):
                c = cells[(offset + s) % len(cells)]
                if c == ".":
                    continue
                v = {"x": velocity, "X": velocity + 20, "o": velocity - 45}[c]
                part.add(song.at(bar + b, s * step_beats), step_beats * 0.9, key,
                         song.humanize(v, 5))


def hit(song, part, bar, beat, key, velocity=110, length=1.0):
    part.add(song.at(bar, beat), length, key, velocity)


def roll(song, part, bar, beat, beats, key, start_velocity=60, end_velocity=115, rate=4):
    """A crescendo roll of `rate` hits a beat."""
    count = int(beats * rate)
    for i in range(count):
        v = start_velocity + (end_velocity - start_velocity) * i / max(1, count - 1)
        part.add(song.at(bar, beat + i / rate), 1 / rate, key, int(v))
