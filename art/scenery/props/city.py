"""The city at night. Nearly all of it is unlit, with its shading painted on, so that it shines after dark."""

import numpy as np

from kit import Node, box, join, mix, polygon, quad, rod, shade, tube

from ..catalogue import Catalogue
from ..forms import block, both_ends, broadleaf, panel
from ..signs import ADVERTS, NEONS, SHOP_FRONTS, board
from ..terrain import add_ground, both_sides, on_horizon
from .common import two_faced

CATALOGUE = Catalogue("city")
model = CATALOGUE.model

PINK, CYAN, AMBER, VIOLET, LIME = "#ff2f92", "#25e0ff", "#ffc050", "#9a4bff", "#7dff6a"
CONCRETE, NIGHT = "#4a4478", "#1c1838"
TINTS = ("#8ad0ff", "#ffc8a0", "#d0a0ff", "#ffffff", "#ff9ad0", "#90ffe8", "#a8b0ff")
WINDOW_SHEET = 40  # Metres that the picture of windows covers.

PROFILE = [(-70, 0.1), (-7.6, 0.1), (-7.2, 0), (7.2, 0), (7.6, 0.1), (70, 0.1)]
_SIDE = [(-70, 0.1), (-7.6, 0.1), (-7.55, 0.8), (-7.3, 0.8), (-7.28, 0.62), (-7.2, 0), (-5.7, 0)]


def _barrier(neon):
    lit = [("glowingGround", CONCRETE), ("glowingGround", mix(neon, "#ffffff", 0.25))]
    return [
        ("ground", "#ffffff"),
        None,
        *lit,
        ("glowingGround", shade(neon, 0.6), NIGHT),
        ("glowingGround", shade(neon, 0.35), NIGHT),
    ]


add_ground(CATALOGUE, "CityGround", *both_sides(_SIDE, _barrier(CYAN), _barrier(PINK)), 0.75)


def _self_lit(mesh):
    def tone(face):
        return shade(face.colors[0], 0.85 + 0.25 * face.normal[1] - 0.15 * abs(face.normal[0]))

    return mesh.paint(tone).material("glow")


def _storeys(width, depth, low, high, tint, chance):
    """Four walls of lit windows."""
    u, v = (chance.randrange(16) / 16 for _ in "uv")
    walls = box((width, high - low, depth), (0, (low + high) / 2, 0), tint).keep(lambda face: abs(face.normal[1]) < 0.5)
    walls = walls.map_uv(lambda p: (u + (p[0] + p[2] + (width + depth) / 2) / WINDOW_SHEET, v + p[1] / WINDOW_SHEET))
    return _self_lit(walls).material("windows")


def _band(width, depth, y, height, color):
    return (
        box((width + 0.3, height, depth + 0.3), (0, y, 0), color)
        .keep(lambda face: abs(face.normal[1]) < 0.5)
        .material("glow")
    )


@model(*zip(TINTS, (35, 55, 42.5, 65, 30, 47.5, 60)))
def tower(chance, look):
    tint, height = look
    neon = chance.choice((PINK, CYAN, AMBER, VIOLET))
    shoulder = height - chance.choice((7.5, 12.5))
    body = _storeys(20, 20, -3, shoulder, tint, chance) + _storeys(15, 15, shoulder, height, tint, chance)
    mast = rod((0, height, 0), (0, height + 10, 0), [0.5, 0.05], 3, "#ff4a4a", caps=False).material("glow")
    return body + _band(20, 20, shoulder, 0.8, neon) + _band(15, 15, height, 0.8, neon) + mast


@model(*zip(TINTS, (12.5, 17.5, 15, 20, 10, 15, 22.5), (*NEONS, *ADVERTS)))
def shop(chance, look):
    """Its front stands at x = 0."""
    tint, height, name = look
    neon = chance.choice((PINK, CYAN, AMBER, VIOLET, LIME))
    floors = (
        _storeys(12.5, 15, 4, height, tint, chance) + _band(12.5, 15, height, 0.4, neon) + _band(13.6, 16, 4, 0.3, neon)
    )

    def front(width):
        return board(chance.choice(list(SHOP_FRONTS)), width, 4.4).move(y=1.9)

    fronts = join(front(7.5).rotate(yaw=90).move(-6.2, 0, z) for z in (-3.75, 3.75)) + both_ends(
        join(front(6.2).move(x, 0, -7.5) for x in (-3.1, 3.1))
    )
    sign = two_faced(board(name, 5, 2.5), 0.1).move(-2.3, chance.uniform(6.5, 9.5), 0)
    return (floors + fronts).move(x=6.25) + sign


@model()
def street_lamp(chance):
    mast = tube([(0, -0.5, 0), (0, 7.4, 0), (-3.2, 8.4, 0)], 0.12, 3, "#7a74b0", caps=False)
    head = box((1.5, 0.22, 0.6), (-3.6, 8.3, 0), "#fff4c8")
    halo = quad(3.6, 2.6, "#ffc878c0").move(-3.6, 8.2, 0).two_sided()
    pool = quad(8, 11, "#ffb86048").rotate(pitch=90).move(-4.6, 0.06, 0)
    return _self_lit(mast) + head.material("glow") + (halo + pool).material("lampLight")


@model(PINK, CYAN, VIOLET, AMBER, LIME)
def neon_arch(chance, color):
    path = [(-8, -0.5, 0), (-9.2, 4.5, 0), (-5.5, 9, 0), (5.5, 9, 0), (9.2, 4.5, 0), (8, -0.5, 0)]
    return tube(path, 0.26, 3, lambda _, side: mix(color, "#ffffff", 0.45 * (side == 0)), caps=False).material("glow")


