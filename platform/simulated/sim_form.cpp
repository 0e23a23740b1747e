/*
 * Models a window as plain data: text measured by fixed formulas, positions, keyboard focus and
 * which control lies under a point. A form copies each row of its design into a control or a
 * timer, then makes the windows that are due from the outermost containers inwards. Containers and
 * contents are tied only by name in one flat list, with an empty parent meaning the form itself.
 * The focus is a single name held by the form; controls set and query it through their reference
 * to the form, and hiding one calls back into the form to move it on.
 */
#include "sim_form.h"

#include <algorithm>
#include <cmath>

#include "platform/deferred_windows.h"
#include "runtime/platform_error.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {

namespace {

constexpr Twips kTwipsPerPoint = 20.0f;

// There is at least one line: "" gives one empty line and "a\r\n" gives two, the second empty. A
// lone "\n" does not break a line. The views point into the argument, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
}

[[noreturn]] void NoSuchControl(std::string_view form, std::string_view name) {
  RaiseError(kSubscriptOutOfRange, std::string(form) + "." + std::string(name));
}

}  // namespace

SimControl::SimControl(SimForm& form, const ControlSpec& design, int dotsPerInch,
                       bool waitsToBeShown)
    : form_(form),
      design_(design),
      dpi_(dotsPerInch),
      waitsToBeShown_(waitsToBeShown),
      text_(design.caption),
      visible_(design.visible),
      left_(design.left),
      top_(design.top),
      width_(design.width),
      height_(design.height),
      font_(design.font),
      foreColour_(design.foreColour),
      alignment_(design.alignment) {
  // The size in effect replaces the one asked for, which stays readable in design_.
  font_.size = SizeInEffect(design.font.size, dpi_);
}

float SimControl::SizeInEffect(float points, int dotsPerInch) {
  const float dpi = static_cast<float>(dotsPerInch);
  const float pixels = std::max(1.0f, std::round(points * dpi / 72.0f));
  return pixels * 72.0f / dpi;
}

Twips SimControl::TextWidth(std::string_view text, float points) {
  std::size_t longest = 0;
  for (auto line : Lines(text)) longest = std::max(longest, line.size());
  return static_cast<Twips>(longest) * points * kTwipsPerPoint * 0.5f;
}

// Two lines at 10 points give 480 twips; empty text is still one line high.
Twips SimControl::TextHeight(std::string_view text, float points) {
  return static_cast<Twips>(Lines(text).size()) * points * kTwipsPerPoint * 1.2f;
}

void SimControl::SetFocus() {
  form_.Focus(design_.name);
  if (design_.kind == ControlKind::TextBox) {
    selectionStart_ = 0;
    selectionLength_ = text_.size();
  }
}

bool SimControl::HasFocus() const { return form_.Focused() == design_.name; }

void SimControl::SetVisible(bool visible) {
  // Must be set before the two calls below, as both the search for a new focus and WindowDue read
  // it.
  visible_ = visible;
  if (!visible) form_.MoveFocusFrom(design_.name);
  if (WindowDue()) form_.MakeWindowsOf(*this);
}

bool SimControl::WindowDue() const {
  if (design_.kind == ControlKind::Label || design_.kind == ControlKind::Timer || windowMade_) {
    return false;
  }
  const SimControl* container = form_.ContainerOf(*this);
  // A window needs its container's window first. Once made it is kept, so hiding the control later
  // does not make it due again.
  return (!container || container->HasWindow()) && (visible_ || !waitsToBeShown_);
}

// Setting a size read back from Font() changes nothing: 8.25 points at 96 dots per inch are 11
// pixels again.
void SimControl::SetFont(const FontSpec& font) {
  font_ = font;
  font_.size = SizeInEffect(font.size, dpi_);
}

// The simulation has no images: an auto-sized picture keeps the size its
// design gives, which is its image's.
bool SimControl::MeasuresText() const {
  return design_.autoSize && design_.kind == ControlKind::Label;
}

// An auto-sized label is measured at each call, so new text or a new font shows at once, and a
// width given to SetSize has no effect on it.
Twips SimControl::Width() const {
  return MeasuresText() ? TextWidth(text_, font_.size) : width_;
}

Twips SimControl::Height() const {
  return MeasuresText() ? TextHeight(text_, font_.size) : height_;
}

// top_ is copied from left_, which is declared before it and therefore already set.
SimForm::SimForm(SimulatedPlatform& platform, const FormSpec& design, FormEvents& events,
                 WindowHandle handle)
    : platform_(platform),
      design_(design),
      events_(events),
      handle_(handle),
      caption_(design.caption),
      left_(design.border == BorderStyle::None ? 0 : kSystemPlacement),
      top_(left_),
      maximised_(design.maximised) {
  for (const ControlSpec& control : design.controls) {
    if (control.kind == ControlKind::Timer) {
      timers_.push_back(std::make_unique<SimTimer>(platform, control));
    } else {
      controls_.push_back(std::make_unique<SimControl>(*this, control, platform.Dpi(),
                                                       WindowWaitsToBeShown(design, control)));
    }
  }
  // Runs after all controls exist, because the search for a container by name raises an error if
  // its row has not been added yet. Only outermost controls start here; the recursion reaches the
  // rest.
  for (auto& control : controls_)
    if (control->Design().parent.empty() && control->WindowDue()) MakeWindowsOf(*control);
}

