# shellcheck shell=bash
# The uninstaller as a user meets it: its page says what it removes from
# the Windows directory, a saver still running is no reason to leave its
# file behind, and the upgrader's unfinished copies go too.

installer_uninstaller_window() { probe wait --exe Un.exe --class '#32770' --timeout 60 >/dev/null; }

# Closes the uninstaller's last page once it shows.
installer_next_uninstall_page() {
  local deadline=$((SECONDS + 60))
  until probe press --exe Un.exe --class '#32770' '&Close' >/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the uninstaller's last page does not show"
    sleep 0.5
  done
  probe wait-gone --exe Un.exe --timeout 60 >/dev/null || e2e_fail "the uninstaller stays after Close"
}

# installer_escaped_lines LINE...: the lines joined by CR LF, as winprobe
# lists a control's text ("\r\n").
installer_escaped_lines() {
  local text=$1 line
  shift
  for line in "$@"; do text+='\r\n'$line; done
  printf '%s' "$text"
}

# The texts of the uninstaller's first page.
INSTALLER_REMOVAL_PAGE=(
  "$PRODUCT_NAME keeps its files in the Windows directory, C:\\\\windows. Uninstall removes these from it and leaves the rest of the folder as it is:"
  "$(installer_escaped_lines \
    '• porthaven.scr, the screensaver' \
    '• upgrader.exe, which installs downloaded team databases' \
    '• porthaven.sdf, the team database' \
    "• porthaven_ssargs.ini, the screensaver's switch file" \
    '• porthaven_config.ini, the settings (you are asked first if you saved your own)' \
    '• ~ph????.tmp, unfinished copies that the upgrader left')"
  "Click Uninstall to start."
)

# The uninstaller's page says what it removes, and from where (its texts
# come in the system's code page).
installer_expect_removal_page() {
  local texts line
  texts=$(probe children --exe Un.exe --class '#32770' --control-class Static | cut -f 6 | iconv -f CP1252 -t UTF-8) ||
    e2e_fail "cannot read the uninstaller's page: $(e2e_last_probe_error)"
  for line in "${INSTALLER_REMOVAL_PAGE[@]}"; do
    printf '%s\n' "$texts" | grep -qxF -- "$line" ||
      e2e_fail "the uninstaller's page does not say:" "$line" "its texts:" "$texts"
  done
}

installer_removes_a_running_saver() {
  fresh_prefix
  installer_note_before
  installer_setup /S

  # The uninstaller runs on from a copy of itself, named Un.exe.
  wine "$INSTALLER_UNINSTALLER" </dev/null >>"$E2E_CASE_DIR/uninstall.out" 2>&1 ||
    e2e_fail "the uninstaller ended with exit code $?"
  installer_uninstaller_window || e2e_fail "the uninstaller shows no page"
  installer_expect_removal_page
  screenshot "$E2E_CASE_DIR/uninstall-page.png"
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

INSTALLER_PENDING_KEY='HKLM\System\CurrentControlSet\Control\Session Manager'

# A saver the uninstaller cannot end holds the installed file: a copy that
# runs from another folder through a second name of the same file (a hard
# link), which Wine treats as the installed file in use.
installer_hold_the_saver() {
  local other=$WINEPREFIX/drive_c/Elsewhere
  mkdir -p "$other"
  ln "$(installer_windows_dir)/porthaven.scr" "$other/held.scr"
  E2E_INSTALL_DIR=$other
  E2E_INSTALL_WINDIR='C:\Elsewhere'
  start_program held.scr /s
  probe wait --exe held.scr --title "$SAVER_CAPTION" --timeout 60 >/dev/null ||
    e2e_fail "no window captioned \"$SAVER_CAPTION\"" "$(e2e_program_windows)"
}

installer_marks_a_held_saver_for_removal() {
  fresh_prefix
  installer_note_before
  installer_setup /S
  installer_hold_the_saver

  wine "$INSTALLER_UNINSTALLER" </dev/null >>"$E2E_CASE_DIR/uninstall.out" 2>&1 ||
    e2e_fail "the uninstaller ended with exit code $?"
  installer_uninstaller_window || e2e_fail "the uninstaller shows no page"
  probe press --exe Un.exe --class '#32770' '&Uninstall' >/dev/null || e2e_fail "cannot start the uninstall"
  local held=$E2E_PROGRAM_EXE
  E2E_PROGRAM_EXE=Un.exe
  wait_for_box "$PRODUCT_NAME Uninstall" 60
  expect_box_text "$(crlf_lines 'C:\windows\porthaven.scr is in use.' '' 'It will be removed when Windows next starts.')"
  sleep 1  # the box paints after its text is set; the picture is for a reader
  screenshot "$E2E_CASE_DIR/in-use.png"
  press OK
  installer_next_uninstall_page
  E2E_PROGRAM_EXE=$held

  [ -f "$(installer_windows_dir)/porthaven.scr" ] || e2e_fail "the held C:\\windows\\porthaven.scr is gone already"
  wine reg query "$INSTALLER_PENDING_KEY" /v PendingFileRenameOperations </dev/null 2>/dev/null | tr -d '\r' |
    grep -qF '\??\C:\windows\porthaven.scr' || e2e_fail "C:\\windows\\porthaven.scr is not marked for removal at the next start"

  # Windows starts again: the saver has ended, and its file goes.
  kill "$E2E_PROGRAM_PID" 2>/dev/null || true
  e2e_collect_status
  rm -rf "$WINEPREFIX/drive_c/Elsewhere"
  wineboot -r </dev/null >/dev/null 2>&1 || e2e_fail "wineboot -r failed"
  installer_expect_as_before ""
}

# Temporary files of the upgrader's own names go; files and folders of any
# other name stay, however alike.
INSTALLER_UPGRADER_LEFTOVERS=('~ph0000.tmp' '~ph3fa9.tmp' '~phffff.tmp')
INSTALLER_OTHER_FILES=('~PH00AA.TMP' '~ph12345.tmp' '~ph12g4.tmp' '~ph1a2.tmp' '~ph1a2b.tmp.txt' 'my~ph1a2b.tmp' '~pa1a2b.tmp')
INSTALLER_OTHER_FOLDER='~ph4321.tmp'

installer_removes_upgrader_leftovers() {
  fresh_prefix
  installer_note_before
  installer_setup /S
  local name windows
  windows=$(installer_windows_dir)
  for name in "${INSTALLER_UPGRADER_LEFTOVERS[@]}" "${INSTALLER_OTHER_FILES[@]}"; do
    printf 'an unfinished copy\r\n' >"$windows/$name"
  done
  mkdir "$windows/$INSTALLER_OTHER_FOLDER"
  installer_uninstall_silently
  installer_expect_as_before \
    "$(printf '+./%s\n' "${INSTALLER_OTHER_FILES[@]}" "$INSTALLER_OTHER_FOLDER" | LC_ALL=C sort)"
}

e2e_case installer-remove "the uninstaller's page says what it removes from C:\\windows; uninstall /S while the saver runs ends it and leaves the Windows directory as before" \
  installer_removes_a_running_saver
e2e_case installer-remove-leftovers "uninstall /S removes the upgrader's unfinished copies (~ph and four hex digits .tmp) and leaves files and a folder of other names" \
  installer_removes_upgrader_leftovers
e2e_case installer-remove-held "uninstall while a saver it cannot end holds porthaven.scr: the file is marked for removal at the next start and the uninstaller says so; after a restart the Windows directory is as before" \
  installer_marks_a_held_saver_for_removal
