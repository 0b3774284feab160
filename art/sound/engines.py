"""The engine sound each enemy kind announces itself with when it enters the map: a few seconds
of its motor arriving, working and moving on. One recipe a kind, from a handful of motor models
(piston engines, turbines, rotors, propellers, tracks, boots)."""

import numpy as np

from kit import (bandpass, colored, crackle, curve, drive, env_exp, fade, fit, harmonics,
                 highpass, lowpass, mix, n_of, noise, normalize, place, pulse_train, resonances,
                 sine, sweep_bandpass, sweep_lowpass, times)
from layers import flame_roar, footsteps, formant_voice, hiss, metal_clank

LENGTH = 3.0


def passing(seconds, arrive=0.35, leave=0.9, peak_at=None):
    """Level of a vehicle driving in, working, and moving away."""
    peak_at = peak_at if peak_at is not None else seconds * 0.45
    return curve([(0, 0), (arrive, 0.75), (peak_at, 1.0), (seconds - leave, 0.8), (seconds, 0)],
                 seconds)


def doppler(seconds, shift=0.05, centre=None):
    """Pitch factor of a source that passes the listener at `centre` seconds."""
    centre = centre if centre is not None else seconds * 0.5
    t = times(seconds)
    return 1 + shift * -np.tanh((t - centre) * 2.5)


def combustion(rng, rpm, cylinders, grain=0.012, tone_hz=180.0, grit=0.5, jitter=0.04,
               variants=6):
    """Firing pulses of a four-stroke engine: rpm is a curve, each cylinder fires every other
    turn. Each pulse is a short burst of noise and a damped tone, a little different each time."""
    fire_rate = np.asarray(rpm) / 60.0 * cylinders / 2
    idx = pulse_train(fire_rate, rng, jitter)
    n = len(fire_rate)
    out = np.zeros(n)
    for v in range(variants):
        g_noise = lowpass(noise(grain, rng), tone_hz * 6) * grit
        g_tone = sine(tone_hz * rng.uniform(0.9, 1.1), grain) * (1 - grit)
        g = (g_noise + g_tone) * env_exp(grain, grain / 3.5, 0.0006)
        pick = idx[v::variants]
        out += place(pick, g, n, rng.uniform(0.7, 1.0, len(pick)))
    return out


def piston(rng, seconds, profile, cylinders, exhaust, muffler, grain=0.012, tone_hz=180.0,
           grit=0.5, jitter=0.04, drive_amount=1.5):
    rpm = curve(profile, seconds)
    pulses = combustion(rng, rpm, cylinders, grain, tone_hz, grit, jitter)
    body = resonances(pulses, exhaust)
    body = lowpass(body, muffler, 2)
    return drive(normalize(body), drive_amount), rpm


def road_noise(rng, seconds, level=0.25, top=500.0):
    return normalize(lowpass(colored(seconds, rng, -6.0), top, 2)) * level


def track_clatter(rng, seconds, speed_curve, link_hz=7.0, ring=900.0, level=0.4):
    """Tank tracks: the links striking the sprockets at a rate that follows the speed."""
    n = n_of(seconds)
    idx = pulse_train(np.asarray(speed_curve) * link_hz, rng, 0.1)
    out = np.zeros(n)
    for k in idx:
        c = metal_clank(rng, ring * rng.uniform(0.85, 1.15), 0.15, 0.03, 0.7)
        end = min(n, k + len(c))
        out[k:end] += c[: end - k] * rng.uniform(0.5, 1.0)
    squeal = bandpass(noise(seconds, rng), 2500, 4200) * 0.06 * lowpass(noise(seconds, rng), 3)
    return normalize(out + squeal) * level


def gear_whine(rpm, ratio, level=0.08, amps=(1, 0.3, 0.15)):
    return normalize(harmonics(np.asarray(rpm) / 60.0 * ratio, list(amps))) * level


def turbine(rng, seconds, whine_hz, roar_lo, roar_hi, pitch, whine_level=0.35):
    """A gas turbine or jet: broadband roar and two close turbine tones that beat."""
    roar = bandpass(colored(seconds, rng, -2.5), roar_lo, roar_hi, 1)
    f = whine_hz * np.asarray(pitch)
    whine = harmonics(f, [1, 0.25]) + 0.6 * harmonics(f * 1.013, [1, 0.2])
    return normalize(roar) + normalize(whine) * whine_level


