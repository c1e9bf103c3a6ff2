#!/bin/sh
# appstreamcli validate, without the network, on the AppStream metainfo
# FILE, as software centres and distributions validate it. The project has
# no public website, so the metainfo names no homepage; AppStream 1.0 warns
# that one is missing (url-homepage-missing), which fails the file: that
# check is taken as the information it is here. An appstreamcli without the
# check (0.16, Debian 12's) knows no such tag and validates as it is.
#
# Usage: validate_metainfo.sh FILE
set -u
file=${1:?metainfo file}
export LC_ALL=C.UTF-8
out=$(appstreamcli validate --no-net --explain --override=url-homepage-missing=info "$file" 2>&1)
rc=$?
if [ $rc -ne 0 ] && printf '%s\n' "$out" | grep -q "'url-homepage-missing' is not recognized"; then
  out=$(appstreamcli validate --no-net --explain "$file" 2>&1)
  rc=$?
fi
printf '%s\n' "$out"
exit $rc
