# shellcheck shell=bash
# The setup program, on a machine that never had the saver: a silent setup
# puts the programs and their files into the Windows directory and registers
# the team database type, the screensaver choice and the uninstall entry; a
# team database opened through its type reaches the saver; a second setup
# keeps what the user has; a silent uninstall takes back what setup added.

INSTALLER_PROGID=Porthaven.TeamDatabase
INSTALLER_UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\PorthavenScreensaver'
INSTALLER_DESKTOP_KEY='HKCU\Control Panel\Desktop'
INSTALLER_UNINSTALLER='C:\Program Files\Porthaven Screensaver\uninstall.exe'
# A team that only the downloaded database names.
INSTALLER_TEAM="Quillwater Rovers"

installer_windows_dir() { printf '%s' "$WINEPREFIX/drive_c/windows"; }

# Every file and folder under the Windows directory, one a line.
installer_listing() { (cd "$(installer_windows_dir)" && find . | LC_ALL=C sort); }

# installer_export KEY FILE: the key as `reg export` writes it, or nothing
# when there is no such key.
installer_export() {
  rm -f "$2"
  wine reg export "$1" "$(e2e_windows_path "$2")" </dev/null >/dev/null 2>&1 || : >"$2"
}

installer_setup_program() {
  local setup=$E2E_SETUP
  [ -f "$setup" ] || e2e_fail "the setup program is not built: $setup is missing"
  printf '%s' "$setup"
}

