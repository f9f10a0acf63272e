"""The sounds of riding. They loop, and the game sets their volume and pitch every frame."""

import numpy as np

from .dsp import RATE, TAU, clock, equalise, looped_phase, noise, response, samples, unit, wander


def engine(random):
    """An inline four at 15,000 rpm: the game's pitches of 0.18 to 0.87 make that 2,700 to 13,000 rpm.

    The partials are multiples of the four-stroke cycle. Every fourth is the firing note; the others come from the
    differences between the cylinders and give the growl. The top octaves are there for the low pitches.
    """
    seconds, cycles_per_second = 4, 125
    unsteadiness = 0.0022 * wander(random, seconds, 6) + 0.005 * wander(random, seconds, 70)
    cycle = looped_phase(cycles_per_second * (1 + unsteadiness))
    pipe = {125: -9, 250: -2, 500: 0, 1000: -2, 1500: -6, 2000: -7, 3000: -14, 4500: -17, 8000: -26, 16000: -36}
    exhaust = np.zeros_like(cycle)
    for order in range(1, 128):
        share = 1 if order % 4 == 0 else 0.36 if order % 2 == 0 else 0.2
        flutter = 1 + (0.08 if order % 4 == 0 else 0.3) * wander(random, seconds, 25)
        # Phases that lag with the order keep each firing a distinct pulse without piling it into one spike.
        lag = 0.0035 * order**2 + random.normal(0, 0.25 if order % 4 == 0 else 1.5)
        exhaust += share * response(order * cycles_per_second, pipe) * flutter * np.sin(order * cycle - lag)

    firing = (0.5 + 0.5 * np.cos(4 * cycle - 0.6)) ** 3
    rasp = unit(firing * noise(random, seconds, {300: -20, 1500: 0, 4000: -3, 9000: -10, 18000: -20}))
    gear_whine = np.sin(37 * cycle) + 0.5 * np.sin(53 * cycle)
    combustion = 1 + 0.09 * wander(random, seconds, 200)
    driven = np.tanh(0.55 * (unit(exhaust) * combustion + 0.2 * rasp + 0.03 * gear_whine) + 0.1)
    return equalise(driven, {40: -30, 110: 0, 14000: 0, 20000: -20})


def wind(random):
    seconds = 8
    buffet = noise(random, seconds, {25: -30, 70: 0, 160: -2, 500: -20, 2000: -60})
    rush = noise(random, seconds, {80: -20, 400: 0, 900: -2, 3000: -14, 9000: -28, 16000: -50})
    whistle = noise(random, seconds, {500: -50, 1100: -20, 1350: 0, 1650: -20, 4000: -50})
    return (
        0.7 * buffet * (1 + 0.25 * wander(random, seconds, 7))
        + rush * (1 + 0.16 * wander(random, seconds, 0.8))
        + 0.15 * whistle * (1 + 0.5 * wander(random, seconds, 0.5))
    )


def brake(random):
    """Rubber that sticks and slips: two unsteady squeals over the scrub of the tread."""
    seconds = 3
    sound = 0.55 * noise(random, seconds, {60: -30, 300: -4, 900: 0, 2500: -8, 9000: -30, 16000: -50})
    for pitch, level in ((860, 1), (1130, 0.55)):
        phase = looped_phase(pitch * (1 + 0.018 * wander(random, seconds, 5) + 0.022 * wander(random, seconds, 90)))
        squeal = np.sin(phase) + 0.35 * np.sin(2 * phase) + 0.14 * np.sin(3 * phase)
        sound += level * squeal * (1 + 0.3 * wander(random, seconds, 22))
    return sound


def gravel(random):
    """Written two octaves low: the game plays it at up to 5 times the speed, and at 12.5 for a sliding rider."""
    seconds = 12
    sound = 0.7 * noise(random, seconds, {8: -30, 22: 0, 50: -2, 200: -18, 1500: -70})
    for size, stones_per_second, level in ((110, 9, 0.6), (300, 25, 0.7), (750, 60, 0.55)):
        hits = (random.random(samples(seconds)) < stones_per_second / RATE) * random.uniform(0.2, 1, samples(seconds))
        bursts = np.maximum(equalise(hits, {size / 10: 0, size / 2: -30, size * 4: -120}), 0)
        grain = noise(random, seconds, {size / 4: -24, size: 0, size * 2: -10, size * 6: -60})
        sound += level * unit(bursts * grain)
    return np.tanh(0.4 * sound)


def nitro(random):
    seconds = 4
    time = clock(seconds)
    flame = noise(random, seconds, {30: -24, 90: 0, 250: -3, 900: -14, 4000: -40})
    jet = noise(random, seconds, {200: -30, 1200: -3, 2800: 0, 6000: -8, 15000: -30})
    turbine = looped_phase(2350 * (1 + 0.004 * wander(random, seconds, 4)))
    return (
        flame * (1 + 0.3 * np.sin(TAU * 31 * time))
        + 0.6 * jet * (1 + 0.2 * wander(random, seconds, 14))
        + 0.13 * (np.sin(turbine) + 0.4 * np.sin(2 * turbine))
    )
