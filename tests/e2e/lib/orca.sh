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
orca_listening() { grep -aq 'ORCA: Starting registry' "$ORCA_LOG" 2>/dev/null; }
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
  # blocks of some kilobytes, and a line would show only once the block is full.
  printf '%s\n' 'import orca.debug' 'orca.debug.debugFile.reconfigure(line_buffering=True)' \
    >"$prefs/orca-customizations.py"
  env LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= XDG_DATA_HOME="$e2e_tmp/data" \
    orca --user-prefs "$prefs" --disable speech --disable braille --debug-file "$ORCA_LOG" \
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
# of each SPEECH OUTPUT line (after it, Orca writes the voice it used).
spoken() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \{0,1\}{.*}\$/\1/p" "$ORCA_LOG"; }

# speech_mark: sets MARK to the number of utterances so far, so that what
# follows can be told from what came before.
MARK=0
speech_mark() { MARK=$(spoken | wc -l); }
spoken_since() { spoken | tail -n +$(($1 + 1)); }
said_since() { spoken_since "$1" | grep -qxF -- "$2"; }
times_said_between() { spoken | sed -n "$(($1 + 1)),$2p" | grep -cxF -- "$3"; }

# expect_said UTTERANCE WHAT: waits until Orca has said exactly UTTERANCE
# since the last speech_mark.
expect_said() {
  wait_until "$E2E_TIMEOUT" said_since "$MARK" "$1" \
    || fail "$2: Orca did not say \"$1\"; since then it said: $(spoken_since "$MARK" | sed 's/.*/"&"/' | paste -sd' ')"
}
