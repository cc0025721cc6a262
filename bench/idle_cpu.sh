#!/usr/bin/env bash
# CPU time of a waiting game in a window: starts the game under Xvfb with
# SDL's software renderer and a working audio driver (SDL's dummy one unless
# SDL_AUDIODRIVER names another, so the music is mixed as on a real device),
# brings it to a state where nothing moves and prints the share of one core
# the whole process used over WINDOW seconds (utime + stime from
# /proc/PID/stat). The states:
#   human      the human's first turn (the shipped configuration; seed 1 deals
#              the double six to the human, who opens the match)
#   round-end  the round-end screen, SETTLE seconds after the round ended (a
#              copy of the configuration where a computer plays the human's
#              seat and the next round waits ten minutes)
#   match-end  the match-end screen, likewise (a copy with quick turns and
#              rounds, and the smallest winning score)
#   bench/idle_cpu.sh [STATE ...] [-- GAME]   (default: every state, build/release/dominoes)
# WINDOW (default 10), SETTLE (default 8) and SIZE (default 540x960) come
# from the environment; the new-match screen is clicked where the shipped
# layout puts its Play button at 540x960.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
states=()
game=$root/build/release/dominoes
while [ $# -gt 0 ]; do
  case "$1" in
    --) game=$2; shift 2 ;;
    human | round-end | match-end) states+=("$1"); shift ;;
    *) echo "unknown state \"$1\" (human, round-end, match-end)" >&2; exit 2 ;;
  esac
done
[ ${#states[@]} -gt 0 ] || states=(human round-end match-end)
window=${WINDOW:-10}
settle=${SETTLE:-8}
size=${SIZE:-540x960}
[ -x "$game" ] || { echo "build first: scripts/build release" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/setup installs xvfb)" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/setup installs it)" >&2; exit 2; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Settings of its own: consent given and adverts off, so no screen or banner
# covers the table.
"$game" settings --data-dir "$work/data" set EUConsentGiven true >/dev/null
"$game" settings --data-dir "$work/data" set displayingAds false >/dev/null

# Replaces one literal text in a configuration file; fails when it is gone.
edit() {
  grep -qF -- "$2" "$1" || { echo "$1 no longer has: $2" >&2; exit 2; }
  local text
  text=$(cat "$1")
  printf '%s\n' "${text//"$2"/"$3"}" > "$1"
}
# The configuration the game would find: the nearest config/ above it.
shipped=$(dirname "$(realpath "$game")")
while [ "$shipped" != / ] && [ ! -d "$shipped/config/scenes" ]; do shipped=$(dirname "$shipped"); done
shipped=$shipped/config
[ -d "$shipped/scenes" ] || { echo "no configuration folder above $game" >&2; exit 2; }
cp -r "$shipped" "$work/config"
flow=$work/config/assets/flow.json
edit "$flow" '"turnPlayAlgorithm": "@humanPlayer"' '"turnPlayAlgorithm": "@hard"'
cp -r "$work/config" "$work/config-short"
edit "$flow" '{"id": "nextRoundDelaySeconds", "type": "FloatVariableSO", "value": 9.0}' \
             '{"id": "nextRoundDelaySeconds", "type": "FloatVariableSO", "value": 600}'
# The short match: quick turns and rounds, and a winning score of 1 where
# the configuration sets it (newer builds take it from --target below).
short=$work/config-short/assets/flow.json
edit "$short" '{"id": "turnDelaySeconds", "type": "FloatVariableSO", "value": 0.6}' \
              '{"id": "turnDelaySeconds", "type": "FloatVariableSO", "value": 0}'
edit "$short" '{"id": "nextRoundDelaySeconds", "type": "FloatVariableSO", "value": 9.0}' \
              '{"id": "nextRoundDelaySeconds", "type": "FloatVariableSO", "value": 0.5}'
edit "$short" '{"id": "matchWinningScore", "type": "IntVariableSO", "value": 200}' \
              '{"id": "matchWinningScore", "type": "IntVariableSO", "value": 1}'

measure() {  # STATE CONFIG TRACE-EVENT [GAME-OPTION ...]
  xvfb-run -a -s "-screen 0 1200x2000x24" bash -c '
    game=$0 state=$1 config=$2 event=$3 work=$4 window=$5 settle=$6 size=$7
    shift 7
    trace=$work/$state.jsonl
    : > "$trace"
    SDL_RENDER_DRIVER=software "$game" --config "$config" --seed 1 --size "$size" --data-dir "$work/data" \
      --trace "$trace" "$@" >/dev/null 2>&1 &
    pid=$!
    # The match starts from the new-match screen: its Play button (where the
    # shipped layout puts it at 540x960) is clicked once the window shows.
    for ((i = 0; i < 200; i++)); do
      win=$(xdotool search --name "^Dominoes\$" 2>/dev/null | head -1) && [ -n "$win" ] && break
      sleep 0.1
    done
    [ -n "${win:-}" ] || { echo "$state: the window never showed" >&2; kill $pid; exit 1; }
    # Once the first round is dealt (behind the screen), and twice, in case
    # the first comes before the window takes input; the second then falls on
    # the bare table.
    for ((i = 0; i < 200; i++)); do grep -q "\"event\":\"deal\"" "$trace" && break; sleep 0.1; done
    sleep 1
    xdotool mousemove --window "$win" 270 670 sleep 0.1 click 1 sleep 1 click 1
    # The state is reached when its event is in the trace (the human'"'"'s turn
    # is "turn" of seat 0), then the screen gets SETTLE seconds to settle.
    for ((i = 0; i < 3000; i++)); do
      grep -q "$event" "$trace" && break
      kill -0 $pid 2>/dev/null || { echo "$state: the game ended early" >&2; exit 1; }
      sleep 0.1
    done
    grep -q "$event" "$trace" || {
      echo "$state: never reached ($(grep -c round_end "$trace") round(s) played)" >&2
      kill $pid
      exit 1
    }
    sleep "$settle"
    ticks() { awk "{ print \$14 + \$15 }" /proc/$pid/stat; }
    before=$(ticks)
    sleep "$window"
    after=$(ticks)
    kill $pid
    wait $pid || true
    awk -v d=$((after - before)) -v hz="$(getconf CLK_TCK)" -v w="$window" -v s="$state" -v z="$size" \
      "BEGIN { printf \"%-10s %5.2f%% of one core over %d s at %s\\n\", s, 100 * d / hz / w, w, z }"
  ' "$game" "$1" "$2" "$3" "$work" "$window" "$settle" "$size" "${@:4}"
}

for state in "${states[@]}"; do
  case "$state" in
    human) measure human "$shipped" '"event":"turn","seat":0' ;;
    round-end) measure round-end "$work/config" '"event":"round_end"' ;;
    # The winning score is a choice of the new-match screen where the game
    # has one (--target); older builds read it from the configuration.
    match-end)
      short=()
      if "$game" --help 2>/dev/null | grep -q -- --target; then short=(--target 100); fi
      measure match-end "$work/config-short" '"event":"match_end"' "${short[@]}" ;;
  esac
done
