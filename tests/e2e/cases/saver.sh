# shellcheck shell=bash
# Saver mode: started with /s beside the shipped team database, the saver
# shows its splash, then the logo, the players and a message; input ends it
# only once 3.6 s have passed since its window loaded, and a second /s while
# one runs ends at once with no window of its own.

SAVER_CAPTION='Screensaver Main Form'

# Starts the saver with /s and waits for its window; SAVER_SHOWN_AT is the
# moment it appeared (the window loads just before it is shown), and
# SAVER_FIRST_LOOK its controls as the probe found them in that moment.
saver_start() {
  install_programs porthaven.scr
  cp "$E2E_REPO/data/porthaven.sdf" "$E2E_INSTALL_DIR/porthaven.sdf"
  start_program porthaven.scr /s
  SAVER_FIRST_LOOK=$(probe wait --children --exe porthaven.scr --title "$SAVER_CAPTION" \
    --timeout "$E2E_TIMEOUT" | tail -n +2) ||
    e2e_fail "no window captioned \"$SAVER_CAPTION\"" "$(e2e_program_windows)"
  SAVER_SHOWN_AT=$EPOCHREALTIME
}

# saver_first_look_shows CLASS COUNT WHAT: the controls of one class visible
# when the window first showed.
saver_first_look_shows() {
  local shown
  shown=$(printf '%s\n' "$SAVER_FIRST_LOOK" | awk -F '\t' -v class="$1" '$3 == 1 && $5 == class' | wc -l)
  [ "$shown" -eq "$2" ] ||
    e2e_fail "$3: $shown visible controls of class $1, not $2" "$SAVER_FIRST_LOOK"
}

# saver_first_look_holds COUNT WHAT: the child windows of the saver's window,
# shown or hidden, when it first showed.
saver_first_look_holds() {
  local made
  made=$(printf '%s\n' "$SAVER_FIRST_LOOK" | grep -c .)
  [ "$made" -eq "$1" ] || e2e_fail "$2: $made child windows, not $1" "$SAVER_FIRST_LOOK"
}

# saver_wait_until SECONDS: sleeps until that long after the window appeared.
saver_wait_until() {
  local rest
  rest=$(awk -v at="$1" -v shown="$SAVER_SHOWN_AT" -v now="$EPOCHREALTIME" \
    'BEGIN { r = shown + at - now; print (r > 0 ? r : 0) }')
  sleep "$rest"
}

# The saver's controls of one class that are visible now.
saver_visible() {
  probe children --exe porthaven.scr --title "$SAVER_CAPTION" --control-class "$1" |
    awk -F '\t' '$3 == 1' | wc -l
}

# saver_expect_made CLASS COUNT WHAT: the saver's controls of one class
# that have a window now, shown or hidden.
saver_expect_made() {
  local made
  made=$(probe children --exe porthaven.scr --title "$SAVER_CAPTION" --control-class "$1" | grep -c .)
  [ "$made" -eq "$2" ] || e2e_fail "$3: $made windows of class $1, not $2" \
    "$(probe children --exe porthaven.scr --title "$SAVER_CAPTION")"
}

# saver_expect_visible CLASS COUNT WHAT
saver_expect_visible() {
  local shown from=$EPOCHREALTIME when
  shown=$(saver_visible "$1")
  when=$(awk -v from="$from" -v to="$EPOCHREALTIME" -v shown="$SAVER_SHOWN_AT" \
    'BEGIN { printf "looked at between %.1f and %.1f s", from - shown, to - shown }')
  [ "$shown" -eq "$2" ] || e2e_fail "$3: $shown visible controls of class $1, not $2 ($when)" \
    "$(probe children --exe porthaven.scr --title "$SAVER_CAPTION")"
}

# saver_end_by_moving SECONDS: a move of the pointer ends the armed saver
# within SECONDS. The pointer goes clear of the pictures and of the bottom
# quarter. Placing it moves it for real, and the saver may end before
# winprobe posts its own report of the move: a failed post then means the
# window has gone.
saver_end_by_moving() {
  if ! probe move --exe porthaven.scr 60 300 >/dev/null; then
    sleep 1
    if e2e_program_running; then e2e_fail "cannot move the pointer: $(e2e_last_probe_error)"; fi
  fi
  expect_exit 0 "$1"
}

