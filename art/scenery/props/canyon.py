"""The canyon: banded red rock, cacti and old bones."""

import numpy as np

from kit import box, cylinder, join, lathe, polygon, rod, shade, tube

from ..catalogue import Catalogue
from ..forms import block, crag, mound, post, rock_arch, side_panel, tuft
from ..signs import board
from ..terrain import add_ground, both_sides, peak, ring_of, table_mountain
from .common import bird, two_faced

CATALOGUE = Catalogue("canyon")
model = CATALOGUE.model

WHITE, TIMBER, BONE = "#ffffff", "#7a4a2c", "#fff4dc"
STRATA = ("#b8401f", "#e8742e", "#f8b060", "#d85426", "#ee8a3c")
PROFILE = [(-100, 4), (-26, 0.4), (-7, 0), (-5.7, 0), (5.7, 0), (7, 0), (26, 0.4), (100, 4)]
_SIDE = [("ground", WHITE), ("ground", WHITE), ("ground", "#d8c8c0")]


def _weed(chance):
    return tuft(chance.choice(("#e8d070", "#8aa850", "#c8a858")), chance)


add_ground(CATALOGUE, "CanyonGround", *both_sides(PROFILE[:4], _SIDE, _SIDE), 0.6, _weed)


@model(5.5, 7.5, 6.5, 8.5, 5)
def saguaro(chance, height):
    def limb(path, radius):
        radii = [radius] * (len(path) - 1) + [0.02]
        return tube(path, radii, 4, lambda _, side: ("#2f9e4a", "#4cba54")[side % 2], caps=False)

    def arm(side):
        y, reach = height * chance.uniform(0.3, 0.52), side * chance.uniform(1.2, 1.5)
        top = y + height * chance.uniform(0.28, 0.38)
        return limb([(0, y, 0), (reach, y + 0.25, 0), (reach, top, 0), (reach, top + 0.35, 0)], 0.38)

    trunk = limb([(0, -1, 0), (0, height, 0), (0, height + 0.45, 0)], 0.55)
    return (trunk + arm(-1) + arm(1)).rotate(yaw=chance.uniform(-25, 25))


@model("#3fae7a", "#8ab83c", "#58b89a")
def agave(chance, color):
    def leaf(index):
        blade = polygon([(-0.28, -0.1, 0), (0, 2, 0), (0.28, -0.1, 0)], shade(color, chance.uniform(0.8, 1.15)))
        return blade.rotate(pitch=(22, 52)[index % 2], yaw=index * 40)

    return join(leaf(index) for index in range(9)).material("foliage")


@model(1.2, 2.2, 1.7)
def boulder(chance, size):
    return mound(size * 1.1, size * 1.1, chance.choice(STRATA[:2]), chance)


@model()
def fallen_rock(chance):
    return mound(1.3, 1.7, STRATA[0], chance, 6)


@model(0, 120, 240)
def dead_tree(chance, yaw):
    def bough(*path):
        return tube(path, np.linspace(0.34, 0.03, len(path)), 3, "#5c3a2a", caps=False)

    boughs = bough((0, -1, 0), (0.3, 2.4, 0), (-0.6, 5.6, 0)) + bough((0.2, 1.8, 0), (1.8, 3.2, 0.4), (2.1, 5, 0))
    return (boughs + bough((0.2, 2.4, 0), (-1.5, 3.2, -0.6), (-2.5, 4.4, 0))).rotate(yaw=yaw)


@model(22, 30, 26, 34, 19)
def canyon_wall(chance, height):
    shape = ((13, -0.12), (10.2, 0.18), (9.8, 0.42), (8.9, 0.52), (9.2, 0.78), (8, 1), (0, 1.06))
    return crag([(r, y * height) for r, y in shape], [*STRATA, STRATA[2]], chance, 9, 0.13).scale(1, 1, 1.55)


@model(24, 34, 29)
def butte(chance, height):
    shape = ((22, -0.1), (11, 0.34), (9.6, 0.6), (9.4, 0.72), (8.6, 1), (0, 1.05))
    return crag([(r, y * height) for r, y in shape], [STRATA[4], *STRATA[:3:2], *STRATA[3:]], chance, 8, 0.14)