@model()
def tunnel(chance):
    """Four metres of it, a little longer so that it closes in a bend."""
    outline = [(-7.7, 0), (-7.7, 2.6), (-7.7, 3), (-7.2, 5.2), (-4.6, 7), (-3.8, 7.05), (0, 7.2)]
    colors = ("#a8602c", CYAN, "#c87c34", "#70401f", "#fff0b8", "#3c2418")

    def strip(a, b, color):
        corners = [(a[0] * 1.004, a[1] * 1.004, -2.5), (*a, 2), (*b, 2), (b[0] * 1.004, b[1] * 1.004, -2.5)]
        face = polygon(corners, color, facing=(1, -1, 0))
        return face.paint_corners(lambda p, own: shade(own, 1 if p[2] > 0 else 0.6))

    return join(map(strip, outline, outline[1:], colors)).symmetric().material("glow")


@model()
def tunnel_mouth(chance):
    outline = [(0, 7.1), (-4.6, 6.9), (-7.2, 5.1), (-7.6, 3), (-7.6, -1), (-34, -1), (-34, 11), (0, 11)]
    wall = polygon([(x, y, -2) for x, y in outline], CONCRETE, facing=(0, 0, -1)) + panel(-34, 0, 10.4, 11, -2.1, AMBER)
    above = _storeys(68, 10, 11, 31, TINTS[0], chance).move(z=3)
    return wall.symmetric().two_sided().material("glow") + above + board("velzar", 14, 7).move(0, 15.5, -2.3)


@model()
def monorail(chance):
    beam = box((110, 1.3, 2), (0, 9, 0), CONCRETE) + join(
        block((1.6, 10, 1.6), (x, 4, 0), CONCRETE) for x in (-9.5, 9.5)
    )
    coach = _self_lit(block((9.4, 2.8, 2.6), (0, 11.1, 0), "#e0e4ff")) + panel(-4.2, 4.2, 11, 12, -1.35, AMBER)
    lights = panel(-55, 55, 8.7, 9, -1.05, CYAN) + join(coach.move(x=x) for x in (-12, -2, 8))
    return _self_lit(beam) + lights.material("glow")


@model()
def ferris_wheel(chance):
    spots = [(20 * np.sin(angle), 20 * np.cos(angle), 0) for angle in np.arange(17) * np.pi / 8]
    spokes = join(rod((0, 0, 0), spot, 0.16, 3, (CYAN, VIOLET)[i % 2], False) for i, spot in enumerate(spots[1:]))
    cabins = join(panel(x - 1.1, x + 1.1, y - 2.4, y - 0.4, -0.5, AMBER).two_sided() for x, y, _ in spots[1:])
    wheel = (tube(spots, 0.4, 3, PINK, caps=False) + spokes + cabins).move(y=25)
    return (wheel + rod((9, -1, 1), (0, 25, 1), 0.6, 3, "#b8b0f0", False).symmetric()).material("glow")


@model("#1f8a78", "#2a70a0", "#7a48b0")
def park_tree(chance, color):
    tree = broadleaf(color, chance, 4.2, 2.5, NIGHT)
    return tree.paint(lambda face: shade(face.colors[0], 0.85 - 0.45 * face.normal[1])).material("glow")


@model(AMBER, "#ff8a40", "#ff7090")
def sky_lantern(chance, color):
    paper = box((0.7, 1.1, 0.7), taper=(1.4, 1.4))
    return paper.paint_corners(lambda p, _: color if p[1] > 0 else "#fff8d0").material("glow")


def _ray(foot, top, width, color):
    """A shaft of light that fades towards its top, which is a point (x, y)."""
    x, y = top
    shaft = polygon([(-foot, 0, 0), (x - width, y, 0), (x + width, y, 0), (foot, 0, 0)])
    return shaft.paint_corners(lambda p, _: color + ("00" if p[1] > 0 else "90")).two_sided().material("searchlight")


@model(("leftP1", "rightP1", "#a0d8ff"), ("leftP21", "rightP21", "#ffa0e0"), ("leftP22", "rightP22", "#a0d8ff"))
def searchlights(chance, look):
    """The track's hooks swing each mount by the slide's number. A mesh on a mount would get the road's material."""
    left, right, color = look
    beam = _ray(0.3, (0, 75), 3, color)
    # This one hook stretches its mount instead, by 75 across and 10 upwards.
    lasers = join(_ray(0.1, (x, 50), 0.25, LIME) for x in range(0, 60, 10)).scale(1 / 75, 1 / 10, 1)
    mounts = ((left, 12, beam), (right, -12, lasers if right == "rightP22" else beam))
    return Node("", children=[Node(name, children=[Node("Beam", ray)], position=(x, 0, 0)) for name, x, ray in mounts])


@model()
def city_skyline(chance):
    def building(depth):
        width, height = chance.uniform(26, 48), chance.uniform(35, 95) * (1 + 0.35 * depth)
        u, v = chance.random(), chance.random()
        wall = panel(-width / 2, width / 2, -6, 20, 0, chance.choice(TINTS))
        wall += panel(-width / 2, width / 2, 20, height, 0, wall.faces[0].colors[0])
        roof = panel(-width / 2, width / 2, height, height + 1.6, 0, chance.choice((PINK, CYAN, VIOLET, AMBER)))
        return wall.map_uv(lambda p: (u + p[0] / 85, v + p[1] / 85)), roof

    def placed(index):
        depth = index % 3
        wall, roof = (on_horizon(part, index * 4, depth, 0.9 - 0.17 * depth) for part in building(depth))
        return wall.material("skylineWindows") + roof.material("skylineGlow")

    return join(placed(index) for index in range(90))
