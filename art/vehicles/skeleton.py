"""Turns a pose into a tree of joints. A bone runs along its own y, and its elbow or knee points along its z."""

import numpy as np

from kit import Node, rotation
from kit.mesh import unit

NECK = np.array([0, 0.50, 0.015])
SHOULDER = np.array([0.195, 0.42, 0])
HIP = np.array([0.10, -0.01, 0.02])
UPPER_ARM, FOREARM = 0.29, 0.31
THIGH, SHIN = 0.43, 0.41


class _Joint:
    """A node that is placed in the bike's space and stores its pose relative to its parent."""

    def __init__(self, name, parent, position, turn):
        self.position, self.turn = np.array(position, float), turn
        self.node = Node(name, position=position, rotation=turn)
        if parent:
            self.node.position = parent.turn.T @ (self.position - parent.position)
            self.node.rotation = parent.turn.T @ turn
            parent.node.children.append(self.node)

    def point(self, local):
        return self.position + self.turn @ local


def _limb(names, parent, start, limb, side, lengths):
    """Two bones that reach from `start` for the limb's end. Returns the second."""
    upper, lower = lengths
    reach = np.array(limb.end) * (side, 1, 1) - start
    distance, along = min(np.linalg.norm(reach), upper + lower - 1e-3), unit(reach)
    hinge = unit(np.cross(along, np.array(limb.bend) * (side, 1, 1)))
    foot = (upper**2 - lower**2 + distance**2) / (2 * distance)
    middle = start + along * foot + np.cross(hinge, along) * np.sqrt(upper**2 - foot**2)
    for name, origin, end in zip(names, (start, middle), (middle, start + along * distance)):
        bone = unit(end - origin)
        parent = _Joint(name, parent, origin, np.column_stack([hinge, bone, np.cross(hinge, bone)]))
    return parent


def _dress(node, meshes):
    node.mesh = meshes.get(node.name)
    for child in node.children:
        _dress(child, meshes)


def posed(name, pose, meshes=None):
    """The joints, carrying the meshes of their names if any are given."""
    hips = _Joint("Hips", None, pose.hips, rotation(*pose.pelvis))
    torso = _Joint("Torso", hips, pose.hips, rotation(*pose.torso))
    _Joint("Head", torso, torso.point(NECK), rotation(*pose.head))
    sides = (("Left", -1, pose.left_arm, pose.left_leg), ("Right", 1, pose.right_arm, pose.right_leg))
    for word, side, arm, leg in sides:
        shoulder, hip = torso.point(SHOULDER * (side, 1, 1)), hips.point(HIP * (side, 1, 1))
        _limb((word + "Arm", word + "Forearm"), torso, shoulder, arm, side, (UPPER_ARM, FOREARM))
        shin = _limb((word + "Thigh", word + "Shin"), hips, hip, leg, side, (THIGH, SHIN))
        _Joint(word + "Boot", shin, shin.point((0, SHIN, 0)), rotation(*np.array(leg.foot) * (1, side, side)))
    _dress(hips.node, meshes or {})
    return Node(name, children=[hips.node])
