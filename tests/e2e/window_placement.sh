#!/usr/bin/env bash
# The window opens at 367, 154 where it fits; where it would not fit inside
# the screen there (a small screen, or a scale the user asked for), it moves
# just enough, its top-left corner first, and where it is larger than the
# screen it is made as large as the screen and no larger, so that the whole
# frame, its caption and edges, lies on the screen and the window scrolls
# what no longer fits.
# A scale the window cannot be shown at (not a number above 0, or one at
# which the screen cannot hold its largest control) is said in one line, and
# the window is shown at scale 1.
# window_placement.sh BIN_DIR SCREEN SCALE X,Y WxH [SLACK [LINE]]: on a
# SCREEN (WxHxD) with QT_SCALE_FACTOR=SCALE the frame's top-left lies at X,Y
# and its size is WxH in the screen's pixels, give or take SLACK pixels: at a
# scale of 2, the frame's one-pixel borders are half a pixel of the window's,
# which Qt rounds. The program says LINE ("eqsolver: LINE") once, or nothing
# of the scale.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
E2E_SCREEN=$2
start_display
export QT_SCALE_FACTOR=$3
start_program ru_RU.UTF-8

frame_geometry() {
  read -r x y w h < <(xwininfo -id "$FRAME" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
}
slack=${6:-0}
near() { [ $(($1 - $2)) -le "$slack" ] && [ $(($2 - $1)) -le "$slack" ]; }
want_w=${5%x*} want_h=${5#*x}
# The window is framed, then fitted to its frame: its final size.
fitted() { frame_geometry; near "$w" "$want_w" && near "$h" "$want_h"; }
wait_until "$E2E_TIMEOUT" fitted
frame_geometry
where="on a ${2%x*} screen at scale $3 the window"
near "$x" "${4%,*}" && near "$y" "${4#*,}" || fail "$where should open at $4, it is at $x,$y (${w}x$h)"
near "$w" "$want_w" && near "$h" "$want_h" || fail "$where should be $5, it is ${w}x$h at $x,$y"
screen_w=${2%%x*} screen_h=${2#*x}; screen_h=${screen_h%%x*}
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ] \
  || fail "$where is ${w}x$h at $x,$y: not all of it lies on the ${screen_w}x$screen_h screen"
said=${7-}
if [ -n "$said" ]; then
  [ "$(grep -cxF "eqsolver: $said" "$e2e_tmp/program.log")" -eq 1 ] \
    || fail "at scale $3 the program should say once \"eqsolver: $said\"; it said: $(paste -sd'|' "$e2e_tmp/program.log")"
else
  ! grep -q QT_SCALE_FACTOR "$e2e_tmp/program.log" || fail "at scale $3 the program said: $(grep QT_SCALE_FACTOR "$e2e_tmp/program.log")"
fi
log "passed: ${w}x$h at $x,$y"
