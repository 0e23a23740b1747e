#include "random_source.h"

#include <cmath>

namespace porthaven {

namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

// splitmix64's finaliser: a bijection, so mixing never merges two states.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

void RandomSource::Reseed(double secondsSinceMidnight) {
  // Milliseconds, so that two reseeds within one second still differ.
  const auto millis = static_cast<std::uint64_t>(std::llround(secondsSinceMidnight * 1000.0));
  state_ = Mix(state_ ^ (millis * kGoldenGamma + 0x632BE59BD9B4E019ULL));
}

float RandomSource::Draw() {
  // splitmix64; the top 24 bits give a float that is strictly below 1.
  state_ += kGoldenGamma;
  return static_cast<float>(Mix(state_) >> 40) / 16777216.0f;
}

}  // namespace porthaven
