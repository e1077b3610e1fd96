#!/usr/bin/env bash
# Frame pacing of the main loop: 600 frames must take 10 s of wall time, on the offscreen OpenGL device
# and on the null device (SDL's dummy video driver). Runs the game headless for 600 main-loop frames and times the loop between the "OrvRenderLogo out" and "_prolog out" lines
# (start-up and shut-down are not counted). Prints the measured time and its ratio to 10 s.
# Usage: bench/pacing.sh [build folder]   (tools/bench passes its Release build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
FRAMES=600
if [ ! -x "$BUILD/brakmoor" ]; then
  echo "pacing: $BUILD/brakmoor is missing (build it first, or run tools/bench pacing)" >&2
  exit 1
fi
RUNDIR=$(mktemp -d)
trap 'rm -rf "$RUNDIR"' EXIT
status=0
for driver in offscreen dummy; do
  start=""
  end=""
  while IFS= read -r line; do
    case "$line" in
      "OrvRenderLogo out") start=$EPOCHREALTIME ;;
      "_prolog out") end=$EPOCHREALTIME ;;
    esac
  done < <(cd "$BUILD" && SDL_VIDEODRIVER=$driver SDL_AUDIODRIVER=dummy BRAKMOOR_FRAMES=$FRAMES \
             BRAKMOOR_HOME="$RUNDIR" XDG_RUNTIME_DIR="$RUNDIR" ./brakmoor L)
  if [ -z "$start" ] || [ -z "$end" ]; then
    echo "pacing ($driver): the game did not print its main-sequence lines" >&2
    exit 1
  fi
  awk -v s="$start" -v e="$end" -v n="$FRAMES" -v d="$driver" 'BEGIN {
    t = e - s; want = n / 60.0; ratio = t / want;
    printf "pacing (%s): %d frames in %.3f s (expected %.3f s), ratio %.4f\n", d, n, t, want, ratio;
    if (ratio < 0.98 || ratio > 1.02) { print "pacing: outside 10 s +- 2%"; exit 1 }
  }' || status=1
done
exit $status
