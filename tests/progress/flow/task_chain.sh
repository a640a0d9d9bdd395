#!/bin/sh
# A headless game from a profile plays through the task chain: the script claims each task
# from the bar when it is done (the second after tables served in play), and the report
# names the task the chain stands at.
set -e
game="$1"; here="$2"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$game" --headless --no-guide --seed 7 --profile "$here/chain_profile.json" --script "$here/chain.script" \
  --game-seconds 400 --report "$out/report.json" > "$out/log.txt" 2>&1 || { cat "$out/log.txt"; exit 1; }
grep -q '"taskIndex": 3' "$out/report.json" || { echo "report:"; cat "$out/report.json"; exit 1; }
