"""The player's bike, as the tree of nodes that the game steers, spins, lights and breaks apart."""

import random

from kit import Mesh, Node, join, quad, rotation

from . import bodywork, cockpit, running_gear as gear
from .liveries import HERO
from .poses import FOOT_DOWN
from .rider import outfit
from .skeleton import posed

TREAD_FRAMES = 3


def _piece(name, mesh, children=()):
    """A part that breaks away in a crash. Its pivot is its centre, about which it tumbles."""
    low, high = Node(name, mesh, children).baked().bounds
    center = (low + high) / 2
    for child in children:
        child.position = child.position - center
    return Node(name, mesh.move(*-center), children, center)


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
    return _piece("FrontEnd", Mesh(), [steering, handlebars])


def _rear_end():
    wheel = Node("RearWheel", gear.wheel(HERO, gear.REAR_WIDTH, 0.12), position=gear.REAR_AXLE)
    treads = [Node(f"Tread{i + 1}", gear.tread(i / TREAD_FRAMES), position=gear.REAR_AXLE) for i in range(TREAD_FRAMES)]
    return _piece("RearEnd", gear.swingarm(HERO), [wheel, *treads])


def bike():
    nose = bodywork.cowl(HERO, True).smooth(35) + bodywork.windscreen()
    rear_light = Node("RearLight", bodywork.tail_light("#ffd8d0", "#ff4038").material("rearLight"))
    parts = [
        _piece("Nose", nose + cockpit.dashboard() + cockpit.mirror_housings(HERO), cockpit.instruments()),
        _piece("Chassis", gear.engine() + bodywork.flanks(HERO, True).smooth(35)),
        _piece("Tank", bodywork.tank(HERO, True).smooth(45)),
        _piece("Tail", bodywork.tail(HERO, True).smooth(35), [rear_light]),
        _piece("LeftExhaust", gear.exhaust(True).mirror()),
        _piece("RightExhaust", gear.exhaust(True)),
        _front_end(),
        _rear_end(),
    ]
    return Node("Bike", children=[*parts, cockpit.mirror("LeftMirror", -1), cockpit.mirror("RightMirror", 1)])


def speed_lines():
    """A tunnel of streaks along x, because the game spins it about that axis as it does the wheels."""
    draw = random.Random(7).uniform
    streaks = (
        quad(draw(2.5, 5), 0.05).move(x=draw(-2, 7), z=draw(1.6, 3.2)).rotate(pitch=24 * i + draw(0, 20))
        for i in range(15)
    )
    return Node("SpeedLines", join(streaks).material("speedLines"))


def rider():
    return posed("Rider", FOOT_DOWN, outfit(HERO, True))
