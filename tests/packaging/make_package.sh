#!/usr/bin/env bash
# Makes the source and binary packages that the other package tests judge
# (packaging.deb, packaging.lint, packaging.autopkgtest, packaging.chroot):
# `./dev package` of this source tree, with the changes not yet committed,
# into <build dir>/package-test. Under a umask of 077, so that a mode taken
# from the umask shows; with nocheck, as the test suite is what runs here
# already, and the package's bytes do not depend on it (packaging.chroot
# compares with a nocheck build, packaging.reproducible with another).
#
# Usage: make_package.sh <source dir> <build dir> [release|sanitized]
set -uo pipefail
source "$(dirname "$0")/common.sh"
source_dir=$(cd "${1:?source dir}" && pwd)
build=$(cd "${2:?build dir}" && pwd)
release_only "${3:-}"
need_tools dpkg-buildpackage dpkg-parsechangelog

out=$(package_dir "$build")
started=$SECONDS
(umask 077 && cd "$source_dir" \
  && DEB_BUILD_OPTIONS="nocheck${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" DEB_BUILD_PROFILES=nocheck ./dev package "$out") \
  >"$tmp/package.log" 2>&1 || fail "./dev package failed: $(tail -20 "$tmp/package.log")"
find_package "$build"
log "made in $((SECONDS - started)) s: $(cd "$pkg_dir" && ls ./*.deb ./*.dsc ./*.tar.xz ./*.buildinfo ./*.changes | sed 's|^\./||' | paste -sd' ')"
