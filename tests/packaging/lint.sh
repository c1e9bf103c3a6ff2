#!/usr/bin/env bash
# The source and binary packages as Debian's own tools judge them: lintian
# on the .changes, pedantic and with informational and experimental tags,
# reports nothing but what debian/'s overrides explain
# (tests/packaging/lintian.sh); every compile unit of the program has
# Debian's hardening flags, and hardening-check finds what the linker and
# the loader give the packaged program. Then what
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
release_only "${4:-}"

for tool in dpkg-deb dpkg-parsechangelog dpkg-buildflags lintian hardening-check man readelf; do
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
# On the .changes (tests/packaging/lintian.sh). A tag that is acceptable here
# is overridden in debian/ with the reason (lintian then reports it no more).
bash "$packaging_dir/lintian.sh" "$changes" >"$tmp/lintian.txt" 2>&1 || fail "$(cat "$tmp/lintian.txt")"
# Each override says why, on the comment lines above it.
for overrides in "$pkg_tree"/debian/source/lintian-overrides "$pkg_tree"/debian/*.lintian-overrides; do
  [ -f "$overrides" ] || continue
  unexplained=$(awk '/^#/ { said = 1; next } /^[[:space:]]*$/ { said = 0; next } !said { print }' "$overrides")
  [ -z "$unexplained" ] || fail "overrides in $overrides without a comment saying why: $unexplained"
done
while IFS= read -r line; do log "$line"; done <"$tmp/lintian.txt"

# --- hardening ---
# Debian's hardening on this release, the one place that knows it:
# dpkg-buildflags' flags with every feature on, less those with every
# feature off (CMakeLists.txt takes the same where its caller gives none).
hardening_flags() {
  comm -23 <(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1" | tr ' ' '\n' | sort -u) \
    <(DEB_BUILD_MAINT_OPTIONS=hardening=-all dpkg-buildflags --get "$1" | tr ' ' '\n' | sort -u) | grep -v '^$'
}
mapfile -t compile_flags < <(hardening_flags CPPFLAGS; hardening_flags CXXFLAGS)
[ ${#compile_flags[@]} -gt 0 ] || fail "dpkg-buildflags gives no hardening flags"
# Each compile unit of the program was compiled with every one of them, as
# blhc checks a build log: compile_commands.json of the package's build,
# where CMake writes each entry's command and file on lines of their own,
# the command first.
commands=$pkg_build/compile_commands.json
[ -f "$commands" ] || fail "$commands is missing"
lacking=$(awk -v src="$pkg_tree/" -v flags="${compile_flags[*]}" '
  BEGIN { n = split(flags, flag, " ") }
  /"command":/ { command = $0 " " }
  /"file":/ && (index($0, src "app/") || index($0, src "ui/") || index($0, src "platform/") || index($0, src "equation/")) {
    units++
    for (i = 1; i <= n; i++) if (index(command, " " flag[i] " ") == 0) print flag[i] " in " $0
  }
  END { if (units == 0) print "no compile unit of the program" }' "$commands" | head -3)
[ -z "$lacking" ] || fail "compiled without Debian's hardening flags: $lacking"
# The program as linked. hardening-check's verdicts on what the linker and
# the loader do: PIE, the stack protector, read-only relocations,
# immediate binding. Its other two say nothing about this program:
# - Fortify: the program is compiled with _FORTIFY_SOURCE (above), but its
#   own code makes no C library call whose buffer size the compiler knows
#   (it writes through Qt and the C++ library), so no call is turned into a
#   checked one and hardening-check finds "only unprotected functions".
# - Control flow integrity looks for the IBT and SHSTK marks, which the
#   linker sets only when every object linked carries them; Debian's C
#   start files (Scrt1.o, crti.o) carry none, so no Debian program has
#   them (--nocfprotection), -fcf-protection or not. The "Branch
#   Protection" of Debian 13's hardening-check and later reads the same
#   kind of mark (GNU property notes) and finds none for the same reason.
# Stack clash protection shows only where a function needs a probe (a
# frame over a page); where none does, "unknown", and the compile units'
# flags above are what hold.
hardening-check --nocfprotection "$program" >"$tmp/hardening.log" 2>&1
fortify_unseen='Fortify Source functions: no, only unprotected functions found!'
bad=$(grep -E ': no|ignored' "$tmp/hardening.log" | grep -vF -e "$fortify_unseen" -e ' Control flow integrity: ' -e ' Branch Protection: ')
[ -z "$bad" ] || fail "hardening-check: $bad"
for check in "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"; do
  grep -q "^ $check: yes" "$tmp/hardening.log" || fail "hardening-check does not find \"$check\": $(cat "$tmp/hardening.log")"
done
! readelf -S -W "$program" | grep '[[:space:]]\.comment[[:space:]]' >/dev/null || fail "the packaged program keeps its .comment section"
log "hardening: every compile unit with $(paste -sd' ' <(printf '%s\n' "${compile_flags[@]}")); hardening-check: $(grep -E '^ (Position|Stack protected|Read-only|Immediate)' "$tmp/hardening.log" | sed 's/^ //' | paste -sd, -); no .comment"

# --- the documents ---
# The package's changelog is the repository's debian/changelog, whose
# newest entry is of this upstream version (packaging.version checks the
# tree's; this the package's).
zcat "$doc/changelog.Debian.gz" >"$tmp/changelog" || fail "changelog.Debian.gz does not unpack"
cmp -s "$tmp/changelog" "$source_dir/debian/changelog" || fail "changelog.Debian.gz is not the repository's debian/changelog"
package_version=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)
upstream=${package_version#*:}
[ "${upstream%-*}" = "$version" ] || fail "the changelog's latest entry is $package_version, not of the version $version"
# gzip -9n, as debhelper compresses: no file name and no time stamp in the header, best compression.
for file in "$doc/changelog.Debian.gz" "$manual"; do
  read -r flags mtime xfl < <(od -An -tx1 -j3 -N6 "$file" | awk '{ print $1, $2 $3 $4 $5, $6 }')
  [ "$flags $mtime $xfl" = "00 00000000 02" ] \
    || fail "$(basename "$file") is not compressed as gzip -9n does (flags $flags, time $mtime, extra flags $xfl)"
done

# words FILE: the words of a text, one a line.
words() { tr -s '[:space:]' '\n' <"$1" | grep -v '^$'; }
# The component's own description, the first; the releases have theirs.
metainfo=$(echo "$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "$metainfo" ] || fail "the package holds no metainfo"
awk '/<description>/ { on = 1 } on { print } /<\/description>/ { exit }' "$metainfo" | sed 's/<[^>]*>//g' >"$tmp/metainfo.txt"
dpkg-deb -f "$deb" Description | tail -n +2 | sed 's/^ \.$//' >"$tmp/description.txt"
[ -s "$tmp/description.txt" ] || fail "the package has no extended description"
diff <(words "$tmp/metainfo.txt") <(words "$tmp/description.txt") >"$tmp/description.diff" \
  || fail "the extended description is not the metainfo's: $(grep '^[<>]' "$tmp/description.diff" | paste -sd' ')"

copyright=$doc/copyright
[ "$(head -1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
  || fail "the copyright file is not in Debian's machine-readable format: $(head -1 "$copyright")"
grep -A3 -x 'Files: \*' "$copyright" | grep -x 'License: MIT' >/dev/null || fail "the copyright file does not put every file under MIT"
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
