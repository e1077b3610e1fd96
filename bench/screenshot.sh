#!/usr/bin/env bash
# The cost of BRAKMOOR_SCREENSHOT: 300 headless frames on the offscreen OpenGL device with and without
# the screenshot, in one run; prints both wall times and their ratio (the goal: under 1.10).
# Usage: bench/screenshot.sh [build folder]   (tools/bench passes its Release build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
if [ ! -x "$BUILD/brakmoor" ]; then
  echo "screenshot: $BUILD/brakmoor is missing (build it first, or run tools/bench screenshot)" >&2
  exit 1
fi
RUNDIR=$(mktemp -d)
trap 'rm -rf "$RUNDIR"' EXIT
run() { # wall seconds of one 300-frame run; $1 is the screenshot path or empty
  local start=$EPOCHREALTIME
  (cd "$BUILD" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy BRAKMOOR_FRAMES=300 BRAKMOOR_SCREENSHOT="$1" \
    BRAKMOOR_HOME="$RUNDIR" XDG_RUNTIME_DIR="$RUNDIR" ./brakmoor L > /dev/null)
  awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { printf "%.3f", e - s }'
}
plain=$(run "")
shot=$(run "$RUNDIR/shot.png")
[ -s "$RUNDIR/shot.png" ] || { echo "screenshot: no picture was written" >&2; exit 1; }
awk -v p="$plain" -v s="$shot" 'BEGIN {
  printf "screenshot: 300 frames in %.3f s without, %.3f s with, ratio %.4f\n", p, s, s / p;
  if (s / p > 1.10) { print "screenshot: more than 10% slower"; exit 1 }
}'
