#!/usr/bin/env bash
# Includes point down: app > content > (meta, sandbox, battles) > services > framework > platform > engine.
# The three in brackets may know each other. A lower layer that must reach up declares, and the upper defines.
# Every folder of src/ must have a place in that order, every include of the game's own names a folder from
# the root of src/, and none climbs out of its folder with "..", so that nothing slips past the rule.
set -u
cd "$(dirname "$(realpath "$0")")/../../src"

declare -A rank=([engine]=0 [platform]=1 [framework]=2 [services]=3 [meta]=4 [sandbox]=4 [battles]=4
    [content]=5 [app]=6)

failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

for file in *.h *.cpp; do
    [[ -e $file ]] && fail "$file stands in no layer: put it in a folder"
done

for folder in */; do
    layer=${folder%/}
    if [[ -z ${rank[$layer]:-} ]]; then
        fail "$layer/ has no place in the order of the layers"
        continue
    fi
    while IFS=: read -r file line include; do
        [[ $include =~ include[[:space:]]*[\<\"]([^\"\>]*) ]] || continue # a macro, as FreeType's are
        target=${BASH_REMATCH[1]}
        case $target in
            ../* | */../*) fail "$file:$line climbs out of its folder: include \"$target\" from the root" ;;
            */*)
                root=${target%%/*}
                [[ -d $root ]] || continue # a library's own folder, such as nlohmann/ or fmt/
                if ((${rank[$root]:--1} > ${rank[$layer]})); then
                    fail "$file:$line reaches up into $root/"
                fi
                ;;
            *.h) [[ $include == *\"* ]] && fail "$file:$line names no folder: include \"$target\" from the root" ;;
        esac
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$layer")
done
exit $failed