def rotor_slap(rng, seconds, slap_hz, blade_decay=0.05, top=900.0):
    """Helicopter blades: a broadband thud at every blade pass."""
    n = n_of(seconds)
    idx = pulse_train(np.full(n, slap_hz), rng, 0.01)
    grain = lowpass(noise(0.12, rng), top, 2) * env_exp(0.12, blade_decay, 0.004)
    grain += sine(70.0, 0.12) * env_exp(0.12, blade_decay * 0.8, 0.003) * 0.6
    return normalize(place(idx, grain, n, rng.uniform(0.85, 1.0, len(idx))))


def propeller(rng, seconds, blade_hz_curve, buzz_top=1200.0, grain=0.008):
    """Propeller blades chopping air: a buzzy pulse at the blade-pass rate."""
    n = n_of(seconds)
    idx = pulse_train(blade_hz_curve, rng, 0.02)
    g = bandpass(noise(grain, rng), 80, buzz_top) * env_exp(grain, grain / 3, 0.0005)
    return normalize(place(idx, g, n))


def tv_sweep(x, fc):
    return sweep_lowpass(x, fc, 2)


def thump_low(rng):
    return lowpass(noise(0.3, rng), 250, 2) * env_exp(0.3, 0.07) * 3 + \
        sine(curve([(0, 90), (0.3, 40)], 0.3, "exp")) * env_exp(0.3, 0.1) * 0.8


def finish(x, seconds, env):
    x = x[: n_of(seconds)] * env[: n_of(seconds)]
    return fade(x, 0.02, 0.1)


def abrams(rng, s):
    # A turbine tank: whistling gas turbine over the clatter and squeal of its tracks.
    speed = curve([(0, 0.6), (1.0, 1.0), (s, 1.05)], s)
    pitch = curve([(0, 0.8), (0.8, 1.05), (s, 1.0)], s) * doppler(s, 0.02)
    t = turbine(rng, s, 2650.0, 200, 3500, pitch, 0.3)
    tracks = track_clatter(rng, s, speed, 9.0, 700.0, 0.7)
    rumble = road_noise(rng, s, 0.7, 160)
    return finish(normalize(t) * 0.5 + tracks + rumble, s, passing(s))


def atv(rng, s):
    # A quad bike: one small cylinder buzzing high, blipped twice.
    prof = [(0, 3500), (0.4, 7500), (0.7, 5200), (1.1, 8200), (1.6, 6000), (s, 7000)]
    e, rpm = piston(rng, s, prof, 1, [(240, 60, 3), (900, 200, 1.5)], 3500, 0.006, 320, 0.6)
    return finish(e * 0.9 + road_noise(rng, s, 0.15, 700), s, passing(s))


def belaz(rng, s):
    # A giant mining dump truck: a huge slow diesel, turbo whistle and electric wheel motors.
    prof = [(0, 650), (1.2, 900), (s, 950)]
    e, rpm = piston(rng, s, prof, 16, [(55, 20, 5), (110, 30, 3), (330, 90, 1)], 700, 0.03, 75,
                    0.7, 0.03, 2.0)
    turbo = harmonics(curve([(0, 3800), (s, 5200)], s), [1]) * 0.025
    motors = gear_whine(rpm, 24, 0.06)
    return finish(e + turbo + motors + road_noise(rng, s, 0.4, 120), s, passing(s))


def buggy(rng, s):
    # A dune buggy: an air-cooled flat four, revving hard through gear changes.
    prof = [(0, 2500), (0.7, 5600), (0.8, 3600), (1.5, 6000), (1.6, 4100), (s, 5000)]
    e, rpm = piston(rng, s, prof, 4, [(160, 50, 3), (520, 120, 2)], 2600, 0.01, 220, 0.55)
    return finish(e + road_noise(rng, s, 0.25, 900), s, passing(s))


