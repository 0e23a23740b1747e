// The message rotation on the Windows platform's own random source, reseeded
// from the real clock: each kind of message gets every style.

#include <gtest/gtest.h>

#include "platform/win32/win32_platform.h"
#include "tests/common/style_tally.h"

namespace porthaven {
namespace {

TEST(MessageStyles, EveryKindGetsEveryColourTypefaceWeightAndSizeOnTheRealClock) {
  Win32Platform platform;
  const StyleTally tally = TallyStyles(platform, 3'000, 200'000);
  for (StyleGroup kind : {kFixtures, kTrivia, kAds}) {
    SCOPED_TRACE(kStyleGroupNames[kind]);
    const StyleCounts& counts = tally[kind];
    ASSERT_GE(counts.messages, 3'000);
    for (int entry = 0; entry < 7; ++entry) EXPECT_GT(counts.colours[entry], 0) << "colour " << entry + 7;
    EXPECT_GT(counts.verdana, 0) << "Verdana";
    EXPECT_LT(counts.verdana, counts.messages) << "Arial";
    EXPECT_GT(counts.bold, 0) << "bold";
    EXPECT_LT(counts.bold, counts.messages) << "not bold";
    for (int size = 0; size < 15; ++size) EXPECT_GT(counts.sizes[size], 0) << size + 12 << " points";
  }
}

}  // namespace
}  // namespace porthaven
