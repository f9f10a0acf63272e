"""Writes the scene files that follow from the models and tracks: templates with their paths, and areas."""

NOTICE = '# Written by "art/build scenery".\n'
SKY_LAYER = 29  # The mirrors leave it out.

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

    def area(track, name, component, active):
        return AREA.format(track=track, name=name, component=component, active=active)

    others = (area(track, f"{track.name.title()}Area", "VEdevodov3DArea", "false") for track in race_tracks)
    return f"{NOTICE}\nobjects:\n" + "\n".join([area(title_track, "Road", "GRoad", "true"), *others])


def templates_yaml(catalogues):
    templates, entries = [], []
    for catalogue in catalogues:
        for name in dict.fromkeys(node.name for node in catalogue.nodes):
            model = f"models/{catalogue.name}.glb#{name}"
            entries.append(f"          - {{path: {name}, asset: {name}}}\n")
            if name == "StartGantry":
                templates.append(f"  - name: {name}\n    model: {model}\n{START_LAMPS}")
            else:
                layer = f", layer: {SKY_LAYER}" if name.endswith("Skyline") else ""
                templates.append(f'  - {{name: {name}, model: "{model}"{layer}}}\n')
    source = "objects:\n  - name: TrackAssets\n    components:\n      GAssetSource:\n        assetEntries:\n"
    return f"{NOTICE}\ntemplates:\n{''.join(templates)}\n{source}{''.join(entries)}"
