#!/usr/bin/env bash
# The Debian package, as packaging.package made it with dpkg-buildpackage
# under a umask of 077: it is of this upstream version, holds the
# installation under /usr, declares every library the program links and
# what it loads at run time, and apt would install it here. It is unpacked
# into a temporary folder and smoke-tested there: this machine stays as it
# was. Installed for real, with apt, it is tested by autopkgtest in a
# testbed of its own (packaging.autopkgtest) and in the build-daemon
# test's chroots.
#
# Usage: package.sh <build dir> <upstream version> [release|sanitized]
set -uo pipefail
source "$(dirname "$0")/common.sh"
build=$(cd "${1:?build dir}" && pwd)
version=${2:?version}
release_only "${3:-}"

for tool in dpkg-deb dpkg-parsechangelog apt-get readelf; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (./dev installs it)"
done

find_package "$build"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = eqsolver ] || fail "Package is \"$(field Package)\""
upstream=$(field Version)
upstream=${upstream#*:}
[ "${upstream%-*}" = "$version" ] || fail "Version is \"$(field Version)\", the project's is $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is \"$(field Architecture)\""

# Names only: "libc6 (>= 2.34), qt6-translations-l10n" gives libc6 and qt6-translations-l10n.
names() { tr ',|' '\n\n' | sed 's/(.*)//; s/:.*//; s/[[:space:]]//g' | grep -v '^$' | sort -u; }
depends=$(field Depends | names)
declared() { grep -qx "$1" <<<"$depends"; }

# Every library the program links, found by the package that holds it here.
program=$(echo "$pkg_tree"/obj-*/bin/eqsolver)
[ -x "$program" ] || fail "no program in the package's build tree $pkg_tree/obj-*"
owner() {
  local path=$1 found
  for candidate in "$path" "/usr$path" "${path#/usr}"; do
    found=$(dpkg -S "$candidate" 2>/dev/null | head -1 | sed 's/:[^ ]*: .*//; s/: .*//') && [ -n "$found" ] && {
      echo "$found"
      return
    }
  done
}
for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  path=$(ldd "$program" | awk -v s="$soname" '$1 == s { print $3 }')
  [ -n "$path" ] || fail "ldd does not resolve $soname"
  package=$(owner "$(readlink -f "$path")")
  [ -n "$package" ] || package=$(owner "$path")
  [ -n "$package" ] || fail "no installed package holds $path ($soname)"
  declared "$package" || fail "the program links $soname from $package, which Depends lacks: $(field Depends)"
done
# Found at run time: the font standing in for the window's own. Qt's X11
# platform plugin and JPEG reader are in libqt6gui6, checked above.
field Depends | tr ',' '\n' | grep -F 'fonts-liberation (>= 1:2) | fonts-liberation2' >/dev/null \
  || fail "Depends lacks Liberation 2 (fonts-liberation (>= 1:2) | fonts-liberation2): $(field Depends)"
# Qt's own texts in the user's language, read at start-up.
declared qt6-translations-l10n || fail "Depends lacks qt6-translations-l10n: $(field Depends)"
grep -qx qt6-wayland <<<"$(field Recommends | names)" || fail "Recommends lacks qt6-wayland: $(field Recommends)"

# The files, below /usr, with the owner and modes a system installation needs.
listing=$(dpkg-deb -c "$deb")
contents=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sed 's|^\./usr/||' | sort)
[ "$contents" = "$(expected_files)" ] \
  || fail "the package's files differ from installed_files.txt: $(diff <(expected_files) <(echo "$contents") | grep '^[<>]' | paste -sd' ')"
awk '$1 !~ /^d/ && $2 != "root/root" { bad = bad " " $6 } END { exit bad != "" }' <<<"$listing" \
  || fail "files not owned by root: $(awk '$2 != "root/root" { print $6 }' <<<"$listing" | paste -sd' ')"
[ "$(awk '$6 == "./usr/bin/eqsolver" { print $1 }' <<<"$listing")" = -rwxr-xr-x ] || fail "usr/bin/eqsolver is not 0755"
awk '$1 !~ /^d/ && $6 != "./usr/bin/eqsolver" && $1 != "-rw-r--r--" { bad = 1 } END { exit bad }' <<<"$listing" \
  || fail "data files that are not 0644: $(awk '$1 !~ /^d/ && $6 != "./usr/bin/eqsolver" && $1 != "-rw-r--r--"' <<<"$listing")"
# Folders 0755, although the package was built under a umask of 077.
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { bad = 1 } END { exit bad }' <<<"$listing" \
  || fail "folders that are not 0755: $(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print $1, $6 }' <<<"$listing" | paste -sd' ')"

# apt's own answer whether the dependencies resolve, without changing anything.
apt-get install -s "$deb" >"$tmp/apt.log" 2>&1 \
  || fail "apt-get would not install the package: $(tail -5 "$tmp/apt.log")"
grep -q '^Inst eqsolver ' "$tmp/apt.log" || fail "apt-get plans no install of eqsolver: $(tail -5 "$tmp/apt.log")"
dpkg-deb -x "$deb" "$tmp/root" || fail "dpkg-deb -x failed"
run_smoke "$tmp/root/usr/bin"
log "passed: unpacked into $tmp/root and ran there"
