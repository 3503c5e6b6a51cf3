#!/usr/bin/env bash
# Draws docs/gallery/contact.png: eight frames of each moment where one body meets another or the gear it
# strikes, a row each, as the game plays them: a kick, a slap, the sumo clash, a twerk bump, the hammer on the
# pad. Needs a build, and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
cells=$(mktemp -d)
trap 'rm -r "$cells"' EXIT
journeys=$root/tests/journeys

# play NAME LINES...: runs a script that ends in `strip $cells/NAME.png 8 SECONDS`.
play() {
    local name=$1
    shift
    printf '%s\n' "$@" >"$cells/$name.play"
    build/playtest --size 540x960 "$cells/$name.play" >"$cells/$name.log"
}

# row NAME CROP: the strip's frames, each cut to the part of the screen where the bodies meet.
row() {
    convert "$cells/$1.png" -crop 8x1@ +repage +adjoin "$cells/$1-%d.png"
    for frame in "$cells/$1"-?.png; do convert "$frame" -crop "$2" +repage -resize 60% "$frame"; done
    montage "$cells/$1"-?.png -tile 8x1 -geometry +3+3 -background '#23204A' "$cells/$1-row.png"
}

play kick "set MorphValue 70" "include $journeys/common/calm.steps" "press DirectGamePlay" \
    "until component VersusIntro 10" "include $journeys/common/start_fight.steps" "wait 0.3" "press Kick" \
    "strip $cells/kick.png 8 0.56"
play slap "include $journeys/slap/from_home.steps" "wait 2.25" "press Slap" "wait 1.1" \
    "strip $cells/slap.png 8 0.42"
play sumo "set SumoTutShown 1" "set MorphValue 80" "include $journeys/common/calm.steps" "press StartSumoMode" \
    "include $journeys/sumo/ready.steps" "tap 270 500" "wait 0.3" "strip $cells/sumo.png 8 0.7"
play twerk "set MorphValue 70" "include $journeys/twerk/enter.steps" "include $journeys/twerk/best_bump.steps" \
    "wait 0.45" "strip $cells/twerk.png 8 0.42"
play hammer "set MorphValue 70" "include $journeys/common/unlocked.steps" "include $journeys/common/calm.steps" \
    "include $journeys/side_shows/to_meter.steps" "wait 0.55" "press ButtonTapped" "wait 0.2" \
    "strip $cells/hammer.png 8 0.98"

row kick 330x380+100+320
row slap 330x400+100+250
row sumo 330x400+100+250
row twerk 330x400+60+280
row hammer 330x400+100+360
convert "$cells"/{kick,slap,sumo,twerk,hammer}-row.png -append -strip docs/gallery/contact.png
