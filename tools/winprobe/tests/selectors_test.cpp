/*
 * Checks the matching rules of the selectors and the reading of button captions without any real
 * window. The WindowInfo values are filled in by hand, so the results depend on the comparisons
 * alone and not on what is open on the desktop.
 */
#include "selectors.h"

#include <gtest/gtest.h>

namespace winprobe {
namespace {

WindowInfo MessageBoxWindow(bool visible) {
  WindowInfo window;
  // The handle is just a number to compare and is not passed to the system.
  window.handle = reinterpret_cast<HWND>(0x2003c);
  window.processId = 40;
  window.processName = "porthaven.scr";
  window.visible = visible;
  window.className = "#32770";
  window.text = "Porthaven Screensaver error!";
  return window;
}

struct MatchCase {
  const char* name;
  WindowSelector selector;
  bool visible;
  bool matches;
};

TEST(WindowSelector, EveryCriterionGivenMustHold) {
  // Has to equal the handle set in MessageBoxWindow, or the "handle" case fails.
  const auto handle = reinterpret_cast<HWND>(0x2003c);
  // Criteria not named in an initializer stay unset and so do not restrict the match.
  const MatchCase cases[] = {
      {"no criterion, visible", {}, true, true},
      {"no criterion, hidden", {}, false, false},
      {"hidden ones asked for", {.includeHidden = true}, false, true},
      {"exact title", {.title = "Porthaven Screensaver error!"}, true, true},
      {"title differs in case", {.title = "porthaven screensaver error!"}, true, false},
      {"title is only a prefix", {.title = "Porthaven Screensaver"}, true, false},
      {"class in any case", {.className = "#32770"}, true, true},
      {"exe in any case", {.processName = "PORTHAVEN.SCR"}, true, true},
      {"another exe", {.processName = "upgrader.exe"}, true, false},
      {"pid", {.processId = 40}, true, true},
      {"another pid", {.processId = 41}, true, false},
      {"handle", {.handle = handle}, true, true},
      {"one criterion of two fails", {.title = "Porthaven Screensaver error!", .processId = 41}, true, false},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.selector.Matches(MessageBoxWindow(c.visible)), c.matches);
  }
}

TEST(ControlSelector, MatchesIdClassAndExactText) {
  WindowInfo text;
  text.controlId = 0xFFFF;
  text.className = "Static";
  // The line break is held raw: selectors compare the text as the window gives it, not the escaped
  // form that is printed.
  text.text = "Line\r\nTwo";
  EXPECT_TRUE((ControlSelector{.id = 0xFFFF}).Matches(text));
  EXPECT_TRUE((ControlSelector{.className = "STATIC", .text = "Line\r\nTwo"}).Matches(text));
  EXPECT_FALSE((ControlSelector{.id = 1}).Matches(text));
  // "Line" is only the start of the text, and a partial text does not match.
  EXPECT_FALSE((ControlSelector{.text = "Line"}).Matches(text));
  EXPECT_TRUE(ControlSelector{}.IsEmpty());
}

TEST(WithoutMnemonics, ReadsCaptionsAsTheUserDoes) {
  EXPECT_EQ(WithoutMnemonics("&Yes"), "Yes");
  EXPECT_EQ(WithoutMnemonics("Save &As"), "Save As");
  // The first "&" is dropped and the second copied, which leaves one.
  EXPECT_EQ(WithoutMnemonics("Fish && Chips"), "Fish & Chips");
  EXPECT_EQ(WithoutMnemonics("OK"), "OK");
  // A final "&" has no character to mark and stays.
  EXPECT_EQ(WithoutMnemonics("Trailing&"), "Trailing&");
}

}  // namespace
}  // namespace winprobe
