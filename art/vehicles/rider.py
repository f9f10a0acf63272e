"""The rider's leathers and helmet: one mesh for each joint of the skeleton."""

from kit import box, extrude, lathe

from .liveries import CARBON, WHITE
from .shell import coarse_shell, level, shell
from .skeleton import FOREARM, SHIN, THIGH, UPPER_ARM

LEATHER = "#232a4d"
VISOR = "#101830"


def _helmet(livery, fine):
    paint, trim = livery.helmet, livery.trim
    halves = [
        level(-0.01, (0, -0.07), (0.025, -0.07), (0.07, -0.04), (0.09, 0.03), (0.07, 0.12), (0.025, 0.17), (0, 0.175)),
        level(0.06, (0, -0.11), (0.03, -0.107), (0.095, -0.07), (0.125, 0.03), (0.10, 0.13), (0.035, 0.18), (0, 0.187)),
        level(0.15, (0, -0.14), (0.032, -0.135), (0.10, -0.075), (0.13, 0.03), (0.10, 0.12), (0.035, 0.16), (0, 0.165)),
        level(0.22, (0, -0.085), (0.03, -0.08), (0.075, -0.05), (0.095, 0.025), (0.07, 0.09), (0.03, 0.12), (0, 0.122)),
        level(0.258, (0, -0.02), (0.022, -0.02), (0.035, -0.005), (0.04, 0.02), (0.035, 0.04), (0.02, 0.05), (0, 0.05)),
    ]
    colors = [
        [CARBON, LEATHER, LEATHER, paint, paint, trim],
        [trim, paint, paint, VISOR, VISOR, VISOR],
        [trim, paint, paint, paint, paint, trim],
        [trim, paint, paint, paint, paint, trim],
    ]
    if fine:
        return shell(halves, colors).smooth(70)
    colors = [[base, *row[1:]] for base, row in zip((LEATHER, paint, paint, trim), colors)]
    return coarse_shell(halves, colors, range(5), (0, 2, 3, 4, 6)).smooth(80)


def _torso(livery, fine):
    """The sections dip towards the spine, so that the bands of colour make a chevron on the back."""
    suit, trim = livery.suit, livery.trim

    def section(y, width, back, chest, dip):
        spine = [(0, y - dip, -back), (0.72 * width, y - 0.1 * dip, -0.85 * back)]
        return spine + [(width, y, 0), (0.65 * width, y, 0.9 * chest), (0, y, chest)]

    halves = [
        section(0.00, 0.15, 0.10, 0.09, 0),
        section(0.17, 0.155, 0.115, 0.09, 0.09),
        section(0.26, 0.18, 0.125, 0.105, 0.11),
        section(0.30, 0.19, 0.128, 0.11, 0.11),
        section(0.44, 0.215, 0.115, 0.10, 0.03),
        section(0.52, 0.085, 0.06, 0.06, 0),
    ]
    colors = [
        [suit, LEATHER, LEATHER, suit],
        [trim, trim, LEATHER, trim],
        [LEATHER, LEATHER, LEATHER, LEATHER],
        [suit, suit, suit, suit],
        [trim, trim, trim, trim],
    ]
    if not fine:
        colors[2] = colors[3]
        return coarse_shell(halves, colors, (0, 1, 2, 4, 5), (0, 1, 2, 4)).smooth(70)
    hump = [
        level(0.23, (0, -0.132), (0.012, -0.13), (0.02, -0.11), (0, -0.11)),
        level(0.41, (0, -0.19), (0.035, -0.18), (0.075, -0.10), (0, -0.10)),
        level(0.51, (0, -0.13), (0.03, -0.125), (0.06, -0.05), (0, -0.05)),
    ]
    return shell(halves, colors).smooth(55) + shell(hump, [[trim, suit, suit]] * 2)


def _hips(livery):
    halves = [
        level(-0.10, (0, -0.07), (0.10, -0.08), (0.14, 0), (0.09, 0.08), (0, 0.08)),
        level(-0.02, (0, -0.125), (0.13, -0.125), (0.185, 0), (0.12, 0.10), (0, 0.10)),
        level(0.09, (0, -0.10), (0.11, -0.09), (0.155, 0), (0.10, 0.08), (0, 0.08)),
    ]
    return shell(halves, [[LEATHER, LEATHER, LEATHER, LEATHER], [LEATHER, livery.trim, livery.trim, LEATHER]]).smooth()


def _bone(profile, bands, sides=6):
    """A limb from its (radius, y), which closes to a point wherever the radius is 0."""
    return lathe(profile, sides, lambda row, _: bands[row], caps=False).smooth(100)


def _fine_limbs(livery):
    suit, trim = livery.suit, livery.trim
    arm = [(0, -0.07), (0.074, -0.015), (0.068, 0.10), (0.054, UPPER_ARM), (0, UPPER_ARM + 0.05)]
    forearm = [(0.056, 0), (0.046, 0.17), (0.054, 0.18), (0.036, 0.25), (0.05, FOREARM + 0.01), (0, FOREARM + 0.05)]
    thigh = [(0.085, -0.04), (0.098, 0.12), (0.08, 0.30), (0.07, THIGH), (0, THIGH + 0.06)]
    shin = [(0.068, -0.01), (0.068, 0.16), (0.066, 0.20), (0.046, SHIN + 0.02)]
    sole = [(-0.06, 0.02), (0.045, 0.02), (0.18, -0.055), (0.18, -0.09), (-0.065, -0.09)]
    slider = box((0.03, 0.075, 0.055), (-0.06, 0.04, 0.025), livery.accent)
    return {
        "Arm": _bone(arm, [trim, trim, suit, LEATHER]),
        "Forearm": _bone(forearm, [suit, trim, trim, LEATHER, LEATHER], 5),
        "Thigh": _bone(thigh, [trim, trim, suit, suit]),
        "Shin": _bone(shin, [suit, trim, LEATHER]) + slider,
        "Boot": extrude(sole, -0.045, 0.045, LEATHER, axis="x").paint(WHITE, where=lambda face: face.normal[2] < -0.9),
    }


def _coarse_limbs(livery):
    suit, trim = livery.suit, livery.trim
    return {
        "Arm": _bone([(0, -0.08), (0.088, 0), (0.065, UPPER_ARM), (0, UPPER_ARM + 0.06)], [trim, suit, trim], 4),
        "Forearm": _bone([(0.065, -0.01), (0.05, FOREARM), (0, FOREARM + 0.06)], [suit, LEATHER], 4),
        "Thigh": _bone([(0, -0.15), (0.13, -0.02), (0.085, THIGH), (0, THIGH + 0.08)], [LEATHER, suit, trim], 4),
        "Shin": _bone([(0.085, -0.01), (0.065, SHIN), (0, SHIN + 0.16)], [trim, LEATHER], 4),
    }


def outfit(livery, fine):
    """The meshes by the names of their joints."""
    meshes = {"Head": _helmet(livery, fine), "Torso": _torso(livery, fine)}
    if fine:
        meshes["Hips"] = _hips(livery)
    for name, mesh in (_fine_limbs if fine else _coarse_limbs)(livery).items():
        meshes["Right" + name], meshes["Left" + name] = mesh, mesh.mirror()
    return meshes
