#!/usr/bin/env bash
# The game in a real window, with no sound device: a mouse answers the consent form and walks the player, and
# closing the window keeps the profile.
set -eu
build=$1
if [[ -z ${INSIDE_XVFB:-} ]]; then
    INSIDE_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 800x1100x24" bash "$0" "$@"
fi
work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

# Where a first launch puts the player, and where the form's button is.
printf 'wait 1\nstate\ninclude %s\nkeep x player.0\n' "$(dirname "$(realpath "$0")")/../journeys/common/launch.steps" >"$work/look.play"
"$build/playtest" "$work/look.play" >"$work/look"
accept=$(sed -n 's/.*"ConsentAccept","x":\([0-9]*\),"y":\([0-9]*\).*/\1 \2/p' "$work/look")
start=$(tail -n 1 "$work/look" | sed 's/.*"value":\([-0-9.]*\).*/\1/')

"$build/brawn" --verbose --profile "$work/profile" 2>"$work/log" &
game=$!
window=$(timeout 120 xdotool search --sync --name '^Brawn$')
until grep -q "consent = true" "$work/log"; do
    xdotool mousemove --window "$window" $accept click 1 sleep 1
done
# Drag up the screen, again and again, until long after the loading is over.
for _ in $(seq 20); do
    xdotool mousemove --window "$window" 270 560 mousedown 1 sleep 0.2 \
        mousemove --window "$window" 270 460 sleep 0.8 mouseup 1 sleep 0.1
done
kill "$game"
wait "$game"

end=$(sed -n 's/.*Quit with the player at \([-0-9.]*\) .*/\1/p' "$work/log")
echo "the player went from x $start to x ${end:-nowhere}"
awk -v start="$start" -v end="$end" 'BEGIN { exit !(end != "" && end > start + 3) }'
echo "expect GoogleAppTracking == 1" | "$build/playtest" --profile "$work/profile" | grep -q '"ok":true'
