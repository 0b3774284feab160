"""The score of Open Road. Map: a bright, travelling F major at 100."""

from music.compose import (KICK, SHAKER, SIDE, SPLASH, Key, Song, arpeggio, bass, block, drum_grid,
                           hit, melody, pad)
from music.instruments import (CLARINET, FINGER_BASS, FLUTE, GLOCKENSPIEL, HORN, PIZZICATO,
                               SLOW_STRINGS, STEEL)


def open_road():
    """Map: a bright, travelling F major at 100. Strummed guitar and pizzicato, a flute tune
    with glockenspiel, a clarinet middle in D minor, light percussion."""
    s = Song(100, "open_road")
    key = Key("F4", [0, 2, 4, 5, 7, 9, 11])
    flute = s.part("flute", FLUTE, volume=98, pan=60, reverb=60)
    clarinet = s.part("clarinet", CLARINET, volume=96, pan=70, reverb=60)
    glock = s.part("glockenspiel", GLOCKENSPIEL, volume=70, pan=80, reverb=70)
    guitar = s.part("guitar", STEEL, volume=90, pan=40, reverb=50)
    pizz = s.part("pizzicato", PIZZICATO, volume=90, pan=90, reverb=50)
    strings = s.part("strings", SLOW_STRINGS, volume=74, pan=64, reverb=80)
    bassp = s.part("bass", FINGER_BASS, volume=100, reverb=20)
    horn = s.part("horn", HORN, volume=84, pan=40, reverb=70)
    drums = s.drums(volume=88, reverb=40)

    verse = [0, 4, 5, 3, 0, 4, 3, 4]
    middle = [5, 1, "2:M", 5, 3, 0, 1, "4:sus4"]
    theme = [(4, 0.5), (5, 0.5), (7, 1.5), (4, 0.5), (2, 1), (4, 1), (1, 1), (4, 1), (6, 1),
             (5, 1.5), (4, 0.5), (2, 1), (5, 1), (3, 3), (None, 1),
             (4, 0.5), (5, 0.5), (7, 1.5), (4, 0.5), (9, 1), (8, 1.5), (7, 0.5), (6, 1), (4, 1),
             (5, 1), (3, 1), (5, 1), (7, 1), (6, 1), (4, 1), (1, 2, 6)]
    middle_tune = [(5, 1.5), (4, 0.5), (2, 1), (5, 1), (4, 2), (1, 2), (6.5, 1.5), (5, 0.5),
                   (4, 1), (2, 1), (5, 4), (3, 1.5), (2, 1 / 2), (3, 1), (5, 1), (7, 2), (4, 2),
                   (4, 1), (5, 1), (6, 1), (7, 1), (8, 3), (None, 1)]
    strum = [(0, 0.9), (1, 0.4), (1.5, 0.9), (2.5, 0.4), (3, 0.4), (3.5, 0.4)]
    travel = {KICK: "x.......x.x.....", SIDE: "....x.......x...", SHAKER: "xxxxxxxxxxxxxxxx"}
    gentle = {KICK: "x.......x.......", SHAKER: "x.x.x.x.x.x.x.x."}

    # Intro: the guitar starts the journey, pizzicato joins.
    block(s, guitar, key, 0, [0, 4, 0, 4], strum, 60, 76)
    arpeggio(s, pizz, key, 2, [0, 4], [0, 2, 1, 2], 0.5, 67, 74)
    drum_grid(s, drums, 2, 2, gentle, 72)

    def interlude(bar):
        block(s, guitar, key, bar, [0, 4], strum, 60, 80)
        arpeggio(s, pizz, key, bar, [0, 4], [0, 2, 1, 2], 0.5, 67, 74)
        bass(s, bassp, key, bar, [0, 4], [(0, 1.4, "r"), (1.5, 0.5, "5"), (2, 1.9, "r")], -2, 90)

    # Theme on the flute.
    melody(s, flute, key, 4, theme, 0, 96)
    block(s, guitar, key, 4, verse, strum, 60, 78)
    arpeggio(s, pizz, key, 4, verse, [0, 2, 1, 2], 0.5, 67, 76)
    bass(s, bassp, key, 4, verse, [(0, 1.4, "r"), (1.5, 0.5, "5"), (2, 1.4, "r"),
                                   (3.5, 0.5, "3")], -2, 92)
    drum_grid(s, drums, 4, 10, travel, 80)
    interlude(12)

    # Theme again with glockenspiel on top and a horn countermelody.
    melody(s, flute, key, 14, theme, 0, 100)
    melody(s, glock, key, 14, theme, 1, 80)
    pad(s, horn, key, 14, verse, 57, 64)
    pad(s, strings, key, 14, verse, 64, 56)
    block(s, guitar, key, 14, verse, strum, 60, 80)
    bass(s, bassp, key, 14, verse, [(0, 1.4, "r"), (1.5, 0.5, "5"), (2, 1.4, "r"),
                                    (3.5, 0.5, "3")], -2, 96)
    drum_grid(s, drums, 14, 10, travel, 84)
    hit(s, drums, 14, 0, SPLASH, 80)
    interlude(22)

    # Middle: the clarinet in D minor over held strings, no drums but the shaker.
    melody(s, clarinet, key, 24, middle_tune, -1, 96)
    pad(s, strings, key, 24, middle, 60, 70)
    arpeggio(s, guitar, key, 24, middle, [0, 1, 2, 3, 2, 1, 0, 1], 0.5, 55, 70)
    bass(s, bassp, key, 24, middle, [(0, 3.8, "r")], -2, 84)
    drum_grid(s, drums, 24, 8, {SHAKER: "x.x.x.x.x.x.x.x."}, 60)

    # Return: the theme in full, and a last cadence.
    melody(s, flute, key, 32, theme, 0, 104)
    melody(s, glock, key, 32, theme, 1, 84)
    melody(s, clarinet, key, 32, theme, -1, 84)
    pad(s, strings, key, 32, verse, 64, 66)
    block(s, guitar, key, 32, verse, strum, 60, 84)
    arpeggio(s, pizz, key, 32, verse, [0, 2, 1, 2], 0.5, 67, 80)
    bass(s, bassp, key, 32, verse, [(0, 1.4, "r"), (1.5, 0.5, "5"), (2, 1.4, "r"),
                                    (3.5, 0.5, "3")], -2, 100)
    drum_grid(s, drums, 32, 10, travel, 86)
    interlude(40)
    for p in key.chord(0, 65):
        strings.add(s.at(42), 7.5, p, 80)
        guitar.add(s.at(42), 6.0, p, 84)
    flute.add(s.at(42), 7.5, key.pitch(0, 1), 90)
    bassp.add(s.at(42), 7.5, key.pitch(0, -2), 96)
    glock.add(s.at(42), 3.0, key.pitch(0, 2), 80)
    hit(s, drums, 42, 0, SPLASH, 84)
    return s
