#!/usr/bin/env bash
# Arena speed of this build against another one, side by side on one core:
# runs the two builds' arenas in turn (other, this, other, this, ...), each
# hard against hard with the same seed, and prints the medians of the
# pair-by-pair ratios (above 1, this build plays faster), for the logic-only
# arena and for the full scene, of two figures: the rounds per second the
# arena reports (its play alone, on the pinned core's clock) and the whole
# run's user + system seconds (start-up included). Pairing keeps the ratios
# sound on a machine whose speed drifts.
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

# One run's CPU seconds and the rounds per second it reports. The other
# build runs from its own folder, so that it reads its own configuration.
run() {
  local program=$1
  shift
  local out
  out=$(mktemp)
  local TIMEFORMAT="%U %S"
  local cpu
  cpu=$({ time (cd "$(dirname "$program")/../.." && taskset -c "$core" "$program" arena "$@" --json >"$out" 2>/dev/null); } 2>&1 |
    awk '{ print $1 + $2 }')
  local rate
  rate=$(grep -o '"rounds_per_second": *[0-9.eE+-]*' "$out" | sed 's/.*: *//')
  rm -f "$out"
  [ -n "$rate" ] || { echo "no rounds_per_second from $program" >&2; exit 1; }
  echo "$cpu $rate"
}

median() {
  sort -n | awk -v what="$1" '
    { r[NR] = $1 }
    END { printf "  %s: %.3fx (median of %d pairs; min %.3f, max %.3f)\n", what, r[int((NR + 1) / 2)], NR, r[1], r[NR] }'
}

measure() {
  local name=$1
  shift
  local rates=() cpus=()
  run "$other" "$@" >/dev/null  # warm the caches of both before counting
  run "$game" "$@" >/dev/null
  for ((i = 0; i < pairs; i++)); do
    local a b
    a=$(run "$other" "$@")
    b=$(run "$game" "$@")
    rates+=("$(awk -v a="${a#* }" -v b="${b#* }" 'BEGIN { printf "%.4f", (a > 0 ? b / a : 0) }')")
    cpus+=("$(awk -v a="${a% *}" -v b="${b% *}" 'BEGIN { printf "%.4f", (b > 0 ? a / b : 0) }')")
  done
  echo "$name:"
  printf '%s\n' "${rates[@]}" | median "rounds per second"
  printf '%s\n' "${cpus[@]}" | median "CPU time of the whole run"
}

common=(--seed 1 --threads 1 --team-a hard --team-b hard)
measure "logic-only, 3000 matches" --matches 3000 "${common[@]}"
measure "full scene, 1000 matches" --full-scene --matches 1000 "${common[@]}"
