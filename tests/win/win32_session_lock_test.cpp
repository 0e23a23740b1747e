// Session locks are named mutexes: one holder at a time, across threads and
// programs, let go when the holder lets go or ends.

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/win32/win32_platform.h"

namespace porthaven {
namespace {

// Ownership of a mutex is a thread's, so another thread of this program
// stands for another program.
bool TakenFromAnotherThread(Win32Platform& platform, const char* name, int waitMs) {
  bool taken = false;
  std::thread other([&] { taken = platform.TakeSessionLock(name, waitMs) != nullptr; });
  other.join();
  return taken;
}

TEST(Win32SessionLock, OneHolderUntilItLetsGo) {
  Win32Platform platform;
  const std::string name = "porthaven-test-" + std::to_string(GetCurrentProcessId());
  auto held = platform.TakeSessionLock(name, 0);
  ASSERT_NE(held, nullptr);
  EXPECT_FALSE(TakenFromAnotherThread(platform, name.c_str(), 50));
  EXPECT_TRUE(TakenFromAnotherThread(platform, (name + "-other").c_str(), 0));
  held.reset();
  EXPECT_TRUE(TakenFromAnotherThread(platform, name.c_str(), 0));
}

TEST(Win32SessionLock, AHolderThatEndsLetsGo) {
  Win32Platform platform;
  const std::string name = "porthaven-test-ended-" + std::to_string(GetCurrentProcessId());
  // The thread ends holding the lock: the mutex is abandoned, and the next
  // taker gets it.
  std::thread holder([&] { platform.TakeSessionLock(name, 0).release(); });
  holder.join();
  EXPECT_NE(platform.TakeSessionLock(name, 1000), nullptr);
}

}  // namespace
}  // namespace porthaven
