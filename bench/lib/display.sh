# A private X display for the window benchmarks: Xvfb with openbox, as the
# end-to-end tests use (tests/support/shell/desktop.sh), so that frames,
# mapping and focus behave as on a desktop. Source it, call
# start_bench_display, and stop_bench_display when done (from an EXIT trap,
# so that nothing is left running).

bench_shell=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/shell" && pwd)
source "$bench_shell/core.sh"
source "$bench_shell/desktop.sh"

# bench_wait SECONDS COMMAND...: polls COMMAND until it succeeds; 1 on timeout.
bench_wait() { wait_until "$@"; }

stop_bench_display() { clean_up; }

# Starts the display and exports DISPLAY and the per-run folders Qt and
# openbox write to; returns 1 (saying why) when a tool is missing or a part
# does not come up.
start_bench_display() {
  local tool
  for tool in Xvfb openbox xdotool xmodmap xprop; do
    command -v "$tool" >/dev/null 2>&1 || { echo "bench: $tool is not installed (./dev installs it)" >&2; return 1; }
  done
  make_tmp bench && use_private_folders "$tmp" || { echo "bench: cannot make a private folder" >&2; return 1; }
  start_desktop "$tmp" 15 1024x768x24 || { echo "bench: $desktop_error" >&2; return 1; }
}
