"""The game's music, written as notes. Battle tracks play in a fight (the first two open levels
1 and 2), map tracks everywhere else; the two lists share no track. Each track states a theme,
answers it with a contrasting section in another key area and texture, builds, and returns."""

from music.compose import (CRASH, HAT, KICK, OPEN_HAT, PEDAL_HAT, RIDE, SHAKER, SIDE, SNARE,
                           SPLASH, TAMBOURINE, TOM_LO, TOM_MID, TRIANGLE, Key, Song, arpeggio,
                           bass, block, drum_grid, hit, melody, pad, roll)

# General MIDI programs (numbered from 0).
PIANO, GLOCKENSPIEL, ACCORDION, NYLON, STEEL, OVERDRIVE, DISTORTION = 0, 9, 21, 24, 25, 29, 30
ACOUSTIC_BASS, VIOLIN = 32, 40
FINGER_BASS, PICK_BASS, CELLO, CONTRABASS, PIZZICATO, HARP, TIMPANI = 33, 34, 42, 43, 45, 46, 47
STRINGS, SLOW_STRINGS, CHOIR, TRUMPET, TROMBONE, TUBA, HORN = 48, 49, 52, 56, 57, 58, 60
BRASS, SYNTH_BRASS, OBOE, CLARINET, FLUTE, SAW_LEAD, WARM_PAD, TAIKO = (61, 62, 68, 71, 73, 81,
                                                                       89, 116)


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


BATTLE = {"music_battle_1": iron_march, "music_battle_2": steel_storm,
          "music_battle_3": dark_front}
MAP = {"music_map_1": open_road, "music_map_2": quiet_hours, "music_map_3": harbour_waltz}
TRACKS = {**BATTLE, **MAP}
