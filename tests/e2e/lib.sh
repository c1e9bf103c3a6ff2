# The end-to-end test library: drives eqsolver on a private X server (Xvfb
# with openbox) through real X key and mouse events, and reads back what the
# window shows. A scenario script sources this file, then:
#
#   e2e_init "$1"                  # $1: the build's bin dir, holding eqsolver
#   start_display                  # Xvfb on a free display, openbox, a session bus
#   start_program ru_RU.UTF-8      # waits for the window and focuses it
#   solve 1.5 "$(known_answer 1,5)"   # types, presses Enter, reads the answer
#
# or, for a scenario about the window at work, all of it at once:
#
#   start_with_answer "$1"
#
# Everything started here is torn down on exit, whatever the exit path. Every
# wait polls with a bound (E2E_TIMEOUT seconds, 15 by default), and a failed
# step says what it expected and what it saw.

set -uo pipefail

e2e_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")/lib" && pwd)
source "$e2e_lib/core.sh"
source "$e2e_lib/display.sh"
source "$e2e_lib/program.sh"
source "$e2e_lib/clipboard.sh"
source "$e2e_lib/a11y.sh"
source "$e2e_lib/window.sh"

# start_with_answer BIN_DIR: the start of a scenario about the window at
# work: eqsolver from BIN_DIR on a private display, read over the
# accessibility bus, under ru_RU.UTF-8, with X = 1 solved, so that an answer
# stands in the window and the focus in the X field.
start_with_answer() {
  e2e_init "$1"
  start_display
  need_a11y
  start_program ru_RU.UTF-8
  solve 1 "$(known_answer 1)"
}
