// The delay between messages as the settings file gives it: the message
// timer's interval for each text.

#include <gtest/gtest.h>

#include "core/message_delay.h"

namespace porthaven {
namespace {

TEST(MessageDelay, TheIntervalComesFromTheDelayTextOrFallsBackToSevenSeconds) {
  struct Case {
    const char* delay;
    char separator;  // the regional settings' decimal separator
    int expected;
  };
  const Case cases[] = {
      {"7", '.', 7000},         {"2.5", '.', 2500},     {" 30 ", '.', 30000},
      {"2,5", ',', 2500},       {"0.0004", '.', 0},     {"1.0625", '.', 1062},
      {"1.1875", '.', 1188},       {"abc", '.', 7000},     {"", '.', 7000},
      {"12abc", '.', 7000},     {"2,5", '.', 7000},     {"2.5", ',', 2500},     {"3000000", '.', 7000},
      {"-5", '.', -5000},       {"2147483.647", '.', 2147483647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delay);
    EXPECT_EQ(MessageDelay::IntervalMsOf(c.delay, c.separator), c.expected);
  }
}

}  // namespace
}  // namespace porthaven
