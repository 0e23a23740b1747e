# shellcheck shell=bash
# What a case does and checks. Every check that does not hold ends the case
# through e2e_fail, with the reason in the case's folder and a screenshot of
# the display beside it. The window commands talk to the programs through
# winprobe, which runs in the same prefix.

E2E_PIDS=()          # every program the case started, for the clean-up
E2E_PROGRAM_PID=     # the program started last: the one the checks mean
E2E_PROGRAM_EXE=
E2E_BOX_TITLE=       # the message box waited for last
E2E_FRESH_PREFIX=    # the case's own prefix, when it asked for one

# How long a wait lasts by default: a guard against hangs, not a speed goal.
E2E_TIMEOUT=15

e2e_note() { printf '%s\n' "$@" >>"$E2E_CASE_DIR/failure"; }

e2e_fail() {
  e2e_note "$@"
  screenshot "$E2E_CASE_DIR/failure.png" || true
  exit 1
}

# Ends what the case left running, so that the next case starts clean.
e2e_end_case() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then
      e2e_note "clean-up: ended the program still running (pid $pid)"
      kill "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
  done
  [ -z "$E2E_FRESH_PREFIX" ] || WINEPREFIX=$E2E_FRESH_PREFIX wineserver -k </dev/null >/dev/null 2>&1 || true
}

# fresh_prefix: the rest of the case runs in a new prefix of its own, as a
# machine that never had the programs; winprobe is copied into it. It is
# made in the worker's folder, where the worker's next such case makes its
# own afresh.
fresh_prefix() {
  E2E_FRESH_PREFIX=$E2E_WORKER_DIR/fresh-prefix
  rm -rf "$E2E_FRESH_PREFIX"
  wineprefix_start "$E2E_FRESH_PREFIX" || e2e_fail "cannot make a new Wine prefix in $E2E_FRESH_PREFIX"
  mkdir -p "$WINEPREFIX/drive_c/porthaven-e2e"
  cp "$E2E_DRIVE_ROOT/winprobe.exe" "$WINEPREFIX/drive_c/porthaven-e2e/winprobe.exe"
}

# The Windows name of a file of this machine, through Wine's Z: drive.
e2e_windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# probe ARGS...: runs winprobe; its output on standard output, its
# diagnostics in the case's probe.log, its exit code as the status.
probe() {
  local status=0
  wine "$E2E_WINPROBE" "$@" </dev/null >"$E2E_CASE_DIR/probe.out" 2>"$E2E_CASE_DIR/probe.err" || status=$?
  cat "$E2E_CASE_DIR/probe.out"
  cat "$E2E_CASE_DIR/probe.err" >>"$E2E_CASE_DIR/probe.log"
  return "$status"
}

e2e_last_probe_error() { cat "$E2E_CASE_DIR/probe.err"; }

e2e_program_windows() { probe list --exe "$E2E_PROGRAM_EXE" || true; }

# install_programs NAME...: copies the programs under test (porthaven.scr,
# upgrader.exe) into the case's folder of the prefix.
install_programs() {
  local name source
  for name in "$@"; do
    case $name in
      porthaven.scr) source=$E2E_SAVER ;;
      upgrader.exe) source=$E2E_UPGRADER ;;
      *) e2e_fail "install_programs: no program named $name" ;;
    esac
    [ -f "$source" ] || e2e_fail "$name is not built: $source is missing"
    cp "$source" "$E2E_INSTALL_DIR/$name"
  done
}

# write_fixture NAME [--raw]: the case folder's file NAME from standard
# input, each line ended with CR LF as the programs' files are; --raw keeps
# the bytes as they come.
write_fixture() {
  local file=$E2E_INSTALL_DIR/$1
  if [ "${2:-}" = --raw ]; then
    cat >"$file"
  else
    local line
    : >"$file"
    while IFS= read -r line || [ -n "$line" ]; do printf '%s\r\n' "$line" >>"$file"; done
  fi
}

