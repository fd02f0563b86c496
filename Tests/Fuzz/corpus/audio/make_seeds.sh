#!/usr/bin/env bash
# Remakes the seed sound files of the decoder fuzzers with ffmpeg (Debian's
# package): short Wave, Ogg Vorbis and CAF (IMA4, Apple Lossless in 16 and
# 24 bits) files.
set -euo pipefail
cd "$(dirname "$0")"
"$(git rev-parse --show-toplevel)/scripts/install-deps.sh" --fixture-tools
ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }
ff -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=0.05" -ac 2 -c:a pcm_s16le seed.wav
ff -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=0.2" -ac 1 -c:a libvorbis seed.ogg
ff -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=0.1" -ac 2 -c:a adpcm_ima_qt seed_ima4.caf
ff -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=0.1" -ac 1 -c:a alac seed_alac.caf
ff -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=0.1" -ac 2 -c:a alac -sample_fmt s32p seed_alac24.caf
cp ../../../Audio/Fixtures/aac_22050.caf seed_aac.caf
ls -l
