# The window in its own terms: the X field, the answer, the zero notice, the
# buttons and the error box.

readonly E2E_ZERO_NOTICE='Использовать 0 нельзя!!!'
readonly E2E_SOLVE_CAPTION='Решить'
readonly E2E_EXIT_CAPTION='ВЫХОД'
readonly E2E_CLEAR_CAPTION='X'

# The answer field, as a user reads it -------------------------------------

# read_answer: sets ANSWER to the answer field's text. Expects the focus in
# the X field and leaves it there: Tab twice reaches the answer field, which
# selects its text on Tab focus, Ctrl+C copies it, Shift+Tab twice comes back.
ANSWER=
read_answer() {
  local copied=0
  ANSWER=
  copy_with Tab Tab ctrl+c && copied=1 && ANSWER=$COPIED
  press shift+Tab shift+Tab
  [ $copied -eq 1 ]
}

# what_went_wrong: why nothing was copied from the answer field.
what_went_wrong() {
  if program_ended; then
    printf 'eqsolver is no longer running'
  elif [ -n "$(error_box)" ]; then
    printf 'an error box is open'
    a11y_available && printf ': "%s"' "$(error_box_message)"
  else
    printf 'nothing was copied: the answer field is empty or Tab did not bring the focus to it'
  fi
}

# expect_answer TEXT [WHAT]
expect_answer() {
  read_answer || fail "${2:-answer}: expected \"$1\" in the answer field; $(what_went_wrong)"
  [ "$ANSWER" = "$1" ] || fail "${2:-answer}: expected \"$1\" in the answer field, saw \"$ANSWER\""
}

# Typing and solving -----------------------------------------------------------

# set_x KEYS: empties the X field and types KEYS into it (through its filter).
set_x() {
  press Home shift+End BackSpace
  [ -z "$1" ] || type_keys "$1"
}

# solve KEYS ANSWER: types KEYS into the emptied X field, presses Enter and
# checks the answer.
solve() {
  set_x "$1"
  press Return
  expect_answer "$2" "solving \"$1\""
}

# solve_fails KEYS MESSAGE [enter|click|escape]: like solve, but expects the
# error box with MESSAGE, and closes it so.
solve_fails() {
  set_x "$1"
  press Return
  expect_error_box "$2" "solving \"$1\"" "${3:-enter}"
}

# What only the eye sees, read from the accessibility bus ---------------------

# x_field_text: the X field is the upper of the window's two edit fields.
x_field_text() {
  a11y_dump
  a11y_rows "$E2E_TITLE" text | head -1 | cut -f8
}

x_field_is() { X_FIELD=$(x_field_text); [ "$X_FIELD" = "$1" ]; }

# expect_x_field TEXT WHAT: polled, since the bus may answer before the
# window has handled the last key or click.
X_FIELD=
expect_x_field() {
  wait_until "$E2E_TIMEOUT" x_field_is "$1" || fail "$2: expected \"$1\" in the X field, saw \"$X_FIELD\""
}

main_labels() { a11y_dump; a11y_rows "$E2E_TITLE" label | cut -f7; }
notice_shown() { main_labels | grep -xF "$E2E_ZERO_NOTICE" >/dev/null; }
notice_gone() { ! notice_shown; }

expect_notice() { # expect_notice shown|gone WHAT
  wait_until "$E2E_TIMEOUT" "notice_$1" \
    || fail "$2: expected the notice \"$E2E_ZERO_NOTICE\" $1; the labels read: $(main_labels | paste -sd'|')"
}

# center_of ROLE NAME: sets CX, CY to the middle of the main window's control
# with that role and name. Edit fields have no name: for them NAME counts
# from the top, 1 (or empty) the X field, 2 the answer field.
CX= CY=
center_of() {
  local row
  a11y_dump
  if [ "$1" = text ]; then
    row=$(a11y_rows "$E2E_TITLE" text | sed -n "${2:-1}p")
  else
    row=$(a11y_rows "$E2E_TITLE" "$1" | awk -F'\t' -v n="$2" '$7 == n' | head -1)
  fi
  [ -n "$row" ] || fail "no $1 \"$2\" in the window; controls: $(cut -f2,7 "$A11Y" | tr '\t\n' ': ')"
  read -r CX CY < <(awk -F'\t' '{ print $3 + int($5 / 2), $4 + int($6 / 2) }' <<<"$row")
}

click_button() { center_of 'push button' "$1"; click "$CX" "$CY"; }

# Pasting into the X field ---------------------------------------------------

# The X field's context menu is a popup window of the program's own; Qt
# leaves popups off the accessibility bus, so it is found on X by its class.
popup_window() { xdotool search --onlyvisible --classname "$E2E_PROGRAM_NAME" 2>/dev/null | grep -vx "$WIN" | head -1; }
popup_shown() { [ -n "$(popup_window)" ]; }
popup_gone() { [ -z "$(popup_window)" ]; }

# paste_by_menu TEXT: empties the X field, puts TEXT on the clipboard,
# right-clicks the X field and picks the menu's Paste entry by its underlined
# letter: the menu is Qt's, in the program's locale, Russian here: the "с"
# of "В&ставить".
paste_by_menu() {
  set_x ""
  put_selection clipboard "$1"
  center_of text ""
  click "$CX" "$CY" 3
  wait_until "$E2E_TIMEOUT" popup_shown || fail "right-clicking the X field showed no context menu"
  press Cyrillic_es
  wait_until "$E2E_TIMEOUT" popup_gone || fail "the context menu stayed open after С (its \"В&ставить\" entry, Paste)"
}

