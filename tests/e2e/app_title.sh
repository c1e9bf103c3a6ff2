#!/usr/bin/env bash
# The application title is the name of the program file that runs, up to its
# first ".", lower case after the first letter, whatever name it was called
# by: the error boxes show it, and the task bar's entry for the main window
# (its icon name and window class), while the caption stays the window's own.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
start_display
need_a11y

# xprop_value WINDOW PROPERTY: the property's value as xprop prints it (an
# empty text as nothing at all), or "(none)" for a window without it.
xprop_value() { xprop -id "$1" "$2" 2>/dev/null | sed -n 's/^[^=]*= \{0,1\}//p' | grep '' || echo '(none)'; }

expect_property() { # WINDOW PROPERTY VALUE WHAT
  local seen
  seen=$(xprop_value "$1" "$2")
  [ "$seen" = "$3" ] || fail "$4: expected $2 = '$3', saw '$seen'"
}

stop_program() {
  kill "$e2e_program_pid" 2>/dev/null
  wait "$e2e_program_pid" 2>/dev/null
  e2e_program_pid=
}

# A copy, not a link, called by another name: the title follows the file.
program=$e2e_tmp/EQ.SOLVER.bin
cp "$e2e_bin/eqsolver" "$program" || fail "cannot copy the program"
start_program ru_RU.UTF-8 "$program" Eq Other.name
expect_property "$WIN" WM_CLASS '"Other.name", "Eq"' "the window's class"
expect_property "$WIN" _NET_WM_ICON_NAME '"Eq"' "the task bar's name"
expect_property "$WIN" WM_ICON_NAME '"Eq"' "the task bar's name"
expect_property "$WIN" _NET_WM_NAME "\"$E2E_TITLE\"" "the caption"
solve_fails "" "'' is not a valid floating point value."
stop_program

# A file name that starts with "." gives the empty title, and an error box
# with no title at all (Qt would show the program's name).
hidden=$e2e_tmp/.hidden
cp "$e2e_bin/eqsolver" "$hidden" || fail "cannot copy the program"
start_program ru_RU.UTF-8 "$hidden" ""
expect_property "$WIN" _NET_WM_ICON_NAME '' "the task bar's name of .hidden"
set_x ""
press Return
wait_until "$E2E_TIMEOUT" popup_shown || fail "no error box appeared for an empty X; windows: $(visible_titles)"
box=$(popup_window)
expect_property "$box" _NET_WM_NAME '' "the error box's title"
expect_property "$box" WM_NAME '' "the error box's title"
press Return
wait_until "$E2E_TIMEOUT" popup_gone || fail "Enter did not close the error box"
log "passed"
