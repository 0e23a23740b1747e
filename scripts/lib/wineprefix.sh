# shellcheck shell=bash
# A Wine prefix of the caller's own, ready for scripted runs. Sourced by the
# scripts and the end-to-end harness; needs DISPLAY.

# Wine's helper processes inherit the standard output and error of whoever
# starts them, and a reader of a pipe would wait for them for ever: the
# server and the first boot run detached, and programs write to files.
wineprefix_detached() { setsid -w "$@" </dev/null >/dev/null 2>&1; }

WINEPREFIX_STARTED=

# Every start of Wine goes through scripts/lib/bin/wine, which keeps the
# address space from being laid out at random (see there why).
case ":$PATH:" in
  *":$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/bin:"*) ;;
  *) PATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/bin:$PATH" ;;
esac
export PATH

# A first boot, made once and copied for each new prefix: a copy takes
# seconds where a boot takes minutes on a busy disk.
WINEPREFIX_TEMPLATE=${PORTHAVEN_WINE_TEMPLATE:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/wineprefix-template}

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
    if [ -z "$(ls -A "$WINEPREFIX")" ]; then
      wineprefix_copy_template || return 1
    else
      # Someone's own prefix, or one whose boot was cut short: booted where it is.
      wineprefix_boot || return 1
    fi
  fi
  # This fails when the prefix's server runs already, which does as well.
  wineprefix_detached wineserver -p || true
}

# wineprefix_copy_template: fills the empty prefix with a copy of the
# template, booting the template first when there is none yet. Callers that
# run at once share the one boot.
wineprefix_copy_template() {
  (
    flock 8
    [ -f "$WINEPREFIX_TEMPLATE/.porthaven-ready" ] && exit 0
    rm -rf "$WINEPREFIX_TEMPLATE"
    mkdir -p "$WINEPREFIX_TEMPLATE"
    export WINEPREFIX=$WINEPREFIX_TEMPLATE
    wineprefix_boot 8>&-
  ) 8>"$WINEPREFIX_TEMPLATE.lock" || return 1
  cp -a "$WINEPREFIX_TEMPLATE/." "$WINEPREFIX/"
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
