#!/bin/sh
# Redraws docs/gallery/wardrobe.png: the characters, head gear and kits. Needs a build, and ImageMagick.
set -eu
cd "$(dirname "$0")/../.."
cells=$(mktemp -d)
trap 'rm -r "$cells"' EXIT
build/wardrobesheet "$cells"
montage "$cells"/*.png -tile 7x -geometry +0+0 -depth 8 -strip docs/gallery/wardrobe.png
