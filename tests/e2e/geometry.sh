#!/usr/bin/env bash
# -geometry places the window's frame, as X programs are placed, in place of
# the default place (367, 154): its top-left corner X, Y pixels from the
# screen's left and top edges, or its other corners from the right and
# bottom edges where an offset's sign is "-". The window keeps its size.
# geometry.sh BIN_DIR OPTION GEOMETRY X,Y: on a 1024 x 768 screen, eqsolver
# OPTION GEOMETRY (-geometry, or Qt's -qwindowgeometry) has its 313 x 489
# frame's top-left corner at X,Y.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
option=${2:?option} geometry=${3:?geometry} want=${4:?X,Y}
start_display
# A stand-in named like the program, so that the window keeps its class and title.
mkdir "$e2e_tmp/placed"
cat >"$e2e_tmp/placed/eqsolver" <<WRAPPER
#!/bin/sh
exec '$e2e_bin/eqsolver' '$option' '$geometry' "\$@"
WRAPPER
chmod +x "$e2e_tmp/placed/eqsolver"
start_program ru_RU.UTF-8 "$e2e_tmp/placed/eqsolver"

geometry_of() {
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
}
# The window is framed, then fitted to its frame: its final size.
fitted() { geometry_of "$FRAME"; [ "$w" -eq 313 ] && [ "$h" -eq 489 ]; }
wait_until "$E2E_TIMEOUT" fitted || fail "the frame should be 313x489, it is ${w}x$h"
placed() { geometry_of "$FRAME"; [ "$x,$y" = "$want" ]; }
wait_until "$E2E_TIMEOUT" placed || fail "$option $geometry should put the frame at $want, it is at $x,$y"
frame_y=$y
geometry_of "$WIN"
[ "$y" -gt "$frame_y" ] || fail "the title bar is not above the window: the frame at $frame_y, the window at $y"
log "passed: the frame at $want"
