#!/usr/bin/env bash
# The application title, shown on the error boxes, is the program file's
# name up to its first ".", lower case after the first letter.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
start_display
need_a11y
# A copy, not a link: the title follows the file that runs.
program=$e2e_tmp/EQ.Solver.Copy
cp "$e2e_bin/eqsolver" "$program" || fail "cannot copy the program"
start_program ru_RU.UTF-8 "$program" Eq

solve_fails "" "'' is not a valid floating point value."
log "passed"
