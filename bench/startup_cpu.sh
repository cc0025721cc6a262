#!/usr/bin/env bash
# CPU time of the game's start in a window: starts the game under Xvfb with
# SDL's software renderer and a working audio driver (SDL's dummy one unless
# SDL_AUDIODRIVER names another), lets it draw one frame and exit, and prints
# the median user + system seconds of RUNS starts. The figure covers the
# whole process (start-up, the first frame and the exit), so it bounds the
# CPU time before the first frame from above.
#   bench/startup_cpu.sh [RUNS] [GAME]     (defaults: 9 runs, build/release/dominoes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-9}
game=${2:-$root/build/release/dominoes}
[ -x "$game" ] || { echo "build first: scripts/build release" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/setup installs xvfb)" >&2; exit 2; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 1200x2000x24" bash -c '
  TIMEFORMAT="%U %S"
  for ((i = 0; i < $1; i++)); do
    { time SDL_RENDER_DRIVER=software "$0" --frames 1 --data-dir "$2" >/dev/null 2>&1 ; } 2>&1
  done
' "$game" "$runs" "$data" | awk '{ print $1 + $2 }' | sort -n | awk '
  { cpu[NR] = $1 }
  END {
    if (NR == 0) { print "no run finished" > "/dev/stderr"; exit 1 }
    printf "start to first frame and exit: %.0f ms of CPU (median of %d; min %.0f, max %.0f)\n",
           1000 * cpu[int((NR + 1) / 2)], NR, 1000 * cpu[1], 1000 * cpu[NR]
  }'
