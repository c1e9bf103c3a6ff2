#!/usr/bin/env bash
# Resting the pointer on the X field or a button shows its hint in a
# tool-tip, as plain text; the answer field has none.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
start_display
need_a11y
start_program ru_RU.UTF-8

tool_tips() { a11y_windows | awk -F'\t' '$1 == "tool tip" { print $2 }'; }
tool_tip_is() { [ "$(tool_tips)" = "$1" ]; }
# A tip hides again after a while; should the looks miss it, a nudge of the
# pointer within the control brings it back. Each move restarts the wait for
# the tip, so the nudges come seconds apart.
nudge=0 nudged_at=0
resting_shows() {
  tool_tip_is "$1" && return 0
  if [ $(($(now_us) - nudged_at)) -gt 3000000 ]; then
    nudge=$((1 - nudge)) nudged_at=$(now_us)
    xdotool mousemove "$((CX + nudge))" "$CY"
  fi
  return 1
}
tool_tip_is_any() { [ -n "$(tool_tips)" ]; }

# role | caption, or for an edit field its place from the top | hint
# The Clear button's hint ends in the Cyrillic Ha.
cases=(
  "text|1|Кол-во вводимых символов ограничено пятью!"
  "push button|Решить|Решить уравнение!"
  "push button|ВЫХОД|Закрыть программу!"
  "push button|X|Обнулить значение Х"
)
for row in "${cases[@]}"; do
  IFS='|' read -r role name hint <<<"$row"
  # Away first, since a tip may cover the next control's middle.
  xdotool mousemove 0 0
  wait_until "$E2E_TIMEOUT" tool_tip_is "" || fail "a tool-tip stayed up away from the controls: \"$(tool_tips)\""
  center_of "$role" "$name"
  xdotool mousemove --sync "$CX" "$CY"
  nudged_at=$(now_us)
  wait_until "$E2E_TIMEOUT" resting_shows "$hint" \
    || fail "resting on the $role \"$name\": expected the tool-tip \"$hint\", saw \"$(tool_tips)\""
done

# The answer field has no hint: give it the time the others took, and more.
xdotool mousemove 0 0
wait_until "$E2E_TIMEOUT" tool_tip_is "" || fail "a tool-tip stayed up away from the controls: \"$(tool_tips)\""
center_of text 2
xdotool mousemove --sync "$CX" "$CY"
if wait_until 3 tool_tip_is_any; then
  fail "resting on the answer field showed the tool-tip \"$(tool_tips)\""
fi
log "passed"
