#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"

namespace porthaven {

class SimulatedPlatform;

// A control of a simulated window: it keeps its properties and measures its
// text with fixed font metrics, so layouts come out the same on any machine.
class SimControl : public Control {
 public:
  // Font sizes fall on whole pixels at dotsPerInch (SimulatedPlatform::Dpi).
  SimControl(const ControlSpec& design, int dotsPerInch);

  const ControlSpec& Design() const { return design_; }
  Colour ForeColour() const { return foreColour_; }
  Alignment TextAlignment() const { return alignment_; }

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override { text_ = text; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  Twips Left() const override { return left_; }
  Twips Top() const override { return top_; }
  Twips Width() const override;
  Twips Height() const override;
  void Move(Twips left, Twips top) override { left_ = left, top_ = top; }
  FontSpec Font() const override { return font_; }
  void SetFont(const FontSpec& font) override;
  void SetForeColour(Colour colour) override { foreColour_ = colour; }
  void SetAlignment(Alignment alignment) override { alignment_ = alignment; }

  // The simulated font engine, as GDI rounds: P points are round(P x dpi /
  // 72) pixels high (at least one), read back as pixels x 72 / dpi points; a
  // character is half an em wide and a line 1.2 ems high.
  static float SizeInEffect(float points, int dotsPerInch);
  static Twips TextWidth(std::string_view text, float points);
  static Twips TextHeight(std::string_view text, float points);

 private:
  bool MeasuresText() const;

  ControlSpec design_;
  int dpi_;
  std::string text_;
  bool visible_;
  Twips left_, top_;
  FontSpec font_;
  Colour foreColour_;
  Alignment alignment_;
};

class SimTimer : public FormTimer {
 public:
  SimTimer(SimulatedPlatform& platform, const ControlSpec& design);

  const std::string& Name() const { return name_; }
  long DueMs() const { return dueMs_; }
  void Reschedule(long fromMs) { dueMs_ = fromMs + interval_; }

  int Interval() const override { return interval_; }
  void SetInterval(int milliseconds) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;

 private:
  SimulatedPlatform& platform_;
  std::string name_;
  int interval_;
  bool enabled_;
  long dueMs_ = 0;
};

// A loaded window of the simulation.
class SimForm : public Form {
 public:
  // Where the system puts a new window that has a border (a borderless one
  // starts at the screen's corner).
  static constexpr Twips kSystemPlacement = 1500;

  SimForm(SimulatedPlatform& platform, const FormSpec& design, FormEvents& events,
          WindowHandle handle);

  const FormSpec& Design() const { return design_; }
  FormEvents& Events() { return events_; }
  bool Shown() const { return shown_; }
  bool Loaded() const { return loaded_; }
  bool Maximised() const { return maximised_; }
  SimControl& Label(std::string_view name) { return static_cast<SimControl&>(Item(name)); }
  std::vector<std::unique_ptr<SimTimer>>& Timers() { return timers_; }

  Control& Item(std::string_view name) override;
  FormTimer& Timer(std::string_view name) override;
  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view caption) override { caption_ = caption; }
  Twips Left() const override { return left_; }
  Twips Top() const override { return top_; }
  Twips Width() const override;
  Twips Height() const override;
  void Move(Twips left, Twips top) override { left_ = left, top_ = top; }
  void Maximise() override { maximised_ = true; }
  void Show() override { shown_ = true; }
  void Unload() override;
  WindowHandle Handle() const override { return handle_; }

 private:
  SimulatedPlatform& platform_;
  FormSpec design_;
  FormEvents& events_;
  WindowHandle handle_;
  std::string caption_;
  Twips left_, top_;
  bool maximised_;
  bool shown_ = false;
  bool loaded_ = true;
  std::vector<std::unique_ptr<SimControl>> controls_;
  std::vector<std::unique_ptr<SimTimer>> timers_;
};

}  // namespace porthaven
