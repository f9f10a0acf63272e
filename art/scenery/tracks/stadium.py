"""The dressing of a start or a goal."""

from ..route import Prop, row

FLAGS = row("left right", Prop("Flag", x=7.9), 7)
STADIUM = (FLAGS, row("landmarks", Prop("Grandstand", x=10.5), 22), row("nearLeft", Prop("Billboard", x=2.5), 27))
