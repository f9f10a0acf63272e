"""Wheels, suspension, engine and exhausts. Wheels are centred on their axle; the rest is in the bike's space."""

import numpy as np

from kit import box, extrude, join, lathe, polygon, rod, rotation, shade, tube

from .liveries import ALLOY, CARBON, CHROME, ENGINE, GOLD, RUBBER

WHEEL_RADIUS = 0.31
FRONT_AXLE = np.array([0, WHEEL_RADIUS, 0.73])
REAR_AXLE = np.array([0, WHEEL_RADIUS, -0.70])
FRONT_WIDTH, REAR_WIDTH = 0.14, 0.24
RAKE = 24  # Degrees by which the steering axis leans back.
FORK_LENGTH = 0.66
STEERING_HEAD = FRONT_AXLE + rotation(pitch=-RAKE) @ (0, FORK_LENGTH, 0)
GRIP = np.array([0.28, 0.935, 0.42])
PEG = np.array([0.22, 0.40, -0.35])
EXHAUST_TIP = np.array([0.235, 0.68, -0.95])


def _turned(profile, sides, color, caps=False):
    """A profile of (radius, x), turned about the axle."""
    return lathe(profile, sides, color, caps).rotate(roll=-90)


def _disc(radius, x, sides, color):
    angles = np.arange(sides) * 2 * np.pi / sides
    return polygon([(x, radius * np.cos(a), radius * np.sin(a)) for a in angles], color, facing=(1, 0, 0))


def wheel(livery, width, brake_radius):
    half = width / 2
    side = [(0.215, 0.72 * half), (0.262, half), (0.302, 0.5 * half)]
    profile = [(r, -x) for r, x in side] + [(WHEEL_RADIUS + 0.003, 0)] + side[::-1]
    tyre = _turned(profile, 14, lambda row, _: shade(RUBBER, 1.45) if row in (2, 3) else RUBBER).smooth(70)
    rim = _turned([(0.215, -0.72 * half), (0.185, 0), (0.215, 0.72 * half)], 14, livery.rims).flip().smooth(40)
    spoke = rod((0, 0, 0), (0, 0.195, 0.02), (0.032, 0.016), 3, livery.rims, caps=False)
    brake = (_disc(brake_radius, 0.045, 10, CHROME) + _disc(brake_radius * 0.68, 0.048, 5, ENGINE)).symmetric()
    return tyre + rim + brake + join(spoke.rotate(pitch=72 * i) for i in range(5))


def coarse_wheel(livery, width):
    half = width / 2
    profile = [(0.24, -half), (WHEEL_RADIUS + 0.008, -0.35 * half), (WHEEL_RADIUS + 0.008, 0.35 * half), (0.24, half)]
    spoke = polygon([(half + 0.003, y, z) for y, z in ((-0.03, 0), (0.2, -0.07), (0.2, 0.07))], facing=(1, 0, 0))
    spokes = join(spoke.rotate(pitch=120 * i) for i in range(3)).paint(livery.rims).symmetric()
    return _turned(profile, 9, RUBBER, caps=True).smooth(60) + spokes


def tread(phase):
    """The rear tyre's chevron grooves, turned on by `phase` times their spacing."""
    count, half = 8, REAR_WIDTH / 2

    def on_tyre(radius, x, angle):
        return rotation(pitch=angle) @ (x, radius, 0)

    corners = [(0.315, 0.06 * half, 0), (0.315, 0.06 * half, 5), (0.303, 0.6 * half, -9), (0.303, 0.6 * half, -14)]
    groove = polygon([on_tyre(*corner) for corner in corners], "#0b0b0f", facing=(0, 1, 0)).symmetric()
    return join(groove.rotate(pitch=(i + phase) * 360 / count) for i in range(count))


