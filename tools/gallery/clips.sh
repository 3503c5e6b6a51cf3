#!/bin/sh
# Redraws docs/gallery/clips.png: a strip each of the idle, run, squat and punch clips. Build first.
set -eu
cd "$(dirname "$0")/../.."
build/modelview models/characters/fighter.glb --clips models/clips/basic.glb --output docs/gallery/clips.png \
    --hide 'Expressions,FlatHair,Spikes,Mohawk,Afro,Lumberjack,Strongman,TopKnot,Ponytail,Bob' --weight 110 \
    --clip Idle,Run,Squat,Punch --frames 8 --columns 8 --size 250,310 \
    --yaw 180 --eye -4.4 1.9 -4.2 --look 0 0.95 -0.2 --fov 22
