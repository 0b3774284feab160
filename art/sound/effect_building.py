"""Effect recipes of towers going up, upgrades, mines, the welder, the teleport and the hero
plant."""

import numpy as np

from engines import piston
from kit import (bandpass, colored, crackle, curve, delay, env_adsr, env_exp, fit, fm, harmonics,
                 highpass, lowpass, mix, n_of, noise, normalize, pulse_train, sine, sweep_bandpass,
                 times)
from layers import arpeggio, hiss, metal_clank, modal, motor_whine, thump, tone, whoosh, zap
from pitch import BRASS, GLASS, note, notes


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
