"""The models of one file, each with its variants. The game takes a model's variants in turn along the road."""

import random
from dataclasses import replace

from kit import Mesh, Node

# Scenery has its own forms of the kit's two materials, which fade out in the distance.
MATERIALS = {"paint": "prop", "glow": "propGlow"}


def _as_scenery(name, node):
    mesh = node.mesh and Mesh(replace(f, material=MATERIALS.get(f.material, f.material)) for f in node.mesh.faces)
    return Node(name, mesh, [_as_scenery(child.name, child) for child in node.children], node.position)


class Catalogue:
    def __init__(self, name):
        self.name = name
        self.models = {}

    def add(self, name, *shapes):
        """Each shape is a mesh, or a node where the prop has children."""
        names = [name] if len(shapes) == 1 else [f"{name}{index}" for index in range(len(shapes))]
        self.models[name] = [
            _as_scenery(own, shape if isinstance(shape, Node) else Node("", shape)) for own, shape in zip(names, shapes)
        ]

    def model(self, *variants):
        """Decorates `function(chance, variant)`, or `function(chance)`; "sea_stack" makes the model "SeaStack"."""

        def register(function):
            name = function.__name__.title().replace("_", "")
            chance = random.Random(name)
            self.add(name, *([function(chance, variant) for variant in variants] or [function(chance)]))
            return function

        return register

    @property
    def nodes(self):
        return [node for nodes in self.models.values() for node in nodes]
