# The accessibility bridge for the window benchmarks: a private session bus,
# the AT-SPI bus on it (at-spi-bus-launcher, which starts a bus daemon of its
# own) with its registry (at-spi2-registryd, which that bus starts on the
# first call), accessibility switched on (the bus's IsEnabled property, and
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON for Qt), so that every Qt program started
# afterwards publishes its widgets there, as it would for a screen reader.
# Source it after display.sh, call start_bench_accessibility once the display
# is up, and stop_bench_accessibility when done (before stop_bench_display).

bench_a11y_pids=()
bench_a11y_tmp=
BENCH_A11Y_ADDRESS=

# bench_descendants PID: PID's children, their children and so on, deepest last.
bench_descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    echo "$child"
    bench_descendants "$child"
  done
}

stop_bench_accessibility() {
  local i pid
  for ((i = ${#bench_a11y_pids[@]} - 1; i >= 0; i--)); do
    # The launcher's bus daemon and the registry that bus started go first.
    for pid in $(bench_descendants "${bench_a11y_pids[i]}" | tac); do kill "$pid" 2>/dev/null; done
    kill "${bench_a11y_pids[i]}" 2>/dev/null && wait "${bench_a11y_pids[i]}" 2>/dev/null
  done
  bench_a11y_pids=()
  [ -n "$bench_a11y_tmp" ] && rm -rf "$bench_a11y_tmp"
  bench_a11y_tmp=
  unset DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  BENCH_A11Y_ADDRESS=
}

bench_session_bus_up() { [ -s "$bench_a11y_tmp/bus" ]; }

# The AT-SPI bus's address, from the launcher on the session bus.
bench_a11y_address() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress 2>/dev/null \
    | sed -n "s/^('\(.*\)',)\$/\1/p"
}
bench_a11y_up() { BENCH_A11Y_ADDRESS=$(bench_a11y_address) && [ -n "$BENCH_A11Y_ADDRESS" ]; }

# The applications the registry knows, one unique bus name a line.
bench_a11y_applications() {
  gdbus call --address "$BENCH_A11Y_ADDRESS" --dest org.a11y.atspi.Registry \
    --object-path /org/a11y/atspi/accessible/root --method org.a11y.atspi.Accessible.GetChildren 2>/dev/null \
    | grep -o "':[0-9.]*'" | tr -d "'"
}
bench_registry_up() {
  gdbus call --address "$BENCH_A11Y_ADDRESS" --dest org.a11y.atspi.Registry \
    --object-path /org/a11y/atspi/accessible/root --method org.a11y.atspi.Accessible.GetChildren >/dev/null 2>&1
}

# Returns 1 (saying why) when a part is missing or does not come up.
start_bench_accessibility() {
  local tool launcher=/usr/libexec/at-spi-bus-launcher
  for tool in dbus-daemon gdbus; do
    command -v "$tool" >/dev/null 2>&1 || { echo "bench: $tool is not installed (./dev installs it)" >&2; return 1; }
  done
  [ -x "$launcher" ] || { echo "bench: $launcher is not installed (at-spi2-core; ./dev installs it)" >&2; return 1; }
  bench_a11y_tmp=$(mktemp -d "${TMPDIR:-/tmp}/eqsolver-bench-a11y.XXXXXX") || return 1

  dbus-daemon --session --nofork --address="unix:path=$bench_a11y_tmp/session-bus" --print-address=3 \
    3>"$bench_a11y_tmp/bus" >"$bench_a11y_tmp/session-bus.log" 2>&1 &
  bench_a11y_pids+=($!)
  bench_wait 15 bench_session_bus_up || { echo "bench: the session bus did not start" >&2; return 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$bench_a11y_tmp/bus")
  export DBUS_SESSION_BUS_ADDRESS

  "$launcher" --launch-immediately >"$bench_a11y_tmp/launcher.log" 2>&1 &
  bench_a11y_pids+=($!)
  bench_wait 15 bench_a11y_up || { echo "bench: the AT-SPI bus did not start: $(tail -3 "$bench_a11y_tmp/launcher.log")" >&2; return 1; }
  # The first call starts the registry, before any program is timed.
  bench_wait 15 bench_registry_up || { echo "bench: the AT-SPI registry did not start" >&2; return 1; }
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null 2>&1 \
    || { echo "bench: could not switch accessibility on (org.a11y.Status.IsEnabled)" >&2; return 1; }
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# bench_bridge_registers PROGRAM: starts PROGRAM and waits, 15 s at most,
# until one more application than before is registered on the AT-SPI bus;
# ends PROGRAM. Returns 1 when none appears.
bench_bridge_registers() {
  local before pid registered=1
  before=$(bench_a11y_applications | wc -l)
  "$1" >/dev/null 2>&1 &
  pid=$!
  bench_app_appeared() { [ "$(bench_a11y_applications | wc -l)" -gt "$before" ]; }
  bench_wait 15 bench_app_appeared && registered=0
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return $registered
}
