#!/usr/bin/env python3
# ffmpeg's CAF writer counts whole packets as valid frames; writes the real
# frame count and the remainder into the "pakt" chunk, as Apple's tools do.
# Usage: fix_pakt.py file.caf frames
import struct
import sys

path, frames = sys.argv[1], int(sys.argv[2])
data = bytearray(open(path, "rb").read())
at = 8
while at < len(data):
    kind = bytes(data[at:at + 4])
    size = struct.unpack(">q", data[at + 4:at + 12])[0]
    if kind == b"pakt":
        packets, valid, priming, remainder = struct.unpack(">qqii", data[at + 12:at + 36])
        data[at + 12:at + 36] = struct.pack(">qqii", packets, frames, priming, valid + remainder - frames)
        break
    if size < 0:
        break
    at += 12 + size
open(path, "wb").write(bytes(data))
