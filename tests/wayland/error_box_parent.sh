#!/usr/bin/env bash
# The error box is a child of the main window, so that the compositor
# places it over its window (as an X11 window manager does with a transient
# window) instead of wherever it puts a new toplevel. Qt says so when it makes
# the box a toplevel: xdg_toplevel.set_parent with the main window's toplevel.
#
# Usage (under run_under_weston.sh): error_box_parent.sh <test_wayland_error_box>
set -uo pipefail
program=${1:?which program}
readonly MAIN_TITLE='Задание №2'

log() { printf '[wayland.error_box_parent] %s\n' "$*" >&2; }

trace=$(mktemp "${TMPDIR:-/tmp}/eqsolver-error-box.XXXXXX") || exit 1
trap 'rm -f "$trace"' EXIT
WAYLAND_DEBUG=client "$program" 2>"$trace"
rc=$?
if [ "$rc" -ne 0 ]; then
  log "FAIL: the program ended with exit code $rc; its output ends:"
  grep -v '^\[' "$trace" | tail -5 | sed 's/^/    /' >&2
  exit 1
fi

# The toplevels the client made, in order, with their titles and parents:
# "ID<TAB>TITLE<TAB>PARENT ID" (an empty parent for none). libwayland names
# an object by its interface and id, "xdg_toplevel@15", or from 1.23
# "xdg_toplevel#15".
toplevels=$(LC_ALL=C awk '
  match($0, /get_toplevel\(new id xdg_toplevel[@#][0-9]+\)/) {
    id = substr($0, RSTART, RLENGTH); sub(/.*[@#]/, "", id); sub(/\)/, "", id)
    order[++n] = id; title[id] = ""; parent[id] = ""
  }
  match($0, /-> xdg_toplevel[@#][0-9]+\.set_title\(".*"\)/) {
    line = substr($0, RSTART, RLENGTH); id = line; sub(/^-> xdg_toplevel[@#]/, "", id); sub(/\..*/, "", id)
    sub(/^[^"]*"/, "", line); sub(/"\)$/, "", line); title[id] = line
  }
  match($0, /-> xdg_toplevel[@#][0-9]+\.set_parent\(xdg_toplevel[@#][0-9]+\)/) {
    line = substr($0, RSTART, RLENGTH); id = line; sub(/^-> xdg_toplevel[@#]/, "", id); sub(/\..*/, "", id)
    sub(/.*\(xdg_toplevel[@#]/, "", line); sub(/\)$/, "", line); parent[id] = line
  }
  END { for (i = 1; i <= n; i++) printf "%s\t%s\t%s\n", order[i], title[order[i]], parent[order[i]] }' "$trace")

main=$(LC_ALL=C awk -F'\t' -v t="$MAIN_TITLE" '$2 == t { print $1; exit }' <<<"$toplevels")
[ -n "$main" ] || { log "FAIL: no toplevel titled \"$MAIN_TITLE\"; the toplevels: $(tr '\t\n' ' ;' <<<"$toplevels")"; exit 1; }
box=$(LC_ALL=C awk -F'\t' -v m="$main" 'seen { print; exit } $1 == m { seen = 1 }' <<<"$toplevels")
[ -n "$box" ] || { log "FAIL: no toplevel for the error box after the main window's"; exit 1; }
IFS=$'\t' read -r box_id box_title box_parent <<<"$box"
[ "$box_parent" = "$main" ] \
  || { log "FAIL: the error box \"$box_title\" (xdg_toplevel@$box_id) has parent \"${box_parent:-none}\", not the main window's xdg_toplevel@$main"; exit 1; }
log "passed: the error box \"$box_title\" is a child of the main window"
