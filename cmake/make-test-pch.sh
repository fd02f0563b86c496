#!/bin/sh
# Makes the test programs' precompiled header (cmake/ZarnelBuild.cmake,
# ZARNEL_TEST_PCH): read from standard input in the root folder and written
# to standard output, so that the file names no folder of the clone. The
# templates its inline functions use are instantiated in the file itself
# (-fpch-instantiate-templates), not again at the end of every unit that
# reads it: that was most of a header-check unit's time.
# Usage: make-test-pch.sh <compiler> <header> <output> <option>...
set -e
compiler="$1"
header="$2"
output="$3"
shift 3
cd /
"$compiler" "$@" -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF "$output.d" -MT "$output" -x c++-header - -o - \
  < "$header" > "$output.part"
mv "$output.part" "$output"
