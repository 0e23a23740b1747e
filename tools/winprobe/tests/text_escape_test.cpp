#include "text_escape.h"

#include <gtest/gtest.h>

namespace winprobe {
namespace {

TEST(EscapeText, PutsAnyTextOnOneLineUnambiguously) {
  EXPECT_EQ(EscapeText("plain text"), "plain text");
  EXPECT_EQ(EscapeText("a\r\nb\tc"), "a\\r\\nb\\tc");
  // A backslash is doubled, so a text holding "\r" itself reads differently
  // from one holding a carriage return.
  EXPECT_EQ(EscapeText("C:\\r"), "C:\\\\r");
  EXPECT_NE(EscapeText("\\r"), EscapeText("\r"));
  EXPECT_EQ(EscapeText(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace winprobe