def bus(rng, s):
    # A city bus: a six-cylinder diesel pulling away, a hiss of its air brakes at the end.
    prof = [(0, 700), (1.4, 1700), (1.6, 1100), (s, 1500)]
    e, rpm = piston(rng, s, prof, 6, [(90, 30, 4), (250, 70, 2)], 1200, 0.02, 110, 0.6, 0.03)
    brake = hiss(rng, 0.5, 2500, 9000) * env_exp(0.5, 0.18, 0.01) * 0.35
    return finish(mix(e + road_noise(rng, s, 0.3, 300), (s - 0.85, brake)), s, passing(s))


def chameleon(rng, s):
    # A stealth aircraft: a muffled jet whose sound shimmers as it fades from sight.
    pitch = doppler(s, 0.06)
    j = turbine(rng, s, 1900.0, 150, 1600, pitch, 0.2)
    t = times(s)
    shimmer = 1 + 0.6 * np.sin(2 * np.pi * (0.8 + 1.5 * t / s) * t)
    j = tv_sweep(j * shimmer, curve([(0, 600), (s * 0.5, 2600), (s, 500)], s, "exp"))
    return finish(j, s, passing(s, 0.6, 1.2))


def clever(rng, s):
    # A light propeller plane circling: a small engine and a two-blade prop.
    pitch = doppler(s, 0.07)
    prof = [(0, 2600), (s, 2700)]
    e, rpm = piston(rng, s, prof, 4, [(180, 60, 2)], 1800, 0.01, 200, 0.5)
    prop = propeller(rng, s, rpm / 60 * 2 * pitch, 1400)
    return finish(e * 0.6 + prop * 0.7, s, passing(s, 0.7, 1.0))


def dirigible(rng, s):
    # An airship: slow propellers thrumming, a soft motor and the creak of its frame.
    t = times(s)
    thr = propeller(rng, s, np.full(len(t), 19.0), 500, 0.03)
    motor, _ = piston(rng, s, [(0, 1500), (s, 1550)], 2, [(60, 20, 2)], 500, 0.02, 90, 0.4)
    creak = sweep_bandpass(noise(0.7, rng), curve([(0, 420), (0.7, 330)], 0.7, "exp"), 25) * \
        np.sin(np.pi * np.linspace(0, 1, n_of(0.7))) * 1.2
    return finish(mix(thr * 0.7 + motor * 0.6 + road_noise(rng, s, 0.2, 90), (1.2, creak)), s,
                  passing(s, 0.8, 1.0))


def dodge(rng, s):
    # A pickup with a V8: a deep burble and a roar as it floors it.
    prof = [(0, 900), (0.5, 900), (1.3, 3800), (1.5, 2600), (s, 3000)]
    e, rpm = piston(rng, s, prof, 8, [(110, 40, 4), (300, 80, 2)], 1500, 0.014, 140, 0.5, 0.08)
    return finish(e + road_noise(rng, s, 0.25, 400), s, passing(s))


def drone(rng, s):
    # A quadcopter: four small rotors whose slightly different speeds make a beating buzz.
    t = times(s)
    out = np.zeros(len(t))
    for i, base in enumerate((182.0, 188.0, 176.0, 193.0)):
        f = base * (1 + 0.03 * lowpass(noise(s, rng), 2) * 30) * doppler(s, 0.03)
        out += harmonics(f, [1, 0.6, 0.45, 0.35, 0.25, 0.2, 0.15]) * (1 + 0.2 * i)
    air = bandpass(noise(s, rng), 800, 5000) * 0.2
    return finish(normalize(out) + air, s, passing(s, 0.5, 1.0))


def fighter(rng, s):
    # A jet fighter flying over fast: rising roar, a scream at the pass, a deep rumble behind.
    pitch = doppler(s, 0.12, s * 0.45)
    j = turbine(rng, s, 3300.0, 80, 6000, pitch, 0.3)
    j = tv_sweep(j, curve([(0, 1500), (s * 0.42, 9000), (s * 0.6, 2500), (s, 700)], s, "exp"))
    env = curve([(0, 0), (s * 0.42, 1), (s * 0.55, 0.8), (s, 0)], s) ** 1.5
    return finish(j, s, env)


