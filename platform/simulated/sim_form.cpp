#include "sim_form.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "platform/platform_error.h"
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

SimControl::SimControl(const ControlSpec& spec)
    : spec_(spec),
      text_(spec.caption),
      visible_(spec.visible),
      left_(spec.left),
      top_(spec.top),
      font_(spec.font),
      foreColour_(spec.foreColour),
      alignment_(spec.alignment) {
  font_.size = SizeInEffect(spec.font.size);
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

Twips SimControl::Width() const {
  return spec_.autoSize ? TextWidth(text_, font_.size) : spec_.width;
}

Twips SimControl::Height() const {
  return spec_.autoSize ? TextHeight(text_, font_.size) : spec_.height;
}

SimTimer::SimTimer(SimulatedPlatform& platform, const ControlSpec& spec)
    : platform_(platform), name_(spec.name), interval_(spec.interval), enabled_(spec.enabled) {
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

SimForm::SimForm(SimulatedPlatform& platform, const FormSpec& spec, FormEvents& events,
                 WindowHandle handle)
    : platform_(platform),
      spec_(spec),
      events_(events),
      handle_(handle),
      caption_(spec.caption),
      maximised_(spec.maximised) {
  for (const ControlSpec& control : spec.controls) {
    if (control.kind == ControlKind::Timer) {
      timers_.push_back(std::make_unique<SimTimer>(platform, control));
    } else {
      controls_.push_back(std::make_unique<SimControl>(control));
    }
  }
}

Control& SimForm::Item(std::string_view name) {
  for (auto& control : controls_)
    if (control->Spec().name == name) return *control;
  NoSuchControl(spec_.name, name);
}

FormTimer& SimForm::Timer(std::string_view name) {
  for (auto& timer : timers_)
    if (timer->Name() == name) return *timer;
  NoSuchControl(spec_.name, name);
}

Twips SimForm::Width() const {
  return maximised_ ? SimulatedPlatform::kScreenWidth : spec_.width;
}

Twips SimForm::Height() const {
  return maximised_ ? SimulatedPlatform::kScreenHeight : spec_.height;
}

void SimForm::Unload() {
  loaded_ = false;
  shown_ = false;
  for (auto& timer : timers_) timer->SetEnabled(false);
}

}  // namespace porthaven
