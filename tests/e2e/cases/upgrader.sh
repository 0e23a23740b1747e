# The upgrader: started with the path of a downloaded team database, it
# installs the file in the prefix's Windows directory under the file's first
# line + ".sdf" and reports the outcome in one box, which OK dismisses.

UPGRADER_FAILED_PREFIX=$'The Ashmoore upgrader couldn\'t upgrade your screensaver: \r\n\r\n'

# The installed database, and the temporary files copies are built in.
upgrader_windows() { printf '%s' "$WINEPREFIX/drive_c/windows"; }
upgrader_installed() { printf '%s' "$(upgrader_windows)/porthaven.sdf"; }
upgrader_temporaries() { find "$(upgrader_windows)" -maxdepth 1 -iname '~ph*.tmp'; }

upgrader_expect_no_temporary() {
  local left
  left=$(upgrader_temporaries)
  [ -z "$left" ] || e2e_fail "temporary files were left in C:\\windows:" "$left"
}

# Other cases and earlier runs share the prefix: each case starts without an
# installed database, or with the one it places there itself.
upgrader_clear_windows_directory() {
  rm -f "$(upgrader_installed)"
  upgrader_temporaries | while IFS= read -r file; do rm -f "$file"; done
}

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
  upgrader_expect_no_temporary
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
  upgrader_expect_no_temporary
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

# The names and contents of the files in C:\windows itself, where a stem
# could reach.
upgrader_windows_snapshot() {
  (cd "$(upgrader_windows)" && find . -maxdepth 1 | LC_ALL=C sort &&
    find . -maxdepth 1 -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum)
}

# upgrader_refuses DOWNLOAD DESCRIPTION: the download's stem is refused with
# the failure box, and every file of C:\windows stays as it was.
upgrader_refuses() {
  local before=$E2E_CASE_DIR/windows.before after=$E2E_CASE_DIR/windows.after
  upgrader_windows_snapshot >"$before"
  start_program upgrader.exe "$1"
  wait_for_box "Screensaver upgrade"
  expect_box_text "${UPGRADER_FAILED_PREFIX}$2"
  upgrader_windows_snapshot >"$after"
  cmp -s "$before" "$after" ||
    e2e_fail "C:\\windows changed for $1:" "$(diff "$before" "$after")"
  press OK
  expect_exit 0
}

# A stem cut at a NUL by the system's calls would name a file of C:\windows
# that exists: a planted one, win.ini, the saver; a UTF-16 first line holds
# NULs too.
upgrader_nul_stem() {
  upgrader_clear_windows_directory
  install_programs upgrader.exe
  printf 'planted by the case\r\n' >"$(upgrader_windows)/planted.txt"
  printf 'porthaven\r\nthe installed one\r\n' >"$(upgrader_installed)"
  local first_line
  for first_line in 'planted.txt\0' 'win.ini\0.sdf' 'porthaven\0' '\xff\xfep\0o\0r\0t\0h\0a\0v\0e\0n\0'; do
    printf "${first_line}\\r\\nPorthaven v Eastwick\\r\\nEnd Ads" | write_fixture nul.sdf --raw
    upgrader_refuses "$E2E_INSTALL_WINDIR\\nul.sdf" "Bad file name or number"
  done
  rm -f "$(upgrader_windows)/planted.txt"
  upgrader_clear_windows_directory
}

# Names the system gives to devices are no files to read: each fails at
# once, well before the case's time-out, with error 52, and nothing is
# written.
upgrader_device_source() {
  upgrader_clear_windows_directory
  install_programs upgrader.exe
  local source
  for source in aux com1 CON nul '\\.\COM1' "$E2E_INSTALL_WINDIR\\aux.sdf" "$E2E_INSTALL_WINDIR\\com1.sdf"; do
    local started=$SECONDS
    start_program upgrader.exe "$source"
    wait_for_box "Screensaver upgrade" 10
    [ $((SECONDS - started)) -le 10 ] || e2e_fail "the failure for $source took $((SECONDS - started))s"
    expect_box_text "${UPGRADER_FAILED_PREFIX}Bad file name or number"
    press OK
    expect_exit 0
    [ ! -e "$(upgrader_installed)" ] || e2e_fail "the source $source installed C:\\windows\\porthaven.sdf"
    upgrader_expect_no_temporary
  done
}

# upgrader_boxes TITLE: how many boxes so titled the running upgraders show.
upgrader_boxes() {
  { probe list --exe upgrader.exe --title "$1" || true; } | grep -c '#32770' || true
}