def fisher(rng, s):
    # A fishing boat's outboard: a two-stroke buzz, spluttering, with water slapping the hull.
    prof = [(0, 4200), (0.5, 5200), (s, 5000)]
    # Two-stroke: fires on every turn, so twice the four-stroke rate.
    e, rpm = piston(rng, s, prof, 2, [(350, 90, 3), (1100, 250, 1)], 3000, 0.005, 400, 0.7, 0.12)
    water = bandpass(noise(s, rng), 200, 1500) * (0.5 + 0.5 * np.abs(lowpass(noise(s, rng),
                                                                           4)) * 40)
    return finish(e + normalize(water) * 0.25, s, passing(s))


def galaxy(rng, s):
    # A heavy four-engined transport plane: a deep rolling drone of several turbofans.
    pitch = doppler(s, 0.04)
    out = np.zeros(n_of(s))
    for k, w in enumerate((1500.0, 1530.0, 1480.0, 1555.0)):
        out += turbine(rng, s, w, 50, 900, pitch, 0.15) * (1 - 0.1 * k)
    throb = 1 + 0.25 * np.sin(2 * np.pi * 1.7 * times(s))
    return finish(normalize(lowpass(out, 1800)) * throb, s, passing(s, 1.0, 1.2))


def gruzovik(rng, s):
    # An army truck: a rattly V8 diesel shifting up a gear, its loose body banging.
    prof = [(0, 1000), (1.1, 2300), (1.3, 1500), (s, 2000)]
    e, rpm = piston(rng, s, prof, 8, [(95, 35, 4), (270, 70, 2)], 1300, 0.018, 120, 0.6, 0.05)
    bangs = np.zeros(n_of(s))
    for when in (0.6, 1.9, 2.3):
        c = metal_clank(rng, 260, 0.3, 0.06, 0.5)
        bangs = mix(bangs, (when, c * 0.4))
    return finish(e + bangs[: n_of(s)] + road_noise(rng, s, 0.3, 300), s, passing(s))


def hunter(rng, s):
    # An armoured car: a turbo diesel with the whistle of its turbo spooling up.
    prof = [(0, 1300), (1.6, 3000), (s, 2800)]
    e, rpm = piston(rng, s, prof, 6, [(130, 40, 3), (390, 100, 1.5)], 1600, 0.013, 160, 0.55)
    turbo = harmonics(rpm * 2.6, [1, 0.2]) * 0.05
    return finish(e + turbo + road_noise(rng, s, 0.3, 400), s, passing(s))


def jeep(rng, s):
    # A light jeep: a throaty four-cylinder on a bumpy track.
    prof = [(0, 1500), (0.9, 3400), (1.1, 2300), (s, 3000)]
    e, rpm = piston(rng, s, prof, 4, [(150, 50, 3), (420, 100, 2)], 2000, 0.012, 190, 0.5, 0.06)
    bumps = lowpass(noise(s, rng), 90) * 6
    return finish(e * (1 + 0.25 * np.tanh(bumps)) + road_noise(rng, s, 0.3, 500), s, passing(s))


def jumper(rng, s):
    # A hopping walker: a revving engine and the pneumatic thump and hiss of each jump.
    prof = [(0, 2200), (0.6, 4200), (0.9, 2600), (1.7, 4500), (2.0, 2600), (s, 3000)]
    e, rpm = piston(rng, s, prof, 4, [(140, 40, 3)], 1800, 0.012, 170, 0.5)
    out = e * 0.5
    for when in (0.75, 1.85):
        jump = mix(thump_low(rng), (0.02, hiss(rng, 0.35, 1500, 7000) * env_exp(0.35, 0.1) * 0.5))
        out = mix(out, (when, jump))
    return finish(out, s, passing(s))


def k700(rng, s):
    # A big farm tractor: a slow, clattering diesel with a loose cab rattling on it.
    prof = [(0, 800), (1.5, 1500), (s, 1400)]
    e, rpm = piston(rng, s, prof, 8, [(70, 25, 5), (200, 60, 2)], 900, 0.025, 90, 0.65, 0.05, 2.2)
    knock = highpass(combustion(rng, rpm, 8, 0.002, 3000, 1.0), 2500) * 0.2
    rattle = bandpass(crackle(s, rng, 40, 0.003), 600, 3000) * 0.3
    return finish(e + knock + rattle + road_noise(rng, s, 0.3, 200), s, passing(s))


