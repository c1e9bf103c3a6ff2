#!/usr/bin/env bash
# Text pasted into the X field is not filtered (only cut to five characters
# and to its first line), so a minus sign, an exponent or a foreign separator
# reach Solve; the error box shows such text as it is, never as markup.
# Ctrl+V, Ctrl+X and Ctrl+Z do nothing in the X field.
source "$(dirname "$0")/lib.sh"
start_with_answer "$1"

# pasted text | the X field afterwards | the answer, or "!" and the error box's message
cases=(
  "-1|-1|!Invalid floating point operation."
  "2E308|2E308|!Floating point overflow."
  "1.5|1.5|!'1.5' is not a valid floating point value."
  "123456|12345|$(known_answer 12345)"
  "1,25|1,25|$(known_answer 1,25)"
  # Markup stays text: read as markup, "<br>" would break the message's line
  # and "&lt;" become "<" (the accessible name is the text as shown).
  "<br>|<br>|!'<br>' is not a valid floating point value."
  "&lt;|&lt;|!'&lt;' is not a valid floating point value."
)
for row in "${cases[@]}"; do
  IFS='|' read -r text x_field outcome <<<"$row"
  paste_by_menu "$text"
  expect_x_field "$x_field" "after pasting \"$text\" from the context menu"
  press Return
  if [[ $outcome == '!'* ]]; then
    expect_error_box "${outcome#!}" "solving the pasted \"$text\""
  else
    expect_answer "$outcome" "solving the pasted \"$text\""
  fi
done

# The primary selection, pasted by the middle button.
paste_by_middle_click 0,25
expect_x_field 0,25 "after middle-clicking the X field"
press Return
expect_answer "$(known_answer 0,25)" "solving the middle-click-pasted \"0,25\""

# The field is one line: it takes a pasted text up to its first line break,
# however the text is pasted, and the error box then quotes one line. (The
# field's text is read off the accessibility bus, where a line break would
# show as a space.)
paste_by_menu $'1\n2'
expect_x_field 1 "after pasting 1, a line feed and 2 from the context menu"
set_x ""
put_selection clipboard $'2\r\n3'
press shift+Insert
expect_x_field 2 "after pasting 2, CR LF and 3 with Shift+Insert"
paste_by_middle_click $'3\n4'
expect_x_field 3 "after middle-clicking 3, a line feed and 4 into the X field"
paste_by_menu $'x\r\n2'
press Return
expect_error_box "'x' is not a valid floating point value." "solving the pasted x, CR LF and 2"

# A right-to-left mark pasted with Shift+Insert: the box quotes it between
# the isolates (U+2068, U+2069), part of what its label shows and a screen
# reader gets, which keep the mark from turning the message.
rlm=$(printf '\342\200\217') fsi=$(printf '\342\201\250') pdi=$(printf '\342\201\251')
set_x ""
put_selection clipboard "${rlm}12"
press shift+Insert
expect_x_field "${rlm}12" "after pasting a right-to-left mark and 12 with Shift+Insert"
press Return
wait_until "$E2E_TIMEOUT" error_box_shown || fail "no error box for a right-to-left mark and 12"
expect_error_box_heard "'${fsi}${rlm}12${pdi}' is not a valid floating point value." "solving a right-to-left mark and 12"
expect_error_box "'${rlm}12' is not a valid floating point value." "solving a right-to-left mark and 12"

# The editing shortcuts: with "0,1" selected, Ctrl+V would paste "7" over it,
# Ctrl+X cut it and Ctrl+Z undo the typing; "5" typed at the end shows that
# the field went on as before.
put_selection clipboard 7
for shortcut in ctrl+v ctrl+x ctrl+z; do
  set_x 0.1
  press shift+Home "$shortcut" End 5
  expect_x_field 0,15 "typing 0.1, selecting it, $shortcut, then End and 5"
done
log "passed"
