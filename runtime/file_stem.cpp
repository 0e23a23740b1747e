#include "runtime/file_stem.h"

namespace porthaven {

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (AsciiUpper(text[i]) != upper[i]) return false;
  return true;
}

// The system gives a file name to a device when the part before its first
// dot, blanks at its end dropped, is one of these in any case, whatever
// extension follows. COM and LPT are reserved with a digit or a superscript
// one, two or three (UTF-8 here).
bool IsDeviceName(std::string_view stem) {
  std::string_view base = stem.substr(0, stem.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  for (const std::string_view device : {"CON", "PRN", "AUX", "NUL"})
    if (EqualsIgnoringAsciiCase(base, device)) return true;
  if (base.size() < 4) return false;
  const std::string_view prefix = base.substr(0, 3);
  if (!EqualsIgnoringAsciiCase(prefix, "COM") && !EqualsIgnoringAsciiCase(prefix, "LPT"))
    return false;
  const std::string_view number = base.substr(3);
  if (number.size() == 1) return number[0] >= '0' && number[0] <= '9';
  return number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
}

// A control character at the start of the text: of the lower range (U+0000
// to U+001F), or of the upper one (U+0080 to U+009F, two bytes in UTF-8),
// which is what Windows makes of the bytes its ANSI code page leaves
// undefined. Neither shows on the screen, so the name looks like another.
bool StartsWithControlCharacter(std::string_view text) {
  const auto byte = static_cast<unsigned char>(text[0]);
  if (byte < 32) return true;
  return byte == 0xC2 && text.size() > 1 && static_cast<unsigned char>(text[1]) >= 0x80 &&
         static_cast<unsigned char>(text[1]) <= 0x9F;
}

}  // namespace

std::optional<std::string> FileStemFault(std::string_view stem) {
  if (stem.empty()) return "is empty";
  for (std::size_t i = 0; i < stem.size(); ++i) {
    if (StartsWithControlCharacter(stem.substr(i))) return "holds a control character";
    const char c = stem[i];
    if (std::string_view("<>\"|?*\\/:").find(c) != std::string_view::npos)
      return "holds \"" + std::string(1, c) + "\"";
  }
  if (stem.back() == ' ') return "ends in a blank";
  if (stem.back() == '.') return "ends in a dot";
  if (IsDeviceName(stem)) return "is a device's name";
  return std::nullopt;
}

}  // namespace porthaven
