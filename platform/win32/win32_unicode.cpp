/*
 * Converts text between UTF-16 and a byte code page with the system's converters, each called
 * twice: once to measure, once to fill a string of exactly that size. Bytes that are invalid in
 * the code page raise an error on the way to UTF-16.
 */
#include "win32_unicode.h"

#include "runtime/platform_error.h"

namespace porthaven {

namespace {

std::string NarrowOf(const std::wstring& wide, UINT codePage) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

}  // namespace

std::wstring WideOf(const std::string& text, UINT codePage) {
  // The converter answers 0 for zero-length input just as it does for invalid bytes, so empty text
  // returns here before it could raise the error.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (length == 0) RaiseError(kBadFileNameOrNumber, "Unicode");
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8Of(const std::wstring& wide) { return NarrowOf(wide, CP_UTF8); }

std::string AnsiOf(const std::wstring& wide) { return NarrowOf(wide, CP_ACP); }

std::wstring WidePath(const std::string& path, const std::string& operation) {
  if (path.empty() || path.find('\0') != std::string::npos) RaiseError(kBadFileNameOrNumber, operation);
  return WideOf(path, CP_UTF8);
}

}  // namespace porthaven