# Two upgraders started together, ten times: each run ends with a whole
# database, one of the two downloads, and both say so.
upgrader_two_at_once() {
  upgrader_clear_windows_directory
  install_programs upgrader.exe
  { printf 'porthaven\r\n'; head -c 3000000 /dev/urandom; } | write_fixture first.sdf --raw
  { printf 'porthaven\r\n'; head -c 3000000 /dev/urandom; } | write_fixture second.sdf --raw
  local round first second deadline
  for round in 1 2 3 4 5 6 7 8 9 10; do
    printf 'porthaven\r\nthe older one\r\n' >"$(upgrader_installed)"
    start_program upgrader.exe "$E2E_INSTALL_WINDIR\\first.sdf"
    first=$E2E_PROGRAM_PID
    start_program upgrader.exe "$E2E_INSTALL_WINDIR\\second.sdf"
    second=$E2E_PROGRAM_PID
    # Each keeps its box up until OK: a lock kept through the box would
    # make the other give up.
    deadline=$((SECONDS + E2E_TIMEOUT))
    until [ "$(upgrader_boxes "Screensaver upgraded!")" -eq 2 ]; do
      [ "$SECONDS" -lt "$deadline" ] ||
        e2e_fail "round $round: not both upgraders said \"Screensaver upgraded!\"; their windows:" \
          "$(probe list --exe upgrader.exe || true)"
      sleep 0.2
    done
    cmp -s "$(upgrader_installed)" "$E2E_INSTALL_DIR/first.sdf" ||
      cmp -s "$(upgrader_installed)" "$E2E_INSTALL_DIR/second.sdf" ||
      e2e_fail "round $round: C:\\windows\\porthaven.sdf is neither download, whole ($(stat -c %s "$(upgrader_installed)" 2>&1))"
    upgrader_expect_no_temporary
    while kill -0 "$first" 2>/dev/null || kill -0 "$second" 2>/dev/null; do
      probe press --exe upgrader.exe --title "Screensaver upgraded!" OK >/dev/null || true
      [ "$SECONDS" -lt "$deadline" ] || e2e_fail "round $round: the upgraders did not end after OK"
      sleep 0.2
    done
    wait "$first" "$second" || true
  done
  upgrader_clear_windows_directory
}

# A folder whose name is outside the ANSI code page, as a Cyrillic user
# name gives the downloads folder.
upgrader_unicode_folder() {
  upgrader_clear_windows_directory
  install_programs upgrader.exe
  mkdir -p "$E2E_INSTALL_DIR/Загрузки"
  upgrader_write_download
  mv "$E2E_INSTALL_DIR/team.sdf" "$E2E_INSTALL_DIR/Загрузки/team.sdf"
  start_program upgrader.exe "$E2E_INSTALL_WINDIR\\Загрузки\\team.sdf"
  wait_for_box "Screensaver upgraded!"
  cmp "$E2E_INSTALL_DIR/Загрузки/team.sdf" "$(upgrader_installed)" ||
    e2e_fail "C:\\windows\\porthaven.sdf is not a copy of the download"
  press OK
  expect_exit 0
  upgrader_clear_windows_directory
}

# A directory where the database belongs is no database: it stays where it
# is, with what it holds, and nothing is left beside it.
upgrader_directory_target() {
  upgrader_clear_windows_directory
  install_programs upgrader.exe
  mkdir -p "$(upgrader_installed)"
  printf 'kept\r\n' >"$(upgrader_installed)/inside.txt"
  upgrader_write_download
  upgrader_refuses "$E2E_INSTALL_WINDIR\\team.sdf" "Path/File access error"
  [ "$(cat "$(upgrader_installed)/inside.txt")" = $'kept\r' ] ||
    e2e_fail "the directory C:\\windows\\porthaven.sdf lost what it held"
  rm -rf "$(upgrader_installed)"
}

# upgrader_installs_as STEM [NAME]: a download whose first line is STEM
# installs as C:\windows\STEM.sdf, which this machine names NAME (STEM.sdf
# unless the stem's bytes read otherwise in the ANSI code page); the box's
# OK ends the program.
upgrader_installs_as() {
  local name=${2:-$1.sdf}
  printf '%s\r\nPorthaven v Eastwick\r\nEnd Ads' "$1" | write_fixture named.sdf --raw
  start_program upgrader.exe "$E2E_INSTALL_WINDIR\\named.sdf"
  wait_for_box "Screensaver upgraded!"
  cmp -s "$E2E_INSTALL_DIR/named.sdf" "$(upgrader_windows)/$name" ||
    e2e_fail "C:\\windows\\$name is not a copy of the download"
  upgrader_expect_no_temporary
  press OK
  expect_exit 0
}

# The longest stem whose destination, C:\windows\ + stem + .sdf, fits the
# 259 characters of a path installs; one more character is refused.
upgrader_long_stem() {
  upgrader_clear_windows_directory
  install_programs upgrader.exe
  local longest
  longest=$(printf 's%.0s' $(seq 244))
  upgrader_installs_as "$longest"
  rm -f "$(upgrader_windows)/$longest.sdf"
  printf '%s\r\nEnd Ads' "${longest}s" | write_fixture named.sdf --raw
  upgrader_refuses "$E2E_INSTALL_WINDIR\\named.sdf" "Bad file name or number"
}

