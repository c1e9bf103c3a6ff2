#!/usr/bin/env bash
# The source and binary packages as Debian's own tools judge them: lintian
# on the .changes, pedantic and with informational and experimental tags,
# reports nothing but what debian/source/lintian-overrides explains, and
# hardening-check finds every protection in the packaged program. Then what
# those tools cannot know: the changelog's release is the project's version,
# the description is the metainfo's, the copyright file carries LICENSE's
# text, the compressed files are reproducible, and the manual page renders
# without a warning and documents every option --help lists.
#
# Usage: lint.sh <build dir> <source dir> <version> [release|sanitized]
set -uo pipefail
source "$(dirname "$0")/common.sh"
build=$(cd "${1:?build dir}" && pwd)
source_dir=$(cd "${2:?source dir}" && pwd)
version=${3:?version}
not_in_package_build
release_only "${4:-}"

for tool in dpkg-deb dpkg-parsechangelog lintian hardening-check man readelf; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (./dev installs it)"
done

find_package "$build"
# The package's own build tree: its program before stripping, its compile commands.
pkg_build=$(echo "$pkg_tree"/obj-*)
[ -f "$pkg_build/bin/eqsolver" ] || fail "no program in the package's build tree $pkg_tree/obj-*"
dpkg-deb -x "$deb" "$tmp/root" || fail "dpkg-deb -x failed"
root=$tmp/root
program=$root/usr/bin/eqsolver
doc=$root/usr/share/doc/eqsolver
manual=$root/usr/share/man/man1/eqsolver.1.gz

