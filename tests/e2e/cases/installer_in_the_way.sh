# shellcheck shell=bash
# The setup program where its files cannot simply go: a folder of the same
# name in the Windows directory, a saver or an upgrader still running. Setup
# ends the installed programs it finds running; anything else in the way
# stops it before it changes anything, with a line in its log, a box for a
# user and exit code 2.

INSTALLER_STOPPED=2

# installer_snapshot FILE: what setup could change, into FILE: every name
# under the Windows directory, the content of the files of ours there (and
# of any file setup put into a folder of the same name), the registry keys
# setup writes.
installer_snapshot() {
  local key
  {
    installer_listing
    (cd "$(installer_windows_dir)" &&
      find . -maxdepth 2 -type f \( -path './porthaven*' -o -path './upgrader.exe*' \) -exec sha256sum {} + |
      LC_ALL=C sort -k 2)
    for key in 'HKLM\Software\Classes\.sdf' "HKLM\\Software\\Classes\\$INSTALLER_PROGID" \
      "$INSTALLER_UNINSTALL_KEY" "$INSTALLER_DESKTOP_KEY"; do
      printf '[%s]\n' "$key"
      wine reg query "$key" /s </dev/null 2>/dev/null | tr -d '\r' || true
    done
  } >"$1"
}

# installer_expect_unchanged SNAPSHOT: setup changed nothing since SNAPSHOT.
installer_expect_unchanged() {
  installer_snapshot "$1.after"
  cmp -s "$1" "$1.after" || e2e_fail "setup changed what it stopped over (- before, + after):" \
    "$(diff -u "$1" "$1.after" | tail -n +3)"
}

# An install whose programs differ from the ones this setup brings, as an
# older version's would: a setup that went on would show in their content.
installer_older_install() {
  installer_setup /S
  printf 'older' >>"$(installer_windows_dir)/porthaven.scr"
  printf 'older' >>"$(installer_windows_dir)/upgrader.exe"
}

# installer_wait_for_setup_box: a message box of the setup. It has the
# title of the setup's own window, so the wait is for its text.
installer_wait_for_setup_box() {
  local deadline=$((SECONDS + 60))
  until probe box-text --exe porthaven-setup.exe --title "$PRODUCT_NAME Setup" >/dev/null; do
    e2e_program_running || { e2e_collect_status; e2e_fail "setup ended (exit code $E2E_PROGRAM_STATUS) without a box"; }
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "setup shows no box; its windows:" "$(e2e_program_windows)"
    sleep 0.5
  done
  E2E_BOX_TITLE="$PRODUCT_NAME Setup"
}

installer_folder_line() { printf 'C:\\windows\\%s is a folder, so setup cannot put its file %s there.' "$1" "$1"; }

# Each row: the files of setup that are folders, one run each.
INSTALLER_FOLDER_ROWS=(
  porthaven.sdf
  porthaven_config.ini
  porthaven_ssargs.ini
  porthaven.scr
  upgrader.exe
  "porthaven.sdf porthaven_ssargs.ini"
)

# installer_make_folders NAME...: each of setup's files so named becomes a
# folder with a file of the user's inside.
installer_make_folders() {
  local name
  for name in "$@"; do
    rm -f "$(installer_windows_dir)/$name"
    mkdir "$(installer_windows_dir)/$name"
    printf 'a file of the user'"'"'s\r\n' >"$(installer_windows_dir)/$name/notes.txt"
  done
}

