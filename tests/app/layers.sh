#!/usr/bin/env bash
# Includes point down: app > content > (meta, sandbox, battles) > services > framework > platform > engine.
# The three in brackets may know each other. A lower layer that must reach up declares, and the upper defines.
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
for layer in engine platform framework services meta sandbox battles content app; do
    while IFS=: read -r file include; do
        target=${include#*\"}
        target=${target%%/*}
        if (($(rank "$target") > $(rank "$layer"))); then
            echo "FAILED: $file reaches up into $target/"
            failed=1
        fi
    done < <(grep -rE '^#include "[a-z_]+/' "$layer")
done
exit $failed
