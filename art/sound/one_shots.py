"""The sounds that play once: bangs and signals."""

import numpy as np

from .dsp import TAU, add, clock, equalise, hertz, hold, noise, phase_of, reverberate, strike, wander


def thump(time, start, end, decay):
    """A tone that drops from one frequency to another: the body of a bang."""
    return np.sin(phase_of(end + (start - end) * np.exp(-time / 0.02))) * strike(time, decay)


def backfire(random, depth, pops):
    """`pops` gives the time and strength of each explosion, `depth` the note of the pipe in hertz."""
    time = clock(0.25)
    sound = np.zeros_like(clock(pops[-1][0] + 0.25))
    for when, strength in pops:
        crack = noise(random, 0.25, {200: -12, 1400: 0, 4000: -6, 12000: -24}) * strike(time, 0.009, 0.0003)
        bark = noise(random, 0.25, {depth: -6, 3 * depth: 0, 8 * depth: -8, 6000: -40}) * strike(time, 0.032)
        add(sound, strength * np.tanh(crack + bark + 1.5 * thump(time, 3 * depth, depth, 0.035)), when)
    return reverberate(random, sound, 0.5, 0.22)


def clang(random, lowest, decay):
    """Struck metal, whose partials are not in tune with each other."""
    time = clock(6 * decay)
    ratios = np.append(1, random.uniform(1.3, 7, 11))
    return sum(np.sin(TAU * lowest * r * time) * strike(time, decay / r**0.5) / r**0.5 for r in ratios) / 3


def crash(random):
    """The hit, three bounces, a scrape along the road and a shower of small parts."""
    seconds = 2.2
    time = clock(seconds)
    scrape = noise(random, seconds, {300: -20, 1700: 0, 2100: -8, 3100: 0, 6000: -10, 14000: -30})
    scrape *= 1 + 0.5 * wander(random, seconds, 35)
    sound = 0.2 * scrape * strike(time, 0.55, 0.15) * hold(time, seconds, release=0.8)
    for when, strength in ((0, 1.7), (0.09, 0.8), (0.38, 0.7), (0.72, 0.42), (1.0, 0.22)):
        crunch = noise(random, seconds, {50: -6, 250: 0, 1500: -5, 5000: -13, 14000: -30})
        crunch *= (1 + 0.6 * wander(random, seconds, 110)) * strike(time, 0.075)
        add(sound, strength * (0.7 * crunch + thump(time, 170, 52, 0.11)), when)
        add(sound, 0.5 * strength * clang(random, random.uniform(230, 480), 0.16), when)
    for when in random.uniform(0.05, 1.6, 36):
        add(sound, 0.2 * np.exp(-when) * clang(random, random.uniform(1300, 2800), 0.035), when)
    return reverberate(random, np.tanh(sound), 0.7, 0.2)


def bell(note, decay):
    time = clock(6 * decay)
    phase = TAU * hertz(note) * time
    return np.sin(phase + 1.6 * strike(time, decay / 2) * np.sin(2 * phase)) * strike(time, decay, 0.002)


def brass(note, length):
    time = clock(length)
    sound = np.zeros_like(time)
    for detune in (0.997, 1.003):
        phase = phase_of(hertz(note) * detune * (1 - 0.04 * np.exp(-time / 0.025)))
        sound += sum(np.sin(k * phase + 0.3 * k * k) / k for k in range(1, 19))
    return sound * hold(time, length, 0.012, length / 3)


def checkpoint(random):
    """Only fifths and octaves, so that it sits well over music in a major or a minor key."""
    sound = np.zeros_like(clock(1.5))
    for when, note, decay in ((0, 74, 0.07), (0.07, 81, 0.07), (0.14, 86, 0.07), (0.21, 93, 0.16), (0.21, 86, 0.2)):
        add(sound, bell(note, decay), when)
    return reverberate(random, sound, 0.8, 0.25)


def game_over(random):
    sound = np.zeros_like(clock(2.4))
    cadence = ((57, 72, 76), (53, 69, 74), (52, 68, 71), (45, 60, 64, 69))
    for when, length, chord in zip((0, 0.3, 0.6, 1), (0.26, 0.26, 0.36, 1.4), cadence):
        add(sound, sum(brass(note, length) for note in chord), when)
    return reverberate(random, equalise(sound, {1500: 0, 8000: -16}), 1.0, 0.3)


def start_beep(random):
    time = clock(0.22)
    phase = TAU * hertz(81) * time
    tone = np.sin(phase) + 0.2 * np.sin(3 * phase) + 0.06 * np.sin(5 * phase)
    return reverberate(random, tone * hold(time, 0.22), 0.4, 0.1)


def start_horn(random):
    chord = sum(brass(note, 1.1) for note in (57, 64, 69, 73))
    blare = equalise(np.tanh(0.4 * chord), {150: -12, 500: 0, 1400: 4, 3500: -2, 10000: -24})
    return reverberate(random, blare, 1.0, 0.3)


def menu_click(random):
    time = clock(0.16)
    sound = 0.25 * noise(random, 0.16, {800: -20, 3000: 0, 12000: -20}) * strike(time, 0.002, 0.0003)
    add(sound, 0.7 * bell(81, 0.012), 0)
    add(sound, bell(88, 0.02), 0.03)
    return sound
