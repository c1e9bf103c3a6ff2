#!/usr/bin/env bash
# The source package builds in a fresh chroot of this machine's release
# (bookworm on Debian 12) from what debian/control declares alone: mmdebstrap makes a
# minimal chroot (its essential packages, apt and build-essential) from the
# package archive this machine's apt uses,
# apt-get build-dep installs the .dsc's build dependencies there under the
# nocheck profile, and dpkg-buildpackage builds it inside. The .deb it makes
# must hold what the one packaging.package built here holds: the same
# files, modes and owners, the same bytes for every file but the program
# (whose code follows the compiler and libraries that the archive has
# today), and the same dependencies by name.
#
# Usage: chroot_build.sh <build dir> [release|sanitized]
set -uo pipefail
source "$(dirname "$0")/common.sh"
build=$(cd "${1:?build dir}" && pwd)
release_only "${2:-}"
command -v mmdebstrap >/dev/null 2>&1 || skip "mmdebstrap is not installed (package mmdebstrap; ./dev installs it)"
[ "$(id -u)" -eq 0 ] || skip "mmdebstrap's root mode, which mounts /proc and /dev in the chroot, needs root"

find_package "$build"
archive_for_chroots
mkdir "$tmp/in" "$tmp/out"
cp "$dsc" "$pkg_dir"/*.tar.xz "$tmp/in/" || fail "cannot copy the source package"
# Inside the chroot: the build dependencies, nothing else, then the build of
# the binary packages as Debian's build daemons do, without the tests.
cat >"$tmp/in/build" <<'BUILD'
#!/bin/sh
set -e
export DEBIAN_FRONTEND=noninteractive DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" DEB_BUILD_PROFILES=nocheck
cd /build
apt-get build-dep -y -q --no-install-recommends ./*.dsc
dpkg-source -x ./*.dsc source
cd source && dpkg-buildpackage -us -uc -b
BUILD
started=$SECONDS
mmdebstrap --mode=root --variant=buildd --format=null --aptopt="$apt_conf" \
  --customize-hook="mkdir \"\$1/build\"" \
  --customize-hook="sync-in $tmp/in /build" \
  --customize-hook="chroot \"\$1\" sh /build/build" \
  --customize-hook="sync-out /build $tmp/out" \
  "$host_release" /dev/null "${apt_sources[@]}" >"$tmp/mmdebstrap.log" 2>&1 \
  || fail "the build in a fresh chroot failed: $(tail -30 "$tmp/mmdebstrap.log")"
log "made and built in a fresh $host_release chroot in $((SECONDS - started)) s"

fresh=$tmp/out/$(basename "$deb")
[ -f "$fresh" ] || fail "the chroot's build made no $(basename "$deb"): $(ls "$tmp/out")"
if cmp -s "$fresh" "$deb"; then
  log "passed: the chroot's $(basename "$deb") is the same bytes as this machine's"
  exit 0
fi

# listing DEB: each entry's type and mode, owner and path.
listing() { dpkg-deb -c "$1" | awk '{ print $1, $2, $6 }'; }
diff <(listing "$deb") <(listing "$fresh") >"$tmp/listing.diff" \
  || fail "the chroot's package holds other files, modes or owners: $(grep '^[<>]' "$tmp/listing.diff" | paste -sd' ')"
dpkg-deb -x "$deb" "$tmp/here"
dpkg-deb -x "$fresh" "$tmp/there"
differing=$(cd "$tmp/here" && find . -type f ! -path ./usr/bin/eqsolver -exec cmp -s {} "$tmp/there/{}" \; -o -type f ! -path ./usr/bin/eqsolver -print)
[ -z "$differing" ] || fail "files that differ between the chroot's package and this machine's: $differing"
# Names only: "libc6 (>= 2.34)" gives libc6.
names() { dpkg-deb -f "$1" Depends Recommends | tr ',|' '\n\n' | sed 's/^[A-Za-z-]*://; s/(.*)//; s/[[:space:]]//g' | grep -v '^$' | sort -u; }
diff <(names "$deb") <(names "$fresh") >"$tmp/depends.diff" \
  || fail "the chroot's package depends on other packages: $(grep '^[<>]' "$tmp/depends.diff" | paste -sd' ')"
log "passed: the chroot's package holds the same files as this machine's; its program differs in its bytes, as this machine's packages are not the archive's newest"
