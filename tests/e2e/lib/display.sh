# The private desktop: Xvfb on a free display, openbox on it, and a session
# bus for the accessibility bridge (see a11y.sh).

display_ready() { grep -qx '[0-9][0-9]*' "$e2e_tmp/display" 2>/dev/null; }
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
bus_ready() { [ -s "$e2e_tmp/bus" ]; }

# E2E_SCREEN: the screen's size and depth.
start_display() {
  # -displayfd lets the server pick a free display and tells us once it listens.
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
    3>"$e2e_tmp/display" >"$e2e_tmp/xvfb.log" 2>&1 &
  started $!
  wait_until "$E2E_TIMEOUT" display_ready \
    || fail "Xvfb did not report a display within ${E2E_TIMEOUT}s: $(tail -3 "$e2e_tmp/xvfb.log")"
  export DISPLAY=":$(cat "$e2e_tmp/display")"

  # A window manager, so that frames, activation and Alt+F4 behave as on a desktop.
  openbox --sm-disable >"$e2e_tmp/openbox.log" 2>&1 &
  started $!
  wait_until "$E2E_TIMEOUT" wm_ready \
    || fail "openbox did not take over $DISPLAY within ${E2E_TIMEOUT}s: $(tail -3 "$e2e_tmp/openbox.log")"

  start_session_bus

  # The pointer starts in the middle of the screen, over the window: park it
  # in a corner so that no tool-tip or hover highlight gets in the way.
  xdotool mousemove 0 0
  log "display $DISPLAY with openbox is up"
}

start_session_bus() {
  command -v dbus-daemon >/dev/null 2>&1 || return 0
  dbus-daemon --session --nofork --print-address=3 3>"$e2e_tmp/bus" >/dev/null 2>&1 &
  started $!
  wait_until "$E2E_TIMEOUT" bus_ready || fail "the session bus did not start within ${E2E_TIMEOUT}s"
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$e2e_tmp/bus")
  export DBUS_SESSION_BUS_ADDRESS
}
