# What the packaging tests share: the shared shell library
# (tests/support/shell/core.sh: reporting, clean-up with on_exit), a private
# temporary folder, $tmp, gone on exit, the files the package must hold
# (installed_files.txt, paths below /usr, sorted), and the packages that
# packaging.package made for the tests of a build.

packaging_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$packaging_dir/../support/shell/core.sh"

# Every tool's output is read in the C locale's words (UTF-8, for the
# texts that hold Cyrillic); a program started for a test is given its
# locale there.
export LC_ALL=C.UTF-8

make_tmp packaging || { log "cannot make a temporary folder"; exit 1; }
clean_up_on_exit

expected_files() { sort "$packaging_dir/installed_files.txt"; }
# What `cmake --install` puts there: the package's files but for what
# debhelper adds (the copyright file and the changelog, in share/doc/; the
# lintian overrides, in share/lintian/) and
# compresses (the manual page).
expected_install_files() { expected_files | grep -v -e '^share/doc/' -e '^share/lintian/' | sed 's|^\(share/man/.*\)\.gz$|\1|'; }

# expect_files ROOT: the regular files below ROOT are exactly those of expected_install_files.
expect_files() {
  local seen
  seen=$(cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort)
  [ "$seen" = "$(expected_install_files)" ] \
    || fail "the installation under $1 differs from installed_files.txt: $(diff <(expected_install_files) <(echo "$seen") | grep '^[<>]' | paste -sd' ')"
}

# png_size FILE: "WIDTHxHEIGHT" from the PNG header, or nothing when FILE is no PNG.
png_size() {
  [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = 89504e470d0a1a0a ] || return 0
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
  echo "${w}x${h}"
}

# run_smoke BIN_DIR [PROGRAM]: the end-to-end smoke test against BIN_DIR/eqsolver
# (or PROGRAM, a stand-in for it there), passing on its skip.
run_smoke() {
  bash "$packaging_dir/smoke.sh" "$@"
  local rc=$?
  [ $rc -eq 0 ] && return 0
  [ $rc -eq "$SKIP_CODE" ] && skip "the smoke test could not run here (see above)"
  fail "the smoke test failed against $1"
}

# release_only KIND: skips unless KIND (tests/packaging/CMakeLists.txt's
# package_kind) is release: a sanitizer build leaves the package to the
# release build's run, which makes and checks the same package.
release_only() {
  [ "${1:-release}" = release ] \
    || skip "a sanitizer build's run leaves the package to the release build's: ./dev package makes the same one"
}

# The folder where packaging.package leaves the source and binary packages
# of the tree whose build is BUILD_DIR, with the tree it built them in.
package_dir() { echo "$1/package-test"; }

# find_package BUILD_DIR: the packages packaging.package made; sets $pkg_dir,
# $deb (eqsolver's binary package), $dsc, $changes, and $pkg_tree, the copy
# of the source tree that dpkg-buildpackage built them in, its build tree
# (obj-*) still there.
find_package() {
  pkg_dir=$(package_dir "$1")
  local name version arch
  [ -d "$pkg_dir" ] || fail "no packages in $pkg_dir: packaging.package makes them (ctest runs it first)"
  pkg_tree=$pkg_dir/eqsolver
  name=$(dpkg-parsechangelog -l "$pkg_tree/debian/changelog" -S Source) || fail "no debian/changelog in $pkg_tree"
  version=$(dpkg-parsechangelog -l "$pkg_tree/debian/changelog" -S Version)
  arch=$(dpkg --print-architecture)
  deb=$pkg_dir/${name}_${version}_$arch.deb
  dsc=$pkg_dir/${name}_$version.dsc
  changes=$pkg_dir/${name}_${version}_$arch.changes
  local file
  for file in "$deb" "$dsc" "$changes"; do
    [ -f "$file" ] || fail "packaging.package left no $(basename "$file") in $pkg_dir"
  done
}

# archive_for_chroots: what a chroot made here with mmdebstrap needs to
# reach the package archive as this machine's apt reaches it. Sets
# $host_release (this machine's release, bookworm on Debian 12, sid on
# unstable), $apt_sources (the machine's source files, for a chroot of its own
# release), $archive (the URI of its Debian archive, for a chroot of
# another release) and $apt_conf (a file of the settings of its Acquire
# that reaching them may need: a proxy, or the release files' dates of an
# archive snapshot, for mmdebstrap's --aptopt).
archive_for_chroots() {
  local file
  apt_sources=()
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && grep -qE '^[[:space:]]*(deb|Types:)' "$file" && apt_sources+=("$file")
  done
  [ ${#apt_sources[@]} -gt 0 ] || fail "this machine's apt has no sources (/etc/apt/sources.list*)"
  # The release as apt names it: unstable's /etc/os-release names the
  # testing release to come (forky), while its apt takes its packages from sid.
  local releases
  releases=$(sed -E 's/\[[^]]*\]//' "${apt_sources[@]}" \
    | awk '$1 == "deb" { print $3 } $1 == "Suites:" { for (i = 2; i <= NF; i++) print $i }' | sort -u)
  host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  grep -qxF -- "$host_release" <<<"$releases" || host_release=$(grep -v -e '-' <<<"$releases" | head -n 1)
  [ -n "$host_release" ] || fail "neither /etc/os-release (VERSION_CODENAME) nor apt's package lists name this machine's release"
  archive=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' 2>/dev/null \
    | awk -v r="$host_release" '$2 == r { print $1; exit }')
  [ -n "$archive" ] || archive=http://deb.debian.org/debian/
  apt_conf=$tmp/apt.conf
  apt-config dump Acquire::Check-Valid-Until Acquire::Check-Date Acquire::http::Proxy Acquire::https::Proxy \
    | grep -v '^Acquire::[a-z]*::Proxy ""' >"$apt_conf"
}

# mmdebstrap_mode: "root" where this runs as root; mmdebstrap's user
# namespaces ("unshare") otherwise, which need the user's subordinate ids
# (/etc/subuid, /etc/subgid) and unprivileged user namespaces; skips,
# saying so, where they are not to be had.
mmdebstrap_mode() {
  if [ "$(id -u)" -eq 0 ]; then
    echo root
  elif unshare --map-auto --map-root-user true 2>/dev/null; then
    echo unshare
  else
    skip "not root, and no user namespace with subordinate ids (/etc/subuid) for mmdebstrap's unshare mode"
  fi
}
