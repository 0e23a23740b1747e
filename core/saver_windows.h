#pragma once

namespace porthaven {

// The saver's two windows as the start procedure sees them. The saver
// program provides them; tests provide their own.
class SaverWindows {
 public:
  virtual ~SaverWindows() = default;
  // Loads setupWindow and shows it without waiting.
  virtual void ShowSetupWindow() = 0;
  // Loads screenSaverWindow; its load handling runs before this returns.
  virtual void LoadScreenSaverWindow() = 0;
  // The interval of the saver window's message timer (Timer1), which stays
  // stopped until the splash ends.
  virtual void SetMessageInterval(int milliseconds) = 0;
  // Centres the text of the message label (jokeLabel).
  virtual void CentreMessageLabel() = 0;
  // Shows screenSaverWindow without waiting.
  virtual void ShowScreenSaverWindow() = 0;
};

}  // namespace porthaven
