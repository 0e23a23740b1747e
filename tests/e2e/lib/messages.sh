# shellcheck shell=bash
# The texts the saver shows, built line by line the way a user reads them,
# with the identity of the default build.

PRODUCT_NAME="Porthaven Screensaver"
COMPANY_NAME="Ashmoore Entertainment UK"
SUPPORT_EMAIL="support@ashfz.test"
SITE_BASE="https://www.ashfz.test"
SITE_HOME="$SITE_BASE/football/"
APP_VERSION="1"
DEV_NAME="porthaven"

# crlf_lines LINE...: the lines joined by CR LF, with none after the last.
crlf_lines() {
  local text=$1
  shift
  local line
  for line in "$@"; do text+=$'\r\n'$line; done
  printf '%s' "$text"
}

invalid_command_title() { printf '%s' "$PRODUCT_NAME error!"; }

# invalid_command_text COMMAND-LINE
invalid_command_text() {
  crlf_lines \
    "This is a screensaver. It is not intended to be run as a stand-alone program. " \
    "" \
    "The command line specified ($1) was invalid. " \
    "" \
    "If you are receiving this message instead of the screensaver running as " \
    "intended, you may need to edit the screensaver INI file porthaven_ssargs.ini." \
    "Please read documentation for more information." \
    "" \
    "If you require more help, please contact $COMPANY_NAME technical support: " \
    "" \
    "E-mail: $SUPPORT_EMAIL" \
    "Web: $SITE_HOME" \
    "" \
    "Please make a note of the following information:" \
    "" \
    "App version: $APP_VERSION" \
    "Devname: $DEV_NAME" \
    "" \
    "Thank you, and sorry for any inconvenience."
}

password_title() { printf '%s' "$PRODUCT_NAME: password protection not supported."; }

password_text() {
  crlf_lines \
    "Unfortunately, the $PRODUCT_NAME does not support password protection. " \
    "" \
    "Please visit our site regularly for information on when this feature will be added:" \
    "$SITE_HOME" \
    "" \
    "Sorry for any inconvenience caused."
}

settings_not_written_title() { printf '%s' "$PRODUCT_NAME: couldn't open file!"; }

settings_not_written_text() {
  crlf_lines \
    "$PRODUCT_NAME could not write to the settings file porthaven_config.ini." \
    "" \
    "Please contact $COMPANY_NAME for support: " \
    "" \
    "Web: $SITE_HOME" \
    "E-mail: $SUPPORT_EMAIL"
}
