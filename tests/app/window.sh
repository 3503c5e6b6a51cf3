#!/usr/bin/env bash
# The game in a real window, with no sound device: a mouse click reaches it, and closing it keeps the profile.
set -eu
build=$1
if [[ -z ${INSIDE_XVFB:-} ]]; then
    INSIDE_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 800x1100x24" bash "$0" "$@"
fi
work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

"$build/brawn" --profile "$work" &
game=$!
window=$(timeout 120 xdotool search --sync --name '^Brawn$')
for _ in 1 2 3 4 5 6; do
    xdotool mousemove --window "$window" 113 825 click 1 sleep 1
done
kill "$game"
wait "$game"
echo "expect MorphValue > 0" >"$work/check.play"
"$build/playtest" --profile "$work" "$work/check.play"
