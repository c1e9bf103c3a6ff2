# What X cannot tell about the window -- the labels' texts, the X field's text,
# the error box's message, where each control lies -- is read from the
# accessibility bus, where Qt publishes every widget with its role, name
# (a label's text, a button's caption, a window's title), text and extents.
# It takes a session bus (display.sh), the AT-SPI bus launcher that the bus
# starts on demand, and gdbus to ask.

readonly E2E_A11Y_ROOT=/org/a11y/atspi/accessible/root
A11Y_ADDRESS=
A11Y_APP=

a11y_available() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v gdbus >/dev/null 2>&1 \
    && [ -x /usr/libexec/at-spi-bus-launcher ]
}

# need_a11y: a scenario that reads texts off the window calls this first.
need_a11y() {
  a11y_available \
    || skip "reading the window's texts needs dbus-daemon, gdbus and the AT-SPI bus (packages dbus-daemon, libglib2.0-bin, at-spi2-core)"
}

# gv_string GVARIANT: the string inside gdbus's ('text',) or (<'text'>,), its
# escapes undone in one pass: \uXXXX and \UXXXXXXXX, which gdbus writes for
# characters it deems unprintable (the isolates U+2068, U+2069 among them),
# become those characters, an escaped tab or line break becomes a space.
gv_string() {
  local s=$1
  s=${s#\(}; s=${s%,\)}; s=${s#<}; s=${s%>}
  s=${s:1:${#s}-2}
  printf '%s' "$s" | perl -CS -pe 's/\\(?:u([0-9a-fA-F]{4})|U([0-9a-fA-F]{8})|([tn])|(.))/
    defined $1 ? chr(hex $1) : defined $2 ? chr(hex $2) : defined $3 ? " " : $4/gex'
}

a11y_call() { # a11y_call DEST PATH METHOD [ARGS...]
  gdbus call --address "$A11Y_ADDRESS" --dest "$1" --object-path "$2" --method "$3" -- "${@:4}" 2>/dev/null
}

a11y_children() { # the object paths of PATH's children on the program's connection
  a11y_call "$A11Y_APP" "$1" org.a11y.atspi.Accessible.GetChildren \
    | grep -o "'/org/a11y/atspi/accessible/[^']*'" | tr -d "'"
}

# A name may hold a tab (a menu entry's shortcut) or a line break: both become
# spaces, to keep one control a line.
a11y_name() {
  gv_string "$(a11y_call "$A11Y_APP" "$1" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name)" \
    | tr '\t\n' '  '
}

# The roles the tests name, by their numbers in AT-SPI's enumeration of
# roles (AtspiRole), which the bus carries and which stay when a version
# renames a role: libatspi 2.56 calls 43 "button", before it "push button",
# and the name a toolkit gives (GetRoleName) is its own. Any other role is
# "role N".
declare -A A11Y_ROLE_NAMES=(
  [2]=alert [16]=dialog [20]=filler [23]=frame [27]=image [29]=label [39]=panel [43]="push button"
  [48]="scroll bar" [49]="scroll pane" [61]=text [64]="tool tip" [69]=window [75]=application
)
a11y_role_name() { printf '%s' "${A11Y_ROLE_NAMES[$1]:-role $1}"; }

# a11y_role PATH: the name of the control's role, from its number.
a11y_role() {
  a11y_role_name "$(a11y_call "$A11Y_APP" "$1" org.a11y.atspi.Accessible.GetRole | sed -n 's/^(uint32 \([0-9]*\),)$/\1/p')"
}

# a11y_bus_started: asks the session bus for the AT-SPI bus's address, which
# starts the bus; true once it answers.
a11y_bus_started() {
  [ -n "$A11Y_ADDRESS" ] || A11Y_ADDRESS=$(gv_string "$(gdbus call --session --dest org.a11y.Bus \
    --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress 2>/dev/null)")
  [ -n "$A11Y_ADDRESS" ]
}

program_published() {
  local app path
  a11y_bus_started || return 1
  for app in $(gdbus call --address "$A11Y_ADDRESS" --dest org.a11y.atspi.Registry --object-path "$E2E_A11Y_ROOT" \
      --method org.a11y.atspi.Accessible.GetChildren 2>/dev/null | grep -o "':[0-9.]*'" | tr -d "'"); do
    A11Y_APP=$app
    for path in $(a11y_children "$E2E_A11Y_ROOT"); do
      [ "$(a11y_name "$path")" = "$E2E_TITLE" ] && return 0
    done
  done
  A11Y_APP=
  return 1
}

# a11y_walk PATH WINDOW: one line per control under PATH:
# window title, role, x, y, width, height, name, text (tab-separated).
a11y_walk() {
  local path=$1 window=$2 role name extents text= child
  role=$(a11y_role "$path")
  name=$(a11y_name "$path")
  extents=$(a11y_call "$A11Y_APP" "$path" org.a11y.atspi.Component.GetExtents 0 \
    | tr -dc '0-9, -' | sed 's/[, ]*$//' | tr -s ', ' '\t')
  [ "$role" = text ] && text=$(gv_string "$(a11y_call "$A11Y_APP" "$path" org.a11y.atspi.Text.GetText 0 -1)")
  printf '%s\t%s\t%s\t%s\t%s\n' "$window" "$role" "$extents" "$name" "$text"
  for child in $(a11y_children "$path"); do
    a11y_walk "$child" "$window"
  done
}

# a11y_dump: writes every control of every window of the program to
# $e2e_tmp/a11y.tsv (see a11y_walk) and sets A11Y to that file.
A11Y=
a11y_dump() {
  [ -n "$A11Y_APP" ] || wait_until "$E2E_TIMEOUT" program_published \
    || fail "eqsolver did not appear on the accessibility bus within ${E2E_TIMEOUT}s"
  A11Y=$e2e_tmp/a11y.tsv
  local window
  : >"$A11Y"
  for window in $(a11y_children "$E2E_A11Y_ROOT"); do
    a11y_walk "$window" "$(a11y_name "$window")" >>"$A11Y"
  done
}

# a11y_windows: role and name (tab-separated) of each of the program's
# windows, tool-tips included; quicker than a whole dump.
a11y_windows() {
  [ -n "$A11Y_APP" ] || wait_until "$E2E_TIMEOUT" program_published \
    || fail "eqsolver did not appear on the accessibility bus within ${E2E_TIMEOUT}s"
  local window
  for window in $(a11y_children "$E2E_A11Y_ROOT"); do
    printf '%s\t%s\n' "$(a11y_role "$window")" "$(a11y_name "$window")"
  done
}

# a11y_rows WINDOW ROLE: the rows of the last dump for ROLE in WINDOW, top to bottom.
a11y_rows() {
  awk -F'\t' -v w="$1" -v r="$2" '$1 == w && $2 == r' "$A11Y" | sort -t$'\t' -k4,4n -k3,3n
}

# The events on the bus, as a screen reader hears them ------------------------

A11Y_EVENTS=

a11y_listening() { grep -qx listening "$A11Y_EVENTS" 2>/dev/null; }

# a11y_listen EVENT...: receives the AT-SPI events named (as
# "object:state-changed:showing", "focus:") through libatspi, as a screen
# reader does, and writes each to $A11Y_EVENTS (see a11y_events.py). Qt sends
# events only once an assistive technology asks for them: a scenario waits
# for one it caused (a focus change) before it relies on the others.
a11y_listen() {
  /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || skip "hearing the accessibility events needs libatspi for Python (packages python3-gi, gir1.2-atspi-2.0)"
  A11Y_EVENTS=$e2e_tmp/a11y-events.tsv
  /usr/bin/python3 "$e2e_lib/a11y_events.py" "$@" >"$A11Y_EVENTS" 2>"$e2e_tmp/a11y-events.err" &
  started $!
  wait_until "$E2E_TIMEOUT" a11y_listening \
    || fail "the accessibility event listener did not start: $(tail -3 "$e2e_tmp/a11y-events.err")"
}

# a11y_heard TYPE DETAIL1 ROLE [WINDOW_ROLE]: whether an event of TYPE (as
# "object:state-changed:showing") with that first detail came from an object
# of that role (as A11Y_ROLE_NAMES names it: "alert", "push button"), inside
# a window of WINDOW_ROLE where given.
a11y_heard() {
  a11y_events_read | awk -F'\t' -v type="$1" -v detail1="$2" -v role="$3" -v window="${4-}" '
    $1 == type && $2 == detail1 && $3 == role && (window == "" || $5 == window) { found = 1; exit }
    END { exit !found }'
}

# a11y_events_read: the events heard so far, the roles by their names.
a11y_events_read() {
  local type detail1 role name window_role window_name
  while IFS=$'\t' read -r type detail1 role name window_role window_name; do
    [ "$type" != listening ] || continue
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$type" "$detail1" "$(a11y_role_name "$role")" "$name" \
      "$([ -z "$window_role" ] || a11y_role_name "$window_role")" "$window_name"
  done <"$A11Y_EVENTS"
}
