#!/usr/bin/env python3
"""Makes the compressed fixtures with tools other than the engine: the gzip
command and Python's zlib. Run from this folder; the output is committed."""
import random
import struct
import subprocess
import zlib

# About 24 KB of text-like bytes: compresses to more than one 4096-byte
# buffer of input, so decoding crosses buffer boundaries.
rng = random.Random(20240611)
words = [''.join(rng.choice('abcdefghijklmnopqrstuvwxyz') for _ in range(rng.randint(2, 9)))
         for _ in range(3000)]
original = ' '.join(rng.choice(words) for _ in range(4000)).encode()[:24000]
open('original.bin', 'wb').write(original)

# zlib-wrapped and bare deflate data from Python's zlib.
open('original.zlib', 'wb').write(zlib.compress(original, 9))
raw = zlib.compressobj(9, zlib.DEFLATED, -15)
deflated = raw.compress(original) + raw.flush()
open('original.deflate', 'wb').write(deflated)

# The gzip command stores the file name (FNAME) and time.
with open('gzip-tool.gz', 'wb') as out:
    subprocess.run(['gzip', '-9', '-c', 'original.bin'], stdout=out, check=True)


def gzip_file(flags, extra=b'', name=b'', comment=b''):
    header = bytes([0x1F, 0x8B, 8, flags]) + struct.pack('<I', 0) + bytes([2, 3])
    if flags & 0x04:
        header += struct.pack('<H', len(extra)) + extra
    if flags & 0x08:
        header += name + b'\0'
    if flags & 0x10:
        header += comment + b'\0'
    if flags & 0x02:
        header += struct.pack('<H', zlib.crc32(header) & 0xFFFF)
    return header + deflated + struct.pack('<II', zlib.crc32(original), len(original))


# Python's gzip module writes FNAME only; the other header fields are built
# by hand around Python's deflate data (RFC 1952).
open('fname300.gz', 'wb').write(gzip_file(0x08, name=b'n' * 300))
open('fhcrc.gz', 'wb').write(gzip_file(0x02))
open('all-fields.gz', 'wb').write(
    gzip_file(0x02 | 0x04 | 0x08 | 0x10, extra=b'AB\x04\x00xyzw' + bytes(range(40)),
              name=b'original.bin', comment=b'made for the decoder tests'))
