# What the shell scripts of the tests and benchmarks share: reporting under
# the script's name, a private temporary folder, the clean-up of whatever a
# script started, and bounded waiting. Sourced by the end-to-end library
# (tests/e2e/lib.sh), the packaging tests (tests/packaging/common.sh), the
# Wayland runner and the benchmarks (bench/run).

# Sourced once; a second time changes nothing.
[ -z "${shell_core_loaded:-}" ] || return 0
shell_core_loaded=1

SKIP_CODE=77  # the tests' SKIP_RETURN_CODE in ctest

# The scripts compare UTF-8 texts with what the tools they read (xprop, the
# accessibility bus's Python listener) write in the character set of their
# locale: under a caller's plain "C" or POSIX locale (no LANG at all, as in a
# bare container) those write Cyrillic as escapes or not at all. Only the
# character type is set, so that which language or number format a test
# starts the program under stays the test's own choice.
if [ -z "${LC_ALL:-}" ] && [ "$(locale charmap 2>/dev/null)" != "UTF-8" ]; then
  export LC_CTYPE=C.UTF-8
fi

script_name=$(basename "${0%.sh}")
tmp=          # make_tmp's folder
exit_steps=() # what clean_up runs, the last added first

log() { printf '[%s] %s\n' "$script_name" "$*" >&2; }

# fail MESSAGE: says what went wrong and ends the script with exit code 1.
# A script with more to show (a program's output) defines
# show_failure_details.
fail() {
  log "FAIL: $*"
  if declare -F show_failure_details >/dev/null; then show_failure_details; fi
  exit 1
}

skip() { log "SKIP: $*"; exit "$SKIP_CODE"; }

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (./dev installs it)"
  done
}

# known_answer X [SEPARATOR]: the window's answer for the X text X from the
# table the tests share (tests/support/known_answers.txt), written with
# SEPARATOR (a comma unless given); nothing, and a FAIL line, when the table
# has none.
shell_support_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
known_answer() {
  local answer
  answer=$(awk -v x="$1" '!/^#/ && $1 == x { print $2 }' "$shell_support_dir/known_answers.txt")
  [ -n "$answer" ] || { log "FAIL: no known answer for X = $1 in $shell_support_dir/known_answers.txt"; return 1; }
  printf '%s\n' "${answer//,/${2:-,}}"
}

# make_tmp KIND: $tmp, a new private folder eqsolver-KIND.* that clean_up
# removes; 1 when none can be made.
make_tmp() { tmp=$(mktemp -d "${TMPDIR:-/tmp}/eqsolver-$1.XXXXXX") || { tmp=; return 1; }; }

# use_private_folders DIR: the XDG configuration, cache and runtime folders
# below DIR, so that what a window manager, a compositor, Qt or a session
# bus writes there is the run's own, and a developer's settings stay out.
use_private_folders() {
  mkdir -p "$1/config" "$1/cache" "$1/runtime" && chmod 700 "$1/runtime" || return 1
  export XDG_CONFIG_HOME=$1/config XDG_CACHE_HOME=$1/cache XDG_RUNTIME_DIR=$1/runtime
}

# on_exit COMMAND: clean_up runs COMMAND (through eval); how it ends does
# not stop the clean-up.
on_exit() { exit_steps+=("$1"); }

# started PID: clean_up stops PID.
started() { on_exit "stop_process $1"; }
stop_process() { kill "$1" 2>/dev/null && wait "$1" 2>/dev/null; return 0; }

clean_up() {
  local i
  for ((i = ${#exit_steps[@]} - 1; i >= 0; i--)); do eval "${exit_steps[i]}" || true; done
  exit_steps=()
  if [ -n "$tmp" ]; then rm -rf "$tmp"; fi
  tmp=
}

# clean_up_on_exit: clean_up however the script ends, keeping its exit code.
clean_up_on_exit() {
  trap 'clean_up_and_exit' EXIT
  trap 'exit 130' INT TERM
}
clean_up_and_exit() {
  local rc=$?
  clean_up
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
