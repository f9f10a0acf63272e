"""The rider's poses, in the bike's space: where the hips, hands and ankles are, and how the body turns."""

from dataclasses import dataclass, replace

from .running_gear import GRIP, PEG


@dataclass(frozen=True)
class Limb:
    """Given for the right side; the left is its mirror image."""

    end: tuple
    bend: tuple  # The direction in which the elbow or knee points.
    foot: tuple = (28, 12, 0)  # The boot's rotation.


@dataclass(frozen=True)
class Pose:
    hips: tuple
    pelvis: tuple
    torso: tuple
    head: tuple
    left_arm: Limb
    right_arm: Limb
    left_leg: Limb
    right_leg: Limb

    def mirrored(self):
        x, y, z = self.hips
        turns = [(pitch, -yaw, -roll) for pitch, yaw, roll in (self.pelvis, self.torso, self.head)]
        return Pose((-x, y, z), *turns, self.right_arm, self.left_arm, self.right_leg, self.left_leg)


ANKLE = PEG + (0.025, 0.11, -0.04)
ARM = Limb(GRIP, bend=(1, -0.35, -0.4))
TUCKED_ARM = Limb(GRIP, bend=(0.75, -1, -0.2))
LEG = Limb(ANKLE, bend=(0.42, 0.2, 1))

UPRIGHT = Pose((0, 0.93, -0.31), (22, 0, 0), (43, 0, 0), (4, 0, 0), ARM, ARM, LEG, LEG)
TUCK = Pose((0, 0.96, -0.39), (45, 0, 0), (68, 0, 0), (8, 0, 0), TUCKED_ARM, TUCKED_ARM, LEG, LEG)
HANG_LEFT = Pose(  # The knee meets the road at about 52 degrees of lean.
    hips=(-0.14, 0.93, -0.33),
    pelvis=(32, -10, 16),
    torso=(58, -6, 9),
    head=(6, -14, -22),
    left_arm=Limb(GRIP, bend=(1, -1, -0.2)),
    right_arm=ARM,
    left_leg=Limb(ANKLE, bend=(0.72, 0.1, 1), foot=(30, 20, 0)),
    right_leg=Limb(ANKLE, bend=(0.55, 0.5, 1)),
)
FOOT_DOWN = replace(
    UPRIGHT,
    hips=(-0.04, 0.89, -0.25),
    pelvis=(10, 0, 7),
    torso=(34, 0, -2),
    head=(0, 0, 0),
    left_leg=Limb((0.37, 0.095, -0.16), bend=(0.5, 0, 1), foot=(4, 18, 0)),
)
SLIDE = Pose(  # On the back, feet first.
    hips=(0, 0.12, 0.1),
    pelvis=(-75, 0, 0),
    torso=(-62, 0, 0),
    head=(-25, 0, 0),
    left_arm=Limb((0.68, 0.48, -0.42), bend=(0.3, -1, 0)),
    right_arm=Limb((0.62, 0.07, -0.05), bend=(1, 0.3, -1)),
    left_leg=Limb((0.26, 0.12, 0.78), bend=(0.2, 1, 0), foot=(-45, 15, 0)),
    right_leg=Limb((0.34, 0.42, 0.82), bend=(0.2, 1, 0), foot=(-70, 15, 0)),
)
ROLL_LEFT = Pose(  # On the side, curled up.
    hips=(0.12, 0.18, 0),
    pelvis=(0, 0, 85),
    torso=(0, 18, 82),
    head=(0, 30, 70),
    left_arm=Limb((0.70, 0.07, 0.48), bend=(-1, 0, 0.3)),
    right_arm=Limb((-0.35, 0.62, 0.52), bend=(1, 1, 0)),
    left_leg=Limb((-0.86, 0.09, 0.05), bend=(0, 0, 1), foot=(0, 20, -85)),
    right_leg=Limb((0.68, 0.34, 0.02), bend=(0, 0.2, 1), foot=(0, 20, 85)),
)

POSES = {
    "Upright": UPRIGHT,
    "Tuck": TUCK,
    "HangLeft": HANG_LEFT,
    "HangRight": HANG_LEFT.mirrored(),
    "FootDown": FOOT_DOWN,
    "Reset": replace(FOOT_DOWN, head=(16, 0, 0)),
    "Slide": SLIDE,
    "RollLeft": ROLL_LEFT,
    "RollRight": ROLL_LEFT.mirrored(),
    "Recovery": replace(FOOT_DOWN, head=(0, -40, 0)),
}
