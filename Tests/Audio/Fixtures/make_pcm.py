#!/usr/bin/env python3
# 16-bit little-endian PCM for the CAF fixtures. "pattern": integer saw
# waves plus noise from a linear congruential generator (the tests compute
# the same samples); "sine": a 440 Hz tone at a third of full scale.
import math
import struct
import sys

kind, channels, frames = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
out = bytearray()
if kind == "pattern":
    state = 1
    for i in range(frames):
        state = (state * 1103515245 + 12345) % 2147483648
        noise = (state >> 16) % 64 - 32
        left = ((i * 37) % 2000 - 1000) * 12 + noise
        right = ((i * 53) % 1500 - 750) * 15 - noise
        out += struct.pack("<h", left)
        if channels == 2:
            out += struct.pack("<h", right)
else:
    rate = frames  # one second
    for i in range(frames):
        value = int(round(10922 * math.sin(2 * math.pi * 440 * i / rate)))
        out += struct.pack("<h", value) * channels
sys.stdout.buffer.write(bytes(out))
