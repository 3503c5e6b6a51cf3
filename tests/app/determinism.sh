#!/usr/bin/env bash
# The same seed and script give the same answers twice, and drawing frames on the way changes none of them.
set -eu
build=$1
journeys=$(dirname "$(realpath "$0")")/../journeys
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A walk, a set of squats, a fight with taps and the computer's answers, each step looked at.
cat >"$work/plain.play" <<PLAY
include $journeys/common/calm.steps
state
walk SquatsController
mash 270 480 3 4
state
press ExitSquatsGamemode
until button DirectGamePlay 10
press DirectGamePlay
include $journeys/common/start_fight.steps
mash 270 420 4 6
state
wait 3
state
PLAY
# The same, with a picture after every command.
awk -v dir="$work" '{ print } /^(state|mash|wait|walk|press|until)/ { print "shot " dir "/frame.png" }' \
    "$work/plain.play" >"$work/drawn.play"

for run in first second; do
    "$build/playtest" --seed 7 --size 540x960 --profile "$work/$run" "$work/plain.play" >"$work/$run.out"
done
"$build/playtest" --seed 7 --profile "$work/drawn" --size 540x960 "$work/drawn.play" | grep -v '^{"ok":true}$' >"$work/drawn.out"
grep -v '^{"ok":true}$' "$work/first.out" >"$work/first.trim"

cmp -s "$work/first.out" "$work/second.out" || { echo "FAILED: two runs differ"; diff "$work/first.out" "$work/second.out" | head; exit 1; }
cmp -s "$work/first.trim" "$work/drawn.out" || { echo "FAILED: drawing changed the answers"; diff "$work/first.trim" "$work/drawn.out" | head; exit 1; }
grep -q '"screen"' "$work/first.out" || { echo "FAILED: no state was answered"; exit 1; }
