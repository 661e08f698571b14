#!/usr/bin/env bash
# Starts the real game in a virtual X display and passes once its window has drawn a picture: the
# splash and the first gates are made of many colours, an empty or black window of one or two.
# Usage: draws.sh HEARTS_BINARY
set -euo pipefail

if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" "$0" "$@"
fi

work=$(mktemp -d)
"$1" --data-dir "$work/data" >"$work/log" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

for _ in $(seq 60); do
  sleep 0.5
  kill -0 "$game" 2>/dev/null || { echo "The game stopped:"; cat "$work/log"; exit 1; }
  import -window root "$work/shot.png" 2>/dev/null || continue
  colours=$(convert "$work/shot.png" -format %k info:)
  if ((colours > 200)); then
    echo "The window drew a picture of $colours colours."
    exit 0
  fi
done
echo "The window drew no picture in 30 s."
cat "$work/log"
exit 1
