#pragma once

#include <string>
#include <string_view>

#include "platform/form.h"

namespace porthaven {

// The label operations through which the message rotation shows a message.
// The saver window provides them over its message label; positions and
// sizes are in twips, font sizes in points.
class MessageView {
 public:
  virtual ~MessageView() = default;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  // The label measures itself again after each change of text or font.
  virtual void SetText(std::string_view text) = 0;
  // An entry 0 to 15 of the 16-colour console palette.
  virtual void SetColour(int paletteEntry) = 0;
  virtual void SetTypeface(const std::string& name) = 0;
  virtual void SetBold(bool bold) = 0;
  // The size in effect: the font engine may adjust a requested size.
  virtual float Size() const = 0;
  virtual void SetSize(float points) = 0;
  virtual Twips MeasuredWidth() const = 0;
  virtual Twips MeasuredHeight() const = 0;
  virtual Twips WindowWidth() const = 0;
  virtual Twips ScreenHeight() const = 0;
  // The top-left corner, in window co-ordinates.
  virtual void SetLeft(Twips left) = 0;
  virtual void SetTop(Twips top) = 0;
};

}  // namespace porthaven
