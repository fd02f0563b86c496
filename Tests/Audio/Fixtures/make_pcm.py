#!/usr/bin/env python3
# Little-endian PCM for the CAF fixtures, 16-bit unless named. "pattern":
# integer saw waves plus noise from a linear congruential generator (the
# tests compute the same samples); "pattern24": the same in 24 bits, its
# noise reaching the low byte; "sine": a 440 Hz tone at a third of full scale.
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
elif kind == "pattern24":
    state = 1
    for i in range(frames):
        state = (state * 1103515245 + 12345) % 2147483648
        noise = (state >> 8) % 4096 - 2048
        left = ((i * 37) % 2000 - 1000) * 3000 + noise
        right = ((i * 53) % 1500 - 750) * 4000 - noise
        out += struct.pack("<i", left)[:3]
        if channels == 2:
            out += struct.pack("<i", right)[:3]
else:
    rate = frames  # one second
    for i in range(frames):
        value = int(round(10922 * math.sin(2 * math.pi * 440 * i / rate)))
        out += struct.pack("<h", value) * channels
sys.stdout.buffer.write(bytes(out))
