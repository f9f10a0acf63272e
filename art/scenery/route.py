"""A track as its designer describes it: stretches of road, events on the way, and rows of props beside it."""

import random
from contextlib import contextmanager
from dataclasses import dataclass, field
from typing import Optional

import numpy as np

from kit import rotation

# How hard a bend pushes the bike outwards. Full lock at top speed cancels 1.22, and from 0.75 on the title screen's
# driver leans into a bend without waiting to drift.
SLIGHT, EASY, MEDIUM, FIRM, HARD = 0.125, 0.3, 0.5, 0.8, 1
STRENGTH_NAMES = {SLIGHT: "slight", EASY: "easy", MEDIUM: "medium", FIRM: "firm", HARD: "hard"}
PITCH_STEP = 0.125  # Degrees a slide by which the gradient changes.


@dataclass(frozen=True)
class Slide:
    turn: tuple  # Euler degrees, before the area's visualRotationAngleMultiplier.
    notes: str
    rails: str = ""  # The guard-rail generator's character; empty for a template slide.
    command: str = ""


@dataclass(frozen=True)
class Prop:
    """A model with its place. On a left-hand layer, which is turned about, x also counts away from the road."""

    model: str
    x: float = 0
    y: float = 0
    scale: float = 1
    width: float = 0  # Across the road, for an obstacle; 0 is harmless.
    after: int = 0
    command: str = ""


@dataclass(frozen=True)
class Layer:
    name: str
    left: bool = False
    base: tuple = (0, 0, 0)
    spread: tuple = (0, 0, 0)
    size_spread: float = 0
    curve_mode: str = "none"
    curve: tuple = ()  # Its points. Without any, a layer that has a use for a curve follows the ground.
    carries_riders: bool = False


@dataclass(frozen=True)
class Formation:
    layer: Layer
    prop: Prop


@dataclass(frozen=True)
class Row:
    """Props on some layers, one every so many slides, drawn from a few kinds."""

    layers: tuple
    props: tuple
    every: int
    jitter: int = 0


def row(layers, props, every, jitter=0):
    return Row(tuple(layers.split()), props if isinstance(props, tuple) else (props,), every, jitter)


@dataclass
class Route:
    turn_scale: float  # The area's visualRotationAngleMultiplier.
    rails: str = ""
    slides: list = field(default_factory=list)
    cells: dict = field(default_factory=dict)  # (layer name, slide index): Prop, or None to keep it empty
    extra_layers: dict = field(default_factory=dict)  # Those of its formations, by name.
    bends: list = field(default_factory=list)  # (first slide, end, strength with the sign of its side)
    gradient: float = 0
    pending_command: Optional[tuple] = None
    chance: random.Random = field(default_factory=lambda: random.Random(1))

    def __len__(self):
        return len(self.slides)

    def straight(self, length):
        self._add(length, (0, 0, 0), "straight")

    def right(self, degrees, strength):
        self._bend(degrees, strength)

    def left(self, degrees, strength):
        self._bend(degrees, -strength)

    def slope(self, *gradients):
        """Runs straight through each of these gradients in turn, in degrees uphill."""
        for gradient in gradients:
            change, self.gradient = gradient - self.gradient, gradient
            pitch = -np.sign(change) * PITCH_STEP / self.turn_scale
            self._add(round(abs(change) / PITCH_STEP), (round(pitch, 6), 0, 0), "dip" if change > 0 else "crest")

    def event(self, notes, *commands):
        """The next slide runs these commands."""
        assert not self.pending_command, "two events on one slide"
        self.pending_command = (notes, ";".join(commands))

    def place(self, layer, prop, ahead=0):
        self.cells[layer, len(self) + ahead] = prop

    def gather(self, formation, *distances):
        """Sets a formation at each of these distances ahead."""
        self.extra_layers[formation.layer.name] = formation.layer
        for ahead in distances:
            self.place(formation.layer.name, formation.prop, ahead)

    def place_alone(self, prop, ahead, room=13):
        """A landmark, with no other prop near it on its side of the road."""
        self.place("landmarks", prop, ahead)
        for layer in ("left", "nearLeft") if prop.x < 0 else ("right", "nearRight"):
            for offset in range(-2 * room, room):
                self.place(layer, None, ahead + offset)

    @contextmanager
    def lined_with(self, *rows):
        """Lines the road that is laid inside the block. Props that stand there already keep their place."""
        first = len(self)
        yield
        for line in rows:
            for side, layer in enumerate(line.layers):
                # Staggered, or both sides would show the same variant.
                for index in range(first + (side * (line.every // 2) - first) % line.every, len(self), line.every):
                    cell = (layer, index + self.chance.randint(0, line.jitter))
                    self.cells.setdefault(cell, self.chance.choice(line.props))

    def walk(self):
        """The position of every joint, and the rotation of the last slide, as the game will lay them."""
        turns = {slide.turn: rotation(*np.multiply(slide.turn, self.turn_scale)) for slide in self.slides}
        pose, joints = np.eye(3), [np.zeros(3)]
        for slide in self.slides:
            pose = pose @ turns[slide.turn]
            joints.append(joints[-1] + pose[:, 2])
        return np.array(joints), pose

    def _bend(self, degrees, strength):
        # On a gradient the slide must turn about the world's up, not its own, or the road would roll over.
        step = strength * self.turn_scale
        tilt = rotation(pitch=-self.gradient)
        m = tilt.T @ rotation(yaw=step) @ tilt
        angles = np.degrees([np.arcsin(-m[1, 2]), np.arctan2(m[0, 2], m[2, 2]), np.arctan2(m[1, 0], m[1, 1])])
        notes = f"{STRENGTH_NAMES[abs(strength)]} {'right' if strength > 0 else 'left'}"
        if self.gradient:
            notes += f", only {abs(self.gradient):g} degrees {'uphill' if self.gradient > 0 else 'downhill'}"
        first = len(self)
        self._add(round(degrees / abs(step)), tuple(np.round(angles / self.turn_scale, 6) + 0.0), notes)
        self.bends.append((first, len(self), strength))

    def _add(self, length, turn, notes):
        if self.pending_command and length:
            (event, command), self.pending_command = self.pending_command, None
            self.slides.append(Slide(turn, f"{event} ({notes})", self.rails, command))
            length -= 1
        self.slides += [Slide(turn, notes, self.rails)] * length