# --- lintian ---
# On the .changes: the source package and every binary package of it. A tag
# that is acceptable here is overridden in debian/ with the reason (lintian
# then reports it no more); none is reported.
lintian -I -E --pedantic "$changes" >"$tmp/lintian.log" 2>"$tmp/lintian.err"
lintian_rc=$?
# Root is warned against, and that is all lintian may say besides its tags.
problems=$(grep -v -x 'running with root privileges is not recommended!' "$tmp/lintian.err")
[ -z "$problems" ] || fail "lintian did not run cleanly (exit code $lintian_rc): $problems"
tags=$(grep -E '^[A-Z]: ' "$tmp/lintian.log")
[ -z "$tags" ] || fail "lintian reports: $(cat "$tmp/lintian.log")"
[ "$lintian_rc" -eq 0 ] || fail "lintian exited with $lintian_rc: $(cat "$tmp/lintian.log")"
# Each override says why, on the comment lines above it.
for overrides in "$pkg_tree"/debian/source/lintian-overrides "$pkg_tree"/debian/*.lintian-overrides; do
  [ -f "$overrides" ] || continue
  unexplained=$(awk '/^#/ { said = 1; next } /^[[:space:]]*$/ { said = 0; next } !said { print }' "$overrides")
  [ -z "$unexplained" ] || fail "overrides in $overrides without a comment saying why: $unexplained"
done
log "lintian -I -E --pedantic on $(basename "$changes"): nothing to report"

# --- hardening ---
# Every check, none skipped: a failed one says "no"; stack clash protection
# says "unknown" where no function needs a probe (a frame under a page), so
# the program's compile units are checked for the flag below. Fortification
# shows only in a call whose buffer size the compiler knows; where the
# program has none (it writes through Qt and the C++ library), hardening-check
# finds "only unprotected functions", and the compile commands are checked
# for the definition instead.
hardening-check "$program" >"$tmp/hardening.log" 2>&1
hardening_rc=$?
fortify_unseen='Fortify Source functions: no, only unprotected functions found!'
bad=$(grep -E ': no|ignored' "$tmp/hardening.log" | grep -vF "$fortify_unseen")
[ -z "$bad" ] || fail "hardening-check: $bad"
[ "$hardening_rc" -eq 0 ] || grep -qF "$fortify_unseen" "$tmp/hardening.log" \
  || fail "hardening-check failed: $(cat "$tmp/hardening.log")"
checks=("Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"
  "Control flow integrity")
if grep -qF "$fortify_unseen" "$tmp/hardening.log"; then
  commands=$pkg_build/compile_commands.json
  [ -f "$commands" ] || fail "hardening-check sees no fortified call, and $commands is missing to show the definition"
  # CMake writes each entry's command and file on lines of their own, the command first.
  unfortified=$(awk -v src="$pkg_tree/" '
    /"command":/ { command = $0 }
    /"file":/ && (index($0, src "app/") || index($0, src "ui/") || index($0, src "platform/") || index($0, src "equation/")) {
      units++
      if (index(command, "-D_FORTIFY_SOURCE=2") == 0) print $0
    }
    END { if (units == 0) print "no compile unit of the program" }' "$commands" | head -3)
  [ -z "$unfortified" ] || fail "compiled without _FORTIFY_SOURCE=2: $unfortified"
else
  checks+=("Fortify Source functions")
fi
for check in "${checks[@]}"; do
  grep -q "^ $check: yes" "$tmp/hardening.log" || fail "hardening-check does not find \"$check\": $(cat "$tmp/hardening.log")"
done
! readelf -S -W "$program" | grep -q '[[:space:]]\.comment[[:space:]]' || fail "the packaged program keeps its .comment section"
# The built program's debugging information records each compile unit's
# options (GCC's DW_AT_producer); a build without it (Release) skips this.
producers=$(readelf --debug-dump=info "$pkg_build/bin/eqsolver" 2>/dev/null | grep 'DW_AT_producer' | sort -u)
if [ -n "$producers" ]; then
  for flag in -fstack-clash-protection -fcf-protection -fstack-protector-strong; do
    lacking=$(grep -v -e "$flag" <<<"$producers" | head -3)
    [ -z "$lacking" ] || fail "compile units built without $flag: $lacking"
  done
else
  log "the built program has no debugging information: the compile units' flags are not checked"
fi
log "hardening-check: every protection found, no .comment"

# --- the documents ---
# The newest changelog entry is this release, and lintian's changelog is the repository's.
zcat "$doc/changelog.gz" >"$tmp/changelog" || fail "changelog.gz does not unpack"
cmp -s "$tmp/changelog" "$source_dir/debian/changelog" || fail "changelog.gz is not the repository's debian/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$version" ] \
  || fail "the changelog's latest entry is $(dpkg-parsechangelog -l "$tmp/changelog" -S Version), not $version"
# gzip -9n, as debhelper compresses: no file name and no time stamp in the header, best compression.
for file in "$doc/changelog.gz" "$manual"; do
  read -r flags mtime xfl < <(od -An -tx1 -j3 -N6 "$file" | awk '{ print $1, $2 $3 $4 $5, $6 }')
  [ "$flags $mtime $xfl" = "00 00000000 02" ] \
    || fail "$(basename "$file") is not compressed as gzip -9n does (flags $flags, time $mtime, extra flags $xfl)"
done

# words FILE: the words of a text, one a line.
words() { tr -s '[:space:]' '\n' <"$1" | grep -v '^$'; }
sed -n '/<description>/,/<\/description>/p' "$source_dir/packaging/io.eqsolver.EqSolver.metainfo.xml" \
  | sed 's/<[^>]*>//g' >"$tmp/metainfo.txt"
dpkg-deb -f "$deb" Description | tail -n +2 | sed 's/^ \.$//' >"$tmp/description.txt"
[ -s "$tmp/description.txt" ] || fail "the package has no extended description"
diff <(words "$tmp/metainfo.txt") <(words "$tmp/description.txt") >"$tmp/description.diff" \
  || fail "the extended description is not the metainfo's: $(grep '^[<>]' "$tmp/description.diff" | paste -sd' ')"

copyright=$doc/copyright
[ "$(head -1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
  || fail "the copyright file is not in Debian's machine-readable format: $(head -1 "$copyright")"
grep -A3 -x 'Files: \*' "$copyright" | grep -qx 'License: MIT' || fail "the copyright file does not put every file under MIT"
# The MIT licence text, as the copyright file carries it, is LICENSE's.
awk -v RS= '/^License: MIT\n/' "$copyright" | sed '1d; s/^ //; s/^\.$//' >"$tmp/mit.txt"
sed -n '/^Permission/,$p' "$source_dir/LICENSE" >"$tmp/license.txt"
diff -q "$tmp/license.txt" "$tmp/mit.txt" >/dev/null || fail "the copyright file's MIT text differs from LICENSE"
grep -q '^Copyright (c) 2026 The eqsolver developers$' "$source_dir/LICENSE" || fail "LICENSE lacks its copyright line"

# The manual page renders without a warning, with and without Cyrillic output.
for loc in C.UTF-8 C; do
  LC_ALL=$loc MANWIDTH=80 man --warnings -l "$manual" >"$tmp/man.$loc.txt" 2>"$tmp/man.err"
  [ ! -s "$tmp/man.err" ] || fail "man --warnings (LC_ALL=$loc) says: $(head -5 "$tmp/man.err")"
  [ -s "$tmp/man.$loc.txt" ] || fail "man renders nothing of $manual (LC_ALL=$loc)"
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS"; do
  grep -qx "$section" "$tmp/man.C.UTF-8.txt" || fail "the manual page has no $section section"
done
for variable in LC_ALL LC_NUMERIC LANG QT_QPA_PLATFORM QT_SCALE_FACTOR; do
  grep -q "$variable" "$tmp/man.C.UTF-8.txt" || fail "the manual page does not mention $variable"
done
# Every option the packaged program's --help names is in the manual page.
"$program" --help >"$tmp/help.txt" 2>&1 || fail "the packaged program's --help failed: $(cat "$tmp/help.txt")"
for option in $(grep -oE '(^|[ ,[])--?[a-z]+' "$tmp/help.txt" | tr -d ' ,[' | sort -u); do
  grep -qE -- "(^|[^a-z-])$option([^a-z]|$)" "$tmp/man.C.UTF-8.txt" || fail "the manual page does not document $option"
done
log "passed: lintian, hardening-check, the changelog, description, copyright and manual page of $(basename "$deb")"
