# shellcheck shell=bash
# The setup program run over an installed saver: it keeps a team database
# as new as its own or newer, by the saver's own reading of the version line
# (the table the saver's reader is tested against), and the switch and
# settings files the user changed; it puts no older version over a newer
# one unless asked. Its log says what it did with each file.

INSTALLER_VERSION_LINES=$E2E_REPO/tests/fixtures/database_versions.tsv
INSTALLER_SHIPPED=$E2E_REPO/data/porthaven.sdf

# installer_expect_log LINE: the setup log holds this line.
installer_expect_log() {
  local log
  log=$(installer_log)
  [ -f "$log" ] || e2e_fail "setup wrote no log: $log is missing"
  grep -qxF "$1"$'\r' "$log" || e2e_fail "the setup log does not say \"$1\"; it holds:" "$(tr -d '\r' <"$log")"
}

# installer_write_database VERSION-LINE: the installed team database, with
# this line 4 and the lines around it that the reader's host test writes.
installer_write_database() {
  printf 'porthaven\r\nPorthaven test database\r\nVersion tests\r\n%s\r\nFree\r\n1\r\n' "$1" \
    >"$(installer_windows_dir)/porthaven.sdf"
}

installer_keeps_what_is_newer() {
  fresh_prefix
  installer_setup /S
  installer_expect_log 'Wrote the switch file C:\windows\porthaven_ssargs.ini, with the switches /s and /c, as there was none.'
  installer_expect_log 'Wrote the settings file C:\windows\porthaven_config.ini, with the default delay of 7 seconds, as there was none.'

  printf '/x,/y\r\n' >"$(installer_windows_dir)/porthaven_ssargs.ini"
  printf '3\r\n' >"$(installer_windows_dir)/porthaven_config.ini"
  rm -f "$(installer_log)"
  installer_setup /S
  installer_expect_file porthaven_ssargs.ini <(printf '/x,/y\r\n')
  installer_expect_file porthaven_config.ini <(printf '3\r\n')
  installer_expect_log 'Kept the switch file C:\windows\porthaven_ssargs.ini.'
  installer_expect_log 'Kept the settings file C:\windows\porthaven_config.ini, with the settings saved in it.'

  local shipped row version line installed=$E2E_CASE_DIR/installed.sdf kept
  shipped=$(sed -n '4{s/\r$//;p}' "$INSTALLER_SHIPPED")
  [[ $shipped =~ ^[0-9]+$ ]] || e2e_fail "line 4 of the shipped database is not a plain number: \"$shipped\""
  while IFS= read -r row; do
    case $row in '#'* | '') continue ;; esac
    version=${row%%$'\t'*}
    line=${row#*$'\t'}
    installer_write_database "$line"
    cp "$(installer_windows_dir)/porthaven.sdf" "$installed"
    rm -f "$(installer_log)"
    installer_setup /S
    if [ "$version" -ge "$shipped" ]; then
      kept=$installed
      installer_expect_log "Kept the installed team database, version $version; this setup brings version $shipped."
    else
      kept=$INSTALLER_SHIPPED
      installer_expect_log "Installed the team database, version $shipped, over one of version $version."
    fi
    cmp -s "$kept" "$(installer_windows_dir)/porthaven.sdf" ||
      e2e_fail "over a database whose line 4 is \"$line\" (version $version), setup left the wrong one: not $kept"
  done <"$INSTALLER_VERSION_LINES"
}

# A later version's install, as far as setup can tell: its uninstall entry
# and a saver of its own.
installer_fake_later_version() {
  wine reg add "$INSTALLER_UNINSTALL_KEY" /v DisplayVersion /d 2 /f </dev/null >/dev/null 2>&1 ||
    e2e_fail "cannot change the uninstall entry's version"
  printf 'a later saver' >"$(installer_windows_dir)/porthaven.scr"
}

installer_expect_later_version_kept() {
  installer_expect_file porthaven.scr <(printf 'a later saver')
  installer_expect_value "$INSTALLER_UNINSTALL_KEY" DisplayVersion REG_SZ 2
}

# Starts the setup program in the background, as a user double-clicks it.
installer_start_setup() {
  local setup run=${#E2E_PIDS[@]}
  setup=$(installer_setup_program)
  wine "$setup" </dev/null >"$E2E_CASE_DIR/setup.$run.out" 2>&1 &
  E2E_PROGRAM_PID=$!
  E2E_PROGRAM_EXE=porthaven-setup.exe
  E2E_PIDS+=("$E2E_PROGRAM_PID")
}

# installer_next_page BUTTON: presses this button of the setup's pages once
# it shows.
installer_next_page() {
  probe wait --exe porthaven-setup.exe --class '#32770' --timeout 60 >/dev/null || e2e_fail "the setup shows no page"
  local deadline=$((SECONDS + 60))
  until probe press --exe porthaven-setup.exe --class '#32770' "$1" >/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the setup's pages show no button \"$1\":" \
      "$(probe children --exe porthaven-setup.exe --class '#32770' || true)"
    sleep 0.5
  done
}

installer_refuses_to_downgrade() {
  fresh_prefix
  installer_setup /S
  installer_fake_later_version

  rm -f "$(installer_log)"
  installer_setup_ends 3 /S
  installer_expect_later_version_kept
  installer_expect_log "Setup stopped: version 2 of $PRODUCT_NAME is installed, newer than this setup's version $APP_VERSION; nothing was changed."

  # A user is asked; No leaves the later version as it is.
  installer_start_setup
  wait_for_box "$PRODUCT_NAME Setup" 60
  expect_box_text "$(crlf_lines \
    "Version 2 of $PRODUCT_NAME is installed, newer than version $APP_VERSION, which this setup brings." \
    "" \
    "Replace the newer version with version $APP_VERSION?")"
  expect_box_buttons '&Yes' '&No'
  screenshot "$E2E_CASE_DIR/downgrade-question.png"
  press '&No'
  expect_exit 3 60
  installer_expect_later_version_kept

  # Yes goes on to the setup's pages, which install this version.
  installer_start_setup
  wait_for_box "$PRODUCT_NAME Setup" 60
  press '&Yes'
  installer_next_page '&Next >'
  installer_next_page '&Install'
  installer_next_page '&Finish'
  expect_exit 0 60
  installer_expect_installed
  installer_expect_registered
}

e2e_case installer-keep "setup /S writes the switch and settings files where there are none and says so in its log; again, it keeps them changed, and an installed database as new as its own or newer by the saver's reading of each version line of the shared table" \
  installer_keeps_what_is_newer
e2e_case installer-downgrade "over a later version setup /S stops with exit code 3 and a line in its log; a user is asked, No keeps the later version, Yes installs this one" \
  installer_refuses_to_downgrade
