#!/usr/bin/env bash
# Clear X, by mouse and by keyboard: the X field is empty and has the focus
# afterwards, and the answer stays on view.
source "$(dirname "$0")/lib.sh"
start_with_answer "$1"

click_button "$E2E_CLEAR_CAPTION"
expect_x_field "" "after clicking Clear X"
# Typed straight away, the keys land in the X field, and nothing is left of "1".
type_keys 0.25
press Return
expect_answer "$(known_answer 0,25)" "typing 0.25 and Enter right after Clear X"

# Tab order: X field, Solve, answer, Exit, Clear X.
press Tab Tab Tab Tab space
expect_x_field "" "after Clear X by Tab and Space"
# read_answer starts with Tab from the X field, so it also shows where the focus is.
expect_answer "$(known_answer 0,25)" "the answer after Clear X"
log "passed"
