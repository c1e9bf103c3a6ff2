#!/usr/bin/env bash
# The steps of the build-daemon test (tests/buildd/build.sh) in the fresh
# chroot ROOT, run by mmdebstrap as its customize hook, with /proc, /sys and
# /dev mounted there: the build dependencies, the build without network,
# lintian, autopkgtest. Each step's output goes to OUT/STEP.log and its exit
# code to OUT/STEP.rc; a step that fails ends the steps, but never the
# hook, so that mmdebstrap cleans up and build.sh reports.
#
# Usage: steps.sh ROOT SOURCE OUT JOBS
#   SOURCE: the folder with the .dsc and its tarballs
set -u
root=${1:?chroot} source=${2:?source folder} out=${3:?output folder} jobs=${4:-4}
export LC_ALL=C.UTF-8
# The build user of the chroot, as a build daemon's, with a home that does
# not exist; written straight into the files (the variant has no useradd).
uid=1000
builder_env=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/sbuild-nonexistent USER=builder LOGNAME=builder)

# step NAME COMMAND...: COMMAND's output in OUT/NAME.log, its exit code in OUT/NAME.rc.
step() {
  local name=$1
  shift
  "$@" >"$out/$name.log" 2>&1
  local rc=$?
  echo "$rc" >"$out/$name.rc"
  return "$rc"
}
in_chroot() { chroot "$root" env DEBIAN_FRONTEND=noninteractive "$@"; }
as_builder() { chroot --userspec="$uid:$uid" "$root" "${builder_env[@]}" "$@"; }
# installed: the number of installed packages and their size in kB.
installed() { chroot "$root" dpkg-query -W -f='${db:Status-Abbrev} ${Installed-Size}\n' | awk '/^ii/ { n++; kb += $2 } END { print n, kb }'; }

echo "builder:x:$uid:$uid:builder:/sbuild-nonexistent:/bin/sh" >>"$root/etc/passwd"
echo "builder:x:$uid:" >>"$root/etc/group"
mkdir -p "$root/build" && cp "$source"/* "$root/build/" && chown -R "$uid:$uid" "$root/build" || exit 0
dsc=$(cd "$root/build" && echo ./*.dsc)
dsc=/build/${dsc#./}

# The build dependencies as a build daemon installs them: no build profile, no recommends.
read -r before_n before_kb < <(installed)
step build-deps in_chroot apt-get build-dep -y --no-install-recommends "$dsc" || exit 0
read -r after_n after_kb < <(installed)
echo "the Build-Depends: $((after_n - before_n)) packages, $(((after_kb - before_kb) / 1024)) MB installed" >"$out/build-deps.txt"
step unpack as_builder dpkg-source -x "$dsc" /build/source || exit 0

# The build, offline: a network namespace with its loopback alone.
#   offline_build [nocheck]
offline_build() {
  local started=$SECONDS options="parallel=$jobs" profiles=
  [ -z "${1:-}" ] || options="nocheck $options" profiles=nocheck
  unshare --net -- bash -c '
    ip link set lo up 2>/dev/null || true
    exec chroot --userspec="$2:$2" "$1" "${@:5}" LC_ALL=ru_RU.UTF-8 TZ=XST-14 DEB_BUILD_OPTIONS="$3" \
      DEB_BUILD_PROFILES="$4" sh -c "umask 002 && cd /build/source && dpkg-buildpackage -us -uc"' \
    offline "$root" "$uid" "$options" "$profiles" "${builder_env[@]}"
  local rc=$?
  echo $((SECONDS - started)) >"$out/build${1:+-$1}.time"
  return $rc
}
# Where the build's tests fail, the package is built once more without
# them, so that lintian and autopkgtest still judge it.
step build offline_build || step build-nocheck offline_build nocheck || exit 0

# That release's lintian on the .changes: the source package and the binary ones.
changes=$(cd "$root/build" && echo ./*.changes)
step lintian-install in_chroot apt-get install -y --no-install-recommends lintian || { echo 1 >"$out/lintian.rc"; cp "$out/lintian-install.log" "$out/lintian.log"; }
[ -f "$out/lintian.rc" ] || step lintian as_builder bash /build/source/tests/packaging/lintian.sh "/build/${changes#./}"

# The binary package installed with apt and debian/tests run against it,
# by autopkgtest's chroot runner from outside.
deb=$(cd "$root/build" && ls ./eqsolver_*.deb)
step autopkgtest autopkgtest -B --output-dir "$out/autopkgtest" "$root$dsc" "$root/build/${deb#./}" -- chroot "$root"
exit 0
