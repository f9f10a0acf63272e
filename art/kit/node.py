"""The tree of named objects in a model."""

import numpy as np

from .mesh import Mesh, join, rotation as euler_matrix


class Node:
    """`rotation` is (pitch, yaw, roll) in degrees, or a matrix. Nodes given the same mesh share it in the file."""

    def __init__(self, name, mesh=None, children=(), position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1)):
        self.name = name
        self.mesh = mesh
        self.children = list(children)
        self.position = np.array(position, float)
        self.rotation = np.array(rotation, float) if np.ndim(rotation) == 2 else euler_matrix(*rotation)
        self.scale = np.broadcast_to(np.array(scale, float), 3)

    def baked(self):
        """The whole tree as one mesh, in the parent's space."""
        meshes = [self.mesh or Mesh(), *(child.baked() for child in self.children)]
        return join(meshes).transform(self.rotation * self.scale, self.position)
