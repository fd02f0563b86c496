#!/usr/bin/env python3
# Writes the seed effect files of this folder, field by field from the effect
# file tables: versions 0 (plain and marked), 1, 2 and 3, with curve records.
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def text(s):
    b = s.encode()
    return struct.pack('<I', len(b)) + b


def curve(knots):
    body = text('c') + struct.pack('<i4f', 0, 0.0, 1.0, 0.0, 1.0) + struct.pack('<i', len(knots))
    for x, y in knots:
        body += struct.pack('<2f', x, y)
    return struct.pack('<ii', 1, len(body)) + body


def flags(version, count, curves):
    out = struct.pack('<3B', 1, 0, 1)
    if version < 2:
        out += b'\0'
    mask = sum(1 << i for i in range(count) if curves.get(i))
    out += struct.pack('<i', mask)
    for i in range(count):
        if curves.get(i):
            out += curve(curves[i])
    return out


def particle_curves(version):
    out = b''
    for n in range(3):  # Size, Gravity, Dump Force
        out += struct.pack('<6f', 10, 10, 8, 8, 12, 12) + flags(version, 2, {0: [(0, 1), (1, 2)]} if n == 0 else {})
    out += struct.pack('<3f', 0.5, 0, 1) + flags(version, 1, {0: [(0, 1)]})
    out += struct.pack('<12f', *([1.0] * 12)) + flags(version, 4, {3: [(0, 1), (1, 0)]})
    return out


def float_param(v):
    return struct.pack('<3f2B', v, v, v, 0, 0)


def emitter(version):
    if version >= 2:
        out = struct.pack('<4B', 0, 1, 1, 0) + struct.pack('<i3I', 50, 1, 0, 2) + struct.pack('<4f', 0, 20, 0, 1)
        out += struct.pack('<4f', 0, 0, 20, 20) + text('spark.png') + float_param(1) + float_param(0) + float_param(1)
        if version >= 3:
            out += float_param(0)
        return out + particle_curves(version)
    block = bytearray(b'\x5a' * 108)
    struct.pack_into('<3f2B', block, 0, 1, 1, 1, 0, 0)
    struct.pack_into('<3f2B', block, 16, 0, 0, 0, 0, 0)
    struct.pack_into('<3fB', block, 32, 0, 0, 0, 0)
    struct.pack_into('<3Ii3f', block, 48, 1, 0, 2, 50, 20, 0, 1)
    struct.pack_into('<B', block, 76, 1)
    struct.pack_into('<2f3f2B', block, 80, 20, 20, 1, 1, 1, 0, 0)
    struct.pack_into('<B', block, 104, 1)
    return text('spark.png') + bytes(block) + particle_curves(version)


def effect(version, marked=True):
    if version == 0 and not marked:
        out = struct.pack('<f', 0.25)
    else:
        out = struct.pack('<I', 0xFFFF3700 | version)
        if version >= 1:
            out += struct.pack('<3f', 0.25, 64, 64) + text('gen.bmp')
    return out + struct.pack('<I', 2) + emitter(version) + emitter(version)


for name, data in [('v0_plain.zarneleffect', effect(0, False)), ('v0_marked.zarneleffect', effect(0)),
                   ('v1.zarneleffect', effect(1)), ('v2.zarneleffect', effect(2)),
                   ('v3.zarneleffect', effect(3))]:
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)
