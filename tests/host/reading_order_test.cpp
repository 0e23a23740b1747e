#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reading_order.h"

namespace porthaven {
namespace {

struct Named {
  std::string name;
  ReadingBox box;
};

std::vector<std::string> NamesInReadingOrder(const std::vector<Named>& controls) {
  std::vector<ReadingBox> boxes;
  for (const Named& control : controls) boxes.push_back(control.box);
  std::vector<std::string> names;
  for (const std::size_t i : ReadingOrder(boxes)) names.push_back(controls[i].name);
  return names;
}

TEST(ReadingOrder, ReadsTopToBottomAndLeftToRightAsTheEyeDoes) {
  struct Case {
    const char* what;
    std::vector<Named> controls;  // in the order of a design
    std::vector<std::string> read;
  };
  const Case cases[] = {
      {"a line stacked above the one it follows, their boxes overlapping",
       {{"rates", {120, 4440, 3015, 4815}}, {"link", {120, 4200, 3255, 4575}}},
       {"link", "rates"}},
      {"side by side, the right one first in the design",
       {{"Cancel", {3240, 4440, 4575, 4815}}, {"OK", {1800, 4440, 3015, 4815}}},
       {"OK", "Cancel"}},
      // A window's settings on the left and a panel of its full height on
      // the right, starting higher than the title beside it.
      {"a column, then the tall one beside it",
       {{"panel", {6840, 0, 10095, 4935}},
        {"title", {120, 120, 6015, 975}},
        {"version", {6000, 120, 6735, 735}},
        {"settings", {120, 1080, 6735, 4335}},
        {"OK", {1800, 4440, 3015, 4815}}},
       {"title", "version", "settings", "OK", "panel"}},
      // Lines a pixel into each other, stepping right and back left.
      {"lines running into the next",
       {{"Spain", {360, 1800, 3015, 2055}},
        {"India", {600, 2040, 3255, 2295}},
        {"USA", {240, 1560, 2895, 1815}},
        {"bills", {360, 2280, 3015, 2535}}},
       {"USA", "Spain", "India", "bills"}},
      {"two in one place keep their order",
       {{"calls", {6840, 0, 10095, 4935}}, {"internet", {6840, 0, 10095, 4935}}},
       {"calls", "internet"}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NamesInReadingOrder(c.controls), c.read);
  }
}

}  // namespace
}  // namespace porthaven
