# shellcheck shell=bash
# The programs' identity as Windows reads it from the built files: string 1
# (the saver's name in the Screen Saver settings list), the version
# resource, the icon Explorer shows and what the loader takes from the
# manifest. resource_probe asks Windows through its own functions.

identity_probe_of() {
  local name=$1
  install_programs "$name"
  local probe_exe=$E2E_INSTALL_DIR/resource_probe.exe
  cp "$E2E_BUILD/tests/win/resource_probe.exe" "$probe_exe"
  wine "$E2E_INSTALL_WINDIR\\resource_probe.exe" "$E2E_INSTALL_WINDIR\\$name" \
    </dev/null >"$E2E_CASE_DIR/$name.identity" 2>"$E2E_CASE_DIR/$name.identity.err" ||
    e2e_fail "resource_probe failed on $name: $(cat "$E2E_CASE_DIR/$name.identity.err")"
  tr -d '\r' <"$E2E_CASE_DIR/$name.identity"
}

# identity_expect NAME EXPECTED-LINES: the probe's lines for the program.
identity_expect() {
  local name=$1 expected=$2 shown
  shown=$(identity_probe_of "$name")
  [ "$shown" = "$expected" ] ||
    e2e_fail "$name as Windows reads it differs (- expected, + read):" \
      "$(diff -u <(printf '%s\n' "$expected") <(printf '%s\n' "$shown") | tail -n +3)"
}

# identity_lines STRING1 DESCRIPTION FILE-NAME EXECUTION-LEVEL
identity_lines() {
  printf '%s\t%s\n' \
    string1 "$1" \
    icon "CREST 256 48 32 16" \
    FileVersionNumbers "$APP_VERSION.0.0.0" \
    CompanyName "$COMPANY_NAME" \
    FileDescription "$2" \
    FileVersion "$APP_VERSION" \
    ProductName "$PRODUCT_NAME" \
    ProductVersion "$APP_VERSION" \
    OriginalFilename "$3" \
    executionLevel "$4" \
    dpiAware true
}

e2e_case identity-saver "porthaven.scr: string 1 is the product name; version, crest icon, manifest as Windows reads them" \
  identity_expect porthaven.scr "$(identity_lines "$PRODUCT_NAME" "$PRODUCT_NAME" porthaven.scr asInvoker)"
e2e_case identity-upgrader "upgrader.exe: version, crest icon and a manifest that asks for an administrator" \
  identity_expect upgrader.exe "$(identity_lines "(none)" "$PRODUCT_NAME team database upgrader" upgrader.exe requireAdministrator)"
