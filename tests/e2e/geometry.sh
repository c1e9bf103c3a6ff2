#!/usr/bin/env bash
# -geometry places the window's frame, as X programs are placed, in place of
# the default place (367, 154): its top-left corner X, Y pixels from the
# screen's left and top edges, or its other corners from the right and
# bottom edges where an offset's sign is "-". The window keeps its size.
# Qt's options beside it still reach Qt, before it and after it.
# geometry.sh BIN_DIR X,Y ARG...: on a 1024 x 768 screen, eqsolver ARG...
# (-geometry or Qt's -qwindowgeometry with the place, and Qt's options) has
# its 313 x 489 frame's top-left corner at X,Y. Where ARG... holds "-style
# STYLE", the window looks otherwise than without those two words: ВЫХОД's
# pixels differ.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
want=${2:?X,Y}
shift 2
[ $# -gt 0 ] || fail "usage: $0 BIN_DIR X,Y ARG..."
start_display
# A stand-in named like the program, so that the window keeps its class and
# title. placed_with DIR ARG...: one in DIR that passes ARG...
placed_with() {
  local dir=$1 quoted=
  shift
  mkdir -p "$dir"
  printf -v quoted ' %q' "$@"
  printf '#!/bin/sh\nexec %q%s "$@"\n' "$e2e_bin/eqsolver" "$quoted" >"$dir/eqsolver"
  chmod +x "$dir/eqsolver"
}
placed_with "$e2e_tmp/placed" "$@"
start_program ru_RU.UTF-8 "$e2e_tmp/placed/eqsolver"

geometry_of() {
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
}
# The window is framed, then fitted to its frame: its final size.
fitted() { geometry_of "$FRAME"; [ "$w" -eq 313 ] && [ "$h" -eq 489 ]; }
wait_until "$E2E_TIMEOUT" fitted || fail "the frame should be 313x489, it is ${w}x$h"
placed() { geometry_of "$FRAME"; [ "$x,$y" = "$want" ]; }
wait_until "$E2E_TIMEOUT" placed || fail "$* should put the frame at $want, it is at $x,$y"
frame_y=$y
geometry_of "$WIN"
[ "$y" -gt "$frame_y" ] || fail "the title bar is not above the window: the frame at $frame_y, the window at $y"

# exit_button_look FILE: ВЫХОД as the screen shows it, once the window is
# painted: the same in two captures in a row.
exit_button_look() {
  local row
  need_a11y
  a11y_dump
  row=$(a11y_rows "$E2E_TITLE" 'push button' | awk -F'\t' -v n="$E2E_EXIT_CAPTION" '$7 == n' | head -1)
  [ -n "$row" ] || fail "no button $E2E_EXIT_CAPTION in the window"
  read -r bx by bw bh < <(cut -f3-6 <<<"$row")
  capture() { import -window root -crop "${bw}x$bh+$bx+$by" +repage "$1" 2>/dev/null; }
  capture "$1" || fail "could not capture the screen"
  settled() {
    capture "$e2e_tmp/again.png" || return 1
    cmp -s <(convert "$1" rgb:-) <(convert "$e2e_tmp/again.png" rgb:-) || { mv "$e2e_tmp/again.png" "$1"; return 1; }
  }
  wait_until "$E2E_TIMEOUT" settled "$1" || fail "ВЫХОД did not stay the same on the screen"
}
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  [ "${args[i]}" = -style ] || continue
  exit_button_look "$e2e_tmp/styled.png"
  kill "$e2e_program_pid" 2>/dev/null
  wait "$e2e_program_pid" 2>/dev/null
  A11Y_APP=
  placed_with "$e2e_tmp/unstyled" "${args[@]:0:i}" "${args[@]:i+2}"
  start_program ru_RU.UTF-8 "$e2e_tmp/unstyled/eqsolver"
  exit_button_look "$e2e_tmp/unstyled.png"
  differing=$(compare -metric AE "$e2e_tmp/styled.png" "$e2e_tmp/unstyled.png" null: 2>&1 | grep -o '^[0-9]*')
  [ "${differing:-0}" -gt 0 ] || fail "-style ${args[i + 1]} did not reach Qt: ВЫХОД looks as without it"
done
log "passed: the frame at $want"
