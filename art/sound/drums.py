"""Drum kits: one recording of each drum, all brought to known levels."""

from functools import cache

import numpy as np

from . import sampler
from .dsp import clock, gain, hold, loudness, noise, phase_of, samples, strike

KITS = {"studio": 0, "rock": 16, "dance": 16}
# The General MIDI key, the level in decibels, the seconds for which it may ring, and the share sent to the reverb.
DRUMS = {
    "kick": (36, 0, 0.3, 0),
    "snare": (38, 0, 0.5, 0.3),
    "clap": (39, -4, 0.4, 0.35),
    "hat": (42, -13, 0.15, 0.03),
    "open": (46, -11, 0.24, 0.05),
    "ride": (51, -13, 1.2, 0.05),
    "crash": (49, -4, 2.6, 0.1),
    "high": (48, -2, 0.5, 0.25),
    "mid": (45, -2, 0.6, 0.25),
    "low": (41, -2, 0.7, 0.25),
    "tambourine": (54, -13, 0.3, 0.1),
    "conga": (63, -10, 0.3, 0.15),
}
SPACING = 4


def dance_kick(seconds):
    time = clock(seconds)
    body = np.sin(phase_of(52 + 190 * np.exp(-time / 0.022))) * strike(time, 0.085)
    beater = noise(np.random.default_rng(1), seconds, {500: -12, 3000: 0, 10000: -12}) * strike(time, 0.004, 0.0003)
    return np.outer(np.tanh(1.8 * body) + 0.15 * beater, (1, 1))


@cache
def kit(name):
    notes = [(SPACING * number, 3, key, 0.92) for number, (key, *_) in enumerate(DRUMS.values())]
    recording = sampler.play(KITS[name], notes, sampler.DRUM_CHANNEL)
    sounds = {}
    for number, (drum, (_, level, seconds, _)) in enumerate(DRUMS.items()):
        sound = recording[samples(SPACING * number) :][: samples(seconds)]
        if (name, drum) == ("dance", "kick"):
            sound = dance_kick(seconds)
        sound = sound * hold(clock(seconds), seconds, 0.0003, seconds / 2)[:, None]
        # Rounding off the first spike lets the drums be loud without pushing the limiter down.
        sound = np.tanh(1.5 * sound / np.abs(sound).max())
        sounds[drum] = sound * gain(level - loudness(sound[: samples(0.15)]))
    return sounds
