#!/bin/sh
# The launcher runs the mall script headless with every video watched, from a save whose morning
# gift is ready (and no new day at this start): the gift and the chest are each taken once (the
# analytics events say so) and the script's checks all hold.
set -e
game="$1"; here="$2"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$game" --headless --no-guide --seed 3 --ads watch --profile "$here/mall_profile.json" --script "$here/mall.script" --events "$out/events.jsonl" \
  > "$out/log.txt" 2>&1 || { cat "$out/log.txt"; exit 1; }
gets=$(grep -c '"event":"CurrencyMall_Get"' "$out/events.jsonl" || true)
buys=$(grep '"event":"CurrencyMall_Buy"' "$out/events.jsonl" | grep -c '"5"' || true)
[ "$gets" = 1 ] && [ "$buys" = 1 ] || { echo "gifts taken: $gets, chests: $buys"; cat "$out/events.jsonl"; exit 1; }