# paste_by_middle_click TEXT: empties the X field, selects TEXT elsewhere (the
# primary selection) and middle-clicks the X field.
paste_by_middle_click() {
  set_x ""
  put_selection primary "$1"
  center_of text ""
  click "$CX" "$CY" 2
}

# The error box ----------------------------------------------------------------

error_box() { find_window "$E2E_APP_TITLE" | head -1; }
error_box_shown() { [ -n "$(error_box)" ]; }
error_box_gone() { [ -z "$(error_box)" ]; }

# error_box_message: the texts of the error box's labels (the icon's is
# empty), once the box has appeared on the accessibility bus, as they read:
# without the invisible isolates (U+2068, U+2069) around a quoted X text.
error_box_message() {
  wait_until "$E2E_TIMEOUT" error_box_published
  box_labels | LC_ALL=C sed 's/\xe2\x81\xa8//g; s/\xe2\x81\xa9//g'
}
# expect_error_box_heard TEXT WHAT: the error box's message as the bus gives
# its label to a screen reader, the isolates included, while the box is up.
expect_error_box_heard() {
  local heard
  wait_until "$E2E_TIMEOUT" error_box_published || fail "$2: no error box appeared on the accessibility bus"
  heard=$(box_labels)
  [ "$heard" = "$1" ] || fail "$2: expected the error box's label to read \"$1\", it reads \"$heard\""
}
box_labels() { awk -F'\t' -v w="$E2E_APP_TITLE" '$1 == w && $2 == "label" && $7 != "" { print $7 }' "$A11Y"; }
error_box_published() { a11y_dump; [ -n "$(box_labels)" ]; }

# expect_error_box MESSAGE WHAT [enter|click|escape]: waits for the error box,
# checks its title and message, closes it with Enter, a click on OK or
# Escape, and waits until the main window has the focus back.
BOX=
expect_error_box() {
  local message
  wait_until "$E2E_TIMEOUT" error_box_shown \
    || fail "$2: expected an error box \"$1\"; none appeared; visible windows: $(visible_titles)"
  BOX=$(error_box)
  message=$(error_box_message)
  [ "$message" = "$1" ] || fail "$2: expected the error box to say \"$1\", it says \"$message\""
  wait_until "$E2E_TIMEOUT" has_focus "$BOX" || fail "$2: the error box did not get the keyboard focus"
  close_error_box "${3:-enter}"
  wait_until "$E2E_TIMEOUT" error_box_gone || fail "$2: ${3:-enter} did not close the error box \"$1\""
  wait_until "$E2E_TIMEOUT" has_focus "$WIN" \
    || fail "$2: after the error box closed the main window did not get the focus back; focused: $(focused_window)"
}

close_error_box() {
  if [ "$1" = click ]; then
    local ok
    a11y_dump
    ok=$(awk -F'\t' -v w="$E2E_APP_TITLE" '$1 == w && $2 == "push button" { print $3 + int($5 / 2), $4 + int($6 / 2); exit }' "$A11Y")
    [ -n "$ok" ] || fail "the error box has no button; its controls: $(awk -F'\t' -v w="$E2E_APP_TITLE" '$1 == w { printf "%s:%s ", $2, $7 }' "$A11Y")"
    click $ok
  elif [ "$1" = escape ]; then
    press Escape
  else
    press Return
  fi
}

# Pixels -----------------------------------------------------------------------

# notice_area: remembers where the notice is drawn (screen x, y, width, height)
# while it is shown, so that the same area can be looked at later.
NOTICE_AREA=
notice_area() {
  a11y_dump
  NOTICE_AREA=$(a11y_rows "$E2E_TITLE" label | awk -F'\t' -v n="$E2E_ZERO_NOTICE" '$7 == n { print $3, $4, $5, $6; exit }')
  [ -n "$NOTICE_AREA" ] || fail "the notice is not among the window's labels"
}

# red_pixels X Y W H: how many clearly red pixels the screen shows there: the
# number ImageMagick writes on a line of its own (7.1.1's -fx writes a line
# "list" before it).
red_pixels() {
  import -window root -crop "${3}x${4}+${1}+${2}" +repage "$e2e_tmp/area.png" 2>/dev/null \
    || fail "could not capture the screen"
  convert "$e2e_tmp/area.png" -fx 'r > 0.55 && g < 0.35 && b < 0.35' -format '%[fx:round(mean*w*h)]\n' info: \
    | grep -x '[0-9][0-9]*' | tail -1
}

notice_area_red_over() { [ "$(red_pixels $NOTICE_AREA)" -gt "$1" ]; }
notice_area_red_none() { [ "$(red_pixels $NOTICE_AREA)" -eq 0 ]; }

# expect_red_pixels more_than N|none WHAT: in the notice's area, polled since
# painting follows the change.
expect_red_pixels() {
  if [ "$1" = more_than ]; then
    wait_until "$E2E_TIMEOUT" notice_area_red_over "$2" \
      || fail "$3: expected red text in $NOTICE_AREA, saw $(red_pixels $NOTICE_AREA) red pixels"
  else
    wait_until "$E2E_TIMEOUT" notice_area_red_none \
      || fail "$2: expected no red in $NOTICE_AREA, saw $(red_pixels $NOTICE_AREA) red pixels"
  fi
}
