/*
 * Checks that a generator's draws follow from its starting state and the times it is reseeded
 * with, and that reseeding twice with one time does not restart the sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/random_source.h"

namespace porthaven {
namespace {

std::vector<float> Draws(RandomSource& random, int count) {
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.Draw());
  return draws;
}

constexpr double kTeaTime = 16 * 3600 + 0.25;

TEST(RandomSource, TheSameStartAndTheSameTimeGiveTheSameDraws) {
  RandomSource first, second;
  first.Reseed(kTeaTime);
  second.Reseed(kTeaTime);
  EXPECT_EQ(Draws(first, 8), Draws(second, 8));

  RandomSource aMillisecondLater;
  aMillisecondLater.Reseed(kTeaTime + 0.001);
  // A fresh generator is needed here, since first and second have already moved on by eight draws.
  RandomSource again;
  again.Reseed(kTeaTime);
  EXPECT_NE(Draws(aMillisecondLater, 8), Draws(again, 8));
}

TEST(RandomSource, AReseedInTheSameTickGoesOnWithTheSequence) {
  struct Case {
    const char* name;
    int drawsBetween;
  };
  const Case cases[] = {{"draws between the reseeds", 3}, {"reseeds back to back", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RandomSource random;
    random.Reseed(kTeaTime);
    // The copy keeps the state just after the first reseed, so its draws show what a restarted
    // sequence would repeat.
    RandomSource replay = random;
    const std::vector<float> afterFirst = Draws(replay, 8);
    Draws(random, c.drawsBetween);
    random.Reseed(kTeaTime);
    EXPECT_NE(Draws(random, 8), afterFirst);
  }
}

}  // namespace
}  // namespace porthaven
