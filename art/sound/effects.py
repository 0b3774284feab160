"""Every effect clip of the game: one recipe each, with the gain the game plays it at, so that
mastering can set how loud it is heard in the mix rather than how loud the file is."""

import numpy as np

from engines import piston
from kit import (bandpass, colored, crackle, curve, delay, drive, env_adsr, env_exp, fade, fit,
                 fm, harmonics, highpass, lowpass, mix, n_of, noise, normalize, pulse_train,
                 room, sine, sweep_bandpass, sweep_lowpass, times)
from layers import (arpeggio, blast, click, coin, flame_roar, formant_voice, gunshot, hiss,
                    metal_clank, modal, motor_whine, rocket_motor, thump, tone, whoosh, zap)

# The game's own level for a clip: positional effects start at 0.7, times the type's volume.
POS = 0.7

# How loud each kind of clip should be heard in play (loudest 0.3 s, dBFS).
# A busy fight stacks many of them, so they leave headroom: see art/sound/mix_preview.
HUGE, LOUD, SHOT, MEDIUM, SOFT, UI = -16.0, -19.0, -22.0, -23.0, -25.0, -26.0


def note(name):
    """Frequency of a note name such as "C5" or "F#4"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    base = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        base, rest = base + 1, rest[1:]
    elif rest[0] == "b":
        base, rest = base - 1, rest[1:]
    return 440.0 * 2 ** ((base + 12 * (int(rest) - 4)) / 12)


def notes(*names):
    return [note(n) for n in names]


BRASS = (1, 0.8, 0.65, 0.5, 0.38, 0.28, 0.2, 0.14, 0.1)
BELL = (1, 0.0, 0.35, 0.0, 0.15)
GLASS = (1, 0.3, 0.1)


# Weapons -----------------------------------------------------------------------------------


def ghouse_shoot(variant):
    # Riflemen firing from the guard house: two or three rounds of a battle rifle.
    def make(rng):
        gaps = [[0.0, 0.11], [0.0, 0.09, 0.19], [0.0, 0.16]][variant]
        shots = [(g, gunshot(rng, 3000 + 500 * variant, 800 + 150 * i, 140, 0.025, 0.45))
                 for i, g in enumerate(gaps)]
        return mix(*shots)
    return make


def explosion(variant):
    # Shell and vehicle explosions of four weights and characters.
    size, length, debris, bright = [(0.8, 1.6, 1.0, 1.0), (1.1, 2.0, 1.5, 0.8),
                                    (0.6, 1.3, 0.6, 1.3), (1.4, 2.4, 2.0, 0.7)][variant]

    def make(rng):
        return blast(rng, size, length, debris, bright)
    return make


def tank_shoot(variant):
    # A tank's main gun: a hard crack, a chest-deep boom, echo off the hills, and the breech.
    def make(rng):
        crack = click(rng, 0.01, 600, 14000) * 2.0
        boom = lowpass(colored(0.9, rng, -3.0), 1400 - 200 * variant, 2) * env_exp(0.9, 0.09)
        sub = thump(95 - 10 * variant, 38, 1.0, 0.22) * 1.6
        shot = mix(crack, (0.001, normalize(boom) * 1.1), sub)
        shot = delay(shot, 0.21 + 0.05 * variant, 0.28, 3, 1500.0)
        breech = metal_clank(rng, 520 + 60 * variant, 0.4, 0.08, 0.8) * 0.25
        return room(mix(shot, (0.55 + 0.05 * variant, breech)), rng, 1.4, 0.25, 2200.0)
    return make


def bullet_hit(variant):
    # Rounds striking armour: a ping, a thud, a whining ricochet or a spray of fragments.
    def make(rng):
        if variant == 0:
            return mix(click(rng, 0.004), metal_clank(rng, 1900, 0.4, 0.1, 0.9) * 0.8)
        if variant == 1:
            rico = sine(curve([(0, 3600), (0.45, 1700)], 0.45, "exp")) * env_exp(0.45, 0.15, 0.01)
            return mix(click(rng, 0.004), (0.01, rico * 0.5), metal_clank(rng, 1400, 0.2, 0.04))
        if variant == 2:
            thud = lowpass(noise(0.2, rng), 900) * env_exp(0.2, 0.025) * 2
            return mix(click(rng, 0.003, 1000), thud, metal_clank(rng, 820, 0.3, 0.05, 0.6) * 0.5)
        frags = bandpass(crackle(0.35, rng, 300, 0.0008), 2500, 11000) * env_exp(0.35, 0.08)
        return mix(click(rng, 0.004), metal_clank(rng, 2500, 0.25, 0.05, 0.9) * 0.5, frags)
    return make


def soldier_die(variant):
    # A soldier hit: a short cry and the body falling on the dirt.
    f0s = [[(0, 210), (0.12, 250), (0.4, 150)], [(0, 170), (0.1, 190), (0.35, 110)],
           [(0, 250), (0.2, 290), (0.5, 170)]][variant]
    vowels = [[[700, 1200, 2600], [450, 900, 2400]], [[600, 1000, 2500], [350, 700, 2300]],
              [[750, 1300, 2700], [500, 1000, 2500]]][variant]

    def make(rng):
        length = f0s[-1][0]
        cry = formant_voice(rng, curve(f0s, length, "exp"), vowels, length, 0.25)
        cry = fade(normalize(cry), 0.015, 0.08)
        fall = lowpass(noise(0.25, rng), 500, 2) * env_exp(0.25, 0.04) * 1.5
        gear = bandpass(crackle(0.3, rng, 200, 0.001), 1500, 7000) * env_exp(0.3, 0.06) * 0.4
        return room(mix(cry * 0.8, (length * 0.8, fall), (length * 0.82, gear)), rng, 0.6, 0.2)
    return make


def rocket_launch(variant):
    # A rocket leaving its rail: ignition pop and a hissing roar moving away.
    def make(rng):
        return rocket_motor(rng, 1.3 + 0.25 * variant, 650 + 150 * variant, 0.5 + 0.1 * variant,
                            150 + 80 * variant)
    return make


def azs_shoot(rng):
    # The flame tower: a whoomp of ignition, then a roaring, crackling jet of fire.
    s = 1.8
    ignite = mix(thump(120, 45, 0.4, 0.09) * 1.2,
                 whoosh(rng, 0.35, 400, 2500, 1.2) * 0.8)
    roar = flame_roar(rng, s, 110, 1300, 11.0)
    env = curve([(0, 0), (0.08, 1), (s - 0.5, 0.85), (s, 0)], s)
    return mix(ignite, (0.03, normalize(roar) * env * 0.8))


def azs_sniper_shoot(rng):
    # A long rifle: a very sharp crack and an echo rolling back across the valley.
    shot = gunshot(rng, 5000, 1400, 160, 0.02, 0.3)
    tail = lowpass(colored(1.4, rng, -4), 1200) * env_exp(1.4, 0.35, 0.08) * 0.25
    return mix(delay(shot, 0.33, 0.35, 3, 1800.0), (0.05, tail))


def lighting_damage(rng):
    # A tesla bolt: a snap, a fierce buzzing arc and a crackling fade.
    s = 0.8
    arc = zap(rng, s, 120.0, 900.0) * env_exp(s, 0.25, 0.003)
    snap = click(rng, 0.006, 1500, 15000) * 2
    return mix(snap, arc)


def air_strike(rng):
    # A strike plane screams over and its bombs land in a walking string of blasts.
    s = 3.4
    jet = whoosh(rng, 1.6, 900, 5000, 0.8) + whoosh(rng, 1.6, 300, 1200, 0.6)
    whine = sine(curve([(0, 3000), (1.6, 2200)], 1.6, "exp")) * np.sin(np.pi * np.linspace(
        0, 1, n_of(1.6))) ** 2 * 0.1
    booms = [(1.0 + 0.32 * i, blast(rng, 0.8 + 0.15 * i, 1.5, 1.0, 1.0) * (0.8 + 0.1 * i))
             for i in range(4)]
    return fit(mix((0.0, normalize(jet + whine) * 0.6), *booms), n_of(s))


def topol_missile_start(rng):
    # A ballistic missile leaving its launcher: a deep ignition and a long thundering rise.
    s = 3.2
    pop = mix(thump(80, 30, 1.0, 0.3) * 1.4, click(rng, 0.01, 300, 8000))
    roar = sweep_lowpass(colored(s, rng, -3.5), curve([(0, 300), (0.6, 2500), (s, 900)], s, "exp"))
    crk = bandpass(crackle(s, rng, 350, 0.0012), 700, 5000) * 0.6
    env = curve([(0, 0), (0.15, 0.7), (0.7, 1.0), (s, 0.0)], s) ** 1.2
    return room(mix(pop, (0.05, normalize(normalize(roar) + crk * 0.5) * env)), rng, 1.5, 0.2)


def topol_explosion(rng):
    # The warhead: a huge blast, a shock wave, and a long, low rolling thunder.
    big = blast(rng, 2.0, 3.5, 2.5, 0.8)
    thunder = lowpass(colored(4.0, rng, -6.0), 160) * env_exp(4.0, 1.2, 0.4)
    return mix(big, (0.25, normalize(thunder) * 0.5))


def katana_missile_start(rng):
    # A rocket battery fires a quick ripple of small missiles.
    return mix(*[(0.11 * i, rocket_motor(rng, 0.9, 900 + 80 * i, 0.6, 260) * (1 - 0.08 * i))
                 for i in range(4)])


def katana_explosion(rng):
    # A small warhead: a sharp, bright bang with a spray of fragments and little rumble.
    bang = blast(rng, 0.55, 1.3, 1.8, 1.6)
    frags = bandpass(crackle(0.6, rng, 400, 0.0008), 3000, 12000) * env_exp(0.6, 0.15) * 0.3
    return mix(bang, (0.02, frags))


def agerichon_build(rng):
    # An alien cannon grows: wet organic swells and rising metallic chirps.
    s = 1.9
    t = times(s)
    f = curve([(0, 90), (s, 220)], s, "exp")
    body = fm(f, 1.41, 3 + 2 * np.sin(2 * np.pi * 3.1 * t)) * env_adsr(s, 0.3, 0.8, 0.6, 0.4)
    chirps = mix(*[(0.2 + 0.33 * i, sine(curve([(0, 700 + 150 * i), (0.15, 1900 + 200 * i)], 0.15,
                                                "exp")) * env_exp(0.15, 0.05) * 0.3)
                   for i in range(5)])
    goo = bandpass(noise(s, rng), 200, 900) * (0.5 + 0.5 * np.sin(2 * np.pi * 6 * t)) * 0.3
    return mix(body * 0.6, chirps, goo * env_adsr(s, 0.2, 0.5, 0.5, 0.5))


def agerichon_shoot(rng):
    # The alien cannon spits a plasma blob: a gurgling charge and a warbling release.
    s = 0.9
    charge = fm(curve([(0, 150), (0.25, 600)], 0.25, "exp"), 2.01, 4.0) * env_adsr(0.25, 0.2,
                                                                                    0.1, 1, 0.02)
    shot = fm(curve([(0, 900), (0.65, 180)], 0.65, "exp"), 0.5, curve([(0, 8), (0.65, 1)], 0.65))
    shot *= env_exp(0.65, 0.2, 0.003)
    splat = lowpass(noise(0.3, rng), 1200) * env_exp(0.3, 0.05)
    return fit(mix(charge * 0.5, (0.24, shot), (0.24, splat * 0.8)), n_of(s))


def doomsday_start(rng):
    # The boss ship arrives: an enormous low horn over rumbling engines, and a hammering of doors.
    s = 3.6
    t = times(s)
    horn = harmonics(curve([(0, 49), (0.5, 55), (s, 52)], s, "exp"), BRASS)
    horn = sweep_lowpass(horn, curve([(0, 200), (1.2, 1600), (s, 400)], s, "exp"))
    horn *= env_adsr(s, 0.6, 1.0, 0.8, 1.2)
    rumble = lowpass(colored(s, rng, -6), 120) * (0.6 + 0.4 * np.sin(2 * np.pi * 0.7 * t))
    clanks = mix(*[(1.6 + 0.45 * i, metal_clank(rng, 180, 0.5, 0.12, 0.6)) for i in range(3)])
    return fit(mix(normalize(horn), normalize(rumble) * 0.5, clanks * 0.5), n_of(s))


def doomsday_shoot(rng):
    # The boss ship's heavy rocket: a hatch bang, a deep ignition and a roaring climb.
    hatch = metal_clank(rng, 240, 0.4, 0.08, 0.6)
    motor = rocket_motor(rng, 1.8, 420, 0.5, 120)
    return mix(hatch * 0.6, (0.12, motor), (0.12, thump(70, 30, 0.8, 0.25)))


# Building ----------------------------------------------------------------------------------


def ratchet(rng, seconds, rate, base=2400.0):
    idx = pulse_train(np.full(n_of(seconds), rate), rng, 0.05)
    return mix(*[(k / 44100, metal_clank(rng, base * rng.uniform(0.9, 1.1), 0.05, 0.012, 0.8))
                 for k in idx])


def hammer(rng, when, wood=True):
    if wood:
        knock = modal(rng, [380, 860, 1450], [0.05, 0.03, 0.02], [1, 0.5, 0.3], 0.25)
        return mix(*[(w, knock * rng.uniform(0.7, 1.0)) for w in when])
    return mix(*[(w, metal_clank(rng, 700 * rng.uniform(0.9, 1.1), 0.35, 0.08)) for w in when])


def build_ghouse(rng):
    # Sandbags and planks: thumps of bags dropped and a mallet knocking posts in.
    bag = lowpass(noise(0.25, rng), 400) * env_exp(0.25, 0.05) * 2 + \
        bandpass(crackle(0.25, rng, 300, 0.001), 1000, 4000) * env_exp(0.25, 0.06) * 0.4
    return mix(bag, (0.28, bag * 0.8), hammer(rng, [0.6, 0.8, 1.0], True))


def build_minigun(rng):
    # The gun is mounted: a heavy clunk, a belt fed in, the bolt racked, the barrels spun up.
    s = 1.8
    spin = motor_whine(curve([(0, 90), (0.7, 900)], 0.7, "exp"), (1, 0.4, 0.3, 0.2, 0.15, 0.1))
    spin *= np.sin(np.pi * np.linspace(0, 1, len(spin))) * 0.4
    belt = ratchet(rng, 0.35, 28, 3000)
    return fit(mix(metal_clank(rng, 380, 0.5, 0.1), (0.35, belt * 0.6),
                   (0.8, metal_clank(rng, 1100, 0.3, 0.05, 0.9)),
                   (1.0, spin)), n_of(s))


def build_holo(rng):
    # A hologram projector powers up: a rising shimmer of detuned tones and a soft glassy bloom.
    s = 1.6
    f = curve([(0, 300), (1.0, 1200), (s, 1200)], s, "exp")
    layers_ = sum(sine(f * r) for r in (1.0, 1.005, 1.5, 2.01))
    shimmer = layers_ * env_adsr(s, 0.6, 0.4, 0.5, 0.5)
    bloom = arpeggio(notes("E6", "B6", "E7"), 0.08, 0.6, GLASS, 0.2)
    return mix(shimmer * 0.3, (0.9, bloom * 0.4), hiss(rng, s, 4000, 12000) *
               env_adsr(s, 0.5, 0.4, 0.3, 0.5) * 0.05)


def build_tank(rng):
    # A tank is rolled in: hull clank, turret ring grinding round, a diesel starting.
    s = 2.3
    hull = metal_clank(rng, 160, 0.7, 0.18, 0.6)
    grind = sweep_bandpass(noise(0.8, rng), curve([(0, 400), (0.8, 700)], 0.8), 10) * \
        np.sin(np.pi * np.linspace(0, 1, n_of(0.8))) * 0.5
    motor, _ = piston(rng, 1.1, [(0, 300), (0.3, 1200), (1.1, 800)], 6, [(70, 25, 4)], 800, 0.02,
                      90, 0.6)
    motor *= curve([(0, 0), (0.1, 1), (0.8, 0.9), (1.1, 0)], 1.1)
    return fit(mix(hull, (0.4, grind), (1.15, motor * 0.7)), n_of(s))


def build_pvo(rng):
    # An anti-aircraft mount: servos slew the launcher, a lock clicks, a radar bleep answers.
    servo = motor_whine(curve([(0, 500), (0.3, 900), (0.6, 600)], 0.6, "exp"))
    servo *= np.sin(np.pi * np.linspace(0, 1, len(servo))) * 0.3
    bleep = tone(note("A6"), 0.08, GLASS) * 0.3
    return mix(servo, (0.65, metal_clank(rng, 900, 0.3, 0.05)), (0.8, servo * 0.6),
               (1.45, metal_clank(rng, 1200, 0.25, 0.04)), (1.55, bleep), (1.7, bleep))


def build_azs(rng):
    # The flame tower's fuel: a tank valve opened, fuel gushing, the pilot light popping alight.
    s = 1.4
    valve = metal_clank(rng, 650, 0.3, 0.05)
    gush = bandpass(noise(0.6, rng), 300, 2000) * np.abs(lowpass(noise(0.6, rng), 12)) * 25
    pilot = mix(thump(160, 70, 0.3, 0.05), whoosh(rng, 0.3, 600, 2000, 1.5) * 0.5)
    return fit(mix(valve, (0.2, gush * 0.4 * env_adsr(0.6, 0.05, 0.3, 0.6, 0.2)), (0.85, pilot)),
               n_of(s))


def build_buldozer(rng):
    # A bulldozer: its diesel barking awake and the blade scraping gravel.
    motor, _ = piston(rng, 1.6, [(0, 500), (0.4, 1600), (1.6, 1100)], 4, [(80, 30, 4)], 900,
                      0.025, 100, 0.65)
    motor *= curve([(0, 0), (0.1, 1), (1.3, 0.8), (1.6, 0)], 1.6)
    scrape = bandpass(noise(0.8, rng) + crackle(0.8, rng, 800, 0.001), 500, 4000)
    scrape *= np.sin(np.pi * np.linspace(0, 1, n_of(0.8)))
    return mix(motor * 0.8, (0.9, normalize(scrape) * 0.4))


def build_radar(rng):
    # A radar mast: a motor spins the dish up and it answers with sonar-like pings.
    spin = motor_whine(curve([(0, 100), (1.0, 600)], 1.0, "exp"), (1, 0.3, 0.2))
    spin *= curve([(0, 0), (0.2, 0.4), (0.9, 0.4), (1.0, 0)], 1.0)
    ping = tone(note("E6"), 0.7, (1, 0.2), 0.18)
    ping = delay(ping, 0.15, 0.35, 2, 6000.0)
    return mix(spin * 0.5, (0.8, ping * 0.5), (1.3, ping * 0.3))


def build_oil(rng):
    # An oil pump: a pump jack squeaks through a stroke and crude glugs up the pipe.
    squeak = sweep_bandpass(noise(0.4, rng), curve([(0, 1500), (0.4, 1100)], 0.4, "exp"), 30)
    squeak *= np.sin(np.pi * np.linspace(0, 1, n_of(0.4))) * 2.5
    glug = mix(*[(0.1 * i, sine(curve([(0, 160 + 30 * (i % 3)), (0.08, 300)], 0.08, "exp")) *
                  env_exp(0.08, 0.025)) for i in range(6)])
    return mix(metal_clank(rng, 300, 0.4, 0.1) * 0.6, (0.15, squeak * 0.6), (0.75, glug * 0.5),
               (0.8, squeak * 0.5))


def build_katana(rng):
    # A rocket battery: the rack raised on hydraulics, missiles slotted in with sharp latches.
    hyd = bandpass(noise(0.8, rng), 800, 4000) * env_adsr(0.8, 0.05, 0.3, 0.7, 0.15) * 0.3
    motor = motor_whine(curve([(0, 200), (0.8, 320)], 0.8), (1, 0.5, 0.3)) * 0.15
    latches = mix(*[(0.95 + 0.14 * i, metal_clank(rng, 1300 + 100 * i, 0.2, 0.035, 0.9))
                    for i in range(4)])
    return mix(hyd + motor * env_adsr(0.8, 0.05, 0.3, 0.7, 0.15), latches * 0.7)


def build_tesla(rng):
    # A tesla coil charges: a rising hum, spitting sparks and a crack as it comes alive.
    s = 1.6
    f = curve([(0, 50), (1.3, 220), (s, 220)], s, "exp")
    hum = harmonics(f, [1, 0.6, 0.5, 0.3, 0.3, 0.2]) * env_adsr(s, 1.0, 0.5, 0.8, 0.3) * 0.3
    sparks = highpass(crackle(s, rng, 150, 0.0006), 2500) * curve([(0, 0), (1.3, 1), (s, 0.3)],
                                                                   s)
    return mix(hum, sparks * 0.5, (1.25, zap(rng, 0.3, 110) * env_exp(0.3, 0.08) * 0.6))


def build_topol(rng):
    # A missile launcher erects: deep hydraulics heaving, metal creaking, a massive lock.
    s = 2.6
    heave = lowpass(colored(s, rng, -4), 400) * env_adsr(s, 0.2, 0.5, 0.8, 0.4)
    pump = motor_whine(curve([(0, 70), (2.0, 110), (s, 60)], s, "exp"), (1, 0.6, 0.4, 0.3)) * 0.3
    creak = sweep_bandpass(noise(1.0, rng), curve([(0, 260), (1.0, 380)], 1.0, "exp"), 28) * 2
    creak *= np.sin(np.pi * np.linspace(0, 1, n_of(1.0)))
    lock = mix(metal_clank(rng, 140, 0.7, 0.2, 0.5), thump(80, 40, 0.5, 0.1))
    return fit(mix(normalize(heave) * 0.5 + pump * env_adsr(s, 0.2, 0.5, 0.8, 0.4),
                   (0.6, creak * 0.4), (2.05, lock)), n_of(s + 0.4))


def build_tower(rng):
    # A tower is put on its plate: a frame set down, bolts driven, a closing clunk.
    return mix(metal_clank(rng, 230, 0.5, 0.1, 0.6), (0.3, ratchet(rng, 0.3, 20, 2000) * 0.5),
               (0.7, ratchet(rng, 0.25, 22, 2300) * 0.4), (1.0, metal_clank(rng, 480, 0.4, 0.08)))


def update(rng):
    # A tower upgrade: tools rattle, and a bright rising arpeggio says it is stronger.
    rise = arpeggio(notes("C5", "E5", "G5", "C6"), 0.07, 0.45, BRASS[:5], 0.15)
    return mix(ratchet(rng, 0.25, 25, 2600) * 0.4, (0.25, rise * 0.45))


def mines_stand(rng):
    # A mine laid: pressed into the dirt, armed with a click and two quick beeps.
    press = lowpass(noise(0.15, rng), 600) * env_exp(0.15, 0.03) * 1.3
    arm = metal_clank(rng, 1600, 0.2, 0.03, 0.9)
    beep = tone(1900.0, 0.06, (1, 0.2)) * 0.3
    return mix(press, (0.15, arm * 0.6), (0.35, beep), (0.47, beep))


def welding(rng):
    # An arc welder: a crackling, sizzling buzz that flickers.
    s = 1.6
    t = times(s)
    sizzle = highpass(crackle(s, rng, 2500, 0.0004), 1800) + bandpass(noise(s, rng), 3000, 9000) \
        * 0.25
    buzz = harmonics(100.0, [0.3, 1, 0.3, 0.6, 0.2, 0.3], s) * 0.12
    flicker = 0.6 + 0.4 * (np.sin(2 * np.pi * 13 * t) > -0.3)
    return normalize(sizzle + buzz) * flicker * env_adsr(s, 0.02, 0.5, 0.9, 0.2)


def weapon_teleport(rng):
    # A tower teleported: a falling sweep sucked away, a hollow pop, a rising sweep arriving.
    down = fm(curve([(0, 1600), (0.35, 200)], 0.35, "exp"), 1.5, 2.5) * env_adsr(0.35, 0.02, 0.2,
                                                                                  0.8, 0.05)
    up = fm(curve([(0, 200), (0.45, 2200)], 0.45, "exp"), 1.5, 2.5) * env_adsr(0.45, 0.02, 0.2,
                                                                                0.8, 0.15)
    pop = thump(300, 120, 0.1, 0.02)
    air = whoosh(rng, 0.8, 3000, 600, 1.0) * 0.2
    return mix(down * 0.4, air, (0.36, pop * 0.6), (0.42, up * 0.4))


def hero_plant(rng):
    # A hero takes the field: a heavy boots-first landing and a short heroic call.
    land = mix(thump(90, 40, 0.5, 0.1) * 1.3, lowpass(noise(0.3, rng), 700) * env_exp(0.3, 0.05))
    dust = bandpass(crackle(0.4, rng, 500, 0.001), 1000, 6000) * env_exp(0.4, 0.1) * 0.3
    call = arpeggio(notes("G4", "C5", "G5"), 0.1, 0.45, BRASS, 0.3)
    return mix(land, (0.02, dust), (0.25, call * 0.35))


# Interface and rewards ---------------------------------------------------------------------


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


# The minigun loop ---------------------------------------------------------------------------

# Rounds a second, and how many fit the loop; a whole number of rounds makes the loop seamless.
MINIGUN_RATE = 50
MINIGUN_ROUNDS = 60


def minigun_loop(rng):
    # A rotary gun firing: a dense roll of dry shots over the whirr of its barrels, with the
    # echo added around the loop so that its end runs into its start.
    length = MINIGUN_ROUNDS / MINIGUN_RATE
    n = n_of(length)
    dry = np.zeros(n)
    for i in range(MINIGUN_ROUNDS):
        body_hz = 1100 * rng.uniform(0.9, 1.1)
        shot = mix(click(rng, 0.004, 1900, 14000) * 1.2,
                   bandpass(noise(0.06, rng), body_hz * 0.4, body_hz * 2.5) * env_exp(0.06, 0.008),
                   thump(220, 130, 0.06, 0.009) * 0.9)
        shot *= rng.uniform(0.75, 1.0)
        start = int(i * n / MINIGUN_ROUNDS) + rng.integers(0, 40)
        np.add.at(dry, (start + np.arange(len(shot))) % n, shot)
    brass = np.zeros(n)
    for i in range(0, MINIGUN_ROUNDS, 3):
        c = coin(rng, 4200 + 300 * rng.random(), 0.15) * 0.08
        np.add.at(brass, (int(i * n / MINIGUN_ROUNDS) + 900 + np.arange(len(c))) % n, c)
    # The drive motor turns four times a round, a whole number of turns in the loop.
    whirr = harmonics(MINIGUN_RATE * 4.0, [1, 0.4, 0.2], length) * 0.03
    cycle = dry + brass
    wet = room(np.tile(cycle, 3), rng, 0.5, 1.0, 3000.0)[n:2 * n] - cycle
    rattle = bandpass(noise(length, rng), 1500, 6000) * 0.04
    return cycle + wet * 0.2 + whirr + rattle


EFFECTS = {}


def effect(name, recipe, played_gain, target_db, loop=False):
    EFFECTS[name] = {"recipe": recipe, "gain": played_gain, "target": target_db, "loop": loop}


effect("AirStrike", air_strike, POS * 0.9, LOUD)
effect("BattleLost", battle_lost, 1.0, LOUD)
effect("BuildGhouse", build_ghouse, POS, MEDIUM)
effect("BuildMinigun", build_minigun, POS, MEDIUM)
effect("BuildHolo", build_holo, POS, MEDIUM)
effect("BuildTank", build_tank, POS, MEDIUM)
effect("BuildPvo", build_pvo, POS, MEDIUM)
effect("BuildAzs", build_azs, POS, MEDIUM)
effect("BuildBuldozer", build_buldozer, POS, MEDIUM)
effect("BuildRadar", build_radar, POS, MEDIUM)
effect("BuildOil", build_oil, POS, MEDIUM)
effect("BuildKatana", build_katana, POS, MEDIUM)
effect("BuildTesla", build_tesla, POS, MEDIUM)
effect("BuildTopol", build_topol, POS * 0.9, MEDIUM)
for v in range(3):
    effect(f"ghouseShoots_{v + 1}", ghouse_shoot(v), POS * 0.4, SHOT)
for v in range(4):
    effect(f"explosions_{v + 1}", explosion(v), POS, LOUD)
for v in range(3):
    effect(f"tankShoots_{v + 1}", tank_shoot(v), POS, LOUD)
for v in range(4):
    effect(f"bulletsHits_{v + 1}", bullet_hit(v), POS * 0.6, SOFT)
for v in range(3):
    effect(f"soldierDies_{v + 1}", soldier_die(v), POS * 0.3, SOFT)
for v in range(3):
    effect(f"rocketLaunches_{v + 1}", rocket_launch(v), POS * 0.9, SHOT)
effect("azsShoot", azs_shoot, POS, SHOT)
effect("heroPlant", hero_plant, 0.9, MEDIUM)
effect("ClickNew", click_new, 0.7, UI)
effect("Tab", tab, 0.7, UI)
effect("Error", error, 0.7, SOFT)
effect("win", win, 1.0, LOUD)
effect("lose", lose, 1.0, LOUD)
effect("moneyPay", money_pay, 1.0, SOFT)
effect("resGet", res_get, 1.0, SOFT)
effect("crystallGet", crystall_get, 1.0, MEDIUM)
effect("pickUp", pick_up, 1.0, SOFT)
effect("pickUpAnything", pick_up_anything, 1.0, SOFT)
effect("heroLevelUp", hero_level_up, 1.0, MEDIUM)
effect("update", update, 0.9, MEDIUM)
effect("minesStand", mines_stand, 0.7, SOFT)
effect("buildTower", build_tower, POS * 0.7, MEDIUM)
effect("topolMissileStart", topol_missile_start, POS * 0.9, LOUD)
effect("topolExplosion", topol_explosion, POS * 0.9, HUGE)
effect("katanaMissileStart", katana_missile_start, POS * 0.9, SHOT)
effect("katanaExplosion", katana_explosion, POS * 0.9, LOUD)
effect("azsSniperShoot", azs_sniper_shoot, POS * 0.2, SHOT)
effect("lightingDamage", lighting_damage, POS * 0.2, SHOT)
effect("boosterRage", booster_rage, 0.9, MEDIUM)
effect("boosterMoney", booster_money, 0.9, MEDIUM)
effect("boosterIonStrike", booster_ion_strike, 0.9, LOUD)
effect("cardPlant", card_plant, 0.9, SOFT)
effect("welding", welding, 0.9, SOFT)
effect("weaponTeleport", weapon_teleport, 0.9, MEDIUM)
effect("agerichonBuild", agerichon_build, POS * 0.5, MEDIUM)
effect("agerichonShoot", agerichon_shoot, POS * 0.5, SHOT)
effect("doomsdayStart", doomsday_start, POS * 0.5, LOUD)
effect("doomsdayShoot", doomsday_shoot, POS * 0.5, LOUD)
effect("capsuleLock1", capsule_lock(0), 0.5, SOFT)
effect("capsuleLock2", capsule_lock(1), 0.5, SOFT)
effect("capsule3CutAir", capsule3_cut_air, 0.5, SOFT)
effect("capsule3Glass", capsule3_glass, 0.5, MEDIUM)
# A continuous roll sits under the single shots.
effect("minigun", minigun_loop, 0.15, SHOT - 5, loop=True)
