# shellcheck shell=bash
# Registers the cases and runs them side by side on workers, each with a
# work folder, a Wine prefix (a copy of the one template) and an X display
# of its own. A worker takes the next case no other has taken and runs it
# in a subshell of its own, until none is left. One line per case, in the
# order of registration, as soon as the cases before it are known; then a
# closing count.

E2E_CASE_IDS=()
E2E_CASE_TITLES=()
E2E_CASE_COMMANDS=()
E2E_WORKER_PIDS=()
E2E_CASE_PID=        # in a worker: the subshell of the case it runs now

# e2e_case ID TITLE COMMAND [ARGS...]: a case; ID names its folders, and it
# passes when COMMAND returns without a failed check.
e2e_case() {
  local id=$1 title=$2
  shift 2
  E2E_CASE_IDS+=("$id")
  E2E_CASE_TITLES+=("$title")
  E2E_CASE_COMMANDS+=("$(printf '%q ' "$@")")
}

# What every worker shares: the programs under test, the settings of the
# run and the folders of build/e2e. A case's files stay in cases/ID; the
# workers' prefixes go when the workers end; durations keeps how long each
# case took last, for the order in which the next run hands them out.
e2e_prepare() {
  E2E_BUILD=${PORTHAVEN_BUILD:-$E2E_REPO/build/windows}
  E2E_WORK=$E2E_REPO/build/e2e
  E2E_WINPROBE_BUILT=$E2E_BUILD/tools/winprobe/winprobe.exe
  if [ ! -f "$E2E_WINPROBE_BUILT" ]; then
    echo "e2e: $E2E_WINPROBE_BUILT is missing; build the windows preset first" >&2
    return 1
  fi
  # The programs under test and the setup that installs them.
  local programs=${PORTHAVEN_RELEASE:-}
  E2E_SAVER=${programs:-$E2E_BUILD/saver}/porthaven.scr
  E2E_UPGRADER=${programs:-$E2E_BUILD/upgrader}/upgrader.exe
  E2E_SETUP=${programs:-$E2E_BUILD/installer}/porthaven-setup.exe
  mkdir -p "$E2E_WORK"
  find "$E2E_WORK" -mindepth 1 -maxdepth 1 ! -name durations -exec rm -rf {} +
  mkdir -p "$E2E_WORK/cases" "$E2E_WORK/workers" "$E2E_WORK/taken" "$E2E_WORK/results"
  touch "$E2E_WORK/durations"
  e2e_load_durations

  # The programs read dates and numbers by the user's regional settings,
  # which Wine takes from LANG when the locale exists.
  if locale -a 2>/dev/null | grep -qix 'en_GB\.utf-\?8'; then export LANG=en_GB.UTF-8; fi
  unset LC_ALL
  export PATH="$E2E_HOME/lib/bin:$PATH"
  E2E_WINPROBE='C:\porthaven-e2e\winprobe.exe'
}

# e2e_worker_count CASES: as many workers as cores this run may use (nproc
# heeds an affinity mask such as taskset's), but no more than GiB of memory
# free (a worker's Wine programs, display and prefix take less than one)
# nor than there are cases. PORTHAVEN_E2E_WORKERS sets the number.
e2e_worker_count() {
  local cases=$1 count cores memory
  if [ -n "${PORTHAVEN_E2E_WORKERS:-}" ]; then
    count=$PORTHAVEN_E2E_WORKERS
  else
    cores=$(nproc)
    memory=$(awk '$1 == "MemAvailable:" { print int($2 / 1048576) }' /proc/meminfo)
    count=$((cores < memory ? cores : memory))
  fi
  [ "$count" -le "$cases" ] || count=$cases
  [ "$count" -ge 1 ] || count=1
  echo "$count"
}

# How long each case took when it last ran, from durations ("ID SECONDS").
e2e_load_durations() {
  declare -gA E2E_DURATIONS=()
  local id seconds
  while read -r id seconds; do E2E_DURATIONS[$id]=$seconds; done <"$E2E_WORK/durations"
}

