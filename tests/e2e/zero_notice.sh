#!/usr/bin/env bash
# X = 0 is replaced by 1 with a red notice; the notice stays through further
# solves and goes with Clear X.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
start_display
need_a11y
start_program ru_RU.UTF-8

expect_notice gone "at start"
solve 0 "$(known_answer 1)"
expect_x_field 1 "after solving 0"
expect_notice shown "after solving 0"
notice_area
expect_red_pixels more_than 20 "the notice after solving 0"

solve 2 "$(known_answer 2)"
expect_notice shown "after solving 0, then 2"

click_button "$E2E_CLEAR_CAPTION"
expect_notice gone "after Clear X"
expect_red_pixels none "where the notice was, after Clear X"
log "passed"
