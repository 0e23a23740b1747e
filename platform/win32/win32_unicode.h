#pragma once

#include <string>

#include "win32_windows.h"

namespace porthaven {

// Text between the platform's strings and the wide calls. Paths are UTF-8,
// so that a file in any folder can be named; the texts shown on screen and
// the files' contents stay in the ANSI code page.

// `text` in `codePage` as UTF-16; error 52 when its bytes are no text of it.
std::wstring WideOf(const std::string& text, UINT codePage);
std::string Utf8Of(const std::wstring& wide);
// In the ANSI code page, each character it lacks as the system writes it.
std::string AnsiOf(const std::wstring& wide);
// A UTF-8 path for the wide calls; error 52 (with `operation` as its source)
// for an empty one, or one that holds a NUL: the calls end a path at its
// first NUL, and would name another file than the one given.
std::wstring WidePath(const std::string& path, const std::string& operation = "Open");

}  // namespace porthaven
