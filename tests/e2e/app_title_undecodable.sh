#!/usr/bin/env bash
# A program file whose name is not valid UTF-8 still gives the application
# title: the name decoded as the system decodes file names, with U+FFFD for
# the byte that does not decode, on the error box and the task bar's entry.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
start_display
need_a11y

program=$e2e_tmp/$'bad\xffname'
cp "$e2e_bin/eqsolver" "$program" || fail "cannot copy the program"
title=$'bad\uFFFDname'
start_program ru_RU.UTF-8 "$program" "$title"
icon_name=$(xprop -id "$WIN" _NET_WM_ICON_NAME 2>/dev/null | sed -n 's/^[^=]*= \{0,1\}//p')
[ "$icon_name" = "\"$title\"" ] || fail "expected the task bar's name \"$title\", saw $icon_name"
solve_fails "" "'' is not a valid floating point value."
log "passed"
