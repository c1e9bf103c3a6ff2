#!/usr/bin/env bash
# Where fontconfig does not find Liberation Sans, the font that stands in
# for the window's "MS Sans Serif", the program still runs, and says once on
# standard error that fontconfig does not find it and why: here the font's
# file is installed, so the line names that file and fontconfig's
# configuration, not the package that provides it (which only a machine
# without the file is told). With the font it says nothing of the kind. The font is hidden from the
# program alone, through a private fontconfig setup: one that takes the
# machine's and rejects that family, and an empty one (FONTCONFIG_FILE naming
# a configuration without any font folder), where the font is installed but
# not looked for.
#
# Usage: missing_font.sh <bin dir>
source "$(dirname "$0")/../e2e/lib.sh"
e2e_init "$1"
start_display

readonly MISSING='eqsolver: fontconfig does not find the font "Liberation Sans", which stands in for "MS Sans Serif", so the window'"'"'s texts will not fit their controls; its file /usr/share/fonts/truetype/liberation'
readonly WHY="LiberationSans-Regular.ttf is there, but fontconfig's configuration (FONTCONFIG_FILE, FONTCONFIG_PATH) does not look for fonts there"

cat >"$e2e_tmp/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="family"><string>Liberation Sans</string></patelt></pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
CONF
cat >"$e2e_tmp/empty.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
</fontconfig>
CONF

# run_once: the program started, its window shown, and left by Alt+F4.
run_once() {
  start_program ru_RU.UTF-8
  press alt+F4
  expect_exit 0 "$1"
}

for conf in fonts empty; do
  FONTCONFIG_FILE=$e2e_tmp/$conf.conf run_once "leaving the window without its font ($conf.conf)"
  said=$(grep -F -- "$MISSING" "$e2e_tmp/program.log" | grep -cF -- "$WHY")
  [ "$said" -eq 1 ] || fail "with $conf.conf the program should say once that fontconfig does not find the installed font, it said so $said times; its output: $(cat "$e2e_tmp/program.log")"
done

# With the machine's own fonts (./dev installs fonts-liberation2).
run_once "leaving the window with its font"
if grep -qF 'fontconfig does not find the font "Liberation Sans"' "$e2e_tmp/program.log"; then
  dpkg-query -W -f='${Status}' fonts-liberation2 2>/dev/null | grep -q 'install ok installed' \
    || skip "fonts-liberation2 is not installed here (./dev installs it)"
  fail "with Liberation Sans installed the program still says it is missing: $(cat "$e2e_tmp/program.log")"
fi
log "passed"
