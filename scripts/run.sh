#!/usr/bin/env bash
# Sets up, builds and starts the demo game: installs the packages, builds the
# game in release form and starts it in a window with sound. Without a display
# (a server, a container, CI) it runs the demo for a few seconds off-screen
# with silent audio, writes the last presented frame as a PNG picture and
# prints the picture's path.
#
# The bounded run uses two variables the game reads (GameApp/Source/
# HeadlessRun.h): ZARNEL_HOST_FRAMES (close after that many frames) and
# ZARNEL_HOST_PICTURE (write the last frame there as a PNG).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

BUILD_DIR="${ZARNEL_BUILD_DIR:-build/release}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD_DIR" -j "${ZARNEL_JOBS:-$(nproc)}" --target ZarnelGame

GAME="$(pwd)/$BUILD_DIR/GameApp/ZarnelGame"
if [ ! -f "$GAME.morl" ]; then
  echo "The demo game's data (GameApp/Demo) is missing: nothing to start." >&2
  exit 1
fi

run_headless() {
  local picture
  picture="$(pwd)/$BUILD_DIR/demo-frame.png"
  rm -f "$picture"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ZARNEL_HEADLESS=1 \
    ZARNEL_HOST_FRAMES="${ZARNEL_HOST_FRAMES:-180}" ZARNEL_HOST_PICTURE="$picture" "$GAME"
  if [ ! -s "$picture" ]; then
    echo "The demo ran but wrote no picture." >&2
    exit 1
  fi
  echo "$picture"
}

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: running the demo off-screen for a few seconds."
  run_headless
  exit 0
fi

# A display is named; when SDL cannot open a window on it, run off-screen.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
# The desktop's own drivers only: SDL would otherwise fall back to an
# invisible off-screen window by itself.
if [ -n "${WAYLAND_DISPLAY:-}" ]; then drivers="wayland,x11"; else drivers="x11"; fi
SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-$drivers}" ZK_LOG_CONFIG="+stdout" "$GAME" > "$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] && grep -q "Failed to create window\|Video subsystem unavailable" "$log"; then
  echo "The display cannot be used: running the demo off-screen for a few seconds."
  run_headless
  exit 0
fi
exit "$status"
