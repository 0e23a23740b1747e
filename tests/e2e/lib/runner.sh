# shellcheck shell=bash
# Registers the cases, prepares the display and the prefix, runs each case in
# a subshell of its own and prints one line per case and a closing count.

E2E_CASE_IDS=()
E2E_CASE_TITLES=()
E2E_CASE_COMMANDS=()

# e2e_case ID TITLE COMMAND [ARGS...]: a case; ID names its folders, and it
# passes when COMMAND returns without a failed check.
e2e_case() {
  local id=$1 title=$2
  shift 2
  E2E_CASE_IDS+=("$id")
  E2E_CASE_TITLES+=("$title")
  E2E_CASE_COMMANDS+=("$(printf '%q ' "$@")")
}

e2e_prepare() {
  E2E_BUILD=${PORTHAVEN_BUILD:-$E2E_REPO/build/windows}
  E2E_WORK=$E2E_REPO/build/e2e
  local winprobe=$E2E_BUILD/tools/winprobe/winprobe.exe
  if [ ! -f "$winprobe" ]; then
    echo "e2e: $winprobe is missing; build the windows preset first" >&2
    return 1
  fi
  # The programs under test and the setup that installs them.
  local programs=${PORTHAVEN_RELEASE:-}
  E2E_SAVER=${programs:-$E2E_BUILD/saver}/porthaven.scr
  E2E_UPGRADER=${programs:-$E2E_BUILD/upgrader}/upgrader.exe
  E2E_SETUP=${programs:-$E2E_BUILD/installer}/porthaven-setup.exe
  mkdir -p "$E2E_WORK"
  rm -rf "$E2E_WORK/cases"
  xvfb_start "$E2E_WORK" || return 1
  wineprefix_start "$E2E_WORK/wineprefix" || return 1

  # The programs read dates and numbers by the user's regional settings,
  # which Wine takes from LANG when the locale exists.
  if locale -a 2>/dev/null | grep -qix 'en_GB\.utf-\?8'; then export LANG=en_GB.UTF-8; fi
  unset LC_ALL
  export PATH="$E2E_HOME/lib/bin:$PATH"

  E2E_DRIVE_ROOT=$WINEPREFIX/drive_c/porthaven-e2e
  rm -rf "$E2E_DRIVE_ROOT"
  mkdir -p "$E2E_DRIVE_ROOT"
  cp "$winprobe" "$E2E_DRIVE_ROOT/winprobe.exe"
  E2E_WINPROBE='C:\porthaven-e2e\winprobe.exe'
}

# Stops what e2e_prepare started; the run's exit trap.
e2e_finish() {
  wineprefix_stop
  xvfb_stop
}

# e2e_run_case INDEX: runs one case in a subshell; its status is the case's.
# Call it as a plain command: under `if` or `||` bash would ignore the case's
# set -e, and a failing command would pass unnoticed.
e2e_run_case() {
  local index=$1
  E2E_CASE_ID=${E2E_CASE_IDS[$index]}
  E2E_CASE_DIR=$E2E_WORK/cases/$E2E_CASE_ID
  E2E_INSTALL_DIR=$E2E_DRIVE_ROOT/$E2E_CASE_ID
  E2E_INSTALL_WINDIR="C:\\porthaven-e2e\\$E2E_CASE_ID"
  mkdir -p "$E2E_CASE_DIR" "$E2E_INSTALL_DIR"
  export PORTHAVEN_E2E_OPENED=$E2E_CASE_DIR/opened.txt
  (
    set -eE
    trap 'e2e_note "failed: $BASH_COMMAND"' ERR
    trap e2e_end_case EXIT
    eval "${E2E_CASE_COMMANDS[$index]}"
  )
}

# e2e_main [ID...]: runs every case, or the ones named.
e2e_main() {
  e2e_prepare || return 2
  local index status passed=0 failed=0
  for index in "${!E2E_CASE_IDS[@]}"; do
    if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qxF "${E2E_CASE_IDS[$index]}"; then continue; fi
    e2e_run_case "$index"
    status=$?
    if [ "$status" -eq 0 ]; then
      passed=$((passed + 1))
      printf 'PASS  %s: %s\n' "$E2E_CASE_ID" "${E2E_CASE_TITLES[$index]}"
    else
      failed=$((failed + 1))
      printf 'FAIL  %s: %s\n' "$E2E_CASE_ID" "${E2E_CASE_TITLES[$index]}"
      sed 's/^/      /' "$E2E_CASE_DIR/failure" 2>/dev/null
      printf '      (files of the case: %s)\n' "$E2E_CASE_DIR"
    fi
  done
  printf '%d passed, %d failed\n' "$passed" "$failed"
  [ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
}
