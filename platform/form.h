#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/palette.h"

namespace porthaven {

// Windows are described as data: a table of controls in twips, the way the
// window's design reads. Each platform turns the table into a live window;
// the window's behaviour stays in its FormEvents handlers.

using Twips = float;
inline constexpr Twips kTwipsPerInch = 1440.0f;

using WindowHandle = std::uintptr_t;

enum class ControlKind { Label, Panel, Picture, Button, TextBox, Frame, Timer };
enum class Alignment { Left, Centre, Right };
enum class BorderStyle { None, FixedSingle };
enum class PointerShape { Default, Arrow, UpArrow };

// A colour as a control or window asks for it.
struct Colour {
  enum class Kind { Default, Rgb, SystemMenu, Transparent };
  Kind kind = Kind::Default;
  Rgb rgb{};

  static Colour Of(Rgb value) { return {Kind::Rgb, value}; }
  static Colour Of(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {Kind::Rgb, {r, g, b}}; }
  static Colour SystemMenu() { return {Kind::SystemMenu, {}}; }
  static Colour Transparent() { return {Kind::Transparent, {}}; }
  bool operator==(const Colour&) const = default;
};

struct FontSpec {
  std::string name{};  // empty: the platform's default dialog font
  float size = 8.25f;  // points
  bool bold = false;
  bool underline = false;
  bool operator==(const FontSpec&) const = default;
};

// One row of a window's control table. Positions are relative to the
// parent control ("" is the window itself).
struct ControlSpec {
  ControlKind kind = ControlKind::Label;
  std::string name{};
  std::string parent{};
  Twips left = 0, top = 0, width = 0, height = 0;
  // Caption of labels, buttons and frames; text of a text box. A panel or a
  // picture does not show its caption: accessibility clients read it as the
  // name of the group of controls it holds.
  std::string caption{};
  FontSpec font{};
  Colour foreColour{};
  Colour backColour{};
  Alignment alignment = Alignment::Left;
  bool visible = true;
  bool autoSize = false;  // the control takes the size of its text or image
  bool border = false;
  std::string tooltip{};
  PointerShape pointer = PointerShape::Default;
  bool cancelButton = false;  // Escape presses it
  // A label that opens something when clicked: it is in the Tab order,
  // Enter and Space click it, and accessibility clients see it as a link.
  bool link = false;
  std::string image{};        // name of an image carried with the program
  int interval = 0;           // timers: milliseconds
  bool enabled = true;        // timers: running from load
};

struct FormSpec {
  std::string name{};
  std::string caption{};
  Twips width = 0, height = 0;  // the client area, where the controls stand
  Colour backColour{};
  BorderStyle border = BorderStyle::FixedSingle;
  bool minButton = true;
  bool maxButton = true;
  bool maximised = false;
  bool showInTaskbar = true;
  bool keyPreview = false;  // the window sees keys before its controls
  // A screen saver's window: it stays above every other program's windows,
  // and the system's command to start a screen saver goes no further.
  bool screenSaver = false;
  // Under a high-contrast scheme the window's fixed colours give way to the
  // system's, as a dialog's should; a full-screen show keeps its own.
  bool systemColoursInHighContrast = false;
  std::string icon{};
  std::vector<ControlSpec> controls{};
};

// A live control of a loaded window.
class Control {
 public:
  virtual ~Control() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
  virtual bool Visible() const = 0;
  // A hidden control never keeps the keyboard focus: hiding the control
  // that has it, or a container that holds it, moves it on to the next
  // visible control in the Tab order (the window itself when there is none).
  virtual void SetVisible(bool visible) = 0;
  virtual Twips Left() const = 0;
  virtual Twips Top() const = 0;
  virtual Twips Width() const = 0;  // an auto-sized control measures its content
  virtual Twips Height() const = 0;
  virtual void Move(Twips left, Twips top) = 0;
  // A picture draws its image to fill its new size, averaging the pixels
  // it shrinks.
  virtual void SetSize(Twips width, Twips height) = 0;
  // The font in effect: the engine may adjust a requested size.
  virtual FontSpec Font() const = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  virtual void SetForeColour(Colour colour) = 0;
  virtual void SetAlignment(Alignment alignment) = 0;
  // Gives the control the keyboard focus, as the Tab key would: a text box
  // then has all its text selected, so that typing replaces it. A window
  // that is not active keeps it for when it is active again.
  virtual void SetFocus() = 0;
  // The control has the window's keyboard focus: the keys go to it while the
  // window is active, and will again once the window is active after another.
  virtual bool HasFocus() const = 0;

