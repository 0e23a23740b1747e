/*
 * Escapes the text byte by byte; doubling the backslash keeps one that was in the text apart from
 * one that starts an escape.
 */
#include "printable_text.h"

namespace porthaven {

std::string PrintableText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string printable;
  printable.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r') {
      printable += "\\r";
    } else if (c == '\n') {
      printable += "\\n";
    } else if (c == '\\') {
      printable += "\\\\";
    } else if (byte < 32 || byte > 126) {
      printable += "\\x";
      // Byte 0xE9 gives E for its upper half (14), then 9.
      printable += kHex[byte >> 4];
      printable += kHex[byte & 15];
    } else {
      printable += c;
    }
  }
  return printable;
}

}  // namespace porthaven
