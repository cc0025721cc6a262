#!/bin/sh
# Test player: answers every line it is sent with the same fixed text ($1),
# or, with "silent", reads and never answers; with "exit N", exits at once.
case "$1" in
  exit) exit "$2" ;;
  silent) while read -r line; do :; done; exit 0 ;;
  pidfile) echo $$ > "$2"; while read -r line; do :; done; exit 0 ;;
esac
while read -r line; do
  case "$line" in *'"decide"'*) printf '%s\n' "$1" ;; esac
done
