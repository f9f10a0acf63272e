"""Builds the tracks and everything that stands beside them or hangs above them."""

from kit import DATA, write_glb

from . import signs, textures
from .props import canyon, city, coast, common, meadow, mountain
from .scene_files import areas_yaml, templates_yaml
from .sky import sky_nodes
from .track_text import track_text
from .tracks import TRACKS

CATALOGUES = [theme.CATALOGUE for theme in (common, meadow, coast, canyon, mountain, city)]


def write_text(name, text):
    (DATA / name).parent.mkdir(parents=True, exist_ok=True)
    (DATA / name).write_text(text, encoding="utf-8")


def main():
    for name, svg in {**textures.PICTURES, "scenery/signs": signs.sheet_svg()}.items():
        textures.write_png(DATA / f"textures/{name}.png", svg)

    write_glb(DATA / "models/sky.glb", sky_nodes())
    for catalogue in CATALOGUES:
        write_glb(DATA / f"models/{catalogue.name}.glb", dict.fromkeys(catalogue.nodes))
    write_text("scene/tracks/templates.yaml", templates_yaml(CATALOGUES))

    variants = {name: [node.name for node in nodes] for c in CATALOGUES for name, nodes in c.models.items()}
    tracks = [design() for design in TRACKS]
    write_text("scene/tracks/areas.yaml", areas_yaml(*tracks))
    for track in tracks:
        write_text(f"tracks/{track.name}.txt", track_text(track, variants))


main()
