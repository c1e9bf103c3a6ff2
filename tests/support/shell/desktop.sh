# A private desktop for a program under test or measurement: Xvfb on a free
# display, openbox on it, and a session bus. Needs core.sh. Each start_*
# returns 1 when its part does not come up in time, with the reason in
# $desktop_error; every process started goes when clean_up runs.

desktop_error=

holds_a_number() { grep -qx '[0-9][0-9]*' "$1" 2>/dev/null; }
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; }

# start_desktop DIR SECONDS SCREEN: Xvfb with the screen SCREEN (WxHxD) and
# openbox on it, a window manager so that frames, activation and Alt+F4
# behave as on a desktop; exports DISPLAY. Their logs go to DIR.
start_desktop() {
  local dir=$1 seconds=$2
  # -displayfd lets the server pick a free display and tells us once it listens.
  Xvfb -displayfd 3 -screen 0 "$3" -nolisten tcp -noreset 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  started $!
  wait_until "$seconds" holds_a_number "$dir/display" \
    || { desktop_error="Xvfb did not report a display within ${seconds}s: $(tail -3 "$dir/xvfb.log")"; return 1; }
  export DISPLAY=":$(cat "$dir/display")"

  # The first key that xdotool sends switches the server's keyboard to the
  # XTEST device, and every client then hears that the keyboard map changed.
  # openbox answers by dropping and taking again its key bindings, and a key
  # that arrives meanwhile (the F4 of the first Alt+F4) goes to the window
  # instead. Sent now, before openbox runs, that switch is over when it starts.
  xdotool key shift 2>/dev/null \
    || { desktop_error="xdotool could not send a key to $DISPLAY"; return 1; }
  # For a letter the US layout lacks, xdotool maps a spare key, presses it
  # and maps it back at once; a program that reads the new map only after
  # that sees a key without a letter. The Cyrillic letter the tests press
  # (the "с" of the Russian context menu's Paste) gets a key for good
  # instead, one no test uses (XF86RFKill in the server's default map).
  xmodmap -e 'keycode 255 = Cyrillic_es Cyrillic_ES' 2>/dev/null \
    || { desktop_error="xmodmap could not map a key on $DISPLAY"; return 1; }

  openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  started $!
  wait_until "$seconds" wm_ready \
    || { desktop_error="openbox did not take over $DISPLAY within ${seconds}s: $(tail -3 "$dir/openbox.log")"; return 1; }
}

# start_session_bus DIR SECONDS: a session bus, exported in
# DBUS_SESSION_BUS_ADDRESS; nothing where dbus-daemon is not installed.
start_session_bus() {
  local dir=$1 seconds=$2
  command -v dbus-daemon >/dev/null 2>&1 || return 0
  dbus-daemon --session --nofork --print-address=3 3>"$dir/bus" >/dev/null 2>&1 &
  started $!
  wait_until "$seconds" test -s "$dir/bus" \
    || { desktop_error="the session bus did not start within ${seconds}s"; return 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$dir/bus")
  export DBUS_SESSION_BUS_ADDRESS
}
