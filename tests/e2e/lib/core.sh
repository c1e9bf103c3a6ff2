# Reporting, bounded waiting, and the bookkeeping that lets everything
# started by a scenario be torn down on exit.

readonly E2E_SKIP=77  # the e2e tests' SKIP_RETURN_CODE in ctest
E2E_TIMEOUT=${E2E_TIMEOUT:-15}

e2e_scenario=$(basename "${0%.sh}")
e2e_tmp=
e2e_bin=
e2e_pids=()  # helpers to stop on exit, the last started first

log() { printf '[%s] %s\n' "$e2e_scenario" "$*" >&2; }

fail() {
  log "FAIL: $*"
  if [ -n "$e2e_tmp" ] && [ -s "$e2e_tmp/program.log" ]; then
    log "program output:"
    sed 's/^/    /' "$e2e_tmp/program.log" >&2
  fi
  exit 1
}

skip() { log "SKIP: $*"; exit "$E2E_SKIP"; }

# started PID: stop PID when the scenario ends.
started() { e2e_pids+=("$1"); }

e2e_teardown() {
  local rc=$? i pid
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    pid=${e2e_pids[i]}
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  [ -n "$e2e_tmp" ] && rm -rf "$e2e_tmp"
  exit "$rc"
}

# wait_until SECONDS COMMAND...: polls COMMAND until it succeeds; 1 on timeout.
wait_until() {
  local deadline=$(($(now_us) + $1 * 1000000))
  shift
  until "$@"; do
    [ "$(now_us)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# EPOCHREALTIME's separator follows LC_NUMERIC, so drop either.
now_us() { echo "${EPOCHREALTIME//[.,]/}"; }

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (./dev installs it)"
  done
}

# e2e_init BIN_DIR
e2e_init() {
  e2e_bin=${1:-}
  [ -n "$e2e_bin" ] || fail "usage: $0 <bin dir holding eqsolver>"
  [ -x "$e2e_bin/eqsolver" ] || fail "no program at $e2e_bin/eqsolver"
  need_tools Xvfb openbox xdotool xclip xprop xwininfo import convert
  e2e_tmp=$(mktemp -d "${TMPDIR:-/tmp}/eqsolver-e2e.XXXXXX") || fail "cannot make a temporary folder"
  trap e2e_teardown EXIT
  trap 'exit 130' INT TERM
  # openbox, Qt and the session bus write here; parallel runs must not share it.
  mkdir -p "$e2e_tmp/config" "$e2e_tmp/cache" "$e2e_tmp/runtime"
  chmod 700 "$e2e_tmp/runtime"
  export XDG_CONFIG_HOME=$e2e_tmp/config XDG_CACHE_HOME=$e2e_tmp/cache XDG_RUNTIME_DIR=$e2e_tmp/runtime
  # The window must look and scale the same wherever the tests run.
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
  unset QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING QT_STYLE_OVERRIDE SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
}
