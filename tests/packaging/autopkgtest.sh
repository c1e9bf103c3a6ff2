#!/usr/bin/env bash
# autopkgtest runs the tests of debian/tests/control against the package
# that packaging.package made, installed on this machine (the null
# virtualisation: the testbed is the machine itself, which needs root to
# install packages). The package goes again afterwards where it was not
# installed before; the tests' own dependencies, the build's too, stay.
#
# Usage: autopkgtest.sh <build dir> [release|sanitized]
set -uo pipefail
source "$(dirname "$0")/common.sh"
build=$(cd "${1:?build dir}" && pwd)
not_in_package_build
release_only "${2:-}"
command -v autopkgtest >/dev/null 2>&1 || skip "autopkgtest is not installed (package autopkgtest; ./dev installs it)"
[ "$(id -u)" -eq 0 ] || skip "autopkgtest's null testbed is this machine, and installing the package there needs root"

find_package "$build"
installed() { dpkg-query -W -f='${Status}' eqsolver 2>/dev/null | grep -q 'install ok installed'; }
if ! installed; then
  on_exit 'installed && DEBIAN_FRONTEND=noninteractive apt-get remove -y eqsolver >/dev/null 2>&1'
fi
started=$SECONDS
# -B: the binaries given, not a build of the source package.
DEBIAN_FRONTEND=noninteractive autopkgtest -B --output-dir "$tmp/out" "$dsc" "$deb" -- null >"$tmp/autopkgtest.log" 2>&1
rc=$?
summary=$(sed -n '/@@@@ summary/,$p' "$tmp/autopkgtest.log" | grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)')
case $rc in
  0) log "passed in $((SECONDS - started)) s: $(paste -sd' ' <<<"$summary")" ;;
  2) skip "autopkgtest could not run every test here (exit code 2): $summary" ;;
  *) fail "autopkgtest exited with $rc: $summary; its log: $(tail -40 "$tmp/autopkgtest.log")" ;;
esac
