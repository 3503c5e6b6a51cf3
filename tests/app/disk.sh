#!/usr/bin/env bash
# The saved game on a disk that is really full, and in a folder that is really read-only, by its modes and by its
# mount: each is logged clearly, the game plays on, and what was saved before is neither lost nor half written.
#   disk.sh BUILD   (mounts small file systems, so most of it needs root; without, it says so and passes)
set -u
build=$1
journeys=$(dirname "$(realpath "$0")")/../journeys
work=$(mktemp -d)
disk=$work/disk
mkdir "$disk"
cleanup() {
    [[ -n ${game_PID:-} ]] && kill "$game_PID" 2>/dev/null && wait "$game_PID"
    umount "$disk" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

# A folder whose modes forbid writing, as a player who is not root finds it (root drops to nobody for this).
as_player=()
((EUID == 0)) && as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
locked_folder() {
    chmod 755 "$work"
    printf 'set Coins 777\ninclude %s\n' "$journeys/common/calm.steps" >"$work/made.play"
    "$build/playtest" --profile "$work/locked" "$work/made.play" >/dev/null || fail "the locked profile could not be made"
    cat >"$work/locked.play" <<PLAY
include $journeys/common/to_home.steps
logged "the game plays on from it"
expect Coins == 777
walk SquatsController
until button AddDamage 5
press AddDamage
expect Power_Level_ == 2
PLAY
    printf 'refuse expect Power_Level_ == 2\n' >"$work/after.play"
    ((EUID == 0)) && chown -R 65534 "$work/locked"
    chmod -R a-w "$work/locked"
    "${as_player[@]}" "$build/playtest" --profile "$work/locked" "$work/locked.play" >/dev/null ||
        fail "a saved game in a folder without write permission could not be played"
    "${as_player[@]}" "$build/playtest" --profile "$work/locked" "$work/after.play" >/dev/null ||
        fail "a saved game in a folder without write permission was written"
    chmod -R u+w "$work/locked"

    # A damaged one there cannot be set aside, and says so; the game plays on from its last copy.
    cp -r "$work/locked" "$work/cut"
    truncate -s -3 "$work/cut/preferences.db"
    printf 'wait 1\nlogged "could not be set aside"\nrefuse logged "set aside as"\nexpect Coins == 777\n' >"$work/cut.play"
    ((EUID == 0)) && chown -R 65534 "$work/cut"
    chmod -R a-w "$work/cut"
    "${as_player[@]}" "$build/playtest" --profile "$work/cut" "$work/cut.play" >/dev/null ||
        fail "a damaged saved game in a folder without write permission was not played from its copy"
    chmod -R u+w "$work/cut"
}
if "${as_player[@]}" "$build/playtest" --help >/dev/null 2>&1; then
    locked_folder
else
    echo "skipped the folder without write permission: nobody may run $build/playtest"
fi

if ! mount -t tmpfs -o size=128k tmpfs "$disk" 2>/dev/null; then
    echo "skipped the full and read-only disks: mounting a small one needs root"
    exit 0
fi

# A game on the profile in the small disk, driven one command at a time, so that the disk can change between
# two of them.
start() {
    coproc game { "$build/playtest" --profile "$disk/profile" 2>&1; }
}
source "$(dirname "$(realpath "$0")")/support/driven_game.sh"
# Starts the game again and reads the card's level into `power` and the coins into `value`.
reopen_and_read() {
    start
    play "include $journeys/common/calm.steps"
    value Power_Level_
    power=$value
    value Coins
}
buy_a_card() {
    play "walk SquatsController"
    play "until button AddDamage 5"
    play "press AddDamage"
    play "wait 2"
}
fill_the_disk() {
    dd if=/dev/zero of="$disk/filler" bs=1k 2>/dev/null
    [[ $(df --output=avail -k "$disk" | tail -1) -eq 0 ]] || fail "the disk could not be filled"
}

# A first launch on a disk that is already full has nowhere to save, and is still a game.
fill_the_disk
start
play "include $journeys/common/launch.steps"
play 'logged "a new one begins, and progress will not be saved"'
play "check camera == true"
stop
rm -f "$disk/filler" "$disk/profile"/*

# A saved game, then a full disk: a purchase is played but not kept, whole.
start
play "set Coins 5000"
play "set Power_Level_ 1"
play "include $journeys/common/calm.steps"
play "wait 1"
stop
fill_the_disk
start
play "include $journeys/common/calm.steps"
buy_a_card
value Power_Level_
((value == 2)) || fail "the card was not bought on a full disk"
play 'logged "Cannot save the game (database or disk is full)"'
stop
reopen_and_read
((power == 1 && value == 5000)) || fail "a purchase that could not be saved came back as level $power, $value coins"

# Room again in the middle of a run: the waiting purchase is saved.
buy_a_card
play 'logged "Cannot save the game"'
rm -f "$disk/filler"
play "wait 2"
play 'logged "The game is saved again"'
value Coins
coins=$value
stop
reopen_and_read
((power == 2 && value == coins)) || fail "level $power and $value coins were found where 2 and $coins were saved"
stop

# A read-only folder: the saved game is played on from, and never written.
mount -o remount,ro "$disk" || fail "the disk could not be made read-only"
start
play "include $journeys/common/to_home.steps"
play 'logged "the game plays on from it, but progress will not be saved"'
value Coins
((value == coins)) || fail "the read-only saved game showed $value coins, not $coins"
play "check canMove == true"
buy_a_card
value Power_Level_
((value == 3)) || fail "the card could not be bought in a read-only folder"
stop
start
value Power_Level_
((value == 2)) || fail "a read-only saved game was written"
stop
