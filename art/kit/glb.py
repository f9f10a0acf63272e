"""Writes node trees as binary glTF. The same trees always give the same bytes."""

import json
import struct
from collections import defaultdict

import numpy as np

MIRROR = np.array([-1.0, 1.0, 1.0])  # glTF is right-handed and the game is not.
COMPONENT_TYPES = {"uint16": 5123, "uint32": 5125, "float32": 5126}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


def write_glb(path, nodes):
    document = _Document()
    roots = [document.add_node(node) for node in nodes]
    header = {"asset": {"version": "2.0", "generator": "Velzar art kit"}, "scene": 0, "scenes": [{"nodes": roots}]}
    buffers = {"buffers": [{"byteLength": len(document.data)}]} if document.data else {}
    text = json.dumps({**header, **document.tables, **buffers}, separators=",:")
    body = _chunk(b"JSON", _padded(text.encode(), b" ")) + (_chunk(b"BIN\0", document.data) if document.data else b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body)


def _padded(data, filler):
    return data + filler * (-len(data) % 4)


def _chunk(kind, data):
    return struct.pack("<I4s", len(data), kind) + data


def _rounded(values, digits=6):
    return np.round(values, digits) + 0.0  # Adding zero turns -0 into 0.


def _quaternion(m):
    """(x, y, z, w) of a rotation matrix, from the best conditioned row of the quaternion's outer product."""
    twist = np.array([m[2, 1] - m[1, 2], m[0, 2] - m[2, 0], m[1, 0] - m[0, 1]])
    products = np.block([[m + m.T + (1 - m.trace()) * np.eye(3), twist[:, None]], [twist, 1 + m.trace()]])
    row = products[products.diagonal().argmax()]
    return row / np.linalg.norm(row)


def _linear(colors):
    rgb = np.clip(colors[:, :3], 0, 1)
    return np.column_stack([np.where(rgb <= 0.04045, rgb / 12.92, ((rgb + 0.055) / 1.055) ** 2.4), colors[:, 3]])


def _corners(face):
    """A row of position, normal, colour and texture coordinates for each corner of each triangle."""
    count = len(face.points)
    normals = np.tile(face.normal, (count, 1)) if face.normals is None else face.normals
    uvs = np.zeros((count, 2)) if face.uvs is None else face.uvs
    rows = np.column_stack([face.points * MIRROR, normals * MIRROR, _linear(face.colors), uvs[:, 0], 1 - uvs[:, 1]])
    return rows[[corner for triangle in face.triangles() for corner in reversed(triangle)]]


class _Document:
    def __init__(self):
        self.tables = defaultdict(list)
        self.data = b""
        self._known = {}

    def add_node(self, node):
        entry = {"name": node.name}
        pose = (
            ("translation", node.position * MIRROR, [0, 0, 0]),
            ("rotation", _quaternion(node.rotation * np.outer(MIRROR, MIRROR)), [0, 0, 0, 1]),
            ("scale", node.scale, [1, 1, 1]),
        )
        for key, value, default in pose:
            if _rounded(value).tolist() != default:
                entry[key] = _rounded(value).tolist()
        if node.mesh and node.mesh.faces:
            entry["mesh"] = self._once("meshes", node.mesh, lambda: self._mesh(node))
        if node.children:
            entry["children"] = [self.add_node(child) for child in node.children]
        return self._add("nodes", entry)

    def _add(self, table, entry):
        self.tables[table].append(entry)
        return len(self.tables[table]) - 1

    def _once(self, table, key, make):
        if (table, key) not in self._known:
            self._known[table, key] = self._add(table, make())
        return self._known[table, key]

    def _mesh(self, node):
        by_material = defaultdict(list)
        for face in node.mesh.faces:
            by_material[face.material].append(face)
        return {"name": node.name, "primitives": [self._primitive(*group) for group in by_material.items()]}

    def _primitive(self, name, faces):
        corners = _rounded(np.concatenate([_corners(face) for face in faces]), 5)
        vertices, indices = np.unique(corners, axis=0, return_inverse=True)
        attributes = {
            "POSITION": self._accessor(vertices[:, 0:3].astype("<f4"), bounded=True),
            "NORMAL": self._accessor(vertices[:, 3:6].astype("<f4")),
            "COLOR_0": self._accessor(np.round(vertices[:, 6:10] * 65535).astype("<u2"), normalized=True),
        }
        if any(face.uvs is not None for face in faces):
            attributes["TEXCOORD_0"] = self._accessor(vertices[:, 10:12].astype("<f4"))
        material = {"name": name, "pbrMetallicRoughness": {"metallicFactor": 0}}
        return {
            "attributes": attributes,
            "indices": self._accessor(indices.ravel().astype("<u2" if len(vertices) < 65535 else "<u4")),
            "material": self._once("materials", name, lambda: material),
        }

    def _accessor(self, array, bounded=False, normalized=False):
        raw, is_index = array.tobytes(), array.ndim == 1
        entry = {
            "bufferView": self._once("bufferViews", (raw, array.shape), lambda: self._view(raw, is_index)),
            "componentType": COMPONENT_TYPES[array.dtype.name],
            "count": len(array),
            "type": "SCALAR" if is_index else f"VEC{array.shape[1]}",
        }
        if bounded:
            entry.update(min=array.min(axis=0).tolist(), max=array.max(axis=0).tolist())
        if normalized:
            entry["normalized"] = True
        return self._once("accessors", json.dumps(entry), lambda: entry)

    def _view(self, raw, is_index):
        target = INDEX_BUFFER if is_index else VERTEX_BUFFER
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(raw), "target": target}
        self.data += _padded(raw, b"\0")
        return view
