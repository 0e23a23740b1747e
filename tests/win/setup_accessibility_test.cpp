// The settings dialog as accessibility clients (screen readers) read it,
// through the system's accessibility library, and as the keyboard drives
// it: the delay box is named by its prompt, the windowless labels and links
// are children of their containers with their texts and roles, read in the
// order they are seen, each offer a group named by its heading; Tab reaches
// both links, which Enter and Space follow, once for a key held down; Enter
// and Space press the focused button, once for a key held down; the focus
// on a link goes to the other offer's as the offers swap.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "accessible_reading.h"
#include "core/identity.h"
#include "core/web_links.h"
#include "saver/saver_state.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_platform.h"
#include "saver/setup/setup_design.h"
#include "saver/setup/setup_messages.h"
#include "saver/setup/setup_window.h"

namespace porthaven {
namespace {

const std::string kDelayPrompt = "Enter the delay between each fixture and team fact/trivia:";
const std::string kCallsLink = "Visit " + SiteHostDisplay + "/cheapcalls/";
const std::string kInternetLink = "Visit " + SiteHostDisplay + "/uk/";
const std::string kCallsHeading = "Cheap International Phone Calls";
const std::string kInternetHeading = "Pay-as-you-go Dial-Up Internet Access";
const std::string kBounce = SiteBase + "/football/bounce.cgi?devname=porthaven&v=1&where=";

using winprobe::AccessibleObject;
using winprobe::ClientObjectOf;
using winprobe::SelfChild;

HWND WindowOf(Form& form, const char* name) {
  return dynamic_cast<Win32Control&>(form.Item(name)).Window();
}

// Delivers the posted messages as the program's event loop does, through
// the dialog manager.
void DeliverPosted(HWND dialog) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (!IsDialogMessageA(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
}

// A key held down on the focused control as the keyboard sends it: one
// press, then `repeats` more with the repeat flag (bit 30: the key was down
// already), then the release.
void HoldKey(HWND dialog, WPARAM key, int repeats) {
  constexpr LPARAM kWasDown = LPARAM{1} << 30;
  HWND focus = GetFocus();
  PostMessageA(focus, WM_KEYDOWN, key, 1);
  for (int i = 0; i < repeats; ++i) PostMessageA(focus, WM_KEYDOWN, key, kWasDown | 1);
  PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
  DeliverPosted(dialog);
}

void PressKey(HWND dialog, WPARAM key) { HoldKey(dialog, key, 0); }

// The accessible name of whatever has the focus.
std::string FocusedName() {
  const AccessibleObject focused = ClientObjectOf(GetFocus());
  return focused ? focused.Name() : "(nothing)";
}

// The Win32 platform with the shell's hand-offs recorded in place of
// opening a browser.
class RecordedShellPlatform : public Win32Platform {
 public:
  void OpenInShell(WindowHandle, const std::string&, const std::string& file, const std::string&,
                   const std::string&, int) override {
    opened.push_back(file);
  }
  std::vector<std::string> opened;
};

// The names of a container's children, in the order a screen reader reads
// them.
std::vector<std::string> ChildNames(const AccessibleObject& container) {
  std::vector<std::string> names;
  for (const AccessibleObject& child : container.Children()) {
    names.push_back(child ? child.Name() : "(no object)");
  }
  return names;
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

// Each offer is read as it is seen, top to bottom: the calls offer's last
// line after the link whose sentence it ends, though it is stacked above
// the link. The window reads its settings, then the offer beside them.
TEST_F(SetupAccessibility, EachOfferIsReadInTheOrderItIsSeenUnderItsHeading) {
  struct Case {
    const char* container;  // nullptr: the window itself
    std::string name;       // of the container
    std::vector<std::string> children;
  } cases[] = {
      {nullptr, ProductName + " Setup",
       {ProductName, "1", "Screensaver settings", "OK", "Cancel", kCallsHeading,
        kInternetHeading}},
      {"Picture1", kCallsHeading,
       {kCallsHeading, "Call friends and family abroad for a fraction of the usual cost.",
        "USA: 2p a minute!", "Spain: 3p a minute!", "India: 5p a minute!",
        "No bills, no contract!", "As easy as one, two, three:",
        "1. Dial 0808 157 0246 (from a mobile: 01632 960 135).",
        "2. Dial the number abroad, starting with its country code.",
        "3. Talk for as long as you like!", kCallsLink, "for rates to 200 countries."}},
      {"Picture2", kInternetHeading,
       {kInternetHeading,
        "Pay only for the time you spend online, at the price of a local call. No "
        "subscription, no contract.",
        "No monthly fee!", "No credit card!", "Free e-mail address!",
        "Online in seconds, from any phone line.", kInternetLink,
        "to find out more, or install it now with the button below:",
        "Install Ashmoore Internet now!"}},
  };
  SaverState state;
  SetupWindow window(platform, state);
  Form& form = platform.LoadForm(SetupWindowDesign(), window);
  form.Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AccessibleObject container = ClientObjectOf(
        c.container ? WindowOf(form, c.container) : reinterpret_cast<HWND>(form.Handle()));
    ASSERT_TRUE(container);
    EXPECT_EQ(container.Name(), c.name);
    if (c.container) EXPECT_EQ(container.Role(), ROLE_SYSTEM_GROUPING);
    EXPECT_EQ(ChildNames(container), c.children);
  }
  form.Unload();
}

// Enter or Space held down on a link opens its page once: the repeats that
// the keyboard sends while the key is down open nothing more.
TEST_F(SetupAccessibility, AKeyHeldDownOnALinkOpensItsPageOnce) {
  constexpr int kRepeats = 5;
  RecordedShellPlatform recorded;
  SaverState state;
  SetupWindow window(recorded, state);
  Form& form = recorded.LoadForm(SetupWindowDesign(), window);
  form.Show();
  HWND dialog = reinterpret_cast<HWND>(form.Handle());
  struct Case {
    const char* shownPanel;
    const char* hiddenPanel;
    const char* link;
    std::string where;
  } cases[] = {
      {"Picture1", "Picture2", "Label15", "cheapcalls"},
      {"Picture2", "Picture1", "Label18", "internet"},
  };
  for (const Case& c : cases) {
    form.Item(c.hiddenPanel).SetVisible(false);
    form.Item(c.shownPanel).SetVisible(true);
    for (const WPARAM key : {VK_RETURN, VK_SPACE}) {
      SCOPED_TRACE(std::string(c.link) + (key == VK_RETURN ? " Enter" : " Space"));
      recorded.opened.clear();
      form.Item(c.link).SetFocus();
      ASSERT_EQ(FocusedName(), c.link == std::string("Label15") ? kCallsLink : kInternetLink);
      HoldKey(dialog, key, kRepeats);
      EXPECT_EQ(recorded.opened, std::vector<std::string>{kBounce + c.where});
    }
  }
  form.Unload();
}

// The saver run from a fresh folder of its own, where OK saves: the
// shell's hand-offs recorded, and each message box's title noted and
// answered No (or OK) at once.
class InFolderPlatform : public RecordedShellPlatform {
 public:
  InFolderPlatform() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "setup_keys" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
  }
  ~InFolderPlatform() override {
    DeleteFileA(SettingsFile().c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  std::string ProgramDirectory() override { return folder_; }
  int ShowMessage(const std::string&, const std::string& title, int) override {
    boxes.push_back(title);
    return kAnswerNo;
  }
  std::string SettingsFile() const { return folder_ + "\\porthaven_config.ini"; }
  // The settings file's bytes; "(none)" when there is no file.
  std::string SavedSettings() const {
    std::ifstream file(SettingsFile(), std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "(none)";
  }
  std::vector<std::string> boxes;

 private:
  std::string folder_;
};

// The settings window, noting a request to close it (the close box, or a
// close another program sends).
class WatchedSetupWindow : public SetupWindow {
 public:
  using SetupWindow::SetupWindow;
  void CloseRequested(Form& form) override {
    closeRequested = true;
    SetupWindow::CloseRequested(form);
  }
  bool closeRequested = false;
};

// Enter on a focused button presses it, as in a dialog, where the focused
// push button is the default for as long as it holds the focus, whether it
// was given the focus or reached by Tab; Space presses it too; held down,
// either presses it once. Enter in the delay box presses nothing: the
// window has no default button. The keys go through the program's own event
// loop, which a close posted after them ends.
TEST_F(SetupAccessibility, EnterOrSpaceHeldOnAButtonPressesItOnce) {
  constexpr int kRepeats = 5;
  const std::vector<std::string> none;
  struct Case {
    const char* focused;
    bool byTab;  // reached by Tab from the delay box, else given the focus
    WPARAM key;
    bool internetOffer;  // the Internet offer is shown (the Install button's)
    std::vector<std::string> opened;
    std::vector<std::string> boxes;
    bool closedByTheKey;
    std::string saved;
  } cases[] = {
      {"Command1", false, VK_RETURN, false, none, none, true, "12\r\n"},
      {"Command3", false, VK_RETURN, false, none, none, true, "(none)"},
      {"Command4", false, VK_RETURN, false, {UpgradeCheckAddress(-1)}, none, false, "(none)"},
      {"Command5", false, VK_RETURN, false, {SiteVisitAddress()}, none, false, "(none)"},
      {"Command2", false, VK_RETURN, true, none, {IspQuestionTitle()}, false, "(none)"},
      {"Command5", true, VK_RETURN, false, {SiteVisitAddress()}, none, false, "(none)"},
      {"Command1", true, VK_RETURN, false, none, none, true, "12\r\n"},
      {"Text1", false, VK_RETURN, false, none, none, false, "(none)"},
      {"Command1", false, VK_SPACE, false, none, none, true, "12\r\n"},
      {"Command5", false, VK_SPACE, false, {SiteVisitAddress()}, none, false, "(none)"},
      {"Command2", false, VK_SPACE, true, none, {IspQuestionTitle()}, false, "(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.focused) + (c.byTab ? " by Tab" : "") +
                 (c.key == VK_RETURN ? " Enter" : " Space"));
    InFolderPlatform inFolder;
    SaverState state;
    WatchedSetupWindow window(inFolder, state);
    Form& form = inFolder.LoadForm(SetupWindowDesign(), window);
    form.Show();
    HWND dialog = reinterpret_cast<HWND>(form.Handle());
    form.Item(c.internetOffer ? "Picture1" : "Picture2").SetVisible(false);
    form.Item(c.internetOffer ? "Picture2" : "Picture1").SetVisible(true);
    form.Item("Text1").SetText("12");
    SetActiveWindow(dialog);
    HWND target = WindowOf(form, c.focused);
    if (c.byTab) {
      form.Item("Text1").SetFocus();
      for (int tabs = 0; tabs < 8 && GetFocus() != target; ++tabs) PressKey(dialog, VK_TAB);
    } else {
      form.Item(c.focused).SetFocus();
    }
    HWND focus = GetFocus();
    ASSERT_EQ(focus, target);
    constexpr LPARAM kWasDown = LPARAM{1} << 30;
    PostMessageA(focus, WM_KEYDOWN, c.key, 1);
    for (int i = 0; i < kRepeats; ++i) PostMessageA(focus, WM_KEYDOWN, c.key, kWasDown | 1);
    PostMessageA(focus, WM_KEYUP, c.key, 0xC0000001);
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    inFolder.RunEventLoop();
    EXPECT_EQ(inFolder.opened, c.opened);
    EXPECT_EQ(inFolder.boxes, c.boxes);
    EXPECT_EQ(window.closeRequested, !c.closedByTheKey);
    EXPECT_EQ(inFolder.SavedSettings(), c.saved);
  }
}

// What a screen reader is told of the focus: the names of the objects the
// system reports focused, in order.
std::vector<std::string> focusEvents;

void CALLBACK NoteFocusEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                             DWORD) {
  IAccessible* accessible = nullptr;
  VARIANT id;
  VariantInit(&id);
  if (FAILED(AccessibleObjectFromEvent(window, object, child, &accessible, &id))) return;
  const AccessibleObject focused(accessible);
  const bool self = id.vt == VT_I4 && id.lVal == CHILDID_SELF;
  focusEvents.push_back(self ? focused.Name() : "(a child)");
}

// The focus on an offer's link or Install button goes, as the offers swap,
// to the same place in the offer coming in, and straight there: a screen
// reader hears of nothing between. A window that is not active at the swap
// gives it there when it is active again. The focus anywhere else stays.
TEST_F(SetupAccessibility, TheFocusInAnOfferGoesToTheSamePlaceInTheOtherAtTheSwap) {
  struct Case {
    const char* focused;
    bool inactive;  // another window is active during the swap
    std::string after;
  } cases[] = {
      {"Label15", false, kInternetLink},
      {"Label18", false, kCallsLink},
      {"Command2", false, kCallsLink},
      {"Label18", true, kCallsLink},
      {"Label15", true, kInternetLink},
      {"Command1", false, "OK"},
      {"Command1", true, "OK"},
      {"Text1", false, kDelayPrompt},
  };
  RecordedShellPlatform recorded;
  SaverState state;
  SetupWindow window(recorded, state);
  Form& form = recorded.LoadForm(SetupWindowDesign(), window);
  form.Show();
  HWND dialog = reinterpret_cast<HWND>(form.Handle());
  HWND other = CreateWindowExA(0, "STATIC", "another window", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr,
                                       NoteFocusEvent, GetCurrentProcessId(), 0,
                                       WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.focused) + (c.inactive ? ", inactive" : ""));
    // The offer that holds the focused control is the one shown.
    const bool inInternetOffer = c.focused == std::string("Label18") ||
                                 c.focused == std::string("Command2");
    form.Item(inInternetOffer ? "Picture1" : "Picture2").SetVisible(false);
    form.Item(inInternetOffer ? "Picture2" : "Picture1").SetVisible(true);
    SetActiveWindow(dialog);
    form.Item(c.focused).SetFocus();
    const std::string before = FocusedName();
    if (c.inactive) SetActiveWindow(other);
    DeliverPosted(dialog);
    focusEvents.clear();
    DispatchTick(form, window, "Timer1");
    DeliverPosted(dialog);
    if (c.inactive) {
      ASSERT_NE(GetActiveWindow(), dialog);
      SetActiveWindow(dialog);
      DeliverPosted(dialog);
    }
    EXPECT_EQ(FocusedName(), c.after);
    EXPECT_TRUE(form.Item(inInternetOffer ? "Picture1" : "Picture2").Visible());
    // Told of the focus once where it moves, and where the window is active
    // again; of nothing on the way.
    const bool told = c.inactive || c.after != before;
    EXPECT_EQ(focusEvents, told ? std::vector<std::string>{c.after} : std::vector<std::string>{});
    if (c.after.starts_with("Visit ")) {
      // Enter there opens the page of the offer shown.
      recorded.opened.clear();
      PressKey(dialog, VK_RETURN);
      EXPECT_EQ(recorded.opened,
                std::vector<std::string>{kBounce + (inInternetOffer ? "cheapcalls" : "internet")});
    }
  }
  UnhookWinEvent(hook);
  DestroyWindow(other);
  form.Unload();
}

}  // namespace
}  // namespace porthaven
