#!/usr/bin/env bash
# lintian on a .changes (the source package and every binary package of
# it) as the package tests judge it: pedantic, with informational and
# experimental tags, reporting nothing but what debian/'s overrides explain.
# The package follows unstable's conventions, and its overrides name tags
# that only some releases' lintian raises. A lintian older than those
# conventions (one that knows no policy as new as the package's
# Standards-Version, and says so: newer-standards-version) also says that
# an override names a tag it does not know (alien-tag; a second such one it
# counts as a duplicate, duplicate-override-context) or has no use for
# (unused-override): there these tags say only how old that lintian is, and
# are not counted. Unstable's lintian counts every tag. Run by
# packaging.lint here and by the build-daemon test in each release's chroot.
#
# Usage: lintian.sh CHANGES
# Writes what lintian said; exits 0 where it reported nothing that counts.
set -uo pipefail
changes=${1:?.changes file}
export LC_ALL=C.UTF-8
out=$(mktemp -d) || exit 1
trap 'rm -rf "$out"' EXIT
# lintian leaves some of its temporary files (mldbm-elf-*) behind: they go
# into this run's folder, not the machine's /tmp.
mkdir "$out/tmp" || exit 1
TMPDIR=$out/tmp lintian -I -E --pedantic "$changes" >"$out/log" 2>"$out/err"
rc=$?
echo "$(lintian --version) on $(basename "$changes")"
# Root is warned against, and that is all lintian may say besides its tags.
problems=$(grep -v -x 'running with root privileges is not recommended!' "$out/err")
if [ -n "$problems" ]; then
  echo "lintian did not run cleanly (exit code $rc): $problems"
  exit 1
fi
# Its tags; its notes (N:) are not.
tags=$(grep -E '^[A-Z]: ' "$out/log" | grep -v '^N: ')
older=
if grep -q ': newer-standards-version ' <<<"$tags"; then
  older=yes
  age_tags='(newer-standards-version|alien-tag|duplicate-override-context|unused-override)'
  echo "this lintian is older than the package's Standards-Version; not counted:"
  grep -E ": $age_tags " <<<"$tags" | sed 's/^/  /'
  tags=$(grep -v -E ": $age_tags " <<<"$tags")
fi
if [ -n "$tags" ]; then
  echo "lintian reports:"
  echo "$tags"
  exit 1
fi
# Its exit code counts where every tag does: an older lintian's
# alien-tag is an error to it.
if [ -z "$older" ] && [ "$rc" -ne 0 ]; then
  echo "lintian exited with $rc: $(cat "$out/log")"
  exit 1
fi
echo "nothing to report"
