#!/usr/bin/env bash
# Runs a command as a client of a private compositor: weston's headless
# backend on a socket of its own, in a private runtime folder, so that Qt's
# Wayland platform has a real compositor to talk to without any display.
#
# Usage: run_under_weston.sh COMMAND [ARGS...]
# Exits with the command's exit code, or 77 (the tests' SKIP_RETURN_CODE)
# when weston cannot start here, saying why.
set -uo pipefail

readonly SKIP=77
readonly TIMEOUT=${WAYLAND_TEST_TIMEOUT:-15}

log() { printf '[wayland] %s\n' "$*" >&2; }
[ $# -gt 0 ] || { log "usage: $0 COMMAND [ARGS...]"; exit 2; }
command -v weston >/dev/null 2>&1 || { log "SKIP: weston is not installed (./dev installs it)"; exit $SKIP; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/eqsolver-wayland.XXXXXX") || { log "cannot make a temporary folder"; exit 1; }
weston_pid=
cleanup() {
  local rc=$?
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  rm -rf "$tmp"
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Wayland insists on a runtime folder only its user can enter; a private
# config folder keeps a developer's weston.ini out of the test.
mkdir -p "$tmp/runtime" "$tmp/config"
chmod 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime XDG_CONFIG_HOME=$tmp/config
socket=eqsolver-test-$$-$RANDOM

weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$tmp/weston.log" 2>&1 &
weston_pid=$!

deadline=$((SECONDS + TIMEOUT))
until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
  if ! kill -0 "$weston_pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
    log "SKIP: weston could not start in this environment; its last words:"
    tail -5 "$tmp/weston.log" | sed 's/^/    /' >&2
    exit $SKIP
  fi
  sleep 0.05
done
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
locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8' && client_locale=ru_RU.UTF-8

env LC_ALL="$client_locale" "$@"
rc=$?
if ! kill -0 "$weston_pid" 2>/dev/null; then
  log "weston ended while the client ran; its last words:"
  tail -5 "$tmp/weston.log" | sed 's/^/    /' >&2
fi
exit $rc
