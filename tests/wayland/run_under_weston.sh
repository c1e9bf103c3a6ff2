#!/usr/bin/env bash
# Runs a command as a client of a private compositor: weston's headless
# backend on a socket of its own, in a private runtime folder, so that Qt's
# Wayland platform has a real compositor to talk to without any display.
#
# Usage: run_under_weston.sh COMMAND [ARGS...]
# Exits with the command's exit code, or 77 (the tests' SKIP_RETURN_CODE)
# when weston cannot start here, saying why.
set -uo pipefail
source "$(dirname "$0")/../support/shell/core.sh"

readonly TIMEOUT=${WAYLAND_TEST_TIMEOUT:-15}

[ $# -gt 0 ] || { log "usage: $0 COMMAND [ARGS...]"; exit 2; }
need_tools weston

make_tmp wayland || { log "cannot make a temporary folder"; exit 1; }
clean_up_on_exit

# Wayland insists on a runtime folder only its user can enter; a private
# config folder keeps a developer's weston.ini out of the test.
use_private_folders "$tmp" || { log "cannot make the private folders in $tmp"; exit 1; }
socket=eqsolver-test-$$-$RANDOM

weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$tmp/weston.log" 2>&1 &
weston_pid=$!
started "$weston_pid"

weston_listens() { [ -S "$XDG_RUNTIME_DIR/$socket" ] || ! kill -0 "$weston_pid" 2>/dev/null; }
if ! wait_until "$TIMEOUT" weston_listens || [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
  log "weston could not start in this environment; its last words:"
  tail -5 "$tmp/weston.log" | sed 's/^/    /' >&2
  skip "no compositor to run the test under"
fi
log "weston runs headless on $socket"

# The client sees Wayland only: no X server to fall back to.
unset DISPLAY
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland XDG_SESSION_TYPE=wayland
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_STYLE_OVERRIDE
# The headless backend has no seat, but offers text input; Qt's Wayland
# input context then reaches for the missing seat on the first key a test
# sends and crashes. Qt's own compose input context needs no seat.
export QT_IM_MODULE=compose
# A comma locale where there is one; the answer's separator follows it.
client_locale=C.UTF-8
locale -a 2>/dev/null | grep -ix 'ru_RU.utf-\?8' >/dev/null && client_locale=ru_RU.UTF-8

env LC_ALL="$client_locale" "$@"
rc=$?
if ! kill -0 "$weston_pid" 2>/dev/null; then
  log "weston ended while the client ran; its last words:"
  tail -5 "$tmp/weston.log" | sed 's/^/    /' >&2
fi
exit $rc
