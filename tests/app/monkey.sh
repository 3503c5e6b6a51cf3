#!/usr/bin/env bash
# The random player on a stand-in for playtest that breaks in each way it must notice: it fails, and keeps a
# script that ends where the game went wrong. On one that does not break, it passes.
set -u
build=$1
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

# breakage, what the script's first lines say, and how its last line begins
while IFS='|' read -r breakage reason ending; do
    out=$work/$breakage
    BREAKAGE=$breakage "$build/monkey" --playtest "$here/monkey/broken_playtest" --seed 5 --seconds 7200 --out "$out" \
        >"$work/said" && fail "$breakage went unnoticed"
    script=$out/monkey-5.play
    [[ -f $script && -f $out/monkey-5.json ]] || fail "$breakage left no script: $(cat "$work/said")"
    head -n 3 "$script" | grep -qF -- "$reason" || fail "$breakage: $(head -n 3 "$script")"
    [[ $(tail -n 1 "$script") == "$ending"* ]] || fail "$breakage: the script ends with $(tail -n 1 "$script")"
done <<'TABLE'
crash|exited with code 3 without answering|state
garbage|answered garbage: Segmentation fault|state
stuck|no way back to free roam|check canMove == true
leak|free roam keeps growing|check objects <=
debt|the balance is -20 coins|expect Coins >= 0
error|the game logged an error: The coach is null|log
frozen|game time stood still at 600 s|clock
TABLE

BREAKAGE=none "$build/monkey" --playtest "$here/monkey/broken_playtest" --seed 5 --seconds 7200 --out "$work/none" \
    >"$work/said" || fail "a sound game failed: $(cat "$work/said")"
grep -q "^1 seeds, .* game hours, 0 failed$" "$work/said" || fail "$(tail -n 1 "$work/said")"
echo "ok"
