"""Takes pictures in the game, through velzar-drive."""

import subprocess
import sys
import tempfile
from pathlib import Path

from kit import DATA

DRIVE = DATA.parent / "build/release/velzar-drive"
MENU = ("coast", "canyon", "mountain", "city")
GAME = "VEdevodovGameController"
HIDE_HUD = "set CanvasScaler.active false"
CHASE, SADDLE = 0, 2  # Presses of the camera key.
RUN_UP = 30  # Metres before a picture at which the rivals take their places, so that they lean as the road does.


def reach(slide):
    return f"until {GAME}.playerActor.position.z >= {slide} within 20000"


def race(track, slide, rivals=(), view=CHASE, nitro=False):
    """The script of a race up to that slide. `rivals` are places (x, metres ahead), in the order of the grid."""
    script = [f"until {GAME}.backgroundTimeVisible <= 0 within 900", "tap Return", "wait 30"]
    script += [f"set {GAME}.gameModeArcade false", *["tap Down"] * MENU.index(track), "tap Return"]
    script += [f"until {GAME}.pitlaneLights == 3 within 400", "autopilot on", *["tap C"] * view, reach(slide - 120)]
    script += ["key Space down"] * nitro + [reach(slide - RUN_UP)]
    for index, (x, ahead) in enumerate(rivals):
        rival = f"VEdevodovEnemyController.enemyInstances.{index}"
        script += [
            f"set {rival}.actor.position {x},0,{slide - RUN_UP + ahead}",
            f"set {rival}.actor.speed 0,0,{72 if nitro else 60}",
            f"set {rival}.targetPositionX {x}",
        ]
    return [*script, reach(slide)]


def photograph(script, width, height):
    """A PNG of the frame at which the script ends."""
    if not DRIVE.exists():
        sys.exit(f"postcards: {DRIVE} is missing; run ./check first")
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "view.png"
        command = [DRIVE, "--data", DATA, "--size", f"{width}x{height}", "-"]
        run = subprocess.run(command, input="\n".join([*script, f"screenshot {file}"]), text=True, capture_output=True)
        if run.returncode:
            sys.exit(run.stderr[-2000:])
        return file.read_bytes()
