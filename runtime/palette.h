#pragma once

#include <cstdint>

namespace porthaven {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

// Entry 0 to 15 of the standard 16-colour console palette
// (7 light grey, 8 dark grey, 9 bright blue, ..., 15 white).
Rgb ConsoleColour(int index);

}  // namespace porthaven
