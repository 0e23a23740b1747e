# The upgrader: started with the path of a downloaded team database, it
# installs the file in the prefix's Windows directory under the file's first
# line + ".sdf" and reports the outcome in one box, which OK dismisses.

UPGRADER_FAILED_PREFIX=$'The Ashmoore upgrader couldn\'t upgrade your screensaver: \r\n\r\n'

# The installed database and the temporary file the copy is built in.
upgrader_installed() { printf '%s' "$WINEPREFIX/drive_c/windows/porthaven.sdf"; }
upgrader_temporary() { printf '%s' "$WINEPREFIX/drive_c/windows/porthaven.sdf.upgrading"; }

# Other cases and earlier runs share the prefix: each case starts without an
# installed database, or with the one it places there itself.
upgrader_clear_windows_directory() { rm -f "$(upgrader_installed)" "$(upgrader_temporary)"; }

# A download whose bytes a copy in text mode or one cut at the first line
# would change: CR LF lines, a lone LF, a Ctrl-Z and no line end at the end.
upgrader_write_download() {
  printf 'porthaven\r\nPorthaven v Eastwick\r\n01/02/2027\r\nlone line feed\n\x1a after Ctrl-Z\r\nEnd Ads' |
    write_fixture team.sdf --raw
}

# upgrader_installs new|over-older
upgrader_installs() {
  upgrader_clear_windows_directory
  if [ "$1" = over-older ]; then
    { printf 'porthaven\r\n'; head -c 20000 /dev/zero | tr '\0' o; } >"$(upgrader_installed)"
  fi
  install_programs upgrader.exe
  upgrader_write_download
  start_program upgrader.exe "$E2E_INSTALL_WINDIR\\team.sdf"
  wait_for_box "Screensaver upgraded!"
  expect_box_text "Your screensaver has been upgraded!"
  expect_box_buttons OK
  # The copy is done before the box shows.
  cmp "$E2E_INSTALL_DIR/team.sdf" "$(upgrader_installed)" ||
    e2e_fail "C:\\windows\\porthaven.sdf is not a copy of the download"
  [ ! -e "$(upgrader_temporary)" ] || e2e_fail "the temporary file was left in C:\\windows"
  press OK
  expect_exit 0
  upgrader_clear_windows_directory
}

upgrader_missing_file() {
  upgrader_clear_windows_directory
  install_programs upgrader.exe
  start_program upgrader.exe "$E2E_INSTALL_WINDIR\\missing.sdf"
  wait_for_box "Screensaver upgrade"
  expect_box_text "${UPGRADER_FAILED_PREFIX}File not found"
  expect_box_buttons OK
  press OK
  expect_exit 0
  [ ! -e "$(upgrader_installed)" ] || e2e_fail "a failed run installed C:\\windows\\porthaven.sdf"
  [ ! -e "$(upgrader_temporary)" ] || e2e_fail "a failed run left the temporary file in C:\\windows"
}

upgrader_no_argument() {
  install_programs upgrader.exe
  start_program upgrader.exe
  wait_for_box "Couldn't upgrade!"
  expect_box_text "The Ashmoore upgrader couldn't upgrade your screensaver."
  expect_box_buttons OK
  press OK
  expect_exit 0
}

e2e_case upgrader-installs "upgrader: a download is installed as C:\\windows\\porthaven.sdf; OK ends the program" \
  upgrader_installs new
e2e_case upgrader-replaces "upgrader: a download replaces an older C:\\windows\\porthaven.sdf whole" \
  upgrader_installs over-older
e2e_case upgrader-missing-file "upgrader: a missing file gives the failure box ending in \"File not found\"" \
  upgrader_missing_file
e2e_case upgrader-no-argument "upgrader: no argument gives the box \"Couldn't upgrade!\"; OK ends the program" \
  upgrader_no_argument
