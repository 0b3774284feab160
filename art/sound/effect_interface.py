"""Effect recipes of the interface, rewards, boosters, cards and capsules."""

from effect_building import ratchet
from kit import (bandpass, colored, crackle, curve, drive, env_adsr, env_exp, fm, harmonics,
                 highpass, lowpass, mix, noise, normalize, room, sine, sweep_lowpass)
from layers import arpeggio, blast, click, coin, metal_clank, modal, thump, tone, whoosh, zap
from pitch import BELL, BRASS, GLASS, note, notes


def click_new(rng):
    # A button: a small, dry plastic tick with a hint of pitch.
    tick = modal(rng, [2300, 3900, 6100], [0.012, 0.008, 0.005], [1, 0.5, 0.3], 0.06, 0.001)
    return mix(click(rng, 0.002, 2000, 9000) * 0.6, tick)


def tab(rng):
    # A tab: two soft ticks, lower and rounder than a button.
    tick = modal(rng, [1100, 2150, 3300], [0.02, 0.012, 0.008], [1, 0.4, 0.2], 0.09, 0.001)
    return mix(tick, (0.045, tick * 0.6))


def error(rng):
    # A refusal: a short, low, buzzing double bonk.
    b = harmonics(180.0, [1, 0.0, 0.5, 0.0, 0.3, 0.0, 0.2], 0.12) * env_adsr(0.12, 0.004, 0.05,
                                                                                0.7, 0.03)
    b2 = harmonics(150.0, [1, 0.0, 0.5, 0.0, 0.3, 0.0, 0.2], 0.16) * env_adsr(0.16, 0.004,
                                                                                 0.06, 0.7, 0.05)
    return mix(b, (0.14, b2))


def win(rng):
    # Victory: a bright brass fanfare with a cymbal swell and a held final chord.
    line = [("C5", 0.0, 0.16), ("E5", 0.16, 0.16), ("G5", 0.32, 0.16), ("C6", 0.48, 0.5),
            ("G5", 1.0, 0.16), ("C6", 1.16, 1.2)]
    voice = mix(*[(start, tone(note(n), d, BRASS, None, 0.02, 0.006)) for n, start, d in line])
    chord = mix(*[(1.16, tone(note(n), 1.2, BRASS[:5], None, 0.05, 0.004) * 0.4)
                  for n in ("E4", "G4", "C5")])
    cym = highpass(noise(2.2, rng), 5000) * env_adsr(2.2, 1.0, 0.5, 0.5, 1.0) * 0.08
    drum = mix(*[(w, thump(140, 70, 0.3, 0.08)) for w in (0.0, 0.48, 1.16)])
    return room(mix(voice * 0.5, chord, (0.1, cym), drum * 0.5), rng, 1.5, 0.3)


def lose(rng):
    # Defeat: a slow falling minor line on muted brass over a low drum roll that dies away.
    line = [("G4", 0.0, 0.4), ("F#4", 0.4, 0.4), ("F4", 0.8, 0.4), ("E4", 1.2, 1.3)]
    voice = mix(*[(start, tone(note(n), d, BRASS[:6], None, 0.04, 0.01)) for n, start, d in line])
    voice = lowpass(voice, 1800)
    roll = lowpass(crackle(2.5, rng, 40, 0.02), 300) * env_adsr(2.5, 0.3, 1.0, 0.5, 1.0)
    return room(mix(voice * 0.5, normalize(roll) * 0.3, (1.2, thump(80, 40, 0.8, 0.3) * 0.6)),
                rng, 1.6, 0.3)


def battle_lost(rng):
    # A base falls: a heavy detonation and a siren winding down.
    boom = blast(rng, 1.3, 2.2, 1.2, 0.8)
    siren_f = curve([(0, 880), (0.6, 900), (2.2, 300)], 2.2, "exp")
    siren = harmonics(siren_f, [1, 0.5, 0.3, 0.2]) * env_adsr(2.2, 0.2, 1.0, 0.8, 0.8) * 0.25
    return mix(boom, (0.4, siren))


def money_pay(rng):
    # Paying: a few coins dropped onto a counter.
    return mix(*[(0.06 * i + 0.01 * rng.random(), coin(rng, 2600 + 400 * rng.random(), 0.3) *
                  (1 - 0.15 * i)) for i in range(4)])


def res_get(rng):
    # A reward tallied: a quick shower of coins pouring in.
    return mix(*[(0.035 * i + 0.01 * rng.random(), coin(rng, 3000 + 1200 * rng.random(), 0.3) *
                  (0.5 + 0.5 * rng.random())) for i in range(12)])


def crystall_get(rng):
    # A crystal: glassy chimes sparkling upwards with a shimmer.
    chimes = arpeggio(notes("E6", "G#6", "B6", "E7"), 0.06, 0.8, GLASS, 0.35)
    sparkle = highpass(crackle(0.8, rng, 60, 0.0005), 6000) * env_exp(0.8, 0.3) * 0.6
    return room(mix(chimes * 0.4, sparkle), rng, 1.0, 0.3, 8000.0)


