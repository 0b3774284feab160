"""Effect recipes of the towers, strikes and enemies firing and exploding, and the minigun's
continuous roll."""

import numpy as np

from kit import (bandpass, colored, crackle, curve, delay, env_adsr, env_exp, fade, fit, fm,
                 harmonics, lowpass, mix, n_of, noise, normalize, room, sine, sweep_lowpass, times)
from layers import (blast, click, coin, flame_roar, formant_voice, gunshot, metal_clank,
                    rocket_motor, thump, whoosh, zap)
from pitch import BRASS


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
