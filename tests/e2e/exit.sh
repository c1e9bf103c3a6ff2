#!/usr/bin/env bash
# Every way out ends the program with exit code 0 and asks nothing; so does
# the main window's destruction by another program (xdotool windowclose calls
# XDestroyWindow, as some window managers' kill does), also while an error box
# is up.
# Usage: exit.sh <bin dir> click|space|enter|alt-f4|close-box|destroyed|destroyed-under-box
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
  *) fail "no way out called \"$way\"" ;;
esac
expect_exit 0 "leaving by $way"
log "passed: $way"
