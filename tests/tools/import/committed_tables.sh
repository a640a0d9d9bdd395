#!/bin/sh
# committed_tables.sh SOURCE_DIR CANTEEN_IMPORT CANTEEN_SHEETS
# The committed JSON tables are exactly what the importer makes of the committed workbooks,
# and every workbook unpacks to its committed text form. Skipped (77) until the five
# workbooks the importer reads exist.
set -eu
src=$1
import=$2
sheets=$3
for book in Config-EN Config-VN Config-ZH Language AdLevel; do
  if [ ! -f "$src/design/$book.xlsx" ]; then
    echo "design/$book.xlsx is not there yet: nothing to compare"
    exit 77
  fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

"$import" "$src/design" "$tmp/assets"
for made in $(cd "$tmp/assets" && find Data -type f -name '*.json' | sort); do
  if ! cmp -s "$tmp/assets/$made" "$src/assets/$made"; then
    echo "assets/$made differs from the import of the committed workbooks (run scripts/tables)"
    failed=1
  fi
done
for kept in $(cd "$src/assets" && find Data -type f -name '*.json' ! -name Guide.json | sort); do
  if [ ! -f "$tmp/assets/$kept" ]; then
    echo "assets/$kept is no longer made by the importer"
    failed=1
  fi
done

for book in "$src"/design/*.xlsx; do
  name=$(basename "$book" .xlsx)
  if [ ! -d "$src/design/sheets/$name" ]; then
    echo "design/$name.xlsx has no text form in design/sheets/$name"
    failed=1
    continue
  fi
  "$sheets" unpack "$book" "$tmp/sheets/$name"
  if ! diff -r "$src/design/sheets/$name" "$tmp/sheets/$name"; then
    echo "design/$name.xlsx does not unpack to design/sheets/$name (run scripts/tables or canteen-sheets unpack)"
    failed=1
  fi
done
for dir in "$src"/design/sheets/*/; do
  name=$(basename "$dir")
  [ -f "$src/design/$name.xlsx" ] || { echo "design/sheets/$name has no workbook design/$name.xlsx"; failed=1; }
done
exit $failed
