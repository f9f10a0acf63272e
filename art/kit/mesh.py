"""Meshes as lists of coloured polygons. Every operation returns a new mesh, and `+` joins two."""

from collections import defaultdict
from dataclasses import dataclass, replace
from typing import Optional

import numpy as np

from .color import rgba


def unit(vector):
    length = np.linalg.norm(vector)
    return np.asarray(vector, float) / length if length > 1e-12 else np.array([0.0, 1.0, 0.0])


def rotation(pitch=0, yaw=0, roll=0):
    """The matrix of Euler degrees, applied about z, then x, then y. Positive roll leans to the left."""
    angles = np.radians([pitch, yaw, roll])
    (cx, cy, cz), (sx, sy, sz) = np.cos(angles), np.sin(angles)
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


@dataclass(frozen=True, eq=False)
class Face:
    """A polygon whose corners run clockwise when it is seen from its front."""

    points: np.ndarray
    colors: np.ndarray
    material: str = "paint"
    uvs: Optional[np.ndarray] = None  # The origin is the texture's bottom left.
    normals: Optional[np.ndarray] = None  # None is flat.

    @property
    def center(self):
        return self.points.mean(axis=0)

    @property
    def area_vector(self):
        return np.cross(self.points, np.roll(self.points, -1, axis=0)).sum(axis=0) / 2

    @property
    def normal(self):
        return unit(self.area_vector)

    def rewound(self):
        """The corners in the opposite order. The first stays first, so that a bent quad keeps its diagonal."""
        order = [0, *range(len(self.points) - 1, 0, -1)]
        arrays = {name: getattr(self, name) for name in ("points", "colors", "uvs", "normals")}
        return replace(self, **{name: array[order] for name, array in arrays.items() if array is not None})

    def triangles(self):
        """Corner indices, by ear clipping, so that the outline may be concave."""
        left, normal, found = list(range(len(self.points))), self.normal, []
        while len(left) > 3:
            ears = ([left[i - 1], left[i], left[(i + 1) % len(left)]] for i in range(1, len(left)))
            ear = next((ear for ear in ears if self._is_ear(ear, left, normal)), left[:3])
            found.append(ear)
            left.remove(ear[1])
        return found + [left]

    def _is_ear(self, ear, outline, normal):
        a, b, c = self.points[ear]

        def side(start, end, point):
            return np.cross(end - start, point - start) @ normal

        others = (self.points[i] for i in outline if i not in ear)
        covers = (min(side(a, b, p), side(b, c, p), side(c, a, p)) > -1e-12 for p in others)
        return side(a, b, c) > 1e-12 and not any(covers)


class Mesh:
    def __init__(self, faces=()):
        self.faces = list(faces)

    def __add__(self, other):
        return Mesh(self.faces + other.faces)

    @property
    def triangle_count(self):
        return sum(len(face.points) - 2 for face in self.faces)

    @property
    def bounds(self):
        points = np.concatenate([face.points for face in self.faces])
        return points.min(axis=0), points.max(axis=0)

    def transform(self, matrix, offset=(0, 0, 0)):
        matrix = np.asarray(matrix, float)
        inverse, mirrors = np.linalg.inv(matrix), np.linalg.det(matrix) < 0

        def moved(face):
            normals = None if face.normals is None else np.array([unit(n) for n in face.normals @ inverse])
            face = replace(face, points=face.points @ matrix.T + offset, normals=normals)
            return face.rewound() if mirrors else face

        return Mesh(map(moved, self.faces))

    def move(self, x=0, y=0, z=0):
        return Mesh(replace(face, points=face.points + (x, y, z)) for face in self.faces)

    def rotate(self, pitch=0, yaw=0, roll=0):
        return self.transform(rotation(pitch, yaw, roll))

    def scale(self, x, y=None, z=None):
        return self.transform(np.diag([x, x, x] if y is None else [x, y, z]))

    def mirror(self):
        """The mirror image in x."""
        return self.scale(-1, 1, 1)

    def symmetric(self):
        """The mesh together with its mirror image."""
        return self + self.mirror()

    def warp(self, function):
        """Moves every corner to `function(point)`. The result is flat."""
        return Mesh(
            replace(face, points=np.array([function(p) for p in face.points], float), normals=None)
            for face in self.faces
        )

    def flip(self):
        """Turns the mesh inside out."""
        return Mesh(replace(f, normals=None if f.normals is None else -f.normals).rewound() for f in self.faces)

    def two_sided(self):
        return self + self.flip()

    def keep(self, wanted):
        """The faces for which `wanted(face)` holds: for dropping those that are never seen."""
        return Mesh(filter(wanted, self.faces))

    def paint(self, color, where=None):
        """Colours all faces, or those for which `where(face)` holds. `color` may be a function of the face."""

        def painted(face):
            if where and not where(face):
                return face
            chosen = rgba(color(face) if callable(color) else color)
            return replace(face, colors=np.tile(chosen, (len(face.points), 1)))

        return Mesh(map(painted, self.faces))

    def paint_corners(self, function):
        """Gives every corner the colour `function(point, present_color)`: for gradients and baked shadow."""
        return Mesh(
            replace(face, colors=np.array([rgba(function(*corner)) for corner in zip(face.points, face.colors)]))
            for face in self.faces
        )

    def material(self, name, where=None):
        return Mesh(replace(face, material=name) if not where or where(face) else face for face in self.faces)

    def map_uv(self, function):
        """Gives every corner the texture coordinates `function(point)`."""
        return Mesh(replace(face, uvs=np.array([function(p) for p in face.points], float)) for face in self.faces)

    def smooth(self, crease=60):
        """Shares normals across the edges that bend by less than `crease` degrees."""

        def place(point):
            return tuple(np.round(point, 5))

        meeting = defaultdict(list)
        for face in self.faces:
            normal = face.normal
            for point in face.points:
                meeting[place(point)].append(normal)
        limit = np.cos(np.radians(crease))

        def smoothed(face):
            own = face.normal
            normals = [unit(sum(n for n in meeting[place(p)] if n @ own >= limit)) for p in face.points]
            return replace(face, normals=np.array(normals))

        return Mesh(map(smoothed, self.faces))


def join(meshes):
    return Mesh(face for mesh in meshes for face in mesh.faces)
