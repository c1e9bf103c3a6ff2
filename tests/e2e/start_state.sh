#!/usr/bin/env bash
# What a user meets on start: the window at its place and size, frame
# included, with its caption, icon and texts, asking every window manager for
# a close box and a system menu; the X field focused and empty,
# the answer and the notice empty. Resizing the window moves no control.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
start_display
need_a11y
start_program ru_RU.UTF-8  # waits for the caption "Задание №2"

read -r x y w h < <(xwininfo -id "$FRAME" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
  /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
[ "$x,$y ${w}x$h" = "367,154 313x489" ] || fail "expected the framed window at 367,154, 313x489; it is at $x,$y, ${w}x$h"
# The sizes of the icons in _NET_WM_ICON (each its width, its height, then
# its pixels), one a line; Qt may write the property after the window shows.
icon_sizes() {
  xprop -id "$WIN" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON 2>/dev/null \
    | sed -n 's/^_NET_WM_ICON=//p' | tr -d ' ' | tr ',' '\n' \
    | awk 'NR == next_size { w = $1 } NR == next_size + 1 { print w "x" $1; next_size = NR + 1 + w * $1 }
      BEGIN { next_size = 1 }'
}
has_32_icon() { icon_sizes | grep -x 32x32 >/dev/null; }
wait_until "$E2E_TIMEOUT" has_32_icon || fail "the window has no 32x32 icon; its icons: $(icon_sizes | paste -sd' ')"
# Motif hints: flags, functions, decorations (close 0x20 among the functions,
# the system menu 0x10 among the decorations). openbox closes the window
# either way; a window manager that honours the hints would not.
read -r flags functions decorations < <(xprop -id "$WIN" _MOTIF_WM_HINTS | sed -n 's/^[^=]*= //p' | tr -d ',')
[ -n "$flags" ] && [ $((flags & 1)) -ne 0 ] && [ $((functions & 0x20)) -ne 0 ] \
  || fail "the window's Motif hints offer no close: functions ${functions:-none} (flags ${flags:-none})"
[ $((flags & 2)) -ne 0 ] && [ $((decorations & 0x10)) -ne 0 ] \
  || fail "the window's Motif hints ask for no system menu: decorations ${decorations:-none} (flags $flags)"

# The window is a window (a frame) to a screen reader, named by its caption.
a11y_windows | grep -xF "frame	$E2E_TITLE" >/dev/null \
  || fail "expected a frame \"$E2E_TITLE\" among the program's windows; they are: $(a11y_windows | tr '\t\n' ': ')"

# role | name: the captions, exactly as shown ("Х=" begins with the Cyrillic
# Ha, the Clear button's caption is the Latin X)
a11y_dump
for row in "label|Х=" "label|Ответ:" "label|Решение следующего уравнения:" \
    "push button|Решить" "push button|ВЫХОД" "push button|X"; do
  IFS='|' read -r role name <<<"$row"
  [ -n "$(a11y_rows "$E2E_TITLE" "$role" | awk -F'\t' -v n="$name" '$7 == n')" ] \
    || fail "no $role \"$name\"; the window shows: $(a11y_rows "$E2E_TITLE" "$role" | cut -f7 | paste -sd'|')"
done
answer=$(a11y_rows "$E2E_TITLE" text | sed -n 2p | cut -f8)
[ -z "$answer" ] || fail "the answer field should start empty, it shows \"$answer\""
expect_notice gone "at start"
expect_x_field "" "at start"
type_keys 7
expect_x_field 7 "typing 7 right after the start"

# Where each control lies within the window, before and after a resize.
controls_in_window() {
  local wx wy
  read -r wx wy < <(xwininfo -id "$WIN" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
  a11y_dump
  awk -F'\t' -v w="$E2E_TITLE" -v x="$wx" -v y="$wy" '$1 == w && $2 != "filler" && $2 != "frame" { print $2, $7, $3 - x, $4 - y, $5, $6 }' "$A11Y"
}
before=$(controls_in_window)
width_is() { [ "$(xwininfo -id "$WIN" | awk '/Width:/ { print $2 }')" -eq "$1" ]; }
xdotool windowsize "$WIN" 480 560
wait_until "$E2E_TIMEOUT" width_is 480 || fail "the window could not be resized to 480 wide"
after=$(controls_in_window)
[ "$before" = "$after" ] || fail "resizing moved controls: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | paste -sd' ')"
log "passed"
