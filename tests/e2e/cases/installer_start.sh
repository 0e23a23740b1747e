# shellcheck shell=bash
# The settings window's offer to start the Internet-service installer, with
# the saver in a folder whose path has blanks (C:\Trap Folder\saver) and a
# program planted at C:\Trap.exe, where Windows would look first for a bare
# command line "C:\Trap Folder\saver\...". The planted program and the
# installer are copies of the marker program, which leaves <itself>.ran.

INSTALLER_NAME=setup_ashmoore_internet_access.exe

installer_marker_program() { printf '%s' "$E2E_BUILD/tests/win/marker_program.exe"; }

# Clears the folders of an earlier run and moves this case's install folder.
installer_prepare_trap() {
  local drive=$WINEPREFIX/drive_c
  rm -rf "$drive/Trap Folder" "$drive/Trap.exe" "$drive/Trap.exe.ran"
  E2E_INSTALL_DIR="$drive/Trap Folder/saver"
  E2E_INSTALL_WINDIR='C:\Trap Folder\saver'
  mkdir -p "$E2E_INSTALL_DIR"
  [ -f "$(installer_marker_program)" ] || e2e_fail "the marker program is not built: $(installer_marker_program)"
  cp "$(installer_marker_program)" "$drive/Trap.exe"
}

installer_expect_trap_unused() {
  [ ! -e "$WINEPREFIX/drive_c/Trap.exe.ran" ] ||
    e2e_fail "C:\\Trap.exe ran, started as: $(cat "$WINEPREFIX/drive_c/Trap.exe.ran")"
}

# Presses the ISP offer's Install button and answers Yes to the question.
installer_press_install() {
  press '&Install Ashmoore Internet now!' --title "$SETUP_TITLE"
  wait_for_box "Install Ashmoore Internet?"
  press '&Yes'
}

installer_starts_only_itself() {
  installer_prepare_trap
  setup_open calls-offer
  # The ISP offer and its button show after 20 seconds.
  sleep 21

  # No installer: lines C, and nothing else has started.
  installer_press_install
  wait_for_box "Couldn't find the Ashmoore Internet Installer file."
  expect_box_text "$(crlf_lines \
    "Could not find the Ashmoore Internet installer file. " \
    "" \
    "Please go to $SITE_BASE/uk/ and download it. ")"
  screenshot "$E2E_CASE_DIR/not-found.png"
  press OK
  probe wait-gone --exe porthaven.scr --class '#32770' --timeout 5 >/dev/null || e2e_fail "the message stays after OK"
  installer_expect_trap_unused

  # The installer in place: it starts, as the file it is, and nothing is shown.
  cp "$(installer_marker_program)" "$E2E_INSTALL_DIR/$INSTALLER_NAME"
  installer_press_install
  local ran=$E2E_INSTALL_DIR/$INSTALLER_NAME.ran deadline=$((SECONDS + E2E_TIMEOUT))
  until [ -e "$ran" ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the installer did not run within ${E2E_TIMEOUT}s"
    sleep 0.2
  done
  sleep 1  # a message would follow the start at once
  probe wait-gone --exe porthaven.scr --class '#32770' --timeout 1 >/dev/null ||
    e2e_fail "a message box came up after the installer started:" "$(e2e_program_windows)"
  local expected="\"C:\\Trap Folder\\saver\\$INSTALLER_NAME\""
  [ "$(cat "$ran")" = "$expected" ] || e2e_fail "the installer was started as $(cat "$ran"), not $expected"
  installer_expect_trap_unused
  press '&Cancel' --title "$SETUP_TITLE"
  expect_exit 0
  rm -rf "$WINEPREFIX/drive_c/Trap Folder" "$WINEPREFIX/drive_c/Trap.exe"
}

e2e_case installer-start "saver in C:\\Trap Folder\\saver, C:\\Trap.exe planted: no installer gives lines C and starts nothing; the installer itself starts silently" \
  installer_starts_only_itself
