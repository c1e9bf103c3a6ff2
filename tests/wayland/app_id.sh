#!/usr/bin/env bash
# The program's Wayland app_id is its desktop entry's name, so that a task
# bar shows the entry's name and icon for its window. Qt announces the id
# when it makes the window a toplevel; the client's protocol trace shows it.
#
# Usage (under run_under_weston.sh): app_id.sh <eqsolver> <desktop entry file>
set -uo pipefail
program=${1:?which program}
entry=$(basename "${2:?which desktop entry}" .desktop)
readonly TIMEOUT=${WAYLAND_TEST_TIMEOUT:-15}

log() { printf '[wayland.app_id] %s\n' "$*" >&2; }

trace=$(mktemp "${TMPDIR:-/tmp}/eqsolver-app-id.XXXXXX") || exit 1
WAYLAND_DEBUG=client "$program" 2>"$trace" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -f "$trace"' EXIT

announced() { LC_ALL=C grep -o 'set_app_id("[^"]*")' "$trace" | head -1; }
deadline=$((SECONDS + TIMEOUT))
until [ -n "$(announced)" ]; do
  if ! kill -0 "$pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
    log "FAIL: eqsolver announced no app_id; its output ends:"
    grep -v '^\[' "$trace" | tail -5 | sed 's/^/    /' >&2
    exit 1
  fi
  sleep 0.05
done

seen=$(announced | LC_ALL=C sed 's/^set_app_id("\(.*\)")$/\1/')
[ "$seen" = "$entry" ] || { log "FAIL: expected the app_id \"$entry\", the window announced \"$seen\""; exit 1; }
log "passed: app_id $seen"
