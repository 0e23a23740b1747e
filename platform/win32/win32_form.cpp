// A loaded form: its top-level window, the controls of its table, tooltips,
// timers, and the window procedure that turns messages into FormEvents.

#include "win32_form.h"
#include "window_owner.h"

#include <set>
#include <string>
#include <string_view>

#include "platform/deferred_windows.h"
#include "runtime/platform_error.h"
#include "win32_accessible.h"
#include "win32_paint.h"
#include "win32_platform.h"
#include "win32_units.h"

namespace porthaven {

namespace {

const PixelScale& Scale() { return PixelScale::Screen(); }

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL

// The halves are read as signed 16-bit numbers, because a point left of or above the client area
// is negative: a low word of 0xFFFF is -1 here, where LOWORD alone would give 65535.
POINT PointOf(LPARAM lParam) {
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// Error 481 when the program carries no icon of that name.
HICON LoadIconNamed(const std::string& name, int sizeMetricX, int sizeMetricY) {
  // LR_SHARED leaves the icon with the system, so nobody here destroys it, and loading the same
  // one again costs no second handle.
  auto* icon = static_cast<HICON>(LoadImageA(Instance(), name.c_str(), IMAGE_ICON,
                                              GetSystemMetrics(sizeMetricX),
                                              GetSystemMetrics(sizeMetricY), LR_SHARED));
  if (!icon) RaiseError(kInvalidPicture, "LoadForm");
  return icon;
}

// Error 7 when the system refuses the class. The classes have no icon: a
// form with a caption and no icon of its design shows the system's default,
// and giving the class one made the system derive a small copy of it at the
// start, some 3 ms under Wine before the saver's window could show.
void RegisterClassOf(const char* name, WNDPROC procedure) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = Instance();
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  // A class that exists already counts as success.
  if (!RegisterClassExA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    RaiseError(kOutOfMemory, "LoadForm");
  }
}

// Where a maximised window of these styles stands on the monitor: the
// monitor, or its work area when the window has a caption, with the
// window's side borders hanging over its edges.
RECT MaximisedPlaceOn(HMONITOR screen, DWORD style, DWORD exStyle) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoA(screen, &monitor);
  if (!(style & WS_CAPTION)) return monitor.rcMonitor;
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  RECT place = monitor.rcWork;
  // An empty rectangle put through AdjustWindowRectEx comes back as the bare frame, so frame.right
  // is the width of one side border. With a border of 8, a work area of 0, 0, 1920, 1040 becomes
  // -8, -8, 1928, 1048: the top also moves out by the side border, not by the caption's height.
  InflateRect(&place, frame.right, frame.right);
  return place;
}

}  // namespace

// Registers a window class at its first use and remembers the name. Any name but the form's and
// the link's gets the procedure of the controls' own classes. The name is stored only after
// registration succeeded, so a call that raised can be tried again.
void RegisterFormClass(const char* name) {
  static std::set<std::string, std::less<>> registered;
  if (registered.count(name)) return;
  const std::string_view which(name);
  RegisterClassOf(name, which == kFormClass   ? &Win32Form::Procedure
                        : which == kLinkClass ? &Win32Control::LinkProcedure
                                              : &Win32Control::OwnClassProcedure);
  registered.emplace(name);
}

// Makes no window yet; that is left to Create. The design is the form's own copy, since SetCaption
// writes to it.
Win32Form::Win32Form(Win32Platform& platform, const FormSpec& design, FormEvents& events)
    : platform_(platform), design_(design), events_(events), keyPreview_(design.keyPreview) {}

// Takes the window down without telling the platform, unlike Unload: by now the platform is
// dropping the form. After an Unload there is no window left and this repeats harmlessly.
Win32Form::~Win32Form() { DestroyWindowOf(); }

