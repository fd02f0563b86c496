#!/usr/bin/env bash
# Sets up, builds and runs the main job: installs the packages, builds every
# module in release form and starts the game host.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

BUILD_DIR="${ZARNEL_BUILD_DIR:-build/release}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD_DIR" -j "${ZARNEL_JOBS:-$(nproc)}"

echo "Built every module in $BUILD_DIR."
echo "The game host is not built yet: there is no executable to start."