# A read-only download installs as a writable file, and the next upgrade
# replaces it.
upgrader_read_only_download() {
  upgrader_clear_windows_directory
  install_programs upgrader.exe
  local round
  for round in 1 2; do
    upgrader_write_download
    chmod a-w "$E2E_INSTALL_DIR/team.sdf"
    start_program upgrader.exe "$E2E_INSTALL_WINDIR\\team.sdf"
    wait_for_box "Screensaver upgraded!"
    [ -w "$(upgrader_installed)" ] && [ "$(stat -c %A "$(upgrader_installed)" | cut -c 3)" = w ] ||
      e2e_fail "round $round: C:\\windows\\porthaven.sdf is read-only ($(stat -c %A "$(upgrader_installed)"))"
    press OK
    expect_exit 0
    chmod u+w "$E2E_INSTALL_DIR/team.sdf"
  done
  upgrader_clear_windows_directory
}

e2e_case upgrader-nul-stem "upgrader: a first line with a NUL is refused; every file of C:\\windows stays as it was" \
  upgrader_nul_stem
e2e_case upgrader-device-source "upgrader: a device named as the download fails at once" \
  upgrader_device_source
e2e_case upgrader-two-at-once "upgrader: two upgraders started together leave a whole database, ten times out of ten" \
  upgrader_two_at_once
e2e_case upgrader-unicode-folder "upgrader: a download in a folder with a Cyrillic name installs" \
  upgrader_unicode_folder
e2e_case upgrader-directory-target "upgrader: a directory named porthaven.sdf in C:\\windows stays, and the failure box says so" \
  upgrader_directory_target
e2e_case upgrader-long-stem "upgrader: a stem of 244 characters (a 259-character destination) installs; 245 are refused" \
  upgrader_long_stem
e2e_case upgrader-read-only-download "upgrader: a read-only download installs as a writable C:\\windows\\porthaven.sdf, which the next upgrade replaces" \
  upgrader_read_only_download

# A run killed while it copies (a crash, a log-off, Task Manager) leaves its
# temporary file; the next upgrade removes it, installs its own download
# whole and leaves no temporary file either.
upgrader_killed_copy() {
  upgrader_clear_windows_directory
  install_programs upgrader.exe
  printf 'porthaven\r\nthe older one\r\n' >"$(upgrader_installed)"
  cp "$(upgrader_installed)" "$E2E_CASE_DIR/older.sdf"
  # Sparse on this disk, its copy still takes a second or two.
  printf 'porthaven\r\n' | write_fixture large.sdf --raw
  truncate -s 1G "$E2E_INSTALL_DIR/large.sdf"
  start_program upgrader.exe "$E2E_INSTALL_WINDIR\\large.sdf"
  local killed=$E2E_PROGRAM_PID deadline=$((SECONDS + E2E_TIMEOUT))
  until [ -n "$(upgrader_temporaries)" ]; do
    e2e_program_running || e2e_fail "the upgrader ended before its copy was seen"
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no temporary file in C:\\windows within ${E2E_TIMEOUT}s"
    sleep 0.01
  done
  kill -KILL "$killed"
  wait "$killed" 2>/dev/null || true
  rm -f "$E2E_INSTALL_DIR/large.sdf"
  [ -n "$(upgrader_temporaries)" ] ||
    e2e_fail "the killed upgrader left no temporary file: it had finished its copy"
  cmp -s "$(upgrader_installed)" "$E2E_CASE_DIR/older.sdf" ||
    e2e_fail "the killed run changed C:\\windows\\porthaven.sdf"

  upgrader_installs_as porthaven
  upgrader_clear_windows_directory
}

# upgrader_short_name FILE: the short (8.3) name that the system gives the
# file FILE of C:\windows, as `dir /x` lists it beside the file's own name.
upgrader_short_name() {
  local listing=$E2E_CASE_DIR/dir-x.txt
  wine cmd /c dir /x "C:\\windows\\$1" </dev/null >"$listing" 2>/dev/null || true
  tr -d '\r' <"$listing" | awk -v name="$1" '$NF == name { print $(NF - 1) }'
}

