#!/bin/sh
# sprites_match.sh SOURCE_DIR
# The sprite recipe files the generator writes (tools/sprites/make_recipes.py) are, byte for byte,
# the ones committed in assets/sprites: the generator runs in a scratch copy of tools/sprites that
# reads the committed tables, and every file it writes is compared with assets/sprites. A
# generated recipe file edited by hand, or a drawer changed without rerunning the generator, fails.
set -eu
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

mkdir -p "$tmp/tools" "$tmp/assets/sprites"
cp -R "$src/tools/sprites" "$tmp/tools/sprites"
ln -s "$src/assets/Data" "$tmp/assets/Data"
if ! (cd "$tmp" && PYTHONDONTWRITEBYTECODE=1 python3 tools/sprites/make_recipes.py >/dev/null); then
  echo "tools/sprites/make_recipes.py failed"
  exit 1
fi
written=$(cd "$tmp/assets/sprites" && find . -name '*.json' | sort)
if [ -z "$written" ]; then
  echo "tools/sprites/make_recipes.py wrote no recipe file"
  exit 1
fi
for made in $written; do
  name=${made#./}
  if [ ! -f "$src/assets/sprites/$name" ]; then
    echo "assets/sprites/$name is written by the generator but not committed"
    failed=1
  elif ! cmp -s "$tmp/assets/sprites/$name" "$src/assets/sprites/$name"; then
    echo "assets/sprites/$name is not what tools/sprites/make_recipes.py writes (change the drawer and rerun it, instead of editing the file):"
    # One sprite a line: name the sprites that differ (< committed, > generated).
    diff "$src/assets/sprites/$name" "$tmp/assets/sprites/$name" |
      sed -n 's/^\([<>]\) *\("[^"]*"\).*/  \1 \2/p' | head -n 40 || true
    failed=1
  fi
done
echo "$(echo "$written" | wc -l) generated recipe files compared"
exit $failed
