#pragma once

namespace porthaven {

// The program's one random source.
class RandomNumbers {
 public:
  virtual ~RandomNumbers() = default;
  // Reseeds the source from the time of day.
  virtual void Randomize() = 0;
  // A uniform draw in [0, 1).
  virtual float Rnd() = 0;
};

}  // namespace porthaven