# e2e_queue INDEX...: these cases, the longest first by their last run (a
# case not timed yet first of all), so that no long case starts last.
e2e_queue() {
  local index
  for index in "$@"; do printf '%s %s\n' "${E2E_DURATIONS[${E2E_CASE_IDS[$index]}]:-inf}" "$index"; done |
    sort -k1,1gr -k2,2n | cut -d ' ' -f 2
}

# e2e_run_case INDEX: runs one case in a subshell, its output into the
# case's folder; its status is the case's. Call it as a plain command:
# under `if` or `||` bash would ignore the case's set -e, and a failing
# command would pass unnoticed. The worker waits for the subshell, so that
# a worker that is ended can end the case first.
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
  ) </dev/null >"$E2E_CASE_DIR/output" 2>&1 &
  E2E_CASE_PID=$!
  wait "$E2E_CASE_PID"
}

# The worker's display and prefix, with winprobe in the prefix's folder of
# the cases.
e2e_worker_start() {
  xvfb_start "$E2E_WORKER_DIR" || return 1
  wineprefix_start "$E2E_WORKER_DIR/wineprefix" || return 1
  E2E_DRIVE_ROOT=$WINEPREFIX/drive_c/porthaven-e2e
  mkdir -p "$E2E_DRIVE_ROOT"
  cp "$E2E_WINPROBE_BUILT" "$E2E_DRIVE_ROOT/winprobe.exe"
}

# The worker's exit trap, also when the run is cut short: a case still
# running ends first (its clean-up ends its programs), then everything of
# the worker's prefixes and its display.
e2e_worker_finish() {
  trap '' INT TERM
  if [ -n "$E2E_CASE_PID" ] && kill "$E2E_CASE_PID" 2>/dev/null; then wait "$E2E_CASE_PID"; fi
  # A case cut short may leave the server of its own prefix running.
  [ ! -d "$E2E_WORKER_DIR/fresh-prefix" ] ||
    WINEPREFIX=$E2E_WORKER_DIR/fresh-prefix wineserver -k </dev/null >/dev/null 2>&1 || true
  wineprefix_stop
  xvfb_stop
  rm -rf "$E2E_WORKER_DIR/wineprefix" "$E2E_WORKER_DIR/fresh-prefix"
}

# e2e_worker NUMBER INDEX...: runs a background worker, which takes the
# cases of this queue that no other worker has taken (mkdir takes one, as
# only one mkdir of a folder succeeds). Each result goes into
# results/INDEX: the case's status, its seconds and the worker's number.
e2e_worker() {
  local number=$1
  shift
  E2E_WORKER_DIR=$E2E_WORK/workers/$number
  mkdir -p "$E2E_WORKER_DIR"
  (
    trap e2e_worker_finish EXIT
    if ! e2e_worker_start; then
      touch "$E2E_WORKER_DIR/failed"
      exit 1
    fi
    local index started status
    for index in "$@"; do
      mkdir "$E2E_WORK/taken/$index" 2>/dev/null || continue
      started=$SECONDS
      e2e_run_case "$index"
      status=$?
      E2E_CASE_PID=
      printf '%s %s %s\n' "$status" "$((SECONDS - started))" "$number" >"$E2E_WORK/results/$index.part"
      mv "$E2E_WORK/results/$index.part" "$E2E_WORK/results/$index"
    done
  ) </dev/null >"$E2E_WORKER_DIR/log" 2>&1 &
  E2E_WORKER_PIDS+=("$!")
}

e2e_workers_running() {
  local pid
  for pid in "${E2E_WORKER_PIDS[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then return 0; fi
  done
  return 1
}

# e2e_await_result INDEX: waits until the case has a result; fails when no
# worker is left to give it one.
e2e_await_result() {
  local result=$E2E_WORK/results/$1
  until [ -f "$result" ]; do
    if ! e2e_workers_running; then
      [ -f "$result" ]
      return
    fi
    sleep 0.1
  done
}

