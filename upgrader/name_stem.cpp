#include "name_stem.h"

namespace porthaven {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view firstLine) {
  if (firstLine.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
    firstLine.remove_prefix(kUtf8ByteOrderMark.size());
  return firstLine;
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;  // each character starts with one byte
    if (byte >= 0xF0) ++units;           // and one of four bytes takes two units
  }
  return units;
}

}  // namespace porthaven
