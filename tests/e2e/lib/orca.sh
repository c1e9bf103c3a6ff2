# The screen reader Orca, run against the program as a blind user runs it,
# with its speech sent to its debug log instead of a synthesiser: each
# "SPEECH OUTPUT: '...'" line there is what the user would hear. Orca finds
# the AT-SPI bus through the session bus (display.sh) and switches
# accessibility on itself. Start it before the program, so that it hears the
# window open.

ORCA_LOG=
orca_pid=

# Orca refuses to start while another Orca of the same user runs, whatever
# its session: copies of this test on the machine (other builds, other
# checkouts) take turns through this lock.
ORCA_LOCK=${TMPDIR:-/tmp}/eqsolver-orca-$(id -u).lock
ORCA_LOCK_WAIT=${ORCA_LOCK_WAIT:-200}

orca_output() { tail -5 "$e2e_tmp/orca.out" 2>/dev/null | tr '\n' ' '; }
# Orca listens once the AT-SPI registry lists its listeners for what the
# scenarios need it to hear: a window that opens, the focus, text that
# changes. (Orca's debug log words its start differently in each version.)
orca_listening() {
  local events event
  a11y_bus_started || return 1
  events=$(gdbus call --address "$A11Y_ADDRESS" --dest org.a11y.atspi.Registry --object-path /org/a11y/atspi/registry \
    --method org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null) || return 1
  for event in Window:Create: Object:StateChanged:Focused Object:TextChanged:Insert; do
    [[ $events == *"'$event'"* ]] || return 1
  done
}
orca_ended() { ! kill -0 "$orca_pid" 2>/dev/null; }
orca_ready_or_ended() { orca_listening || orca_ended; }

# start_orca: Orca on the display and the session bus, its preferences and
# data in the scenario's folder, its speech and braille off, English role
# names (the C locale); waits until it listens to the AT-SPI bus. Skips the
# scenario, saying why, where Orca cannot start.
start_orca() {
  need_tools orca flock pgrep
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || skip "Orca needs a session bus (package dbus-daemon)"
  exec {orca_lock_fd}>"$ORCA_LOCK" || skip "cannot open the lock file $ORCA_LOCK"
  flock -w "$ORCA_LOCK_WAIT" "$orca_lock_fd" \
    || skip "another copy of this test kept Orca's lock $ORCA_LOCK for ${ORCA_LOCK_WAIT}s"
  local others
  others=$(pgrep -u "$(id -u)" -x orca | paste -sd' ')
  [ -z "$others" ] || skip "Orca already runs for this user (pid $others), and it runs only once per user"

  local prefs=$e2e_tmp/orca-prefs
  ORCA_LOG=$e2e_tmp/orca-debug.log
  mkdir -p "$prefs" "$e2e_tmp/data" || fail "cannot make Orca's folders in $e2e_tmp"
  # Orca runs this file as it starts. Its debug log is otherwise written in
  # blocks of some kilobytes, and a line would show only once the block is
  # full. Speech stays on, for Orca 48 says a message (an announcement, say)
  # only while it is, but with no speech server: no synthesiser starts, and
  # each utterance still goes to the log.
  printf '%s\n' 'import orca.debug' 'orca.debug.debugFile.reconfigure(line_buffering=True)' \
    'import orca.settings' 'orca.settings.speechServerFactory = ""' 'orca.settings.speechFactoryModules = []' \
    >"$prefs/orca-customizations.py"
  env LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= XDG_DATA_HOME="$e2e_tmp/data" \
    orca --user-prefs "$prefs" --disable braille --debug-file "$ORCA_LOG" \
    >"$e2e_tmp/orca.out" 2>&1 &
  orca_pid=$!
  on_exit stop_orca
  wait_until 60 orca_ready_or_ended
  orca_ended && skip "Orca could not start: $(orca_output)"
  orca_listening || skip "Orca did not begin to listen within 60s: $(orca_output)"
  log "Orca $(orca --version 2>/dev/null) listens, debug log $ORCA_LOG"
}

# Orca answers SIGTERM only once its main loop comes back to Python, which
# may take long after the program it watched has gone: then SIGKILL.
stop_orca() {
  kill "$orca_pid" 2>/dev/null || return 0
  wait_until 5 orca_ended || kill -KILL "$orca_pid" 2>/dev/null
  wait "$orca_pid" 2>/dev/null
  return 0
}

# What Orca said, one utterance a line, in order: the text between the quotes
# of each SPEECH OUTPUT line (after it, Orca writes the voice it used, which
# Orca 51 may continue on the lines below, and Orca 48 may put in a list),
# without the full stop with which some versions end an utterance (Orca 43
# "Задание №2 frame.", Orca 48 "Задание №2 frame"): utterances are compared
# without it (said).
spoken() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \{0,1\}\[\{0,1\}{.*\$/\1/p" "$ORCA_LOG" | sed 's/\.$//'; }
said() { printf '%s' "${1%.}"; }

# speech_mark: sets MARK to the number of utterances so far, so that what
# follows can be told from what came before.
MARK=0
speech_mark() { MARK=$(spoken | wc -l); }
spoken_since() { spoken | tail -n +$(($1 + 1)); }
said_since() { spoken_since "$1" | grep -xF -- "$(said "$2")" >/dev/null; }
times_said_between() { spoken | sed -n "$(($1 + 1)),$2p" | grep -cxF -- "$(said "$3")"; }

# expect_said_any WHAT UTTERANCE...: waits until Orca has said exactly one of
# the UTTERANCEs since the last speech_mark, where Orca's versions word it
# differently.
said_any_since() {
  local mark=$1 utterance
  shift
  for utterance in "$@"; do said_since "$mark" "$utterance" && return 0; done
  return 1
}
expect_said_any() {
  local what=$1
  shift
  wait_until "$E2E_TIMEOUT" said_any_since "$MARK" "$@" \
    || fail "$what: Orca said none of$(printf ' "%s"' "$@"); since then it said: $(spoken_since "$MARK" | sed 's/.*/"&"/' | paste -sd' ')"
}

# expect_said UTTERANCE WHAT: waits until Orca has said exactly UTTERANCE
# since the last speech_mark.
expect_said() {
  wait_until "$E2E_TIMEOUT" said_since "$MARK" "$1" \
    || fail "$2: Orca did not say \"$1\"; since then it said: $(spoken_since "$MARK" | sed 's/.*/"&"/' | paste -sd' ')"
}
