#!/bin/sh
# tables_workflow.sh SOURCE_DIR BIN_DIR
# scripts/tables on a copy of the design and the tables: a workbook edited in a spreadsheet
# program (saved after its text form) keeps the edit, and an import that breaks a rule leaves
# assets/ exactly as it was.
set -eu
src=$1
bin=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$root/scripts"
cp "$src/scripts/tables" "$root/scripts/tables"
cp -R "$src/design" "$root/design"
cp -R "$src/assets" "$root/assets"
run_tables() { IC_TABLES_BIN="$bin" sh "$root/scripts/tables" > "$root/out.txt" 2>&1; }

# 1. The designer changes the first advert level's coins in the workbook, as a spreadsheet
#    program would save it: after the text form.
edit=$(mktemp -d)
"$bin/canteen-sheets" unpack "$root/design/AdLevel.xlsx" "$edit/AdLevel"
sed 's/^1\t[0-9]*$/1\t31234/' "$edit"/AdLevel/00-*.tsv > "$edit/sheet.tsv"
mv "$edit/sheet.tsv" "$edit"/AdLevel/00-*.tsv 2>/dev/null || cp "$edit/sheet.tsv" "$(ls "$edit"/AdLevel/00-*.tsv)"
grep -q '31234' "$edit"/AdLevel/00-*.tsv || fail "the fixture edit did not apply"
sleep 1
"$bin/canteen-sheets" pack "$edit/AdLevel" "$root/design/AdLevel.xlsx"
rm -rf "$edit"
run_tables || { cat "$root/out.txt"; fail "scripts/tables failed on a sound edit"; }
grep -q '31234' "$root"/design/sheets/AdLevel/00-*.tsv || fail "the workbook edit was thrown away (text form)"
grep -q '31234' "$root/assets/Data/AdLevel.json" || fail "the workbook edit did not reach assets/Data"

# 2. Text edits that fail: one the validator refuses (a text the game shows left without its
#    English), one the importer refuses (an error value left by a formula). Neither may change
#    assets/, and the script must say so and fail.
before=$(cd "$root/assets" && find Data -type f -exec md5sum {} + | sort)
lang=$(ls "$root"/design/sheets/Language/00-*.tsv)
cp "$lang" "$root/language.orig"
for broken in validator importer; do
  sleep 1
  if [ $broken = validator ]; then
    awk -F'\t' 'BEGIN { OFS = "\t" } $1 == "gg_sb" { $3 = "" } { print }' "$root/language.orig" > "$lang"
  else
    cp "$root/language.orig" "$lang"
    awk -F'\t' 'BEGIN { OFS = "\t" } $1 == "gg_sb" { $3 = "#REF!" } { print }' "$root/language.orig" > "$lang"
  fi
  if run_tables; then cat "$root/out.txt"; fail "$broken: scripts/tables reported success on a broken table"; fi
  grep -q 'assets/ is unchanged' "$root/out.txt" || { cat "$root/out.txt"; fail "$broken: no word that assets/ is unchanged"; }
  after=$(cd "$root/assets" && find Data -type f -exec md5sum {} + | sort)
  [ "$before" = "$after" ] || fail "$broken: a failed import changed assets/Data"
done
grep -q 'the cell holds the error #REF!' "$root/out.txt" || { cat "$root/out.txt"; fail "the error cell is not named"; }
[ -z "$(ls -d "$root"/.tables-scratch.* 2>/dev/null)" ] || fail "the scratch copy was left behind"
echo "ok"
