#include "path_length.h"

namespace porthaven {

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
