/*
 * Makes the program's windows on demand and passes the start procedure's calls on to them.
 * LoadScreenSaverWindow comes before the other saver window calls, which dereference the optional
 * unchecked.
 */
#include "program_windows.h"

namespace porthaven {

void ProgramWindows::ShowSetupWindow() {
  setupWindow_.emplace(platform_, state_);
  setupWindow_->Show();
}

void ProgramWindows::LoadScreenSaverWindow() {
  screenSaverWindow_.emplace(platform_, state_);
  screenSaverWindow_->Load();
}

void ProgramWindows::SetMessageInterval(int milliseconds) {
  screenSaverWindow_->SetMessageInterval(milliseconds);
}

void ProgramWindows::CentreMessageLabel() { screenSaverWindow_->CentreMessageLabel(); }

void ProgramWindows::ShowScreenSaverWindow() { screenSaverWindow_->Show(); }

}  // namespace porthaven
