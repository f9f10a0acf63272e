"""The coast: palms, white villages and a turquoise sea on the left."""

import numpy as np

from kit import box, cylinder, join, lathe, mix, polygon, rod, shade, tube

from ..catalogue import Catalogue
from ..forms import (
    block,
    both_ends,
    broadleaf,
    crag,
    house,
    mound,
    panel,
    post,
    petals,
    rock_arch,
    spire_tree,
    strewn,
    tuft,
)
from ..terrain import add_ground, both_sides, peak, ring_of
from .common import BRIGHT, bird

CATALOGUE = Catalogue("coast")
model = CATALOGUE.model

WHITE, SAND, WET_SAND, FOAM = "#ffffff", "#ffe3a0", "#e8c47e", "#f4ffff"
LAGOON, SEA, DEEP = "#3cf0dc", "#08b0e8", "#0a62d8"
CLIFF = ("#c98f5a", "#ecc088", "#d9a468")
BRIDGE_RED = "#e8352a"

# The sea rises outwards, so that from the saddle it reaches up to the horizon.
PROFILE = [
    (-150, 1.2), (-52, -1.3), (-25, -1.6), (-23.6, -1.58), (-21, -1.4), (-10, -0.15), (-7.2, 0), (-5.7, 0),
    (5.7, 0), (7.2, 0), (24, 0.7), (95, 6),
]  # fmt: skip
_WATER = [("water", DEEP, SEA), ("water", SEA, LAGOON)]
_GRASS, _SAND = ("ground", WHITE), ("plainGround", SAND)
_LAND = [
    *_WATER,
    ("plainGround", FOAM),
    ("plainGround", WET_SAND, SAND),
    _SAND,
    _GRASS,
    _SAND,
    None,
    _SAND,
    _GRASS,
    _GRASS,
]


def _weed(chance):
    return tuft("#2f9e30", chance, chance.choice((None, None, "#ffffff", "#ffd21f")))


add_ground(CATALOGUE, "CoastGround", PROFILE, _LAND, 0.54, _weed)

_BAY = [*PROFILE[:3], (-7.6, -1.6), (-7.5, 0.75), (-7.2, 0.75), (-7.15, 0), (-5.7, 0)]
_DECK = [("water", LAGOON, SEA), None, ("plainGround", WHITE), ("plainGround", BRIDGE_RED), ("plainGround", "#9aa2b8")]
add_ground(CATALOGUE, "BayGround", *both_sides(_BAY, _WATER + _DECK, _WATER + _DECK), 0.2)


@model()
def sea_wall(chance):
    """Closes the land's open end where the bay stops."""
    outline = [*PROFILE[3:7], (-7.2, -0.3), (7.2, -0.3), *PROFILE[-3:], (95, -3), (-23.6, -3)]
    return polygon([(x, y, -0.8) for x, y in outline], CLIFF[0], facing=(0, 0, -1)).two_sided()


def _frond(length, droop, color):
    def spine(share):
        return np.array([share * length, length * 0.9 * share * (1 - share) - droop * share**2, 0])

    ribs = [
        (spine(share), spine(share) + np.array([0, -width, width]) * length)
        for share, width in ((0, 0), (0.33, 0.12), (0.68, 0.11), (1, 0))
    ]
    leaves = (
        polygon([a[0], b[0], b[1], a[1]], shade(color, light)) for a, b, light in zip(ribs, ribs[1:], (0.85, 1, 1.12))
    )
    return both_ends(join(leaves)).material("foliage")


@model((8.5, -1.4), (10.5, -2.4), (7.5, 0.8), (9.5, -0.6), (11.5, -1.6))
def palm(chance, shape):
    height, lean = shape
    path = [(lean * share**2, height * share, 0) for share in np.linspace(-0.1, 1, 7)]
    trunk = tube(path, np.linspace(0.4, 0.18, 7), 4, lambda ring, _: ("#a06c3a", "#c89458")[ring % 2], caps=False)
    tiers = ((-0.9, "#6ee23e"), (1, "#38c23a"), (2.8, "#20a040"))
    fronds = join(
        _frond(chance.uniform(3.6, 4.6), *tiers[index % 3]).rotate(yaw=index * 40 + chance.uniform(-12, 12))
        for index in range(9)
    )
    return trunk + fronds.move(*path[-1])


@model("#ff3d9a", "#ffffff", "#ff7a2a", "#ffd21f", "#c04bff")
def flower_bush(chance, blossom):
    def flower():
        return petals(blossom, chance.uniform(0.2, 0.32)).move(y=0.18).material("foliage")

    return strewn(mound(1.6, 1.6, "#28a03c", chance), flower, 14, chance)


@model(8, 10.5, 12)
def cypress(chance, height):
    return spire_tree("#177a44", chance, height)


@model("#3cb432", "#68c430", "#229c3e")
def stone_pine(chance, color):
    return broadleaf(color, chance, 7, 3.4).warp(lambda p: (p[0], p[1] if p[1] < 5 else 5 + (p[1] - 5) * 0.65, p[2]))


@model(WHITE, "#ffd98a", WHITE, "#ffb0a0", "#a8e4ff")
def villa(chance, wall):
    storeys, trim = chance.choice((2, 2, 3)), chance.choice(("#1560e8", "#0aa88a", "#e8352a"))
    awning = join(
        polygon([(-5.2, 2.3, z), (-3.5, 3, z), (-3.5, 3, z + 1), (-5.2, 2.3, z + 1)], (trim, WHITE)[z % 2])
        for z in range(-4, 4)
    )
    return house(7, 9, 2.9 * storeys, wall, "#e8562c", 0.24, storeys, trim) + awning.material("foliage")


