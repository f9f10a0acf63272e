"""Builds the models of the player, the rivals and the ghost."""

from kit import DATA, write_glb

from . import player, rivals
from .liveries import RIVALS
from .poses import POSES
from .skeleton import posed

MODELS = DATA / "models"

write_glb(MODELS / "player.glb", [player.bike(), player.rider(), player.speed_lines()])
write_glb(MODELS / "poses.glb", [posed(name, pose) for name, pose in POSES.items()])
write_glb(MODELS / "rivals.glb", [*(rivals.rival(name, livery) for name, livery in RIVALS.items()), rivals.ghost()])
