#!/usr/bin/env bash
# Remakes the committed CAF fixtures of the audio tests with ffmpeg (Debian's
# package): Apple Lossless and AAC, which the tests cannot encode themselves.
# The PCM comes from make_pcm.py, whose integer formula the tests repeat to
# compare the lossless decodes sample for sample.
set -euo pipefail
cd "$(dirname "$0")"
"$(git rev-parse --show-toplevel)/scripts/install-deps.sh" --fixture-tools
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
python3 make_pcm.py pattern 2 20000 > "$tmp/stereo.raw"
python3 make_pcm.py pattern 1 9000 > "$tmp/mono.raw"
python3 make_pcm.py pattern24 2 10000 > "$tmp/stereo24.raw"
python3 make_pcm.py pattern24 1 9000 > "$tmp/mono24.raw"
python3 make_pcm.py sine 2 44100 > "$tmp/sine44.raw"
python3 make_pcm.py sine 2 22050 > "$tmp/sine22.raw"
ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }
ff -f s16le -ar 44100 -ac 2 -i "$tmp/stereo.raw" -c:a alac alac_stereo.caf
ff -f s16le -ar 44100 -ac 1 -i "$tmp/mono.raw" -c:a alac alac_mono.caf
python3 fix_pakt.py alac_stereo.caf 20000
python3 fix_pakt.py alac_mono.caf 9000
# 24-bit Apple Lossless (ffmpeg's encoder makes 16 and 24 bits only).
ff -f s24le -ar 44100 -ac 2 -i "$tmp/stereo24.raw" -c:a alac alac24_stereo.caf
ff -f s24le -ar 44100 -ac 1 -i "$tmp/mono24.raw" -c:a alac alac24_mono.caf
python3 fix_pakt.py alac24_stereo.caf 10000
python3 fix_pakt.py alac24_mono.caf 9000
# IMA4 from ffmpeg's encoder, with ffmpeg's own decode as the reference.
ff -f s16le -ar 22050 -ac 2 -i "$tmp/sine22.raw" -t 0.5 -c:a adpcm_ima_qt ima4_ffmpeg.caf
ff -i ima4_ffmpeg.caf -f s16le ima4_ffmpeg.raw
# AAC through ADTS, wrapped into CAF by wrap_adts_in_caf.py.
ff -f s16le -ar 44100 -ac 2 -i "$tmp/sine44.raw" -c:a aac -b:a 96k -f adts "$tmp/sine44.aac"
ff -f s16le -ar 22050 -ac 2 -i "$tmp/sine22.raw" -c:a aac -b:a 48k -f adts "$tmp/sine22.aac"
python3 wrap_adts_in_caf.py "$tmp/sine44.aac" aac_44100.caf 44100 2 44100
python3 wrap_adts_in_caf.py "$tmp/sine22.aac" aac_22050.caf 22050 2 22050
ls -l *.caf
