# shellcheck shell=bash
# The command lines the saver does not run with: a message box that ends
# the program when dismissed, or an end without a word.

# expect_box_then_end TITLE TEXT ARGS...: started with ARGS, the saver shows
# one box with TITLE, exactly TEXT and an OK button alone; OK ends it with
# exit code 0.
expect_box_then_end() {
  local title=$1 text=$2
  shift 2
  install_programs porthaven.scr
  start_program porthaven.scr "$@"
  wait_for_box "$title"
  expect_box_text "$text"
  expect_box_buttons OK
  press OK
  expect_exit 0
}

# expect_silent_end ARGS...: started with ARGS, the saver ends with exit
# code 0 by itself; a box would hold it open until the wait runs out.
expect_silent_end() {
  install_programs porthaven.scr
  start_program porthaven.scr "$@"
  expect_exit 0
}

e2e_case empty-command-line "no arguments: the invalid-command message; OK ends the program" \
  expect_box_then_end "$(invalid_command_title)" "$(invalid_command_text "")"
e2e_case preview-upper-case "/P 1234: the invalid-command message, quoting the command line" \
  expect_box_then_end "$(invalid_command_title)" "$(invalid_command_text "/P 1234")" /P 1234
e2e_case password "/a 1234: the password message; OK ends the program" \
  expect_box_then_end "$(password_title)" "$(password_text)" /a 1234
e2e_case password-not-first "x /a: the password message" \
  expect_box_then_end "$(password_title)" "$(password_text)" x /a
e2e_case preview "/p 1234: the program ends at once, showing nothing" \
  expect_silent_end /p 1234