# Another program's file in C:\windows, and the installed database, answer
# to their short names too: a download whose first line is such a name is
# refused, and neither file changes.
upgrader_short_name_stem() {
  upgrader_clear_windows_directory
  install_programs upgrader.exe
  local other
  other=$(upgrader_windows)/otherclub_fixtures.sdf
  printf "otherclub\\r\\nanother program's fixtures\\r\\n" >"$other"
  printf 'porthaven\r\nthe installed one\r\n' >"$(upgrader_installed)"
  local file short
  for file in otherclub_fixtures.sdf porthaven.sdf; do
    short=$(upgrader_short_name "$file")
    case $short in
      *~*.SDF) ;;
      *) e2e_fail "no short name for C:\\windows\\$file in the listing:" "$(cat "$E2E_CASE_DIR/dir-x.txt")" ;;
    esac
    printf '%s\r\nPorthaven v Eastwick\r\nEnd Ads' "${short%.SDF}" | write_fixture short.sdf --raw
    upgrader_refuses "$E2E_INSTALL_WINDIR\\short.sdf" "Bad file name or number"
  done
  rm -f "$other"
  upgrader_clear_windows_directory
}

# The most memory the running upgrader has taken so far, in kB.
upgrader_peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$E2E_PROGRAM_PID/status"; }

# upgrader_refused_peak DOWNLOAD: the download is refused with error 52 and
# nothing in C:\windows changes; UPGRADER_PEAK_KB is then the run's peak
# memory, UPGRADER_BOX_MS the milliseconds it took to show its box.
upgrader_refused_peak() {
  local before=$E2E_CASE_DIR/windows.before after=$E2E_CASE_DIR/windows.after started
  upgrader_windows_snapshot >"$before"
  started=$(date +%s%N)
  start_program upgrader.exe "$1"
  wait_for_box "Screensaver upgrade"
  UPGRADER_BOX_MS=$((($(date +%s%N) - started) / 1000000))
  UPGRADER_PEAK_KB=$(upgrader_peak_kb)
  expect_box_text "${UPGRADER_FAILED_PREFIX}Bad file name or number"
  upgrader_windows_snapshot >"$after"
  cmp -s "$before" "$after" || e2e_fail "C:\\windows changed for $1:" "$(diff "$before" "$after")"
  press OK
  expect_exit 0
}

# A download of one 300 MB line with no end is refused at once, and its run
# takes no more memory than one of a short line that is refused: the line
# is not read whole. The figures go to the case's memory.txt.
upgrader_endless_first_line() {
  upgrader_clear_windows_directory
  install_programs upgrader.exe
  local short_kb short_ms
  printf 'porthaven.\r\nEnd Ads' | write_fixture short.sdf --raw
  upgrader_refused_peak "$E2E_INSTALL_WINDIR\\short.sdf"
  short_kb=$UPGRADER_PEAK_KB short_ms=$UPGRADER_BOX_MS
  head -c 300000000 /dev/zero | tr '\0' s | write_fixture endless.sdf --raw
  upgrader_refused_peak "$E2E_INSTALL_WINDIR\\endless.sdf"
  rm -f "$E2E_INSTALL_DIR/endless.sdf"
  printf 'a short first line: peak %s kB, box after %s ms\na 300 MB one: peak %s kB, box after %s ms\n' \
    "$short_kb" "$short_ms" "$UPGRADER_PEAK_KB" "$UPGRADER_BOX_MS" >"$E2E_CASE_DIR/memory.txt"
  [ "$UPGRADER_PEAK_KB" -le $((short_kb + 32 * 1024)) ] ||
    e2e_fail "the run of the 300 MB first line took $UPGRADER_PEAK_KB kB at its peak, that of a short one $short_kb kB"
}

# First lines with a byte that the Western code page leaves undefined, which
# Windows reads as a control character of the upper range: each is refused
# and nothing changes. The euro sign (0x80) is a character like others.
upgrader_control_stem() {
  upgrader_clear_windows_directory
  install_programs upgrader.exe
  printf 'porthaven\r\nthe installed one\r\n' >"$(upgrader_installed)"
  local byte
  for byte in 81 8d 8f 90 9d; do
    printf "porthaven\\x${byte}\\r\\nPorthaven v Eastwick\\r\\nEnd Ads" | write_fixture control.sdf --raw
    upgrader_refuses "$E2E_INSTALL_WINDIR\\control.sdf" "Bad file name or number"
  done
  upgrader_installs_as $'porthaven\x80' porthaven€.sdf
  rm -f "$(upgrader_windows)/porthaven€.sdf"
  upgrader_clear_windows_directory
}

e2e_case upgrader-killed-copy "upgrader: the temporary file of a run killed while it copies goes at the next upgrade, which installs whole" \
  upgrader_killed_copy
e2e_case upgrader-short-name-stem "upgrader: a first line that is the short name of another program's file or of porthaven.sdf is refused; neither changes" \
  upgrader_short_name_stem
e2e_case upgrader-endless-first-line "upgrader: a 300 MB first line with no end is refused at once, in no more memory than a short one" \
  upgrader_endless_first_line
e2e_case upgrader-control-stem "upgrader: a first line with 0x81, 0x8D, 0x8F, 0x90 or 0x9D is refused; nothing is installed" \
  upgrader_control_stem
