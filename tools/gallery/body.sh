#!/usr/bin/env bash
# Draws docs/gallery/body.png: the fighter's growth from front and back, his faces, and the other looks.
# Needs a build, and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../.."
cells=$(mktemp -d)
trap 'rm -r "$cells"' EXIT

parts=FlatHair,Quiff,Spikes,Mohawk,Afro,Lumberjack,Strongman,TopKnot,Ponytail,Bob,Neutral,Angry,Cry,Cheer,Intro

# draw CELL BODY HAIR,FACE [MODELVIEW OPTIONS]
draw() {
    build/modelview "models/characters/$2.glb" -o "$cells/$1.png" --hide $parts --show "$3" --outline \
        --clips models/clips/basic.glb --clip Idle --time 0 "${@:4}"
}

# look CELL BODY HAIR MUSCLE SKIN HAIR_COLOUR KIT SHOES
look() {
    draw "look$1" "$2" "$3,Neutral" --weight "$4" --yaw 15 --size 300,420 \
        --color "Skin=$5,Hair=$6,Kit=$7,Shoes=$8"
}

draw front fighter Quiff,Neutral --weight 0,40,80,140 --yaw 12 --size 450,560
draw back fighter Quiff,Neutral --weight 0,40,80,140 --yaw 190 --size 450,560
for face in Angry Cry Cheer Intro; do
    draw "face$face" fighter "Quiff,$face" --weight 80 --yaw 12 --focus Face --radius 0.24 --size 450,400
done
look 1 fighter Afro 100 A8693F 3A2A33 FFC629 35B6FF
look 2 fighter Lumberjack 140 FFCBA4 D9662B 4CD964 4A4670
look 3 fighter Mohawk 50 E8A573 FF4D5E 4A4670 FFC629
look 4 heavy TopKnot 60 FFC894 34304F 8E5BFF 4A4670
look 5 woman Ponytail 40 FFC7A0 FFC94D FF5FA2 35B6FF
look 6 woman Bob 120 C98552 34304F FF8A2B 8E5BFF

convert "$cells/front.png" "$cells/back.png" \( "$cells"/face*.png +append \) \( "$cells"/look*.png +append \) \
    -append -strip docs/gallery/body.png
