#!/bin/sh
# A headless game, the tutorial done, taps through today's sign-in and two online gifts: the script checks the
# strip's marks, the report the food tickets of the second gift, the events both takes.
set -e
game="$1"; here="$2"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$game" --headless --no-guide --seed 3 --data-dir "$out/data" --script "$here/daily.script" --events "$out/events.jsonl" \
  --report "$out/report.json" > "$out/log.txt" 2>&1 || { cat "$out/log.txt"; exit 1; }
grep -q '"foodTickets": 105' "$out/report.json" || { echo "report:"; cat "$out/report.json"; exit 1; }
[ "$(grep -c '"event": *"Online"' "$out/events.jsonl")" = 2 ] || { echo "events:"; cat "$out/events.jsonl"; exit 1; }
