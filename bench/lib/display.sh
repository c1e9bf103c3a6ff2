# A private X display for the window benchmarks: Xvfb with openbox, as the
# end-to-end tests use, so that frames, mapping and focus behave as on a
# desktop. Source it, call start_bench_display, and stop_bench_display when
# done (from an EXIT trap, so that nothing is left running).

bench_display_pids=()
bench_display_tmp=

stop_bench_display() {
  local i
  for ((i = ${#bench_display_pids[@]} - 1; i >= 0; i--)); do
    kill "${bench_display_pids[i]}" 2>/dev/null && wait "${bench_display_pids[i]}" 2>/dev/null
  done
  bench_display_pids=()
  [ -n "$bench_display_tmp" ] && rm -rf "$bench_display_tmp"
  bench_display_tmp=
}

# bench_wait SECONDS COMMAND...: polls COMMAND until it succeeds; 1 on timeout.
bench_wait() {
  local tries=$(($1 * 20))
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}

bench_display_up() { grep -qx '[0-9][0-9]*' "$bench_display_tmp/display" 2>/dev/null; }
bench_wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts the display and exports DISPLAY and the per-run folders Qt and
# openbox write to; returns 1 (saying why) when a tool is missing or a part
# does not come up.
start_bench_display() {
  local tool
  for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null 2>&1 || { echo "bench: $tool is not installed (./dev installs it)" >&2; return 1; }
  done
  bench_display_tmp=$(mktemp -d "${TMPDIR:-/tmp}/eqsolver-bench.XXXXXX") || return 1
  mkdir -p "$bench_display_tmp/config" "$bench_display_tmp/cache" "$bench_display_tmp/runtime"
  chmod 700 "$bench_display_tmp/runtime"
  export XDG_CONFIG_HOME=$bench_display_tmp/config XDG_CACHE_HOME=$bench_display_tmp/cache
  export XDG_RUNTIME_DIR=$bench_display_tmp/runtime

  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$bench_display_tmp/display" >"$bench_display_tmp/xvfb.log" 2>&1 &
  bench_display_pids+=($!)
  bench_wait 15 bench_display_up || { echo "bench: Xvfb did not start: $(tail -3 "$bench_display_tmp/xvfb.log")" >&2; return 1; }
  export DISPLAY=":$(cat "$bench_display_tmp/display")"

  openbox --sm-disable >"$bench_display_tmp/openbox.log" 2>&1 &
  bench_display_pids+=($!)
  bench_wait 15 bench_wm_up || { echo "bench: openbox did not start on $DISPLAY" >&2; return 1; }
}
