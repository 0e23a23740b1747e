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
  wineprefix_detached wineserver -p
  if [ ! -f "$WINEPREFIX/.porthaven-ready" ]; then
    # A first boot takes seconds, and minutes on a machine whose disk is
    # busy (it writes some 700 MB); the limit only guards against a hang.
    if ! wineprefix_detached timeout 1800 wineboot -i; then
      echo "wineboot did not make the prefix $WINEPREFIX" >&2
      return 1
    fi
    # No window manager runs on Xvfb: windows that Wine leaves to one wait
    # 2 s for it each time they are hidden. So Wine places them itself.
    wineprefix_detached wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f || return 1
    # Wine's own fonts (Marlett for caption buttons, Wingdings, Tahoma) are
    # found only in the prefix's Fonts folder.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    touch "$WINEPREFIX/.porthaven-ready"
  fi
}

# Ends every process of the prefix that wineprefix_start readied, then its
# server; any other prefix is left alone.
wineprefix_stop() {
  [ -n "$WINEPREFIX_STARTED" ] || return 0
  WINEPREFIX=$WINEPREFIX_STARTED wineserver -k </dev/null >/dev/null 2>&1 || true
  WINEPREFIX_STARTED=
}
