# shellcheck shell=bash
# Settings mode: /c opens the settings window; OK saves a valid delay and
# ends the program, an invalid one gets the warning and the window stays,
# the upgrade button hands its address to the browser, Cancel saves nothing;
# a screen reader reads the window and the keyboard reaches its links.

SETUP_TITLE="$PRODUCT_NAME Setup"

setup_settings_file() { printf '%s' "$E2E_INSTALL_DIR/porthaven_config.ini"; }

# Opens the window with /c and waits for it; a screenshot of it goes into
# the case's folder as NAME.png.
setup_open() {
  install_programs porthaven.scr
  start_program porthaven.scr /c
  probe wait --exe porthaven.scr --title "$SETUP_TITLE" --timeout "$E2E_TIMEOUT" >/dev/null ||
    e2e_fail "no window titled \"$SETUP_TITLE\"; the windows of porthaven.scr:" "$(e2e_program_windows)"
  sleep 0.5  # the first paint
  screenshot "$E2E_CASE_DIR/$1.png"
}


# setup_type_over TEXT [WINDOW OPTIONS...]: types with no keys to clear the
# box first, in the settings window or the one the winprobe options name.
setup_type_over() {
  local text=$1
  shift
  local window=("$@")
  [ $# -gt 0 ] || window=(--title "$SETUP_TITLE")
  probe type --exe porthaven.scr "${window[@]}" --control-class Edit "$text" >/dev/null ||
    e2e_fail "cannot type \"$text\": $(e2e_last_probe_error)"
}

# setup_type TEXT [WINDOW OPTIONS...]: replaces the delay box's text by
# typing, as a user does.
setup_type() {
  local text=$1
  shift
  local window=("$@")
  [ $# -gt 0 ] || window=(--title "$SETUP_TITLE")
  send_key "${window[@]}" --control-class Edit END BACKSPACE BACKSPACE BACKSPACE BACKSPACE
  setup_type_over "$text" "${window[@]}"
}

setup_expect_delay_box() {
  local shown
  shown=$(probe children --exe porthaven.scr --title "$SETUP_TITLE" --control-class Edit | cut -f 6)
  [ "$shown" = "$1" ] || e2e_fail "the delay box shows \"$shown\", not \"$1\""
}

# setup_expect_opened ADDRESS: the browser is handed ADDRESS, and only it.
setup_expect_opened() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ "$(opened_addresses)" = "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "the browser was handed \"$(opened_addresses)\", not \"$1\""
    sleep 0.2
  done
}

# setup_sleep_until START SECONDS: sleeps until SECONDS after START (an
# $EPOCHREALTIME), at once when that has passed.
setup_sleep_until() {
  sleep "$(awk -v start="$1" -v now="$EPOCHREALTIME" -v after="$2" 'BEGIN { r = start + after - now; print (r > 0 ? r : 0) }')"
}

setup_saves_a_valid_delay() {
  setup_open opened
  expect_priority normal --title "$SETUP_TITLE"
  setup_expect_delay_box 7
  setup_type 12
  press '&OK' --title "$SETUP_TITLE"
  expect_exit 0
  cmp -s <(printf '12\r\n') "$(setup_settings_file)" ||
    e2e_fail "the settings file holds \"$(e2e_visible "$(setup_settings_file)")\", not 12 CR LF"
}

setup_warns_of_an_invalid_delay() {
  printf '9\r\n' | write_fixture porthaven_config.ini --raw
  setup_open opened
  setup_expect_delay_box 9
  setup_type 31
  press '&OK' --title "$SETUP_TITLE"
  wait_for_box "$PRODUCT_NAME"
  expect_box_text "The delay you entered was invalid. Please enter a delay between 2 and 30 seconds."
  expect_box_buttons OK
  screenshot "$E2E_CASE_DIR/warning.png"
  press OK
  probe wait-gone --exe porthaven.scr --class '#32770' --timeout 5 >/dev/null ||
    e2e_fail "the warning stays after OK"
  e2e_program_running || e2e_fail "the program ended after the warning"
  setup_expect_delay_box 31
  cmp -s <(printf '9\r\n') "$(setup_settings_file)" || e2e_fail "the settings file changed"
  # Escape is Cancel.
  send_key --title "$SETUP_TITLE" --control-class Edit ESCAPE
  expect_exit 0
  cmp -s <(printf '9\r\n') "$(setup_settings_file)" || e2e_fail "Escape changed the settings file"
}

# The delay's text is selected when the window opens and when the focus
# comes back to the box after the warning: what is typed replaces it.
setup_types_over_the_selected_delay() {
  printf '2\r\n' | write_fixture porthaven_config.ini --raw
  setup_open opened
  setup_type_over 31
  setup_expect_delay_box 31
  press '&OK' --title "$SETUP_TITLE"
  wait_for_box "$PRODUCT_NAME"
  press OK
  probe wait-gone --exe porthaven.scr --class '#32770' --timeout 5 >/dev/null ||
    e2e_fail "the warning stays after OK"
  setup_type_over 12
  setup_expect_delay_box 12
  press '&OK' --title "$SETUP_TITLE"
  expect_exit 0
  cmp -s <(printf '12\r\n') "$(setup_settings_file)" ||
    e2e_fail "the settings file holds \"$(e2e_visible "$(setup_settings_file)")\", not 12 CR LF"
}

setup_opens_the_upgrade_check() {
  printf 'porthaven\r\nPorthaven\r\nSettings case\r\n12\r\n' | write_fixture porthaven.sdf --raw
  setup_open opened
  press 'Check for &upgrades (update fixture list)' --title "$SETUP_TITLE"
  setup_expect_opened "$SITE_BASE/football/upgrade.cgi?db=12&ss=1&dn=porthaven"
  e2e_program_running || e2e_fail "the program ended after opening the page"
  press '&Cancel' --title "$SETUP_TITLE"
  expect_exit 0
  [ ! -e "$(setup_settings_file)" ] || e2e_fail "Cancel wrote a settings file"
}

setup_shows_the_isp_offer() {
  setup_open calls-offer
  # The panels swap after 20 seconds.
  sleep 21
  screenshot "$E2E_CASE_DIR/isp-offer.png"
  local shown
  shown=$(probe children --exe porthaven.scr --title "$SETUP_TITLE" --control-text '&Install Ashmoore Internet now!' | cut -f 3)
  [ "$shown" = 1 ] || e2e_fail "the ISP offer's button is not visible after 21 s"
  press '&Cancel' --title "$SETUP_TITLE"
  expect_exit 0
}

# setup_focused: the line of the control that has the settings window's
# keyboard focus.
setup_focused() { probe children --exe porthaven.scr --title "$SETUP_TITLE" --focused; }

# Tab to the Install button while the Internet offer shows; when the calls
# offer comes back and hides it, the focus goes to the calls offer's link,
# where a character, Enter and Escape do what they do there.
setup_focus_leaves_the_hidden_offer() {
  setup_open calls-offer
  local opened=$EPOCHREALTIME focused tabs=0
  sleep 21
  until focused=$(setup_focused) && [ "$(cut -f 6 <<<"$focused")" = '&Install Ashmoore Internet now!' ]; do
    [ "$tabs" -lt 12 ] || e2e_fail "Tab never reached the Install button; the focus: $focused"
    send_key --title "$SETUP_TITLE" --focused TAB
    tabs=$((tabs + 1))
  done
  setup_sleep_until "$opened" 41
  focused=$(setup_focused) || e2e_fail "no control has the focus after the swap"
  [ "$(cut -f 3 <<<"$focused")" = 1 ] || e2e_fail "the focus stays on a hidden control: $focused"
  setup_expect_read "link"$'\t'"Visit ashfz.test/cheapcalls/" --focus
  screenshot "$E2E_CASE_DIR/after-swap.png"
  send_key --title "$SETUP_TITLE" --focused A ENTER
  probe type --exe porthaven.scr --title "$SETUP_TITLE" --focused b >/dev/null ||
    e2e_fail "cannot type: $(e2e_last_probe_error)"
  # Each answer comes once the keys before it are handled, or a box they
  # opened is up.
  local round
  for round in 1 2; do
    probe send --exe porthaven.scr --title "$SETUP_TITLE" null >/dev/null ||
      e2e_fail "the settings window stopped answering after a key: $(e2e_last_probe_error)"
  done
  local boxes
  if boxes=$(probe list --exe porthaven.scr --class '#32770'); then
    e2e_fail "a key after the swap opened a box:" "$boxes"
  fi
  send_key --title "$SETUP_TITLE" --focused ESCAPE
  expect_exit 0
}

# Tab to the calls offer's link; as the Internet offer replaces it, the
# focus goes to that offer's link, where Enter opens the Internet offer's
# page, and back to the calls link as the calls offer returns.
setup_focus_follows_the_offers() {
  setup_open calls-offer
  local opened=$EPOCHREALTIME tab=$'\t'
  send_key --title "$SETUP_TITLE" --control-class Edit TAB TAB TAB TAB TAB
  setup_expect_read "link${tab}Visit ashfz.test/cheapcalls/" --focus
  setup_sleep_until "$opened" 21
  setup_expect_read "link${tab}Visit ashfz.test/uk/" --focus
  screenshot "$E2E_CASE_DIR/link-focused-after-swap.png"
  send_key --title "$SETUP_TITLE" --focused ENTER
  setup_expect_opened "$SITE_BASE/football/bounce.cgi?devname=porthaven&v=1&where=internet"
  setup_sleep_until "$opened" 41
  setup_expect_read "link${tab}Visit ashfz.test/cheapcalls/" --focus
  press '&Cancel' --title "$SETUP_TITLE"
  expect_exit 0
}

# setup_read [OPTIONS]: what a screen reader in another process reads of
# the window, or of the control or focus the winprobe options name.
setup_read() {
  probe accessible --exe porthaven.scr --title "$SETUP_TITLE" "$@" ||
    e2e_fail "cannot read the window as a screen reader: $(e2e_last_probe_error)"
}

# setup_expect_read LINE OPTIONS...: that reading has the line LINE.
setup_expect_read() {
  local line=$1 read
  shift
  read=$(setup_read "$@")
  grep -qxF -- "$line" <<<"$read" || e2e_fail "a screen reader reads no line \"$line\" but:" "$read"
}

setup_is_read_and_driven_by_the_keyboard() {
  setup_open opened
  local tab=$'\t' link="Visit ashfz.test/cheapcalls/"
  setup_expect_read "text${tab}Enter the delay between each fixture and team fact/trivia:" \
    --control-class Edit
  # The calls offer as it is seen, under its heading: its last line after
  # the link whose sentence it ends.
  local offer
  offer=$(setup_read --control-class PorthavenPicture)
  [ "$offer" = "grouping${tab}Cheap International Phone Calls
  static text${tab}Cheap International Phone Calls
  static text${tab}Call friends and family abroad for a fraction of the usual cost.
  static text${tab}USA: 2p a minute!
  static text${tab}Spain: 3p a minute!
  static text${tab}India: 5p a minute!
  static text${tab}No bills, no contract!
  static text${tab}As easy as one, two, three:
  static text${tab}1. Dial 0808 157 0246 (from a mobile: 01632 960 135).
  static text${tab}2. Dial the number abroad, starting with its country code.
  static text${tab}3. Talk for as long as you like!
  link${tab}$link
  static text${tab}for rates to 200 countries." ] ||
    e2e_fail "a screen reader reads the calls offer otherwise:" "$offer"
  # From the delay box past the four buttons to the link, which Enter follows.
  send_key --title "$SETUP_TITLE" --control-class Edit TAB TAB TAB TAB TAB
  setup_expect_read "link${tab}$link" --focus
  screenshot "$E2E_CASE_DIR/link-focused.png"
  # A key goes to the focus: the calls link's, the first link window.
  send_key --title "$SETUP_TITLE" --control-class PorthavenLink ENTER
  setup_expect_opened "$SITE_BASE/football/bounce.cgi?devname=porthaven&v=1&where=cheapcalls"
  press '&Cancel' --title "$SETUP_TITLE"
  expect_exit 0
}

# Enter presses the focused button, as in a dialog, and nothing in the
# delay box: on the visit button, focused by a click, it opens the page
# again and the window stays; on OK, reached by Tab, it saves and ends.
setup_enter_presses_the_focused_button() {
  setup_open opened
  setup_type 12
  send_key --title "$SETUP_TITLE" --control-class Edit ENTER
  probe send --exe porthaven.scr --title "$SETUP_TITLE" null >/dev/null ||
    e2e_fail "the settings window went after Enter in the delay box: $(e2e_last_probe_error)"
  [ -z "$(opened_addresses)" ] || e2e_fail "Enter in the delay box opened \"$(opened_addresses)\""
  [ ! -e "$(setup_settings_file)" ] || e2e_fail "Enter in the delay box saved the delay"
  local visit="$SITE_BASE/uk/bounce.cgi?loc=uk&dn=porthaven" focused
  click --title "$SETUP_TITLE" --control-text '&Visit Ashmoore Football Zone'
  setup_expect_opened "$visit"
  focused=$(setup_focused)
  [ "$(cut -f 6 <<<"$focused")" = '&Visit Ashmoore Football Zone' ] ||
    e2e_fail "the click left the focus elsewhere than on the visit button: $focused"
  send_key --title "$SETUP_TITLE" --focused ENTER
  setup_expect_opened "$visit"$'\n'"$visit"
  e2e_program_running || e2e_fail "the program ended after Enter on the visit button"
  send_key --title "$SETUP_TITLE" --focused TAB
  send_key --title "$SETUP_TITLE" --focused ENTER
  expect_exit 0
  cmp -s <(printf '12\r\n') "$(setup_settings_file)" ||
    e2e_fail "the settings file holds \"$(e2e_visible "$(setup_settings_file)")\", not 12 CR LF"
}

# A directory under the settings file's name: the save fails with the
# message, and the directory stays as it was, with nothing new beside it.
setup_leaves_a_directory_in_place() {
  mkdir "$(setup_settings_file)"
  printf 'kept\r\n' >"$(setup_settings_file)/inside.txt"
  setup_open opened
  local before
  before=$(ls -A "$E2E_INSTALL_DIR")
  setup_type 12
  press '&OK' --title "$SETUP_TITLE"
  wait_for_box "$(settings_not_written_title)"
  expect_box_text "$(settings_not_written_text)"
  expect_box_buttons OK
  press OK
  expect_exit 0
  [ -d "$(setup_settings_file)" ] || e2e_fail "the directory is gone from under the settings file's name"
  cmp -s <(printf 'kept\r\n') "$(setup_settings_file)/inside.txt" ||
    e2e_fail "the file inside the directory changed"
  [ "$(ls -A "$E2E_INSTALL_DIR")" = "$before" ] ||
    e2e_fail "the save left files beside the settings file:" "$(ls -A "$E2E_INSTALL_DIR")"
}

# A settings file of one 10 MB line: the window opens showing the line's
# first 32 characters, and OK saves the delay they hold.
setup_opens_over_a_long_line() {
  local box
  box="2$(printf '%30s' '')5"
  { printf '%s' "$box"; head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' 7; printf '\r\n'; } |
    write_fixture porthaven_config.ini --raw
  setup_open opened
  setup_expect_delay_box "$box"
  press '&OK' --title "$SETUP_TITLE"
  expect_exit 0
  cmp -s <(printf '25\r\n') "$(setup_settings_file)" ||
    e2e_fail "the settings file holds \"$(head -c 100 "$(setup_settings_file)" | e2e_visible /dev/stdin)\", not 25 CR LF"
}

# Two settings windows confirmed at the same moment, five times: both end
# without a message, and the settings file holds one of the two delays whole.
setup_two_saves_at_once() {
  install_programs porthaven.scr
  local round windows first second pid deadline
  for round in 1 2 3 4 5; do
    start_program porthaven.scr /c
    first=$E2E_PROGRAM_PID
    start_program porthaven.scr /c
    second=$E2E_PROGRAM_PID
    deadline=$((SECONDS + E2E_TIMEOUT))
    until windows=$(probe list --exe porthaven.scr --title "$SETUP_TITLE" | cut -f 1) &&
      [ "$(wc -l <<<"$windows")" -eq 2 ]; do
      [ "$SECONDS" -lt "$deadline" ] || e2e_fail "round $round: not two settings windows:" "$(e2e_program_windows)"
      sleep 0.2
    done
    setup_type 3 --hwnd "$(sed -n 1p <<<"$windows")"
    setup_type 12 --hwnd "$(sed -n 2p <<<"$windows")"
    probe press --exe porthaven.scr --title "$SETUP_TITLE" --every '&OK' >/dev/null ||
      e2e_fail "round $round: cannot press both OK buttons: $(e2e_last_probe_error)"
    deadline=$((SECONDS + E2E_TIMEOUT))
    while kill -0 "$first" 2>/dev/null || kill -0 "$second" 2>/dev/null; do
      if probe list --exe porthaven.scr --class '#32770' >/dev/null; then
        screenshot "$E2E_CASE_DIR/round-$round.png"
        e2e_fail "round $round: a message box came up after OK:" "$(e2e_program_windows)" \
          "the settings file holds \"$(e2e_visible "$(setup_settings_file)")\""
      fi
      [ "$SECONDS" -lt "$deadline" ] || e2e_fail "round $round: the windows did not end:" "$(e2e_program_windows)"
      sleep 0.1
    done
    for pid in "$first" "$second"; do
      E2E_PROGRAM_PID=$pid
      e2e_collect_status
      [ "$E2E_PROGRAM_STATUS" -eq 0 ] || e2e_fail "round $round: a saver ended with exit code $E2E_PROGRAM_STATUS"
    done
    cmp -s <(printf '3\r\n') "$(setup_settings_file)" || cmp -s <(printf '12\r\n') "$(setup_settings_file)" ||
      e2e_fail "round $round: the settings file holds \"$(e2e_visible "$(setup_settings_file)")\", not 3 or 12 CR LF"
    echo "round $round: saved $(head -c 2 "$(setup_settings_file)" | tr -d '\r')"
    [ -z "$(find "$E2E_INSTALL_DIR" -mindepth 1 ! -name porthaven.scr ! -name porthaven_config.ini)" ] ||
      e2e_fail "round $round: the saves left files beside the settings file:" "$(ls -A "$E2E_INSTALL_DIR")"
  done
}

e2e_case settings-save "/c, type 12, OK: the settings file holds 12 CR LF and the program ends" \
  setup_saves_a_valid_delay
e2e_case settings-invalid-delay "OK with 31: the warning, the window stays, Escape ends without saving" \
  setup_warns_of_an_invalid_delay
e2e_case settings-type-over "typing over a saved 2, and again after the warning, replaces the delay: 31, then 12 saved" \
  setup_types_over_the_selected_delay
e2e_case settings-upgrade-check "the upgrade button opens the upgrade check for database 12; Cancel saves nothing" \
  setup_opens_the_upgrade_check
e2e_case settings-isp-offer "after 20 seconds the ISP offer replaces the calls offer" \
  setup_shows_the_isp_offer
e2e_case settings-focus-after-swap "Tab to Install, the offers swap: the focus goes to the calls link, keys there are answered and Escape ends" \
  setup_focus_leaves_the_hidden_offer
e2e_case settings-focus-follows-the-offers "the calls link focused, the offers swap: the focus is on the Internet link, Enter opens its page; back on the calls link at the next swap" \
  setup_focus_follows_the_offers
e2e_case settings-keyboard-and-reader "a screen reader reads the delay box's name, the calls offer under its heading as it is seen; Tab reaches the link and Enter opens it" \
  setup_is_read_and_driven_by_the_keyboard
e2e_case settings-enter-on-buttons "Enter in the delay box presses nothing; on the visit button, clicked, it opens the page again; on OK it saves 12 and ends" \
  setup_enter_presses_the_focused_button
e2e_case settings-directory "a directory named porthaven_config.ini: OK gives the message of lines A and leaves it, with nothing beside it" \
  setup_leaves_a_directory_in_place
e2e_case settings-long-line "a settings file of one 10 MB line: the box shows its first 32 characters, OK saves the delay they hold" \
  setup_opens_over_a_long_line
e2e_case settings-two-at-once "two settings windows confirmed at one moment, five times: no message, the file holds one delay whole" \
  setup_two_saves_at_once
