#!/usr/bin/env bash
# Arena speed of this build against another one, side by side on one core:
# runs the two builds' arenas in turn (other, this, other, this, ...), each
# hard against hard with the same seed, takes each run's user + system
# seconds, and prints the median of the pair-by-pair ratios (the other
# build's time over this one's: above 1, this build plays faster), for the
# logic-only arena and for the full scene. Pairing keeps the ratio sound on a
# machine whose speed drifts.
#   bench/arena_speedup.sh OTHER_GAME [PAIRS] [CORE]
#   (defaults: 9 pairs, core 0; this build is build/release/dominoes)
#   e.g. git worktree add /tmp/old OLD_COMMIT && (cd /tmp/old && scripts/build release)
#        bench/arena_speedup.sh /tmp/old/build/release/dominoes 9 3
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
other=${1:?usage: bench/arena_speedup.sh OTHER_GAME [PAIRS] [CORE]}
pairs=${2:-9}
core=${3:-0}
game=$root/build/release/dominoes
[ -x "$game" ] || { echo "build first: scripts/build release" >&2; exit 2; }
[ -x "$other" ] || { echo "not a program: $other" >&2; exit 2; }
command -v taskset >/dev/null || { echo "taskset is missing (util-linux)" >&2; exit 2; }

# One run's CPU seconds. The other build runs from its own folder, so that it
# reads its own configuration.
cpu() {
  local program=$1
  shift
  local TIMEFORMAT="%U %S"
  { time (cd "$(dirname "$program")/../.." && taskset -c "$core" "$program" arena "$@" >/dev/null 2>&1); } 2>&1 |
    awk '{ print $1 + $2 }'
}

measure() {
  local name=$1
  shift
  local ratios=()
  cpu "$other" "$@" >/dev/null  # warm the caches of both before counting
  cpu "$game" "$@" >/dev/null
  for ((i = 0; i < pairs; i++)); do
    local a b
    a=$(cpu "$other" "$@")
    b=$(cpu "$game" "$@")
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f", (b > 0 ? a / b : 0) }')")
  done
  printf '%s\n' "${ratios[@]}" | sort -n | awk -v name="$name" '
    { r[NR] = $1 }
    END { printf "%s: %.3fx (median of %d pairs; min %.3f, max %.3f)\n", name, r[int((NR + 1) / 2)], NR, r[1], r[NR] }'
}

common=(--seed 1 --threads 1 --team-a hard --team-b hard)
measure "logic-only, 3000 matches" --matches 3000 "${common[@]}"
measure "full scene, 1000 matches" --full-scene --matches 1000 "${common[@]}"
