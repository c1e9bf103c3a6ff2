#!/usr/bin/env bash
# Failures of Solve show a modal error box titled with the application title;
# OK (Enter, a click) or Escape closes it, the window keeps the state the
# failed Solve left, and the program goes on working: Solve, Clear X and Exit.
source "$(dirname "$0")/lib.sh"
start_with_answer "$1"

# keys typed | the X field afterwards | the error box's message | how it is closed
cases=(
  "00|00|Floating point division by zero.|enter"          # only "0" itself becomes "1"
  "||'' is not a valid floating point value.|click"      # an empty X field
  "0.|0,|Floating point division by zero.|enter"
  "0.0|0,0|Floating point division by zero.|click"
  "0.00|0,00|Floating point division by zero.|escape"
)
for row in "${cases[@]}"; do
  IFS='|' read -r keys x_field message closing <<<"$row"
  solve_fails "$keys" "$message" "$closing"
  expect_x_field "$x_field" "after the error box for \"$keys\""
  expect_answer "$(known_answer 1)" "after the error box for \"$keys\""
done

# While the box is up the main window takes no input: a click on Clear X or
# ВЫХОД, wherever the box (centred on the window) leaves it uncovered, does
# nothing.
set_x 00
expect_x_field 00 "typing 00"
press Return
wait_until "$E2E_TIMEOUT" error_box_shown || fail "no error box for \"00\""
read -r box_x box_y box_w box_h < <(xwininfo -id "$(frame_of "$(error_box)")" | awk '/Absolute upper-left X/ { x = $4 }
  /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
clicked=()
for caption in "$E2E_CLEAR_CAPTION" "$E2E_EXIT_CAPTION"; do
  center_of 'push button' "$caption"
  if [ "$CX" -lt "$box_x" ] || [ "$CX" -ge $((box_x + box_w)) ] || [ "$CY" -lt "$box_y" ] || [ "$CY" -ge $((box_y + box_h)) ]; then
    click "$CX" "$CY"
    clicked+=("$caption")
  fi
done
[ "${#clicked[@]}" -gt 0 ] || fail "the error box covers both Clear X and ВЫХОД"
expect_error_box "Floating point division by zero." "${clicked[*]} clicked while the box is up"
expect_x_field 00 "after ${clicked[*]} clicked while the error box was up"
program_running || fail "eqsolver ended after ВЫХОД was clicked while the error box was up"

# And after the boxes everything works.
set_x 0.25
click_button "$E2E_SOLVE_CAPTION"
press shift+Tab  # the click took the focus to Решить; back to the X field
expect_answer "$(known_answer 0,25)" "clicking Решить after the error boxes"
click_button "$E2E_CLEAR_CAPTION"
expect_x_field "" "Clear X after the error boxes"
click_button "$E2E_EXIT_CAPTION"
expect_exit 0 "ВЫХОД after the error boxes"
log "passed"
