#pragma once

#include <cstdint>

namespace porthaven {

// The program's random numbers: uniform draws in [0, 1), reseeded from the
// time of day. Both platforms use this one generator so that a seed gives the
// same draws everywhere.
class RandomSource {
 public:
  // Mixes a time of day in seconds since midnight (fractions count) into the
  // state. The state's history is kept, so two reseeds within one tick of the
  // clock go on with the sequence instead of starting it again.
  void Reseed(double secondsSinceMidnight);
  float Draw();

 private:
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace porthaven
