#!/usr/bin/env bash
# Qt's own options reach Qt: the program keeps a copy of their names (it
# must refuse what is not an option before Qt, which needs a display, can
# say), and this holds the copy against Qt. Each option Qt lists, as a plain
# Qt program shows them with --help-all (X11's aliases included), and each
# that QApplication documents besides, is taken, not refused: followed by
# --version, the program prints its version. -reverse, which the program does
# not offer, is refused; -geometry and -qwindowgeometry take the window's place.
#
# Usage: qt_options.sh <bin dir> <version> <the plain Qt program>
set -uo pipefail
# The programs' lines and the tools' output read in the C locale's words, in UTF-8.
export LC_ALL=C.UTF-8
unset LANGUAGE
program=${1:?bin dir}/eqsolver
version=${2:?version}
reference=${3:?plain Qt program}
name=$(basename "$0" .sh)
log() { printf '[%s] %s\n' "$name" "$*" >&2; }
[ -x "$program" ] && [ -x "$reference" ] || { log "FAIL: no program at $program or $reference"; exit 1; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/eqsolver-cli.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
failures=0
problem() { log "FAIL: $*"; failures=$((failures + 1)); }

quiet() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" "$@"; }

# "  --platform <platformName[:options]>  QPA plugin ...": the name, and "value" where it takes one.
quiet XDG_SESSION_TYPE=x11 QT_QPA_PLATFORM=offscreen "$reference" --help-all >"$tmp/help" 2>/dev/null \
  || { log "FAIL: the plain Qt program gave no --help-all"; exit 1; }
sed -nE 's/^  --([a-z]+)( <[^>]*>)?  .*/\1\2/p' "$tmp/help" | grep -vxE 'help|help-all' \
  | sed -E 's/ <.*/ value/' >"$tmp/listed"
[ "$(wc -l <"$tmp/listed")" -ge 15 ] || { log "FAIL: Qt listed too few options: $(cat "$tmp/help")"; exit 1; }

# What QApplication documents besides: its style options, in both forms, and -widgetcount.
cat >>"$tmp/listed" <<'DOCUMENTED'
style=Fusion
stylesheet=none.qss
widgetcount
DOCUMENTED

while read -r option takes; do
  args=("-$option")
  case "$option" in
    geometry | qwindowgeometry) args+=(+1+1) ;;
    *) [ -z "$takes" ] || args+=(x) ;;
  esac
  rc=0
  quiet "$program" "${args[@]}" --version >"$tmp/out" 2>"$tmp/err" || rc=$?
  if [ "$option" = reverse ]; then
    [ "$rc" -eq 2 ] && grep -qF "eqsolver: option '-reverse' is not offered" "$tmp/err" \
      || problem "-reverse should be refused as not offered: exit code $rc, $(head -1 "$tmp/err")"
  elif [ "$rc" -ne 0 ] || [ "$(cat "$tmp/out")" != "eqsolver $version" ]; then
    problem "${args[*]} --version: exit code $rc, \"$(cat "$tmp/out")\", $(head -1 "$tmp/err")"
  fi
done <"$tmp/listed"

[ "$failures" -eq 0 ] || { log "$failures failures"; exit 1; }
log "passed: $(wc -l <"$tmp/listed") options of Qt's"