# saver_message_shows SCREENSHOT: the message, painted by the window itself,
# is what a person sees: lit pixels in the bottom quarter of the screen,
# below the pictures, on the black background. A pixel counts by its
# brightest channel, since a bright blue message is dark in grey.
saver_message_shows() {
  local lit
  lit=$(convert "$1" -gravity south -crop 100%x25%+0+0 +repage -separate \
    -evaluate-sequence max -threshold 10% -format '%[fx:mean]' info:) || return 1
  awk -v lit="$lit" 'BEGIN { exit !(lit > 0) }'
}

saver_runs_until_armed() {
  saver_start
  # The splash lasts 1.5 s, less than a run of the probe or a screenshot
  # can take on a busy machine: it is judged by the controls read as the
  # window appeared, and the screenshot is for a person to look at.
  saver_first_look_shows PorthavenPanel 1 "the splash as the window shows"
  saver_first_look_shows PorthavenPicture 0 "the splash as the window shows"
  # What the splash hides has no window yet: the splash panel is the one.
  saver_first_look_holds 1 "the splash as the window shows"
  screenshot "$E2E_CASE_DIR/splash.png"
  # Early, so that they come well before 3.6 s even on a slow machine.
  click 20 20
  send_key A

  saver_wait_until 2
  screenshot "$E2E_CASE_DIR/pictures.png"
  saver_expect_visible PorthavenPanel 0 "the pictures at 2 s"
  saver_expect_visible PorthavenPicture 5 "the pictures at 2 s"
  # The advertisement panels and their symbols wait for their first minute.
  saver_expect_made PorthavenPanel 1 "the pictures at 2 s"
  saver_expect_made PorthavenPicture 5 "the pictures at 2 s"
  saver_message_shows "$E2E_CASE_DIR/pictures.png" || e2e_fail "no message shows at 2 s"

  saver_wait_until 3
  e2e_program_running || e2e_fail "a click and a key before 3.6 s ended the saver"
  expect_priority below-normal --title "$SAVER_CAPTION"

  saver_wait_until 4.5
  saver_end_by_moving 5
}

# On the 1024 x 768 screen at 144 DPI the pictures at their own size would
# end at 653 pixels, in the message band from 576 down: they are drawn
# smaller (the logo less than its 282 pixels high), the lowest ending above
# the band. The case runs in a prefix of its own, set to 144 DPI.
saver_pictures_clear_the_band_at_144_dpi() {
  fresh_prefix
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f \
    </dev/null >/dev/null 2>&1 || e2e_fail "cannot set the prefix to 144 DPI"
  E2E_INSTALL_DIR=$WINEPREFIX/drive_c/porthaven-e2e/$E2E_CASE_ID
  mkdir -p "$E2E_INSTALL_DIR"
  saver_start
  saver_wait_until 2
  screenshot "$E2E_CASE_DIR/pictures.png"
  local pictures
  pictures=$(probe children --exe porthaven.scr --title "$SAVER_CAPTION" --control-class PorthavenPicture |
    awk -F '\t' '$3 == 1 { print $4 }')
  [ "$(printf '%s\n' "$pictures" | grep -c .)" -eq 5 ] ||
    e2e_fail "not five pictures visible at 2 s:" "$pictures"
  printf '%s\n' "$pictures" | awk -F , '
    { if ($4 > lowest) lowest = $4; if ($4 - $2 > tallest) tallest = $4 - $2 }
    END { exit !(lowest < 576 && tallest < 282) }' ||
    e2e_fail "the pictures (left,top,right,bottom) reach into the band or keep their size:" "$pictures"
  saver_message_shows "$E2E_CASE_DIR/pictures.png" || e2e_fail "no message shows at 2 s"
  # The first move the saver sees only records where the pointer is.
  probe move --exe porthaven.scr 20 20 >/dev/null ||
    e2e_fail "cannot move the pointer: $(e2e_last_probe_error)"
  saver_wait_until 4.5
  saver_end_by_moving 5
}

saver_click_ends_once_armed() {
  # A move of the pointer would end the saver by itself once armed: the
  # pointer waits in a corner clear of the pictures, and the click comes
  # where it is.
  probe move 20 20 >/dev/null || e2e_fail "cannot place the pointer: $(e2e_last_probe_error)"
  saver_start
  saver_wait_until 4.5
  click --in-place
  expect_exit 0 5
}

