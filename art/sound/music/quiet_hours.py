"""The score of Quiet Hours. Map: a calm A minor at 84 for planning."""

from music.compose import KICK, RIDE, SIDE, Key, Song, arpeggio, bass, drum_grid, melody, pad
from music.instruments import CELLO, CONTRABASS, FLUTE, HARP, HORN, OBOE, PIANO, SLOW_STRINGS


def quiet_hours():
    """Map: a calm A minor at 84 for planning. Piano and harp arpeggios under an oboe tune,
    a warmer C major middle with horn and strings, a soft pulse of rim and ride."""
    s = Song(84, "quiet_hours")
    key = Key("A3", [0, 2, 3, 5, 7, 8, 10])
    piano = s.part("piano", PIANO, volume=90, pan=54, reverb=70)
    harp = s.part("harp", HARP, volume=84, pan=84, reverb=70)
    oboe = s.part("oboe", OBOE, volume=96, pan=60, reverb=70)
    horn = s.part("horn", HORN, volume=90, pan=44, reverb=80)
    strings = s.part("strings", SLOW_STRINGS, volume=84, pan=70, reverb=80)
    cello = s.part("cello", CELLO, volume=86, pan=74, reverb=70)
    bassp = s.part("bass", CONTRABASS, volume=90, reverb=50)
    flute = s.part("flute", FLUTE, volume=86, pan=40, reverb=70)
    drums = s.drums(volume=74, reverb=60)

    verse = [0, 5, 2, 6, 0, 5, 3, "4:M"]
    middle = [2, 6, 0, 4, 5, 2, 3, "4:sus4"]
    theme = [(7, 1.5), (6, 0.5), (4, 1), (2, 1), (3, 2), (5, 2), (4, 1.5), (2, 0.5), (1, 1),
             (2, 1), (1, 4), (7, 1.5), (6, 0.5), (4, 1), (9, 1), (8, 2), (7, 1), (5, 1),
             (6, 1.5), (5, 0.5), (4, 1), (3, 1), (4, 4)]
    middle_tune = [(9, 2), (8, 1), (9, 1), (11, 3), (9, 1), (7, 2), (8, 1), (9, 1), (6, 4),
                   (7, 2), (8, 1), (9, 1), (10, 2), (9, 2), (8, 1), (7, 1), (8, 1), (5, 1),
                   (7, 4)]
    soft = {SIDE: "....x.......x...", RIDE: "x..x..x.x..x..x.", KICK: "x.........x....."}

    # Intro: the piano alone.
    arpeggio(s, piano, key, 0, [0, 5], [0, 1, 2, 3, 4, 3, 2, 1], 0.5, 57, 66)

    # Theme on the oboe, harp and piano weaving.
    melody(s, oboe, key, 2, theme, 1, 94, 0.97)
    arpeggio(s, piano, key, 2, verse, [0, 1, 2, 3, 4, 3, 2, 1], 0.5, 57, 68)
    arpeggio(s, harp, key, 2, verse, [0, 2, 4, 5], 1.0, 64, 64)
    pad(s, strings, key, 2, verse, 57, 52)
    bass(s, bassp, key, 2, verse, [(0, 3.9, "r")], -1, 80)

    # Middle in C: horn tune, strings warmer, the soft pulse comes in.
    melody(s, horn, key, 10, middle_tune, 0, 96, 0.97)
    pad(s, strings, key, 10, middle, 60, 70)
    arpeggio(s, harp, key, 10, middle, [0, 1, 2, 3, 4, 5, 4, 3], 0.5, 60, 70)
    bass(s, bassp, key, 10, middle, [(0, 2.9, "r"), (3, 0.9, "5")], -1, 86)
    drum_grid(s, drums, 10, 8, soft, 70)

    # Theme again, higher, flute and oboe together, the cello below.
    melody(s, oboe, key, 18, theme, 1, 96, 0.97)
    melody(s, flute, key, 18, theme, 2, 78, 0.97)
    melody(s, cello, key, 18, [(d - 7, b) for d, b, *_ in theme], 0, 80, 0.97)
    arpeggio(s, piano, key, 18, verse, [0, 1, 2, 3, 4, 3, 2, 1], 0.5, 57, 70)
    pad(s, strings, key, 18, verse, 64, 62)
    bass(s, bassp, key, 18, verse, [(0, 2.9, "r"), (3, 0.9, "5")], -1, 86)
    drum_grid(s, drums, 18, 8, soft, 74)

    # Bridge: strings and horn swell through new chords, then fall back to the piano.
    bridge = [3, 5, 1, "4:M", 3, "4:sus4"]
    pad(s, strings, key, 26, bridge, 60, 80)
    pad(s, horn, key, 26, bridge, 52, 72)
    arpeggio(s, harp, key, 26, bridge, [0, 1, 2, 3, 4, 5, 4, 3], 0.5, 64, 74)
    bass(s, bassp, key, 26, bridge, [(0, 3.9, "r")], -1, 86)
    melody(s, flute, key, 26, [(9, 4), (10, 4), (8, 4), (6.5, 4), (8, 4), (7, 4)], 0, 80)

    # Ending: the theme's first phrase on the piano, and a held A minor.
    arpeggio(s, piano, key, 32, [0, 5], [0, 1, 2, 3, 4, 3, 2, 1], 0.5, 57, 64)
    melody(s, oboe, key, 32, theme[:10], 1, 86, 0.97)
    for p in key.chord(0, 57) + [key.pitch(0, 1)]:
        piano.add(s.at(34), 7.5, p, 72)
        strings.add(s.at(34), 7.5, p, 60)
    bassp.add(s.at(34), 7.5, key.pitch(0, -1), 76)
    return s
