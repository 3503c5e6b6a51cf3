#!/usr/bin/env bash
# Puts docs/gallery/readme.png together from six of the other pictures: the town, a gym station, a fight and
# the slap, sumo and twerk duels. tools/gallery/all takes it after those. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../../docs/gallery"
montage town_start.png training_squats.png fight_hit.png slap.png sumo.png twerk_turn.png \
    -tile 6x1 -geometry 270x480+6+0 -background '#23204A' -depth 8 -define png:exclude-chunks=date,time \
    readme.png
