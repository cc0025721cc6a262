#!/usr/bin/env bash
# Resident memory of the whole game in a window: starts the game under Xvfb
# with SDL's software renderer and sound, lets it play for a number of frames
# and prints the peak resident set (VmHWM) the kernel recorded for the process.
#   bench/game_memory.sh [FRAMES] [WxH]     (defaults: 1800 frames, 540x960)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
frames=${1:-1800}
size=${2:-540x960}
game="$root/build/release/dominoes"
[ -x "$game" ] || { echo "build first: scripts/build release" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/setup installs xvfb)" >&2; exit 2; }
# Sound counts too: without a sound card SDL's dummy audio driver still
# plays (and holds) every clip.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
report=$(mktemp)
trap 'rm -f "$report"' EXIT
xvfb-run -a -s "-screen 0 1200x2000x24" bash -c '
  SDL_RENDER_DRIVER=software "$0" --frames "$1" --size "$2" >/dev/null 2>&1 &
  pid=$!
  peak=0
  while kill -0 $pid 2>/dev/null; do
    hwm=$(awk "/VmHWM/ {print \$2}" /proc/$pid/status 2>/dev/null || echo 0)
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
    sleep 0.2
  done
  wait $pid
  echo "$peak" > "$3"
' "$game" "$frames" "$size" "$report"
peak=$(cat "$report")
awk -v kb="$peak" -v f="$frames" -v s="$size" 'BEGIN { printf "peak resident memory: %.1f MiB (%d kB) over %d frames at %s\n", kb / 1024, kb, f, s }'
