#!/usr/bin/env bash
# `cmake --install` into a fresh prefix puts exactly the program, its desktop
# entry, its icons and its AppStream metainfo where a desktop looks for them,
# each valid and naming the others correctly.
#
# Usage: install_tree.sh <build dir> <source dir> <application id>
set -uo pipefail
source "$(dirname "$0")/common.sh"
build=${1:?build dir}
source_dir=${2:?source dir}
readonly APP_ID=${3:?application id}

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 \
  || fail "cmake --install failed: $(tail -3 "$tmp/install.log")"
expect_files "$prefix"
[ -x "$prefix/bin/eqsolver" ] || fail "bin/eqsolver is not executable"

desktop=$prefix/share/applications/$APP_ID.desktop
metainfo=$prefix/share/metainfo/$APP_ID.metainfo.xml
desktop-file-validate "$desktop" >"$tmp/dfv.log" 2>&1 || fail "desktop-file-validate: $(cat "$tmp/dfv.log")"
[ ! -s "$tmp/dfv.log" ] || fail "desktop-file-validate is not silent: $(cat "$tmp/dfv.log")"
sh "$packaging_dir/validate_metainfo.sh" "$metainfo" >"$tmp/as.log" 2>&1 || fail "appstreamcli validate: $(cat "$tmp/as.log")"

# The desktop entry starts the installed program and shows the installed icon.
entry_key() { sed -n "s/^$1=//p" "$desktop" | head -1; }
[ "$(entry_key Exec)" = eqsolver ] || fail "the desktop entry's Exec is \"$(entry_key Exec)\", not the installed eqsolver"
[ "$(entry_key Icon)" = "$APP_ID" ] || fail "the desktop entry's Icon is \"$(entry_key Icon)\", not $APP_ID"
# The metainfo names the desktop entry and the program it installs.
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $APP_ID.desktop"
grep -q '<binary>eqsolver</binary>' "$metainfo" || fail "the metainfo does not provide the binary eqsolver"

# Each icon is a PNG of its folder's size; the 32-pixel one is the window's own.
for size in 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
  [ "$(png_size "$icon")" = "${size}x${size}" ] \
    || fail "$icon should be a ${size}x${size} PNG, it is \"$(png_size "$icon")\""
done
cmp -s "$prefix/share/icons/hicolor/32x32/apps/$APP_ID.png" "$source_dir/ui/resources/mainicon.png" \
  || fail "the 32-pixel icon is not the window's MAINICON"
log "passed: $(expected_install_files | wc -l) files under $prefix"