# Ends the workers that still run, which stop their displays and prefixes;
# the run's exit trap.
e2e_finish() {
  local pid
  for pid in "${E2E_WORKER_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait
}

# e2e_keep_durations INDEX...: how long these cases took now replaces
# their earlier times in durations.
e2e_keep_durations() {
  local index status seconds _ id
  for index in "$@"; do
    [ -f "$E2E_WORK/results/$index" ] || continue
    read -r status seconds _ <"$E2E_WORK/results/$index"
    E2E_DURATIONS[${E2E_CASE_IDS[$index]}]=$seconds
  done
  for id in "${!E2E_DURATIONS[@]}"; do printf '%s %s\n' "$id" "${E2E_DURATIONS[$id]}"; done |
    sort >"$E2E_WORK/durations.new"
  mv "$E2E_WORK/durations.new" "$E2E_WORK/durations"
}

# e2e_count N NOUN: "1 case", "2 cases".
e2e_count() { if [ "$1" -eq 1 ]; then printf '1 %s' "$2"; else printf '%d %ss' "$1" "$2"; fi; }

# e2e_main [ID...]: runs every case, or the ones named.
e2e_main() {
  e2e_prepare || return 2
  local index selected=()
  for index in "${!E2E_CASE_IDS[@]}"; do
    if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qxF "${E2E_CASE_IDS[$index]}"; then continue; fi
    selected+=("$index")
  done
  local workers queue=() number
  workers=$(e2e_worker_count "${#selected[@]}")
  mapfile -t queue < <(e2e_queue "${selected[@]}")
  printf 'e2e: %s on %s\n' "$(e2e_count "${#selected[@]}" case)" "$(e2e_count "$workers" worker)"
  for ((number = 1; number <= workers; number++)); do e2e_worker "$number" "${queue[@]}"; done

  local passed=0 failed=0 status seconds worker title
  for index in "${selected[@]}"; do
    E2E_CASE_ID=${E2E_CASE_IDS[$index]}
    E2E_CASE_DIR=$E2E_WORK/cases/$E2E_CASE_ID
    title=${E2E_CASE_TITLES[$index]}
    if ! e2e_await_result "$index"; then
      failed=$((failed + 1))
      printf 'FAIL  %s: %s\n' "$E2E_CASE_ID" "$title"
      printf '      not run: no worker was left to run it\n'
      continue
    fi
    read -r status seconds worker <"$E2E_WORK/results/$index"
    if [ "$status" -eq 0 ]; then
      passed=$((passed + 1))
      printf 'PASS  %s: %s\n' "$E2E_CASE_ID" "$title"
    else
      failed=$((failed + 1))
      printf 'FAIL  %s: %s\n' "$E2E_CASE_ID" "$title"
      sed 's/^/      /' "$E2E_CASE_DIR/failure" 2>/dev/null
      if [ -s "$E2E_CASE_DIR/output" ]; then
        printf '      its output:\n'
        sed 's/^/        /' "$E2E_CASE_DIR/output"
      fi
      printf '      (files of the case: %s; worker %s, %s s)\n' "$E2E_CASE_DIR" "$worker" "$seconds"
    fi
  done
  wait
  e2e_keep_durations "${selected[@]}"

  local unstarted=0
  for ((number = 1; number <= workers; number++)); do
    [ -f "$E2E_WORK/workers/$number/failed" ] || continue
    unstarted=$((unstarted + 1))
    printf 'e2e: worker %d could not start:\n' "$number"
    sed 's/^/      /' "$E2E_WORK/workers/$number/log"
  done
  printf '%d passed, %d failed\n' "$passed" "$failed"
  [ "$failed" -eq 0 ] && [ "$passed" -gt 0 ] && [ "$unstarted" -eq 0 ]
}
