#!/usr/bin/env python3
# Wraps the AAC frames of an ADTS stream into a CAF file (desc, kuki, pakt,
# data), as ffmpeg's CAF writer does not take AAC.
# Usage: wrap_adts_in_caf.py input.aac output.caf sample_rate channels frames
import struct
import sys

source, target = sys.argv[1], sys.argv[2]
rate, channels, valid = int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
data = open(source, "rb").read()
packets = []
at = 0
while at + 7 <= len(data):
    assert data[at] == 0xFF and (data[at + 1] & 0xF0) == 0xF0, "not ADTS"
    protection_absent = data[at + 1] & 1
    length = ((data[at + 3] & 3) << 11) | (data[at + 4] << 3) | (data[at + 5] >> 5)
    header = 7 if protection_absent else 9
    packets.append(data[at + header:at + length])
    at += length

def chunk(kind, payload):
    return kind + struct.pack(">q", len(payload)) + payload

def varint(n):
    groups = [n & 0x7F]
    n >>= 7
    while n:
        groups.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(groups))

priming = 1024
remainder = len(packets) * 1024 - priming - valid
desc = struct.pack(">dIIIIII", float(rate), 0x61616320, 2, 0, 1024, channels, 0)
# AudioSpecificConfig of AAC LC inside a minimal descriptor.
rates = [96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350]
asc = struct.pack(">H", (2 << 11) | (rates.index(rate) << 7) | (channels << 3))
pakt = struct.pack(">qqii", len(packets), valid, priming, remainder) + b"".join(varint(len(p)) for p in packets)
out = b"caff" + struct.pack(">HH", 1, 0)
out += chunk(b"desc", desc)
out += chunk(b"kuki", asc)
out += chunk(b"pakt", pakt)
out += chunk(b"data", struct.pack(">I", 0) + b"".join(packets))
open(target, "wb").write(out)
