"""The meadow of the title screen: blossom, tulips and windmills under a snowy volcano."""

from kit import cylinder, extrude, join, lathe, mix

from ..catalogue import Catalogue
from ..forms import both_ends, broadleaf, house, mound, panel, spire_tree, strewn, tuft
from ..terrain import add_ground, both_sides, on_horizon, peak, ring_of
from .common import bird

CATALOGUE = Catalogue("meadow")
model = CATALOGUE.model

WHITE, GRAVEL = "#ffffff", "#e8d4a8"
PROFILE = [(-100, 5), (-26, 0.5), (-7, 0), (-5.7, 0), (5.7, 0), (7, 0), (26, 0.5), (100, 5)]
_SIDE = [("ground", WHITE), ("ground", WHITE), ("plainGround", GRAVEL)]


def _weed(chance):
    return tuft("#3aa22c", chance, chance.choice((None, "#ffffff", "#ffd21f", "#ff5fb0")))


add_ground(CATALOGUE, "MeadowGround", *both_sides(PROFILE[:4], _SIDE, _SIDE), 0.4, _weed)


@model("#ff9ccb", "#ffc2de", "#ff7ab8", "#ffb0d4", "#ffe0ee")
def cherry_tree(chance, color):
    return broadleaf(color, chance, 4.6, 3.1, "#5a3430")


@model("#3cae34", "#62c232", "#2a9a44")
def oak(chance, color):
    return broadleaf(color, chance, 5.5, 3.8)


@model(12, 14, 15.5)
def poplar(chance, height):
    return spire_tree("#58b830", chance, height)


@model("#f0263c", "#ffd21f", "#ff5fb0", "#8a4bf0", "#ff7a1a")
def tulip_bed(chance, color):
    """A ridge of flowers that runs away from the road."""
    bed = extrude([(-2, -0.3), (-1.4, 0.55), (1.4, 0.55), (2, -0.3)], 0, 40, color, axis="x")
    bed = bed.keep(lambda face: face.normal[1] > -0.5).warp(lambda p: (p[0], p[1] + p[0] * 0.05, p[2]))
    return bed.paint_corners(lambda p, own: own if p[1] - p[0] * 0.05 > 0 else mix(own, "#2a8a2c", 0.8))


@model(15, 40, 70)
def windmill(chance, turn):
    tower = lathe([(4, -2), (3.5, 3), (2.3, 13)], 8, lambda band, _: ("#b0482e", WHITE)[band], caps=False)
    cap = lathe([(2.8, 13), (2, 15), (0, 16.2)], 8, "#27406e")
    sail = panel(-0.2, 0.2, 0, 10.5, 0, "#5a3430") + panel(0.2, 2.3, 2.2, 10.5, 0, "#fff4dc")
    sails = join(sail.two_sided().rotate(roll=turn + 90 * arm) for arm in range(4)).move(0, 13.6, -3.6)
    return tower + cap + sails + both_ends(panel(-0.7, 0.7, 0, 2.6, -3.75, "#27406e"))


@model(1.2, 1.4, 1.6)
def swallow(chance, span):
    return bird(span, "#27406e", "#141c3c", chance)


@model()
def barn(chance):
    silo = lathe(
        [(2.2, -2), (2.2, 10), (1.5, 11.4), (0, 12)], 7, lambda band, _: "#9ab0c8" if band else "#e8ecf4", False
    )
    return house(9, 13, 5, "#d8322c", "#f0f0f8", 0.45) + silo.move(8, 0, 0)


@model(0, 50, 100)
def hay_bale(chance, yaw):
    bale = cylinder(0.9, 1.5, 7, "#f0c040").paint("#d8a02c", lambda face: abs(face.normal[1]) > 0.9)
    return bale.move(y=-0.75).rotate(roll=90, yaw=yaw).move(y=0.7)


@model(10, 16, 13)
def pasture_hill(chance, height):
    hill = mound(28, height, mix("#58b82c", "#a8d840", chance.random()), chance, 8)
    return strewn(hill, lambda: spire_tree("#2a9a44", chance, chance.uniform(5, 8)), 7, chance)


@model()
def meadow_skyline(chance):
    def ridge():
        return peak(chance.uniform(240, 340), chance.uniform(50, 80), "#7a7ad0", chance)

    def down():
        return peak(chance.uniform(200, 280), chance.uniform(28, 42), "#48a860", chance)

    volcanoes = join(
        on_horizon(peak(620, 185, "#6a6cd0", chance, WHITE), bearing, 4, 0.85, 90) for bearing in (22, 205)
    )
    return volcanoes + ring_of(11, ridge, chance, 2, 0.6) + ring_of(15, down, chance, 0, 0.8)
