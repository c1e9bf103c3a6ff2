#!/usr/bin/env bash
# autopkgtest runs the tests of debian/tests/control against the package
# that packaging.package made, installed with apt into a testbed of its
# own: a fresh minimal chroot of this machine's release, which mmdebstrap
# makes from the archive this machine's apt uses and autopkgtest's chroot
# runner enters, and which goes with the test. Nothing is installed on this
# machine. mmdebstrap mounts /proc, /sys and /dev in the chroot for as long
# as autopkgtest runs (a hook of its own), which needs root.
#
# Usage: autopkgtest.sh <build dir> [release|sanitized]
set -uo pipefail
source "$(dirname "$0")/common.sh"
build=$(cd "${1:?build dir}" && pwd)
release_only "${2:-}"
need_tools autopkgtest mmdebstrap
[ "$(id -u)" -eq 0 ] || skip "the chroot testbed, its mounts and autopkgtest's chroot runner need root"

find_package "$build"
archive_for_chroots
mkdir "$tmp/out"
started=$SECONDS
# -B: the binaries given, not a build of the source package. -U: the
# testbed's package lists, which mmdebstrap leaves empty.
mmdebstrap --mode=root --variant=minbase --format=null --aptopt="$apt_conf" \
  --customize-hook="DEBIAN_FRONTEND=noninteractive autopkgtest -U -B --output-dir '$tmp/out/results' '$dsc' '$deb' -- chroot \"\$1\" >'$tmp/autopkgtest.log' 2>&1; echo \$? >'$tmp/out/rc'" \
  "$host_release" /dev/null "${apt_sources[@]}" >"$tmp/mmdebstrap.log" 2>&1 \
  || fail "the testbed could not be made: $(tail -20 "$tmp/mmdebstrap.log")"
rc=$(cat "$tmp/out/rc" 2>/dev/null) || fail "autopkgtest did not run: $(tail -20 "$tmp/mmdebstrap.log")"
# autopkgtest's summary of each test, in its output folder.
summary=$(grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)' "$tmp/out/results/summary" 2>/dev/null)
case $rc in
  0) log "passed in $((SECONDS - started)) s in a fresh $host_release testbed: $(tr -s ' ' <<<"$summary" | paste -sd, -)" ;;
  2) skip "autopkgtest could not run every test here (exit code 2): $summary" ;;
  *) fail "autopkgtest exited with $rc: $summary; its log: $(tail -40 "$tmp/autopkgtest.log")" ;;
esac
