# What the packaging tests share: the shared shell library
# (tests/support/shell/core.sh: reporting, clean-up with on_exit), a private
# temporary folder, $tmp, gone on exit, and the files an installation must
# hold (installed_files.txt, paths below the prefix, sorted).

packaging_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$packaging_dir/../support/shell/core.sh"

make_tmp packaging || { log "cannot make a temporary folder"; exit 1; }
clean_up_on_exit

expected_files() { sort "$packaging_dir/installed_files.txt"; }

# expect_files ROOT: the regular files below ROOT are exactly the expected ones.
expect_files() {
  local seen
  seen=$(cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort)
  [ "$seen" = "$(expected_files)" ] \
    || fail "the installation under $1 differs from installed_files.txt: $(diff <(expected_files) <(echo "$seen") | grep '^[<>]' | paste -sd' ')"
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

# build_package BUILD_DIR: the Debian package of BUILD_DIR, made by CPack in a
# folder of its own (build/package stays as ./dev package left it); sets $deb.
# Under a umask of 077, so that a mode taken from the umask shows.
build_package() {
  (cd "$1" && umask 077 && cpack -G DEB -B "$tmp/out") >"$tmp/cpack.log" 2>&1 \
    || fail "cpack failed: $(tail -5 "$tmp/cpack.log")"
  local debs=("$tmp"/out/eqsolver_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one eqsolver_*.deb, cpack made: ${debs[*]}"
  deb=${debs[0]}
  log "built $(basename "$deb")"
}
