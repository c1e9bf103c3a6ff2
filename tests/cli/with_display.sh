#!/usr/bin/env bash
# The command line where a display is there to use: --help, --version and a
# refused option answer without going near it (no connection to the X
# server, no platform plugin loaded), and Qt's own options still reach Qt:
# with DISPLAY unset, -display names the private X server and the window
# opens there, solves and ends with exit code 0. Qt's own messages reach
# standard error: those said while Qt starts, which the program holds until
# it knows that Qt could start a platform, and those said afterwards.
#
# Usage: with_display.sh <bin dir> <version>
source "$(dirname "$0")/../e2e/lib.sh"
e2e_init "$1"
version=${2:?version}
need_tools strace
start_display
strace -f -qq -o /dev/null true 2>/dev/null || skip "strace cannot trace processes here"

# args | exit code | the first line of the answer (stdout for 0, stderr otherwise)
while IFS='|' read -r args code first; do
  # LeakSanitizer (in the sanitizer build) refuses to run under a tracer.
  # shellcheck disable=SC2086  # the words of $args are the arguments
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -qq -e trace=connect,openat -o "$e2e_tmp/trace" "$e2e_bin/eqsolver" $args \
    >"$e2e_tmp/out" 2>"$e2e_tmp/err"
  rc=$?
  [ "$rc" -eq "$code" ] || fail "$args: exit code $rc, expected $code; stderr: $(head -3 "$e2e_tmp/err")"
  if [ "$code" -eq 0 ]; then answer=$e2e_tmp/out; else answer=$e2e_tmp/err; fi
  [ "$(head -1 "$answer")" = "$first" ] || fail "$args: answers \"$(head -1 "$answer")\", expected \"$first\""
  reached=$(grep -e 'X11-unix' -e 'libqxcb' -e '/platforms/' "$e2e_tmp/trace" | head -3)
  [ -z "$reached" ] || fail "$args: the program went for the display: $reached"
done <<CASES
--help|0|Usage: eqsolver [-h | --help | -v | --version] [QT OPTION]...
--version|0|eqsolver $version
--frobnicate|2|eqsolver: unknown option '--frobnicate'
CASES
log "--help, --version and a refused option leave the display alone"

# Qt's -display instead of DISPLAY: a stand-in named like the program, so
# that the window keeps its class and title.
mkdir "$e2e_tmp/by-option"
cat >"$e2e_tmp/by-option/eqsolver" <<WRAPPER
#!/bin/sh
exec env -u DISPLAY '$e2e_bin/eqsolver' -display '$DISPLAY' "\$@"
WRAPPER
chmod +x "$e2e_tmp/by-option/eqsolver"
need_a11y
start_program ru_RU.UTF-8 "$e2e_tmp/by-option/eqsolver"
solve 1 "$(known_answer 1)"
press alt+F4
expect_exit 0 "leaving the window opened by -display"
! grep -q 'cannot use the display' "$e2e_tmp/program.log" || fail "the program said it had no display: $(cat "$e2e_tmp/program.log")"

# A category of Qt's named by QT_LOGGING_RULES: the plugin loader, which reads
# the platform plugins' metadata while Qt starts and the image plugins' once
# the window loads its picture and icon.
QT_LOGGING_RULES=qt.core.plugin.loader.debug=true start_program ru_RU.UTF-8
press alt+F4
expect_exit 0 "leaving the window with Qt's plugin loader speaking"
said() { grep -n "^qt\.core\.plugin\.loader: .*$1" "$e2e_tmp/program.log" | head -1 | cut -d: -f1; }
while_starting=$(said /platforms/libqxcb.so) afterwards=$(said /imageformats/)
[ -n "$while_starting" ] || fail "Qt's lines from while it started are missing: $(grep -c . "$e2e_tmp/program.log") lines: $(head -3 "$e2e_tmp/program.log")"
[ -n "$afterwards" ] || fail "Qt's lines from after it started are missing: $(head -3 "$e2e_tmp/program.log")"
[ "$while_starting" -lt "$afterwards" ] || fail "Qt's held lines came after the later ones (lines $while_starting, $afterwards)"
log "passed"
