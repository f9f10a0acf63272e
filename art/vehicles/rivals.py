"""The rivals and the ghost: cheap forms of the player's bike and rider, in few nodes."""

from kit import Node, box, join, rod

from . import bodywork, running_gear as gear
from .liveries import ALLOY, ENGINE, HERO, WHITE
from .poses import POSES
from .rider import outfit
from .skeleton import posed


def _body(livery):
    panels = (bodywork.cowl, bodywork.flanks, bodywork.tank, bodywork.tail)
    fork = rod(gear.FRONT_AXLE + (0.09, 0, 0), gear.STEERING_HEAD + (0.09, 0, 0), 0.035, 3, ALLOY, caps=False)
    arm = rod(gear.REAR_AXLE + (0.14, 0, 0), (0.14, 0.44, -0.2), (0.035, 0.07), 3, ALLOY, caps=False)
    return (
        join(panel(livery, False) for panel in panels).smooth(40)
        + box((0.32, 0.40, 0.46), (0, 0.48, -0.08), ENGINE)
        + (fork + arm + gear.exhaust(False)).symmetric()
        + bodywork.tail_light("#ff7a60", "#f01818").material("glow")
    )


def _wheels(livery):
    return [
        Node("FrontWheel", gear.coarse_wheel(livery, gear.FRONT_WIDTH), position=gear.FRONT_AXLE),
        Node("RearWheel", gear.coarse_wheel(livery, gear.REAR_WIDTH), position=gear.REAR_AXLE),
    ]


def _rider(livery, pose):
    return posed("Rider", POSES[pose], outfit(livery, False)).baked()


def rival(name, livery):
    body, wheels = _body(livery), _wheels(livery)
    fallen = Node(name, body, wheels).baked().rotate(yaw=25, roll=80).move(0.35, 0.14, 0.5)
    wreck = fallen + _rider(livery, "Slide").rotate(yaw=-30).move(0.35, 0, -1.1)
    parts = [Node("Body", body), Node("Wreck", wreck), Node("Rider", _rider(livery, "Upright")), *wheels]
    return Node(name, children=parts)


def ghost():
    bike = Node("Ghost", _body(HERO), _wheels(HERO)).baked().material("ghostBike")
    return Node("Ghost", (bike + _rider(HERO, "Tuck").material("ghostRider")).paint(WHITE))
