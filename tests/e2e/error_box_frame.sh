#!/usr/bin/env bash
# The error box is a plain dialog over the main window: a dialog window,
# transient for the main window and modal, of a fixed size, and it asks
# every window manager for a close box alone (its Motif hints offer neither
# minimise nor maximise). openbox then offers neither maximise nor resize;
# it lets every dialog be minimised (with its main window) and made full
# screen whatever the dialog asks, as its own rule for dialogs.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
start_display
start_program ru_RU.UTF-8

set_x ""
press Return
wait_until "$E2E_TIMEOUT" error_box_shown || fail "no error box for an empty X field"
box=$(error_box)

property() { xprop -id "$box" "$1" 2>/dev/null | sed -n 's/^[^=]*= \{0,1\}//p'; }
type=$(property _NET_WM_WINDOW_TYPE)
[ "${type%%,*}" = _NET_WM_WINDOW_TYPE_DIALOG ] || fail "the box's window type is \"$type\", not a dialog first"
transient=$(xprop -id "$box" WM_TRANSIENT_FOR 2>/dev/null | awk '{ print $NF }')
[ $((transient)) -eq $((WIN)) ] || fail "the box is transient for $transient, not for the main window $WIN"
grep -q _NET_WM_STATE_MODAL <<<"$(property _NET_WM_STATE)" || fail "the box is not modal: $(property _NET_WM_STATE)"

# Motif hints: flags, functions, decorations (minimise 0x8 and maximise 0x10
# among the functions, 0x20 and 0x40 among the decorations).
read -r flags functions decorations < <(property _MOTIF_WM_HINTS | tr -d ',')
[ -n "$flags" ] || fail "the box has no Motif hints"
[ $((flags & 1)) -ne 0 ] && [ $((functions & 0x18)) -eq 0 ] \
  || fail "the box's Motif hints offer minimise or maximise: functions $functions (flags $flags)"
[ $((flags & 2)) -ne 0 ] && [ $((decorations & 0x60)) -eq 0 ] \
  || fail "the box's Motif hints ask for a minimise or maximise button: decorations $decorations (flags $flags)"

actions=$(property _NET_WM_ALLOWED_ACTIONS)
grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "openbox offers no close for the box: $actions"
for action in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_RESIZE; do
  grep -q "$action" <<<"$actions" && fail "openbox offers $action for the box: $actions"
done
press Return
wait_until "$E2E_TIMEOUT" error_box_gone || fail "Enter did not close the error box"
log "passed"