const SimControl* SimForm::ContainerOf(const SimControl& control) const {
  const std::string& parent = control.Design().parent;
  return parent.empty() ? nullptr : &Named(parent);
}

void SimForm::MakeWindowsOf(SimControl& control) {
  // Comes first, since the controls inside are due a window only once this one has its own. A
  // control still waiting to be shown stops its branch until SetVisible resumes it.
  control.MakeWindow();
  for (auto& inside : controls_)
    if (inside->Design().parent == control.Design().name && inside->WindowDue()) MakeWindowsOf(*inside);
}

const SimControl& SimForm::Named(std::string_view name) const {
  for (const auto& control : controls_)
    if (control->Design().name == name) return *control;
  NoSuchControl(design_.name, name);
}

Control& SimForm::Item(std::string_view name) { return const_cast<SimControl&>(Named(name)); }

FormTimer& SimForm::Timer(std::string_view name) {
  for (auto& timer : timers_)
    if (timer->Name() == name) return *timer;
  NoSuchControl(design_.name, name);
}

Twips SimForm::Width() const {
  return maximised_ ? platform_.ScreenWidth() : design_.width;
}

Twips SimForm::Height() const {
  return maximised_ ? platform_.ScreenHeight() : design_.height;
}

std::string SimForm::ControlAt(Twips x, Twips y) const {
  const SimControl* hit = ControlIn("", x, y);
  return hit ? hit->Design().name : std::string();
}

// Takes x and y relative to the parent: a click at 500 on a panel whose left is 300 is looked up
// at 200 inside it. The first pass tries controls other than labels, the second the labels. The
// right and bottom edges lie outside, so a width of 100 covers 0 up to but not including 100.
const SimControl* SimForm::ControlIn(const std::string& parent, Twips x, Twips y) const {
  for (const bool painted : {false, true}) {
    for (const auto& control : controls_) {
      const ControlSpec& design = control->Design();
      if (design.parent != parent || !control->Visible()) continue;
      if ((design.kind == ControlKind::Label) != painted) continue;
      const Twips innerX = x - control->Left();
      const Twips innerY = y - control->Top();
      if (innerX < 0 || innerY < 0 || innerX >= control->Width() || innerY >= control->Height()) {
        continue;
      }
      const SimControl* inner = ControlIn(design.name, innerX, innerY);
      return inner ? inner : control.get();
    }
  }
  return nullptr;
}

void SimForm::Show() {
  shown_ = true;
  // A focus already set, for instance by the load handler, is kept.
  if (!focused_.empty()) return;
  for (const auto& control : controls_) {
    const ControlKind kind = control->Design().kind;
    if ((kind == ControlKind::Button || kind == ControlKind::TextBox) && control->Visible()) {
      control->SetFocus();
      return;
    }
  }
}

// Goes depth first: with rows A, B and then A1 inside A, the order is A, A1, B.
void SimForm::AddInTabOrder(const std::string& parent,
                            std::vector<const SimControl*>& order) const {
  for (const auto& control : controls_) {
    if (control->Design().parent != parent) continue;
    order.push_back(control.get());
    AddInTabOrder(control->Design().name, order);
  }
}

std::vector<const SimControl*> SimForm::TabOrder() const {
  std::vector<const SimControl*> order;
  AddInTabOrder("", order);
  return order;
}

bool SimForm::Shows(const SimControl& control) const {
  for (const SimControl* at = &control; at;) {
    if (!at->Visible()) return false;
    const std::string& parent = at->Design().parent;
    at = parent.empty() ? nullptr : &Named(parent);
  }
  return true;
}

// A control counts as holding itself, so hiding the focused control and hiding one of its
// containers are handled alike.
bool SimForm::Holds(const std::string& container, const std::string& control) const {
  for (std::string at = control; !at.empty();) {
    if (at == container) return true;
    at = Named(at).Design().parent;
  }
  return false;
}

void SimForm::MoveFocusFrom(const std::string& hidden) {
  if (focused_.empty() || !Holds(hidden, focused_)) return;
  const std::vector<const SimControl*> order = TabOrder();
  const auto from = std::find_if(order.begin(), order.end(), [&](const SimControl* control) {
    return control->Design().name == focused_;
  });
  // Cleared before the search, so the focus falls to the window itself when no other control can
  // take it.
  focused_.clear();
  const std::size_t start = static_cast<std::size_t>(from - order.begin());
  // Wraps round from the control after the old focus: with four controls and the focus at index 2,
  // the tries are 3, 0, 1, 2. The last is the old focus itself, which Shows rejects because it or
  // a container is hidden by now.
  for (std::size_t step = 1; step <= order.size(); ++step) {
    const SimControl& next = *order[(start + step) % order.size()];
    const ControlKind kind = next.Design().kind;
    if ((kind == ControlKind::Button || kind == ControlKind::TextBox) && Shows(next)) {
      focused_ = next.Design().name;
      return;
    }
  }
}

// Frees nothing, so references to the form and its controls stay valid; the timers are switched
// off with it.
void SimForm::Unload() {
  loaded_ = false;
  shown_ = false;
  for (auto& timer : timers_) timer->SetEnabled(false);
}

}  // namespace porthaven
