#!/bin/sh
# install_test.sh BUILD_DIR CMAKE: installs the game into a scratch prefix and plays it from there.
set -eu
build=$1; cmake=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$tmp/prefix" --component game > "$tmp/install.log"
prefix=$tmp/prefix
for f in bin/idle-canteen share/applications/idle-canteen.desktop share/icons/hicolor/256x256/apps/idle-canteen.png \
         share/idle-canteen/assets/PrefabPath share/idle-canteen/assets/Data/Language.json \
         share/idle-canteen/assets/fonts/wqy-microhei.ttc share/idle-canteen/assets/fonts/NotoColorEmoji.ttf; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
grep -q '^Exec=idle-canteen$' "$prefix/share/applications/idle-canteen.desktop" || fail "the menu entry does not start idle-canteen"
head -c 8 "$prefix/share/icons/hicolor/256x256/apps/idle-canteen.png" | od -An -c | grep -q 'P   N   G' || fail "the icon is not a PNG"

# Played from an empty folder, the installed program can only find its assets below its prefix.
mkdir "$tmp/cwd" && cd "$tmp/cwd"
"$prefix/bin/idle-canteen" --headless --game-seconds 120 --seed 3 --data-dir "$tmp/save" --report "$tmp/report.json" \
  > "$tmp/run.log" 2>&1 || { cat "$tmp/run.log" >&2; fail "the installed game did not run headless"; }
grep -q '"coins"' "$tmp/report.json" || fail "no report from the installed game"
[ -s "$tmp/save/prefs.db" ] || fail "the headless game kept no save in --data-dir"

# In a window (offscreen) without --data-dir the save goes to the XDG data folder.
XDG_DATA_HOME=$tmp/xdg "$prefix/bin/idle-canteen" --software --quit-after 3 > "$tmp/window.log" 2>&1 \
  || { cat "$tmp/window.log" >&2; fail "the installed game did not run in a window"; }
[ -s "$tmp/xdg/idle-canteen/prefs.db" ] || fail "the windowed game kept no save in \$XDG_DATA_HOME/idle-canteen"
echo "install test: installed, ran headless and in a window from $prefix"