// Builds the form in a fixed order: class, window, icons, controls, timers. The window is made
// without WS_VISIBLE and stays hidden until Show, so load handling can still move or maximise it
// unseen.
void Win32Form::Create() {
  RegisterFormClass(kFormClass);
  DWORD style = WS_CLIPCHILDREN;
  DWORD exStyle = WS_EX_CONTROLPARENT;
  if (design_.border == BorderStyle::None) {
    style |= WS_POPUP;
  } else {
    style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    if (design_.minButton) style |= WS_MINIMIZEBOX;
    if (design_.maxButton) style |= WS_MAXIMIZEBOX;
  }
  if (!design_.showInTaskbar) exStyle |= WS_EX_TOOLWINDOW;
  if (design_.screenSaver) exStyle |= WS_EX_TOPMOST;

  // CW_USEDEFAULT lets the system choose a place only for overlapped windows, so a borderless
  // popup is given the screen's origin outright.
  const int x = design_.border == BorderStyle::None ? 0 : CW_USEDEFAULT;
  // The design gives the client area, where the controls stand.
  RECT outer{0, 0, Scale().ToPixelsX(design_.width), Scale().ToPixelsY(design_.height)};
  // The rectangle grows outwards from the client area, so its left and top turn negative. With
  // side borders of 8 and 31 above, a client area of 400 by 300 becomes -8, -31, 408, 308, and the
  // subtraction below gives 416 by 339.
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  POINT corner{x, x};
  SIZE size{outer.right - outer.left, outer.bottom - outer.top};
  // A maximised window is made in its place on the primary screen, where it
  // opens: sized once, not once made and again maximised.
  if (design_.maximised) {
    const RECT place =
        MaximisedPlaceOn(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), style, exStyle);
    corner = {place.left, place.top};
    size = {place.right - place.left, place.bottom - place.top};
    // The window has the maximised size but not yet the maximised state; Show reads this flag to
    // give it that.
    maximised_ = true;
  }
  window_ = CreateWindowExA(exStyle, kFormClass, design_.caption.c_str(), style, corner.x,
                            corner.y, size.cx, size.cy, nullptr, nullptr, Instance(), this);
  if (!window_) RaiseError(kOutOfMemory, "LoadForm");
  // Set only once the window exists: while it is false, Deliver drops events and Unload does
  // nothing.
  loaded_ = true;

  if (!design_.icon.empty()) {
    SendMessageA(window_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadIconNamed(design_.icon, SM_CXICON, SM_CYICON)));
    SendMessageA(window_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadIconNamed(design_.icon, SM_CXSMICON, SM_CYSMICON)));
  }

  int created = 0;
  // The empty parent name stands for the form itself, whose controls have no container object.
  CreateControlsIn("", nullptr, created);

  // Ids start at 1 because a window's timer needs a nonzero one; WM_TIMER brings the id back and
  // HandleMessage finds the timer by it.
  UINT_PTR timerId = 1;
  for (const ControlSpec& row : design_.controls) {
    if (row.kind != ControlKind::Timer) continue;
    timers_.push_back(std::make_unique<Win32Timer>(*this, row, timerId++));
    timers_.back()->Restart();
  }
}

// Makes the controls whose row names this parent, in table order, and goes into each container as
// soon as it is made. The count is shared by the whole recursion, which keeps ids unique: a
// button, a frame with one text box in it and a last button get 100, 101, 102 and 103. A row whose
// parent is not a container made here is left out.
void Win32Form::CreateControlsIn(const std::string& parent, Win32Control* container, int& count) {
  Win32Control* previous = nullptr;
  for (const ControlSpec& row : design_.controls) {
    if (row.kind == ControlKind::Timer || row.parent != parent) continue;
    // Of two rows with the same name the first wins; the second gets neither a control nor an id.
    if (controlsByName_.count(row.name)) continue;
    auto control = std::make_unique<Win32Control>(*this, row, container, kFirstControlId + count++,
                                                  WindowWaitsToBeShown(design_, row));
    // The maps and the recursion hold plain pointers to the control. They stay good while
    // controls_ grows, because the vector moves the owning pointers and not the controls.
    Win32Control& made = *control;
    controls_.push_back(std::move(control));
    controlsByName_[row.name] = &made;
    // Only the sibling directly before the text box counts: with another control between them the
    // label gets no such call. It comes before the text box's own window is made, so that the two
    // keep the table's order.
    if (row.kind == ControlKind::TextBox && previous && previous->Kind() == ControlKind::Label) {
      previous->CreatePromptWindow();
    }
    previous = &made;
    made.CreateWindowOf();
    // A control without a window at this point is not entered; MakeWindowOf and MakeWindowsIn
    // enter those whose windows are made later.
    if (made.Window()) controlsByWindow_[made.Window()] = &made;
    if (!made.Tooltip().empty()) AddTooltip(made);
    if (made.IsContainer()) CreateControlsIn(row.name, &made, count);
  }
}

