// The settings dialog as accessibility clients (screen readers) read it,
// through the system's accessibility library, and as the keyboard drives
// it: the delay box is named by its prompt, the windowless labels and links
// are children of their containers with their texts and roles, and Tab
// reaches both links, which Enter and Space follow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessible_reading.h"
#include "core/identity.h"
#include "saver/saver_state.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_platform.h"
#include "saver/setup/setup_design.h"
#include "saver/setup/setup_window.h"

namespace porthaven {
namespace {

const std::string kDelayPrompt = "Enter the delay between each fixture and team fact/trivia:";
const std::string kCallsLink = "Visit " + SiteHostDisplay + "/cheapcalls/";
const std::string kInternetLink = "Visit " + SiteHostDisplay + "/uk/";

using winprobe::AccessibleObject;
using winprobe::ClientObjectOf;
using winprobe::SelfChild;

HWND WindowOf(Form& form, const char* name) {
  return dynamic_cast<Win32Control&>(form.Item(name)).Window();
}

// Posts a key press to the focused control and delivers it as the
// program's event loop does, through the dialog manager.
void PressKey(HWND dialog, WPARAM key) {
  HWND focus = GetFocus();
  PostMessageA(focus, WM_KEYDOWN, key, 1);
  PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (!IsDialogMessageA(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
}

// The accessible name of whatever has the focus.
std::string FocusedName() {
  const AccessibleObject focused = ClientObjectOf(GetFocus());
  return focused ? focused.Name() : "(nothing)";
}

class Clicks : public FormEvents {
 public:
  void Click(std::string_view control) override { clicked.emplace_back(control); }
  std::vector<std::string> clicked;
};

// The client area of a window as it paints it.
std::vector<COLORREF> Picture(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(memory, bitmap);
  SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(memory, x, y));
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

class SetupAccessibility : public ::testing::Test {
 protected:
  void SetUp() override { CoInitialize(nullptr); }
  void TearDown() override { CoUninitialize(); }
  Win32Platform platform;
};

TEST_F(SetupAccessibility, TheDelayBoxIsNamedByItsPrompt) {
  SaverState state;
  SetupWindow window(platform, state);
  Form& form = platform.LoadForm(SetupWindowDesign(), window);
  const AccessibleObject delayBox = ClientObjectOf(WindowOf(form, "Text1"));
  ASSERT_TRUE(delayBox);
  EXPECT_EQ(delayBox.Name(), kDelayPrompt);
  EXPECT_EQ(delayBox.Role(), ROLE_SYSTEM_TEXT);
  EXPECT_EQ(delayBox.Value(), "7");
  form.Unload();
}

TEST_F(SetupAccessibility, LabelsAndLinksAreChildrenOfTheirContainers) {
  constexpr long kSystemsRole = -1;
  struct Case {
    const char* container;  // nullptr: the window itself
    std::string name;
    long role;
  } cases[] = {
      {nullptr, ProductName, ROLE_SYSTEM_STATICTEXT},
      {nullptr, "Screensaver settings", ROLE_SYSTEM_GROUPING},
      {"Frame2", "This is measured in seconds. Enter a number between 2 and 30. Most people "
                 "choose something around 7 seconds.", ROLE_SYSTEM_STATICTEXT},
      {"Picture1", "Cheap International Phone Calls", ROLE_SYSTEM_STATICTEXT},
      // Its text opens with a line break.
      {"Picture1", "Call friends and family abroad for a fraction of the usual cost.",
       ROLE_SYSTEM_STATICTEXT},
      {"Picture1", kCallsLink, ROLE_SYSTEM_LINK},
      {"Picture2", kInternetLink, ROLE_SYSTEM_LINK},
      // The controls with windows are among them, as the system gives them
      // (Wine gives a button the role of a client area).
      {"Picture2", "Install Ashmoore Internet now!", kSystemsRole},
      {"Frame2", kDelayPrompt, ROLE_SYSTEM_TEXT},
  };
  SaverState state;
  SetupWindow window(platform, state);
  Form& form = platform.LoadForm(SetupWindowDesign(), window);
  form.Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND containerWindow = c.container ? WindowOf(form, c.container)
                                       : reinterpret_cast<HWND>(form.Handle());
    const AccessibleObject container = ClientObjectOf(containerWindow);
    ASSERT_TRUE(container);
    int found = 0;
    for (const AccessibleObject& child : container.Children()) {
      if (!child || child.Name() != c.name) continue;
      if (c.role != kSystemsRole && child.Role() != c.role) continue;
      ++found;
      if (c.role == ROLE_SYSTEM_LINK) {
        EXPECT_EQ(child.State() & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_LINKED),
                  STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_LINKED);
      }
      // Where it stands on the screen: inside its container.
      long left = 0, top = 0, width = 0, height = 0;
      ASSERT_EQ(child.get()->accLocation(&left, &top, &width, &height, SelfChild()), S_OK);
      RECT outer;
      GetWindowRect(containerWindow, &outer);
      EXPECT_GT(width, 0);
      EXPECT_GE(left, outer.left);
      EXPECT_LE(left + width, outer.right);
      EXPECT_GE(top, outer.top);
      EXPECT_LE(top + height, outer.bottom);
    }
    EXPECT_EQ(found, 1) << "children of that name and role";
  }
  form.Unload();
}

TEST_F(SetupAccessibility, TabReachesBothLinksAndEnterOrSpaceFollowsThem) {
  Clicks events;
  Form& form = platform.LoadForm(SetupWindowDesign(), events);
  form.Show();
  HWND dialog = reinterpret_cast<HWND>(form.Handle());
  struct Case {
    const char* shownPanel;
    const char* hiddenPanel;
    const char* link;
    std::vector<std::string> tabStops;  // from the delay box on
  } cases[] = {
      {"Picture1", "Picture2", "Label15",
       {"Check for upgrades (update fixture list)", "Visit Ashmoore Football Zone", "OK",
        "Cancel", kCallsLink, kDelayPrompt}},
      {"Picture2", "Picture1", "Label18",
       {"Check for upgrades (update fixture list)", "Visit Ashmoore Football Zone", "OK",
        "Cancel", kInternetLink, "Install Ashmoore Internet now!", kDelayPrompt}},
  };
  constexpr int kLinkTabStop = 4;  // after the four buttons
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    form.Item(c.hiddenPanel).SetVisible(false);
    form.Item(c.shownPanel).SetVisible(true);
    form.Item("Text1").SetFocus();
    std::vector<std::string> reached;
    for (std::size_t i = 0; i < c.tabStops.size(); ++i) {
      PressKey(dialog, VK_TAB);
      reached.push_back(FocusedName());
    }
    EXPECT_EQ(reached, c.tabStops);

    // On the link: a focus rectangle in its box, and nothing else changed.
    Control& link = form.Item(c.link);
    HWND panel = WindowOf(form, c.shownPanel);
    form.Item("Text1").SetFocus();
    for (int i = 0; i < kLinkTabStop + 1; ++i) PressKey(dialog, VK_TAB);
    ASSERT_EQ(FocusedName(), c.tabStops[kLinkTabStop]);
    const std::vector<COLORREF> focused = Picture(panel);
    form.Item("Text1").SetFocus();
    const std::vector<COLORREF> unfocused = Picture(panel);
    const RECT box = dynamic_cast<Win32Control&>(link).Bounds();
    RECT client;
    GetClientRect(panel, &client);
    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < client.bottom; ++y) {
      for (int x = 0; x < client.right; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * client.right + x;
        if (focused[at] == unfocused[at]) continue;
        const POINT point{x, y};
        ++(PtInRect(&box, point) ? changedInside : changedOutside);
      }
    }
    EXPECT_GT(changedInside, 20) << "no focus rectangle on the link";
    EXPECT_EQ(changedOutside, 0);

    // Enter and Space on the link, and a client's default action, click it.
    events.clicked.clear();
    for (WPARAM key : {VK_RETURN, VK_SPACE}) {
      link.SetFocus();
      PressKey(dialog, key);
    }
    const AccessibleObject linkObject = ClientObjectOf(GetFocus());
    ASSERT_TRUE(linkObject);
    EXPECT_EQ(linkObject.get()->accDoDefaultAction(SelfChild()), S_OK);
    EXPECT_EQ(events.clicked, std::vector<std::string>(3, c.link));
  }
  form.Unload();
}

}  // namespace
}  // namespace porthaven
