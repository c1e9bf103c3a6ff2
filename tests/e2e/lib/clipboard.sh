# The X selections: what a user copies and pastes.

selection_is() { [ "$(xclip -o -selection "$1" 2>/dev/null)" = "$2" ]; }

# put_selection SELECTION TEXT: owns SELECTION (primary or clipboard) with TEXT
# until another client takes it over, as a program does that copies.
put_selection() {
  printf '%s' "$2" | xclip -quiet -selection "$1" -i >/dev/null 2>&1 &
  started $!
  wait_until "$E2E_TIMEOUT" selection_is "$1" "$2" || fail "could not put \"$2\" on the $1 selection"
}

clipboard_changed() { ! selection_is clipboard "$1" && xclip -o -selection clipboard >/dev/null 2>&1; }

# copy_with KEYS...: presses KEYS (ending in a copy shortcut) and sets COPIED to
# what landed on the clipboard; 1 when nothing did.
COPIED=
copy_with() {
  local marker="e2e-marker-$RANDOM$RANDOM"
  COPIED=
  put_selection clipboard "$marker"
  press "$@"
  wait_until "$E2E_TIMEOUT" clipboard_changed "$marker" || return 1
  COPIED=$(xclip -o -selection clipboard)
}