installer_stops_at_folders() {
  fresh_prefix
  installer_older_install
  local kept=$E2E_CASE_DIR/installed row name
  mkdir -p "$kept"
  cp "$(installer_windows_dir)"/{porthaven.scr,upgrader.exe,porthaven.sdf,porthaven_config.ini,porthaven_ssargs.ini} "$kept/"
  for row in "${INSTALLER_FOLDER_ROWS[@]}"; do
    # shellcheck disable=SC2086 # a row is a list of names
    installer_make_folders $row
    installer_snapshot "$E2E_CASE_DIR/before"
    rm -f "$(installer_log)"
    installer_setup_ends "$INSTALLER_STOPPED" /S
    installer_expect_unchanged "$E2E_CASE_DIR/before"
    for name in $row; do installer_expect_log "$(installer_folder_line "$name")"; done
    installer_expect_log "Setup stopped: nothing was changed."
    for name in $row; do
      rm -rf "$(installer_windows_dir)/$name"
      cp "$kept/$name" "$(installer_windows_dir)/$name"
    done
  done

  # A user is told in a box, before any page.
  installer_make_folders porthaven.sdf
  installer_snapshot "$E2E_CASE_DIR/before"
  installer_start_setup
  installer_wait_for_setup_box
  expect_box_text "$(crlf_lines "$(installer_folder_line porthaven.sdf)" "" \
    "Nothing was changed. Move or remove what stands in the way, then run setup again.")"
  expect_box_buttons OK
  sleep 1  # the box paints after its text is set; the picture is for a reader
  screenshot "$E2E_CASE_DIR/folder-box.png"
  press OK
  expect_exit "$INSTALLER_STOPPED" 60
  installer_expect_unchanged "$E2E_CASE_DIR/before"
}

installer_replaces_running_programs() {
  fresh_prefix
  installer_older_install
  E2E_INSTALL_DIR=$(installer_windows_dir)
  E2E_INSTALL_WINDIR='C:\windows'
  start_program porthaven.scr /s
  local saver=$E2E_PROGRAM_PID
  probe wait --exe porthaven.scr --title "$SAVER_CAPTION" --timeout 60 >/dev/null ||
    e2e_fail "no window captioned \"$SAVER_CAPTION\"" "$(e2e_program_windows)"
  start_program upgrader.exe 'C:\no such download.sdf'
  wait_for_box "Screensaver upgrade" 60

  rm -f "$(installer_log)"
  installer_setup /S
  installer_expect_installed
  installer_expect_log 'Ended the running C:\windows\porthaven.scr.'
  installer_expect_log 'Ended the running C:\windows\upgrader.exe.'
  # Both were ended, as a task manager ends a program.
  expect_exit 1 60
  E2E_PROGRAM_PID=$saver
  E2E_PROGRAM_EXE=porthaven.scr
  expect_exit 1 60
}

installer_stops_over_a_held_saver() {
  fresh_prefix
  installer_older_install
  installer_hold_the_saver
  local held=$E2E_PROGRAM_PID
  local stopped='Setup stopped: C:\windows\porthaven.scr is in use and cannot be replaced; nothing was changed.'

  installer_snapshot "$E2E_CASE_DIR/before"
  rm -f "$(installer_log)"
  installer_setup_ends "$INSTALLER_STOPPED" /S
  installer_expect_unchanged "$E2E_CASE_DIR/before"
  installer_expect_log "$stopped"

  # A user is told in a box once the pages are through.
  installer_start_setup
  installer_next_page '&Next >'
  installer_next_page '&Install'
  installer_wait_for_setup_box
  expect_box_text "$(crlf_lines 'C:\windows\porthaven.scr is in use and cannot be replaced.' "" \
    "Nothing was changed. Close the program that uses it, or restart Windows, then run setup again.")"
  sleep 1
  screenshot "$E2E_CASE_DIR/in-use-box.png"
  press OK
  expect_exit "$INSTALLER_STOPPED" 60
  installer_expect_unchanged "$E2E_CASE_DIR/before"

  kill "$held" 2>/dev/null || true
  rm -rf "$WINEPREFIX/drive_c/Elsewhere"
}

e2e_case installer-folders "a folder where setup puts each of its files (and two at once): setup /S exits 2, names each in its log and changes nothing; a user gets a box" \
  installer_stops_at_folders
e2e_case installer-running "setup /S over a running saver and upgrader ends both and installs its programs" \
  installer_replaces_running_programs
e2e_case installer-held "setup over a saver it cannot end (run through a second name of the file): /S exits 2 and changes nothing; a user gets a box" \
  installer_stops_over_a_held_saver