def pick_up(rng):
    # A pick-up: a quick bubbly two-note blip, up.
    a = tone(note("A5"), 0.09, (1, 0.3, 0.1), 0.06)
    b = tone(note("E6"), 0.18, (1, 0.3, 0.1), 0.08)
    return mix(a * 0.5, (0.07, b * 0.5))


def pick_up_anything(rng):
    # A crate or gift taken: a soft whoosh into a round pop and a bell.
    air = whoosh(rng, 0.25, 800, 3000, 1.2) * 0.3
    pop = thump(500, 250, 0.08, 0.02) * 0.5
    bell = tone(note("C6"), 0.6, BELL, 0.2) * 0.35
    return mix(air, (0.22, pop), (0.24, bell))


def hero_level_up(rng):
    # A hero rises a level: a climbing triad arpeggio on brass and bells, ending in a chord.
    up = arpeggio(notes("C5", "E5", "G5", "C6", "E6", "G6"), 0.07, 0.5, BRASS[:5], 0.2)
    top = mix(*[(0.45, tone(note(n), 1.0, BELL, 0.4) * 0.3) for n in ("C6", "E6", "G6")])
    return room(mix(up * 0.4, top), rng, 1.2, 0.3)


def booster_rage(rng):
    # Rage: a snarling, distorted rise with a war drum.
    s = 1.4
    f = curve([(0, 70), (1.0, 180), (s, 170)], s, "exp")
    snarl = drive(harmonics(f, [1 / k for k in range(1, 25)]) * 3, 3) * env_adsr(s, 0.1, 0.5,
                                                                                   0.7, 0.3)
    drums = mix(*[(w, thump(120, 55, 0.35, 0.1)) for w in (0.0, 0.35, 0.7, 0.88, 1.05)])
    return mix(lowpass(snarl, 2500) * 0.4, drums * 0.7)


def booster_money(rng):
    # A money booster: a cash drawer bell and a tumble of coins.
    bell = modal(rng, [2637, 5274, 7910], [0.5, 0.3, 0.2], [1, 0.4, 0.2], 1.0)
    drawer = mix(ratchet(rng, 0.12, 60, 1800) * 0.4, (0.12, metal_clank(rng, 500, 0.3, 0.05)))
    coins = res_get(rng)
    return mix(drawer, (0.15, bell * 0.4), (0.3, coins * 0.6))


def booster_ion_strike(rng):
    # An orbital ion strike: a rising charge whine, then a beam-crack and a blast.
    charge = sine(curve([(0, 300), (1.0, 3000)], 1.0, "exp")) * curve([(0, 0), (1.0, 1)], 1.0)
    charge += fm(curve([(0, 150), (1.0, 1500)], 1.0, "exp"), 1.5, 2.0) * 0.5
    beam = zap(rng, 0.6, 150, 1200) * env_exp(0.6, 0.2)
    boom = blast(rng, 1.0, 1.8, 1.0, 1.2)
    return mix(charge * 0.25, (1.0, beam * 0.6), (1.05, boom))


def card_plant(rng):
    # A card played: a paper slap on the table and a little sparkle of magic.
    slap = mix(click(rng, 0.003, 800, 7000), bandpass(noise(0.08, rng), 600, 5000) *
               env_exp(0.08, 0.015))
    sparkle = arpeggio(notes("A6", "C#7", "E7"), 0.05, 0.4, GLASS, 0.12)
    return mix(slap, (0.08, sparkle * 0.3))


def capsule_lock(variant):
    # A capsule's locks: a heavy bolt sliding home and a latch snapping shut (played low).
    def make(rng):
        slide = bandpass(noise(0.25, rng), 500 + 300 * variant, 3000) * env_adsr(0.25, 0.02, 0.1,
                                                                                 0.8, 0.05) * 0.3
        snap = metal_clank(rng, 900 - 250 * variant, 0.45, 0.07 + 0.04 * variant, 0.8)
        return mix(slide, (0.22, snap))
    return make


def capsule3_cut_air(rng):
    # A capsule seal cut: a pneumatic hiss of pressure escaping, strong then tapering.
    s = 1.3
    gas = highpass(colored(s, rng, -1.0), 1500) * env_adsr(s, 0.01, 0.4, 0.5, 0.6)
    gas = sweep_lowpass(gas, curve([(0, 12000), (s, 3000)], s, "exp"))
    return mix(metal_clank(rng, 1100, 0.2, 0.03) * 0.5, gas * 0.6)


def capsule3_glass(rng):
    # A glass cover shattering: a crack, ringing shards, and tinkling pieces falling.
    crack = click(rng, 0.01, 2000, 15000) * 1.5
    ring = modal(rng, [2900, 4100, 5300, 6900, 8800], [0.2, 0.15, 0.12, 0.08, 0.06],
                 [1, 0.8, 0.6, 0.5, 0.4], 0.6)
    tinkle = mix(*[(0.05 + rng.random() * 0.7, modal(rng, [rng.uniform(3000, 9000)], [0.05],
                                                     [1], 0.15) * rng.uniform(0.2, 0.6))
                   for _ in range(14)])
    return mix(crack, ring * 0.5, tinkle * 0.6)
