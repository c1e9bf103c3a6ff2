# Start-up counted rather than timed: the instructions a program executes
# from its first one (in the dynamic loader) until it enters Qt's event loop
# (QApplication::exec, after the window has been shown), under valgrind's
# callgrind. A count does not depend on the machine's load, so it shows a
# difference too small to stand out of the timings' noise. Source it; needs
# a display in DISPLAY.

# count_startup_instructions PROGRAM FOLDER: prints "TOTAL LOADER", the
# instructions in all and those in the dynamic loader (ld.so) alone; returns
# 1 (saying why) when the count could not be made.
count_startup_instructions() {
  local program=$1 folder=$2 pid dump i
  mkdir -p "$folder"
  valgrind --tool=callgrind --dump-before='QApplication::exec*' --callgrind-out-file="$folder/callgrind.%p" \
    "$program" >"$folder/program.log" 2>&1 &
  pid=$!
  dump=$folder/callgrind.$pid.1
  # The dump is written in full before the program goes on; 120 s at most.
  for ((i = 0; i < 1200; i++)); do
    [ -f "$dump" ] && grep -q '^totals:' "$dump" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if ! grep -q '^totals:' "$dump" 2>/dev/null; then
    echo "bench: no callgrind count of $program: $(tail -3 "$folder/program.log")" >&2
    return 1
  fi
  callgrind_annotate --inclusive=no --threshold=100 "$dump" 2>/dev/null | awk '
    / PROGRAM TOTALS/ { gsub(/,/, "", $1); total = $1 }
    /\[.*\/ld-linux[^]]*\]$/ { gsub(/,/, "", $1); loader += $1 }
    END { if (total == "") exit 1; printf "%d %d\n", total, loader }'
}
