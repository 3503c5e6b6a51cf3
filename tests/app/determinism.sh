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
# Longer: training, an upgrade, a fight from the ring won to its end, a slap duel and a sumo bout, each paid and
# left, with full-screen ads watched as they come.
cat >"$work/long.play" <<PLAY
ads auto
include $journeys/common/calm.steps
walk SquatsController
mash 270 480 4 8
state
press AddDamage
press ExitSquatsGamemode
until button DirectGamePlay 10
walk FightingController
include $journeys/common/start_fight.steps
mash 270 420 3 10
state
mash 200 700 5 10
wait 6
if button PlayPlayerCombo press PlayPlayerCombo
wait 10
state
if button Claim press Claim
until button DirectGamePlay 30
events
set SlapTutShown 1
press StartSlapMode
until button Slap 15
wait 0.43
press Slap
include $journeys/slap/strong.steps
state
wait 0.1
include $journeys/slap/strong.steps
wait 20
state
press Claim
until button DirectGamePlay 30
set SumoTutShown 1
press StartSumoMode
include $journeys/sumo/win.steps
state
mash 270 600 6 5
press Claim
until button DirectGamePlay 30
state
events
PLAY

for script in plain long; do
    # The same, with a picture after every command.
    awk -v dir="$work" '{ print } /^(state|mash|wait|walk|press|until|include)/ { print "shot " dir "/frame.png" }' \
        "$work/$script.play" >"$work/drawn.play"
    for run in first second; do
        rm -rf "$work/$run"
        "$build/playtest" --seed 7 --size 540x960 --profile "$work/$run" "$work/$script.play" >"$work/$run.out" ||
            { echo "FAILED: $script did not play through"; exit 1; }
    done
    rm -rf "$work/drawn"
    "$build/playtest" --seed 7 --profile "$work/drawn" --size 540x960 "$work/drawn.play" | grep -v '^{"ok":true}$' >"$work/drawn.out"
    grep -v '^{"ok":true}$' "$work/first.out" >"$work/first.trim"

    cmp -s "$work/first.out" "$work/second.out" || { echo "FAILED: two runs of $script differ"; diff "$work/first.out" "$work/second.out" | head; exit 1; }
    cmp -s "$work/first.trim" "$work/drawn.out" || { echo "FAILED: drawing changed the answers of $script"; diff "$work/first.trim" "$work/drawn.out" | head; exit 1; }
    grep -q '"screen"' "$work/first.out" || { echo "FAILED: no state was answered"; exit 1; }
done