def phoenix(rng, s):
    # A fire-bird craft: a roaring afterburner that flares and crackles.
    roar = flame_roar(rng, s, 90, 2500, 5.0)
    whine = harmonics(curve([(0, 900), (1.0, 1300), (s, 1200)], s), [1, 0.3]) * 0.15
    flare = curve([(0, 0.6), (0.9, 1.0), (1.2, 0.7), (2.0, 1.0), (s, 0.7)], s)
    return finish(normalize(roar) * flare + whine, s, passing(s))


def piligrim(rng, s):
    # A crawling field generator: a heavy diesel under a throbbing electric hum that freezes.
    prof = [(0, 900), (s, 1100)]
    e, rpm = piston(rng, s, prof, 6, [(80, 30, 3)], 800, 0.02, 95, 0.6)
    t = times(s)
    hum = harmonics(60.0, [1, 0.8, 0.5, 0.6, 0.3, 0.35, 0.2], s) * \
        (0.6 + 0.4 * np.sin(2 * np.pi * 1.3 * t))
    icy = sweep_bandpass(noise(s, rng), curve([(0, 3000), (s, 6000)], s, "exp"), 8) * 0.3
    return finish(e * 0.6 + normalize(hum) * 0.45 + icy, s, passing(s))


def rat(rng, s):
    # A raider plane diving in: a screaming small jet and a rush of air.
    pitch = doppler(s, 0.15, s * 0.4)
    j = turbine(rng, s, 4200.0, 300, 8000, pitch, 0.5)
    j = tv_sweep(j, curve([(0, 2500), (s * 0.38, 12000), (s * 0.55, 3000), (s, 1200)], s, "exp"))
    env = curve([(0, 0), (s * 0.38, 1), (s * 0.5, 0.7), (s, 0)], s) ** 2
    return finish(j, s, env)


def rotorcraft(rng, s):
    # A transport helicopter: rotor blades slapping, turbine whine, tail rotor buzz.
    slap = rotor_slap(rng, s, 5.2, 0.05)
    tail = propeller(rng, s, np.full(n_of(s), 36.0), 1500, 0.006) * 0.3
    whine = harmonics(1800 * doppler(s, 0.03), [1, 0.3]) * 0.08
    return finish(slap + tail + whine + road_noise(rng, s, 0.2, 200), s, passing(s, 0.7, 1.0))


def sapsan(rng, s):
    # A gyrocopter hopping over the road: a buzzing pusher prop and a freewheeling rotor.
    prof = [(0, 4500), (1.0, 5500), (s, 5200)]
    e, rpm = piston(rng, s, prof, 2, [(200, 60, 2)], 2500, 0.008, 260, 0.5)
    prop = propeller(rng, s, rpm / 60 * 2, 2000)
    rotor = rotor_slap(rng, s, 8.5, 0.03, 600) * 0.5
    return finish(e * 0.5 + prop * 0.6 + rotor, s, passing(s))


def scara(rng, s):
    # A six-legged walker: servos whining and feet clanking on the tarmac.
    n = n_of(s)
    out = np.zeros(n)
    for i, when in enumerate(np.arange(0.1, s - 0.2, 0.37)):
        sweep = curve([(0, 700), (0.2, 1100 + 60 * (i % 3))], 0.2, "exp")
        servo = harmonics(sweep, [1, 0.5, 0.3, 0.2]) * np.sin(np.pi * np.linspace(0, 1,
                                                                                  n_of(0.2)))
        foot = metal_clank(rng, 300 + 40 * (i % 2), 0.3, 0.05, 0.6)
        out = mix(out, (when, servo * 0.15), (when + 0.18, foot * 0.6))
    hum = harmonics(110.0, [1, 0.5, 0.3], s) * 0.06
    return finish(out[:n] + fit(hum, n), s, passing(s))


def school_bus(rng, s):
    # A school bus: a petrol V8 bus pulling off after two toots of its horn.
    prof = [(0, 800), (0.9, 800), (1.9, 2600), (s, 2300)]
    e, rpm = piston(rng, s, prof, 8, [(100, 30, 3), (280, 70, 2)], 1400, 0.016, 130, 0.55)
    h1 = harmonics(370.0, [1, 0.7, 0.5, 0.4], 0.18) + harmonics(466.0, [1, 0.6, 0.4], 0.18)
    h1 = fade(h1, 0.01, 0.03) * 0.18
    return finish(mix(e * 0.8 + road_noise(rng, s, 0.25, 350), (0.25, h1), (0.5, h1)), s,
                  passing(s))