  // What a click of the control runs, bound by the window's load handling
  // to the control it has found by name, so that a name the design lacks
  // fails at load.
  void OnClick(std::function<void()> handler) { clickHandler_ = std::move(handler); }
  const std::function<void()>& ClickHandler() const { return clickHandler_; }

 private:
  std::function<void()> clickHandler_;
};

// A timer of a loaded window: one tick per interval while enabled; enabling a
// stopped timer begins a fresh interval.
class FormTimer {
 public:
  virtual ~FormTimer() = default;
  virtual int Interval() const = 0;
  // Raises error 5 for an interval the platform timer refuses (below 1 ms).
  virtual void SetInterval(int milliseconds) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;

  // What a tick runs, bound as a control's click is.
  void OnTick(std::function<void()> handler) { tickHandler_ = std::move(handler); }
  const std::function<void()>& TickHandler() const { return tickHandler_; }

 private:
  std::function<void()> tickHandler_;
};

// A loaded window. The object stays valid until the event handler that
// unloads it has returned.
class Form {
 public:
  virtual ~Form() = default;
  // A control or timer by its name in the design; error 9 when the design
  // has none of that name. A window binds its names once, in its load
  // handling, so that a misspelt one fails at load.
  virtual Control& Item(std::string_view name) = 0;
  virtual FormTimer& Timer(std::string_view name) = 0;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  virtual Twips Left() const = 0;
  virtual Twips Top() const = 0;
  // The client area's size; Left and Top place the whole window.
  virtual Twips Width() const = 0;
  virtual Twips Height() const = 0;
  virtual void Move(Twips left, Twips top) = 0;
  virtual void Maximise() = 0;
  virtual void Show() = 0;    // shows without waiting
  virtual void Unload() = 0;  // closes the window and stops its timers
  virtual WindowHandle Handle() const = 0;
};

// The events of one window. A click or pointer movement over a control goes
// to that control (`control` names it); "" stands for the window itself. A
// click of a control with a handler bound, or a tick of a timer with one,
// goes to that handler instead (DispatchClick, DispatchTick).
class FormEvents {
 public:
  virtual ~FormEvents() = default;
  virtual void Load(Form& form) { (void)form; }
  virtual void Click(std::string_view control) { (void)control; }
  virtual void KeyDown(int keyCode) { (void)keyCode; }
  virtual void KeyPress(char character) { (void)character; }
  virtual void MouseMove(std::string_view control, Twips x, Twips y) {
    (void)control, (void)x, (void)y;
  }
  virtual void TimerTick(std::string_view timer) { (void)timer; }
  // The user's close command: the close box, Alt+F4, the window menu's
  // Close. A close request unless overridden.
  virtual void CloseCommand(Form& form) { CloseRequested(form); }
  // A request to close the window, from another program or the system, or
  // the close command passed on. Unloads unless overridden.
  virtual void CloseRequested(Form& form) { form.Unload(); }
  // A window of another program has taken the foreground from the program.
  virtual void ForegroundLost() {}
  // The desktop's screens have changed: their number, their sizes or their
  // places. The screen services tell them as they now are.
  virtual void ScreensChanged() {}
};

// A click of `control` ("" for the window itself): to the handler bound to
// the control, else to the window's Click.
void DispatchClick(Form& form, FormEvents& events, std::string_view control);
// A tick of the timer: to its handler, else to the window's TimerTick.
void DispatchTick(Form& form, FormEvents& events, std::string_view timer);

}  // namespace porthaven
