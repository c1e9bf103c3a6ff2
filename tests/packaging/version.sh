#!/usr/bin/env bash
# The version and the application id are written once, in CMakeLists.txt
# (project VERSION, EQSOLVER_APP_ID), which --version and the installation
# take. What cannot be generated from there is checked against it: the
# metainfo's newest release and the manual page say this version, the
# manual page is dated as that release, debian/changelog's newest entry is
# of this upstream version; the desktop entry and the metainfo are named
# by the id, the metainfo is the id's and launches the entry of that name,
# and the entry shows the icon of that name.
#
# Usage: version.sh <source dir> <version> <application id>
set -uo pipefail
source "$(dirname "$0")/common.sh"
source_dir=${1:?source dir}
version=${2:?version}
app_id=${3:?application id}

metainfo=$source_dir/packaging/$app_id.metainfo.xml
desktop=$source_dir/packaging/$app_id.desktop
[ -f "$metainfo" ] || fail "no metainfo named by the id: $metainfo"
[ -f "$desktop" ] || fail "no desktop entry named by the id: $desktop"

# The newest release comes first in <releases>.
release=$(grep -m1 -o '<release [^>]*>' "$metainfo")
release_version=$(sed -n 's/.* version="\([^"]*\)".*/\1/p' <<<"$release")
release_date=$(sed -n 's/.* date="\([^"]*\)".*/\1/p' <<<"$release")
[ "$release_version" = "$version" ] || fail "the metainfo's newest release is \"$release_version\", not $version"
# .TH NAME SECTION DATE SOURCE MANUAL
read -r manual_date manual_source < <(sed -n 's/^\.TH [^ ]* [^ ]* \([^ ]*\) "\([^"]*\)".*/\1 \2/p' "$source_dir/docs/eqsolver.1")
[ "$manual_source" = "eqsolver $version" ] || fail "the manual page says \"$manual_source\", not \"eqsolver $version\""
[ "$manual_date" = "$release_date" ] || fail "the manual page is dated $manual_date, the release $release_date"
package_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version) || fail "cannot read debian/changelog"
upstream=${package_version#*:}
[ "${upstream%-*}" = "$version" ] || fail "debian/changelog's newest entry is $package_version, not of the version $version"

grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's <id> is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $app_id.desktop"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$app_id" ] || fail "the desktop entry's icon is not $app_id"
log "passed: $version ($package_version in debian/changelog), released $release_date; $app_id"
