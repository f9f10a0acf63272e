"""A small kit for low-polygon models, in the game's axes: x right, y up, z forward, in metres."""

from pathlib import Path

from .color import mix, rgba, shade
from .glb import write_glb
from .mesh import Face, Mesh, join, rotation
from .node import Node
from .shapes import box, cylinder, extrude, grid, lathe, loft, polygon, quad, rod, sphere, tube

DATA = Path(__file__).resolve().parents[2] / "data"
