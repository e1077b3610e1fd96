#!/usr/bin/env bash
# Frame pacing of the main loop: 600 frames must take 10 s of wall time, on the offscreen OpenGL device
# and on the null device (SDL's dummy video driver). Runs the game headless in the debug stage select,
# which loads nothing and plays no movie while it waits (a movie plays its own paced frames inside one
# main-loop frame), and times 600 frames by the program's frame trace, read through a named pipe as it is
# written, after the select's first frames (its set-up). Prints the measured time and its ratio to 10 s.
# Usage: bench/pacing.sh [build folder]   (tools/bench passes its Release build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
FRAMES=600
SETTLE=30
if [ ! -x "$BUILD/brakmoor" ]; then
  echo "pacing: $BUILD/brakmoor is missing (build it first, or run tools/bench pacing)" >&2
  exit 1
fi
RUNDIR=$(mktemp -d)
trap 'rm -rf "$RUNDIR"' EXIT
status=0
for driver in offscreen dummy; do
  rm -f "$RUNDIR/trace"
  mkfifo "$RUNDIR/trace"
  (cd "$BUILD" && SDL_VIDEODRIVER=$driver SDL_AUDIODRIVER=dummy BRAKMOOR_START_MODE=3 \
     BRAKMOOR_FRAMES=$((SETTLE + FRAMES + 10)) BRAKMOOR_TRACE="$RUNDIR/trace" \
     BRAKMOOR_HOME="$RUNDIR" XDG_RUNTIME_DIR="$RUNDIR" ./brakmoor L > /dev/null 2>&1) &
  game=$!
  start=""
  end=""
  first=""
  while IFS= read -r line; do
    case "$line" in
      frame=*) ;;
      *) continue ;;
    esac
    n=${line#frame=}
    n=${n%% *}
    [ -n "$first" ] || first=$n
    if [ "$n" -eq $((first + SETTLE)) ]; then start=$EPOCHREALTIME; fi
    if [ "$n" -eq $((first + SETTLE + FRAMES)) ]; then end=$EPOCHREALTIME; break; fi
  done < "$RUNDIR/trace"
  kill "$game" 2> /dev/null || true
  wait "$game" 2> /dev/null || true
  if [ -z "$start" ] || [ -z "$end" ]; then
    echo "pacing ($driver): the program ended before its frames were timed" >&2
    exit 1
  fi
  awk -v s="$start" -v e="$end" -v n="$FRAMES" -v d="$driver" 'BEGIN {
    t = e - s; want = n / 60.0; ratio = t / want;
    printf "pacing (%s): %d frames in %.3f s (expected %.3f s), ratio %.4f\n", d, n, t, want, ratio;
    if (ratio < 0.98 || ratio > 1.02) { print "pacing: outside 10 s +- 2%"; exit 1 }
  }' || status=1
done
exit $status