def solder(rng, s):
    # A squad on foot: marching boots, rattling kit, a barked order.
    boots = footsteps(rng, s, 2.2, 1.0, 1.0) + footsteps(rng, s, 2.3, 0.9, 0.8) * 0.8
    kit = bandpass(crackle(s, rng, 25, 0.002), 2000, 8000) * 0.3
    f0 = curve([(0, 140), (0.25, 165), (0.45, 120)], 0.45, "exp")
    shout = formant_voice(rng, f0, [[650, 1100, 2500], [400, 800, 2400]], 0.45, 0.3)
    shout = fade(normalize(shout) * 0.35, 0.02, 0.1)
    return finish(mix(normalize(boots + kit), (0.5, shout)), s, passing(s, 0.3, 0.8))


def triada(rng, s):
    # A three-axle heavy carrier: a big V12 diesel and its six tyres drumming.
    prof = [(0, 900), (1.5, 2000), (s, 1900)]
    e, rpm = piston(rng, s, prof, 12, [(70, 25, 4), (180, 50, 3), (500, 120, 1)], 1000, 0.02, 85,
                    0.6, 0.03, 2.0)
    tyres = bandpass(noise(s, rng), 80, 400) * 0.4
    return finish(e + normalize(tyres) * 0.3, s, passing(s))


def tribola(rng, s):
    # A tandem three-rotor lifter: interleaved rotor slaps and a deep turbine.
    slaps = rotor_slap(rng, s, 4.1, 0.06) + rotor_slap(rng, s, 4.6, 0.05, 700) * 0.7 + \
        rotor_slap(rng, s, 5.3, 0.04, 1100) * 0.5
    whine = harmonics(1200 * doppler(s, 0.03), [1, 0.4]) * 0.06
    return finish(normalize(slaps) + whine + road_noise(rng, s, 0.25, 150), s, passing(s, 0.8, 1.0))


def trucker(rng, s):
    # A long-haul semi: a big straight-six diesel, a shift, an air horn blast.
    prof = [(0, 900), (1.0, 1800), (1.15, 1200), (s, 1700)]
    e, rpm = piston(rng, s, prof, 6, [(75, 25, 4), (220, 60, 2)], 1000, 0.022, 100, 0.6, 0.03)
    horn = harmonics(233.0, [1, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3], 0.55) + harmonics(
        277.0, [1, 0.7, 0.6, 0.5, 0.4], 0.55)
    horn = fade(horn, 0.03, 0.08) * 0.2
    return finish(mix(e + road_noise(rng, s, 0.3, 250), (1.6, horn)), s, passing(s))


def viper(rng, s):
    # An electric strike car: a rising inverter whine, tyre hiss, no exhaust at all.
    f = curve([(0, 400), (1.8, 2200), (s, 2400)], s, "exp")
    whine = harmonics(f, [1, 0.15, 0.4, 0.1, 0.2]) + 0.5 * harmonics(f * 1.5, [1])
    tyres = bandpass(noise(s, rng), 300, 3000) * 0.5
    return finish(normalize(whine) * 0.5 + normalize(tyres) * 0.4, s, passing(s))


RECIPES = {
    "abrams": abrams, "atv": atv, "belaz": belaz, "buggy": buggy, "bus": bus,
    "chameleon": chameleon, "clever": clever, "dirigible": dirigible, "dodge": dodge,
    "drone": drone, "fighter": fighter, "fisher": fisher, "galaxy": galaxy, "gruzovik": gruzovik,
    "hunter": hunter, "jeep": jeep, "jumper": jumper, "k700": k700, "phoenix": phoenix,
    "piligrim": piligrim, "rat": rat, "rotorcraft": rotorcraft, "sapsan": sapsan, "scara": scara,
    "school_bus": school_bus, "solder": solder, "triada": triada, "tribola": tribola,
    "trucker": trucker, "viper": viper,
}
