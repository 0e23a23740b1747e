# shellcheck shell=bash
# The programs' identity as Windows reads it from the built files: string 1
# (the saver's name in the Screen Saver settings list), the version
# resource, the icon Explorer shows, every icon group with its images, and
# what the loader takes from the manifest. resource_probe asks Windows
# through its own functions.

identity_probe_of() {
  local name=$1
  if [ "$name" = porthaven-setup.exe ]; then
    cp "$E2E_BUILD/installer/$name" "$E2E_INSTALL_DIR/$name" ||
      e2e_fail "$name is not built"
  else
    install_programs "$name"
  fi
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

# identity_lines STRING1 DESCRIPTION FILE-NAME EXECUTION-LEVEL ICON-GROUP...
# An icon group is its name and sizes; its images must all be sound.
identity_lines() {
  local group groups=()
  for group in "${@:5}"; do groups+=(iconGroup "$group: ok"); done
  printf '%s\t%s\n' \
    string1 "$1" \
    icon "CREST 256 48 32 16" \
    "${groups[@]}" \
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

# identity_icons_expect NAME GROUP...: only the program's icon groups, each
# with sound images of numbers of its own.
identity_icons_expect() {
  local name=$1 group expected=() shown
  for group in "${@:2}"; do expected+=("$(printf 'iconGroup\t%s: ok' "$group")"); done
  shown=$(identity_probe_of "$name" | grep '^iconGroup')
  [ "$shown" = "$(printf '%s\n' "${expected[@]}")" ] ||
    e2e_fail "$name's icon groups as Windows reads them differ (- expected, + read):" \
      "$(diff -u <(printf '%s\n' "${expected[@]}") <(printf '%s\n' "$shown") | tail -n +3)"
}

e2e_case identity-saver "porthaven.scr: string 1 is the product name; version, crest and settings icons with images of their own, manifest as Windows reads them" \
  identity_expect porthaven.scr "$(identity_lines "$PRODUCT_NAME" "$PRODUCT_NAME" porthaven.scr asInvoker \
    "CREST 256 48 32 16" "SETUP_ICON 48 32 16")"
e2e_case identity-upgrader "upgrader.exe: version, crest icon and a manifest that asks for an administrator" \
  identity_expect upgrader.exe "$(identity_lines "(none)" "$PRODUCT_NAME team database upgrader" upgrader.exe requireAdministrator \
    "CREST 256 48 32 16")"
e2e_case identity-setup-icons "porthaven-setup.exe: its one icon group, the crest, with sound images" \
  identity_icons_expect porthaven-setup.exe "#103 256 48 32 16"
