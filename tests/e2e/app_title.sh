#!/usr/bin/env bash
# The application title is the name of the program file that runs, up to its
# first ".", lower case after the first letter, whatever name it was called
# by: the error boxes show it, and the task bar's entry for the main window
# (its icon name and window class), in the old-style names too, while the
# caption stays the window's own.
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

# expect_text_property WINDOW PROPERTY NAME WHAT: the window name PROPERTY
# (WM_NAME, WM_ICON_NAME and their _NET_ forms) carries NAME in one of the
# encodings X knows text by, compound text, a Latin-1 STRING or UTF8_STRING,
# as xprop decodes it for a UTF-8 locale.
expect_text_property() {
  local line type value
  line=$(xprop -id "$1" "$2" 2>/dev/null)
  type=$(sed -n 's/^[^(=]*(\([A-Z0-9_]*\)) =.*/\1/p' <<<"$line")
  case $type in
    COMPOUND_TEXT | STRING | UTF8_STRING) ;;
    *) fail "$4: $2 is not text X can decode: $line" ;;
  esac
  value=$(sed -n 's/^[^=]*= \{0,1\}//p' <<<"$line")
  [ "$value" = "\"$3\"" ] || fail "$4: expected $2 to read \"$3\", it reads $value (as $type)"
}

# window_size WINDOW: "WIDTHxHEIGHT" of the window itself, its frame aside.
window_size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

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
set_x ""
press Return
wait_until "$E2E_TIMEOUT" error_box_shown || fail "no error box appeared for an empty X; windows: $(visible_titles)"
titled_size=$(window_size "$(error_box)")
expect_error_box "'' is not a valid floating point value." "an empty X under the title Eq"
stop_program

# A Cyrillic file name: the old-style names, which older task bars and
# window lists read, carry the title as the new ones do, and the caption.
cyrillic=$e2e_tmp/РЕШАТЕЛЬ.bin
cp "$e2e_bin/eqsolver" "$cyrillic" || fail "cannot copy the program"
start_program ru_RU.UTF-8 "$cyrillic" Решатель
expect_text_property "$WIN" WM_ICON_NAME Решатель "the task bar's name of РЕШАТЕЛЬ.bin"
expect_text_property "$WIN" _NET_WM_ICON_NAME Решатель "the task bar's name of РЕШАТЕЛЬ.bin"
expect_text_property "$WIN" WM_NAME "$E2E_TITLE" "the caption"
set_x ""
press Return
wait_until "$E2E_TIMEOUT" error_box_shown || fail "no error box titled Решатель appeared; windows: $(visible_titles)"
expect_text_property "$(error_box)" WM_NAME Решатель "the error box's title"
expect_text_property "$(error_box)" _NET_WM_NAME Решатель "the error box's title"
expect_error_box "'' is not a valid floating point value." "an empty X under the title Решатель"
stop_program

# The first character beyond Latin-1, U+0100: the old-style name, a Latin-1
# STRING wherever the title allows, is UTF-8 here, not a Latin-1 "?".
beyond=$e2e_tmp/ĀSOLVER.bin
cp "$e2e_bin/eqsolver" "$beyond" || fail "cannot copy the program"
start_program ru_RU.UTF-8 "$beyond" Āsolver
expect_text_property "$WIN" WM_ICON_NAME Āsolver "the task bar's name of ĀSOLVER.bin"
expect_text_property "$WIN" _NET_WM_ICON_NAME Āsolver "the task bar's name of ĀSOLVER.bin"
stop_program

# A file name that starts with "." gives the empty title, and an error box
# with no title at all (Qt would show the program's name), shown like any
# other: of the same size as the titled box of the same message, announced on
# the accessibility bus as an alert that shows and takes the focus, as a
# screen reader hears it, and closed by Escape as by OK.
hidden=$e2e_tmp/.hidden
cp "$e2e_bin/eqsolver" "$hidden" || fail "cannot copy the program"
start_program ru_RU.UTF-8 "$hidden" ""
expect_property "$WIN" _NET_WM_ICON_NAME '' "the task bar's name of .hidden"
a11y_listen object:state-changed:showing focus:
# Qt sends the events once it has heard of the listener, which a focus change
# shows.
focus_heard() { grep -q '^focus:' "$A11Y_EVENTS"; }
press Tab
wait_until "$E2E_TIMEOUT" focus_heard || fail "no focus event was heard after Tab"
press shift+Tab
set_x ""
press Return
wait_until "$E2E_TIMEOUT" popup_shown || fail "no error box appeared for an empty X; windows: $(visible_titles)"
box=$(popup_window)
expect_property "$box" _NET_WM_NAME '' "the error box's title"
expect_property "$box" WM_NAME '' "the error box's title"
[ "$(window_size "$box")" = "$titled_size" ] \
  || fail "the untitled error box is $(window_size "$box"), the titled one of the same message $titled_size"
# An alert that shows, and the focus on its OK.
alert_heard() { a11y_heard object:state-changed:showing 1 alert && a11y_heard focus: 0 "push button" alert; }
wait_until "$E2E_TIMEOUT" alert_heard \
  || fail "the untitled error box was not heard as an alert that shows and takes the focus; heard: $(a11y_events_read | tail -5 | tr '\t\n' ' |')"
press Escape
wait_until "$E2E_TIMEOUT" popup_gone || fail "Escape did not close the untitled error box"
wait_until "$E2E_TIMEOUT" has_focus "$WIN" || fail "after Escape the main window did not get the focus back"
log "passed"
