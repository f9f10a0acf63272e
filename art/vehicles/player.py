"""The player's bike, as the tree of nodes that the game steers, spins, lights and breaks apart."""

import random

from kit import Mesh, Node, join, quad, rotation

from . import bodywork, cockpit, running_gear as gear
from .liveries import HERO
from .poses import FOOT_DOWN
from .rider import outfit
from .skeleton import posed

TREAD_FRAMES = 3
SEAT_END = -0.5


def _pivot(name, pitch, mesh, children=()):
    """A node at the steering head, inside a tilted mount because the game overwrites the node's own rotation."""
    untilt = rotation(pitch=pitch).T
    for child in children:
        child.position = untilt @ (child.position - gear.STEERING_HEAD)
    pivot = Node(name, mesh.move(*-gear.STEERING_HEAD).transform(untilt), children)
    return Node(name + "Mount", children=[pivot], position=gear.STEERING_HEAD, rotation=(pitch, 0, 0))


def _front_end():
    wheel = Node("FrontWheel", gear.wheel(HERO, gear.FRONT_WIDTH, 0.16), position=gear.FRONT_AXLE)
    steering = _pivot("Steering", -gear.RAKE, gear.fork(HERO), [wheel])
    # The game turns the handlebars about their z, so that axis points down the fork.
    handlebars = _pivot("Handlebars", 90 - gear.RAKE, gear.handlebars())
    return Node("FrontEnd", Mesh(), [steering, handlebars])


def _rear_end():
    wheel = Node("RearWheel", gear.wheel(HERO, gear.REAR_WIDTH, 0.12), position=gear.REAR_AXLE)
    treads = [Node(f"Tread{i + 1}", gear.tread(i / TREAD_FRAMES), position=gear.REAR_AXLE) for i in range(TREAD_FRAMES)]
    return Node("RearEnd", Mesh(), [wheel, *treads])


def bike():
    """Its parts break away in a crash. All pivot on the ground, so each tumbles in a circle of its own."""
    nose = bodywork.cowl(HERO, True).smooth(35)
    flank = bodywork.flanks(HERO, True).smooth(35).keep(lambda face: face.center[0] > 0)
    tail = bodywork.tail(HERO, True).smooth(35)
    rear_light = Node("RearLight", bodywork.tail_light("#ffd8d0", "#ff4038").material("rearLight"))
    parts = [
        Node("Nose", nose + cockpit.dashboard() + cockpit.mirror_housings(HERO), cockpit.instruments()),
        Node("Windscreen", bodywork.windscreen()),
        Node("Engine", gear.engine()),
        Node("LeftFlank", flank.mirror()),
        Node("RightFlank", flank),
        Node("Tank", bodywork.tank(HERO, True).smooth(45)),
        Node("Seat", tail.keep(lambda face: face.center[2] > SEAT_END)),
        Node("Tail", tail.keep(lambda face: face.center[2] <= SEAT_END), [rear_light]),
        Node("LeftExhaust", gear.exhaust(True).mirror()),
        Node("RightExhaust", gear.exhaust(True)),
        _front_end(),
        Node("Swingarm", gear.swingarm(HERO)),
        _rear_end(),
    ]
    return Node("Bike", children=[*parts, cockpit.mirror("LeftMirror", -1), cockpit.mirror("RightMirror", 1)])


def speed_lines():
    """A tunnel of streaks along x, because the game spins it about that axis as it does the wheels."""
    draw = random.Random(7).uniform
    streaks = (
        quad(draw(3, 6), 0.06).move(x=draw(-1, 5), z=draw(2, 3.6)).rotate(pitch=12 * i + draw(0, 10))
        for i in range(30)
    )
    return Node("SpeedLines", join(streaks).material("speedLines"))


def rider():
    return posed("Rider", FOOT_DOWN, outfit(HERO, True))
