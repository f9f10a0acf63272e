"""Writes the scene files that follow from the models and tracks: templates with their paths, and areas."""

NOTICE = '# Written by "art/build scenery".\n'

START_LAMPS = """\
    components:
      PropLightController: {light1: ./Lamp1, light2: ./Lamp2, light3: ./Lamp3, red: startLampRed, green: startLampGreen}
    extend:
      Lamp1: {active: false}
      Lamp2: {active: false}
      Lamp3: {active: false}
"""

AREA = """\
  - name: {name}
    active: {active}
    components:
      {component}:
        resourceWhenPlayerStarts: tracks/{track.name}.txt
        actionWhenPlayerStarts: loadSlidesAndDefinitions
        visualRotationAngleMultiplier: {track.route.turn_scale:.7g}
        enableViewport: true
        visibleDepth: 200
        visibleBehind: -24
        zFightingEnable: false
        defaultPrefab: Road0
        defaultTarmacRange: [-5.5, -200, 11, 400]
        defaultMovementRange: [-7, -250, 14, 500]
"""


def areas_yaml(title_track, *race_tracks):
    """The live road has the title screen's track. The other areas only hold theirs, and are never active."""
    road = AREA.format(name="Road", active="true", component="GRoad", track=title_track)
    areas = (
        AREA.format(name=f"{track.name.title()}Area", active="false", component="VEdevodov3DArea", track=track)
        for track in race_tracks
    )
    return f"{NOTICE}\nobjects:\n" + "\n".join([road, *areas])


def templates_yaml(catalogues):
    templates, entries = [], []
    for catalogue in catalogues:
        for name in dict.fromkeys(node.name for node in catalogue.nodes):
            model = f"models/{catalogue.name}.glb#{name}"
            entries.append(f"          - {{path: {name}, asset: {name}}}\n")
            if name == "StartGantry":
                templates.append(f"  - name: {name}\n    model: {model}\n{START_LAMPS}")
            else:
                templates.append(f'  - {{name: {name}, model: "{model}"}}\n')
    source = "objects:\n  - name: TrackAssets\n    components:\n      GAssetSource:\n        assetEntries:\n"
    return f"{NOTICE}\ntemplates:\n{''.join(templates)}\n{source}{''.join(entries)}"