# start_program NAME [ARGS...]: starts an installed program in the
# background with these arguments, from the Windows system folder as the
# screen-saver machinery does. NAME may lead through folders of the case's
# install folder (FOLDER/porthaven.scr).
start_program() {
  local name=$1
  shift
  [ -f "$E2E_INSTALL_DIR/$name" ] || e2e_fail "start_program: $name is not installed"
  local run=${#E2E_PIDS[@]} exe=${name##*/}
  (cd "$WINEPREFIX/drive_c/windows/system32" && exec wine "$E2E_INSTALL_WINDIR\\${name//\//\\}" "$@") \
    </dev/null >"$E2E_CASE_DIR/$exe.$run.out" 2>"$E2E_CASE_DIR/$exe.$run.err" &
  E2E_PROGRAM_PID=$!
  E2E_PROGRAM_EXE=$exe
  E2E_PIDS+=("$E2E_PROGRAM_PID")
}

# open_document EXE FILE: opens a file of this machine through its
# registered file type, as a double-click does, and waits in the background
# for the program EXE that the type starts; its exit code is the program's.
open_document() {
  local run=${#E2E_PIDS[@]}
  wine start /wait /unix "$2" </dev/null >"$E2E_CASE_DIR/$1.$run.out" 2>"$E2E_CASE_DIR/$1.$run.err" &
  E2E_PROGRAM_PID=$!
  E2E_PROGRAM_EXE=$1
  E2E_PIDS+=("$E2E_PROGRAM_PID")
}

e2e_program_running() { kill -0 "$E2E_PROGRAM_PID" 2>/dev/null; }

# Collects the ended program's exit code into E2E_PROGRAM_STATUS (not in a
# subshell: only this shell can wait for its children).
e2e_collect_status() {
  E2E_PROGRAM_STATUS=0
  wait "$E2E_PROGRAM_PID" || E2E_PROGRAM_STATUS=$?
}

# expect_exit CODE [SECONDS]: the program ends, with this exit code.
expect_exit() {
  local expected=$1 timeout=${2:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + timeout))
  while e2e_program_running; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      e2e_fail "$E2E_PROGRAM_EXE did not end within ${timeout}s; its windows:" "$(e2e_program_windows)"
    fi
    sleep 0.1
  done
  e2e_collect_status
  [ "$E2E_PROGRAM_STATUS" -eq "$expected" ] ||
    e2e_fail "$E2E_PROGRAM_EXE ended with exit code $E2E_PROGRAM_STATUS, not $expected"
}

# expect_no_window: the program has no visible top-level window now.
expect_no_window() {
  local windows status=0
  windows=$(probe list --exe "$E2E_PROGRAM_EXE") || status=$?
  case $status in
    0) e2e_fail "$E2E_PROGRAM_EXE shows windows:" "$windows" ;;
    1) ;;
    *) e2e_fail "winprobe list failed: $(e2e_last_probe_error)" ;;
  esac
}

# wait_for_box TITLE [SECONDS]: the program shows a message box so titled.
wait_for_box() {
  local title=$1 timeout=${2:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + timeout))
  until probe wait --exe "$E2E_PROGRAM_EXE" --class '#32770' --title "$title" --timeout 1 >/dev/null; do
    if ! e2e_program_running; then
      e2e_collect_status
      e2e_fail "$E2E_PROGRAM_EXE ended (exit code $E2E_PROGRAM_STATUS) without a box titled \"$title\""
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      e2e_fail "no box titled \"$title\" within ${timeout}s; the windows of $E2E_PROGRAM_EXE:" "$(e2e_program_windows)"
    fi
  done
  E2E_BOX_TITLE=$title
}

