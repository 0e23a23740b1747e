/*
 * Copies the text byte by byte, replacing four characters with two-character escapes; other bytes,
 * NUL included, pass through unchanged.
 */
#include "text_escape.h"

namespace winprobe {

std::string EscapeText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '\r': escaped += "\\r"; break;
      case '\n': escaped += "\\n"; break;
      case '\t': escaped += "\\t"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace winprobe
