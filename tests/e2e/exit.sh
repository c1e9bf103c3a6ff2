#!/usr/bin/env bash
# Every way out ends the program with exit code 0 and asks nothing; so does
# the main window's destruction by another program (xdotool windowclose calls
# XDestroyWindow, as some window managers' kill does), also while an error box
# is up. The error box's destruction ends only the box, as if it had been
# closed: the focus is back in the X field, and the program goes on until
# ВЫХОД. Where another client kills the program's connection to the X server
# (xkill, XKillClient), Qt ends the program with exit code 1.
# Usage: exit.sh <bin dir> click|space|enter|alt-f4|close-box|destroyed|destroyed-under-box|box-destroyed|connection-killed
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
way=${2:?which way out}
start_display
start_program ru_RU.UTF-8

# A solved equation first: nothing is saved or asked on the way out.
solve 1 "$(known_answer 1)"
case "$way" in
  click)  need_a11y; click_button "$E2E_EXIT_CAPTION" ;;
  space)  press Tab Tab Tab space ;;    # X field, Решить, answer, ВЫХОД
  enter)  press Tab Tab Tab Return ;;   # on a button Enter clicks that button
  alt-f4) press alt+F4 ;;               # openbox closes the active window
  close-box) click_close_box ;;
  destroyed) xdotool windowclose "$WIN" ;;
  destroyed-under-box)
    set_x ""
    press Return
    wait_until "$E2E_TIMEOUT" error_box_shown || fail "no error box for an empty X field"
    xdotool windowclose "$WIN" ;;
  box-destroyed)
    need_a11y
    set_x 00
    press Return
    wait_until "$E2E_TIMEOUT" error_box_shown || fail "no error box for 00"
    xdotool windowclose "$(error_box)"
    wait_until "$E2E_TIMEOUT" error_box_gone || fail "the destroyed error box is still shown"
    wait_until "$E2E_TIMEOUT" has_focus "$WIN" \
      || fail "after the error box was destroyed the main window did not get the focus back; focused: $(focused_window)"
    expect_x_field 00 "after the error box was destroyed"
    # Typed into the X field, solved, and read by Tab from there.
    solve 2 "$(known_answer 2)"
    click_button "$E2E_EXIT_CAPTION" ;;
  connection-killed)
    need_tools xkill
    xkill -id "$WIN" >/dev/null || fail "xkill could not kill the connection of window $WIN"
    expect_exit 1 "the connection killed"
    log "passed: $way"
    exit 0 ;;
  *) fail "no way out called \"$way\"" ;;
esac
expect_exit 0 "leaving by $way"
log "passed: $way"
