#pragma once

#include <string>

#include "platform/form.h"

namespace porthaven {

class PlatformServices;

// Hands an address to the desktop shell, which opens it in the user's
// browser. `owner` is the settings window; the shell's answer is not
// examined, so a missing browser shows nothing of ours.
void OpenWebPage(PlatformServices& platform, WindowHandle owner, const std::string& address);

// Opens the offer page for `where` ("cheapcalls", "internet").
void OpenBounceLink(PlatformServices& platform, WindowHandle owner, const std::string& where);

}  // namespace porthaven
