"""The score of Iron March. Battle: a military march in D minor."""

from music.compose import (CRASH, HAT, KICK, SIDE, SNARE, TAMBOURINE, TOM_LO, Key, Song, arpeggio,
                           bass, drum_grid, hit, melody, pad, roll)
from music.instruments import (BRASS, CHOIR, FLUTE, HORN, PIZZICATO, STRINGS, TIMPANI, TROMBONE,
                               TRUMPET, TUBA)


def iron_march():
    """Battle: a military march in D minor. Trumpet theme, brass tutti, a lighter woodwind trio
    in F, a heroic low-brass strain, snare and timpani throughout."""
    s = Song(126, "iron_march")
    key = Key("D4", [0, 2, 3, 5, 7, 8, 10])
    trumpet = s.part("trumpet", TRUMPET, volume=104, pan=58, reverb=50)
    brass = s.part("brass", BRASS, volume=92, pan=70, reverb=50)
    horns = s.part("horns", HORN, volume=90, pan=44, reverb=60)
    low = s.part("low brass", TROMBONE, volume=96, pan=80, reverb=50)
    strings = s.part("strings", STRINGS, volume=88, pan=84, reverb=60)
    flute = s.part("flute", FLUTE, volume=96, pan=52, reverb=60)
    pizz = s.part("pizzicato", PIZZICATO, volume=90, pan=36, reverb=50)
    tuba = s.part("tuba", TUBA, volume=100, reverb=30)
    timp = s.part("timpani", TIMPANI, volume=100, pan=64, reverb=60)
    choir = s.part("choir", CHOIR, volume=70, reverb=80)
    drums = s.drums(volume=100, reverb=40)

    verse = [0, 5, 2, 6, 0, 3, "4:M", 0]
    trio = [2, 6, 3, 0, 2, 6, "4:sus4", "4:M"]
    bridge = [5, 6, 5, "4:M"]
    strain = [0, 6, 5, 6, 0, 6, 5, "4:M"]
    theme = [(0, 1.5), (0, 0.5), (2, 1), (4, 1), (5, 1.5), (4, 0.5), (2, 1), (0, 1),
             (2, 1), (4, 1), (6, 1), (7, 1), (6, 2), (8, 1), (6, 1),
             (7, 1.5), (6, 0.5), (4, 1), (2, 1), (3, 1.5), (5, 0.5), (4, 1), (3, 1),
             (1, 1), (4, 1), (6.5, 1), (8, 1), (7, 3, 10), (None, 1)]
    trio_tune = [(4, 0.5), (6, 0.5), (9, 1), (8, 0.5), (9, 0.5), (11, 1), (10, 1.5), (8, 0.5),
                 (6, 2), (7, 0.5), (8, 0.5), (10, 1), (12, 1), (10, 1), (11, 1), (9, 1), (7, 2),
                 (4, 0.5), (6, 0.5), (9, 1), (8, 0.5), (9, 0.5), (13, 1), (12, 1.5), (11, 0.5),
                 (10, 1), (8, 1), (11, 2), (10, 1), (8, 1), (8, 2), (6.5, 2)]
    strain_tune = [(0, 0.75), (0, 0.25), (0, 1), (4, 2), (3, 1), (2, 1), (1, 2),
                   (2, 0.75), (2, 0.25), (2, 1), (5, 2), (4, 1), (3, 1), (6, 2),
                   (7, 0.75), (7, 0.25), (7, 1), (4, 2), (6, 1), (4, 1), (3, 2),
                   (2, 1), (3, 1), (5, 2), (4, 3, 10), (None, 1)]
    march = {SNARE: "X..x x.x. X..x x.xx", KICK: "x... .... x... ....",
             HAT: "..x. ..x. ..x. ..x."}
    light = {SIDE: "x... x... x... x.x.", TAMBOURINE: "..x. ..x. ..x. ..x.",
             KICK: "x... .... x... ...."}
    ostinato = [0, 1, 2, 1]
    march_bass = [(0, 0.9, "r"), (1, 0.9, "5"), (2, 0.9, "r"), (3, 0.9, "5")]

    # Intro: the drum corps and the timpani on D, strings ticking.
    drum_grid(s, drums, 0, 4, march, 88)
    for bar in range(4):
        hit(s, timp, bar, 0, key.pitch(0, -2), 96)
        hit(s, timp, bar, 2, key.pitch(4, -3), 84)
    arpeggio(s, strings, key, 2, [0, 0], ostinato, 0.5, 62, 64)
    roll(s, drums, 3, 2, 2, SNARE, 60, 110)

    # Theme on the trumpet, strings and tuba under it.
    melody(s, trumpet, key, 4, theme, 0, 100)
    arpeggio(s, strings, key, 4, verse, ostinato, 0.5, 62, 70)
    bass(s, tuba, key, 4, verse, march_bass, -2, 96)
    pad(s, horns, key, 4, verse, 57, 62)
    drum_grid(s, drums, 4, 8, march, 96)
    hit(s, drums, 4, 0, CRASH, 110)

    # Theme again, brass in octaves, horns answering with the long line.
    melody(s, brass, key, 12, theme, 1, 100)
    melody(s, trumpet, key, 12, theme, 0, 92)
    pad(s, horns, key, 12, verse, 62, 74)
    arpeggio(s, strings, key, 12, verse, [0, 1, 2, 3, 2, 1], 0.5, 67, 74)
    bass(s, tuba, key, 12, verse, march_bass, -2, 100)
    drum_grid(s, drums, 12, 8, march, 104)
    hit(s, drums, 12, 0, CRASH, 118)

    # Trio: woodwind tune in F, pizzicato, side drum and tambourine.
    melody(s, flute, key, 20, trio_tune, 0, 92)
    arpeggio(s, pizz, key, 20, trio, [0, 2, 1, 2], 0.5, 60, 78)
    bass(s, tuba, key, 20, trio, [(0, 1.5, "r"), (2, 1.5, "5")], -2, 84)
    pad(s, strings, key, 20, trio, 57, 50)
    drum_grid(s, drums, 20, 8, light, 80)

    # Bridge: rising strings over a timpani roll.
    arpeggio(s, strings, key, 28, bridge, [0, 1, 2, 3, 4, 5, 4, 3], 0.5, 62, 84)
    bass(s, low, key, 28, bridge, [(0, 3.8, "r")], -1, 90)
    pad(s, horns, key, 28, bridge, 62, 80)
    for i in range(4):
        roll(s, timp, 28 + i, 0, 4, key.root(bridge[i], -2), 50 + 12 * i, 80 + 12 * i)
    roll(s, drums, 31, 0, 4, SNARE, 50, 120)

    # Tutti: the theme with choir and everything.
    melody(s, brass, key, 32, theme, 1, 108)
    melody(s, trumpet, key, 32, theme, 0, 100)
    pad(s, choir, key, 32, verse, 62, 80)
    arpeggio(s, strings, key, 32, verse, [0, 1, 2, 3, 2, 1], 0.5, 67, 84)
    bass(s, tuba, key, 32, verse, march_bass, -2, 106)
    drum_grid(s, drums, 32, 8, march, 110)
    hit(s, drums, 32, 0, CRASH, 124)
    for bar in range(32, 40):
        hit(s, timp, bar, 0, key.root(verse[bar - 32], -2), 100)

    # Strain: low brass heroic tune, horns above, toms driving.
    melody(s, low, key, 40, strain_tune, -1, 108)
    melody(s, horns, key, 40, strain_tune, 0, 92)
    arpeggio(s, strings, key, 40, strain, [0, 2, 1, 2], 0.25, 62, 70)
    bass(s, tuba, key, 40, strain, [(0, 0.5, "r"), (0.5, 0.5, "r"), (1, 1, "5"), (2, 0.5, "r"),
                                    (2.5, 0.5, "r"), (3, 1, "8")], -2, 100)
    drum_grid(s, drums, 40, 8, {TOM_LO: "x..x ..x. x..x ..x.", SNARE: "....X.......X...",
                                 KICK: "x.......x.x.....", HAT: "x.x.x.x.x.x.x.x."}, 100)
    hit(s, drums, 40, 0, CRASH, 118)

    # Coda: the head of the theme, then the last chord and the timpani.
    melody(s, brass, key, 48, theme[:8], 1, 110)
    melody(s, trumpet, key, 48, theme[:8], 0, 104)
    arpeggio(s, strings, key, 48, [0, 5], ostinato, 0.5, 62, 84)
    bass(s, tuba, key, 48, [0, 5], march_bass, -2, 104)
    drum_grid(s, drums, 48, 2, march, 110)
    for p in key.chord(0, 62) + [key.pitch(0, 1)]:
        brass.add(s.at(50), 7.5, p, 108)
        strings.add(s.at(50), 7.5, p, 96)
    tuba.add(s.at(50), 7.5, key.pitch(0, -2), 104)
    choir.add(s.at(50), 7.5, key.pitch(0, 0), 86)
    roll(s, timp, 50, 0, 6, key.pitch(0, -2), 70, 120)
    hit(s, timp, 51, 3.5, key.pitch(0, -2), 124)
    hit(s, drums, 50, 0, CRASH, 124)
    hit(s, drums, 51, 3.5, CRASH, 120)
    return s
