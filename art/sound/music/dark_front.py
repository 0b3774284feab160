"""The score of Dark Front. Battle: a grim, percussive C minor at 112."""

from music.compose import (CRASH, KICK, SNARE, TOM_LO, Key, Song, arpeggio, bass, drum_grid, hit,
                           melody, pad, roll)
from music.instruments import (CELLO, CHOIR, CONTRABASS, HORN, PIANO, STRINGS, TAIKO, TIMPANI,
                               TROMBONE, WARM_PAD)


def dark_front():
    """Battle: a grim, percussive C minor at 112. Taiko and staccato strings, horns in unison,
    a choir chorus in A flat, a quiet piano-and-cello middle, a last great tutti."""
    s = Song(112, "dark_front")
    key = Key("C4", [0, 2, 3, 5, 7, 8, 10])
    stacc = s.part("staccato strings", STRINGS, volume=96, pan=80, reverb=50)
    horns = s.part("horns", HORN, volume=100, pan=48, reverb=70)
    trombone = s.part("trombones", TROMBONE, volume=88, pan=72, reverb=60)
    choir = s.part("choir", CHOIR, volume=86, reverb=90)
    cello = s.part("cello", CELLO, volume=96, pan=70, reverb=70)
    piano = s.part("piano", PIANO, volume=84, pan=50, reverb=70)
    contra = s.part("contrabass", CONTRABASS, volume=104, reverb=40)
    taiko = s.part("taiko", TAIKO, volume=110, reverb=60)
    timp = s.part("timpani", TIMPANI, volume=96, reverb=60)
    padp = s.part("pad", WARM_PAD, volume=66, reverb=80)
    drums = s.drums(volume=96, reverb=50)

    verse = [0, 0, 5, 5, 3, 3, "4:M", 0]
    chorus = [5, 2, 6, 3, 5, 2, "4:sus4", "4:M"]
    middle = [0, 5, 3, 6, 0, 5, 1, "4:M"]
    theme = [(0, 1), (2, 1), (4, 2), (5, 1), (4, 1), (2, 2), (3, 1.5), (2, 0.5), (1, 1),
             (0, 1), (2, 4), (0, 1), (3, 1), (5, 2), (7, 1), (6, 1), (5, 2), (3, 1.5),
             (4, 0.5), (5, 1), (6.5, 1), (7, 4, 12)]
    chorus_tune = [(9, 3), (7, 1), (9, 2), (11, 2), (10, 3), (9, 1), (7, 4), (9, 3), (10, 1),
                   (12, 2), (9, 2), (11, 2), (10, 2), (8, 4)]
    cello_tune = [(4, 2), (3, 1), (2, 1), (0, 3), (None, 1), (3, 2), (2, 1), (0, 1), (-1, 4),
                  (4, 2), (5, 1), (7, 1), (6, 3), (5, 1), (3, 2), (5, 1), (4, 1), (4, 4)]
    pulse = [0, 0, 1, 0, 2, 0, 1, 0]
    war = {KICK: "x..x..x.x..x..x.", SNARE: "....x.......x...", TOM_LO: "..........x..x.x"}

    def taiko_beat(bar, bars, velocity=110):
        for b in range(bars):
            for beat, v in ((0, velocity), (1.5, velocity - 25), (2, velocity - 10),
                            (3, velocity - 20), (3.5, velocity - 30)):
                hit(s, taiko, bar + b, beat, 48 if beat == 0 else 43, v, 0.5)

    # Intro: taiko and a low drone.
    taiko_beat(0, 4, 100)
    pad(s, padp, key, 0, ["0:5"], 48, 70, 4)
    contra.add(0, 15.5, key.pitch(0, -2), 90)
    arpeggio(s, stacc, key, 2, [0, 0], pulse, 0.5, 55, 80)

    # Theme: horns in unison over staccato strings.
    melody(s, horns, key, 4, theme, 0, 104)
    arpeggio(s, stacc, key, 4, verse, pulse, 0.5, 55, 86)
    bass(s, contra, key, 4, verse, [(0, 0.45, "r"), (0.5, 0.45, "r"), (1, 0.45, "r"),
                                    (2, 0.45, "r"), (2.5, 0.45, "r"), (3, 0.9, "5")], -2, 96)
    taiko_beat(4, 8)
    drum_grid(s, drums, 4, 8, war, 84)

    # Chorus in A flat: choir and trombones broad, strings in sixteenths.
    melody(s, choir, key, 12, chorus_tune, -1, 100, 0.98)
    pad(s, trombone, key, 12, chorus, 52, 90)
    arpeggio(s, stacc, key, 12, chorus, [0, 1, 2, 1], 0.25, 60, 80)
    bass(s, contra, key, 12, chorus, [(0, 1.9, "r"), (2, 1.9, "5")], -2, 100)
    taiko_beat(12, 8, 116)
    for bar in range(12, 20):
        hit(s, timp, bar, 0, key.root(chorus[bar - 12], -2), 104)
    hit(s, drums, 12, 0, CRASH, 110)
    hit(s, drums, 16, 0, CRASH, 104)

    # Middle: the field at night, piano and a cello tune.
    arpeggio(s, piano, key, 20, middle, [0, 1, 2, 3, 2, 1], 2 / 3, 60, 70)
    melody(s, cello, key, 20, cello_tune, -1, 96, 0.98)
    pad(s, padp, key, 20, middle, 55, 56)
    bass(s, contra, key, 20, middle, [(0, 3.9, "r")], -2, 70)
    for bar in range(20, 28, 2):
        hit(s, taiko, bar, 0, 48, 80, 1)

    # Build: a taiko roll and rising strings.
    roll(s, taiko, 28, 0, 8, 48, 50, 120, 2)
    arpeggio(s, stacc, key, 28, [5, 6], [0, 1, 2, 3, 4, 5, 4, 3], 0.5, 60, 90)
    roll(s, timp, 28, 0, 8, key.pitch(4, -3), 50, 120)
    roll(s, drums, 29, 2, 2, SNARE, 60, 124)

    # Tutti: the theme with choir, horns and trombones.
    melody(s, horns, key, 30, theme, 0, 112)
    melody(s, trombone, key, 30, theme, -1, 100)
    melody(s, choir, key, 30, theme, 0, 86, 0.98)
    arpeggio(s, stacc, key, 30, verse, [0, 1, 2, 1], 0.25, 60, 92)
    bass(s, contra, key, 30, verse, [(b / 2, 0.45, "r") for b in range(8)], -2, 104)
    taiko_beat(30, 8, 120)
    drum_grid(s, drums, 30, 8, war, 100)
    hit(s, drums, 30, 0, CRASH, 120)

    # Coda: the chorus chords, then C minor held and struck.
    pad(s, choir, key, 38, [5, 6, "4:sus4", "4:M"], 64, 100)
    pad(s, trombone, key, 38, [5, 6, "4:sus4", "4:M"], 52, 96)
    arpeggio(s, stacc, key, 38, [5, 6, "4:sus4", "4:M"], [0, 1, 2, 1], 0.25, 60, 96)
    bass(s, contra, key, 38, [5, 6, "4:sus4", "4:M"], [(0, 3.9, "r")], -2, 104)
    taiko_beat(38, 4, 124)
    for p in key.chord(0, 60) + [key.pitch(0, -1)]:
        horns.add(s.at(42), 7.5, p, 112)
        stacc.add(s.at(42), 7.5, p, 100)
        choir.add(s.at(42), 7.5, p, 96)
    contra.add(s.at(42), 7.5, key.pitch(0, -2), 110)
    hit(s, taiko, 42, 0, 48, 127, 2)
    roll(s, timp, 42, 0, 7, key.pitch(0, -2), 70, 124)
    hit(s, drums, 42, 0, CRASH, 124)
    hit(s, taiko, 43, 3.5, 48, 127, 1)
    return s
