#!/usr/bin/env bash
# Sets up, builds and starts the demo game: installs the packages, builds the
# game in release form and starts it with sound (full screen for a new
# player, see README.md). Without a display (a server, a container, CI) it
# runs the demo for a few seconds off-screen with silent audio, writes the
# last presented frame as a PNG picture and prints the picture's path; a
# second such run goes straight into the study, the hidden-object scene, and
# writes its picture too.
#
# The game's log is shown on the terminal and kept in demo-log.txt in the
# build folder, its standard error in demo-errors.txt and on the terminal
# after the log; the script ends with the game's exit status and one line
# saying what it means.
#
# The bounded run uses variables the game reads (GameApp/Source/
# HeadlessRun.h): ZARNEL_HOST_FRAMES (close after that many frames),
# ZARNEL_HOST_PICTURE (write the last frame there as a PNG) and
# ZARNEL_HOST_MAP (jump to the location of that cheat text, as the console's
# "map" command does).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

BUILD_DIR="${ZARNEL_BUILD_DIR:-build/release}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
# The benchmarks as well: this is the build they are compiled in (the test
# builds leave them out), so a change that breaks one shows here.
cmake --build "$BUILD_DIR" -j "${ZARNEL_JOBS:-$(nproc)}" --target ZarnelGame ZarnelBenchmarks

GAME="$(pwd)/$BUILD_DIR/GameApp/ZarnelGame"
LOG="$(pwd)/$BUILD_DIR/demo-log.txt"
if [ ! -f "$GAME.morl" ]; then
  echo "The demo game's data (GameApp/Demo) is missing: nothing to start." >&2
  exit 1
fi

ERRORS="$(pwd)/$BUILD_DIR/demo-errors.txt"

# Runs the game with its log on the terminal and in $LOG; sets `status`.
# What the game writes to standard error (why it could not go on) is
# repeated after the log, where the user looks first.
run_game() {
  echo "The game's log follows; it is also kept in $LOG"
  if ZK_LOG_CONFIG="+stdout" "$@" "$GAME" 2>"$ERRORS" | tee "$LOG"; then
    status=0
  else
    status=${PIPESTATUS[0]}
  fi
  cat "$ERRORS" >&2
}

# One line on what the game's exit status means.
explain() {
  if [ "$status" -eq 0 ]; then
    echo "The demo game ended normally (exit status 0)."
  elif grep -q "Another instance of an application is already running" "$LOG"; then
    echo "Another copy of the demo game is already running: this one was refused (exit status $status)."
  elif [ "$status" -gt 128 ] && [ "$status" -lt 255 ]; then
    echo "The demo game was ended by signal $((status - 128)) (exit status $status)."
  else
    echo "The demo game stopped at an error (exit status $status): the lines above say why; the log is $LOG."
  fi
}

# One bounded off-screen run writing the picture $1; further arguments are
# variables for the game. Exits when the run fails or writes no picture.
run_headless_picture() {
  local picture="$1"
  shift
  rm -f "$picture"
  run_game env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ZARNEL_HEADLESS=1 \
    ZARNEL_HOST_FRAMES="${ZARNEL_HOST_FRAMES:-180}" ZARNEL_HOST_PICTURE="$picture" "$@"
  explain
  if [ "$status" -ne 0 ]; then exit "$status"; fi
  if [ ! -s "$picture" ]; then
    echo "The demo ran but wrote no picture." >&2
    exit 1
  fi
  echo "$picture"
}

# The main menu, then the study with its list of things to find (its log
# and standard error kept beside the first run's, in demo-ho-*.txt).
run_headless() {
  run_headless_picture "$(pwd)/$BUILD_DIR/demo-frame.png"
  echo "A second run goes straight into the study, the hidden-object scene."
  LOG="$(pwd)/$BUILD_DIR/demo-ho-log.txt"
  ERRORS="$(pwd)/$BUILD_DIR/demo-ho-errors.txt"
  run_headless_picture "$(pwd)/$BUILD_DIR/demo-ho-frame.png" ZARNEL_HOST_MAP=study
}

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: running the demo off-screen for a few seconds."
  run_headless
  exit 0
fi

# The desktop's own drivers only: SDL would otherwise fall back to an
# invisible off-screen window by itself.
if [ -n "${WAYLAND_DISPLAY:-}" ]; then drivers="wayland,x11"; else drivers="x11"; fi
run_game env SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-$drivers}"
# A display is named; when SDL cannot open a window on it, run off-screen.
if [ "$status" -ne 0 ] && grep -q "Failed to create window\|Video subsystem unavailable" "$LOG"; then
  echo "The display cannot be used: running the demo off-screen for a few seconds."
  run_headless
  exit 0
fi
explain
exit "$status"
