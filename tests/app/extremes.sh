#!/usr/bin/env bash
# Every key that a game stores, all at once at one extreme: highest, lowest, the wrong type, empty, very long.
# For each, the random player plays the damaged saved game, which must stay whole: no crash, no error in the log,
# never a debt, always a way back to town. What the game mends it names in the log.
#   extremes.sh BUILD   (writes the stores with the sqlite3 program; without it, it says so and passes)
set -u
build=$1
journeys=$(dirname "$(realpath "$0")")/../journeys
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}
command -v sqlite3 >/dev/null || {
    echo "skipped: no sqlite3 program to write the stores with"
    exit 0
}

# The keys, with their tables, that a game writes on its way through training, a fight, a duel, a bout, an
# upgrade and the wheel; and every key of the profile by name, as it may be damaged before it is ever written.
cat >"$work/keys.play" <<PLAY
ads auto
include $journeys/common/calm.steps
walk SquatsController
mash 270 480 4 4
press AddDamage
press ExitSquatsGamemode
until button DirectGamePlay 10
press DirectGamePlay
include $journeys/common/win_fight.steps
press Claim
until button DirectGamePlay 30
set SlapTutShown 1
press StartSlapMode
until button Slap 15
wait 0.43
press Slap
repeat 2 include $journeys/slap/strong.steps
until button Claim 15
press Claim
until button DirectGamePlay 30
set SumoTutShown 1
press StartSumoMode
include $journeys/sumo/win.steps
press Claim
until button DirectGamePlay 30
press GoToSpinningWheel
wait 1
include $journeys/common/wheel_spin.steps
PLAY
"$build/playtest" --profile "$work/played" "$work/keys.play" >/dev/null || fail "the keys could not be gathered"
{
    sqlite3 "$work/played/preferences.db" "SELECT name || '|' || type FROM prefs"
    sed -n 's/^ *KEY(\([A-Za-z_]*\),.*/\1|0/p' "$(dirname "$(realpath "$0")")/../../src/framework/profile/integer_pref.h"
} | sort -u >"$work/keys"
(($(wc -l <"$work/keys") > 60)) || fail "only $(wc -l <"$work/keys") keys were found"

# A stand-in for playtest that plays on a fresh copy of the damaged store.
cat >"$work/on_damaged" <<SCRIPT
#!/usr/bin/env bash
copy=\$(mktemp -d "$work/run.XXXXXX")
cp "\$DAMAGED/preferences.db" "\$copy/"
exec "$build/playtest" --profile "\$copy" "\$@"
SCRIPT
chmod +x "$work/on_damaged"

# name, then the value for a whole number, a number and a text, in SQL
while IFS='|' read -r name whole number text; do
    mkdir "$work/$name"
    {
        echo "CREATE TABLE prefs (name TEXT NOT NULL, type INTEGER NOT NULL, value, PRIMARY KEY (name, type)) WITHOUT ROWID;"
        echo "BEGIN;"
        while IFS='|' read -r key type; do
            values=("$whole" "$number" "$text")
            echo "INSERT INTO prefs VALUES ('$key', $type, ${values[type]});"
        done <"$work/keys"
        echo "COMMIT;"
    } | sqlite3 "$work/$name/preferences.db" || fail "the $name store could not be written"
    DAMAGED=$work/$name "$build/monkey" --playtest "$work/on_damaged" --seed 11 --seeds 2 --seconds 200 --jobs 2 \
        --out "$work/$name-failures" >"$work/monkey.out" || fail "$name: $(grep -A3 FAILED "$work/monkey.out")"
    rm -rf "$work"/run.*
done <<'TABLE'
highest|2147483647|1e308|printf('%.5000c', 'x')
lowest|-2147483648|-1e308|''
beyond|9223372036854775807|'1e999'|'99/99/9999 99:99:99'
negative|-1|-1|'-1'
mistyped|'lots'|'nan'|12345
empty|''|''|''
missing|NULL|NULL|NULL
binary|x'00ff'|x'00ff'|x'fffe00'
long|printf('%.100000c', '9')|printf('%.100000c', '9')|printf('%.100000c', 'x')
TABLE

# The game names what it mends: one of each kind.
mkdir "$work/said"
cp "$work/lowest/preferences.db" "$work/said/"
cat >"$work/look.play" <<PLAY
wait 1
logged "The stored Coins is -2147483648, which is out of range; using 0"
logged "The saved MusicVolume is -1e+308, more than a number holds"
PLAY
"$build/playtest" --profile "$work/said" "$work/look.play" >/dev/null || fail "the lowest values were not named"
cp "$work/mistyped/preferences.db" "$work/said/"
printf 'wait 1\nlogged "The saved Coins holds text where a whole number belongs; it is dropped"\n' >"$work/look.play"
"$build/playtest" --profile "$work/said" "$work/look.play" >/dev/null || fail "the mistyped values were not named"
echo "$(wc -l <"$work/keys") keys, 9 extremes: played through"
