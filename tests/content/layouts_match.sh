#!/bin/sh
# layouts_match.sh SOURCE_DIR
# Every template a layout script writes (assets/templates/**/*_layout.py) is, byte for byte, the
# one committed: the scripts run in a scratch copy of the folder, and what they write is compared
# with assets/templates. A template edited by hand, or a script changed without being run, fails.
set -eu
src=$1/assets/templates
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

(cd "$src" && find . -name '*.py' -print) | while read -r py; do
  mkdir -p "$tmp/$(dirname "$py")"
  cp "$src/$py" "$tmp/$py"
done
scripts=$(cd "$tmp" && find . -name '*_layout.py' | sort)
if [ -z "$scripts" ]; then
  echo "no layout script found below $src"
  exit 1
fi
for py in $scripts; do
  if ! (cd "$tmp" && PYTHONDONTWRITEBYTECODE=1 python3 "$py"); then
    echo "assets/templates/${py#./} failed"
    failed=1
  fi
done
written=$(cd "$tmp" && find . -name '*.json' | sort)
for made in $written; do
  if ! cmp -s "$tmp/$made" "$src/$made"; then
    echo "assets/templates/${made#./} is not what its layout script writes (run the script, or edit it instead)"
    failed=1
  fi
done
echo "$(echo "$scripts" | wc -l) layout scripts, $(echo "$written" | wc -l) templates compared"
exit $failed
