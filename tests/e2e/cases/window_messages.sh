# shellcheck shell=bash
# The window messages that other programs and the system send: the saver
# swallows the system's request to start a screen saver, refuses the close
# command until its exit is armed and then ends as on a key, ends once armed
# when another window takes the foreground, and ends on a close request at
# any time; the settings window ends its program however it is closed.
# Uses saver_start and the helpers of saver.sh and settings.sh.

# window_message_row SECONDS MESSAGE OUTCOME: a saver of its own gets
# MESSAGE (a winprobe send message, or "foreground") SECONDS after its
# window appeared; OUTCOME is "runs" or "ends".
window_message_row() {
  local at=$1 message=$2 outcome=$3 answer
  saver_start
  saver_wait_until "$at"
  if [ "$message" = foreground ]; then
    probe take-foreground --timeout 0.5 >/dev/null || e2e_fail "cannot take the foreground: $(e2e_last_probe_error)"
    answer=taken
  else
    answer=$(probe send --exe porthaven.scr --title "$SAVER_CAPTION" "$message") ||
      e2e_fail "the saver did not answer $message at ${at}s: $(e2e_last_probe_error)"
  fi
  if [ "$outcome" = ends ]; then
    expect_exit 0 5
    return
  fi
  [ "$answer" != gone ] && e2e_program_running || e2e_fail "$message at ${at}s ended the saver"
  probe send --exe porthaven.scr --title "$SAVER_CAPTION" null >/dev/null ||
    e2e_fail "the saver stopped answering after $message at ${at}s"
  # Still itself: a key once armed ends it.
  saver_wait_until 4.5
  send_key A
  expect_exit 0 5
}

saver_answers_window_messages() {
  local rows=(
    "1 sc-screensave runs"
    "1 sc-close runs"
    "4.5 sc-close ends"
    "4.5 foreground ends"
    "1 close ends"
  )
  local row
  for row in "${rows[@]}"; do
    # shellcheck disable=SC2086
    window_message_row $row
  done
}

# The settings window's close box and a close request from another program
# both end the program, with nothing saved.
setup_ends_on_window_messages() {
  local message
  for message in close sc-close; do
    setup_open "before-$message"
    probe send --exe porthaven.scr --title "$SETUP_TITLE" "$message" >/dev/null ||
      e2e_fail "the settings window did not answer $message: $(e2e_last_probe_error)"
    expect_exit 0
    [ ! -e "$(setup_settings_file)" ] || e2e_fail "$message wrote a settings file"
  done
}

e2e_case saver-window-messages "the saver's window messages: SC_SCREENSAVE and an early SC_CLOSE leave it running; SC_CLOSE or another window in front once armed, and WM_CLOSE at any time, end it" \
  saver_answers_window_messages
e2e_case settings-window-messages "a WM_CLOSE or SC_CLOSE sent to the settings window ends the program" \
  setup_ends_on_window_messages
