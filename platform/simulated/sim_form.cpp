#include "sim_form.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "runtime/platform_error.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {

namespace {

constexpr float kPixelsPerPoint = 96.0f / 72.0f;
constexpr Twips kTwipsPerPoint = 20.0f;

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
  // A name missing from a window's table is a fault of the program itself.
  std::cerr << "window " << form << " has no control " << name << "\n";
  std::abort();
}

}  // namespace

SimControl::SimControl(const ControlSpec& design)
    : design_(design),
      text_(design.caption),
      visible_(design.visible),
      left_(design.left),
      top_(design.top),
      font_(design.font),
      foreColour_(design.foreColour),
      alignment_(design.alignment) {
  font_.size = SizeInEffect(design.font.size);
}

float SimControl::SizeInEffect(float points) {
  const float pixels = std::max(1.0f, std::round(points * kPixelsPerPoint));
  return pixels / kPixelsPerPoint;
}

Twips SimControl::TextWidth(std::string_view text, float points) {
  std::size_t longest = 0;
  for (auto line : Lines(text)) longest = std::max(longest, line.size());
  return static_cast<Twips>(longest) * points * kTwipsPerPoint * 0.5f;
}

Twips SimControl::TextHeight(std::string_view text, float points) {
  return static_cast<Twips>(Lines(text).size()) * points * kTwipsPerPoint * 1.2f;
}

void SimControl::SetFont(const FontSpec& font) {
  font_ = font;
  font_.size = SizeInEffect(font.size);
}

// The simulation has no images: an auto-sized picture keeps the size its
// design gives, which is its image's.
bool SimControl::MeasuresText() const {
  return design_.autoSize && design_.kind == ControlKind::Label;
}

Twips SimControl::Width() const {
  return MeasuresText() ? TextWidth(text_, font_.size) : design_.width;
}

Twips SimControl::Height() const {
  return MeasuresText() ? TextHeight(text_, font_.size) : design_.height;
}

SimTimer::SimTimer(SimulatedPlatform& platform, const ControlSpec& design)
    : platform_(platform), name_(design.name), interval_(design.interval), enabled_(design.enabled) {
  Reschedule(platform_.NowMs());
}

void SimTimer::SetInterval(int milliseconds) {
  if (milliseconds < 1) RaiseError(kInvalidProcedureCall, "Timer.Interval");
  interval_ = milliseconds;
  Reschedule(platform_.NowMs());
}

void SimTimer::SetEnabled(bool enabled) {
  if (enabled && !enabled_) Reschedule(platform_.NowMs());
  enabled_ = enabled;
}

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
      controls_.push_back(std::make_unique<SimControl>(control));
    }
  }
}

Control& SimForm::Item(std::string_view name) {
  for (auto& control : controls_)
    if (control->Design().name == name) return *control;
  NoSuchControl(design_.name, name);
}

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

void SimForm::Unload() {
  loaded_ = false;
  shown_ = false;
  for (auto& timer : timers_) timer->SetEnabled(false);
}

}  // namespace porthaven
