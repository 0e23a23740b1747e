/*
 * Checks which key names VirtualKeyNamed accepts, and the code and extended flag it gives for
 * them. Names cover letters, digits, words, function keys and hexadecimal codes.
 */
#include "key_names.h"

#include <gtest/gtest.h>

namespace winprobe {
namespace {

struct KeyCase {
  const char* name;
  UINT code;
  bool extended;
};

TEST(VirtualKeyNamed, KnowsLettersDigitsNamesAndCodesInAnyCase) {
  const KeyCase known[] = {
      {"a", 'A', false},          {"Z", 'Z', false},          {"7", '7', false},
      {"enter", VK_RETURN, false}, {"Return", VK_RETURN, false}, {"ESC", VK_ESCAPE, false},
      {"space", VK_SPACE, false},  {"Left", VK_LEFT, true},       {"delete", VK_DELETE, true},
      {"F1", VK_F1, false},        {"f12", VK_F12, false},        {"0x41", 0x41, false},
      {"0XfE", 0xFE, false},       {"alt", VK_MENU, false},
  };
  for (const KeyCase& c : known) {
    SCOPED_TRACE(c.name);
    const auto key = VirtualKeyNamed(c.name);
    // Stops the test on an unknown name, since the lines below dereference the result.
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->code, c.code);
    EXPECT_EQ(key->extended, c.extended);
  }
}

TEST(VirtualKeyNamed, RefusesWhatIsNoKey) {
  // F0 and F13 lie just outside F1 to F12, and 0x100 no longer fits in one byte.
  for (const char* name : {"", "!", "ab", "F0", "F13", "F1x", "0x", "0x0", "0x100", "0xZZ", "ENTERX"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(VirtualKeyNamed(name).has_value());
  }
}

}  // namespace
}  // namespace winprobe
