#!/usr/bin/env bash
# Typing X with real key presses and solving with Enter, under a comma locale
# and under a full-stop locale. The keystroke filter always inserts a comma,
# so under a full-stop locale a fractional X cannot be read, while whole
# numbers still solve and the answer is written with a full stop.
#
# Usage: typing_and_solving.sh <bin dir> ru_RU.UTF-8|en_US.UTF-8
# The answers come from the tests' table (tests/support/known_answers.txt).
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
locale=${2:?which locale}

# keys typed | the X field afterwards | the answer, or "!" and the error box's message
case "$locale" in
  ru_RU.UTF-8) cases=(
    "1.5|1,5|$(known_answer 1,5)"           # the full stop becomes a comma
    "1|1|$(known_answer 1)"
    "0.5|0,5|$(known_answer 0,5)"
    "0.1|0,1|$(known_answer 0,1)"
    "0.001|0,001|$(known_answer 0,001)"
    "0.25|0,25|$(known_answer 0,25)"
    "99999|99999|$(known_answer 99999)"
    "1,25|1,25|$(known_answer 1,25)"        # a typed comma stays a comma
    "123456|12345|$(known_answer 12345)"    # five characters at most
    ".5|5|$(known_answer 5)"                # no comma in the first place
    "1.2.3|1,23|$(known_answer 1,23)"       # no second comma
    "1a-2 E+|12|$(known_answer 12)"         # letters, signs and spaces are refused
  ) ;;
  en_US.UTF-8) cases=(
    "1|1|$(known_answer 1 .)"
    "1.5|1,5|!'1,5' is not a valid floating point value."
    "99999|99999|$(known_answer 99999 .)"
    "0.25|0,25|!'0,25' is not a valid floating point value."
  ) ;;
  *) fail "no cases for locale $locale" ;;
esac

start_display
need_a11y
start_program "$locale"

last_answer=
for row in "${cases[@]}"; do
  IFS='|' read -r keys x_field outcome <<<"$row"
  if [[ $outcome == '!'* ]]; then
    solve_fails "$keys" "${outcome#!}"
    expect_x_field "$x_field" "after the failed solve of \"$keys\""
    # A failed Solve leaves the answer field as it was.
    expect_answer "$last_answer" "after the failed solve of \"$keys\""
  else
    solve "$keys" "$outcome"
    expect_x_field "$x_field" "after solving \"$keys\""
    last_answer=$outcome
  fi
done
log "passed: ${#cases[@]} cases under $locale"
