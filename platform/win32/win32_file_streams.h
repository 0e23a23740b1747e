#pragma once

#include <memory>

#include "runtime/text_file.h"
#include "win32_windows.h"

namespace porthaven {

// The byte streams of an open file handle, which they own and close; reads
// and writes raise the numbered error of a failed call.
std::unique_ptr<ByteSource> ByteSourceOfHandle(HANDLE file);
std::unique_ptr<ByteSink> ByteSinkOfHandle(HANDLE file);

}  // namespace porthaven
