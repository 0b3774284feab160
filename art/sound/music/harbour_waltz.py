"""The score of Harbour Waltz. Map: a lilting waltz in D major at 138."""

from music.compose import (KICK, TAMBOURINE, TRIANGLE, Key, Song, arpeggio, bass, block, drum_grid,
                           hit, melody, pad)
from music.instruments import (ACCORDION, ACOUSTIC_BASS, CELLO, CLARINET, GLOCKENSPIEL, HARP,
                               NYLON, SLOW_STRINGS, VIOLIN)


def harbour_waltz():
    """Map: a lilting waltz in D major at 138. Violin tune over oom-pah guitar and bass, an
    accordion strain in B minor, a cello bridge in G with harp, the tune again with clarinet."""
    s = Song(138, "harbour_waltz", beats_per_bar=3)
    key = Key("D4", [0, 2, 4, 5, 7, 9, 11])
    violin = s.part("violin", VIOLIN, volume=96, pan=58, reverb=70)
    accordion = s.part("accordion", ACCORDION, volume=90, pan=72, reverb=50)
    clarinet = s.part("clarinet", CLARINET, volume=88, pan=40, reverb=60)
    cello = s.part("cello", CELLO, volume=96, pan=70, reverb=70)
    guitar = s.part("guitar", NYLON, volume=92, pan=36, reverb=50)
    harp = s.part("harp", HARP, volume=84, pan=88, reverb=70)
    strings = s.part("strings", SLOW_STRINGS, volume=70, pan=64, reverb=80)
    bassp = s.part("bass", ACOUSTIC_BASS, volume=100, reverb=30)
    glock = s.part("glockenspiel", GLOCKENSPIEL, volume=64, pan=84, reverb=70)
    drums = s.drums(volume=80, reverb=50)

    verse = [0, 0, 4, 4, 3, 3, 0, 4, 0, 0, 4, 4, 3, 4, 0, 0]
    strain = [5, 5, 1, 1, 2, "2:M", 5, 5, 3, 3, 1, 1, "2:M", "2:M", 5, 4]
    bridge = [3, 3, 0, 0, 3, 3, 4, 4, 5, 1, "4:sus4", "4:M"]
    tune = [(4, 2), (2, 1), (0, 2), (2, 1), (1, 2), (4, 1), (6, 3), (3, 2), (5, 1), (7, 2),
            (5, 1), (4, 1), (2, 1), (0, 1), (1, 3), (4, 2), (2, 1), (7, 2), (9, 1), (8, 2),
            (6, 1), (4, 3), (5, 1), (7, 1), (10, 1), (8, 2), (6, 1), (7, 3, 8), (None, 3)]
    strain_tune = [(9, 2), (7, 1), (5, 2), (7, 1), (8, 2), (7, 1), (5, 3), (6, 2), (4, 1),
                   (4.5, 2), (6, 1), (7, 1), (6, 1), (5, 1), (5, 3), (7, 2), (5, 1), (3, 2),
                   (5, 1), (8, 2), (10, 1), (8, 3), (9, 2), (8, 1), (6, 3), (5, 3), (4, 2),
                   (6, 1)]
    bridge_tune = [(3, 3), (5, 2), (4, 1), (2, 3), (0, 3), (3, 2), (5, 1), (7, 3), (6, 2),
                   (4, 1), (1, 3), (5, 2), (4, 1), (3, 2), (1, 1), (0, 3), (1, 3)]
    oom_pah = [(1, 0.8), (2, 0.8)]
    sway = {KICK: "x...........", TAMBOURINE: "....x...x...", TRIANGLE: "x..........."}
    light = {TAMBOURINE: "....x...x...", KICK: "x..........."}

    def waltz(bar, chords, velocity=76, walking=False):
        block(s, guitar, key, bar, chords, oom_pah, 60, velocity)
        steps = [(0, 0.95, "r"), (2, 0.9, "5")] if walking else [(0, 1.9, "r")]
        bass(s, bassp, key, bar, chords, steps, -2, velocity + 16)

    # Intro: the guitar and bass set the step.
    waltz(0, [0, 0, 4, 4], 70)
    drum_grid(s, drums, 2, 2, light, 66, 12)

    # The tune on the violin.
    melody(s, violin, key, 4, tune, 0, 94, 0.95)
    waltz(4, verse)
    drum_grid(s, drums, 4, 16, sway, 74, 12)

    # The accordion's strain in B minor, harp rippling, strings beneath.
    melody(s, accordion, key, 20, strain_tune, 0, 92, 0.9)
    waltz(20, strain, 74, True)
    arpeggio(s, harp, key, 20, strain, [0, 1, 2, 3, 4, 5], 0.5, 64, 62)
    pad(s, strings, key, 20, strain, 60, 56)
    drum_grid(s, drums, 20, 16, light, 70, 12)

    # The tune again: violin with clarinet a tenth below, glockenspiel in its second half.
    melody(s, violin, key, 36, tune, 0, 100, 0.95)
    melody(s, clarinet, key, 36, [(d - 2 if d is not None else None, b, *a)
                                  for d, b, *a in tune], -1, 84, 0.95)
    melody(s, glock, key, 44, tune[15:], 1, 70, 0.6)
    waltz(36, verse, 80, True)
    pad(s, strings, key, 36, verse, 64, 60)
    drum_grid(s, drums, 36, 16, sway, 78, 12)

    # Bridge in G: the cello sings, harp and held strings, no drums.
    melody(s, cello, key, 52, bridge_tune, -1, 96, 0.97)
    arpeggio(s, harp, key, 52, bridge, [0, 1, 2, 3, 4, 5], 0.5, 60, 70)
    pad(s, strings, key, 52, bridge, 57, 66)
    bass(s, bassp, key, 52, bridge, [(0, 2.9, "r")], -2, 80)

    # Last time: the first half of the tune by everyone, then the final chord.
    melody(s, violin, key, 64, tune[:15], 0, 104, 0.95)
    melody(s, accordion, key, 64, tune[:15], 0, 84, 0.9)
    waltz(64, verse[:8], 84, True)
    pad(s, strings, key, 64, verse[:8], 64, 66)
    drum_grid(s, drums, 64, 8, sway, 80, 12)
    for p in key.chord(0, 62):
        strings.add(s.at(72), 8.5, p, 74)
        accordion.add(s.at(72), 5.5, p, 80)
    violin.add(s.at(72), 8.5, key.pitch(0, 1), 90)
    bassp.add(s.at(72), 5.5, key.pitch(0, -2), 90)
    harp.add(s.at(72), 3.0, key.pitch(0, 1), 80)
    glock.add(s.at(72), 3.0, key.pitch(0, 2), 70)
    hit(s, drums, 72, 0, TRIANGLE, 90)
    return s
