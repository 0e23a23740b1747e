# shellcheck shell=bash
# A Wine prefix of the caller's own, ready for scripted runs. Sourced by the
# scripts and the end-to-end harness; needs DISPLAY.

# Wine's helper processes inherit the standard output and error of whoever
# starts them, and a reader of a pipe would wait for them for ever: the
# server and the first boot run detached, and programs write to files.
wineprefix_detached() { setsid -w "$@" </dev/null >/dev/null 2>&1; }

WINEPREFIX_STARTED=

# wineprefix_start DIR: exports WINEPREFIX and the quiet settings, makes the
# prefix on first use and starts its server.
wineprefix_start() {
  export WINEPREFIX=$1
  WINEPREFIX_STARTED=$1
  export WINEDEBUG=-all
  # Without these overrides the first boot stops at the Mono and Gecko installers.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  if [ ! -f "$WINEPREFIX/.porthaven-ready" ]; then
    wineprefix_boot || return 1
  fi
  # This fails when the prefix's server runs already, which does as well.
  wineprefix_detached wineserver -p || true
}

# wineprefix_boot: makes the prefix. A first boot writes some 700 MB: seconds
# on a quiet disk, ten minutes and more on a busy one. The boot carries on in
# the background of the command that starts it, which gives up waiting after
# five minutes; so the boot is done only once the prefix's last process has
# ended and its server with it. The timeouts only guard against a hang.
wineprefix_boot() {
  # A server left by a boot that was cut short would never end by itself.
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineprefix_detached timeout 1800 wineboot -i || true
  if ! wineprefix_detached timeout 1800 wineserver -w; then
    echo "wineboot did not finish the prefix $WINEPREFIX" >&2
    return 1
  fi
  # No window manager runs on Xvfb: windows that Wine leaves to one wait
  # 2 s for it each time they are hidden. So Wine places them itself. This is
  # also the first program of the new prefix, so it shows the boot worked.
  if ! wineprefix_detached wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f; then
    echo "wineboot did not make a working prefix $WINEPREFIX" >&2
    return 1
  fi
  # Wine's own fonts (Marlett for caption buttons, Wingdings, Tahoma) are
  # found only in the prefix's Fonts folder.
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  touch "$WINEPREFIX/.porthaven-ready"
  # The server that ran those lingers a moment; the caller's persistent
  # server can only start once it has gone.
  wineprefix_detached timeout 60 wineserver -w
}

# Ends every process of the prefix that wineprefix_start readied, then its
# server; any other prefix is left alone.
wineprefix_stop() {
  [ -n "$WINEPREFIX_STARTED" ] || return 0
  WINEPREFIX=$WINEPREFIX_STARTED wineserver -k </dev/null >/dev/null 2>&1 || true
  WINEPREFIX_STARTED=
}