@model()
def bell_tower(chance):
    dome = lathe([(2.4, 15), (2.1, 16.8), (1.1, 18), (0, 18.5)], 8, "#1560e8", caps=False)
    opening = panel(-0.8, 0.8, 11, 13.8, -2.34, "#27406e")
    return block((4.6, 17, 4.6), (0, 6.5, 0), WHITE) + dome + join(opening.rotate(yaw=yaw) for yaw in (0, 90, 180))


@model(*BRIGHT[:3], BRIGHT[4], BRIGHT[6])
def parasol(chance, color):
    canopy = lathe([(1.7, 2.1), (0, 2.8)], 8, lambda _, gore: (color, WHITE)[gore % 2], caps=False)
    return (post(0, 0, 2.5, 0.05, WHITE, 3) + canopy.material("foliage")).rotate(roll=chance.uniform(-10, 10))


@model(*BRIGHT[:3], BRIGHT[5], BRIGHT[6])
def beach_hut(chance, color):
    return house(2.8, 2.8, 2.4, color, WHITE)


def _boat(chance, color):
    hull = box((7, 1.1, 2.2), (0, 0.25, 0), WHITE, (1.3, 1.1))
    sails = polygon([(0.3, 1.3, 0), (0.3, 11, 0), (4.4, 1.5, 0.6)], WHITE) + polygon(
        [(0, 1.2, 0), (0, 9.5, 0), (-4.2, 1.1, 0.4)], color
    )
    return (hull + sails.two_sided().material("glow")).rotate(yaw=chance.uniform(-35, 35))


@model(*BRIGHT[:3])
def sailing_boat(chance, color):
    return _boat(chance, color)


@model(*BRIGHT[4:])
def dinghy(chance, color):
    return _boat(chance, color).scale(0.55)


@model("#ff5a10", "#ffd21f")
def buoy(chance, color):
    return lathe([(0.6, -0.2), (0.45, 0.6), (0, 1.6)], 4, lambda band, _: (WHITE, color)[band], caps=False)


@model(*BRIGHT[:2], *BRIGHT[4:])
def kite(chance, color):
    half = [(0, -1.5, 0), (0, 1, 0), (0.95, 0.25, 0)]
    sail = (polygon(half, color) + polygon(half, WHITE).mirror()).rotate(roll=chance.uniform(-30, 0))
    line = polygon([(-0.03, 0, 0.05), (0.03, 0, 0.05), (-2, -18, 0.05)], WHITE)
    return (sail + line).two_sided().material("glow")


@model(2, 2.3, 2.6)
def gull(chance, span):
    return bird(span, WHITE, "#8894b0", chance)


@model()
def lighthouse(chance):
    levels = [(3.3 - 0.28 * band, 3 + 4 * band) for band in range(6)]
    tower = lathe(levels, 8, lambda band, _: (BRIDGE_RED, WHITE)[band % 2], caps=False)
    lantern = cylinder(1.5, 2.4, 6, "#fff2a0", caps=False).material("glow").move(y=23.5)
    top = cylinder(2.9, 0.6, 8, "#27406e").move(y=23) + cylinder(2.2, 2.2, 6, BRIDGE_RED, top=0).move(y=25.9)
    return mound(10, 5.5, CLIFF[0], chance, 7) + tower + lantern + top


@model(9, 15, 6)
def sea_stack(chance, height):
    levels = [(5, -2), (3.8, 0.4 * height), (3.4, 0.85 * height), (0, height)]
    return crag(levels, [*CLIFF[:2], "#5cc238"], chance)


@model(15, 21, 18)
def cliff(chance, height):
    shape = ((12, -0.15), (10.4, 0.16), (10.6, 0.3), (9.4, 0.4), (9.6, 0.62), (8.4, 0.7), (8.6, 0.86), (0, 1.08))
    return crag([(r, y * height) for r, y in shape], [*CLIFF, *CLIFF, "#5cc238"], chance, 8, 0.13).scale(1, 1, 1.5)


@model(14, 22, 18)
def green_hill(chance, height):
    hill = mound(26, height, mix("#48b030", "#86cc3c", chance.random()), chance, 8)
    return strewn(hill, lambda: spire_tree("#177a44", chance, chance.uniform(5, 8)), 9, chance)


@model()
def coast_arch(chance):
    return rock_arch(17, 9, CLIFF, chance)


@model()
def bridge_tower(chance):
    """With the cables that hang from it, 60 metres each way."""
    leg = block((1.5, 36, 1.8), (8.6, 15, 0), BRIDGE_RED, (0.7, 0.7)) + block((3.4, 3, 4), (9.3, -1, 0), "#d8dce8")
    beams = join(box((16.5, 1.8, 1), (0, y, 0), shade(BRIDGE_RED, 0.9)) for y in (11, 21, 30.5))
    sag = [(8.3, 1.5 + 31 * (1 - z / 60) ** 2, z) for z in np.linspace(0, 60, 9)]
    hangers = join(rod((8.3, 0, z), (x, y, z), 0.09, 3, WHITE, caps=False) for x, y, z in sag[1:-1])
    anchor = block((1.7, 4.4, 3), (8.4, 0, 58.5), "#d8dce8")
    return (leg + both_ends(tube(sag, 0.26, 3, BRIDGE_RED, caps=False) + hangers + anchor)).symmetric() + beams


@model()
def coast_skyline(chance):
    def volcano():
        return peak(chance.uniform(300, 420), chance.uniform(85, 140), "#4f86c8", chance)

    def island():
        return peak(chance.uniform(130, 230), chance.uniform(36, 64), "#2fa868", chance)

    return ring_of(9, volcano, chance, 2, 0.62, skip=(7, 8)) + ring_of(14, island, chance, 0, 0.8, skip=(12,))
