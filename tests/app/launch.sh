#!/usr/bin/env bash
# The executables as a user starts them: from any folder, with bad options, with no display.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAILED: $*"
    exit 1
}

# refused TEXT COMMAND...: exits non-zero with one line on standard error, which holds TEXT.
refused() {
    local text=$1 said
    shift
    said=$("$@" 2>&1 >/dev/null </dev/null) && fail "$* succeeded"
    [[ $said == *"$text"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/brawn" --profile p
refused "--bogus" "$build/brawn" --bogus
refused "--size" "$build/brawn" --size 12
refused "--clock" "$build/playtest" --clock 2026-02-30T10:00:00
echo '{"ads": {"rewarded": "plenty"}}' >services.json
refused "ads.rewarded" "$build/playtest" --services services.json
refused "ads.rewarded" "$build/brawn" --services services.json

printf 'wait 1\n' >launch_wait.play
# A copy of the game whose assets have been tampered with names the file and stops.
mkdir copy
cp "$build/brawn" "$build/playtest" copy/
cp -r "$build/assets" copy/
rm copy/assets/sounds/music_town.wav
refused "sounds/music_town.wav: missing" copy/playtest --profile p launch_wait.play
printf 'RIFF' >copy/assets/sounds/music_town.wav
refused "sounds/music_town.wav: damaged" env SDL_VIDEODRIVER=offscreen copy/brawn --profile p
# Damage that keeps the size: one byte of a model changed.
cp "$build/assets/sounds/music_town.wav" copy/assets/sounds/
printf 'X' | dd of=copy/assets/models/town.glb bs=1 seek=100 conv=notrunc status=none
refused "models/town.glb: damaged" env SDL_VIDEODRIVER=offscreen copy/brawn --profile p
refused "models/town.glb: damaged" copy/playtest --profile p launch_wait.play
cp "$build/assets/models/town.glb" copy/assets/models/
# A shader whose code is damaged is named by the check of the contents, not by the compiler.
printf 'X' | dd of=copy/assets/shaders/ui.glsl bs=1 seek=130 conv=notrunc status=none
refused "shaders/ui.glsl: damaged" env SDL_VIDEODRIVER=offscreen copy/brawn --profile p
cp "$build/assets/shaders/ui.glsl" copy/assets/shaders/
# A pipe in place of an asset is refused at once, not waited on.
mv copy/assets/sounds/music_town.wav music_town.wav
mkfifo copy/assets/sounds/music_town.wav
refused "sounds/music_town.wav: not a regular file" timeout 20 copy/playtest --profile p launch_wait.play
rm copy/assets/sounds/music_town.wav
mv music_town.wav copy/assets/sounds/
# An asset that may not be read is named so, for a player who is not root (root drops to nobody for this).
chmod 000 copy/assets/sounds/music_town.wav
if ((EUID != 0)); then
    refused "sounds/music_town.wav: unreadable" copy/playtest --profile p launch_wait.play
elif setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
    chmod 755 "$work"
    refused "sounds/music_town.wav: unreadable" \
        setpriv --reuid=65534 --regid=65534 --clear-groups copy/playtest launch_wait.play
else
    echo "skipped the unreadable asset: root cannot drop to nobody here"
fi
chmod 644 copy/assets/sounds/music_town.wav
# The list itself cut in the middle of a line.
{
    head -n 60 "$build/assets/contents.txt"
    sed -n 61p "$build/assets/contents.txt" | head -c 10
} >copy/assets/contents.txt
refused "contents.txt: damaged" copy/playtest --profile p launch_wait.play
rm -r copy/assets/contents.txt
refused "contents.txt: missing" env SDL_VIDEODRIVER=offscreen copy/brawn --profile p

# A second copy on the same saved game is turned away, and the first plays on and keeps it.
SDL_VIDEODRIVER=offscreen "$build/brawn" --profile shared &
first=$!
for _ in $(seq 100); do
    [[ -s shared/preferences.db ]] && break
    sleep 0.1
done
refused "another copy of the game is playing the saved game" env SDL_VIDEODRIVER=offscreen "$build/brawn" --profile shared
refused "close it first" "$build/playtest" --profile shared launch_wait.play
kill -0 "$first" || fail "the first copy stopped"
kill "$first"
wait "$first" || fail "the first copy did not quit cleanly"
"$build/playtest" --profile shared launch_wait.play >/dev/null || fail "the saved game could not be opened after the first copy quit"

printf 'wait 1\n\npress Nothing\nwait 1\n' >failing.play
refused "line 3" "$build/playtest" failing.play
answers=$("$build/playtest" <failing.play | cut -c1-10 | tr -d '\n')
[[ $answers == '{"ok":true{"ok":fals{"ok":true' ]] || fail "on standard input the run must go on: $answers"

mkdir garbage
echo "this is no database, and never was one" >garbage/preferences.db
printf 'tolerate "set aside"\nwait 1\nlogged "set aside"\ncheck camera == true\nshot a.png\nlisten a.wav 0.2\n' >garbage.play
"$build/playtest" --strict --profile garbage garbage.play >/dev/null || fail "a garbage profile must not stop the game"
[[ -s a.png && -s a.wav ]] || fail "no picture or no sound was written"
