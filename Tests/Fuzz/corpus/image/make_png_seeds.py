#!/usr/bin/env python3
"""Makes the PNG seeds of the picture fuzzers that stb_image_write cannot:
palettes of 1, 2, 4 and 8 bits with alphas, grey of 2 bits with a key
colour, 16-bit RGBA and RGB with a key, interlaced ones, every filter, and
the image data split over small chunks. Run from this folder; the output
is committed."""
import struct
import zlib


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def channels(color):
    return 1 if color == 3 else (3 if color & 2 else 1) + (1 if color & 4 else 0)


def sample(color, depth, x, y, c):
    value = x * 37 + y * 91 + c * 53 + x * y * 7
    if depth == 16:
        return (value * 263) & 0xFFFF
    if color == 3:
        return value % min(256, 1 << depth)
    return value & ((1 << depth) - 1)


def rows(color, depth, width, height, x0=0, y0=0, dx=1, dy=1):
    n = channels(color)
    columns = (width - x0 + dx - 1) // dx
    count = (height - y0 + dy - 1) // dy
    if columns <= 0 or count <= 0:
        return b''
    size = (columns * n * depth + 7) // 8
    step = max(1, n * depth // 8)
    out, prior = bytearray(), bytearray(size)
    for r in range(count):
        row = bytearray(size)
        for i in range(columns):
            for c in range(n):
                v = sample(color, depth, x0 + i * dx, y0 + r * dy, c)
                k = i * n + c
                if depth == 16:
                    row[2 * k:2 * k + 2] = struct.pack('>H', v)
                else:
                    bit = k * depth
                    row[bit // 8] |= (v << (8 - depth - bit % 8)) & 0xFF
        kind = r % 5
        out.append(kind)
        for i in range(size):
            a = row[i - step] if i >= step else 0
            b = prior[i]
            cc = prior[i - step] if i >= step else 0
            p = a + b - cc
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - cc)
            paeth = a if pa <= pb and pa <= pc else (b if pb <= pc else cc)
            out.append((row[i] - [0, a, b, (a + b) // 2, paeth][kind]) & 0xFF)
        prior = row
    return bytes(out)


PASSES = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def png(color, depth, interlaced=False, transparency=False, width=13, height=11):
    out = b'\x89PNG\r\n\x1a\n'
    out += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, depth, color, 0, 0, int(interlaced)))
    if color == 3:
        entries = min(256, 1 << depth)
        out += chunk(b'PLTE', b''.join(bytes([i * 3 & 0xFF, 255 - i, i * 7 & 0xFF]) for i in range(entries)))
        if transparency:
            out += chunk(b'tRNS', bytes(i * 29 & 0xFF for i in range((entries + 1) // 2)))
    elif transparency:
        out += chunk(b'tRNS', b''.join(struct.pack('>H', sample(color, depth, 1, 0, c)) for c in range(channels(color))))
    raw = b''.join(rows(color, depth, width, height, *p) for p in PASSES) if interlaced else rows(color, depth, width, height)
    packed = zlib.compress(raw, 6)
    for at in range(0, len(packed), 40):
        out += chunk(b'IDAT', packed[at:at + 40])
    return out + chunk(b'IEND', b'')


seeds = {
    'palette1.png': png(3, 1, transparency=True),
    'palette4-interlaced.png': png(3, 4, interlaced=True, transparency=True),
    'palette8.png': png(3, 8),
    'grey2-key.png': png(0, 2, transparency=True),
    'grey16-interlaced.png': png(0, 16, interlaced=True),
    'rgb16-key.png': png(2, 16, transparency=True),
    'rgba16-interlaced.png': png(6, 16, interlaced=True),
    'greyalpha8-interlaced.png': png(4, 8, interlaced=True),
}
for name, data in seeds.items():
    with open(name, 'wb') as f:
        f.write(data)
    print(name, len(data))