# The setup log in the prefix user's temporary folder.
installer_log() {
  local logs=("$WINEPREFIX"/drive_c/users/*/Temp/porthaven-setup.log)
  printf '%s' "${logs[0]}"
}

# installer_setup_ends CODE ARGS...: runs the setup program to its end, which
# gives this exit code. A limit guards against a setup that waits for an
# answer no one gives.
installer_setup_ends() {
  local expected=$1 setup status=0
  shift
  setup=$(installer_setup_program)
  timeout 300 wine "$setup" "$@" </dev/null >>"$E2E_CASE_DIR/setup.out" 2>&1 || status=$?
  [ "$status" -eq "$expected" ] ||
    e2e_fail "porthaven-setup.exe $* ended with exit code $status, not $expected; its log:" \
      "$(tr -d '\r' <"$(installer_log)" 2>/dev/null)"
}

installer_setup() { installer_setup_ends 0 "$@"; }

# The uninstaller runs on from a copy of itself and returns at once; its
# own folder goes last, so the uninstall is done when that has gone.
installer_uninstall_silently() {
  local folder=$WINEPREFIX/drive_c/Program\ Files/Porthaven\ Screensaver
  [ -f "$folder/uninstall.exe" ] || e2e_fail "no uninstaller in $folder"
  timeout 300 wine "$INSTALLER_UNINSTALLER" /S </dev/null >>"$E2E_CASE_DIR/uninstall.out" 2>&1 ||
    e2e_fail "the uninstaller ended with exit code $?"
  local deadline=$((SECONDS + 120))
  while [ -e "$folder" ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the uninstall did not finish within 120 s: $folder is still there"
    sleep 0.5
  done
}

# installer_expect_value KEY NAME TYPE DATA: the registry value (NAME empty:
# the key's default value) has this type and data.
installer_expect_value() {
  local key=$1 name=$2 type=$3 data=$4 query shown
  if [ -n "$name" ]; then query=(/v "$name"); else query=(/ve); fi
  shown=$(wine reg query "$key" "${query[@]}" </dev/null 2>/dev/null | tr -d '\r' |
    awk -F '    ' -v name="${name:-(Default)}" '$2 == name { print $3 "\t" $4 }' || true)
  [ "$shown" = "$type"$'\t'"$data" ] ||
    e2e_fail "$key ${name:-(default)} is \"$shown\", not \"$type	$data\""
}

# installer_expect_no_value KEY [NAME]: the key (with NAME: that value of it)
# is not in the registry.
installer_expect_no_value() {
  local query=()
  [ $# -lt 2 ] || query=(/v "$2")
  if wine reg query "$1" "${query[@]}" </dev/null >/dev/null 2>&1; then
    e2e_fail "$1 ${2:-} is still in the registry:" "$(wine reg query "$1" "${query[@]}" </dev/null 2>&1 | tr -d '\r')"
  fi
}

# installer_expect_file NAME CONTENT-FILE: the Windows directory's file NAME
# holds exactly these bytes.
# CONTENT-FILE is read once (it may be a pipe) and kept for the difference.
installer_expect_file() {
  local expected=$E2E_CASE_DIR/expected-$1
  cat "$2" >"$expected"
  cmp -s "$expected" "$(installer_windows_dir)/$1" ||
    e2e_fail "C:\\windows\\$1 does not hold what it should (- expected, + found):" \
      "$(diff -u <(e2e_visible "$expected") <(e2e_visible "$(installer_windows_dir)/$1") | tail -n +3)"
}

installer_expect_installed() {
  installer_expect_file porthaven.scr "$E2E_SAVER"
  installer_expect_file upgrader.exe "$E2E_UPGRADER"
  installer_expect_file porthaven_ssargs.ini <(printf '/s,/c\r\n')
}

installer_expect_registered() {
  local uninstall=$INSTALLER_UNINSTALL_KEY
  installer_expect_value 'HKCR\.sdf' "" REG_SZ "$INSTALLER_PROGID"
  installer_expect_value "HKCR\\$INSTALLER_PROGID" "" REG_SZ "$PRODUCT_NAME team database"
  installer_expect_value "HKCR\\$INSTALLER_PROGID\\DefaultIcon" "" REG_SZ 'C:\windows\porthaven.scr,0'
  installer_expect_value "HKCR\\$INSTALLER_PROGID\\shell\\open\\command" "" REG_SZ '"C:\windows\upgrader.exe" %1'
  installer_expect_value "$INSTALLER_DESKTOP_KEY" SCRNSAVE.EXE REG_SZ 'C:\windows\porthaven.scr'
  installer_expect_value "$INSTALLER_DESKTOP_KEY" ScreenSaveActive REG_SZ 1
  installer_expect_value "$uninstall" DisplayName REG_SZ "$PRODUCT_NAME"
  installer_expect_value "$uninstall" Publisher REG_SZ "$COMPANY_NAME"
  installer_expect_value "$uninstall" DisplayVersion REG_SZ "$APP_VERSION"
  installer_expect_value "$uninstall" DisplayIcon REG_SZ 'C:\windows\porthaven.scr'
  installer_expect_value "$uninstall" UninstallString REG_SZ "\"$INSTALLER_UNINSTALLER\""
  installer_expect_value "$uninstall" QuietUninstallString REG_SZ "\"$INSTALLER_UNINSTALLER\" /S"
  installer_expect_value "$uninstall" NoModify REG_DWORD 0x1
  installer_expect_value "$uninstall" NoRepair REG_DWORD 0x1
  # The size in KB covers at least the two programs.
  local size programs
  size=$(wine reg query "$uninstall" /v EstimatedSize </dev/null 2>/dev/null | tr -d '\r' | awk '$1 == "EstimatedSize" { print $3 }' || true)
  programs=$(($(stat -c %s "$E2E_SAVER") + $(stat -c %s "$E2E_UPGRADER")))
  [ -n "$size" ] && [ $((size * 1024)) -ge "$programs" ] ||
    e2e_fail "EstimatedSize is \"$size\" KB, less than the programs' $programs bytes"
}

# Notes how the Windows directory and the desktop settings stand before setup.
installer_note_before() {
  installer_listing >"$E2E_CASE_DIR/windows-before.txt"
  installer_export "$INSTALLER_DESKTOP_KEY" "$E2E_CASE_DIR/desktop-before.reg"
}

# installer_expect_as_before CHANGES: after the uninstall the Windows
# directory differs from before setup by exactly these lines of a listing's
# difference (none: ""), the desktop settings not at all, and the keys
# setup wrote are gone.
installer_expect_as_before() {
  installer_listing >"$E2E_CASE_DIR/windows-after.txt"
  diff -u "$E2E_CASE_DIR/windows-before.txt" "$E2E_CASE_DIR/windows-after.txt" |
    grep '^[-+]\./' >"$E2E_CASE_DIR/windows-changes.txt" || true
  [ "$(cat "$E2E_CASE_DIR/windows-changes.txt")" = "$1" ] ||
    e2e_fail "the Windows directory after the uninstall differs from before setup by:" \
      "$(cat "$E2E_CASE_DIR/windows-changes.txt")" "not by: \"$1\""
  installer_export "$INSTALLER_DESKTOP_KEY" "$E2E_CASE_DIR/desktop-after.reg"
  cmp -s "$E2E_CASE_DIR/desktop-before.reg" "$E2E_CASE_DIR/desktop-after.reg" ||
    e2e_fail "the desktop settings differ from before setup:" \
      "$(diff <(iconv -f UTF-16 -t UTF-8 "$E2E_CASE_DIR/desktop-before.reg") <(iconv -f UTF-16 -t UTF-8 "$E2E_CASE_DIR/desktop-after.reg"))"
  installer_expect_no_value "HKCR\\$INSTALLER_PROGID"
  installer_expect_no_value "$INSTALLER_UNINSTALL_KEY"
  installer_expect_no_value "$INSTALLER_DESKTOP_KEY" SCRNSAVE.EXE
}

# A database a supporter downloads, newer than the shipped one (line 4), in
# a folder whose path has spaces; its one fixture is a month ahead, and its
# trivia and ads sections are empty.
installer_write_download() {
  DOWNLOAD="$E2E_CASE_DIR/Downloaded files/new team.sdf"
  mkdir -p "$(dirname "$DOWNLOAD")"
  local line
  while IFS= read -r line; do printf '%s\r\n' "$line"; done >"$DOWNLOAD" <<EOF
porthaven
Porthaven AFC team database
A fixture of its own
30000
Made by the end-to-end tests
1
Special fixtures
End special fixtures
Fixtures
$(date -d '+30 days' +%d/%m/%Y)
Friendly
Porthaven vs $INSTALLER_TEAM
15:00

End Fixtures
Trivia
End Trivia
Ads
End Ads
EOF
}

# Saves the delay through the installed saver's settings dialog, as a user.
installer_save_delay() {
  start_program porthaven.scr /c
  probe wait --exe porthaven.scr --title "$SETUP_TITLE" --timeout "$E2E_TIMEOUT" >/dev/null ||
    e2e_fail "no window titled \"$SETUP_TITLE\"" "$(e2e_program_windows)"
  setup_type "$1"
  press '&OK' --title "$SETUP_TITLE"
  expect_exit 0 60
}

# installer_expect_on_screen TEXT SECONDS: TEXT shows in the saver's bottom
# quarter, read back from screenshots, within SECONDS.
installer_expect_on_screen() {
  local deadline=$((SECONDS + $2)) shot=$E2E_CASE_DIR/screen.png text=$E2E_CASE_DIR/screen
  while [ "$SECONDS" -lt "$deadline" ]; do
    screenshot "$shot"
    convert "$shot" -gravity south -crop 100%x25%+0+0 +repage -negate "$E2E_CASE_DIR/messages.png"
    tesseract "$E2E_CASE_DIR/messages.png" "$text" </dev/null >/dev/null 2>&1 || e2e_fail "tesseract could not read the screenshot"
    if grep -qiF "$1" "$text.txt"; then
      cp "$shot" "$E2E_CASE_DIR/found.png"
      return 0
    fi
    e2e_program_running || e2e_fail "the saver ended before \"$1\" showed"
  done
  e2e_fail "\"$1\" did not show within $2 s; the last message read:" "$(cat "$text.txt")"
}

installer_installs_and_uninstalls() {
  fresh_prefix
  installer_note_before

  installer_setup /S
  installer_expect_installed
  installer_expect_file porthaven.sdf "$E2E_REPO/data/porthaven.sdf"
  installer_expect_file porthaven_config.ini <(printf '7\r\n')
  installer_expect_registered

  installer_write_download
  open_document upgrader.exe "$DOWNLOAD"
  wait_for_box "Screensaver upgraded!" 60
  expect_box_text "Your screensaver has been upgraded!"
  installer_expect_file porthaven.sdf "$DOWNLOAD"
  press OK
  expect_exit 0 60

  # The saver as installed, from the Windows directory.
  E2E_INSTALL_DIR=$(installer_windows_dir)
  E2E_INSTALL_WINDIR='C:\windows'
  installer_save_delay 2

  # A setup run again over the install keeps the user's settings and the
  # newer database.
  installer_setup /S
  installer_expect_installed
  installer_expect_file porthaven.sdf "$DOWNLOAD"
  installer_expect_file porthaven_config.ini <(printf '2\r\n')
  installer_expect_registered

  start_program porthaven.scr /s
  probe wait --exe porthaven.scr --title "$SAVER_CAPTION" --timeout 60 >/dev/null ||
    e2e_fail "no window captioned \"$SAVER_CAPTION\"" "$(e2e_program_windows)"
  installer_expect_on_screen "$INSTALLER_TEAM" 60
  # Armed by now, or in a moment. The saver takes its first report of the
  # pointer for where it rests, so the pointer is placed first, then moved.
  sleep 4
  probe move --exe porthaven.scr 20 20 >/dev/null || true
  saver_end_by_moving 10

  # The user saved settings of their own: a silent uninstall keeps them and
  # takes everything else.
  installer_uninstall_silently
  installer_expect_as_before "+./porthaven_config.ini"
  installer_expect_file porthaven_config.ini <(printf '2\r\n')
  installer_expect_no_value 'HKCR\.sdf'
}

installer_gives_back_the_file_type() {
  fresh_prefix
  wine reg add 'HKLM\Software\Classes\.sdf' /ve /d Other.Database /f </dev/null >/dev/null 2>&1 ||
    e2e_fail "cannot register another program's .sdf type"
  installer_note_before

  installer_setup /S
  installer_expect_registered
  installer_uninstall_silently
  installer_expect_as_before ""
  installer_expect_value 'HKCR\.sdf' "" REG_SZ Other.Database
}

e2e_case installer-install "setup /S into a fresh prefix; a .sdf opened through its type upgrades the saver, which shows its fixture; setup again keeps the user's files; uninstall /S keeps only the saved settings" \
  installer_installs_and_uninstalls
e2e_case installer-uninstall "setup /S over another program's .sdf type; uninstall /S gives the type back and leaves the Windows directory as before" \
  installer_gives_back_the_file_type
