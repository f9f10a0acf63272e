"""A subtractive synthesiser: detuned saw or pulse waves through a low-pass filter that closes as the note goes on."""

from dataclasses import dataclass
from functools import cache

import numpy as np

from .dsp import RATE, TAU, clock, hertz

TABLE = 4096
FILTER_STAGES = 6


@dataclass(frozen=True)
class Patch:
    opened: float  # The filter's cut-off in hertz as the note begins,
    closed: float  # and where it settles,
    sweep: float  # with this time constant.
    detunes: tuple = (0,)  # An oscillator for each, in cents, spread from left to right.
    width: float = 0.8
    hollow: float = 0  # 0 is a saw, 1 a square wave.
    attack: float = 0.004
    sustain: float = 0.75
    decay: float = 0.25
    release: float = 0.05
    vibrato: float = 0  # Cents.
    scoop: float = 0  # How many cents below its pitch the note begins.


PATCHES = {
    "saw_lead": Patch(6000, 3200, 0.2, (-5, 0, 6), width=0.3, hollow=0.3, vibrato=20, scoop=50, release=0.07),
    "soft_lead": Patch(3400, 1900, 0.25, (-3, 0, 4), width=0.3, hollow=0.85, attack=0.012, vibrato=18, scoop=70),
    "super_saw": Patch(11000, 6000, 0.15, (-19, 11, -5, 0, 6, -12, 18), release=0.07),
    "synth_brass": Patch(5500, 1800, 0.13, (-9, 3, -2, 8), attack=0.008, sustain=0.6),
    "pad": Patch(1300, 2400, 0.6, (-13, 7, 0, -6, 12), width=1, attack=0.12, sustain=1, release=0.3),
    "pluck": Patch(6500, 800, 0.06, (-6, 6), hollow=0.6, sustain=0.05, decay=0.12, release=0.09),
    "synth_bass": Patch(2300, 420, 0.07, hollow=0.25, attack=0.003, sustain=0.7, decay=0.12, release=0.025),
}


@cache
def wave_tables(patch, pitch):
    """One cycle at each of several cut-offs from closed to opened, with no partial high enough to alias."""
    orders = np.arange(1, min(int(17000 / hertz(pitch)), TABLE // 8) + 1)
    ratio = orders * hertz(pitch) / np.geomspace(patch.closed, patch.opened, FILTER_STAGES)[:, None]
    spectra = np.zeros((FILTER_STAGES, TABLE // 2 + 1), complex)
    spectra[:, orders] = -1j * (1 - patch.hollow * (orders % 2 == 0)) / orders / (1 - ratio**2 + 0.9j * ratio)
    return np.fft.irfft(spectra) * TABLE / 2


@cache
def note(patch, pitch, seconds):
    time = clock(seconds + 2 * patch.release)
    vibrato = patch.vibrato * np.clip((time - 0.18) / 0.3, 0, 1) * np.sin(TAU * 5.6 * time)
    turns = np.cumsum(hertz(pitch + (vibrato - patch.scoop * np.exp(-time / 0.02)) / 100)) / RATE
    stage, blend = np.divmod((FILTER_STAGES - 1.001) * np.exp(-time / patch.sweep), 1)
    stage = stage.astype(int)
    tables = wave_tables(patch, pitch)

    sound = np.zeros((len(time), 2))
    count = len(patch.detunes)
    offsets = np.random.default_rng(pitch).random(count)
    for number, detune in enumerate(patch.detunes):
        index = ((turns * 2 ** (detune / 1200) + offsets[number]) * TABLE).astype(int) % TABLE
        wave = tables[stage, index] * (1 - blend) + tables[stage + 1, index] * blend
        pan = patch.width * (2 * number + 1 - count) / max(count - 1, 1)
        # Oscillators in the middle are stronger, or they would cancel each other as they beat.
        sound += np.outer(wave * (1.8 if detune == 0 else 1), (1 - pan, 1 + pan))

    level = patch.sustain + (1 - patch.sustain) * np.exp(-time / patch.decay)
    fade = np.clip((time[-1] - time) / (2 * patch.release), 0, 1) ** 3
    return sound * (np.minimum(time / patch.attack, 1) * level * fade)[:, None]