def fork(livery):
    def leg(low, high, radius, color):
        ends = [FRONT_AXLE + (0.10, 0, 0) + (STEERING_HEAD - FRONT_AXLE) * share for share in (low, high)]
        return rod(*ends, radius, 5, color, caps=False).smooth(80)

    caliper = box((0.04, 0.13, 0.06), color=livery.main).rotate(pitch=-RAKE).move(0.075, 0.33, 0.60)
    guard = [(0.47, 0.53), (0.60, 0.635), (0.76, 0.66), (0.96, 0.575), (0.78, 0.585), (0.68, 0.46)]
    mudguard = extrude(guard, -0.08, 0.08, livery.main, axis="x")
    return (leg(-0.04, 0.4, 0.022, CHROME) + leg(0.4, 1, 0.031, GOLD) + caliper).symmetric() + mudguard


def handlebars():
    yoke = extrude([(0, -0.05), (0.135, -0.02), (0.135, 0.04), (0, 0.03)], -0.012, 0.012, ENGINE, axis="y")
    cap = rod((0.10, 0, 0.005), (0.10, 0.025, 0.005), 0.017, 6, GOLD)
    clamp = STEERING_HEAD + (0.11, -0.005, 0.01)
    bar = rod(clamp, GRIP + (0.07, 0.005, -0.015), 0.017, 4, CARBON)
    lever = tube([clamp + (0.04, 0, -0.01), clamp + (0.07, 0.02, 0.04), GRIP + (0.06, 0, 0.07)], 0.007, 3, ALLOY)
    return ((yoke + cap).rotate(pitch=-RAKE).move(*STEERING_HEAD) + bar + lever).symmetric()


def swingarm(livery):
    arm = extrude([(-0.22, 0.36), (-0.22, 0.49), (-0.42, 0.47), (-0.76, 0.34), (-0.76, 0.28)], 0.125, 0.16, ALLOY, "x")
    hugger = extrude([(-0.36, 0.45), (-0.48, 0.62), (-0.70, 0.665), (-0.50, 0.57)], -0.115, 0.115, CARBON, axis="x")
    spring = rod((0, 0.45, -0.33), (0, 0.68, -0.24), 0.04, 5, livery.accent, caps=False)
    return arm.symmetric() + hugger + spring


def engine():
    block = box((0.36, 0.40, 0.50), (0, 0.46, -0.02), ENGINE, taper=(0.8, 1))
    cover = rod((0.15, 0.42, -0.08), (0.205, 0.42, -0.08), (0.10, 0.075), 6, shade(GOLD, 0.7))
    spar = [(0.40, 0.84), (0.40, 0.70), (-0.12, 0.57), (-0.19, 0.34), (-0.30, 0.36), (-0.27, 0.66)]
    frame = extrude(spar, 0.12, 0.185, ALLOY, axis="x")
    rest = tube([(0.17, 0.46, -0.26), PEG - (0.04, 0, 0), PEG + (0.08, 0, 0)], 0.016, 3, CHROME, caps=False)
    return block + (cover + frame + rest).symmetric()


def exhaust(fine):
    """The right-hand silencer."""
    start = np.array([0.17, 0.42, -0.53])
    if not fine:
        pipe = rod(start, EXHAUST_TIP, (0.04, 0.07), 4, CHROME)
        return pipe.paint(CARBON, where=lambda face: face.normal[2] < -0.8)
    axis = EXHAUST_TIP - start
    length = np.linalg.norm(axis)
    # The last ring steps back into the pipe, to make its mouth.
    profile = [(0.03, -0.12), (0.03, 0.03), (0.06, 0.1), (0.074, length - 0.08), (0.06, length), (0.04, length - 0.02)]
    bands = ["#8a6a9a", ALLOY, CHROME, CARBON, GOLD]
    pipe = lathe(profile, 6, lambda row, _: bands[row]).paint("#08080a", where=lambda face: len(face.points) == 6)
    pitch, yaw = np.degrees([np.arccos(axis[1] / length), np.arctan2(axis[0], axis[2])])
    return pipe.smooth(65).rotate(pitch, yaw).move(*start)
