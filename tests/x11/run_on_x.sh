#!/usr/bin/env bash
# Runs a test program on a private X server with openbox, the way a desktop
# starts a program:
#   run_on_x.sh BIN_DIR [--dpi N] [--screen WxHxD] [--env NAME=VALUE]... [--a11y] -- PROGRAM [ARGS...]
# --dpi sets the Xft.dpi resource, as desktops announce their screen density;
# --env sets a variable after the desktop's own have been cleared; --a11y
# starts the AT-SPI bus and has Qt publish the program's widgets there, as
# for a screen reader.
source "$(dirname "$0")/../e2e/lib.sh"
e2e_init "$1"
shift
need_tools xrdb
dpi=
a11y=
settings=()
while [ $# -gt 0 ]; do
  case "$1" in
    --dpi) dpi=$2; shift 2 ;;
    --screen) export E2E_SCREEN=$2; shift 2 ;;
    --env) settings+=("$2"); shift 2 ;;
    --a11y) a11y=yes; shift ;;
    --) shift; break ;;
    *) fail "unknown option $1" ;;
  esac
done
[ $# -gt 0 ] || fail "no program to run"
start_display
[ -z "$dpi" ] || printf 'Xft.dpi: %s\n' "$dpi" | xrdb -merge || fail "xrdb could not set Xft.dpi"
if [ -n "$a11y" ]; then
  need_a11y
  wait_until "$E2E_TIMEOUT" a11y_bus_started || fail "the AT-SPI bus did not start within ${E2E_TIMEOUT}s"
  settings+=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
fi
env "${settings[@]}" "$@"
