#!/usr/bin/env bash
# The Debian packages are reproducible: `./dev package` (dpkg-buildpackage)
# in two copies of the source tree, at different paths, under umask 022 and
# 077, in different time zones and locales and a second apart, makes the
# same bytes in every .deb, the program's and its debugging symbols', and
# in the upstream tarball (.orig.tar.xz). Where
# they differ, diffoscope (package diffoscope-minimal) shows where, when it
# is installed; its whole report stays in the report folder. Both builds
# leave the test suite out (nocheck): it runs in ctest already, and neither
# build's bytes depend on it.
#
# A git checkout is cloned, as CI clones the repository, and the changes not
# yet committed are carried into both clones, so that the packages are those
# of the tree under test; any other tree (a tarball's, without .git) is copied.
#
# Usage: reproducible.sh <source dir> <report dir> [release|sanitized]
set -uo pipefail
source "$(dirname "$0")/common.sh"
source_dir=$(cd "${1:?source dir}" && pwd -P)
report_dir=$(cd "${2:?report dir}" && pwd)
release_only "${3:-}"

for tool in cmp tar dpkg-deb; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (./dev installs it)"
done

git_top=
if command -v git >/dev/null 2>&1; then
  git_top=$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) || git_top=
  [ -z "$git_top" ] || [ "$(cd "$git_top" && pwd -P)" = "$source_dir" ] || git_top=
fi
if [ -n "$git_top" ]; then
  head=$(git -C "$source_dir" rev-parse HEAD) || fail "$source_dir has no commit"
  git -C "$source_dir" diff --binary HEAD >"$tmp/uncommitted.diff" || fail "git diff failed in $source_dir"
  git -C "$source_dir" ls-files -z --others --exclude-standard >"$tmp/untracked" || fail "git ls-files failed"
  # The files git does not track yet are taken once, so that both copies
  # hold the same bytes even where one of them is still being written.
  if [ -s "$tmp/untracked" ]; then
    tar -C "$source_dir" --null --no-recursion -T "$tmp/untracked" -cf "$tmp/untracked.tar" \
      || fail "cannot take the untracked files"
  fi
  what="commit ${head:0:12}"
  [ ! -s "$tmp/uncommitted.diff" ] && [ ! -s "$tmp/untracked" ] || what="$what with the changes not yet committed"
else
  # Taken once, as above; without its build trees, and without a .git that
  # git cannot read here (another user's checkout).
  tar -C "$source_dir" --exclude=./build --exclude='./build-*' --exclude=./.git -cf "$tmp/tree.tar" . \
    || fail "cannot take the tree $source_dir"
  what="the tree as it is (no git checkout)"
fi

# copy_source DEST
copy_source() {
  if [ -n "$git_top" ]; then
    git clone --quiet --no-hardlinks "$source_dir" "$1" && git -C "$1" checkout --quiet --detach "$head" \
      || fail "cannot clone $source_dir at $head into $1"
    if [ -s "$tmp/uncommitted.diff" ]; then
      git -C "$1" apply --binary "$tmp/uncommitted.diff" || fail "the uncommitted changes do not apply to the clone"
    fi
    if [ -s "$tmp/untracked.tar" ]; then
      tar -C "$1" -xf "$tmp/untracked.tar" || fail "cannot copy the untracked files"
    fi
  else
    mkdir -p "$1" && tar -C "$1" -xf "$tmp/tree.tar" || fail "cannot copy $source_dir into $1"
  fi
}

# package_in DIR UMASK TZ LOCALE: ./dev package there, as a user would run it
# (SOURCE_DATE_EPOCH is dpkg-buildpackage's to choose, from the changelog);
# sets $debs, the .deb files it made.
package_in() {
  local log=$1.log started=$SECONDS
  (cd "$1" && umask "$2" && env -u SOURCE_DATE_EPOCH TZ="$3" LC_ALL="$4" \
    DEB_BUILD_OPTIONS="nocheck${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" DEB_BUILD_PROFILES=nocheck ./dev package) >"$log" 2>&1 \
    || fail "./dev package failed in $1 (umask $2, TZ=$3, LC_ALL=$4): $(tail -15 "$log")"
  debs=("$1"/build/package/*.deb)
  orig=$(echo "$1"/build/package/*.orig.tar.xz)
  [ -f "$orig" ] || fail "no upstream tarball in $1/build/package"
  [ ${#debs[@]} -ge 1 ] && [ -f "${debs[0]}" ] || fail "no .deb in $1/build/package"
  log "built $(cd "$1/build/package" && ls ./*.deb | sed 's|^\./||' | paste -sd' ') under umask $2, TZ=$3, LC_ALL=$4 in $((SECONDS - started)) s"
}

second_locale=C.UTF-8
if locale -a 2>/dev/null | grep -ix 'ru_RU.utf8' >/dev/null; then second_locale=ru_RU.UTF-8; fi

first=$tmp/one/eqsolver
second=$tmp/second-place/a-longer-path/eqsolver-copy
copy_source "$first"
copy_source "$second"
log "two copies of $what: $first and $second"

first_second=$(date +%s)
package_in "$first" 022 UTC0 C.UTF-8
first_debs=("${debs[@]}") first_orig=$orig
# The second build starts in a later second of the clock than the first, so
# that a time stamp taken from the clock would differ between them.
clock_past() { [ "$(date +%s)" -gt "$1" ]; }
wait_until 5 clock_past "$first_second" || fail "the clock did not move past $first_second"
package_in "$second" 077 XST-14 "$second_locale"
second_debs=("${debs[@]}")
cmp -s "$first_orig" "$orig" || fail "the two builds' upstream tarballs differ: $(cmp "$first_orig" "$orig" 2>&1)"
log "the same bytes twice: $(basename "$orig"), $(stat -c %s "$orig") bytes"

names() { for f in "$@"; do basename "$f"; done; }
[ "$(names "${first_debs[@]}")" = "$(names "${second_debs[@]}")" ] \
  || fail "the two builds made other packages: $(names "${first_debs[@]}" | paste -sd' ') and $(names "${second_debs[@]}" | paste -sd' ')"
first_deb= second_deb=
for i in "${!first_debs[@]}"; do
  if ! cmp -s "${first_debs[i]}" "${second_debs[i]}"; then
    first_deb=${first_debs[i]} second_deb=${second_debs[i]}
    break
  fi
done
if [ -z "$first_deb" ]; then
  for f in "${first_debs[@]}"; do
    log "the same bytes twice: $(basename "$f"), $(stat -c %s "$f") bytes, sha256 $(sha256sum <"$f" | cut -c1-16)..."
  done
  log "passed"
  exit 0
fi
report=$report_dir/reproducible.diffoscope.txt
if command -v diffoscope >/dev/null 2>&1; then
  diffoscope --no-progress --text "$report" "$first_deb" "$second_deb" >/dev/null 2>&1
  log "diffoscope (the whole report: $report):"
  head -n 100 "$report" >&2
else
  log "diffoscope is not installed (package diffoscope-minimal; ./dev installs it); cmp says:"
  cmp "$first_deb" "$second_deb" >&2
fi
fail "the two builds' $(basename "$first_deb") differ"
