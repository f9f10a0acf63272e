"""The ground beside the road, and the skylines behind it."""

import numpy as np
from dataclasses import replace

from kit import Mesh, join, mix, polygon, shade

from .track import GROUND_LENGTH

SKYLINE_RADIUS = 560


def ground_pieces(profile, strips, sharpest_turn):
    """A light and a dark piece, listed so that they alternate. `strips` has a (material, colour, colour) for each
    span of the profile, or None where the road lies.

    A bend opens a wedge between two pieces. So each reaches back under the one before, like a roof tile: further at
    the outside, and lower, so that the two never flicker.
    """
    wedge = np.radians(sharpest_turn) * GROUND_LENGTH * 1.15

    def edge(x, y):
        reach, y = 0.3 + abs(x) * wedge, y - 0.03  # The road's edge lies on the ground's.
        return (x, y - 0.01 - 0.11 * abs(x) * wedge, -0.5 - reach), (x, y, GROUND_LENGTH - 0.5)

    def strip(left, right, material, colors, tone):
        normal = np.array([left[1] - right[1], right[0] - left[0], 0])
        face = polygon([*edge(*left), *edge(*right)[::-1]], facing=normal).faces[0]
        corner_colors = np.array([shade(colors[int(x != left[0])], tone) for x in face.points[:, 0]])
        normals = np.tile(normal / np.linalg.norm(normal), (4, 1))
        return replace(face, colors=corner_colors, normals=normals, material=material)

    def piece(tone):
        spans = zip(profile, profile[1:], strips)
        return Mesh(strip(left, right, look[0], look[1:], tone) for left, right, look in spans if look)

    return piece(1), piece(0.94)


def add_ground(catalogue, name, profile, strips, sharpest_turn):
    catalogue.add(name, *ground_pieces(profile, strips, sharpest_turn))
    light, dark = catalogue.models[name]
    catalogue.models[name] = [light] * GROUND_LENGTH + [dark] * GROUND_LENGTH


def _in_haze(mesh, clearness, clear_from):
    """The skyline's shader reads opacity as how much of a colour shows through the haze."""
    return mesh.paint_corners(lambda p, color: (*color[:3], clearness * np.clip((p[1] + 6) / clear_from, 0, 1)))


def on_horizon(mesh, bearing, depth=0, clearness=0.7, clear_from=26):
    """Sets a flat picture, seen from -z, on the horizon. Greater depths stand behind."""
    distance = SKYLINE_RADIUS + 40 * depth
    return _in_haze(mesh, clearness, clear_from).move(z=distance).rotate(yaw=bearing).material("skyline")


def peak(width, height, color, chance, cap=None):
    """A mountain with a lit and a shaded side, and a cap of another colour."""
    top = (chance.uniform(-0.12, 0.12) * width, height, 0)

    def flank(share, level):
        foot = share * width / 2
        return (foot + (top[0] - foot) * level * chance.uniform(0.92, 1.15), height * level - 6 * (1 - level), 0)

    shares = (-1, -0.4, 0.1, 0.5, 1)
    feet = [flank(share, 0) for share in shares]
    hips = [flank(share, chance.uniform(0.2, 0.32)) for share in shares]
    necks = [flank(share, chance.uniform(0.48, 0.6) + 0.12 * (i % 2)) for i, share in enumerate(shares)]
    faces = []
    for i, light in enumerate((1.12, 0.98, 0.8, 0.68)):

        def lit(base):
            return mix(shade(base, light), "#3a4a9a", max(0, 1 - light) * 0.6)

        faces.append(polygon([feet[i], hips[i], hips[i + 1], feet[i + 1]], lit(color), facing=(0, 0, -1)))
        faces.append(polygon([hips[i], necks[i], necks[i + 1], hips[i + 1]], lit(color), facing=(0, 0, -1)))
        faces.append(polygon([necks[i], top, necks[i + 1]], lit(cap or shade(color, 1.08)), facing=(0, 0, -1)))
    return join(faces)


def table_mountain(width, height, colors, chance):
    """A mesa: scree, then banded cliffs."""
    levels = [(1, -6), (0.72, 0.3 * height), (0.58, 0.45 * height), (0.55, 0.75 * height), (0.52, height)]
    shares = (-1, chance.uniform(-0.5, -0.1), chance.uniform(0.3, 0.6), 1)
    faces = []
    for (r0, y0), (r1, y1), color in zip(levels, levels[1:], colors):
        for left, right, light in zip(shares, shares[1:], (1.1, 0.95, 0.72)):
            corners = [(left * r0, y0), (left * r1, y1), (right * r1, y1), (right * r0, y0)]
            faces.append(polygon([(x * width / 2, y, 0) for x, y in corners], shade(color, light), facing=(0, 0, -1)))
    return join(faces)


def ring_of(count, make, chance, depth, clearness, skip=()):
    """`make()` all round the horizon, but for the places listed in `skip`."""
    bearings = ((index + chance.uniform(-0.3, 0.3)) * 360 / count for index in range(count))
    return join(
        on_horizon(make(), bearing, depth + 0.3 * (index % 2), clearness)
        for index, bearing in enumerate(bearings)
        if index not in skip
    )
