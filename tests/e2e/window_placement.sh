#!/usr/bin/env bash
# The window opens at 367, 154 where it fits; where it would not fit inside
# the screen there (a small screen, or a scale the user asked for), it moves
# just enough, its top-left corner first, so that every control can be
# reached. window_placement.sh BIN_DIR SCREEN SCALE X,Y [SLACK]: on a SCREEN
# (WxHxD) with QT_SCALE_FACTOR=SCALE the frame's top-left lies at X,Y in the
# screen's pixels, give or take SLACK pixels: at a scale of 2, the frame's
# one-pixel borders are half a pixel of the window's, which Qt rounds.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
E2E_SCREEN=$2
start_display
export QT_SCALE_FACTOR=$3
start_program ru_RU.UTF-8

read -r x y w h < <(xwininfo -id "$FRAME" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
  /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
slack=${5:-0}
near() { [ $(($1 - $2)) -le "$slack" ] && [ $(($2 - $1)) -le "$slack" ]; }
near "$x" "${4%,*}" && near "$y" "${4#*,}" || fail "on a ${2%x*} screen at scale $3 the window should open at $4, it is at $x,$y (${w}x$h)"
log "passed"
