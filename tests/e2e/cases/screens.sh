# shellcheck shell=bash
# The saver over the screens as they are: on a Wine virtual desktop whose
# size changes while it runs, its window takes the new size and lays out
# again; on two monitors (Xephyr's Xinerama heads) a black window covers
# the second, and a move of the pointer there ends the armed saver.
# Uses saver_start and the helpers of saver.sh.

# screens_prefix [KEY NAME VALUE]...: the rest of the case runs in a new
# prefix of its own, with these settings in force from its server's start.
screens_prefix() {
  fresh_prefix
  while [ $# -gt 0 ]; do
    wine reg add "$1" /v "$2" /d "$3" /f </dev/null >/dev/null 2>&1 || e2e_fail "cannot set $1 $2 to $3"
    shift 3
  done
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineserver -w </dev/null >/dev/null 2>&1 || true
  wineprefix_detached wineserver -p || true
  E2E_INSTALL_DIR=$WINEPREFIX/drive_c/porthaven-e2e/$E2E_CASE_ID
  mkdir -p "$E2E_INSTALL_DIR"
}

# screens_wait_for TITLE RECT: a window of the saver so titled stands at
# LEFT,TOP,RIGHT,BOTTOM (screen pixels).
screens_wait_for() {
  local title=$1 rect=$2 deadline=$((SECONDS + 10))
  until probe list --exe porthaven.scr --title "$title" | cut -f 5 | grep -qx "$rect"; do
    [ "$SECONDS" -lt "$deadline" ] ||
      e2e_fail "no window \"$title\" at $rect; the windows of porthaven.scr:" "$(e2e_program_windows)"
    sleep 0.2
  done
}

# screens_expect_laid_out WIDTH HEIGHT SCREENSHOT: the logo and the four
# players lie inside the window, their row centred in it, and a message
# shows in the bottom quarter of the screen.
screens_expect_laid_out() {
  local width=$1 height=$2 pictures
  pictures=$(probe children --exe porthaven.scr --title "$SAVER_CAPTION" --control-class PorthavenPicture)
  awk -F '\t' -v w="$width" '
    $3 == 1 { split($4, r, ","); if (r[1] < 0 || r[3] > w) bad = 1
              if (!n || r[1] < min) min = r[1]; if (!n || r[3] > max) max = r[3]; n++ }
    END { off = min + max - w; exit !(n == 5 && !bad && off <= 2 && off >= -2) }' <<<"$pictures" ||
    e2e_fail "the pictures are not centred in a window $width wide:" "$pictures"
  convert "$3" -crop "${width}x${height}+0+0" +repage "$E2E_CASE_DIR/screen.png"
  saver_message_shows "$E2E_CASE_DIR/screen.png" || e2e_fail "no message shows on the ${width}x${height} screen ($3)"
}

saver_follows_a_display_change() {
  screens_prefix 'HKCU\Software\Wine\Explorer' Desktop Default \
    'HKCU\Software\Wine\Explorer\Desktops' Default 800x600
  saver_start
  screens_wait_for "$SAVER_CAPTION" 0,0,800,600
  # The second change comes once the exit is armed: a change is no input.
  local size at=2
  for size in 1024x768 800x600; do
    local width=${size%x*} height=${size#*x}
    saver_wait_until "$at"
    probe display-size "$width" "$height" >/dev/null || e2e_fail "cannot change the display to $size: $(e2e_last_probe_error)"
    screens_wait_for "$SAVER_CAPTION" "0,0,$width,$height"
    sleep 0.5  # the paint after the change
    screenshot "$E2E_CASE_DIR/$size.png"
    screens_expect_laid_out "$width" "$height" "$E2E_CASE_DIR/$size.png"
    e2e_program_running || e2e_fail "the change to $size ended the saver"
    at=4.5
  done
  send_key A
  expect_exit 0 5
}

saver_covers_a_second_monitor() {
  command -v Xephyr >/dev/null || e2e_fail "Xephyr is missing: scripts/setup installs it"
  Xephyr -displayfd 3 +xinerama -screen 1024x768+0+0 -screen 800x600+1024+0 -nolisten tcp \
    3>"$E2E_CASE_DIR/xephyr-display" </dev/null >"$E2E_CASE_DIR/xephyr.log" 2>&1 &
  local xephyr=$!
  E2E_PIDS+=("$xephyr")
  local deadline=$((SECONDS + 10))
  until [ -s "$E2E_CASE_DIR/xephyr-display" ]; do
    [ "$SECONDS" -lt "$deadline" ] && kill -0 "$xephyr" 2>/dev/null ||
      e2e_fail "Xephyr did not start:" "$(cat "$E2E_CASE_DIR/xephyr.log")"
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$E2E_CASE_DIR/xephyr-display")"
  screens_prefix 'HKCU\Software\Wine\X11 Driver' UseXRandR N

  saver_start
  screens_wait_for "$SAVER_CAPTION" 0,0,1024,768
  screens_wait_for "$PRODUCT_NAME" 1024,0,1824,600
  sleep 0.5
  screenshot "$E2E_CASE_DIR/two-monitors.png"
  saver_wait_until 4.5
  # The first move a black window sees never ends the saver; the next does.
  probe move 1300 300 >/dev/null || e2e_fail "cannot move the pointer: $(e2e_last_probe_error)"
  probe move 1340 320 >/dev/null || e2e_program_running || true
  expect_exit 0 5
  kill "$xephyr" 2>/dev/null || true
  wait "$xephyr" 2>/dev/null || true
}

e2e_case saver-display-change "a virtual desktop resized to 1024x768 and back while the saver runs: its window covers it and lays out again" \
  saver_follows_a_display_change
e2e_case saver-second-monitor "two monitors: a black window covers the second, and a move of the pointer there ends the armed saver" \
  saver_covers_a_second_monitor
