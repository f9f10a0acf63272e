"""The basic shapes. All are flat-shaded and use the material "paint" until told otherwise."""

import numpy as np

from .color import rgba
from .mesh import Face, Mesh, join, unit

WHITE = "#ffffff"


def polygon(points, color=WHITE, uvs=None, facing=None):
    """One face, whose front is where the corners run clockwise, or the side towards the direction `facing`."""
    points = np.array(points, float)
    distinct = np.linalg.norm(points - np.roll(points, 1, axis=0), axis=1) > 1e-9
    if distinct.sum() < 3:
        return Mesh()
    uvs = None if uvs is None else np.array(uvs, float)[distinct]
    face = Face(points[distinct], np.tile(rgba(color), (distinct.sum(), 1)), uvs=uvs)
    return Mesh([face.rewound() if facing is not None and face.normal @ facing < 0 else face])


def quad(width, height, color=WHITE):
    """A centred rectangle in xy, seen from -z, that shows a whole texture."""
    uvs = [(0, 0), (0, 1), (1, 1), (1, 0)]
    return polygon([((u - 0.5) * width, (v - 0.5) * height, 0) for u, v in uvs], color, uvs)


def grid(rows, color=WHITE):
    """A sheet through rows of points. Seen from its front, rows run to the right and follow each other upwards.

    `color` may be a function of a cell's row and column; where that gives None, the sheet has a hole.
    """
    cells = []
    for row, (lower, upper) in enumerate(zip(rows, rows[1:])):
        for column in range(len(lower) - 1):
            chosen = color(row, column) if callable(color) else color
            if chosen is not None:
                cells.append(polygon([lower[column], upper[column], upper[column + 1], lower[column + 1]], chosen))
    return join(cells)


def loft(rings, color=WHITE, caps=True):
    """A skin, facing outwards, over closed rings with equally many points. `color` is as for `grid`."""
    rings = np.array(rings, float)
    closed = np.concatenate([rings, rings[:, :1]], axis=1)
    first, last = (color(0, 0), color(len(rings) - 2, 0)) if callable(color) else (color, color)
    ends = polygon(rings[0], first or WHITE) + polygon(rings[-1][::-1], last or WHITE)
    volume = sum(face.center @ face.area_vector for face in (grid(closed) + ends).faces)
    skin = grid(closed, color) + (ends if caps else Mesh())
    return skin.flip() if volume < 0 else skin


def extrude(outline, low, high, color=WHITE, axis="z"):
    """A prism along an axis. The outline is (x, y) for the axis "z", (z, y) for "x" and (x, z) for "y"."""
    order = {"x": [2, 1, 0], "y": [0, 2, 1], "z": [0, 1, 2]}[axis]
    return loft([[np.array([*point, level])[order] for point in outline] for level in (low, high)], color)


def box(size, center=(0, 0, 0), color=WHITE, taper=(1, 1)):
    """`taper` scales the top in x and z."""
    x, y, z = np.array(size) / 2
    corners = [(-x, -z), (x, -z), (x, z), (-x, z)]
    bottom = [(a, -y, b) for a, b in corners]
    top = [(a * taper[0], y, b * taper[1]) for a, b in corners]
    return loft([bottom, top], color).move(*center)


def _circle(sides):
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    return list(zip(np.sin(angles), np.cos(angles)))


def lathe(profile, sides=8, color=WHITE, caps=True):
    """Turns a profile of (radius, y) about the y axis."""
    return loft([[(radius * x, y, radius * z) for x, z in _circle(sides)] for radius, y in profile], color, caps)


def cylinder(radius, height, sides=8, color=WHITE, top=None, caps=True):
    """Stands on the origin. `top` is the upper radius: 0 makes a cone."""
    return lathe([(radius, 0), (radius if top is None else top, height)], sides, color, caps)


def sphere(radius, sides=8, bands=5, color=WHITE):
    angles = np.linspace(0, np.pi, bands + 1)
    return lathe(list(zip(radius * np.sin(angles), -radius * np.cos(angles))), sides, color)


def tube(path, radius, sides=6, color=WHITE, caps=True):
    """A pipe along a path. `radius` is one number, or one for each point."""
    path = np.array(path, float)
    legs = [unit(leg) for leg in np.diff(path, axis=0)]
    across = np.array([1.0, 0, 0] if abs(legs[0][0]) < 0.9 else [0, 0, 1.0])
    rings = []
    for point, size, before, after in zip(path, np.broadcast_to(radius, len(path)), legs[:1] + legs, legs + legs[-1:]):
        along = unit(before + after)
        across = unit(across - along * (across @ along))
        up = np.cross(along, across)
        rings.append([point + size * (a * across + b * up) for a, b in _circle(sides)])
    return loft(rings, color, caps)


def rod(start, end, radius, sides=4, color=WHITE, caps=True):
    return tube([start, end], radius, sides, color, caps)
