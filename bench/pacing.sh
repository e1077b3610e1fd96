#!/usr/bin/env bash
# Frame pacing of the main loop: 600 frames must take 10 s of wall time, on the offscreen OpenGL device
# and on the null device (SDL's dummy video driver). Runs the game headless in the debug stage select,
# which loads nothing and plays no movie while it waits (a movie plays its own paced frames inside one
# main-loop frame), and times 600 frames by the program's frame trace, read through a named pipe as it is
# written, after the select's first frames (its set-up). Prints the measured time and its ratio to 10 s.
# The OpenGL run draws a 640x480 screen (a settings file in a folder of its own beside the program's data),
# the size the frame-rate goals are set at: at the default 1920x1080 a software driver on a loaded machine
# can take longer than a sixtieth of a second to draw a frame, which is frame cost, not pacing.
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
SCREEN="$RUNDIR/screen"
mkdir "$SCREEN"
for data in SYSTEM Shader Font; do ln -s "$(cd "$BUILD" && pwd)/$data" "$SCREEN/$data"; done
cp "$BUILD/brakmoor" "$SCREEN/brakmoor"
cat > "$SCREEN/system_config.xml" << 'XML'
<?xml version="1.0" encoding="utf-8"?>
<graphics_adapters selected_id="0">
  <adapter vendorid="0" deviceid="0" width="640" height="480" refresh="60" adapter_name="bench" adapter_description="benchmark screen" adapter_id="0"/>
</graphics_adapters>
XML
status=0
for driver in offscreen dummy; do
  rm -f "$RUNDIR/trace"
  mkfifo "$RUNDIR/trace"
  folder=$BUILD
  [ "$driver" = offscreen ] && folder=$SCREEN
  (cd "$folder" && SDL_VIDEODRIVER=$driver SDL_AUDIODRIVER=dummy BRAKMOOR_START_MODE=3 \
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
