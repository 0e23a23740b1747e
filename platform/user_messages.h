#pragma once

#include <string>

namespace porthaven {

// Message box styles: the numbers passed to the platform.
enum MessageBoxStyle : int {
  kMessageBoxError = 16,
  kMessageBoxWarning = 48,
  kMessageBoxInformation = 64,
  kMessageBoxQuestionYesNoToFront = 65572,  // 65536 to front + 32 question + 4 Yes/No
};

enum MessageBoxAnswer : int { kAnswerOk = 1, kAnswerYes = 6, kAnswerNo = 7 };

// Modal messages to the user.
class UserMessages {
 public:
  virtual ~UserMessages() = default;
  // A message box of the style; gives the button pressed (kAnswerOk,
  // kAnswerYes, kAnswerNo).
  virtual int ShowMessage(const std::string& text, const std::string& title, int style) = 0;
};

}  // namespace porthaven
