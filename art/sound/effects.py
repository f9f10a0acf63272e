"""Lists the effects and sets their levels. How loud each is in the game is in data/scene/sound.yaml."""

import zlib
from functools import partial

import numpy as np

from . import loops, one_shots
from .dsp import RATE, hold
from .ogg import write_ogg

PEAK = 0.8
ENGINE_PEAK = 0.45  # The rivals play the same loop at a fixed volume, and must not drown the player.
LOOPS = {"engine": loops.engine, "wind": loops.wind, "brake": loops.brake, "gravel": loops.gravel, "nitro": loops.nitro}
ONE_SHOTS = {
    "backfire_1": partial(one_shots.backfire, depth=85, pops=[(0, 1)]),
    "backfire_2": partial(one_shots.backfire, depth=120, pops=[(0, 0.7), (0.075, 1)]),
    "backfire_3": partial(one_shots.backfire, depth=150, pops=[(0, 1), (0.05, 0.4), (0.12, 0.6), (0.16, 0.25)]),
    "backfire_4": partial(one_shots.backfire, depth=100, pops=[(0, 1), (0.13, 0.45)]),
    "crash": one_shots.crash,
    "checkpoint": one_shots.checkpoint,
    "game_over": one_shots.game_over,
    "start_beep": one_shots.start_beep,
    "start_horn": one_shots.start_horn,
    "menu_click": one_shots.menu_click,
}


def build_effects(folder):
    for name, make in (LOOPS | ONE_SHOTS).items():
        sound = make(np.random.default_rng(zlib.crc32(name.encode())))
        if name in ONE_SHOTS:
            sound = sound * hold(np.arange(len(sound)) / RATE, len(sound) / RATE, attack=0.0003)
        peak = ENGINE_PEAK if name == "engine" else PEAK
        write_ogg(folder / f"{name}.ogg", sound * peak / np.abs(sound).max(), quality=7 if name in LOOPS else 5)
