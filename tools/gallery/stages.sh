#!/bin/sh
# Redraws docs/gallery/stages.png: every fight stage, three abreast. Needs a build, and ImageMagick.
set -eu
cd "$(dirname "$0")/../.."
cells=$(mktemp -d)
trap 'rm -r "$cells"' EXIT
build/stagesheet "$cells"
montage "$cells"/front_*.png -tile 3x -geometry +0+0 -depth 8 -strip docs/gallery/stages.png
