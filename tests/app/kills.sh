#!/usr/bin/env bash
# Kills the game at random moments while it buys upgrades, then while it trains, fights and duels, and opens the
# profile again each time: every purchase must be whole or absent, and nothing that was seen committed may be lost.
#   kills.sh BUILD [KILLS]   (default 20 of each; the long round runs 200)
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

# kill_and_look KILL PROFILE SCRIPT SECONDS: plays SCRIPT on PROFILE into $work/seen, kills it after SECONDS,
# then opens the profile again with $work/look.play into $work/found.
kill_and_look() {
    "$build/playtest" --profile "$2" "$3" >"$work/seen" 2>/dev/null &
    local game=$!
    sleep "$4"
    kill -KILL "$game" 2>/dev/null
    wait "$game" 2>/dev/null
    "$build/playtest" --profile "$2" "$work/look.play" >"$work/found" || fail "$1" "the profile did not open"
}

# The value of each `get` answer, in order, as "coins power income" lines; a kill may cut the last one short.
readings() {
    grep -o '"value":[-0-9]*' "$1" | cut -d: -f2 | paste -d' ' - - - | awk 'NF == 3'
}

# Each key that is read is written first, so that every `get` answers a number.
cat >"$work/first.play" <<PLAY
set Coins 500000000
set Power_Level_ 1
set Income_Level_ 1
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

checked=0
for kill in $(seq "$kills"); do
    kill_and_look "$kill" "$work/profile" "$work/buying.play" "$((RANDOM % 3)).$((RANDOM % 10))"
    last=$(readings "$work/seen" | tail -n 1)
    read -r coins power income <<<"$(readings "$work/found")"
    [[ -n $last ]] || continue
    read -r seenCoins seenPower seenIncome <<<"$last"
    # What was seen is kept; at most the one purchase whose answer the kill cut off came after it, whole.
    levels=$((power - seenPower + income - seenIncome))
    # Coins may have been earned after the last answer (a rep's income, say), never lost.
    if ((levels == 0)); then
        ((coins >= seenCoins)) || fail "$kill" "coins $seenCoins became $coins with no upgrade"
    elif ((levels == 1)); then
        ((coins < seenCoins)) || fail "$kill" "an upgrade came free: $last became $coins $power $income"
    else
        fail "$kill" "seen $last, found $coins $power $income"
    fi
    ((checked += 1))
done
echo "$kills kills while buying, $checked of them after a purchase had been seen"

# One pass of play that wins a bout of each kind, from the same saved game each time. Its counters only ever
# rise, so a kill may leave more than was seen, never less.
counters="PlayerExperience TotalWins FightNumber SlapNumber SumoNumber"
see_counters() {
    for counter in $counters; do echo "get $counter"; done
}
{
    echo "ads auto"
    echo "include $journeys/common/calm.steps"
    see_counters
    echo "walk SquatsController"
    echo "mash 270 480 4 4"
    see_counters
    echo "if button ShowAdForVariation press TogglePopUpButton 1"
    echo "press ExitSquatsGamemode"
    echo "until button DirectGamePlay 10"
    echo "press DirectGamePlay"
    echo "include $journeys/common/win_fight.steps"
    echo "press Claim"
    echo "until button DirectGamePlay 30"
    see_counters
    echo "press StartSlapMode"
    echo "until button Slap 15"
    echo "wait 0.43"
    echo "press Slap"
    echo "repeat 2 include $journeys/slap/strong.steps"
    echo "until button Claim 15"
    echo "press Claim"
    echo "until button DirectGamePlay 30"
    see_counters
    echo "press StartSumoMode"
    echo "include $journeys/sumo/win.steps"
    echo "press Claim"
    echo "until button DirectGamePlay 30"
    see_counters
} >"$work/playing.play"
see_counters >"$work/look.play"
count=$(wc -w <<<"$counters")

# The value of each `get` answer, in order, as lines of all the counters; a kill may cut the last one short.
counter_readings() {
    grep -o '"value":[-0-9]*' "$1" | cut -d: -f2 | paste -d' ' $(printf -- '- %.0s' $(seq "$count")) |
        awk -v n="$count" 'NF == n'
}

cat >"$work/first.play" <<PLAY
set SlapTutShown 1
set SumoTutShown 1
set PlayerExperience 0
set TotalWins 0
set FightNumber 1
set SlapNumber 1
set SumoNumber 1
include $journeys/common/calm.steps
PLAY
"$build/playtest" --profile "$work/start" "$work/first.play" >/dev/null || fail 0 "the profile could not be made"
checked=0
for kill in $(seq "$kills"); do
    rm -rf "$work/played"
    cp -r "$work/start" "$work/played"
    # The pass takes about half a second.
    kill_and_look "$kill" "$work/played" "$work/playing.play" "0.$((RANDOM % 7))$((RANDOM % 10))"
    last=$(counter_readings "$work/seen" | tail -n 1)
    found=$(counter_readings "$work/found")
    [[ -n $last ]] || continue
    read -r -a seen <<<"$last"
    read -r -a now <<<"$found"
    i=0
    for counter in $counters; do
        ((${now[i]:-0} >= ${seen[i]:-0})) || fail "$kill" "$counter was seen at ${seen[i]} and found at ${now[i]}"
        ((i += 1))
    done
    ((checked += 1))
done
echo "$kills kills in play, $checked of them after the counters had been seen; found at last: $found"
