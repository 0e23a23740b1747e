# shellcheck shell=bash
# The uninstaller as a user meets it: its page names the folder it removes
# the files from, and a saver still running is no reason to leave its file
# behind.

installer_uninstaller_window() { probe wait --exe Un.exe --class '#32770' --timeout 60 >/dev/null; }

installer_removes_a_running_saver() {
  fresh_prefix
  installer_note_before
  installer_setup /S

  # The uninstaller runs on from a copy of itself, named Un.exe.
  wine "$INSTALLER_UNINSTALLER" </dev/null >>"$E2E_CASE_DIR/uninstall.out" 2>&1 ||
    e2e_fail "the uninstaller ended with exit code $?"
  installer_uninstaller_window || e2e_fail "the uninstaller shows no page"
  local folder
  folder=$(probe children --exe Un.exe --class '#32770' --control-class Edit | cut -f 6) ||
    e2e_fail "the uninstaller's page has no folder box:" "$(probe children --exe Un.exe --class '#32770' || true)"
  screenshot "$E2E_CASE_DIR/uninstall-page.png"
  [ "$folder" = 'C:\\windows' ] || e2e_fail "the uninstaller's page names the folder \"$folder\", not C:\\windows"
  probe press --exe Un.exe --class '#32770' Cancel >/dev/null || e2e_fail "cannot cancel the uninstaller"
  probe wait-gone --exe Un.exe --timeout 60 >/dev/null || e2e_fail "the uninstaller stays after Cancel"

  E2E_INSTALL_DIR=$(installer_windows_dir)
  E2E_INSTALL_WINDIR='C:\windows'
  start_program porthaven.scr /s
  probe wait --exe porthaven.scr --title "$SAVER_CAPTION" --timeout 60 >/dev/null ||
    e2e_fail "no window captioned \"$SAVER_CAPTION\"" "$(e2e_program_windows)"
  installer_uninstall_silently
  expect_exit 1 60
  installer_expect_as_before ""
}

e2e_case installer-remove "the uninstaller's page names C:\\windows; uninstall /S while the saver runs ends it and leaves the Windows directory as before" \
  installer_removes_a_running_saver
