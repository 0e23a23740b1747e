# shellcheck shell=bash
# An X server of the caller's own, for Wine when no display is at hand.
# Sourced by the scripts and the end-to-end harness.

XVFB_PID=

# xvfb_start WORKDIR [WIDTHxHEIGHT]: starts Xvfb on a free display number,
# with a screen of that size (1024x768 unless told), and exports DISPLAY;
# its log goes to WORKDIR/xvfb.log.
xvfb_start() {
  local work=$1 size=${2:-1024x768}
  mkdir -p "$work"
  rm -f "$work/xvfb-display"
  # Xvfb picks a free display number itself and writes it to -displayfd
  # once it accepts connections.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/xvfb-display" \
    </dev/null >"$work/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local _
  # A guard against a server that never comes up; a busy machine takes seconds.
  for _ in $(seq 1200); do
    if [ -s "$work/xvfb-display" ]; then
      DISPLAY=":$(head -n 1 "$work/xvfb-display")"
      export DISPLAY
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  echo "Xvfb did not start; see $work/xvfb.log" >&2
  return 1
}

xvfb_stop() {
  [ -n "$XVFB_PID" ] || return 0
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
}
