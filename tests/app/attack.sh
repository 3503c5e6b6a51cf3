#!/usr/bin/env bash
# An attack on what the game finds on the disk as it starts and plays: its saved game cut, emptied, replaced or
# cut under it, another program's file in its place, a folder it may not write, two copies started at once; a
# services file of every malformed kind; assets swapped for pipes, folders, unreadable or damaged files. Every case
# must keep what was saved, or say in the log what it could not keep; a bad file gets one clear line and a
# non-zero exit; nothing crashes or hangs.
#   attack.sh BUILD [--long]   (the long form cuts the store at every length and starts more pairs of copies)
set -u
build=$(realpath "$1")
long=${2:-}
journeys=$(dirname "$(realpath "$0")")/../journeys
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work"

tried=0
held=0
lost=0
failures=()
# verdict NAME HELD [LOST]: counts one case; LOST is 1 when saved progress went without a word.
verdict() {
    ((tried += 1))
    if (($2)); then
        ((held += 1))
    else
        failures+=("$1")
    fi
    ((${3:-0})) && ((lost += 1))
    [[ -n ${VERBOSE:-} ]] && echo "$2: $1"
    return 0
}

# A player who is not root, for what root may read anyway (root drops to nobody for this).
as_player=()
if ((EUID == 0)); then
    nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${nobody[@]}" true 2>/dev/null && as_player=("${nobody[@]}")
    chmod 755 "$work"
fi

## The saved game

saved=123110
printf 'set Coins %s\nset Power_Level_ 3\ninclude %s\n' "$saved" "$journeys/common/calm.steps" >made.play
"$build/playtest" --profile base made.play >/dev/null || {
    echo "FAILED: the saved game could not be made"
    exit 1
}
size=$(stat -c %s base/preferences.db)
printf 'wait 0.05\nget Coins\nlog\n' >look.play

# look PROFILE [RUNNER...]: plays a moment on PROFILE; sets `rc`, the `coins` read and what the log `said` of it.
look() {
    local profile=$1 answers
    shift
    answers=$(timeout 30 "$@" "$build/playtest" --profile "$profile" look.play 2>/dev/null)
    rc=$?
    coins=$(grep -o '"value":[-0-9a-z]*' <<<"$answers" | head -1 | cut -d: -f2)
    said=$(grep -o '"level":"\(error\|warning\)","text":"[^"]*' <<<"$answers" | grep -i 'saved game' | cut -d'"' -f8)
}

# is_kept COINS: 1 if the last look played and read COINS.
is_kept() { [[ $rc == 0 && $coins == "$1" ]] && echo 1 || echo 0; }

# store_case NAME KEEPS DAMAGE...: damages a copy of the saved game with the DAMAGE command, run in its folder.
# KEEPS is 1 when the game must keep what was saved, 0 when it has nothing to bring it back from and must say so.
store_case() {
    local name=$1 keeps=$2
    shift 2
    rm -rf s
    cp -r base s
    (cd s && "$@")
    look s
    local kept
    kept=$(is_kept "$saved")
    if ((keeps)); then
        verdict "store $name: rc $rc, $coins coins, said: $said" "$kept" "$((!kept && ${#said} == 0))"
    else
        verdict "store $name: rc $rc, $coins coins, said: $said" "$((kept || (rc == 0 && ${#said} > 0)))" \
            "$((!kept && ${#said} == 0))"
    fi
}

