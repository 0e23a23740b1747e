#pragma once

#include <string>

#include "platform/form.h"

namespace porthaven {

class Shell;

// Hands an address to the desktop shell, which opens it in the user's
// browser, working in the program's folder. `owner` is the settings window;
// the shell's answer is not examined, so a missing browser shows nothing of
// ours.
void OpenWebPage(Shell& shell, const std::string& programDirectory, WindowHandle owner,
                 const std::string& address);

// Opens the offer page for `where` ("cheapcalls", "internet").
void OpenBounceLink(Shell& shell, const std::string& programDirectory, WindowHandle owner,
                    const std::string& where);

}  // namespace porthaven