// Makes the window of a control that has waited for it, then the windows due inside it, and shows
// it last, when its contents exist. SW_SHOWNA shows it without activating it.
void Win32Form::MakeWindowOf(Win32Control& control) {
  control.MakeWindow(WindowAbove(control), false);
  controlsByWindow_[control.Window()] = &control;
  MakeWindowsIn(control);
  ShowWindow(control.Window(), SW_SHOWNA);
}

// The recursion goes on only below windows made here, so a container whose window is not due keeps
// everything inside it waiting as well.
void Win32Form::MakeWindowsIn(const Win32Control& container) {
  for (const auto& control : controls_) {
    if (control->Container() != &container || !control->WindowDue()) continue;
    control->MakeWindow(WindowAbove(*control), true);
    controlsByWindow_[control->Window()] = control.get();
    MakeWindowsIn(*control);
  }
}

// Finds the window that a late one must be placed under, so that stacking and Tab order, which
// follows it, match the table. It is the lowest window of the nearest earlier sibling that has
// one: for A with a window, B without and then C, the answer for C is A's. With no such sibling
// the new window goes on top.
HWND Win32Form::WindowAbove(const Win32Control& control) const {
  HWND above = HWND_TOP;
  for (const auto& earlier : controls_) {
    if (earlier.get() == &control) break;
    if (earlier->Container() == control.Container() && earlier->LowestWindow()) {
      above = earlier->LowestWindow();
    }
  }
  return above;
}

