# The scenario's start: the program under test, the shared shell library
# (tests/support/shell/core.sh: reporting, bounded waiting, and the clean-up
# of everything the scenario started) and a private temporary folder.

source "$e2e_lib/../../support/shell/core.sh"

# The tools a scenario reads (xprop, xdotool, xwininfo, ImageMagick, gdbus,
# xclip, the accessibility listener) write in the C locale's words and
# numbers, and in UTF-8, so that a Cyrillic name reads as text; the program
# under test, and Orca, get the locale their scenario names (start_program,
# start_orca).
export LC_ALL=C.UTF-8
unset LANGUAGE

E2E_TIMEOUT=${E2E_TIMEOUT:-15}

e2e_tmp=
e2e_bin=

# A failure shows what the program said.
show_failure_details() {
  if [ -n "$e2e_tmp" ] && [ -s "$e2e_tmp/program.log" ]; then
    log "program output:"
    sed 's/^/    /' "$e2e_tmp/program.log" >&2
  fi
}

# e2e_init BIN_DIR
e2e_init() {
  e2e_bin=${1:-}
  [ -n "$e2e_bin" ] || fail "usage: $0 <bin dir holding eqsolver>"
  [ -x "$e2e_bin/eqsolver" ] || fail "no program at $e2e_bin/eqsolver"
  need_tools Xvfb openbox xdotool xmodmap xclip xprop xwininfo import convert
  make_tmp e2e || fail "cannot make a temporary folder"
  e2e_tmp=$tmp
  clean_up_on_exit
  # openbox, Qt and the session bus write here; parallel runs must not share it.
  use_private_folders "$e2e_tmp" || fail "cannot make the private folders in $e2e_tmp"
  # The window must look and scale the same wherever the tests run.
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
  unset QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING QT_STYLE_OVERRIDE SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
}
