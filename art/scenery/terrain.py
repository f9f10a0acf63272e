"""The ground beside the road, and the skylines behind it."""

import random
from dataclasses import replace

import numpy as np

from kit import Mesh, join, mix, polygon, rgba, shade

from .track import GROUND_LENGTH

SKYLINE_RADIUS = 560


def _ground_piece(profile, strips, sharpest_turn):
    """A bend opens a wedge between two pieces. So each reaches back under the one before, like a roof tile: further
    at the outside, and lower, so that the two never flicker."""
    wedge = np.radians(sharpest_turn) * GROUND_LENGTH * 1.15

    def edge(x, y):
        y -= 0.03  # The road's edge lies on the ground's.
        drop = 0.012 + 0.11 * max(abs(x) - 7, 0) * wedge
        return (x, y - drop, -0.8 - abs(x) * wedge), (x, y, GROUND_LENGTH - 0.5)

    def strip(left, right, material, *colors):
        normal = np.array([left[1] - right[1], right[0] - left[0], 0])
        face = polygon([*edge(*left), *edge(*right)[::-1]], facing=normal).faces[0]
        corner_colors = np.array([rgba(colors[-1] if x != left[0] else colors[0]) for x in face.points[:, 0]])
        normals = np.tile(normal / np.linalg.norm(normal), (4, 1))
        return replace(face, colors=corner_colors, normals=normals, material=material)

    return Mesh(strip(left, right, *look) for left, right, look in zip(profile, profile[1:], strips) if look)


def add_ground(catalogue, name, profile, strips, sharpest_turn, weed=None):
    """`strips` has a material and one or two colours for each span of the profile, or None where the road lies.
    `weed(chance)` makes something small that grows on the verges: its passing is what shows the speed."""
    piece, chance = _ground_piece(profile, strips, sharpest_turn), random.Random(name)

    def weeds():
        places = [side * chance.uniform(7.3, reach) for side in (-1, 1) for reach in (8, 10)]
        return join(weed(chance).move(x, np.interp(x, *zip(*profile)), chance.uniform(0, 3)) for x in places)

    catalogue.add(name, *([piece + weeds() for _ in range(5)] if weed else [piece]))


def both_sides(left_profile, left_strips, right_strips):
    """The profile and strips of ground whose right side mirrors its left. Both lists run from the outside in."""
    mirrored = [look and (look[0], *reversed(look[1:])) for look in reversed(right_strips)]
    return left_profile + [(-x, y) for x, y in reversed(left_profile)], [*left_strips, None, *mirrored]


def _in_haze(mesh, clearness, clear_from):
    """The skyline's shader reads opacity as how much of a colour shows through the haze."""
    return mesh.paint_corners(lambda p, color: (*color[:3], clearness * np.clip((p[1] + 6) / clear_from, 0, 1)))


def on_horizon(mesh, bearing, depth=0, clearness=0.7, clear_from=18):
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
