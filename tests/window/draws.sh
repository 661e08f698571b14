#!/usr/bin/env bash
# Starts the real game in a virtual X display and passes once its window has drawn a picture and the
# splash has played through to its privacy panel: the splash and the first gates are made of many
# colours, an empty or black window of one or two.
# Usage: draws.sh HEARTS_BINARY
set -euo pipefail

if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" "$0" "$@"
fi

work=$(mktemp -d)
# The log says when the splash opens its privacy panel.
echo '{"showLogs": true}' >"$work/config.json"
"$1" --data-dir "$work/data" --config "$work/config.json" >"$work/log" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

drew=
for _ in $(seq 60); do
  sleep 0.5
  kill -0 "$game" 2>/dev/null || { echo "The game stopped:"; cat "$work/log"; exit 1; }
  if [[ -z $drew ]] && import -window root "$work/shot.png" 2>/dev/null; then
    colours=$(convert "$work/shot.png" -format %k info:) || continue
    if ((colours > 200)); then drew=$colours; fi
  fi
  if [[ -n $drew ]] && grep -q "Showing privacy panel" "$work/log"; then
    echo "The window drew a picture of $drew colours, and the splash came to its privacy panel."
    exit 0
  fi
done
if [[ -n $drew ]]; then
  echo "The window drew a picture, but the splash did not come to its privacy panel in 30 s."
else
  echo "The window drew no picture in 30 s."
fi
cat "$work/log"
exit 1
