#!/bin/sh
# Redraws docs/gallery/ui_kit.png: every widget and icon of the interface kit. Build first.
set -eu
cd "$(dirname "$0")/../.."
build/kitsheet --output docs/gallery/ui_kit.png
