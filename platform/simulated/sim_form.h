#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/simulated/sim_timer.h"

namespace porthaven {

class SimForm;
class SimulatedPlatform;

// A control of a simulated window: it keeps its properties and measures its
// text with fixed font metrics, so layouts come out the same on any machine.
class SimControl : public Control {
 public:
  // Font sizes fall on whole pixels at dotsPerInch (SimulatedPlatform::Dpi).
  // `waitsToBeShown`: its window is made when it is first shown
  // (WindowWaitsToBeShown).
  SimControl(SimForm& form, const ControlSpec& design, int dotsPerInch, bool waitsToBeShown);

  const ControlSpec& Design() const { return design_; }
  Colour ForeColour() const { return foreColour_; }
  Alignment TextAlignment() const { return alignment_; }
  // The selected part of a text box's text: first character and length.
  std::size_t SelectionStart() const { return selectionStart_; }
  std::size_t SelectionLength() const { return selectionLength_; }
  // The control's own window, as Win32 makes them: a panel, picture, frame,
  // button or text box has one from the load on, or from when it is first
  // shown if it waits to be; it then stands where the control does. Labels
  // and timers have none.
  bool HasWindow() const { return windowMade_; }
  // Whether the control is to have a window now: it has a kind with one and
  // none yet, its container has one (or it stands on the window), and it
  // shows or does not wait to.
  bool WindowDue() const;
  void MakeWindow() { windowMade_ = true; }

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override { text_ = text; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override;
  Twips Left() const override { return left_; }
  Twips Top() const override { return top_; }
  Twips Width() const override;
  Twips Height() const override;
  void Move(Twips left, Twips top) override { left_ = left, top_ = top; }
  void SetSize(Twips width, Twips height) override { width_ = width, height_ = height; }
  FontSpec Font() const override { return font_; }
  void SetFont(const FontSpec& font) override;
  void SetForeColour(Colour colour) override { foreColour_ = colour; }
  void SetAlignment(Alignment alignment) override { alignment_ = alignment; }
  void SetFocus() override;
  bool HasFocus() const override;

  // The simulated font engine, as GDI rounds: P points are round(P x dpi /
  // 72) pixels high (at least one), read back as pixels x 72 / dpi points; a
  // character is half an em wide and a line 1.2 ems high.
  static float SizeInEffect(float points, int dotsPerInch);
  static Twips TextWidth(std::string_view text, float points);
  static Twips TextHeight(std::string_view text, float points);

 private:
  bool MeasuresText() const;

  SimForm& form_;
  ControlSpec design_;
  int dpi_;
  bool waitsToBeShown_;
  bool windowMade_ = false;
  std::string text_;
  bool visible_;
  Twips left_, top_;
  Twips width_, height_;  // of a control that does not measure its text
  FontSpec font_;
  Colour foreColour_;
  Alignment alignment_;
  std::size_t selectionStart_ = 0;
  std::size_t selectionLength_ = 0;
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
  // The control that has the keyboard focus; "" for the window itself.
  const std::string& Focused() const { return focused_; }
  void Focus(std::string name) { focused_ = std::move(name); }
  // Called as a control is hidden: the focus moves on from it or from
  // inside it, as SetVisible tells.
  void MoveFocusFrom(const std::string& hidden);
  // The container of a control ("" for the window's own controls); nullptr
  // for the window itself.
  const SimControl* ContainerOf(const SimControl& control) const;
  // Makes the window of a control that is due one, and those due inside it.
  void MakeWindowsOf(SimControl& control);
  // Keys reach the window's own handlers (see SimulatedPlatform::KeyDown).
  bool SeesKeys() const { return design_.keyPreview || focused_.empty(); }
  // The control a click at x, y of the window reaches ("" for the window):
  // the innermost visible one, a control with a window of its own above
  // the labels that its container paints, earlier rows above later ones.
  std::string ControlAt(Twips x, Twips y) const;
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
  // Shown, the window gives the focus to its first button or text box, as
  // the Tab key would (a text box's text selected).
  void Show() override;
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
  std::string focused_;
  std::vector<std::unique_ptr<SimControl>> controls_;
  std::vector<std::unique_ptr<SimTimer>> timers_;

  const SimControl& Named(std::string_view name) const;  // error 9 when none
  const SimControl* ControlIn(const std::string& parent, Twips x, Twips y) const;
  // The controls in the order Tab visits them: each container's rows in
  // table order, a container's own controls right after it.
  std::vector<const SimControl*> TabOrder() const;
  void AddInTabOrder(const std::string& parent, std::vector<const SimControl*>& order) const;
  // Visible itself and inside visible containers.
  bool Shows(const SimControl& control) const;
  bool Holds(const std::string& container, const std::string& control) const;
};

}  // namespace porthaven
