#!/usr/bin/env bash
# The program installed into a fresh prefix runs on its own: it solves and
# ends as it should, and on the way it opens no file of the source or build
# tree -- its picture and icon travel inside the binary.
#
# Usage: installed_program.sh <build dir> <source dir>
set -uo pipefail
source "$(dirname "$0")/common.sh"
build=$(cd "${1:?build dir}" && pwd)
source_dir=$(cd "${2:?source dir}" && pwd)

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 \
  || fail "cmake --install failed: $(tail -3 "$tmp/install.log")"

command -v strace >/dev/null 2>&1 || skip "strace is not installed (./dev installs it)"
strace -f -qq -o /dev/null true 2>/dev/null || skip "strace cannot trace processes here"

# A stand-in named like the program, so that the window keeps its class and
# title. In a sanitizer build LeakSanitizer refuses to run under a tracer and
# fails the program; leaks are the sanitizer runs' business, not this test's.
# Nor are the system libraries' own reports: without their suppressions,
# which AddressSanitizer would read from the source tree, the strict string
# checks that they need suppressed go too. A home of its own, as a user
# has: the package's build runs this with HOME inside the source tree.
trace=$tmp/files.trace
mkdir "$tmp/traced" "$tmp/home"
cat >"$tmp/traced/eqsolver" <<WRAPPER
#!/bin/sh
HOME='$tmp/home' ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}detect_leaks=0:strict_string_checks=0:suppressions=" exec strace -f -qq -e trace=%file -o '$trace' '$prefix/bin/eqsolver' "\$@"
WRAPPER
chmod +x "$tmp/traced/eqsolver"
run_smoke "$prefix/bin" "$tmp/traced/eqsolver"

[ -s "$trace" ] || fail "strace recorded nothing"
outside=$(grep -F -e "\"$source_dir/" -e "\"$build/" "$trace" | grep -v -F "\"$prefix/" | head -5)
[ -z "$outside" ] || fail "the installed program reached into the source or build tree: $outside"
log "passed: the program under $prefix needs nothing outside it"
