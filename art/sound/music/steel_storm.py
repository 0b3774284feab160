"""The score of Steel Storm. Battle: driving rock in E minor at 152."""

from music.compose import (CRASH, HAT, KICK, OPEN_HAT, PEDAL_HAT, RIDE, SNARE, TOM_LO, TOM_MID,
                           Key, Song, bass, block, drum_grid, hit, melody, pad, roll)
from music.instruments import (CHOIR, DISTORTION, OVERDRIVE, PICK_BASS, SAW_LEAD, SYNTH_BRASS,
                               WARM_PAD)


def steel_storm():
    """Battle: driving rock in E minor at 152. A palm-muted power-chord riff, a saw lead and a
    distorted guitar trading the tune, a half-time chorus in C with choir, a breakdown."""
    s = Song(152, "steel_storm")
    key = Key("E4", [0, 2, 3, 5, 7, 8, 10])
    rhythm = s.part("rhythm guitar", OVERDRIVE, volume=90, pan=30, reverb=30)
    rhythm2 = s.part("rhythm guitar 2", OVERDRIVE, volume=84, pan=98, reverb=30)
    lead = s.part("lead", SAW_LEAD, volume=84, pan=60, reverb=50, chorus=40)
    solo = s.part("solo guitar", DISTORTION, volume=88, pan=70, reverb=60)
    bassg = s.part("bass", PICK_BASS, volume=108, reverb=10)
    stabs = s.part("brass stabs", SYNTH_BRASS, volume=82, pan=50, reverb=50)
    choir = s.part("choir", CHOIR, volume=76, reverb=80)
    padp = s.part("pad", WARM_PAD, volume=70, reverb=70)
    drums = s.drums(volume=110, reverb=25)

    riff_chords = ["0:5", "0:5", "5:5", "6:5"]
    verse = riff_chords * 2
    chorus = [5, 6, 2, 4, 5, 6, "4:sus4", "4:M"]
    riff = [(0, 0.4), (0.5, 0.4), (1, 0.4), (1.5, 0.2), (1.75, 0.4), (2.5, 0.4), (3, 0.4),
            (3.5, 0.4)]
    verse_tune = [(7, 1), (6, 0.5), (7, 0.5), (9, 1), (7, 1), (4, 3), (None, 1),
                  (5, 1), (4, 0.5), (5, 0.5), (7, 1), (5, 1), (6, 2), (4, 1), (6, 1),
                  (7, 1), (6, 0.5), (7, 0.5), (9, 1), (10, 1), (11, 2), (9, 1), (7, 1),
                  (8, 1), (7, 1), (6, 1), (4, 1), (7, 3, 10), (None, 1)]
    chorus_tune = [(9, 2), (7, 1), (9, 1), (10, 2), (9, 1), (8, 1), (7, 3), (6, 1), (8, 4),
                   (9, 2), (7, 1), (9, 1), (10, 2), (11, 1), (12, 1), (11, 2), (10, 2),
                   (11, 3, 8), (None, 1)]
    solo_line = []
    for bar in range(8):
        base = [7, 9, 10, 9, 7, 6, 4, 6] if bar % 2 == 0 else [9, 11, 12, 11, 9, 7, 8, 11]
        shift = [0, 0, -2, -1, 0, 0, -2, -3][bar]
        solo_line += [(d + shift, 0.5) for d in base]
    rock = {KICK: "x...x.x...x.x...", SNARE: "....X.......X...", HAT: "x.x.x.x.x.x.x.x."}
    half = {KICK: "x.......x.x.....", SNARE: "........X.......", RIDE: "x.x.x.x.x.x.x.x."}
    drive_beat = {KICK: "x.x.x.x.x.x.x.x.", SNARE: "....X.......X..X", OPEN_HAT: "x...x...x...x..."}

    def riffs(bar, chords, velocity=96):
        block(s, rhythm, key, bar, chords, riff, 52, velocity)
        block(s, rhythm2, key, bar, chords, riff, 52, velocity - 6)
        bass(s, bassg, key, bar, chords, [(t, l, "r") for t, l in riff], -2, 100)

    # Intro: the riff alone, then the drums.
    block(s, rhythm, key, 0, riff_chords, riff, 52, 96)
    riffs(2, riff_chords[2:])
    drum_grid(s, drums, 2, 2, {HAT: "x.x.x.x.x.x.x.x.", KICK: "x.......x......."}, 90)
    roll(s, drums, 3, 3, 1, SNARE, 70, 120)

    # Verse: the saw lead sings over the riff.
    riffs(4, verse)
    melody(s, lead, key, 4, verse_tune, 0, 96)
    drum_grid(s, drums, 4, 8, rock, 104)
    hit(s, drums, 4, 0, CRASH, 118)

    # Verse again: the guitar doubles the tune an octave down, stabs on the off-beats.
    riffs(12, verse)
    melody(s, lead, key, 12, verse_tune, 0, 100)
    melody(s, solo, key, 12, verse_tune, -1, 92)
    block(s, stabs, key, 12, verse, [(1.5, 0.3), (3.5, 0.3)], 64, 86)
    drum_grid(s, drums, 12, 8, rock, 108)
    hit(s, drums, 12, 0, CRASH, 120)

    # Chorus in half time: choir and pad in C, the tune broad.
    block(s, rhythm, key, 20, chorus, [(0, 1.9), (2, 1.9)], 55, 90)
    block(s, rhythm2, key, 20, chorus, [(0, 3.9)], 50, 84)
    bass(s, bassg, key, 20, chorus, [(0, 1.5, "r"), (1.5, 0.5, "r"), (2, 2, "5")], -2, 100)
    melody(s, lead, key, 20, chorus_tune, 0, 104)
    pad(s, choir, key, 20, chorus, 64, 84)
    pad(s, padp, key, 20, chorus, 57, 70)
    drum_grid(s, drums, 20, 8, half, 106)
    hit(s, drums, 20, 0, CRASH, 120)
    hit(s, drums, 24, 0, CRASH, 114)

    # Solo over the riff, driving beat.
    riffs(28, verse, 90)
    melody(s, solo, key, 28, solo_line, 0, 104, 0.98)
    drum_grid(s, drums, 28, 8, drive_beat, 106)
    hit(s, drums, 28, 0, CRASH, 120)

    # Breakdown: bass and toms only, then a build.
    bass(s, bassg, key, 36, ["0:5"] * 4, [(0, 0.4, "r"), (0.75, 0.4, "r"), (1.5, 0.4, "8"),
                                         (2.5, 0.4, "r"), (3, 0.4, "5")], -2, 104)
    drum_grid(s, drums, 36, 3, {TOM_LO: "x..x..x...x..x..", KICK: "x.....x...x.....",
                                 PEDAL_HAT: "..x...x...x...x."}, 100)
    roll(s, drums, 39, 0, 4, SNARE, 50, 124)
    pad(s, padp, key, 36, [0, 0, 5, "4:M"], 57, 60)

    # Verse and chorus once more, the chorus lifted by stabs.
    riffs(40, verse, 100)
    melody(s, lead, key, 40, verse_tune, 0, 104)
    melody(s, solo, key, 40, verse_tune, 0, 90)
    drum_grid(s, drums, 40, 8, rock, 110)
    hit(s, drums, 40, 0, CRASH, 124)
    block(s, rhythm, key, 48, chorus, [(0, 1.9), (2, 1.9)], 55, 96)
    block(s, rhythm2, key, 48, chorus, [(0, 0.9), (1, 0.9), (2, 0.9), (3, 0.9)], 50, 88)
    bass(s, bassg, key, 48, chorus, [(b / 2, 0.45, "r") for b in range(8)], -2, 104)
    melody(s, lead, key, 48, chorus_tune, 0, 108)
    melody(s, solo, key, 48, chorus_tune, 0, 96)
    pad(s, choir, key, 48, chorus, 64, 92)
    block(s, stabs, key, 48, chorus, [(0, 0.4), (2.5, 0.4)], 64, 92)
    drum_grid(s, drums, 48, 8, rock, 112)
    hit(s, drums, 48, 0, CRASH, 124)

    # Ending: the riff twice and a held E5 with a crash.
    riffs(56, riff_chords[:2], 104)
    drum_grid(s, drums, 56, 2, drive_beat, 112)
    for p in key.chord("0:5", 52) + [key.pitch(0, -1)]:
        rhythm.add(s.at(58), 7.0, p, 110)
        rhythm2.add(s.at(58), 7.0, p, 104)
    bassg.add(s.at(58), 7.0, key.pitch(0, -2), 110)
    choir.add(s.at(58), 7.0, key.pitch(0, 0), 90)
    hit(s, drums, 58, 0, CRASH, 127)
    hit(s, drums, 58, 0, KICK, 120)
    roll(s, drums, 59, 0, 3, TOM_MID, 60, 120, 6)
    hit(s, drums, 59, 3.5, CRASH, 124)
    hit(s, drums, 59, 3.5, KICK, 124)
    return s
