# Starting eqsolver, finding and focusing its windows, sending keys, and
# waiting for its end.

readonly E2E_TITLE='Задание №2'   # the main window's caption
E2E_APP_TITLE=eqsolver   # the application title, the error boxes' caption: set by start_program
E2E_PROGRAM_NAME=eqsolver # the program file's name, which X knows as the window class

e2e_program_pid=
WIN=    # the main window, as Qt created it
FRAME=  # openbox's frame around it

program_running() { [ -n "$e2e_program_pid" ] && kill -0 "$e2e_program_pid" 2>/dev/null; }
program_ended() { ! program_running; }

locale_available() {
  local want
  want=$(printf '%s' "$1" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
  locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/' | grep -x "$want" >/dev/null
}

# find_window TITLE: the ids of the visible windows with exactly that title.
find_window() {
  local pattern
  pattern=$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g')
  xdotool search --onlyvisible --name "^${pattern}\$" 2>/dev/null
}

visible_titles() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    printf '"%s" ' "$(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

focused_window() { xdotool getwindowfocus 2>/dev/null; }
has_focus() { [ "$(focused_window)" = "$1" ]; }

# frame_of WINDOW: the top-level window (below the root) that holds WINDOW.
frame_of() {
  local id=$1 parent root
  root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
  while :; do
    parent=$(xwininfo -children -id "$id" 2>/dev/null | awk '/Parent window id:/ { print $4 }')
    if [ -z "$parent" ] || [ $((parent)) -eq $((root)) ]; then
      echo "$id"
      return
    fi
    id=$parent
  done
}

main_window_shown() {
  WIN=$(find_window "$E2E_TITLE" | head -1)
  [ -n "$WIN" ] || program_ended
}

# start_program LOCALE [PROGRAM [TITLE [ARGV0]]]: starts eqsolver (or the
# copy of it at PROGRAM, whose application title is TITLE, with ARGV0 as the
# name it is called by) under LC_ALL=LOCALE and waits until its window is
# shown and has the keyboard focus.
start_program() {
  local loc=$1 program=${2:-$e2e_bin/eqsolver}
  E2E_APP_TITLE=${3-eqsolver}
  local argv0=${4:-$program}
  # Qt names the window's instance in WM_CLASS after argv[0].
  E2E_PROGRAM_NAME=$(basename "$argv0")
  locale_available "$loc" || skip "locale $loc is not generated (./dev generates it with localedef)"
  # Qt publishes its widgets on the accessibility bus only when asked to.
  env LC_ALL="$loc" LANG="$loc" LANGUAGE= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    bash -c 'exec -a "$0" "$1"' "$argv0" "$program" >"$e2e_tmp/program.log" 2>&1 &
  e2e_program_pid=$!
  started "$e2e_program_pid"
  wait_until "$E2E_TIMEOUT" main_window_shown
  if program_ended; then
    wait "$e2e_program_pid"
    fail "eqsolver ended with exit code $? before it showed its window"
  fi
  [ -n "$WIN" ] || fail "no window titled \"$E2E_TITLE\" within ${E2E_TIMEOUT}s; visible windows: $(visible_titles)"
  FRAME=$(frame_of "$WIN")
  focus_main_window
  log "eqsolver runs under $loc in window $WIN"
}

focus_main_window() {
  has_focus "$WIN" || xdotool windowactivate "$WIN" 2>/dev/null
  wait_until "$E2E_TIMEOUT" has_focus "$WIN" \
    || fail "the main window did not get the keyboard focus; focused: $(focused_window), windows: $(visible_titles)"
}

# Real key events, sent to whichever window has the focus.
press() { xdotool key --delay 30 "$@"; }          # key names: Return, Tab, shift+Tab, ctrl+v
type_keys() { xdotool type --delay 30 -- "$1"; }  # each character typed as a key press

# click X Y [BUTTON]: a real click at screen position X, Y; the pointer then
# goes back to its corner so that no tool-tip stays up. openbox takes each
# press on a window first (to focus and raise it) and holds the pointer until
# it hands the press on: the move back, waited for, ends only once the press
# has reached the window, so that a key sent after it comes after the click.
click() {
  xdotool mousemove --sync "$1" "$2" click "${3:-1}"
  xdotool mousemove --sync 0 0
}

# click_close_box: clicks the close button of openbox's frame, the last one
# on the title bar in its default layout; the title bar lies between the
# frame's top and the window's.
click_close_box() {
  local frame_x frame_y frame_w win_y
  read -r frame_x frame_y frame_w < <(xwininfo -id "$FRAME" \
    | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } END { print x, y, w }')
  win_y=$(xwininfo -id "$WIN" | awk '/Absolute upper-left Y/ { print $4 }')
  [ "$win_y" -gt "$frame_y" ] || fail "the window $WIN has no title bar above it (frame at $frame_y, window at $win_y)"
  click $((frame_x + frame_w - 11)) $((frame_y + (win_y - frame_y) / 2))
}

# main_window_gone: the main window is no longer viewable, closed or destroyed.
main_window_gone() { ! xwininfo -id "$WIN" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null; }

# expect_exit CODE WHAT: waits until the main window has closed (the close
# acknowledged) and eqsolver has ended, and checks its exit code.
expect_exit() {
  wait_until "$E2E_TIMEOUT" main_window_gone || fail "$2: the main window is still shown after ${E2E_TIMEOUT}s"
  wait_until "$E2E_TIMEOUT" program_ended || fail "$2: eqsolver still runs after ${E2E_TIMEOUT}s, its window closed"
  local code=0
  wait "$e2e_program_pid" || code=$?
  e2e_program_pid=
  [ "$code" -eq "$1" ] || fail "$2: expected exit code $1, saw $code"
}