# box_text FILE: the text of the box waited for, byte for byte, into FILE.
box_text() {
  probe box-text --exe "$E2E_PROGRAM_EXE" --title "$E2E_BOX_TITLE" --raw "$(e2e_windows_path "$1")" >/dev/null ||
    e2e_fail "cannot read the text of the box \"$E2E_BOX_TITLE\": $(e2e_last_probe_error)"
}

# A text file with CR and TAB made visible, for a readable difference.
e2e_visible() { sed -e 's/\r/\\r/g' -e 's/\t/\\t/g' "$1"; }

# expect_box_text TEXT: the box's text is exactly TEXT.
expect_box_text() {
  local expected=$E2E_CASE_DIR/box-text.expected actual=$E2E_CASE_DIR/box-text.shown
  printf '%s' "$1" >"$expected"
  box_text "$actual"
  cmp -s "$expected" "$actual" ||
    e2e_fail "the text of the box \"$E2E_BOX_TITLE\" differs (- expected, + shown):" \
      "$(diff -u <(e2e_visible "$expected") <(e2e_visible "$actual") | tail -n +3)"
}

# expect_box_buttons CAPTION...: the box has exactly these buttons, in order.
expect_box_buttons() {
  local lines shown
  lines=$(probe box-buttons --exe "$E2E_PROGRAM_EXE" --title "$E2E_BOX_TITLE") ||
    e2e_fail "cannot list the buttons of the box \"$E2E_BOX_TITLE\": $(e2e_last_probe_error)"
  shown=$(printf '%s\n' "$lines" | cut -f 6 | paste -sd ' ')
  [ "$shown" = "$*" ] || e2e_fail "the box \"$E2E_BOX_TITLE\" has the buttons \"$shown\", not \"$*\""
}

# press BUTTON [WINDOW OPTIONS...]: presses a button by caption or id, in
# the box waited for last, or in the program's window that the winprobe
# options (--title, --class...) name.
press() {
  local button=$1
  shift
  local window=("$@")
  [ $# -gt 0 ] || window=(--class '#32770' --title "$E2E_BOX_TITLE")
  probe press --exe "$E2E_PROGRAM_EXE" "${window[@]}" "$button" >/dev/null ||
    e2e_fail "cannot press \"$button\": $(e2e_last_probe_error)"
}

# send_key [OPTIONS] KEY...: posts key strokes to the program's topmost
# window, or to the window or control the winprobe options name.
send_key() {
  probe key --exe "$E2E_PROGRAM_EXE" "$@" >/dev/null || e2e_fail "cannot send the keys $*: $(e2e_last_probe_error)"
}

# click [OPTIONS] [X Y]: a left click (--right: a right one) in the
# program's topmost window, or on the control the options name; at its
# centre unless X Y (client coordinates) are given.
click() {
  probe click --exe "$E2E_PROGRAM_EXE" "$@" >/dev/null || e2e_fail "cannot click $*: $(e2e_last_probe_error)"
}

# move_mouse [OPTIONS] X Y: moves the pointer to X Y in the program's window.
move_mouse() {
  probe move --exe "$E2E_PROGRAM_EXE" "$@" >/dev/null || e2e_fail "cannot move the pointer to $*: $(e2e_last_probe_error)"
}

# expect_priority CLASS WINDOW OPTIONS...: the process of the program's
# window that the winprobe options name runs at this priority class.
expect_priority() {
  local expected=$1 shown
  shift
  shown=$(probe priority --exe "$E2E_PROGRAM_EXE" "$@") || e2e_fail "cannot read the priority: $(e2e_last_probe_error)"
  [ "$shown" = "$expected" ] || e2e_fail "$E2E_PROGRAM_EXE runs at $shown priority, not $expected"
}

# screenshot FILE: the whole display as a PNG.
screenshot() { xwd -root -silent -display "$DISPLAY" | convert xwd:- "png:$1"; }

# opened_addresses: what the program handed to the browser, one per line.
opened_addresses() { cat "$PORTHAVEN_E2E_OPENED" 2>/dev/null || true; }
