#!/usr/bin/env bash
# Kills the game while a reward is on show and not yet claimed: on a won fight's win screen, and in the loot boxes
# with every box open. The next start pays what was shown, once; a reward claimed before the kill is not paid
# again.
#   kills_unclaimed.sh BUILD
set -u
build=$1
journeys=$(dirname "$(realpath "$0")")/../journeys
work=$(mktemp -d)
cleanup() {
    [[ -n ${game_PID:-} ]] && kill -KILL "$game_PID" 2>/dev/null && wait "$game_PID" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

# The game on one profile, driven a command at a time, so that it can be killed between two of them.
start() {
    coproc game { exec "$build/playtest" --profile "$work/profile" 2>/dev/null; }
}
source "$(dirname "$(realpath "$0")")/support/driven_game.sh"
kill_game() {
    kill -KILL "$game_PID"
    wait "$game_PID" 2>/dev/null
}
# Starts the game again, as far as the home screen, and reads the coins into `value`.
reopen() {
    start
    play "include $journeys/common/to_home.steps"
    value Coins
}

# A won fight, killed on its win screen before the claim.
start
play "set Coins 100"
play "include $journeys/common/calm.steps"
play "press DirectGamePlay"
play "include $journeys/common/win_fight.steps"
answer state
reward=$(grep -o '"[0-9]* IS ENOUGH!"' <<<"$reply" | grep -o '[0-9]*')
[[ -n $reward ]] || fail "the win screen shows no reward: ${reply:0:300}"
value Coins
before=$value
value TotalWins
wins=$value
kill_game
reopen
((value == before + reward)) || fail "killed on the win screen with $before coins and $reward shown, $value came back"
value TotalWins
((value == wins)) || fail "the fight was counted $((value - wins)) more times"
stop
reopen
((value == before + reward)) || fail "the win screen's reward was paid again: $before became $value"

# A claimed reward, then a kill: nothing more is owed.
play "press DirectGamePlay"
play "include $journeys/common/win_fight.steps"
play "press Claim"
play "until button DirectGamePlay 30"
value Coins
claimed=$value
kill_game
reopen
((value == claimed)) || fail "a claimed reward was paid again: $claimed became $value"
stop

# The loot boxes, killed with the three boxes open and nothing claimed.
reopen
play "ads auto"
play "include $journeys/gifts/to_boxes.steps"
play "press lootBoxClick 0"
play "until button WatchAd 2"
play "press WatchAd 0"
play "wait 2"
play "press WatchAd 0"
play 'until text "850" 5'
value Coins
before=$value
kill_game
reopen
((value == before + 850)) || fail "killed in the loot boxes with $before coins and 850 revealed, $value came back"
stop
reopen
((value == before + 850)) || fail "the loot boxes were paid again: $before became $value"
stop
echo "killed on a win screen with $reward coins shown and in the loot boxes with 850: each paid once at the next start"
