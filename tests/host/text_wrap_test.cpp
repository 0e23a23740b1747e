// The form run time's rule for wrapping a label's text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_wrap.h"

namespace porthaven {
namespace {

// A face in which every character is one unit wide.
int Characters(std::string_view text) { return static_cast<int>(text.size()); }

TEST(TextWrap, BreaksOnlyAtBlanksWhichTakeNoRoomAtTheBreak) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      // The heading's first line fits without the blank after it, and the
      // hyphens inside its words are no places to break.
      {"Pay-as-you-go Dial-Up Internet Access", 21, {"Pay-as-you-go Dial-Up", "Internet Access"}},
      {"Pay-as-you-go Dial-Up Internet Access", 20, {"Pay-as-you-go", "Dial-Up Internet", "Access"}},
      {"Pay-as-you-go Dial-Up Internet Access", 80, {"Pay-as-you-go Dial-Up Internet Access"}},
      // A word wider than the box stands alone; blanks at a break go.
      {"a Unbreakable b", 5, {"a", "Unbreakable", "b"}},
      {"one   two", 3, {"one", "two"}},
      // Line breaks of the text end lines, an empty one included.
      {"1. Dial\r\n2. Talk", 20, {"1. Dial", "2. Talk"}},
      {"top\r\n\r\nbottom\nend", 20, {"top", "", "bottom", "end"}},
      {"", 10, {""}},
      {"  indented", 20, {"  indented"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in " << c.width);
    const std::vector<std::string_view> lines = WrapText(c.text, c.width, Characters);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines);
  }
}

}  // namespace
}  // namespace porthaven
