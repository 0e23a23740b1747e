/*
 * Turns a key's name into the virtual-key code and extended flag that a keyboard message needs.
 * The name is upper-cased, then tried as a single letter or digit, a table entry, a function key
 * and a hexadecimal code, in that order. A name that fits none of them gives nullopt.
 */
#include "key_names.h"

#include <cctype>
#include <charconv>
#include <string>

namespace winprobe {

namespace {

struct NamedKey {
  const char* name;
  VirtualKey key;
};

constexpr NamedKey kNamedKeys[] = {
    {"ENTER", {VK_RETURN, false}},  {"RETURN", {VK_RETURN, false}}, {"ESCAPE", {VK_ESCAPE, false}},
    {"ESC", {VK_ESCAPE, false}},    {"SPACE", {VK_SPACE, false}},   {"TAB", {VK_TAB, false}},
    {"BACKSPACE", {VK_BACK, false}}, {"DELETE", {VK_DELETE, true}}, {"INSERT", {VK_INSERT, true}},
    {"HOME", {VK_HOME, true}},      {"END", {VK_END, true}},        {"PAGEUP", {VK_PRIOR, true}},
    {"PAGEDOWN", {VK_NEXT, true}},  {"LEFT", {VK_LEFT, true}},      {"RIGHT", {VK_RIGHT, true}},
    {"UP", {VK_UP, true}},          {"DOWN", {VK_DOWN, true}},      {"SHIFT", {VK_SHIFT, false}},
    {"CONTROL", {VK_CONTROL, false}}, {"CTRL", {VK_CONTROL, false}}, {"ALT", {VK_MENU, false}},
};

constexpr int kFunctionKeys = 12;

// The digits must fill the whole text: an empty text, "5x" and a value too large for unsigned all
// give nullopt.
std::optional<unsigned> NumberIn(std::string_view digits, int base) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<VirtualKey> VirtualKeyNamed(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  // A lone F ends here as the letter, so the function keys below need a second character.
  if (upper.size() == 1 && std::isalnum(static_cast<unsigned char>(upper[0]))) {
    return VirtualKey{static_cast<UINT>(upper[0]), false};  // VK_A..VK_Z and VK_0..VK_9 are the characters
  }
  for (const NamedKey& named : kNamedKeys) {
    if (upper == named.name) return named.key;
  }
  if (upper.size() > 1 && upper[0] == 'F') {
    const auto number = NumberIn(std::string_view(upper).substr(1), 10);
    // F5 gives VK_F1 + 5 - 1, which is VK_F5; F0 and F13 fall through and end as nullopt.
    if (number && *number >= 1 && *number <= kFunctionKeys) return VirtualKey{VK_F1 + *number - 1, false};
  }
  if (upper.starts_with("0X")) {
    const auto code = NumberIn(std::string_view(upper).substr(2), 16);
    // A code given as a number is never marked extended: 0x25 and LEFT share a code but differ in
    // the flag.
    if (code && *code >= 1 && *code <= 0xFE) return VirtualKey{*code, false};
  }
  return std::nullopt;
}

}  // namespace winprobe