cut_by() { truncate -s "-$1" preferences.db; }
cut_to() { truncate -s "$1" preferences.db; }
write_garbage() { head -c "$1" /dev/urandom >preferences.db; }
write_zeros() { head -c "$1" /dev/zero >preferences.db; }
no_copy() {
    rm -f preferences.db.copy
    "$@"
}
# A byte of the header (given as two hex digits) at an offset.
poke() { printf "\\x$2" | dd of=preferences.db bs=1 seek="$1" conv=notrunc status=none; }
foreign() {
    rm -f preferences.db
    sqlite3 preferences.db "PRAGMA journal_mode = $1; CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x')" \
        >/dev/null
}
other_prefs() {
    rm -f preferences.db
    sqlite3 preferences.db "CREATE TABLE prefs (key TEXT PRIMARY KEY, data BLOB)"
}
nothing_in_it() {
    rm -f preferences.db
    sqlite3 preferences.db "PRAGMA user_version = 7"
}
folder_in_place() { rm preferences.db && mkdir preferences.db; }
pipe_in_place() { rm preferences.db && mkfifo preferences.db; }
link_to_zeros() { rm preferences.db && ln -s /dev/zero preferences.db; }
both_cut() { truncate -s -3 preferences.db preferences.db.copy; }

if [[ $long == --long ]]; then
    cuts=$(seq 1 "$((size - 1))")
else
    cuts="1 2 3 4 5 8 16 100 511 512 513 1000 4095 4096 4097 $((size / 2)) $((size - 100)) $((size - 1))"
fi
for n in $cuts; do store_case "cut by $n bytes" 1 cut_by "$n"; done
for n in 0 1 50 99 100 101; do store_case "cut to $n bytes" 1 cut_to "$n"; done
for n in 100 4096 9000; do
    store_case "$n bytes of garbage" 1 write_garbage "$n"
    store_case "$n zero bytes" 1 write_zeros "$n"
done
store_case "its signature changed" 1 poke 0 00
store_case "its page size changed" 1 poke 16 02
store_case "its page size made nonsense" 1 poke 17 03
store_case "deleted" 1 rm preferences.db
store_case "a folder in its place" 1 folder_in_place
store_case "a pipe in its place" 1 pipe_in_place
store_case "a link to endless zeros in its place" 1 link_to_zeros
store_case "another program's database" 1 foreign DELETE
store_case "another program's database with a journal" 1 foreign WAL
store_case "a table prefs of another shape" 1 other_prefs
store_case "a database of nothing" 1 nothing_in_it
store_case "cut by 3 bytes, and its copy too" 0 both_cut
store_case "cut by 3 bytes, with no copy" 0 no_copy cut_by 3
store_case "garbage, with no copy" 0 no_copy write_garbage 4096
store_case "another program's database, with no copy" 0 no_copy foreign DELETE

# Another program's file is set aside as it was.
rm -rf s && cp -r base s && (cd s && foreign DELETE) && before=$(md5sum <s/preferences.db)
look s
verdict "store another program's file, kept as it was" \
    "$([[ $(md5sum <s/preferences.db.damaged-1) == "$before" ]] && echo 1 || echo 0)"

