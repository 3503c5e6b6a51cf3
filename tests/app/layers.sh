#!/usr/bin/env bash
# Includes point down: app > content > (meta, sandbox, battles) > services > framework > platform > engine.
# The three in brackets may know each other. A lower layer that must reach up declares, and the upper defines.
# Every folder of src/ must have a place in that order, every include of the game's own names a folder from
# the root of src/, and none climbs out of its folder with "..", so that nothing slips past the rule.
set -u
cd "$(dirname "$(realpath "$0")")/../../src"

rank() {
    case $1 in
        engine) echo 0 ;;
        platform) echo 1 ;;
        framework) echo 2 ;;
        services) echo 3 ;;
        meta | sandbox | battles) echo 4 ;;
        content) echo 5 ;;
        app) echo 6 ;;
        *) echo -1 ;;
    esac
}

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
    if (($(rank "$layer") < 0)); then
        fail "$layer/ has no place in the order of the layers"
        continue
    fi
    while IFS=: read -r file line include; do
        target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]*)[">].*/\1/' <<<"$include")
        case $target in
            ../* | */../*) fail "$file:$line climbs out of its folder: include \"$target\" from the root" ;;
            */*)
                root=${target%%/*}
                [[ -d $root ]] || continue # a library's own folder, such as nlohmann/ or fmt/
                if (($(rank "$root") > $(rank "$layer"))); then
                    fail "$file:$line reaches up into $root/"
                fi
                ;;
        esac
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$layer")
done
exit $failed
