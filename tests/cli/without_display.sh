#!/usr/bin/env bash
# The command line, and a start without a usable display, all where no
# display exists: --help and --version answer on standard output with exit
# code 0; a wrong option or a stray argument gets one line naming it and the
# usage on standard error, exit code 2; starting with no display, a display
# that refuses, or a platform plugin that is not installed gets exactly one
# line saying so, exit code 1, and none of Qt's own lines.
#
# Usage: without_display.sh <bin dir> <version> <Qt's platform plugin dir>
set -uo pipefail
# The programs' lines and the tools' output read in the C locale's words, in UTF-8.
export LC_ALL=C.UTF-8
unset LANGUAGE
program=${1:?bin dir}/eqsolver
version=${2:?version}
platforms=${3:?Qt platform plugin dir}
reference=${4:?plain Qt program}
name=$(basename "$0" .sh)
log() { printf '[%s] %s\n' "$name" "$*" >&2; }
[ -x "$program" ] || { log "FAIL: no program at $program"; exit 1; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/eqsolver-cli.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"

failures=0
problem() { log "FAIL: $case_name: $*"; failures=$((failures + 1)); }

# A display number nothing serves: no socket, no lock, no abstract socket.
refusing=
for n in $(seq 99 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ] && ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
    refusing=:$n
    break
  fi
done
[ -n "$refusing" ] || { log "FAIL: no free display number between 99 and 199"; exit 1; }

launcher=()  # what starts the program: nothing, or bash to give it another argv[0]
# run ENV... -- ARGS...: the program with ARGS, in an environment without
# any display or platform choice, plus ENV (NAME=VALUE); sets rc, and leaves
# standard output and error in $tmp/out and $tmp/err.
run() {
  local env=()
  while [ "$1" != -- ]; do env+=("$1"); shift; done
  shift
  rc=0
  timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u QT_QPA_PLATFORMTHEME \
    XDG_RUNTIME_DIR="$tmp/runtime" "${env[@]}" "${launcher[@]}" "$program" "$@" >"$tmp/out" 2>"$tmp/err" || rc=$?
  [ "$rc" -ne 124 ] || problem "still running after 30 s"
}

expect_rc() { [ "$rc" -eq "$1" ] || problem "exit code $rc, expected $1; stderr: $(head -5 "$tmp/err")"; }
expect_empty() { [ ! -s "$tmp/$1" ] || problem "std$1 should be empty, it holds: $(head -5 "$tmp/$1")"; }
lines() { wc -l <"$tmp/$1" | tr -d ' '; }

# The help: its usage line first, every option of the program, where to read more.
expect_help() {
  expect_rc 0
  expect_empty err
  [ "$(head -1 "$tmp/out")" = "Usage: eqsolver [-h | --help | -v | --version] [QT OPTION]..." ] \
    || problem "the help begins \"$(head -1 "$tmp/out")\""
  local word
  for word in '-h, --help' '-v, --version' '-platform' '-display' 'man eqsolver'; do
    grep -qF -- "$word" "$tmp/out" || problem "the help does not mention \"$word\""
  done
}

# case NAME ENV... -- ARGS...: then the expectations.
case_() { case_name=$1; shift; run "$@"; }

for args in "--help" "-h" "--platform offscreen --help" "-platform offscreen -style Fusion --help" "-widgetcount -h"; do
  # shellcheck disable=SC2086  # the words of $args are the arguments
  case_ "help: $args" -- $args
  expect_help
done
# Qt is not started for the help: no display, no platform needed.
case_ "help with a missing platform plugin" QT_QPA_PLATFORM=nonesuch -- --help
expect_help
case_ "help with a refusing display" DISPLAY="$refusing" -- --help
expect_help

for args in "--version" "-v" "-display $refusing --version"; do
  # shellcheck disable=SC2086
  case_ "version: $args" -- $args
  expect_rc 0
  expect_empty err
  [ "$(cat "$tmp/out")" = "eqsolver $version" ] || problem "prints \"$(cat "$tmp/out")\", expected \"eqsolver $version\""
done

# args | the first line on standard error
while IFS='|' read -r args first; do
  # shellcheck disable=SC2086
  case_ "refused: $args" DISPLAY="$refusing" -- $args
  expect_rc 2
  expect_empty out
  [ "$(head -1 "$tmp/err")" = "eqsolver: $first" ] || problem "says \"$(head -1 "$tmp/err")\", expected \"eqsolver: $first\""
  [ "$(sed -n 2p "$tmp/err")" = "Usage: eqsolver [-h | --help | -v | --version] [QT OPTION]..." ] \
    || problem "the second line is not the usage: \"$(sed -n 2p "$tmp/err")\""
  [ "$(lines err)" -eq 2 ] || problem "$(lines err) lines on stderr, expected the problem and the usage: $(cat "$tmp/err")"
done <<'CASES'
--frobnicate|unknown option '--frobnicate'
-q|unknown option '-q'
-hv|unknown option '-hv'
--help --frobnicate|unknown option '--frobnicate'
-platform offscreen --frobnicate=1|unknown option '--frobnicate=1'
-platform|missing value after '-platform'
-geometry|missing value after '-geometry'
-platform=offscreen|option '-platform=offscreen' takes its value as the next argument: -platform VALUE
numbers.txt|unexpected argument 'numbers.txt'
-- --help|unexpected argument '--help'
---x|unknown option '---x'
-reverse|option '-reverse' is not offered: the window is laid out left to right only
-reverse -h|option '-reverse' is not offered: the window is laid out left to right only
-geometry=+10+10|option '-geometry=+10+10' takes its value as the next argument: -geometry VALUE
-geometry 500x300+10+10|option '-geometry 500x300+10+10' gives a size, but the window keeps its own: give its place alone, as -geometry +X+Y
-qwindowgeometry 500x300|option '-qwindowgeometry 500x300' gives a size, but the window keeps its own: give its place alone, as -qwindowgeometry +X+Y
-geometry +10|option '-geometry +10': give the window's place as +X+Y, with - to count from the right or the bottom edge
-geometry +99999999999+1|option '-geometry +99999999999+1': 99999999999 is too large for a place on the screen
-geometry -1-2147483648|option '-geometry -1-2147483648': 2147483648 is too large for a place on the screen
CASES

# The name the program is called by is never read as an option: argv[0]
# "-platform=xcb" is only the name, and "--" does not end the options.
for called in -platform=xcb --; do
  launcher=(bash -c 'exec -a "$0" "$@"' "$called")
  if [ "$called" = -- ]; then
    case_ "called $called" -- -platform=xcb --version
    expect_rc 2
    expected="--: option '-platform=xcb' takes its value as the next argument: -platform VALUE"
    [ "$(head -1 "$tmp/err")" = "$expected" ] || problem "says \"$(head -1 "$tmp/err")\", expected \"$expected\""
  else
    case_ "called $called" -- --version
    expect_rc 0
    [ "$(cat "$tmp/out")" = "$called $version" ] || problem "prints \"$(cat "$tmp/out")\", expected \"$called $version\""
  fi
done
launcher=()

# No usable display: ENV | ARGS | a text the reason must hold | its parts,
# one for each platform Qt tried. The reason is Qt's: each part one of the
# lines Qt writes under its platform categories (qt.qpa.*) when the plain Qt
# program is started the same way, the plugin's own where it said why.
readonly no_display="eqsolver: cannot use the display: "
cases=(
  "||display|1"
  "|-style Fusion -widgetcount|display|1"
  "|-style -platform|display|1"
  "DISPLAY=$refusing||$refusing|1"
  "|-display $refusing|$refusing|1"
  "QT_QPA_PLATFORM=nonesuch||\"nonesuch\"|1"
  "DISPLAY=$refusing|-platform nonesuch|\"nonesuch\"|1"
  "DISPLAY=$refusing QT_QPA_PLATFORM=nonesuch;xcb||$refusing|2"
)
if [ -e "$platforms/libqwayland-generic.so" ]; then
  cases+=("QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=eqsolver-nonesuch||\"wayland\"|1"
    "XDG_SESSION_TYPE=wayland||\"wayland\"|2")
else
  log "Qt's Wayland plugin is not installed in $platforms: the Wayland cases are left out"
fi
# Without Qt's X11 plugin (a qt.conf beside copies of both programs names an
# empty plugin folder), and no platform named: the line names the plugin, not the display.
mkdir -p "$tmp/no-xcb/plugins"
cp "$program" "$reference" "$tmp/no-xcb/"
printf '[Paths]\nPlugins=plugins\n' >"$tmp/no-xcb/qt.conf"
cases+=("DISPLAY=$refusing||\"xcb\"|1|$tmp/no-xcb")

for row in "${cases[@]}"; do
  IFS='|' read -r env args named parts folder <<<"$row"
  program=${folder:-${1:?}}/eqsolver
  # shellcheck disable=SC2086  # the words of $env and $args
  case_ "no display: ${env:-nothing set} ${args} ${folder:+(without the X11 plugin)}" $env -- $args
  expect_rc 1
  expect_empty out
  line=$(cat "$tmp/err")
  if [ "$(lines err)" -ne 1 ] || [ "${line#"$no_display"}" = "$line" ]; then
    problem "stderr holds \"$line\", expected the one line \"$no_display<Qt's reason>\""
    continue
  fi
  reason=${line#"$no_display"}
  [[ "$reason" == *"$named"* ]] || problem "the reason \"$reason\" does not name $named"
  [ "$(printf '%s\n' "$reason" | sed 's/; /\n/g' | wc -l)" -eq "$parts" ] || problem "the reason \"$reason\" is not in $parts parts"
  [ -z "$folder" ] || [[ "$reason" != *"$refusing"* ]] || problem "the reason \"$reason\" names the display"
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$tmp/runtime" $env \
    "${folder:-$(dirname "$reference")}/$(basename "$reference")" $args 2>&1 >/dev/null \
    | sed -nE 's/^qt\.qpa\.[a-z.]+: (.*)$/\1/p' | sed -E 's/[[:space:]]+$//; s/\.$//' >"$tmp/qt"
  while IFS= read -r part; do
    grep -qxF -- "$part" "$tmp/qt" || problem "\"$part\" is not one of Qt's own lines: $(paste -sd'|' "$tmp/qt")"
  done < <(printf '%s\n' "$reason" | sed 's/; /\n/g')
done
program=${1:?}/eqsolver

[ "$failures" -eq 0 ] || { log "$failures failures"; exit 1; }
log "passed"
