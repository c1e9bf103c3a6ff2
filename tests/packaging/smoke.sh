#!/usr/bin/env bash
# The smoke test of an installed program: started on a private X server
# under a comma locale, X = 1 typed and solved with Enter, the answer read,
# and the program left by its Exit button with exit code 0.
#
# Usage: smoke.sh <bin dir holding eqsolver> [program to start instead]
source "$(dirname "$0")/../e2e/lib.sh"
e2e_init "$1"
# Nothing of the folder the test runs from may matter to the program.
cd "$e2e_tmp" || fail "cannot enter $e2e_tmp"
start_display
need_a11y
start_program ru_RU.UTF-8 "${2:-$e2e_bin/eqsolver}"
solve 1 "$(known_answer 1)"
click_button "$E2E_EXIT_CAPTION"
expect_exit 0 "leaving by the Exit button"
log "passed: $e2e_bin/eqsolver"
