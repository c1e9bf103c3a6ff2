#!/usr/bin/env bash
# What a blind user hears from the screen reader Orca, in one Orca session:
# the window by its caption and as a window, the X field by its label; the
# answer after Enter, once, while the focus stays in the X field; the new X,
# once, then the zero notice with the answer; the error box's title, message
# and button; the X field's text, whole, once the box is closed, and the
# answer, whole, when Tab reaches it. What a screen reader reads of the X
# field is the text it shows.
source "$(dirname "$0")/lib.sh"
source "$e2e_lib/orca.sh"
e2e_init "$1"
start_display
need_a11y
start_orca
start_program ru_RU.UTF-8

answer_of_1=$(known_answer 1) || fail "no known answer for X = 1"

MARK=0
# Up to Orca 48 the caption with the window's role; later Orcas say the
# caption alone (the role itself is start_state's to check).
expect_said_any "the window opening" "$E2E_TITLE frame." "$E2E_TITLE."
expect_said "Х= text." "the X field focused at the start"

speech_mark
answer_mark=$MARK
type_keys 1
press Return
expect_said "$answer_of_1." "Enter with X = 1"
# The focus stayed: the next key still goes into the X field. Orca says
# the character it deleted; what follows is told from it.
press BackSpace
expect_x_field "" "BackSpace after the answer was spoken"
expect_said "1" "BackSpace after the answer was spoken: the 1 deleted"

speech_mark
notice_mark=$MARK
type_keys 0
press Return
expect_said "$E2E_ZERO_NOTICE $answer_of_1." "Enter with X = 0"
# Before the notice, the new X that replaced the 0 in the X field, once.
count=$(spoken_since "$notice_mark" | awk -v notice="$(said "$E2E_ZERO_NOTICE $answer_of_1.")" '$0 == notice { exit }
  $0 == "1" { n++ } END { print n + 0 }')
[ "$count" -eq 1 ] || fail "Enter with X = 0: the new X, 1, was spoken $count times before the notice, not once"
expect_notice shown "Enter with X = 0"
# Orca handles the program's events in the order they come: once it has
# spoken of the zero, everything it had to say of X = 1 is said.
count=$(times_said_between "$answer_mark" "$notice_mark" "$answer_of_1.")
[ "$count" -eq 1 ] || fail "the answer for X = 1 was spoken $count times, not once"

speech_mark
box_mark=$MARK
set_x 00
press Return
expect_said "alert $E2E_APP_TITLE." "the error box of X = 00"
expect_said "Floating point division by zero." "the error box of X = 00"
# The button's role by its name in each version: Orca 43 "push button".
expect_said_any "the error box of X = 00: its button" "OK push button." "OK button."
expect_error_box "Floating point division by zero." "X = 00"
count=$(times_said_between "$notice_mark" "$box_mark" "$E2E_ZERO_NOTICE $answer_of_1.")
[ "$count" -eq 1 ] || fail "the notice for X = 0 was spoken $count times, not once"
# Back in the X field, Orca reads what it holds, to its last character.
expect_said "00." "the X field once the error box of X = 00 closed"

speech_mark
press Tab Tab
expect_said "$answer_of_1 selected." "Tab to the answer field"

# Qt shows a NUL in a field as a space; on the bus the text is the same, not
# cut at the NUL (which ends a D-Bus string). Pasted with the middle button:
# Orca takes Insert for its own key.
primary_is_1_nul_2() { [ "$(xclip -o -selection primary 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 310032 ]; }
press shift+Tab shift+Tab
set_x ""
# Selecting the old text to delete it made the field the selection's owner.
expect_x_field "" "the X field emptied"
printf '1\0002' | xclip -quiet -selection primary -i >/dev/null 2>&1 &
started $!
wait_until "$E2E_TIMEOUT" primary_is_1_nul_2 || fail "could not select 1, a NUL and 2"
center_of text ""
click "$CX" "$CY" 2
expect_x_field "1 2" "the X field after pasting 1, a NUL and 2"
log "passed"