saver_second_start_ends() {
  saver_start
  local first=$E2E_PROGRAM_PID
  start_program porthaven.scr /s
  expect_exit 0 10
  local windows
  windows=$(probe list --title "$SAVER_CAPTION" | wc -l)
  [ "$windows" -eq 1 ] || e2e_fail "$windows windows captioned \"$SAVER_CAPTION\", not 1"
  E2E_PROGRAM_PID=$first
  e2e_program_running || e2e_fail "the first saver ended with the second"
  saver_wait_until 4.5
  send_key A
  expect_exit 0 5
}

# alive PID...: how many of these processes still run.
saver_alive() {
  local pid count=0
  for pid in "$@"; do
    if kill -0 "$pid" 2>/dev/null; then count=$((count + 1)); fi
  done
  echo "$count"
}

# Two starts a moment apart both find no saver window, which appears only
# once the first has loaded its files: one of them must end all the same.
# A pair whose starts came more than 50 ms apart is not counted and made
# again, so that each of the ten rounds races.
saver_racing_starts_leave_one() {
  install_programs porthaven.scr
  cp "$E2E_REPO/data/porthaven.sdf" "$E2E_INSTALL_DIR/porthaven.sdf"
  local round=0 tries=0 first second winner loser from gap windows deadline
  while [ "$round" -lt 10 ]; do
    tries=$((tries + 1))
    [ "$tries" -le 20 ] || e2e_fail "only $round of 20 pairs of starts came within 50 ms"
    from=$EPOCHREALTIME
    start_program porthaven.scr /s
    first=$E2E_PROGRAM_PID
    start_program porthaven.scr /s
    second=$E2E_PROGRAM_PID
    gap=$(awk -v from="$from" -v to="$EPOCHREALTIME" 'BEGIN { printf "%d", (to - from) * 1000 }')
    probe wait --exe porthaven.scr --title "$SAVER_CAPTION" --timeout "$E2E_TIMEOUT" >/dev/null ||
      e2e_fail "round $round: no window captioned \"$SAVER_CAPTION\"" "$(e2e_program_windows)"
    SAVER_SHOWN_AT=$EPOCHREALTIME
    # The start that lost ends at once; give it the time a loaded machine takes.
    deadline=$((SECONDS + 10))
    while [ "$(saver_alive "$first" "$second")" -gt 1 ] && [ "$SECONDS" -lt "$deadline" ]; do
      sleep 0.1
    done
    [ "$(saver_alive "$first" "$second")" -eq 1 ] ||
      e2e_fail "round $round: $(saver_alive "$first" "$second") of the two savers run, not 1"
    windows=$(probe list --title "$SAVER_CAPTION" | wc -l)
    [ "$windows" -eq 1 ] || e2e_fail "round $round: $windows windows captioned \"$SAVER_CAPTION\", not 1"
    winner=$first loser=$second
    if ! kill -0 "$first" 2>/dev/null; then winner=$second loser=$first; fi
    E2E_PROGRAM_PID=$loser
    expect_exit 0 1
    E2E_PROGRAM_PID=$winner
    saver_wait_until 4.5
    send_key A
    expect_exit 0 5
    probe list --title "$SAVER_CAPTION" >/dev/null && e2e_fail "round $round: a saver window outlived the key"
    if [ "$gap" -le 50 ]; then round=$((round + 1)); fi
    echo "pair $tries: started ${gap} ms apart"
  done
}

e2e_case saver "/s: splash, then logo, players and a message; input before 3.6 s is ignored, a move after it ends the saver" \
  saver_runs_until_armed
e2e_case saver-144dpi "/s at 144 DPI on 1024 x 768: the pictures drawn smaller, ending above the message band" \
  saver_pictures_clear_the_band_at_144_dpi
e2e_case saver-click "/s: a click once armed ends the saver" \
  saver_click_ends_once_armed
e2e_case saver-second "/s while a saver runs: the second ends at once without a window" \
  saver_second_start_ends
e2e_case saver-race "/s twice within 50 ms, ten times: one window and one process, which one key ends" \
  saver_racing_starts_leave_one
