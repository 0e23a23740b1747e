/*
 * Adapts a label, its window and the window system to the MessageView interface, so that code
 * written against that interface needs none of the three.
 */
#pragma once

#include "core/message_view.h"

namespace porthaven {

class Control;
class Form;
class WindowSystem;

// The message rotation's view of screenSaverWindow's jokeLabel.
class JokeLabelView : public MessageView {
 public:
  JokeLabelView(WindowSystem& windows, Form& window, Control& jokeLabel);

  void Hide() override;
  void Show() override;
  void SetText(std::string_view text) override;
  void SetColour(int paletteEntry) override;
  void SetTypeface(const std::string& name) override;
  void SetBold(bool bold) override;
  float Size() const override;
  void SetSize(float points) override;
  Twips MeasuredWidth() const override;
  Twips MeasuredHeight() const override;
  Twips WindowWidth() const override;
  Twips ScreenHeight() const override;
  void SetLeft(Twips left) override;
  void SetTop(Twips top) override;

 private:
  // The view owns none of these; all three have to outlive it. Being references, they also keep a
  // view from being assigned to another.
  WindowSystem& windows_;
  Form& window_;
  Control& label_;
};

}  // namespace porthaven