# In a folder it may not write, a damaged saved game says it could not be set aside and plays from its copy.
if ((EUID != 0 || ${#as_player[@]} > 0)); then
    for damage in "cut_by 3" "write_garbage 4096" "foreign DELETE"; do
        rm -rf s && cp -r base s && (cd s && $damage)
        ((EUID == 0)) && chown -R 65534 s
        chmod -R a-w s
        look s "${as_player[@]}"
        chmod -R u+w s
        kept=$(is_kept "$saved")
        [[ $said == *'could not be set aside'* && $said != *'set aside as'* ]] || kept=0
        verdict "store $damage in a folder without write permission: rc $rc, $coins coins, said: $said" "$kept" \
            "$([[ $coins != "$saved" && -z $said ]] && echo 1 || echo 0)"
    done
fi

# Cut, emptied or replaced while the game plays, then quit or killed: at most what came after the copy that the
# game took as it started is lost, and the damage is named.
start() { coproc game { exec "$build/playtest" --profile s 2>/dev/null; }; }
send() {
    echo "$1" >&"${game[1]}"
    IFS= read -r -t 30 reply <&"${game[0]}"
}
for damage in "cut_by 3" "cut_to 5000" "cut_to 0" "write_garbage 4096" "rm preferences.db"; do
    for ending in quit kill; do
        rm -rf s && cp -r base s
        start
        send "include $journeys/common/calm.steps"
        send "set Coins 5"
        send "wait 1"
        (cd s && $damage)
        send "set Coins 6"
        send "wait 1"
        if [[ $ending == quit ]]; then
            exec {game[1]}>&-
        else
            kill -KILL "$game_PID"
        fi
        wait "$game_PID" 2>/dev/null
        look s
        kept=$(is_kept 6)
        [[ $ending == kill && $(is_kept "$saved") == 1 ]] && kept=1
        verdict "store $damage during play, then $ending: rc $rc, $coins coins, said: $said" "$kept" \
            "$((!kept && ${#said} == 0))"
    done
done

# Two copies started at the same moment on one saved game: one of them plays.
pairs=10
[[ $long == --long ]] && pairs=150
printf 'wait 3\n' >both.play
for _ in $(seq "$pairs"); do
    rm -rf s && cp -r base s
    "$build/playtest" --profile s both.play >/dev/null 2>first.err &
    first=$!
    "$build/playtest" --profile s both.play >/dev/null 2>second.err &
    second=$!
    wait "$first"
    a=$?
    wait "$second"
    b=$?
    verdict "two copies together: exit codes $a and $b, said: $(cat first.err second.err)" "$((a == 0 || b == 0))"
done

## The services file

printf 'wait 0.05\n' >boot.play
# services_case NAME FILE: the game plays, or refuses in one line that names the option.
services_case() {
    local said
    said=$(timeout 30 "${runner[@]}" "$build/playtest" --services "$2" boot.play 2>&1 >/dev/null)
    local code=$?
    verdict "services $1: exit $code, said: ${said:0:200}" \
        "$( ((code == 0)) || [[ $code != 124 && $code -lt 128 && $said == *--services* && $said != *$'\n'* ]] && echo 1 || echo 0)"
}
nest() { python3 -c "import sys; n = int(sys.argv[1]); print(sys.argv[2] + '[' * n + ']' * n + sys.argv[3])" "$@"; }
runner=()
for depth in 10 64 65 1000 50000 100000 1000000; do
    nest "$depth" '{"remote_config": {"deep": ' '}}' >"deep-$depth.json"
    services_case "nested $depth deep in a remote value" "deep-$depth.json"
done
nest 100000 '' '' >deep-root.json
services_case "nested 100000 deep at the root" deep-root.json
python3 -c "n = 100000; print('{\"ads\": ' + '{\"a\": ' * n + '1' + '}' * n + '}')" >deep-ads.json
services_case "nested 100000 deep in the ads" deep-ads.json
printf '{}\0junk' >nul-junk.json
services_case "a NUL byte and junk after it" nul-junk.json
printf '\0{}' >nul-first.json
services_case "a NUL byte first" nul-first.json
printf '{"remote_config": {"a": "x\0y"}}' >nul-inside.json
services_case "a NUL byte inside a text" nul-inside.json
while IFS='|' read -r name text; do
    printf '%s' "$text" >case.json
    services_case "$name" case.json
done <<'TABLE'
empty|
a space| 
null|null
a list|[]
a number|42
cut short|{"ads": {"banner": "fill"
two objects|{} {}
a comment|{} // no
a trailing comma|{"ads": {},}
single quotes|{'ads': {}}
an unknown field|{"adz": {}}
a wrong type|{"ads": {"banner": 1}}
a huge count|{"device": {"memory_mb": 1e400}}
a negative count|{"device": {"memory_mb": -5}}
a battery above one|{"device": {"battery": 1.5}}
a remote value of each type|{"remote_config": {"a": true, "b": 1.5, "c": "x", "d": {"e": [1, {"f": null}]}, "g": []}}
a null remote value|{"remote_config": {"a": null}}
invalid UTF-8|{"remote_config": {"a": "\xff\xfe"}}
an escaped NUL|{"remote_config": {"a": "x\u0000y"}}
a lone surrogate|{"remote_config": {"a": "\ud800"}}
a very long name|{"remote_config": {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa": 1}}
TABLE
printf '\xef\xbb\xbf{}' >bom.json
services_case "a byte-order mark" bom.json
printf '{"remote_config": {"a": "\xff\xfe"}}' >raw-utf8.json
services_case "raw invalid UTF-8" raw-utf8.json
head -c 3000000 /dev/urandom >noise.json
services_case "three megabytes of noise" noise.json
mkfifo pipe.json
services_case "a pipe" pipe.json
mkdir folder.json
services_case "a folder" folder.json
services_case "endless zeros" /dev/zero
services_case "a file that is not there" nothing.json
ln -s loop.json loop.json
services_case "a link to itself" loop.json
if ((${#as_player[@]} > 0)) || ((EUID != 0)); then
    echo '{}' >locked.json
    chmod 000 locked.json
    runner=("${as_player[@]}")
    services_case "a file that may not be read" locked.json
    runner=()
fi

## The assets

mkdir copy
cp "$build/brawn" "$build/playtest" copy/
cp -r "$build/assets" copy/
chmod -R a+rX copy
# asset_case NAME FILE WORD DAMAGE...: with FILE damaged by DAMAGE, start-up stops at once with one line that names
# the file and holds WORD.
asset_case() {
    local name=$1 file=$2 word=$3
    shift 3
    cp -p "copy/assets/$file" original
    (cd copy/assets && "$@")
    local said
    said=$(timeout 30 "${runner[@]}" copy/playtest boot.play 2>&1 >/dev/null)
    local code=$?
    rm -rf "copy/assets/$file"
    mv original "copy/assets/$file"
    verdict "asset $file $name: exit $code, said: ${said:0:200}" \
        "$( ((code != 0 && code != 124)) && [[ $said == *"$file: $word"* && $said != *$'\n'* ]] && echo 1 || echo 0)"
}
change_a_byte() { printf 'X' | dd of="$1" bs=1 seek=60 conv=notrunc status=none; }
replace() {
    local how=$1 file=$2
    rm "$file"
    case $how in
        pipe) mkfifo "$file" ;;
        folder) mkdir "$file" ;;
        zeros) ln -s /dev/zero "$file" ;;
        empty) : >"$file" ;;
    esac
}
runner=()
for file in sounds/music_town.wav models/town.glb shaders/ui.glsl fonts/$(ls copy/assets/fonts | head -1) \
    ui/$(ls copy/assets/ui | grep -m1 '\.svg$') particles/$(ls copy/assets/particles | head -1) \
    videos/$(ls copy/assets/videos | head -1) config/$(ls copy/assets/config | head -1); do
    asset_case "missing" "$file" missing rm "$file"
    asset_case "as a pipe" "$file" "not a regular file" replace pipe "$file"
    asset_case "as a folder" "$file" "not a regular file" replace folder "$file"
    asset_case "as a link to endless zeros" "$file" "not a regular file" replace zeros "$file"
    asset_case "emptied" "$file" damaged replace empty "$file"
    asset_case "cut by a byte" "$file" damaged truncate -s -1 "$file"
    asset_case "with a byte changed" "$file" damaged change_a_byte "$file"
    if ((${#as_player[@]} > 0)) || ((EUID != 0)); then
        runner=("${as_player[@]}")
        asset_case "unreadable" "$file" unreadable chmod 000 "$file"
        runner=()
    fi
done
# The game itself, which draws, names a damaged shader before it compiles it.
printf 'X' | dd of=copy/assets/shaders/ui.glsl bs=1 seek=130 conv=notrunc status=none
said=$(SDL_VIDEODRIVER=offscreen timeout 30 copy/brawn --profile p 2>&1 >/dev/null)
code=$?
cp "$build/assets/shaders/ui.glsl" copy/assets/shaders/
verdict "asset shaders/ui.glsl damaged in its code, in the game: exit $code, said: $said" \
    "$( ((code != 0 && code != 124)) && [[ $said == *"shaders/ui.glsl: damaged"* && $said != *$'\n'* ]] && echo 1 || echo 0)"

echo "$tried cases tried, $held held, $lost lost progress without a word"
for failure in "${failures[@]}"; do echo "FAILED: $failure"; done
((${#failures[@]} == 0))
