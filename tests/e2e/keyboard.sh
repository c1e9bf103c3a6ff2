#!/usr/bin/env bash
# The keyboard besides typing X: Enter solves from either edit field and
# clicks a focused button instead; Space clicks a focused button; the arrow
# keys move the focus between buttons; Escape does nothing. In the X field,
# Ctrl+H deletes back, the keys that change a line edit's text without
# typing a character do nothing, and no input method gets past the filter.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
# The input context Qt uses on X11 unless told otherwise: the compose key's.
export QT_IM_MODULE=compose
start_display
need_a11y
start_program ru_RU.UTF-8

# Tab order: X field, Решить, answer, ВЫХОД, X (Clear X).
set_x 0.25
press Tab Tab Return shift+Tab shift+Tab
expect_answer "$(known_answer 0,25)" "Enter in the answer field"

set_x 2
press Tab space shift+Tab
expect_answer "$(known_answer 2)" "Space on Решить"

set_x 1
press Tab Tab Tab Tab Return
expect_x_field "" "Enter on Clear X clears rather than solves"
expect_answer "$(known_answer 2)" "Enter on Clear X"

# Left from Решить goes back to the X field, where "2" then lands.
set_x 1
press Tab Left End 2
expect_x_field 12 "Tab, then Left from Решить, then 2"
# Down from ВЫХОД goes on to Clear X, which Enter then clicks: the program
# must not end.
press Tab Tab Tab Down Return
expect_x_field "" "Tab to ВЫХОД, then Down, then Enter"
program_running || fail "Down from ВЫХОД did not move on to Clear X: Enter ended the program"

set_x 0.1
press Escape
press End 5
expect_x_field 0,15 "Escape, then End and 5"
program_running || fail "Escape ended the program"
error_box_gone || fail "Escape opened an error box"

# Ctrl+H types the character 8, which the X field's filter lets through as
# Backspace.
set_x 12.34
press ctrl+h
expect_x_field 12,3 "typing 12.34, then Ctrl+H"

# Deleting words, Undo by other keys than Ctrl+Z, pasting the selection, the
# Sun keyboard's F14 (Undo), F18 (Paste) and F20 (Cut), and the Undo, Redo,
# Cut and Paste keys: none types a character, so none gets past the filter.
# "1,2" leaves room for a paste; End and BackSpace afterwards show that the
# field went on as before.
put_selection clipboard 7
for keys in ctrl+BackSpace "Home ctrl+Delete" alt+BackSpace super+BackSpace ctrl+shift+Insert \
    F14 F18 "shift+Home F20" Undo Redo XF86Cut XF86Paste; do
  set_x 1.2
  # shellcheck disable=SC2086 # one or two key names
  press $keys End BackSpace
  expect_x_field 1, "typing 1.2, then $keys, End and BackSpace"
done

# Compose, 1, 2 would commit "½" past the filter; the X field takes no
# input method, so the keys arrive as they are, and Compose types nothing.
set_x 1
press Multi_key 1 2
expect_x_field 112 "typing 1, then Compose, 1 and 2"
log "passed"
