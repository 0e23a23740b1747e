#pragma once

#include <string>

namespace porthaven {

// The start procedure's two messages.
std::string PasswordMessageTitle();
std::string PasswordMessageText();
std::string InvalidCommandTitle();
std::string InvalidCommandText(const std::string& commandLine);

}  // namespace porthaven
