/*
 * Hands input on a covered screen to the saver window: clicks, keys and the close command go
 * through its armed check, while a close request ends the saver at once.
 */
#include "blank_screen_window.h"

#include "saver/screen_saver/screen_saver_window.h"

namespace porthaven {

// Before Load has stored the form there is nothing to unload.
void BlankScreenWindow::Unload() {
  if (form_) form_->Unload();
}

void BlankScreenWindow::Load(Form& form) {
  form_ = &form;
  form.Move(screen_.left, screen_.top);
}

void BlankScreenWindow::Click(std::string_view) { saver_.ExitIfArmed(); }

void BlankScreenWindow::KeyDown(int) { saver_.ExitIfArmed(); }

void BlankScreenWindow::KeyPress(char) { saver_.ExitIfArmed(); }

void BlankScreenWindow::CloseCommand(Form&) { saver_.ExitIfArmed(); }

void BlankScreenWindow::CloseRequested(Form&) { saver_.EndSaver(); }

void BlankScreenWindow::MouseMove(std::string_view, Twips x, Twips y) {
  if (RecordPointer(LastPointerPosition, x, y)) saver_.ExitIfArmed();
}

}  // namespace porthaven
