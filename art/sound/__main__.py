"""Synthesises data/sounds/."""

from kit import DATA

from .effects import build_effects

build_effects(DATA / "sounds")
