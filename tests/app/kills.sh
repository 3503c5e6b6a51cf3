#!/usr/bin/env bash
# Kills the game at random moments while it buys upgrades, then opens the profile again: every purchase must be
# whole or absent, and nothing that was seen committed may be lost.
#   kills.sh BUILD [KILLS]   (default 20; the long round runs 200)
set -u
build=$1
kills=${2:-20}
journeys=$(dirname "$(realpath "$0")")/../journeys
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RANDOM=11

fail() {
    echo "FAILED after $1 kills: $2"
    exit 1
}

# The value of each `get` answer, in order, as "coins power income" lines; a kill may cut the last one short.
readings() {
    grep -o '"value":[-0-9]*' "$1" | cut -d: -f2 | paste -d' ' - - - | awk 'NF == 3'
}

cat >"$work/first.play" <<PLAY
set Coins 500000000
include $journeys/common/calm.steps
PLAY
"$build/playtest" --profile "$work/profile" "$work/first.play" >/dev/null || fail 0 "the profile could not be made"

{
    # Every run starts rich, so that the cards never run out of buyers.
    echo "set Coins 500000000"
    echo "include $journeys/common/to_home.steps"
    echo "walk SquatsController"
    echo "until button AddDamage 5"
    echo "get Coins"
    echo "get Power_Level_"
    echo "get Income_Level_"
    for _ in $(seq 1000); do
        for card in AddDamage AddIncome; do
            echo "press $card"
            echo "get Coins"
            echo "get Power_Level_"
            echo "get Income_Level_"
        done
    done
} >"$work/buying.play"
printf 'get Coins\nget Power_Level_\nget Income_Level_\n' >"$work/look.play"

for kill in $(seq "$kills"); do
    "$build/playtest" --profile "$work/profile" "$work/buying.play" >"$work/seen" 2>/dev/null &
    game=$!
    sleep "$((RANDOM % 3)).$((RANDOM % 10))"
    kill -KILL "$game" 2>/dev/null
    wait "$game" 2>/dev/null

    last=$(readings "$work/seen" | tail -n 1)
    "$build/playtest" --profile "$work/profile" "$work/look.play" >"$work/found" || fail "$kill" "the profile did not open"
    read -r coins power income <<<"$(readings "$work/found")"
    [[ -n $last ]] || continue
    read -r seenCoins seenPower seenIncome <<<"$last"
    # What was seen is kept; at most the one purchase whose answer the kill cut off came after it, whole.
    levels=$((power - seenPower + income - seenIncome))
    if ((levels == 0)); then
        ((coins == seenCoins)) || fail "$kill" "coins $seenCoins became $coins with no upgrade"
    elif ((levels == 1)); then
        ((coins < seenCoins)) || fail "$kill" "an upgrade came free: $last became $coins $power $income"
    else
        fail "$kill" "seen $last, found $coins $power $income"
    fi
done
