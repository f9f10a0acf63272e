"""What the rider sees from the saddle: the dashboard and the mirrors."""

import numpy as np

from kit import Node, extrude, join, polygon, quad, rod

from .liveries import CARBON, CHROME, ENGINE, WHITE

DIAL = np.array([0, 1.015, 0.60])
DIAL_PITCH = 39  # The game writes this pitch into the needle, together with its sweep.
DIAL_SWEEP = 147
MIRROR = np.array([0.315, 1.085, 0.66])
MIRROR_OUTLINE = [(-0.075, -0.03), (-0.07, 0.03), (0.02, 0.044), (0.085, 0.04), (0.075, -0.015), (0.03, -0.04)]


def _flat(outline, height, color):
    """A figure that stands `height` off the dashboard's face."""
    return polygon([(x, y, -height) for x, y in outline], color, facing=(0, 0, -1))


def _round(radius, height, sides, color):
    angles = np.arange(sides) * 2 * np.pi / sides
    return _flat(zip(radius * np.sin(angles), radius * np.cos(angles)), height, color)


def _on_dash(mesh):
    return mesh.rotate(pitch=DIAL_PITCH).move(*DIAL)


def dashboard():
    outline = [(0.10, -0.062), (0.145, -0.02), (0.135, 0.035), (0.07, 0.05), (0.04, 0.076)]
    housing = extrude(outline + [(-x, y) for x, y in outline[::-1]], 0, 0.06, ENGINE)
    bezel = _round(0.067, 0.002, 16, CHROME)
    face = _round(0.062, 0.004, 16, "#0c1230")
    ticks = join(
        quad(0.0045, 0.009 if i % 2 else 0.016, "#ff3a30" if i > 9 else "#bfefff").move(0, 0.05, -0.006).rotate(roll=at)
        for i, at in enumerate(np.linspace(DIAL_SWEEP, -DIAL_SWEEP, 13))
    )
    sockets = _flat([(0.074, -0.042), (0.132, -0.018), (0.126, 0.028), (0.074, 0.038)], 0.002, "#08090e").symmetric()
    return _on_dash(housing + bezel + sockets + (face + ticks).material("glow"))


def instruments():
    """The needle and the lamps, which the game moves, colours and switches."""
    pointer = _flat([(-0.004, -0.014), (0, 0.056), (0.004, -0.014)], 0.008, "#ff7a1a") + _round(0.008, 0.01, 6, WHITE)
    lamp = _flat([(0.081, -0.031), (0.125, -0.013), (0.12, 0.022), (0.081, 0.03)], 0.004, WHITE)
    beam = _round(0.009, 0.006, 6, "#3d8bff").move(y=-0.04)
    return [
        Node("Needle", pointer.material("glow"), position=DIAL, rotation=(DIAL_PITCH, 0, DIAL_SWEEP)),
        Node("LeftLamp", _on_dash(lamp.mirror()).material("leftLamp")),
        Node("RightLamp", _on_dash(lamp).material("rightLamp")),
        Node("BeamLamp", _on_dash(beam).material("glow")),
    ]


def _on_stalk(mesh):
    return mesh.rotate(pitch=10, yaw=16).move(*MIRROR)


def mirror_housings(livery):
    """Their dull glass shows while the mirrors are switched off."""
    housing = extrude([(1.12 * x, 1.16 * y) for x, y in MIRROR_OUTLINE], 0, 0.05, livery.main)
    housing = housing.warp(lambda p: p * (0.6, 0.5, 1) if p[2] > 0 else p).paint(CARBON, lambda f: f.normal[2] < -0.9)
    stalk = rod((0.19, 0.94, 0.70), MIRROR + (-0.04, -0.02, 0.035), 0.011, 3, CARBON, caps=False)
    return (_on_stalk(housing + _flat(MIRROR_OUTLINE, 0.002, "#7f9cb8")) + stalk).symmetric()


def mirror(name, side):
    """The glass shows a backward camera's picture, reversed. `side` is -1 for the left and 1 for the right."""
    glass = _flat(MIRROR_OUTLINE, 0.004, WHITE).map_uv(lambda p: (0.5 - side * p[0] / 0.176, 0.5 + p[1] / 0.088))
    return Node(name, _on_stalk(glass).scale(side, 1, 1).material(name[0].lower() + name[1:]))
