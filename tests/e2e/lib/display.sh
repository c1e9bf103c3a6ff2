# The private desktop (tests/support/shell/desktop.sh): Xvfb on a free
# display, openbox on it, and a session bus for the accessibility bridge
# (see a11y.sh).

source "$e2e_lib/../../support/shell/desktop.sh"

# E2E_SCREEN: the screen's size and depth.
start_display() {
  start_desktop "$e2e_tmp" "$E2E_TIMEOUT" "${E2E_SCREEN:-1024x768x24}" || fail "$desktop_error"
  start_session_bus "$e2e_tmp" "$E2E_TIMEOUT" || fail "$desktop_error"
  # The pointer starts in the middle of the screen, over the window: park it
  # in a corner so that no tool-tip or hover highlight gets in the way.
  xdotool mousemove 0 0
  log "display $DISPLAY with openbox is up"
}
