#!/bin/sh
# Redraws docs/gallery/clips.png: a strip each of the idle, run, squat and punch clips. Needs a build, and
# ImageMagick.
set -eu
cd "$(dirname "$0")/../.."
cells=$(mktemp -d)
trap 'rm -r "$cells"' EXIT

# strip CELL CLIPS_FILE CLIPS
strip() {
    build/modelview models/characters/fighter.glb --clips "models/clips/$2.glb" --output "$cells/$1.png" \
        --hide 'Expressions,FlatHair,Spikes,Mohawk,Afro,Lumberjack,Strongman,TopKnot,Ponytail,Bob' --weight 110 \
        --clip "$3" --frames 8 --columns 8 --size 250,310 \
        --yaw 180 --eye -4.4 1.9 -4.2 --look 0 0.95 -0.2 --fov 22
}

strip 1 basic Idle,Run
strip 2 gym Squat
strip 3 basic Punch
convert "$cells/1.png" "$cells/2.png" "$cells/3.png" -append -strip docs/gallery/clips.png
