#!/usr/bin/env bash
# equation/ and its tests built for another of Debian's architectures by
# Debian's cross compiler, against that architecture's MPFR and GoogleTest
# from Debian, and run under qemu: the MPFR side, which those architectures
# compute on, through the same tables as on x86-64. The sweeps take every
# EQSOLVER_SWEEP_STRIDE-th text (tests/equation/SweptTexts.h), as emulated
# they would take long.
#   run.sh <architecture> <source tree> <work folder>
# <architecture> is arm64 (long double is IEEE binary128: the whole API) or
# armhf (long double is double: ParseNumber, FormatNumber and RaiseToPower
# are left out, and so are their tests).
# The packages come from the archives the machine's apt is configured with,
# downloaded and unpacked (dpkg -x) into the work folder by an apt of their
# own (its own lists, cache and architecture): the machine's package
# configuration stays as it was.
set -euo pipefail
arch=$1 source_tree=$2 work=$3
skip() { echo "SKIP: $*"; exit 77; }

case $arch in
  arm64) narrow=no triplet=aarch64-linux-gnu processor=aarch64 qemu=qemu-aarch64 machine=AArch64 compiler_package=g++-aarch64-linux-gnu ;;
  armhf) narrow=yes triplet=arm-linux-gnueabihf processor=arm qemu=qemu-arm machine=ARM compiler_package=g++-arm-linux-gnueabihf ;;
  *) echo "no cross build for architecture $arch"; exit 1 ;;
esac

for tool in "$triplet-g++" "$qemu" apt-get dpkg-deb readelf cmake; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (./dev installs $compiler_package and qemu-user)"
done

mkdir -p "$work"
sysroot=$work/sysroot
packages=(libmpfr-dev libmpfr6 libgmp-dev libgmp10 libgmpxx4ldbl libgtest-dev)
stamp=$sysroot/.unpacked
if [ "$(cat "$stamp" 2>/dev/null)" != "${packages[*]}" ]; then
  apt_dir=$work/apt
  rm -rf "$apt_dir" "$sysroot"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/debs" "$sysroot"
  : >"$apt_dir/status"
  apt_private=(-o APT::Architecture="$arch" -o APT::Architectures="$arch"
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::State::status="$apt_dir/status"
    -o Dir::Cache="$apt_dir" -o Dir::Cache::archives="$apt_dir/archives"
    -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)")
  apt-get "${apt_private[@]}" -qq update >"$apt_dir/update.log" 2>&1 \
    || skip "the archives' $arch package lists could not be read: $(tail -1 "$apt_dir/update.log")"
  (cd "$apt_dir/debs" && apt-get "${apt_private[@]}" -qq download "${packages[@]/%/:$arch}") >"$apt_dir/download.log" 2>&1 \
    || skip "the $arch packages could not be downloaded: $(tail -1 "$apt_dir/download.log")"
  for deb in "$apt_dir"/debs/*.deb; do dpkg-deb -x "$deb" "$sysroot"; done
  echo "${packages[*]}" >"$stamp"
fi

build=$work/build
toolchain=$source_tree/tests/cross/debian-cross.cmake
export PKG_CONFIG_SYSROOT_DIR=$sysroot PKG_CONFIG_LIBDIR=$sysroot/usr/lib/$triplet/pkgconfig
configure() {
  cmake -S "$source_tree" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DEQSOLVER_CROSS_TRIPLET="$triplet" -DEQSOLVER_CROSS_PROCESSOR="$processor" -DEQSOLVER_CROSS_QEMU="$qemu" \
    -DEQSOLVER_CROSS_SYSROOT="$sysroot" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DEQSOLVER_WINDOW=OFF -DEQSOLVER_BENCH=OFF >"$work/configure.log" 2>&1
}
# A build tree that older sources configured (with a toolchain file of
# another name, say) may not configure again: it starts anew, once.
configure || { rm -rf "$build" && configure; } || { cat "$work/configure.log"; exit 1; }
grep -q 'equation/ computes on the mpfr side' "$work/configure.log" \
  || { echo "the $arch build does not compute on the MPFR side"; cat "$work/configure.log"; exit 1; }
if grep -q 'the Extended API) are left out' "$work/configure.log"; then left_out=yes; else left_out=no; fi
[ "$left_out" = "$narrow" ] \
  || { echo "the $arch build should leave the Extended API out: $narrow; it does: $left_out"; exit 1; }
[ "$narrow" = no ] || echo "long double is narrower than the extended format on $arch: the Extended API and its tests are left out"
cmake --build "$build" --parallel "${EQSOLVER_CROSS_JOBS:-4}" >"$work/build.log" 2>&1 \
  || { tail -50 "$work/build.log"; exit 1; }
# readelf's words are the C locale's: translated, "Machine:" is another word.
LC_ALL=C readelf -h "$build/bin/test_equation" | grep "Machine: *$machine\$" >/dev/null \
  || { echo "test_equation is not an $arch program"; exit 1; }

echo "equation/'s tests, built for $arch, under $($qemu --version | head -1)"
EQSOLVER_SWEEP_STRIDE=${EQSOLVER_SWEEP_STRIDE:-1} ctest --test-dir "$build" -L equation --output-on-failure \
  --parallel "${EQSOLVER_CROSS_JOBS:-4}"