void Win32Form::AddTooltip(const Win32Control& control) {
  // One tooltip window, made for the first control that needs it, serves the whole form. The
  // form's window owns it, so the system destroys it along with the form.
  if (!tooltips_) {
    tooltips_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                Instance(), nullptr);
    if (!tooltips_) RaiseError(kOutOfMemory, "LoadForm");
  }
  std::string text = control.Tooltip();
  TOOLINFOA tool{};
  // This is the structure's size without its last field, which older versions of the common
  // controls do not know; they refuse a larger size.
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hinst = Instance();
  tool.lpszText = text.data();
  if (control.Window()) {
    // Told by the control's own parent, the tip of a control inside a
    // frame shows its text too.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control.Window());
    tool.uId = reinterpret_cast<UINT_PTR>(control.Window());
  } else {
    // A label is a rectangle of its container.
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = control.ContainerWindow();
    // The container's window and this id together are the key of the tool. MoveTooltip must fill
    // in the same pair to find it again.
    tool.uId = static_cast<UINT_PTR>(control.Id());
    tool.rect = control.Bounds();
  }
  SendMessageA(tooltips_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32Form::MoveTooltip(const Win32Control& label) {
  if (!tooltips_) return;
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = label.ContainerWindow();
  tool.uId = static_cast<UINT_PTR>(label.Id());
  // A hidden label leaves the rectangle empty, so no point lies in it and its tip cannot appear.
  if (label.Visible()) tool.rect = label.Bounds();
  SendMessageA(tooltips_, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
}

// Finds a control by name at whatever depth of containers it stands. Timers are not in this map
// and raise error 9 here; they are reached through Timer.
Control& Win32Form::Item(std::string_view name) {
  const auto found = controlsByName_.find(name);
  if (found == controlsByName_.end()) RaiseError(kSubscriptOutOfRange, "Item");
  return *found->second;
}

FormTimer& Win32Form::Timer(std::string_view name) {
  for (auto& timer : timers_) {
    if (timer->Name() == name) return *timer;
  }
  RaiseError(kSubscriptOutOfRange, "Timer");
}

std::string Win32Form::Caption() const {
  if (!window_) return design_.caption;
  const int length = GetWindowTextLengthA(window_);
  std::string caption(static_cast<std::size_t>(length) + 1, '\0');
  const int copied = GetWindowTextA(window_, caption.data(), length + 1);
  // The length asked for first may be larger than the text, so the count really copied decides. It
  // leaves out the terminating null, and is 0 for an empty caption or a failure.
  caption.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return caption;
}

void Win32Form::SetCaption(std::string_view caption) {
  // Kept in the design too, so that a caption set before Create is used for the window, and
  // Caption still answers after the window is gone.
  design_.caption = std::string(caption);
  if (window_) SetWindowTextA(window_, design_.caption.c_str());
}

// The place is that of the outer window on the screen, whereas Width and Height measure the client
// area, as the design does. Without a window it reads as 0, while the size falls back to the
// design's.
Twips Win32Form::Left() const {
  RECT rect{};
  if (window_) GetWindowRect(window_, &rect);
  return Scale().ToTwipsX(rect.left);
}

Twips Win32Form::Top() const {
  RECT rect{};
  if (window_) GetWindowRect(window_, &rect);
  return Scale().ToTwipsY(rect.top);
}

Twips Win32Form::Width() const {
  RECT rect{};
  if (!window_) return design_.width;
  GetClientRect(window_, &rect);
  return Scale().ToTwipsX(rect.right - rect.left);
}

Twips Win32Form::Height() const {
  RECT rect{};
  if (!window_) return design_.height;
  GetClientRect(window_, &rect);
  return Scale().ToTwipsY(rect.bottom - rect.top);
}

void Win32Form::Move(Twips left, Twips top) {
  if (!window_) return;
  SetWindowPos(window_, nullptr, Scale().ToPixelsX(left), Scale().ToPixelsY(top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::Maximise() {
  if (!window_) return;
  const bool shown = IsWindowVisible(window_) != FALSE;
  if (shown && !IsZoomed(window_)) ShowWindow(window_, SW_MAXIMIZE);
  // A window not shown yet takes its maximised place at once (so that its size
  // reads as maximised in its load handling) and is shown maximised. One
  // maximised already takes its place again: its screen may have changed.
  // A window in its place already is left there: sizing it again would cost
  // a round of the system's messages for nothing.
  if (!shown) maximised_ = true;
  // Takes the monitor that holds most of the window, or the primary one when the window is on
  // none.
  const RECT place = MaximisedPlaceOn(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY),
                                      static_cast<DWORD>(GetWindowLongPtrA(window_, GWL_STYLE)),
                                      static_cast<DWORD>(GetWindowLongPtrA(window_, GWL_EXSTYLE)));
  RECT now{};
  GetWindowRect(window_, &now);
  if (EqualRect(&now, &place)) return;
  SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::Show() {
  if (!window_) return;
  ShowWindow(window_, maximised_ ? SW_SHOWMAXIMIZED : SW_SHOW);
  // Used up by one showing: a later Show leaves the window in whatever state the user has given
  // it.
  maximised_ = false;
  UpdateWindow(window_);
  SetForegroundWindow(window_);
  // The system may refuse the foreground, and then the focus waits for activation. A child that
  // has the focus already, such as one WM_ACTIVATE restored, keeps it.
  if (GetActiveWindow() == window_ && !IsChild(window_, GetFocus())) FocusFirstControl();
}

void Win32Form::FocusFirstControl() {
  HWND first = GetNextDlgTabItem(window_, nullptr, FALSE);
  if (first) {
    FocusControlWindow(first);
  } else {
    // With no control to tab to, the form's window takes the focus, so that keys still reach the
    // form.
    SetFocus(window_);
  }
}

void Win32Form::FocusNextAfter(HWND control) {
  if (!window_) return;
  HWND next = GetNextDlgTabItem(window_, control, FALSE);
  // The search can come back to the control it began from, even a hidden one, when nothing else
  // fits. It is then begun again from the form's first control, and failing that the window itself
  // takes the focus.
  if (!next || !IsWindowVisible(next)) next = GetNextDlgTabItem(window_, nullptr, FALSE);
  if (next && IsWindowVisible(next)) {
    FocusControlWindow(next);
  } else {
    SetFocus(window_);
  }
}

// Setting the focus in an inactive window would activate it, so there the control is only
// remembered, and WM_ACTIVATE gives it the focus later.
void Win32Form::GiveFocus(HWND control) {
  if (window_ && GetActiveWindow() == window_) {
    FocusControlWindow(control);
  } else {
    lastFocus_ = control;
  }
}

HWND Win32Form::KeptFocus() const {
  if (!window_) return nullptr;
  if (GetActiveWindow() == window_) return GetFocus();
  // The remembered window may have been destroyed since, and its handle given to another window,
  // so it must both exist and still be inside this form.
  return lastFocus_ && IsWindow(lastFocus_) && IsChild(window_, lastFocus_) ? lastFocus_ : nullptr;
}

void Win32Form::StopTimers() {
  for (auto& timer : timers_) timer->Stop();
}

// A handler of this very form may call this: the platform only moves the form to its list of
// unloaded ones, and the event loop deletes it after the handler has returned. A second call does
// nothing.
void Win32Form::Unload() {
  if (!loaded_) return;
  DestroyWindowOf();
  platform_.FormUnloaded(*this);
}

void Win32Form::DestroyWindowOf() {
  // Cleared before DestroyWindow, which sends WM_NCDESTROY while it runs: with the flag still set,
  // that message would be taken for a destruction from outside and report the form as unloaded. It
  // also keeps events of the teardown from the handlers.
  loaded_ = false;
  StopTimers();
  if (window_) {
    HWND window = window_;
    DestroyWindow(window);
  }
  window_ = nullptr;
  tooltips_ = nullptr;
  lastFocus_ = nullptr;
  // The child windows went with the form's, but the control objects live on until the form is
  // deleted, so each must forget its handle.
  for (auto& control : controls_) control->WindowDestroyed();
  controlsByWindow_.clear();
}

WindowHandle Win32Form::Handle() const { return reinterpret_cast<WindowHandle>(window_); }

Shade Win32Form::BackgroundShade() const {
  switch (design_.backColour.kind) {
    case Colour::Kind::Rgb: return FixedBackground(design_.backColour.rgb);
    case Colour::Kind::SystemMenu: return {Colours().Colour(COLOR_MENU), COLOR_MENU};
    default: return {Colours().Colour(COLOR_BTNFACE), COLOR_BTNFACE};
  }
}

const ColourScheme& Win32Form::Colours() const { return platform_.Colours(); }

bool Win32Form::SystemColoursOnly() const {
  return design_.systemColoursInHighContrast && Colours().HighContrast();
}

// A colour fixed by the design gives way to the system's window colour when the design asks for
// that and high contrast is on. Only then does the shade carry a system colour index.
Shade Win32Form::FixedBackground(Rgb rgb) const {
  if (SystemColoursOnly()) return {Colours().Colour(COLOR_WINDOW), COLOR_WINDOW};
  return {ColourRef(rgb)};
}

// Keeps one brush for each colour for as long as the form lives. Callers must not delete it:
// WM_CTLCOLORSTATIC hands it to the system, which uses it after the message has returned. A failed
// creation leaves the entry empty, so the next call tries again.
HBRUSH Win32Form::Brush(COLORREF colour) {
  BrushObject& brush = brushes_[colour];
  if (!brush) brush.reset(CreateSolidBrush(colour));
  if (!brush) RaiseError(kOutOfMemory, "Brush");
  return brush.get();
}

DrawingContexts& Win32Form::Drawing() { return platform_.Drawing(); }

Win32Control* Win32Form::ControlOfWindow(HWND window) {
  const auto found = controlsByWindow_.find(window);
  return found == controlsByWindow_.end() ? nullptr : found->second;
}

Win32Form* Win32Form::OfWindow(HWND window) {
  char className[32] = "";
  // The class is checked before the user data is read, because in a window of another class that
  // value could be anything and must not be taken for a form.
  if (!window || !GetClassNameA(window, className, sizeof(className)) ||
      std::string_view(className) != kFormClass) {
    return nullptr;
  }
  return reinterpret_cast<Win32Form*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

std::vector<Win32Control*> Win32Form::ControlsIn(HWND container) const {
  std::vector<Win32Control*> inside;
  for (const auto& control : controls_) {
    // Labels count without a window, being drawn by their container; other controls count only
    // once their window is made.
    const bool made = control->Kind() == ControlKind::Label || control->Window();
    if (container && made && control->ContainerWindow() == container) {
      inside.push_back(control.get());
    }
  }
  return inside;
}

LabelLayer* Win32Form::LabelsOfWindow(HWND window) {
  if (window && window == window_) return &labels_;
  Win32Control* control = ControlOfWindow(window);
  return control && control->IsContainer() ? &control->Labels() : nullptr;
}

// Serves both WM_PAINT and WM_PRINTCLIENT, so that a printed copy matches the screen. The
// background must come first, since it would cover the labels.
void Win32Form::PaintContent(HDC dc, const RECT& area) {
  FillRect(dc, &area, Brush(Background()));
  labels_.Paint(dc, area);
}

// The way from window messages to the event handlers. Once the form is unloaded, messages still
// arriving are dropped here. A handler may unload the form, so callers pass names and numbers by
// value.
void Win32Form::Deliver(const std::function<void()>& handler) {
  if (!loaded_) return;
  platform_.Guarded(handler);
}

Win32Control* Win32Form::CancelButton() {
  for (auto& control : controls_) {
    HWND window = control->Window();
    if (control->IsCancelButton() && window && IsWindowVisible(window) &&
        IsWindowEnabled(window)) {
      return control.get();
    }
  }
  return nullptr;
}

Win32Control* Win32Form::FocusedButton() {
  Win32Control* control = ControlOfWindow(GetFocus());
  return control && control->Kind() == ControlKind::Button ? control : nullptr;
}

// Returns true when the message is dealt with, and `result` is then the answer to it; on false
// HandleMessage leaves it to the default procedure.
bool Win32Form::HandleChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND: {
      result = 0;
      Win32Control* control = ControlOfWindow(reinterpret_cast<HWND>(lParam));
      if (!control && lParam == 0 && LOWORD(wParam) == IDCANCEL) {
        control = CancelButton();  // Escape, as the dialog manager reports it
      } else if (!control && lParam == 0 && LOWORD(wParam) == IDOK) {
        // Enter, which the dialog manager reports so when the window names
        // no default button. As in a dialog, the focused button is the
        // default for as long as it has the focus; elsewhere Enter presses
        // nothing.
        control = FocusedButton();
      } else if (control && (control->Kind() != ControlKind::Button ||
                             HIWORD(wParam) != BN_CLICKED)) {
        control = nullptr;  // notifications of text boxes and the like
      }
      if (control) {
        const std::string name = control->Name();
        Deliver([this, name] { DispatchClick(*this, events_, name); });
      }
      // Claimed even when no button was pressed, so Escape without a usable cancel button simply
      // does nothing.
      return true;
    }
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      Win32Control* control = ControlOfWindow(header.hwndFrom);
      if (!control || control->Kind() != ControlKind::Button || header.code != NM_CUSTOMDRAW) {
        return false;
      }
      result = control->PaintButtonCaption(*reinterpret_cast<const NMCUSTOMDRAW*>(lParam));
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: {
      Win32Control* control = ControlOfWindow(reinterpret_cast<HWND>(lParam));
      if (!control) return false;
      // An edit box without colours of its own keeps the system's.
      if (message == WM_CTLCOLOREDIT && !control->HasOwnColours()) return false;
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, control->Foreground());
      SetBkColor(dc, control->Background());
      // The brush fills the area around the text and SetBkColor the cells behind it; both need the
      // same colour, or the text would stand in a box.
      result = reinterpret_cast<LRESULT>(Brush(control->Background()));
      return true;
    }
    case WM_SETCURSOR: {
      HWND under = reinterpret_cast<HWND>(wParam);
      Win32Control* control = ControlOfWindow(under);
      // Labels have no window to be reported under the mouse, so the point itself is looked up,
      // and a label found there goes before its container.
      if (LabelLayer* labels = LabelsOfWindow(under)) {
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(under, &at);
        if (Win32Control* label = labels->At(at)) control = label;
      }
      HCURSOR pointer = control ? control->Pointer() : nullptr;
      // Outside the client area the default procedure must answer, as it chooses the pointers of
      // borders and caption.
      if (!pointer || LOWORD(lParam) != HTCLIENT) return false;
      SetCursor(pointer);
      result = TRUE;
      return true;
    }
    default:
      return false;
  }
}

bool Win32Form::HandleSystemCommand(WPARAM command) {
  // For example, 0xF063 becomes 0xF060, which is SC_CLOSE; compared unmasked it would be missed.
  switch (command & 0xFFF0) {  // the low four bits are the system's own
    case SC_CLOSE:
      // Claimed here, the command never turns into WM_CLOSE, so CloseCommand stands for the
      // window's own close command and CloseRequested for a WM_CLOSE sent to it.
      Deliver([this] { events_.CloseCommand(*this); });
      return true;
    case SC_SCREENSAVE:
      // Passed on, it would start the screen saver that is running already.
      return design_.screenSaver;
    default:
      return false;
  }
}

LRESULT CALLBACK Win32Form::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return HandleOwnedMessage(window, message, wParam, lParam, &Win32Form::window_,
                            &Win32Form::HandleMessage);
}

LRESULT Win32Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // A copy, because window_ is cleared during WM_NCDESTROY while the default procedure still needs
  // the handle.
  HWND window = window_;
  LRESULT result = 0;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint fills the whole window
    case WM_PAINT:
      PaintBuffered(window, Drawing(), Brush(Background()), labels_.Extent(),
                    [this](HDC dc, const RECT& area) { PaintContent(dc, area); });
      return 0;
    case WM_PRINTCLIENT:
      PrintClient(window, reinterpret_cast<HDC>(wParam),
                  [this](HDC dc, const RECT& area) { PaintContent(dc, area); });
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (const auto clicked = labels_.HandleButton(window, message, lParam, "")) {
        const std::string name = *clicked;
        Deliver([this, name] { DispatchClick(*this, events_, name); });
      }
      return 0;
    case WM_MOUSEMOVE: {
      // A move over a label is the label's.
      const POINT at = PointOf(lParam);
      const Win32Control* label = labels_.At(at);
      const std::string name = label ? label->Name() : std::string();
      const Twips x = Scale().ToTwipsX(at.x);
      const Twips y = Scale().ToTwipsY(at.y);
      Deliver([this, name, x, y] { events_.MouseMove(name, x, y); });
      return 0;
    }
    case WM_TIMER:
      for (auto& timer : timers_) {
        if (timer->Id() != wParam) continue;
        // A tick can be waiting in the queue when its timer is stopped, so a disabled timer's
        // message is ignored.
        if (timer->Enabled()) {
          const std::string name = timer->Name();
          Deliver([this, name] { DispatchTick(*this, events_, name); });
        }
        break;
      }
      return 0;
    case WM_CLOSE:
      Deliver([this] { events_.CloseRequested(*this); });
      // Not passed on, since the default procedure would destroy the window; whether the form goes
      // is the handler's decision.
      return 0;
    case WM_SYSCOMMAND:
      if (HandleSystemCommand(wParam)) return 0;
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_ACTIVATEAPP:
      if (!wParam) Deliver([this] { events_.ForegroundLost(); });
      return 0;
    case WM_DISPLAYCHANGE:
      Deliver([this] { events_.ScreensChanged(); });
      return 0;
    case WM_GETOBJECT:
      if (const LRESULT answer = AnswerContainerObject(window, wParam, lParam)) return answer;
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // A new scheme, or high contrast turned on or off: painted afresh.
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_ACTIVATE:
      // Like a dialog: the focused control is kept while the window is inactive.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // When the focus is not on a child, the control remembered before stays remembered.
        if (focus && IsChild(window, focus)) lastFocus_ = focus;
        return 0;
      }
      if (lastFocus_ && IsWindow(lastFocus_) && IsChild(window, lastFocus_)) {
        // Hidden while the window was inactive, it gives the focus on.
        if (IsWindowVisible(lastFocus_)) {
          FocusControlWindow(lastFocus_);
        } else {
          FocusNextAfter(lastFocus_);
        }
        return 0;
      }
      // With nothing to restore, the default procedure gives the focus to the window itself, and
      // Show then moves it to the first control.
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_NCDESTROY:
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      if (loaded_) {  // destroyed by someone else than Unload
        // Cleared first, so that DestroyWindowOf does not destroy a window already being
        // destroyed. The platform is then told, just as Unload would tell it.
        window_ = nullptr;
        DestroyWindowOf();
        platform_.FormUnloaded(*this);
      }
      window_ = nullptr;
      return DefWindowProcA(window, message, wParam, lParam);
    default:
      if (HandleChildMessage(message, wParam, lParam, result)) return result;
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace porthaven
