#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace porthaven {

// Why no file of a folder can be named `stem` + ".sdf" so that the system
// opens it under exactly that name, as what the stem does ("ends in a
// dot"), or nothing when one can. `stem` is UTF-8. Refused: an empty stem,
// a control character (U+0000 to U+001F, U+0080 to U+009F) or a character
// the system gives a meaning in paths, a blank or dot at its end (the
// system drops them), and a device's name, with or without more after a dot.
// The upgrader installs a download only under a stem that passes, and the
// database checker warns of one that does not, in the same words.
std::optional<std::string> FileStemFault(std::string_view stem);

}  // namespace porthaven
