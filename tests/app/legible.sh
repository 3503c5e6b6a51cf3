#!/usr/bin/env bash
# Every picture of the gallery, taken undrawn: at each shot no text may overlap another, run off the screen or
# out of its frame, or, in the town, pass under a button or the guide arrow. Given the build folder.
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
# The scripts name their pictures from the repository's root; here they land nowhere.
mkdir -p "$work/docs/gallery"
cd "$work"

failed=0
pids=()
names=()
for script in "$root"/tools/gallery/*.play; do
    name=$(basename "$script" .play)
    "$build/playtest" --legible-shots "$script" >"$work/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
    if [[ ${#pids[@]} -ge 4 ]]; then
        wait "${pids[0]}" || { echo "FAIL ${names[0]}"; grep '^playtest:' "$work/${names[0]}.log"; failed=1; }
        pids=("${pids[@]:1}")
        names=("${names[@]:1}")
    fi
done
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || { echo "FAIL ${names[$i]}"; grep '^playtest:' "$work/${names[$i]}.log"; failed=1; }
done
exit $failed
