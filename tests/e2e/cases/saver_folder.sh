# shellcheck shell=bash
# The saver copied away from the Windows directory into a folder whose name
# the ANSI code page cannot write, as a user trying a copy in C:\Users\Жук\
# does: /s reads the team database there, /c the saved delay, OK saves it
# there, and the texts of the files keep their meaning (a pound sign is £).

FOLDER_NAME='Жук'

folder_path() { printf '%s' "$E2E_INSTALL_DIR/$FOLDER_NAME"; }

# A database with no fixtures, whose every trivia line costs £2 (byte A3 of
# Windows-1252): all but the advertising lines among its messages name it.
folder_write_database() {
  local line
  for line in porthaven 'Porthaven AFC team database' 'A saver in a folder of its own' 12 \
    'Compiled for this case' 1 'Special fixtures' 'End special fixtures' 'Fixtures' 'End Fixtures' \
    'Trivia' $'A pie at the Quayside costs \xa32' $'A programme at the Quayside costs \xa32' 'End Trivia' \
    'Ads' 'End Ads'; do
    printf '%s\r\n' "$line"
  done >"$(folder_path)/porthaven.sdf"
}

# The text of the saver's message label, as a screen reader reads it (in the
# ANSI code page).
folder_message() {
  probe accessible --exe porthaven.scr --title "$SAVER_CAPTION" |
    awk -F '\t' '$1 == "  static text" && $2 != "" { print $2 }'
}

folder_saver_reads_and_saves_its_files() {
  mkdir -p "$(folder_path)"
  cp "$E2E_SAVER" "$(folder_path)/porthaven.scr"
  folder_write_database
  printf '3\r\n' >"$(folder_path)/porthaven_config.ini"

  # /s: a message of the database comes, and never the loader's note.
  start_program "$FOLDER_NAME/porthaven.scr" /s
  probe wait --exe porthaven.scr --title "$SAVER_CAPTION" --timeout "$E2E_TIMEOUT" >/dev/null ||
    e2e_fail "no window captioned \"$SAVER_CAPTION\"" "$(e2e_program_windows)"
  SAVER_SHOWN_AT=$EPOCHREALTIME
  # The first move the saver sees only records where the pointer is.
  probe move --exe porthaven.scr 20 20 >/dev/null || e2e_fail "cannot move the pointer: $(e2e_last_probe_error)"
  local message deadline=$((SECONDS + E2E_TIMEOUT))
  until message=$(folder_message) && LC_ALL=C grep -q $'costs \xa32' <<<"$message"; do
    [ "$message" != "Could not access database." ] || e2e_fail "the saver says \"$message\""
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no message of the database within ${E2E_TIMEOUT}s; the last: \"$message\""
    sleep 0.5
  done
  screenshot "$E2E_CASE_DIR/saver.png"
  saver_wait_until 4.5
  saver_end_by_moving 5

  # /c: the saved delay, and the upgrade check with the database's version.
  start_program "$FOLDER_NAME/porthaven.scr" /c
  probe wait --exe porthaven.scr --title "$SETUP_TITLE" --timeout "$E2E_TIMEOUT" >/dev/null ||
    e2e_fail "no window titled \"$SETUP_TITLE\"" "$(e2e_program_windows)"
  setup_expect_delay_box 3
  press 'Check for &upgrades (update fixture list)' --title "$SETUP_TITLE"
  local expected="$SITE_BASE/football/upgrade.cgi?db=12&ss=1&dn=porthaven"
  deadline=$((SECONDS + E2E_TIMEOUT))
  until [ "$(opened_addresses)" = "$expected" ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the browser was handed \"$(opened_addresses)\", not \"$expected\""
    sleep 0.2
  done
  setup_type 5
  press '&OK' --title "$SETUP_TITLE"
  sleep 1  # a message would come at once
  if probe list --exe porthaven.scr --class '#32770' >/dev/null; then
    e2e_fail "a message box came up after OK:" "$(e2e_program_windows)"
  fi
  expect_exit 0
  cmp -s <(printf '5\r\n') "$(folder_path)/porthaven_config.ini" ||
    e2e_fail "the settings file holds \"$(e2e_visible "$(folder_path)/porthaven_config.ini")\", not 5 CR LF"
  [ -z "$(find "$(folder_path)" -mindepth 1 ! -name porthaven.scr ! -name porthaven.sdf ! -name porthaven_config.ini)" ] ||
    e2e_fail "the save left files beside the settings file:" "$(ls -A "$(folder_path)")"
}

e2e_case saver-folder-outside-ansi "the saver copied into C:\\...\\$FOLDER_NAME: /s shows the database's texts, /c the saved 3, and OK saves 5 there" \
  folder_saver_reads_and_saves_its_files