@model(9, 13, 11)
def hoodoo(chance, height):
    shape = ((2.8, -0.1), (1.5, 0.35), (1.8, 0.55), (0.8, 0.78), (2.3, 0.88), (0, 1.05))
    return crag([(r, y * height) for r, y in shape], [*STRATA[:4], "#9a3a22"], chance)


@model(6, 9, 7.5)
def dune(chance, height):
    return crag([(26, -2), (11, height * 0.6), (0, height)], ["#e0a050", "#ecb868"], chance, 6, 0.25)


@model(17, 19, 18)
def canyon_arch(chance, span):
    return rock_arch(span, span * 0.6, STRATA, chance)


@model()
def dust_devil(chance):
    levels = [(3.2, -0.5), (0.7, 1.5), *((0.7 + 0.007 * y * y, y) for y in range(5, 30, 3)), (0, 31)]
    funnel = crag(levels, ["#f8d8a0", "#e8b070"] * 6, chance, 7, 0.12)
    return funnel.warp(lambda p: (p[0] + 1.6 * np.sin(p[1] / 4), p[1] + 0.25 * p[0], p[2])).material("glow")


@model(0.5, 0.7, 0.9)
def tumbleweed(chance, size):
    twig = polygon([(-0.2, -1, 0), (0, 1.2, 0), (0.2, -1, 0)], TIMBER).scale(size)
    return join(twig.rotate(roll=chance.uniform(0, 30) + 72 * index) for index in range(5)).material("foliage")


@model(3.4, 3.8, 4.2)
def vulture(chance, span):
    return bird(span, "#3a2430", "#1c1420", chance)


@model()
def telegraph_pole(chance):
    return post(0, 0, 8.5, 0.17, TIMBER, 3) + join(
        rod((-w, y, 0), (w, y, 0), 0.1, 3, TIMBER, False) for w, y in ((1.4, 7.8), (1, 6.9))
    )


@model()
def water_tower(chance):
    legs = join(rod((2.8, -1, 2.8), (1.7, 9, 1.7), 0.22, 3, TIMBER, False).rotate(yaw=90 * i) for i in range(4))
    braces = join(rod((2.6, 1, 2.6), (-1.9, 7.5, 1.9), 0.12, 3, TIMBER, False).rotate(yaw=90 * i) for i in range(4))
    bands = ("#18b0b8", WHITE, "#18b0b8", "#d8322c", "#d8322c")
    return (
        legs
        + braces
        + lathe([(3, 9), (3, 10.4), (3, 11.8), (3, 13.2), (3.4, 13.2), (0, 15.2)], 8, lambda band, _: bands[band])
    )


@model()
def diner(chance):
    hall = block((8, 5.4, 16), (4, 1.7, 0), "#fff0d8") + box((10.5, 0.7, 18), (3.4, 4.6, 0), "#18b0b8")
    front = side_panel(-0.05, 1.3, 3.4, -7, 7, "#27406e") + side_panel(-0.05, 0, 0.9, -8, 8, "#d8322c")
    sign = box((6.3, 3.3, 0.3), color="#d8322c") + two_faced(board("diner", 6, 3), 0.4)
    return hall + front + post(-1.5, -11, 8, 0.25, WHITE) + sign.move(-1.5, 9.4, -11)


@model()
def rib(chance):
    """A pair of ribs and their vertebra: a row of them makes a skeleton to ride through."""
    path = [(8.2, -1, 0), (9.6, 3.5, 0), (8.4, 8, 0), (4.6, 10.8, 0), (0, 11.2, 0)]
    spine = box((1.5, 1.4, 6.2), (0, 11.4, 0), shade(BONE, 0.9)) + cylinder(0.8, 2.6, 4, BONE, top=0, caps=False).move(
        y=12
    )
    return tube(path, [0.25, 0.5, 0.62, 0.6, 0.5], 4, BONE, caps=False).symmetric() + spine


@model()
def canyon_skyline(chance):
    def mesa():
        colors = ("#e08048", "#c8502c", "#e8783c", "#c04828")
        return table_mountain(chance.choice((70, 110, 190, 260)), chance.uniform(48, 92), colors, chance)

    def sierra():
        return peak(chance.uniform(280, 380), chance.uniform(60, 100), "#a868a8", chance)

    return ring_of(11, sierra, chance, 2, 0.55) + ring_of(17, mesa, chance, 0, 0.78)
