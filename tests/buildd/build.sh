#!/usr/bin/env bash
# The source package that packaging.package made, built as a build daemon
# builds it, for another Debian release:
# - a fresh chroot of that release (mmdebstrap --variant=buildd: the
#   essential packages, apt and build-essential), from this machine's
#   Debian archive;
# - the .dsc's Build-Depends with no build profile (apt-get build-dep),
#   nothing else;
# - dpkg-buildpackage, its tests (dh_auto_test) with them, by a user who is
#   not root, in a network namespace with no network but its own loopback
#   (unshare --net), under the locale ru_RU.UTF-8, the time zone UTC+14 and
#   a umask of 002, with a home that does not exist; where its tests fail,
#   once more without them (nocheck), so that what follows still runs;
# - that release's lintian on the .changes (tests/packaging/lintian.sh);
# - the binary package installed there with apt and its tests
#   (debian/tests) run by autopkgtest's chroot runner.
# The chroot goes with the test. tests/buildd/steps.sh does the steps in
# the chroot; each one's log is shown where it fails.
#
# As root, mmdebstrap's root mode. As another user, its unshare mode, which
# needs subordinate ids (/etc/subuid, /etc/subgid) and unprivileged user
# namespaces; without them the test skips.
#
# Usage: build.sh <release> <build dir> <jobs> [release|sanitized]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packaging/common.sh"
release=${1:?release} build=$(cd "${2:?build dir}" && pwd) jobs=${3:-4}
release_only "${4:-}"
need_tools mmdebstrap autopkgtest dpkg-source unshare chroot
mode=$(mmdebstrap_mode) || exit $?

find_package "$build"
archive_for_chroots
# The archive must have the release, and be reachable.
/usr/lib/apt/apt-helper download-file "${archive%/}/dists/$release/InRelease" "$tmp/InRelease" >"$tmp/reach.log" 2>&1 \
  || skip "the archive $archive gives no $release: $(tail -1 "$tmp/reach.log")"

mkdir "$tmp/source" "$tmp/out"
cp "$dsc" "$pkg_dir"/*.tar.xz "$tmp/source/" || fail "cannot copy the source package"
options=(--variant=buildd --mode="$mode" --format=null --aptopt="$apt_conf")
# Unstable's Release file may be past its Valid-Until on a mirror.
[ "$release" != sid ] && [ "$release" != unstable ] || options+=(--aptopt='Acquire::Check-Valid-Until "false"')
started=$SECONDS
mmdebstrap "${options[@]}" \
  --customize-hook="bash '$here/steps.sh' \"\$1\" '$tmp/source' '$tmp/out' '$jobs'" \
  "$release" /dev/null "deb $archive $release main" >"$tmp/mmdebstrap.log" 2>&1 \
  || fail "the $release chroot could not be made: $(grep -v '^I: ' "$tmp/mmdebstrap.log" | tail -20)"

# step NAME: the exit code of steps.sh's step NAME, or nothing where it did not run.
step() { cat "$tmp/out/$1.rc" 2>/dev/null; }
show() { log "$1, its log's end:"; tail -n "${2:-40}" "$tmp/out/$1.log" >&2; }
[ "$(step build-deps)" = 0 ] || { show build-deps; fail "apt-get build-dep failed on $release"; }
log "$(cat "$tmp/out/build-deps.txt")"
failed=()
if [ "$(step build)" = 0 ]; then
  log "built by dpkg-buildpackage with its tests, offline, in $(cat "$tmp/out/build.time") s: $(grep -E '^[0-9]+% tests passed' "$tmp/out/build.log" | tail -1)"
else
  # ctest's list of the tests that failed, where dh_auto_test is what failed.
  tests=$(sed -n '/The following tests FAILED:/,/^Errors while running/p' "$tmp/out/build.log" | grep -E '^[[:space:]]+[0-9]+ - ')
  if [ -n "$tests" ]; then
    log "dh_auto_test failed on $release: $(grep -E '^[0-9]+% tests passed' "$tmp/out/build.log" | tail -1)"
    printf '%s\n' "$tests" >&2
    failed+=("dh_auto_test: $(awk '{ print $3 }' <<<"$tests" | paste -sd' ')")
  else
    show build 60
    failed+=("dpkg-buildpackage")
  fi
  if [ "$(step build-nocheck)" = 0 ]; then
    log "built once more without its tests (nocheck), for lintian and autopkgtest"
  else
    show build-nocheck 40
    fail "on $release: $(printf '%s; ' "${failed[@]}")and the package does not build without its tests either"
  fi
fi
if [ "$(step lintian)" = 0 ]; then
  while IFS= read -r line; do log "$line"; done <"$tmp/out/lintian.log"
else
  show lintian
  failed+=("lintian")
fi
# autopkgtest's summary of each test, in its output folder.
summary=$(grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)' "$tmp/out/autopkgtest/summary" 2>/dev/null)
case $(step autopkgtest)$([ -n "$summary" ] || echo ", but no test ran") in
  0) log "autopkgtest: $(tr -s ' ' <<<"$summary" | paste -sd, -)" ;;
  *) show autopkgtest; failed+=("autopkgtest (exit code $(step autopkgtest)): $(paste -sd' ' <<<"$summary")") ;;
esac
[ ${#failed[@]} -eq 0 ] || fail "on $release: $(printf '%s; ' "${failed[@]}")"
log "passed on $release in $((SECONDS - started)) s"
